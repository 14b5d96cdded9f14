#include "editor/dos_shell.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/process.h"
#include "screen/screen.h"
#include "screen/terminal_handover.h"
#include "screen/windows.h"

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

// Why a named interpreter was not found: a path names no program, a plain
// name is on no directory of the search path.
std::string notFoundReason(const std::string& name) {
    if (name.find('/') == std::string::npos) {
        return "not found along PATH";
    }
    return std::filesystem::exists(name) ? "not a program" : "no such file";
}

// Row 24 says why until a key is pressed, then shows what it showed before.
void tellShellNotStarted(const std::string& name, const std::string& reason) {
    std::array<std::pair<std::uint8_t, std::uint8_t>, SCREEN_COLS> row{};
    for (int col = 0; col < SCREEN_COLS; ++col) {
        row[col] = {cellChar(STATUS_ROW, col), cellAttr(STATUS_ROW, col)};
    }
    std::string text =
        "The shell " + name + " could not be started: " + reason + ". Press any key.";
    putRepeated(' ', SCREEN_COLS, STATUS_ROW, 0, ATTR_RED_ON_GREY);
    putTextClipped(text.c_str(), STATUS_ROW, 0, SCREEN_COLS - 1, ATTR_RED_ON_GREY);
    readKeyAscii();
    for (int col = 0; col < SCREEN_COLS; ++col) {
        putCell(STATUS_ROW, col, static_cast<char>(row[col].first), row[col].second);
    }
}

// The interpreter has the terminal on a blank screen; the editor's screen
// comes back as it was when it ends. 0 when it ran, otherwise the errno of
// why it could not be started.
int runOnBlankScreen(const std::string& interpreter, const Environment& env) {
    saveWindow(SLOT_FULL_SCREEN);
    clearScreen();
    handTerminalOver();
    bool started = runProgramAndWait(interpreter, env);
    int reason = started ? 0 : errno;
    takeTerminalBack();
    restoreWindow(SLOT_FULL_SCREEN);
    return reason;
}

}  // namespace

// The screen is blanked only for an interpreter that can be started, so that
// a failure is told over the editor's own rows.
void runDosShell() {
    Environment env = currentEnvironment();
    std::string searchPath = variableValue(env, "PATH").value_or(DEFAULT_SEARCH_PATH);
    std::string name = interpreterName(env);
    std::string interpreter = findProgram(name, searchPath);
    if (interpreter.empty()) {
        tellShellNotStarted(name, notFoundReason(name));
        return;
    }
    addReturnNote(env, interpreter);
    int failure = runOnBlankScreen(interpreter, env);
    if (failure != 0) {
        tellShellNotStarted(name, std::strerror(failure));
    }
}
