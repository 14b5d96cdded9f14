#include <filesystem>
#include <string>

#include "editor/help_and_shell.h"
#include "platform/process.h"
#include "platform/terminal.h"
#include "screen/screen.h"

namespace {

constexpr const char* RETURN_NOTE = "[Type EXIT to return to ZEM]";
// Where a program is looked for when the environment names no PATH.
constexpr const char* DEFAULT_SEARCH_PATH = "/bin:/usr/bin";

// An empty value counts as unset: it names no program and adds no prompt.
std::string valueOrEmpty(const Environment& env, const char* name) {
    return variableValue(env, name).value_or("");
}

// COMSPEC names the interpreter as it did under DOS; on a POSIX host the
// user's SHELL is the usual one.
std::string interpreterName(const Environment& env) {
    std::string name = valueOrEmpty(env, "COMSPEC");
    if (name.empty()) {
        name = valueOrEmpty(env, "SHELL");
    }
    return name.empty() ? "/bin/sh" : name;
}

// The note goes above the usual prompt: PROMPT for interpreters that read
// it, PS1 for POSIX shells. Bash takes its prompt from the user's ~/.bashrc,
// which replaces PS1, so bash is given the note through PROMPT_COMMAND,
// which it runs before each prompt, instead.
void addReturnNote(Environment& env, const std::string& interpreter) {
    setVariable(env, "PROMPT", std::string(RETURN_NOTE) + "\r\n" + valueOrEmpty(env, "PROMPT"));
    if (std::filesystem::path(interpreter).filename() == "bash") {
        std::string command = std::string("printf '%s\\n' '") + RETURN_NOTE + "'";
        std::string previous = valueOrEmpty(env, "PROMPT_COMMAND");
        setVariable(env, "PROMPT_COMMAND", previous.empty() ? command : command + "; " + previous);
        return;
    }
    std::string shellPrompt = variableValue(env, "PS1").value_or("$ ");
    setVariable(env, "PS1", std::string(RETURN_NOTE) + "\n" + shellPrompt);
}

}  // namespace

void runDosShell() {
    Environment env = currentEnvironment();
    std::string searchPath = variableValue(env, "PATH").value_or(DEFAULT_SEARCH_PATH);
    std::string interpreter = findProgram(interpreterName(env), searchPath);
    if (interpreter.empty()) {
        return;
    }
    addReturnNote(env, interpreter);
    presentScreen();
    activeTerminal().suspend();
    runProgramAndWait(interpreter, env);
    activeTerminal().resume();
}
