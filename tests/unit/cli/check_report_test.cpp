// The writers of check's reports: text lines, the JSON array and the SARIF
// log, with the code page 437 text of messages and the names of files as
// each format needs them.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/check_report.h"
#include "cli/file_uri.h"
#include "cli/sarif_report.h"
#include "cli/script_text.h"
#include "platform/cp437.h"

namespace {

using Json = nlohmann::json;

constexpr const char* E_ACUTE = "\xc3\xa9";  // U+00E9 in UTF-8

FileFinding found(std::string file, int line, int column, int endColumn, Severity severity,
                  std::string code, std::string message) {
    return {std::move(file),
            {line, column, endColumn, severity, std::move(code), std::move(message)}};
}

TEST(CheckReportText, IsFileLineColumnSeverityMessageAndCode) {
    struct Case {
        FileFinding finding;
        std::string line;
    };
    std::vector<Case> cases{
        {found("a.q-a", 3, 7, 8, Severity::Warning, "range", "variable 25 is not in 1 to 20"),
         "a.q-a:3:7: warning: variable 25 is not in 1 to 20 [range]\n"},
        {found("dir/b c.q-a", 12, 1, 5, Severity::Error, "unknown-command",
               "unknown command \"Shout\""),
         "dir/b c.q-a:12:1: error: unknown command \"Shout\" [unknown-command]\n"},
        {found("c.q-a", 1, 1, 3, Severity::Note, "unused", "the answer of variable 1 is not read"),
         "c.q-a:1:1: note: the answer of variable 1 is not read [unused]\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textFinding(c.finding, OutputCharset::Bytes), c.line);
    }
}

TEST(CheckReportText, WritesScriptTextAsUtf8OrAsTheBytes) {
    FileFinding finding = found("caf\x82.q-a", 2, 1, 4, Severity::Error, "unknown-command",
                                "unknown command \"\x82t\xb0\"");
    // The file name is bytes from the command line and stays so.
    EXPECT_EQ(textFinding(finding, OutputCharset::Utf8),
              "caf\x82.q-a:2:1: error: unknown command \"" + std::string(E_ACUTE) +
                  "t\xe2\x96\x91\" [unknown-command]\n");
    EXPECT_EQ(textFinding(finding, OutputCharset::Bytes),
              "caf\x82.q-a:2:1: error: unknown command \"\x82t\xb0\" [unknown-command]\n");
}

TEST(CheckReportOrder, IsByFileThenLineThenColumnKeepingTies) {
    std::vector<FileFinding> findings{
        found("b", 1, 1, 1, Severity::Error, "x", "b1"),
        found("a", 2, 9, 9, Severity::Error, "x", "a2:9"),
        found("a", 2, 3, 3, Severity::Error, "x", "a2:3 first"),
        found("a", 10, 1, 1, Severity::Error, "x", "a10"),
        found("a", 2, 3, 3, Severity::Error, "x", "a2:3 second"),
    };
    sortFindings(findings);
    std::vector<std::string> order;
    for (const FileFinding& f : findings) {
        order.push_back(f.finding.message);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"a2:3 first", "a2:3 second", "a2:9", "a10", "b1"}));
}

TEST(CheckReportJson, IsAnArrayOfFindingsAndUnreadFilesByFileName) {
    CheckResults results{
        {found("a.q-a", 4, 2, 6, Severity::Warning, "quote-in-text", "say \"\x82\"\ttab\x01"),
         found("c.q-a", 1, 1, 5, Severity::Note, "unused", "x")},
        {{"d.q-a", "Is a directory"}, {"b.q-a", "No such file or directory"}}};
    std::string out = jsonReport(results);
    ASSERT_TRUE(Json::accept(out)) << out;
    Json expected = Json::array({
        {{"file", "a.q-a"},
         {"line", 4},
         {"column", 2},
         {"endColumn", 6},
         {"severity", "warning"},
         {"code", "quote-in-text"},
         {"message", "say \"" + std::string(E_ACUTE) + "\"\ttab\x01"}},
        {{"file", "b.q-a"}, {"error", "No such file or directory"}},
        {{"file", "c.q-a"},
         {"line", 1},
         {"column", 1},
         {"endColumn", 5},
         {"severity", "note"},
         {"code", "unused"},
         {"message", "x"}},
        {{"file", "d.q-a"}, {"error", "Is a directory"}},
    });
    EXPECT_EQ(Json::parse(out), expected);
    // One element a line, members in the order they are documented.
    EXPECT_TRUE(out.starts_with("[\n  {\"file\":\"a.q-a\",\"line\":4,\"column\":2,")) << out;
    EXPECT_TRUE(out.ends_with("}\n]\n")) << out;
}

TEST(CheckReportJson, NothingIsAnEmptyArray) {
    EXPECT_EQ(jsonReport({}), "[]\n");
}

TEST(CheckReportJson, AFileNameThatIsNotUtf8StillGivesValidJson) {
    CheckResults results{{found("caf\xe9\xff.q-a", 1, 1, 1, Severity::Error, "x", "m")},
                         {{"\xc3\xa9t\xc3", "No such file or directory"}}};
    std::string out = jsonReport(results);
    ASSERT_TRUE(Json::accept(out)) << out;
    Json parsed = Json::parse(out);
    // Valid sequences stay; each bad byte is a replacement character.
    EXPECT_EQ(parsed[0]["file"], std::string("caf\xef\xbf\xbd\xef\xbf\xbd.q-a"));
    EXPECT_EQ(parsed[1]["file"], std::string(E_ACUTE) + "t\xef\xbf\xbd");
}

