#pragma once
// The options of a command line taken apart as GNU programs take them:
// "--name value" and "--name=value" alike, any unambiguous beginning of a
// name, options before and after the operands, and "--" ending the options.
// The meaning of each option is the caller's; here only its form is checked.
#include <span>
#include <string>
#include <vector>

struct OptionForm {
    const char* name;  // without the leading "--"
    bool takesValue = false;
    char letter = 0;  // the one-letter form, as 'h' for "-h"; 0 for none
};

struct GivenOption {
    const OptionForm* form;
    std::string value;  // empty for an option that takes none
};

struct ParsedArguments {
    // The options in the order given, up to the first one that is wrong.
    std::vector<GivenOption> options;
    std::vector<std::string> operands;
    // What is wrong with the option after the last one kept; empty when all are right.
    std::string problem;
};

// arguments: the words after the command's name. command names the command
// in a problem about an unknown option ("for check"); empty for the program.
ParsedArguments parseOptions(const std::vector<std::string>& arguments,
                             std::span<const OptionForm> forms, const std::string& command);
