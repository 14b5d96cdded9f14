// The writers of check's reports: text lines, the JSON array and the SARIF
// log, with the code page 437 text of messages and the names of files as
// each format needs them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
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

// Code page 437 has this letter at 0x82, the byte the tests put into messages, so one byte of
// input is expected back as these two.
constexpr const char* E_ACUTE = "\xc3\xa9";  // U+00E9 in UTF-8

// Builds the finding together with its file for the text tests. The strings are taken by value and
// moved on, and the last member of the finding stays empty.
FileFinding found(std::string file, int line, int column, int endColumn, FindingCode code,
                  std::string message) {
    return {std::move(file), {line, column, endColumn, code, std::move(message), std::nullopt}};
}

TEST(CheckReportText, IsFileLineColumnSeverityMessageAndCode) {
    struct Case {
        FileFinding finding;
        std::string line;
    };
    std::vector<Case> cases{
        {found("a.q-a", 3, 7, 8, FindingCode::Range, "variable 25 is not in 1 to 20"),
         "a.q-a:3:7: warning: variable 25 is not in 1 to 20 [range]\n"},
        {found("dir/b c.q-a", 12, 1, 5, FindingCode::UnknownCommand, "unknown command \"Shout\""),
         "dir/b c.q-a:12:1: error: unknown command \"Shout\" [unknown-command]\n"},
        {found("c.q-a", 1, 1, 3, FindingCode::Unused, "the answer of variable 1 is not read"),
         "c.q-a:1:1: note: the answer of variable 1 is not read [unused]\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textFinding(c.finding, OutputCharset::Bytes), c.line);
    }
}

TEST(CheckReportText, WritesScriptTextAsUtf8OrAsTheBytes) {
    // Byte 0x82 stands in both the file name and the message, which shows that only the message is
    // converted. A hex escape in a literal runs on over any hex digit behind it, so a letter a to
    // f straight after "\x82" would become part of it. The "t" and "." used here end it.
    FileFinding finding =
        found("caf\x82.q-a", 2, 1, 4, FindingCode::UnknownCommand, "unknown command \"\x82t\xb0\"");
    // The file name is bytes from the command line and stays so.
    EXPECT_EQ(textFinding(finding, OutputCharset::Utf8),
              "caf\x82.q-a:2:1: error: unknown command \"" + std::string(E_ACUTE) +
                  "t\xe2\x96\x91\" [unknown-command]\n");
    EXPECT_EQ(textFinding(finding, OutputCharset::Bytes),
              "caf\x82.q-a:2:1: error: unknown command \"\x82t\xb0\" [unknown-command]\n");
}

// One part of a report: a file's findings, or a file that could not be read.
struct Part {
    std::string file;
    std::vector<Finding> findings;
    // The default lets a row such as {"clean.q-a", {}} leave the reason out. written() decides by
    // this text alone, so an unread file needs a reason that is not empty, and findings given
    // along with one are not written.
    std::string unreadBecause = {};  // empty for a file that was read
};

// The same as found() without the file, since a Part names its file once for its whole list.
Finding finding(int line, int column, int endColumn, FindingCode code, std::string message) {
    return {line, column, endColumn, code, std::move(message), std::nullopt};
}

// The report as a run writes it: the opening, each part in order, the closing.
std::string written(CheckFormat format, const std::vector<Part>& parts) {
    // Each call makes a new report, so nothing remembered from one document reaches the next. The
    // "9.8" is handed in as the version, and a SARIF test looks for it in the log.
    std::unique_ptr<CheckReport> report = makeCheckReport(format, OutputCharset::Bytes, "9.8");
    std::string out = report->opening();
    for (const Part& part : parts) {
        // A clean file still goes through fileFindings, with an empty list. The writer must then
        // add nothing, not even a comma.
        out += part.unreadBecause.empty() ? report->fileFindings(part.file, part.findings)
                                          : report->unreadFile({part.file, part.unreadBecause});
    }
    // The closing has to come last: in SARIF it follows the results with the invocation, whose
    // success depends on whether any earlier part was an unread file.
    return out + report->closing();
}

// The array in pieces is the array a whole would be: one element a line,
// members in the order documented, files in the order they came.
TEST(CheckReportJson, IsOneArrayOfFindingsAndUnreadFilesInTheOrderTheFilesCame) {
    // The names come as c, b, clean, a, so a writer that sorted them would fail. The clean file
    // sits between two elements to show that it leaves no gap. The report is made with
    // OutputCharset::Bytes, yet 0x82 must come out as UTF-8, while the quote, the tab and 0x01
    // must be escaped.
    std::string out =
        written(CheckFormat::Json,
                {{"c.q-a",
                  {finding(1, 1, 5, FindingCode::Unused, "x"),
                   finding(4, 2, 6, FindingCode::QuoteInText, "say \"\x82\"\ttab\x01")}},
                 {"b.q-a", {}, "no such file or folder"},
                 {"clean.q-a", {}},
                 {"a.q-a", {finding(2, 1, 3, FindingCode::Malformed, "Ask without a variable")}}});
    // Compared as text because parsing would lose what is tested here: the order of members, one
    // element a line, and the commas between them.
    EXPECT_EQ(
        out,
        "[\n"
        "  {\"file\":\"c.q-a\",\"line\":1,\"column\":1,\"endColumn\":5,\"severity\":\"note\","
        "\"code\":\"unused\",\"message\":\"x\"},\n"
        "  {\"file\":\"c.q-a\",\"line\":4,\"column\":2,\"endColumn\":6,\"severity\":"
        "\"warning\",\"code\":\"quote-in-text\",\"message\":\"say "
        "\\\"\xc3\xa9\\\"\\ttab\\u0001\"},\n"
        "  {\"file\":\"b.q-a\",\"error\":\"no such file or folder\"},\n"
        "  {\"file\":\"a.q-a\",\"line\":2,\"column\":1,\"endColumn\":3,\"severity\":\"error\","
        "\"code\":\"malformed\",\"message\":\"Ask without a variable\"}\n"
        "]\n");
    ASSERT_TRUE(Json::accept(out)) << out;
}

TEST(CheckReportJson, NothingToReportIsAnEmptyArray) {
    // The opening is written before any part is known, so the line break that follows "[" in a
    // filled array can come only with the first element. Written too early, it would turn this
    // into "[\n]\n".
    EXPECT_EQ(written(CheckFormat::Json, {}), "[]\n");
    EXPECT_EQ(written(CheckFormat::Json, {{"clean.q-a", {}}, {"also.q-a", {}}}), "[]\n");
}

TEST(CheckReportJson, AFileNameThatIsNotUtf8StillGivesValidJson) {
    // 0xE9 would begin a sequence of three bytes, but 0xFF cannot continue one, so both are bad
    // and give two replacement characters. The second name holds a whole two-byte letter, then
    // "t", then a first byte with nothing after it. Names are not read as code page 437 the way
    // messages are.
    std::string out =
        written(CheckFormat::Json,
                {{"caf\xe9\xff.q-a", {finding(1, 1, 1, FindingCode::UnknownCommand, "m")}},
                 {"\xc3\xa9t\xc3", {}, "no such file or folder"}});
    // Stops the test here with the text shown, as parse would throw on invalid JSON and hide what
    // was written.
    ASSERT_TRUE(Json::accept(out)) << out;
    Json parsed = Json::parse(out);
    // Valid sequences stay; each bad byte is a replacement character.
    EXPECT_EQ(parsed[0]["file"], std::string("caf\xef\xbf\xbd\xef\xbf\xbd.q-a"));
    EXPECT_EQ(parsed[1]["file"], std::string(E_ACUTE) + "t\xef\xbf\xbd");
}

TEST(CheckScriptText, HighBytesAreTheirCodePage437CharactersAndAsciiStays) {
    // Code page 437 also has pictures for 0x01 and 0x7F, but below 0x80 the bytes must pass
    // unchanged, so that tabs and other control characters keep their meaning.
    EXPECT_EQ(cp437ToUtf8("A\x82z\x01\t\x7f"), "A" + std::string(E_ACUTE) + "z\x01\t\x7f");
    // Covers different lengths: 0xB0 is U+2591 and takes three bytes, while 0xE1 (U+00DF) and 0xFF
    // (the no-break space, U+00A0) take two each.
    EXPECT_EQ(cp437ToUtf8("\xb0\xe1\xff"), "\xe2\x96\x91\xc3\x9f\xc2\xa0");
    // The counter is an int because one of eight bits would wrap from 0xFF to 0 and the loop would
    // not end. Each high byte must give the same text as looking up its one character and encoding
    // that.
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
    Json log = Json::parse(written(
        CheckFormat::Sarif,
        {{"a b.q-a", {finding(4, 7, 8, FindingCode::Range, "variable \x82 is not in 1 to 20")}}}));
    // The log is not const, so a missing "runs" would be added as null by the brackets. at(0) then
    // throws, and the test fails here instead of reading on.
    const Json& run = log["runs"].at(0);
    EXPECT_EQ(log["version"], "2.1.0");
    EXPECT_EQ(log["$schema"], "https://json.schemastore.org/sarif-2.1.0.json");
    EXPECT_EQ(run["tool"]["driver"]["name"], "zemlor");
    EXPECT_EQ(run["tool"]["driver"]["version"], "9.8");
    EXPECT_FALSE(run["tool"]["driver"].contains("informationUri"));
    // The whole array is compared, so this also shows that a run without unread files carries no
    // notifications member.
    EXPECT_EQ(run["invocations"], Json::parse(R"([{"executionSuccessful": true}])"));

    const Json& rules = run["tool"]["driver"]["rules"];
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(rules.size(), findingRules().size());
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const FindingRule& rule = findingRules()[i];
        EXPECT_EQ(rules[i]["id"], std::string(rule.name));
        EXPECT_EQ(rules[i]["shortDescription"]["text"], std::string(rule.description));
        // The names of the severities serve as SARIF levels as they stand, so renaming one for the
        // text report would change the log too.
        EXPECT_EQ(rules[i]["defaultConfiguration"]["level"], severityName(rule.severity));
    }

    ASSERT_EQ(run["results"].size(), 1U);
    const Json& result = run["results"][0];
    EXPECT_EQ(result["ruleId"], "range");
    // ruleIndex is a position in the rules array, so the order of the rules matters: the index has
    // to lead to the rule that ruleId names.
    EXPECT_EQ(rules.at(result["ruleIndex"].get<std::size_t>())["id"], "range");
    EXPECT_EQ(result["level"], "warning");
    EXPECT_EQ(result["message"]["text"], "variable " + std::string(E_ACUTE) + " is not in 1 to 20");
    // A finding's endColumn is the last column it covers, but a SARIF region ends at the column
    // after. Columns 7 to 8 therefore become startColumn 7 and endColumn 9.
    EXPECT_EQ(result["locations"], Json::parse(R"([{"physicalLocation": {
        "artifactLocation": {"uri": "a%20b.q-a"},
        "region": {"startLine": 4, "startColumn": 7, "endColumn": 9}}}])"));
}