TEST(CheckScriptText, HighBytesAreTheirCodePage437CharactersAndAsciiStays) {
    EXPECT_EQ(cp437ToUtf8("A\x82z\x01\t\x7f"), "A" + std::string(E_ACUTE) + "z\x01\t\x7f");
    EXPECT_EQ(cp437ToUtf8("\xb0\xe1\xff"), "\xe2\x96\x91\xc3\x9f\xc2\xa0");
    for (int code = 0x80; code <= 0xFF; ++code) {
        std::string expected;
        appendUtf8(cp437ToUnicode(static_cast<std::uint8_t>(code)), expected);
        EXPECT_EQ(cp437ToUtf8(std::string(1, static_cast<char>(code))), expected) << code;
    }
    EXPECT_EQ(scriptTextIn("\x82", OutputCharset::Bytes), "\x82");
    EXPECT_EQ(scriptTextIn("\x82", OutputCharset::Utf8), E_ACUTE);
}

TEST(CheckFileUri, KeepsPathsRelativeAndEncodesWhatAUriMayNotHold) {
    struct Case {
        const char* path;
        const char* uri;
    };
    std::vector<Case> cases{
        {"survey.q-a", "survey.q-a"},
        {"qa/sub dir/a b.q-a", "qa/sub%20dir/a%20b.q-a"},
        {"./100%.q-a", "./100%25.q-a"},
        {"../x?y#z.q-a", "../x%3Fy%23z.q-a"},
        {"c:quiz.q-a", "c%3Aquiz.q-a"},  // not the scheme "c"
        {"caf\x82[1].q-a", "caf%82%5B1%5D.q-a"},
        {"it's(1)+~_-.q-a", "it's(1)+~_-.q-a"},
        {"back\\slash\t.q-a", "back%5Cslash%09.q-a"},
        {"/srv/bbs/q a.q-a", "file:///srv/bbs/q%20a.q-a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileUriReference(c.path), c.uri) << c.path;
    }
}

TEST(CheckSarif, ResultsCarryRuleLevelTextAndARegionEndingPastItsLastColumn) {
    CheckResults results{
        {found("a b.q-a", 4, 7, 8, Severity::Warning, "range", "variable \x82 is not in 1 to 20")},
        {}};
    Json log = Json::parse(sarifReport(results, "9.8"));
    const Json& run = log["runs"].at(0);
    EXPECT_EQ(log["version"], "2.1.0");
    EXPECT_EQ(log["$schema"], "https://json.schemastore.org/sarif-2.1.0.json");
    EXPECT_EQ(run["tool"]["driver"]["name"], "zemlor");
    EXPECT_EQ(run["tool"]["driver"]["version"], "9.8");
    EXPECT_FALSE(run["tool"]["driver"].contains("informationUri"));
    EXPECT_EQ(run["invocations"], Json::parse(R"([{"executionSuccessful": true}])"));

    const Json& rules = run["tool"]["driver"]["rules"];
    ASSERT_EQ(rules.size(), findingRules().size());
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const FindingRule& rule = findingRules()[i];
        EXPECT_EQ(rules[i]["id"], std::string(rule.code));
        EXPECT_EQ(rules[i]["shortDescription"]["text"], std::string(rule.description));
        EXPECT_EQ(rules[i]["defaultConfiguration"]["level"], severityName(rule.severity));
    }

    ASSERT_EQ(run["results"].size(), 1U);
    const Json& result = run["results"][0];
    EXPECT_EQ(result["ruleId"], "range");
    EXPECT_EQ(rules.at(result["ruleIndex"].get<std::size_t>())["id"], "range");
    EXPECT_EQ(result["level"], "warning");
    EXPECT_EQ(result["message"]["text"], "variable " + std::string(E_ACUTE) + " is not in 1 to 20");
    EXPECT_EQ(result["locations"], Json::parse(R"([{"physicalLocation": {
        "artifactLocation": {"uri": "a%20b.q-a"},
        "region": {"startLine": 4, "startColumn": 7, "endColumn": 9}}}])"));
}

TEST(CheckSarif, UnreadFilesAreErrorNotificationsOfAnUnsuccessfulRun) {
    CheckResults results{{}, {{"/tmp/gone.q-a", "No such file or directory"}}};
    Json log = Json::parse(sarifReport(results, "1"));
    const Json& invocation = log["runs"][0]["invocations"].at(0);
    EXPECT_EQ(invocation["executionSuccessful"], false);
    EXPECT_EQ(invocation["toolExecutionNotifications"], Json::parse(R"([{
        "level": "error",
        "message": {"text": "The file could not be read: No such file or directory."},
        "locations": [{"physicalLocation": {"artifactLocation": {"uri": "file:///tmp/gone.q-a"}}}]
    }])"));
    EXPECT_EQ(log["runs"][0]["results"], Json::array());
}

}  // namespace
