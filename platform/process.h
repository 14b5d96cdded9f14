#pragma once
// Running another program in the foreground: its environment is built apart
// from the program's own, which is never changed, and the caller waits until
// the program ends.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One "NAME=value" entry per variable, in the order of the process environment.
using Environment = std::vector<std::string>;

// A copy of this process's environment.
Environment currentEnvironment();

// Sets NAME to value in env, replacing an entry of that name or adding one.
void setVariable(Environment& env, std::string_view name, std::string_view value);

// The value of NAME in env, or nothing when env has no such entry.
std::optional<std::string> variableValue(const Environment& env, std::string_view name);

// The file to run for a program name: a name with a slash is taken as it
// stands; any other is looked up along the directories of searchPath (colon
// separated; an empty entry is the current directory). Empty when no
// executable file is found.
std::string findProgram(std::string_view name, std::string_view searchPath);

// Runs the program with no arguments in env and waits until it ends. Ctrl-C
// and Ctrl-\ at the keyboard reach only the program meanwhile, and the
// terminal's foreground is taken back afterwards. False when it could not be
// started.
// When this program is asked to end meanwhile (hangupRequested), the wait
// ends early: the program and the process groups it made are hung up and
// given about a second to end, and are left running after that. False, with
// errno telling why, when the program could not be started.
bool runProgramAndWait(const std::string& file, const Environment& env);