TEST(CheckSarif, UnreadFilesAreErrorNotificationsOfAnUnsuccessfulRun) {
    Json log = Json::parse(written(CheckFormat::Sarif, {{"/tmp/gone.q-a", {}, "is a folder"}}));
    const Json& invocation = log["runs"][0]["invocations"].at(0);
    EXPECT_EQ(invocation["executionSuccessful"], false);
    // The reason is set into a sentence of its own, with the full stop added, so the reasons
    // handed in should not end with one.
    EXPECT_EQ(invocation["toolExecutionNotifications"], Json::parse(R"([{
        "level": "error",
        "message": {"text": "The file could not be read: is a folder."},
        "locations": [{"physicalLocation": {"artifactLocation": {"uri": "file:///tmp/gone.q-a"}}}]
    }])"));
    // The member must be there as an empty array: left out, it would read as null and not be
    // equal.
    EXPECT_EQ(log["runs"][0]["results"], Json::array());
}

// Written in parts, the log is still the one document a writer of the whole
// would give, indented by two: each result at its depth, the brackets of an
// empty array together, the invocation after the results.
TEST(CheckSarif, PartsMakeTheDocumentAsAWholeWouldBeWritten) {
    using Ordered = nlohmann::ordered_json;
    // Ordered keeps members as they were parsed, where the plain Json type sorts them by name and
    // would print another document. The quotes in this message bring escaping into the comparison.
    const Finding range = finding(3, 7, 8, FindingCode::Range, "variable 25 \"x\"");
    const Finding unknown = finding(1, 1, 5, FindingCode::UnknownCommand, "Shout");
    struct Case {
        const char* name;
        std::vector<Part> parts;
        std::size_t results;
    };
    // The last case has two files without results between two that have one, so the comma must
    // depend on an earlier result and not on the previous file.
    const Case cases[] = {
        {"no files", {}, 0},
        {"clean files", {{"a.q-a", {}}, {"b.q-a", {}}}, 0},
        {"one file", {{"a.q-a", {unknown, range}}}, 2},
        {"findings around an unread and a clean file",
         {{"b.q-a", {range}}, {"gone", {}, "no such file or folder"}, {"c", {}}, {"a", {unknown}}},
         2},
    };
    for (const Case& c : cases) {
        std::string out = written(CheckFormat::Sarif, c.parts);
        ASSERT_TRUE(Json::accept(out)) << c.name << "\n" << out;
        Ordered log = Ordered::parse(out);
        // Parsing and printing again with an indent of two must give back the same bytes, which
        // catches any wrong depth, space or line break.
        EXPECT_EQ(out, log.dump(2) + "\n") << c.name;
        // Counted apart, because a log that had lost a result would still survive the round trip
        // above.
        EXPECT_EQ(log["runs"][0]["results"].size(), c.results) << c.name;
        std::vector<std::string> members;
        for (const auto& member : log["runs"][0].items()) {
            members.push_back(member.key());
        }
        EXPECT_EQ(members,
                  (std::vector<std::string>{"tool", "columnKind", "results", "invocations"}))
            << c.name;
    }
}

}  // namespace
