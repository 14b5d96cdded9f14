#pragma once
// What the program says about its own command line: the usage of --help,
// the version, and the words of a usage error.
#include <string>

// Whose usage --help shows: the program's, or one command's.
enum class HelpTopic { Program, Check, Simulate, Paths, Lsp };

// The text of --help for the program or one command, ending with a line end.
std::string usageText(HelpTopic topic = HelpTopic::Program);

// The text of --version ("zemlor 2.4"), ending with a line end.
std::string versionText();

// What a usage error prints on standard error: the problem and where to look.
std::string usageErrorText(const std::string& problem);
