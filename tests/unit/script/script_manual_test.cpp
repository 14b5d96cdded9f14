// The manual of the script language, zemlor-script(5), against the rules of
// the language: its commands are the keywords of the command table, the
// ranges it states are those of the field limits, and its findings are the
// finding rules, each with an example that zemlor check reports as shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/check_script.h"
#include "analysis/finding.h"
#include "script/command_table.h"
#include "script/field_limits.h"
#include "script/line_store.h"
#include "script/script_line.h"

namespace {

// The page's source with the escapes it uses turned into the characters they
// print, so that its text can be compared with plain strings.
std::string plainPage() {
    // A page that cannot be opened gives an empty string, which shows up later as empty sections
    // and failed comparisons, not as an error here.
    std::ifstream file(std::string(ZEMLOR_SOURCE_DIR) + "/docs/zemlor-script.5");
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::string text = bytes.str();
    auto replaceAll = [&text](const std::string& from, const std::string& to) {
        // The search goes on after the inserted text, so a replacement is not scanned again and
        // the loop ends even when the inserted text contains the searched one.
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    };
    replaceAll("\\-", "-");
    replaceAll("\\(dq", "\"");
    for (const char* font : {"\\fI", "\\fB", "\\fR", "\\fP"}) {
        replaceAll(font, "");
    }
    return text;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The lines of the section .SH NAME, up to the next .SH.
std::vector<std::string> section(const std::string& name) {
    std::vector<std::string> lines;
    bool in = false;
    for (const std::string& line : linesOf(plainPage())) {
        // Any heading closes the section before it, and heading lines are not returned. The name
        // has to match the rest of the line exactly; a name the page lacks gives an empty list.
        if (line.starts_with(".SH")) {
            in = line == ".SH " + name;
        } else if (in) {
            lines.push_back(line);
        }
    }
    return lines;
}

// One .TP entry of a section: its tag line and the lines after it.
struct Entry {
    std::string tag;
    std::vector<std::string> body;
    // Lines are joined with a line feed between them and none at the end, so a phrase that begins
    // and ends with one matches a whole line inside the entry.
    std::string text() const {
        std::string all = tag;
        for (const std::string& line : body) {
            all += "\n" + line;
        }
        return all;
    }
};

std::vector<Entry> entries(const std::string& name) {
    std::vector<Entry> found;
    const std::vector<std::string> lines = section(name);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == ".TP" && i + 1 < lines.size()) {
            found.push_back({lines[++i], {}});
        } else if (lines[i] == ".PP" && !found.empty()) {
            // A .PP before the first entry is passed over as introduction; after an entry it ends
            // the list, so an entry cannot itself contain one.
            break;  // the text after the list
        } else if (!found.empty()) {
            found.back().body.push_back(lines[i]);
        }
    }
    return found;
}

// The first word of a tag such as ".B Ask maximum variable" or ".BR range \" (warning)\"".
std::string tagWord(const std::string& tag) {
    // The first word is taken as the macro without a check: ".B Ask maximum variable" gives Ask,
    // but a tag without a macro would give its second word.
    std::istringstream words(tag);
    std::string macro, word;
    words >> macro >> word;
    return word;
}

// Case matters, and a keyword without an entry gives null, so callers check before use. The
// pointer goes into the static list and stays valid for the rest of the run.
const Entry* commandEntry(const std::string& keyword) {
    // Built on the first call only, since entries() reads and splits the whole page each time.
    static const std::vector<Entry> commands = entries("COMMANDS");
    for (const Entry& entry : commands) {
        if (tagWord(entry.tag) == keyword) {
            return &entry;
        }
    }
    return nullptr;
}

TEST(ScriptManual, ListsEveryCommandByItsKeywordInCodeOrder) {
    std::vector<std::string> listed;
    for (const Entry& entry : entries("COMMANDS")) {
        listed.push_back(tagWord(entry.tag));
    }
    std::vector<std::string> keywords;
    // Relies on the keyword codes being consecutive from CMD_ASK on. The lists are compared in
    // order, so a missing, extra or swapped entry fails.
    for (int code = CMD_ASK; code <= LAST_KEYWORD_CODE; ++code) {
        keywords.push_back(commandKeyword(code));
    }
    EXPECT_EQ(listed, keywords);
}

TEST(ScriptManual, StatesTheRangesOfTheFieldLimits) {
    using std::to_string;
    auto range = [](int first, int last) { return to_string(first) + " to " + to_string(last); };
    struct Stated {
        const char* command;  // whose entry states it
        // Built from the limits, so changing a constant fails the test until the page says the
        // same. The words around a range tie it to its meaning, as the Ask entry states several.
        std::string phrase;
    };
    const Stated stated[] = {
        {"Ask", "\n" + range(VARIABLE_FIRST, VARIABLE_LAST) + ".\n"},
        {"Ask", range(ASK_LENGTH_FIRST, ASK_LENGTH_LAST) + " characters, is the most"},
        {"Ask", "length, " + range(ASK_LENGTH_FIRST, ASK_LENGTH_LAST) + ", is the fewest"},
        {"Changecolor", range(COLOR_FIRST, FOREGROUND_LAST) + ", and the background, " +
                            range(COLOR_FIRST, BACKGROUND_LAST)},
        {"Changecolor", "foreground " + to_string(DEFAULT_FOREGROUND) + " on background " +
                            to_string(DEFAULT_BACKGROUND)},
        {"Display", "up to " + to_string(QUOTED_TEXT_MAX) + " characters"},
        {"LogEntry", "up to " + to_string(QUOTED_TEXT_MAX) + " characters"},
        {"If", "up to " + to_string(IF_VALUE_MAX) + " characters"},
        {"GetChoice", range(CHOICES_FIRST, CHOICES_LAST) + " characters"},
        {"OutputAnswer", "up to " + to_string(OUTPUT_LABEL_MAX) + " characters"},
        {"SetFlag", std::string{FLAG_LETTER_FIRST} + " to " + std::string{FLAG_LETTER_LAST}},
        {"SetFlag", range(1, FLAGS_PER_SET)},
        {"SetSecurity", range(SECURITY_FIRST, SECURITY_LAST) + ", at most " +
                            to_string(SECURITY_CHARS) + " characters"},
    };
    for (const Stated& limit : stated) {
        const Entry* entry = commandEntry(limit.command);
        // Stops the whole test on a missing entry, because the next line dereferences it; a
        // missing phrase only fails its own row.
        ASSERT_NE(entry, nullptr) << limit.command;
        EXPECT_NE(entry->text().find(limit.phrase), std::string::npos)
            << limit.command << " does not state \"" << limit.phrase << "\"";
    }
}

