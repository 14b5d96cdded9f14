#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "script/command_table.h"
#include "script/script_line.h"

namespace {

// The files that spell the keywords for other editors, and how a comment line
// of each begins: a keyword named only in a comment colours nothing.
// keepsFirstWord marks the lines of the rule that takes the one word after
// a keyword as that command's own, whatever it is.
struct SyntaxFile {
    const char* path;
    const char* commentStart;
    const char* keepsFirstWord;
};

const SyntaxFile SYNTAX_FILES[] = {
    {"editors/vim/syntax/qa.vim", "\"", "nextgroup="},
    {"editors/nano/qa.nanorc", "#", ")[[:space:]]+[^[:space:]]+\""},
    {"editors/textmate/qa.tmLanguage.json", "\"$comment\"", ")(?:\\\\s+([^\\\\s]+))?"},
};

// The file without its comment lines.
std::string readPatterns(const SyntaxFile& file) {
    std::ifstream in(std::string(ZEMLOR_SOURCE_DIR) + "/" + file.path);
    EXPECT_TRUE(in) << file.path;
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        const auto first = line.find_first_not_of(" \t");
        if (first != std::string::npos &&
            line.compare(first, std::string(file.commentStart).size(), file.commentStart) == 0) {
            continue;
        }
        out << line << '\n';
    }
    return out.str();
}

// A keyword as it stands in a pattern: after "(", "|" or "=" (vim's "\@<="), and
// before "|", ")" or vim's "\|", "\)", "\%(".
bool namesKeyword(const std::string& patterns, const std::string& keyword) {
    const std::regex inPattern(R"([(|=:])" + keyword + R"((\\?[|)]|\\%\())", std::regex::icase);
    return std::regex_search(patterns, inPattern);
}

TEST(SyntaxFiles, EachNamesEveryKeyword) {
    for (const SyntaxFile& file : SYNTAX_FILES) {
        const std::string patterns = readPatterns(file);
        ASSERT_FALSE(patterns.empty()) << file.path;
        for (int code = CMD_ASK; code <= LAST_KEYWORD_CODE; ++code) {
            EXPECT_TRUE(namesKeyword(patterns, commandKeyword(code)))
                << file.path << " does not name " << commandKeyword(code);
        }
    }
}

// The lines of the patterns that hold marker.
std::string linesWith(const std::string& patterns, const std::string& marker) {
    std::istringstream in(patterns);
    std::string kept;
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(marker) != std::string::npos) {
            kept += line + '\n';
        }
    }
    return kept;
}

// The reader keeps the first word after GetChoice and SetFlag with them; each
// file colours that word as the command's own after exactly the keywords
// whose row says so.
TEST(SyntaxFiles, KeepTheFirstWordAfterExactlyTheKeywordsTheReaderKeepsItAfter) {
    for (const SyntaxFile& file : SYNTAX_FILES) {
        const std::string rule = linesWith(readPatterns(file), file.keepsFirstWord);
        ASSERT_FALSE(rule.empty()) << file.path << " has no rule for the word after a keyword";
        for (int code = CMD_ASK; code <= LAST_KEYWORD_CODE; ++code) {
            const bool keeps = commandRow(code).wordsAfter == WordsAfter::KeepFirst;
            EXPECT_EQ(namesKeyword(rule, commandKeyword(code)), keeps)
                << file.path << ", " << commandKeyword(code);
        }
    }
}

TEST(SyntaxFiles, FindKeywordsInPatternsOnly) {
    struct Case {
        const char* patterns;
        bool named;
    };
    const Case cases[] = {
        {R"(\%(Ask\|Quit\))", true},
        {R"(\@<=GetChoice\%()", true},
        {"(ask|quit)", true},
        {"(?:Quit|UpdateBoards)(?!", true},
        {"if exists(\"b:current_syntax\")", false},
        {"(Asked|quit)", false},
        {"Ask", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(namesKeyword(c.patterns, "Ask") || namesKeyword(c.patterns, "If") ||
                      namesKeyword(c.patterns, "GetChoice") ||
                      namesKeyword(c.patterns, "UpdateBoards"),
                  c.named)
            << c.patterns;
    }
}

}  // namespace
