#include "cli/option_parser.h"

#include <getopt.h>

#include <string_view>

namespace {

// getopt_long tells the options apart by a number: the letter of one that has
// a letter, and past the range of letters for the others.
constexpr int FIRST_NUMBER_WITHOUT_LETTER = 256;

int numberOf(const OptionForm& form, std::size_t index) {
    return form.letter != 0 ? form.letter : FIRST_NUMBER_WITHOUT_LETTER + static_cast<int>(index);
}

const OptionForm* formNumbered(int number, std::span<const OptionForm> forms) {
    for (std::size_t i = 0; i < forms.size(); ++i) {
        if (numberOf(forms[i], i) == number) {
            return &forms[i];
        }
    }
    return nullptr;
}

std::vector<option> longOptions(std::span<const OptionForm> forms) {
    std::vector<option> options;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        options.push_back({forms[i].name, forms[i].takesValue ? required_argument : no_argument,
                           nullptr, numberOf(forms[i], i)});
    }
    options.push_back({nullptr, 0, nullptr, 0});
    return options;
}

// The letters: a colon first, so that a missing value is told apart from an
// unknown option, and one after each letter that takes a value.
std::string shortOptions(std::span<const OptionForm> forms) {
    std::string letters = ":";
    for (const OptionForm& form : forms) {
        if (form.letter != 0) {
            letters += form.letter;
            letters += form.takesValue ? ":" : "";
        }
    }
    return letters;
}

std::string forCommand(const std::string& command) {
    return command.empty() ? std::string() : " for " + command;
}

// The problem with a long option word that getopt_long did not take: a name
// that begins several names, or none.
std::string unknownLongOption(std::string_view word, std::span<const OptionForm> forms,
                              const std::string& command) {
    std::string_view name = word.substr(2, word.find('=') - 2);
    std::string candidates;
    int matches = 0;
    for (const OptionForm& form : forms) {
        if (std::string_view(form.name).starts_with(name)) {
            candidates += (matches++ == 0 ? "--" : " or --") + std::string(form.name);
        }
    }
    if (matches > 1 && !name.empty()) {
        return "'--" + std::string(name) + "' is ambiguous: " + candidates;
    }
    const std::string_view shown = name.empty() ? word : word.substr(0, word.find('='));
    return "unknown option '" + std::string(shown) + "'" + forCommand(command);
}

// Why getopt_long refused the word before optind.
std::string refusal(int result, std::string_view word, std::span<const OptionForm> forms,
                    const std::string& command) {
    const OptionForm* form = formNumbered(optopt, forms);
    if (result == ':' && form != nullptr) {
        return "'--" + std::string(form->name) + "' needs a value";
    }
    if (optopt == 0) {
        return unknownLongOption(word, forms, command);
    }
    if (form != nullptr && word.starts_with("--")) {
        return "'--" + std::string(form->name) + "' takes no value";
    }
    return "unknown option '-" + std::string(1, static_cast<char>(optopt)) + "'" +
           forCommand(command);
}

}  // namespace

ParsedArguments parseOptions(const std::vector<std::string>& arguments,
                             std::span<const OptionForm> forms, const std::string& command) {
    // getopt_long reorders the words it is given, so it gets copies, the
    // command's name first, as in argv.
    std::vector<std::string> words{command.empty() ? std::string("zemlor") : command};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const std::vector<option> options = longOptions(forms);
    const std::string letters = shortOptions(forms);
    const int argc = static_cast<int>(words.size());

    ParsedArguments parsed;
    optind = 0;  // a full start: getopt_long keeps its place between calls
    opterr = 0;  // the problems are said in the program's own words
    int result = 0;
    while ((result = getopt_long(argc, argv.data(), letters.c_str(), options.data(), nullptr)) !=
           -1) {
        if (result == '?' || result == ':') {
            parsed.problem =
                refusal(result, argv[static_cast<std::size_t>(optind - 1)], forms, command);
            return parsed;
        }
        const OptionForm* form = formNumbered(result, forms);
        parsed.options.push_back({form, optarg != nullptr ? std::string(optarg) : std::string()});
    }
    for (int i = optind; i < argc; ++i) {
        parsed.operands.emplace_back(argv[static_cast<std::size_t>(i)]);
    }
    return parsed;
}
