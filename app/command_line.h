#pragma once
// What the command line asks for. With no arguments the program is the
// full-screen editor it always was; the rest is for a shell, a script or CI.
#include <string>
#include <vector>

enum class CheckFormat { Text, Json };

struct CommandLine {
    enum class Action {
        Editor,      // no arguments: the start menu as always
        Help,        // --help, -h
        Version,     // --version, -V
        Check,       // check [--format=text|json] FILE...
        OpenFile,    // FILE: the editor on that script, files[0]
        UsageError,  // problem says what is wrong
    };
    Action action = Action::Editor;
    std::string problem;
    CheckFormat format = CheckFormat::Text;
    std::vector<std::string> files;
};

// Takes the arguments after the program name apart.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The text of --help and of --version, each ending with a line end.
std::string usageText();
std::string versionText();
// What a usage error prints on standard error: the problem and where to look.
std::string usageErrorText(const std::string& problem);

// The exit status of a usage error.
constexpr int USAGE_ERROR_STATUS = 2;