TEST(ScriptManual, StatesWhatARunAndTheEditorHold) {
    auto states = [](const std::string& name, const std::string& phrase) {
        std::string text;
        // Each line keeps its line feed, so a phrase is found only if the page has it unbroken on
        // one line.
        for (const std::string& line : section(name)) {
            text += line + "\n";
        }
        return text.find(phrase) != std::string::npos;
    };
    EXPECT_TRUE(states("RUNNING A SCRIPT", "holds " + std::to_string(RUN_VARIABLES) + " answers"));
    EXPECT_TRUE(states("COMMANDS", "answer variables, " + std::to_string(VARIABLE_FIRST) + " to " +
                                       std::to_string(VARIABLE_LAST)));
    EXPECT_TRUE(states("FILE FORMAT", "at most " + std::to_string(STORE_MAX_LINES) + " lines"));
    EXPECT_TRUE(
        states("FILE FORMAT", "at most " + std::to_string(SCRIPT_TEXT_MAX) + " characters"));
}

TEST(ScriptManual, ListsEveryFindingCodeWithItsSeverity) {
    std::vector<std::string> listed;
    for (const Entry& entry : entries("FINDINGS")) {
        listed.push_back(entry.tag);
    }
    std::vector<std::string> rules;
    for (const FindingRule& rule : findingRules()) {
        // Rebuilds the complete tag line, with the page's quotes already plain: a rule named range
        // of severity warning gives .BR range " (warning)".
        rules.push_back(".BR " + std::string(rule.name) + " \" (" + severityName(rule.severity) +
                        ")\"");
    }
    EXPECT_EQ(listed, rules);
}

// The example of a finding: the script before the first "LINE:COL:" line, and
// the finding that line shows (a message broken over two lines joined again).
struct Example {
    std::string script;
    int line = 0;
    int column = 0;
    std::string rest;  // "SEVERITY: MESSAGE [CODE]"
};

Example exampleOf(const Entry& entry) {
    Example example;
    bool inExample = false, inFinding = false;
    for (const std::string& line : entry.body) {
        // The two macros only switch copying on and off and are not copied; text outside them is
        // explanation.
        if (line == ".EX" || line == ".EE") {
            inExample = line == ".EX";
            continue;
        }
        if (!inExample) {
            continue;
        }
        int at = 0, column = 0, used = 0;
        // %n does not add to the result of sscanf, so 2 says only that both numbers were read;
        // used stays 0 unless the colon after them matched too. For "3:5: warning: x" used is 5
        // and rest becomes "warning: x".
        if (!inFinding && std::sscanf(line.c_str(), "%d:%d: %n", &at, &column, &used) == 2 &&
            used > 0) {
            inFinding = true;
            example.line = at;
            example.column = column;
            example.rest = line.substr(static_cast<std::size_t>(used));
        } else if (inFinding) {
            // Once a finding has begun, all further example lines join it, with one blank in place
            // of break and indent. So the script must come first, and only one finding can be
            // shown.
            example.rest += " " + line.substr(line.find_first_not_of(' '));
        } else {
            std::string scriptLine = line;
            if (scriptLine.starts_with("^Z")) {
                scriptLine.replace(0, 2, "\x1a");
            }
            example.script += scriptLine + "\r\n";
        }
    }
    return example;
}

TEST(ScriptManual, EachFindingExampleIsWhatTheCheckReports) {
    const std::vector<Entry> findings = entries("FINDINGS");
    ASSERT_EQ(findings.size(), findingRules().size());
    for (const Entry& entry : findings) {
        const std::string code = tagWord(entry.tag);
        const Example example = exampleOf(entry);
        ASSERT_FALSE(example.script.empty()) << code << " has no example";
        const std::vector<Finding> reported = checkScriptText(example.script);
        // The example may cause other findings as well; one that agrees in position, severity,
        // message and code is enough.
        const bool shown = std::any_of(reported.begin(), reported.end(), [&](const Finding& f) {
            return f.line == example.line && f.column == example.column &&
                   std::string(severityName(f.severity())) + ": " + f.message + " [" +
                           std::string(codeName(f.code)) + "]" ==
                       example.rest;
        });
        std::string all;
        for (const Finding& f : reported) {
            all += "\n  " + std::to_string(f.line) + ":" + std::to_string(f.column) + ": " +
                   severityName(f.severity()) + ": " + f.message + " [" +
                   std::string(codeName(f.code)) + "]";
        }
        EXPECT_TRUE(shown) << code << ": the page shows " << example.line << ":" << example.column
                           << ": " << example.rest << "; the check reports:" << all;
        // Catches an example that is reported just as shown but belongs to another rule.
        EXPECT_TRUE(example.rest.ends_with("[" + code + "]")) << code;
    }
}

}  // namespace
