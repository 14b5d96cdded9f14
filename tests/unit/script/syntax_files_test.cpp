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
struct SyntaxFile {
    const char* path;
    const char* commentStart;
};

const SyntaxFile SYNTAX_FILES[] = {
    {"editors/vim/syntax/qa.vim", "\""},
    {"editors/nano/qa.nanorc", "#"},
    {"editors/textmate/qa.tmLanguage.json", "\"$comment\""},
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
        for (int code = CMD_ASK; code <= CMD_UPDATEBOARDS; ++code) {
            EXPECT_TRUE(namesKeyword(patterns, commandKeyword(code)))
                << file.path << " does not name " << commandKeyword(code);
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
