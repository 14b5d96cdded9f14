// `zemlor check` over files: what it shows at each severity, in each format,
// what it says of files it cannot read, and its exit status.
#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "cli/check_command.h"
#include "cli/command_line.h"
#include "cli/name_in_text.h"
#include "cli/usage_text.h"
#include "pipe_ends.h"
#include "platform/standard_streams.h"
#include "script/script_reader.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;

// One finding of each severity: an error on line 1, a warning on line 2 and
// a note (the answer is never read) on line 3.
const std::string ONE_OF_EACH = "Bogus\nAsk 5 25\nAsk 5 1\n";

// Findings of eleven codes, structural and of the flow.
const std::string BROKEN_SCRIPT =
    "Shout \"hi\"\n"
    "Ask 30\n"
    "Ask 5 25\n"
    "Display \"say \"no\" now\"\n"
    "Ask 5 1 6\n"
    "GetChoice ynY 2\n"
    "SetSecurity -5\n"
    "If 3 = \"x\"\n"
    "Quit\n"
    "Display \"x\"\n"
    "Endif\n"
    "Endif\n";

class CheckCommand : public testing::Test {
  protected:
    // Returns the full path because reports repeat a file's name as it was given, so tests can
    // build the expected lines from the same string.
    std::string file(const std::string& name, const std::string& bytes) {
        directory.write(name, bytes);
        return (directory.path() / name).string();
    }
    // Builds the parsed command directly, so these tests do not depend on how arguments are read.
    static CommandLine checkOf(std::vector<std::string> files, CheckOptions options = {}) {
        CommandLine command;
        command.action = CommandLine::Action::Check;
        command.check = options;
        command.files = std::move(files);
        return command;
    }
    // Charset matters to the text format only; JSON and SARIF are expected in UTF-8 even with the
    // default of Bytes.
    static CheckRun check(std::vector<std::string> files, CheckOptions options = {},
                          OutputCharset charset = OutputCharset::Bytes) {
        return runCheck(checkOf(std::move(files), options), charset);
    }
    TempDirectory directory;
};

TEST_F(CheckCommand, CleanFilesExitZeroWithOnlyTheSummary) {
    // The second file is empty, which counts as a checked file without findings.
    CheckRun run = check({file("a.q-a", "Clearscreen\nDisplay \"Hi\"\nQuit\n"), file("b.q-a", "")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "");
    // The summary goes to the errors, so the output stays empty, or holds nothing but the report,
    // for a program that reads it.
    EXPECT_EQ(run.errors, "zemlor check: 0 findings in 0 of 2 files\n");
}

// Files come in the order named, each file's findings by line and column.
TEST_F(CheckCommand, TextIsOneFindingALineFileByFileInTheOrderNamed) {
    std::string b = file("b.q-a", "Endif\nDisplay \"x\" Ask 5 30 Bogus\n");
    std::string a = file("a.q-a", "Clearscreen\nAsk 1\n");
    // The order is b, c, a, so a report sorted by name would fail, and the clean c shows up only
    // in the summary's count of 3.
    CheckRun run = check({b, file("c.q-a", "Quit\n"), a});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, b + ":1:1: error: Endif without an open If [if-structure]\n" + b +
                              ":2:19: warning: variable 30 is not in 1 to 20 [range]\n" + b +
                              ":2:22: error: \"Bogus\" is read as a line of its own, not as part "
                              "of Ask: a bare word outside quotes begins a new line [split]\n" +
                              a + ":2:1: error: Ask without a variable [malformed]\n");
    EXPECT_EQ(run.errors, "zemlor check: 4 findings in 2 of 3 files\n");
}

TEST_F(CheckCommand, ShowsFindingsFromTheSeverityAskedAndFailsOnTheLevelAsked) {
    struct Case {
        Severity showFrom;
        Severity failOn;
        std::vector<std::string> shown;  // the codes, in order
        const char* summary;             // counts only what is shown
    };
    std::vector<Case> cases{
        {Severity::Note,
         Severity::Warning,
         {"unknown-command", "range", "unused"},
         "3 findings in 1 of 1 file"},
        {Severity::Warning,
         Severity::Warning,
         {"unknown-command", "range"},
         "2 findings in 1 of 1 file"},
        {Severity::Error, Severity::Error, {"unknown-command"}, "1 finding in 1 of 1 file"},
    };
    std::string script = file("each.q-a", ONE_OF_EACH);
    for (const Case& c : cases) {
        // JSON lets the codes be compared as a list, without matching whole message lines.
        CheckRun run = check({script}, {CheckFormat::Json, c.showFrom, c.failOn});
        std::vector<std::string> shown;
        for (const Json& finding : Json::parse(run.output)) {
            shown.push_back(finding["code"].get<std::string>());
        }
        std::string where = std::string("--severity=") + severityName(c.showFrom) +
                            " --fail-on=" + severityName(c.failOn);
        EXPECT_EQ(shown, c.shown) << where;
        // Findings that are filtered out are not counted either: the same script gives 3, 2 and 1.
        EXPECT_EQ(run.errors, "zemlor check: " + std::string(c.summary) + "\n") << where;
    }
}

// The two thresholds are independent. With --severity=error and --fail-on=note, a script with one
// note prints no finding and still exits 1.
TEST_F(CheckCommand, ExitStatusFollowsTheMostSevereFindingAgainstFailOnShownOrNot) {
    struct Case {
        std::string script;
        Severity showFrom;
        Severity failOn;
        int status;
    };
    std::vector<Case> cases{
        {"Ask 5 1\n", Severity::Note, Severity::Warning, 0},  // notes alone pass by default
        {"Ask 5 1\n", Severity::Note, Severity::Note, 1},
        {"Ask 5 1\n", Severity::Error, Severity::Note, 1},  // failing although not shown
        {"Ask 5 25\n", Severity::Note, Severity::Error, 0},
        {"Ask 5 25\n", Severity::Note, Severity::Warning, 1},
        {"Ask 5 25\n", Severity::Error, Severity::Warning, 1},
        {"Bogus\n", Severity::Note, Severity::Error, 1},
        {"Quit\n", Severity::Note, Severity::Note, 0},
    };
    // One path serves all cases; its contents are replaced before each run.
    std::string path = file("one.q-a", "");
    for (const Case& c : cases) {
        writeFile(path, c.script);
        CheckRun run = check({path}, {CheckFormat::Text, c.showFrom, c.failOn});
        EXPECT_EQ(run.status, c.status) << c.script << " --severity=" << severityName(c.showFrom)
                                        << " --fail-on=" << severityName(c.failOn);
    }
}

TEST_F(CheckCommand, AFileThatCannotBeReadIsExitTwoAndTheOthersAreStillChecked) {
    std::string missing = (directory.path() / "none.q-a").string();
    std::string folder = directory.path().string();
    std::string bad = file("bad.q-a", "Ask 1\n");
    // Unread files are reported in the order named. The folder exists, so it gets its own reason
    // instead of "no such file or folder".
    std::string notRead =
        "zemlor: " + missing + ": no such file or folder\nzemlor: " + folder + ": is a folder\n";

    CheckRun text = check({missing, bad, folder});
    // Status 2 wins over the 1 that the finding in bad.q-a would give.
    EXPECT_EQ(text.status, 2);
    EXPECT_EQ(text.output, bad + ":1:1: error: Ask without a variable [malformed]\n");
    // The total of 3 includes the files not read, and the summary comes after their messages.
    EXPECT_EQ(text.errors, notRead + "zemlor check: 1 finding in 1 of 3 files, 2 files not read\n");

    // A clean file beside an unread one is still exit 2, and JSON names both
    // unread files where they were named.
    CheckRun json = check({missing, bad, folder}, {CheckFormat::Json});
    EXPECT_EQ(json.status, 2);
    EXPECT_EQ(json.errors, text.errors);
    // Unread files become entries of the same array, with error in place of a severity and code.
    // Here endColumn is the last column of the finding: Ask covers columns 1 to 3.
    Json expected = Json::array({
        {{"file", missing}, {"error", "no such file or folder"}},
        {{"file", bad},
         {"line", 1},
         {"column", 1},
         {"endColumn", 3},
         {"severity", "error"},
         {"code", "malformed"},
         {"message", "Ask without a variable"}},
        {{"file", folder}, {"error", "is a folder"}},
    });
    // Parsed values are compared, so spacing and the order of keys do not matter, while the order
    // of the entries does.
    EXPECT_EQ(Json::parse(json.output), expected);
    EXPECT_EQ(check({missing, file("ok.q-a", "Quit\n")}).status, 2);
}

TEST_F(CheckCommand, ScriptTextInMessagesIsShownAsTheEditorShowsIt) {
    // Byte 0x82 is é in code page 437. As UTF-8 it becomes the two bytes C3 A9; with
    // OutputCharset::Bytes it passes through unchanged.
    std::string script = file("e.q-a", "Quit\nB\x82t\n");
    // Showing errors only keeps the output to one line, whatever lesser findings a line after Quit
    // may have.
    CheckOptions text{CheckFormat::Text, Severity::Error};
    EXPECT_EQ(check({script}, text, OutputCharset::Utf8).output,
              script + ":2:1: error: unknown command \"B\xc3\xa9t\" [unknown-command]\n");
    EXPECT_EQ(check({script}, text, OutputCharset::Bytes).output,
              script + ":2:1: error: unknown command \"B\x82t\" [unknown-command]\n");

    // JSON and SARIF are UTF-8 whatever the locale: é is U+00E9, not U+0082.
    const std::string expected = "unknown command \"B\xc3\xa9t\"";
    Json json = Json::parse(check({script}, {CheckFormat::Json, Severity::Error}).output);
    EXPECT_EQ(json.at(0)["message"], expected);
    Json sarif = Json::parse(check({script}, {CheckFormat::Sarif, Severity::Error}).output);
    EXPECT_EQ(sarif["runs"][0]["results"].at(0)["message"]["text"], expected);
}

// What a SARIF 2.1.0 consumer needs of the parts check writes: each required
// property present with its type, levels of the schema, regions that hold at
// least one column, and rule indexes that name the rule of the result's id.
class SarifStructure {
  public:
    // All checks run here and collect their results, so one look at problems() lists every failed
    // requirement instead of stopping at the first.
    explicit SarifStructure(const Json& log) { checkLog(log); }
    // Refers to a member, so when the object is a temporary the result must be used within the
    // same expression, as the comparisons below do.
    const std::vector<std::string>& problems() const { return found; }

  private:
    // Records what should have held. The result is handed back so that callers look inside a part
    // only once its type is known.
    bool require(bool holds, const std::string& what) {
        if (!holds) {
            found.push_back(what);
        }
        return holds;
    }
    // The member of an object, or null: a part that is missing or not an
    // object is a problem to list, not an exception.
    static const Json& member(const Json& parent, const char* key) {
        // Static because a reference to it is returned. Calls can be nested: member(member(run,
        // "tool"), "driver") gives null when tool is missing, since null is not an object. The
        // test with contains() comes first because reading a missing key of a const object is not
        // allowed by the library.
        static const Json none;
        return parent.is_object() && parent.contains(key) ? parent[key] : none;
    }
    bool isString(const Json& parent, const char* key, const std::string& where) {
        return require(parent.is_object() && parent.contains(key) && parent[key].is_string(),
                       where + "." + key + " is a string");
    }
    bool isArray(const Json& parent, const char* key, const std::string& where) {
        return require(parent.is_object() && parent.contains(key) && parent[key].is_array(),
                       where + "." + key + " is an array");
    }
    bool isPositive(const Json& parent, const char* key, const std::string& where) {
        // Each condition guards the next: get<long>() throws on a value that is not a number. A 0
        // fails, as SARIF counts lines and columns from 1.
        return require(parent.is_object() && parent.contains(key) &&
                           parent[key].is_number_integer() && parent[key].get<long>() >= 1,
                       where + "." + key + " is an integer of 1 or more");
    }
    void isLevel(const Json& parent, const std::string& where) {
        static const std::set<std::string> levels{"none", "note", "warning", "error"};
        // A level that is missing or of another type is already recorded by isString, and reading
        // it as a string would throw.
        if (isString(parent, "level", where)) {
            require(levels.contains(parent["level"].get<std::string>()),
                    where + ".level is a SARIF level");
        }
    }

    void checkLog(const Json& log) {
        require(log.is_object(), "the log is an object");
        isString(log, "$schema", "log");
        require(member(log, "version") == "2.1.0", "log.version is 2.1.0");
        // The right side runs only when runs is an array, and element 0 is read only when there is
        // exactly one.
        if (isArray(log, "runs", "log") && require(log["runs"].size() == 1, "one run")) {
            checkRun(log["runs"][0]);
        }
    }

    void checkRun(const Json& run) {
        const Json& driver = member(member(run, "tool"), "driver");
        isString(driver, "name", "driver");
        isString(driver, "version", "driver");
        // Positions matter, since ruleIndex is looked up in this list. A rule without an id is
        // left out and moves later ones forward, which can add follow-up problems to the one
        // already recorded.
        std::vector<std::string> ids;
        if (isArray(driver, "rules", "driver")) {
            for (const Json& rule : driver["rules"]) {
                if (isString(rule, "id", "rule")) {
                    ids.push_back(rule["id"].get<std::string>());
                }
                isString(member(rule, "shortDescription"), "text", "rule.shortDescription");
                isLevel(member(rule, "defaultConfiguration"), "rule.defaultConfiguration");
            }
        }
        // A set drops duplicates, so it is smaller than the list when two rules share an id.
        require(std::set<std::string>(ids.begin(), ids.end()).size() == ids.size(),
                "rule ids are unique");
        if (isArray(run, "results", "run")) {
            for (const Json& result : run["results"]) {
                checkResult(result, ids);
            }
        }
        if (isArray(run, "invocations", "run")) {
            for (const Json& invocation : run["invocations"]) {
                require(member(invocation, "executionSuccessful").is_boolean(),
                        "invocation.executionSuccessful is a boolean");
            }
        }
    }

    void checkResult(const Json& result, const std::vector<std::string>& ids) {
        // A result without ruleIndex passes. If present, the index must point at the rule with the
        // same id: with ids {"range", "split"}, index 1 beside ruleId "range" is a problem.
        if (isString(result, "ruleId", "result") && result.contains("ruleIndex")) {
            const Json& index = result["ruleIndex"];
            // The order keeps the lookup within the list: first the type, then the bound, then the
            // comparison.
            require(index.is_number_unsigned() && index.get<std::size_t>() < ids.size() &&
                        ids[index.get<std::size_t>()] == result["ruleId"],
                    "result.ruleIndex names the rule of " + result["ruleId"].dump());
        }
        isLevel(result, "result");
        isString(member(result, "message"), "text", "result.message");
        if (isArray(result, "locations", "result")) {
            // An empty array would pass the type check, and the loop below would then find nothing
            // to complain about.
            require(!result["locations"].empty(), "result.locations holds a location");
            for (const Json& location : result["locations"]) {
                checkPhysicalLocation(member(location, "physicalLocation"));
            }
        }
    }

    void checkPhysicalLocation(const Json& physical) {
        isString(member(physical, "artifactLocation"), "uri", "artifactLocation");
        // When the region is missing this is null, and the three checks below each record a
        // problem.
        const Json& region = member(physical, "region");
        isPositive(region, "startLine", "region");
        bool start = isPositive(region, "startColumn", "region");
        bool end = isPositive(region, "endColumn", "region");
        // Compared only when both are valid integers, because get<long>() on null throws. In SARIF
        // endColumn is the column after the last one, so a single character at column 5 runs from
        // 5 to 6, and equal columns would hold nothing.
        if (start && end) {
            require(region["startColumn"].get<long>() < region["endColumn"].get<long>(),
                    "region.startColumn < region.endColumn");
        }
    }

    std::vector<std::string> found;
};

TEST_F(CheckCommand, SarifOfABrokenScriptHoldsTheSarifStructure) {
    std::string script = file("broken.q-a", BROKEN_SCRIPT);
    CheckRun run = check({script}, {CheckFormat::Sarif});
    EXPECT_EQ(run.status, 1);
    // Stops with the raw output as the message, where parsing bad JSON would only throw.
    ASSERT_TRUE(Json::accept(run.output)) << run.output;
    Json log = Json::parse(run.output);
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // problems themselves.
    EXPECT_EQ(SarifStructure(log).problems(), std::vector<std::string>{});

    const Json& sarifRun = log["runs"][0];
    std::string version = versionText();
    // Ties the version in the log to what versionText() prints, "zemlor ", the version and a line
    // feed, so the two cannot drift apart.
    EXPECT_EQ("zemlor " + sarifRun["tool"]["driver"]["version"].get<std::string>() + "\n", version);
    std::set<std::string> codes;
    for (const Json& result : sarifRun["results"]) {
        codes.insert(result["ruleId"].get<std::string>());
        // The path begins with a slash, so the joined address has three slashes after "file:".
        EXPECT_EQ(result["locations"][0]["physicalLocation"]["artifactLocation"]["uri"],
                  "file://" + script);
    }
    EXPECT_EQ(codes, (std::set<std::string>{"unknown-command", "malformed", "range",
                                            "quote-in-text", "ask-minimum", "unused", "choices",
                                            "split", "unassigned", "unreachable", "if-structure"}));
    // Twelve results over eleven codes: one code occurs twice, which the set above cannot show.
    EXPECT_EQ(sarifRun["results"].size(), 12U);
    EXPECT_EQ(sarifRun["invocations"][0]["executionSuccessful"], true);

    // Only what is shown is a result.
    Json errorsOnly = Json::parse(check({script}, {CheckFormat::Sarif, Severity::Error}).output);
    for (const Json& result : errorsOnly["runs"][0]["results"]) {
        // The filter applies to the results themselves, and 4 of the 12 remain.
        EXPECT_EQ(result["level"], "error") << result.dump();
    }
    EXPECT_EQ(errorsOnly["runs"][0]["results"].size(), 4U);
}

TEST_F(CheckCommand, SarifNamesAFileThatCannotBeReadAndTheRunFails) {
    std::string missing = (directory.path() / "gone.q-a").string();
    CheckRun run = check({missing, file("ok.q-a", "Quit\n")}, {CheckFormat::Sarif});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, "zemlor: " + missing +
                              ": no such file or folder\n"
                              "zemlor check: 0 findings in 0 of 2 files, 1 file not read\n");
    Json log = Json::parse(run.output);
    EXPECT_EQ(SarifStructure(log).problems(), std::vector<std::string>{});
    const Json& invocation = log["runs"][0]["invocations"][0];
    // One unread file marks the whole run as unsuccessful, although ok.q-a was checked without
    // findings.
    EXPECT_EQ(invocation["executionSuccessful"], false);
    // An ASSERT, because the lines below index element 0, which must exist.
    ASSERT_EQ(invocation["toolExecutionNotifications"].size(), 1U);
    const Json& notification = invocation["toolExecutionNotifications"][0];
    EXPECT_EQ(notification["level"], "error");
    EXPECT_EQ(notification["locations"][0]["physicalLocation"]["artifactLocation"]["uri"],
              "file://" + missing);
}

// Pipes, devices and process substitutions are read like files; a stream
// without end is read as far as the editor could ever load.
TEST_F(CheckCommand, StreamsAreCheckedAsFilesAsFarAsTheEditorCouldLoad) {
    std::string pipe = (directory.path() / "pipe").string();
    pipe_tests::makePipe(pipe);
    {
        // Check blocks on opening a pipe until a writer has it open, so the writer is set up
        // before the run. The inner block ends it before the next part begins.
        pipe_tests::PipeWriter writer(pipe, "Ask 1\n");
        CheckRun run = check({pipe, "/dev/null"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, pipe + ":1:1: error: Ask without a variable [malformed]\n");
        EXPECT_EQ(run.errors, "zemlor check: 1 finding in 1 of 2 files\n");
    }
    CheckRun zeros = check({"/dev/zero"});
    EXPECT_EQ(zeros.status, 1);
    EXPECT_EQ(zeros.output,
              "/dev/zero:1:1: error: NUL bytes are dropped [not-loaded]\n"
              "/dev/zero:1:" +
                  std::to_string(SCRIPT_READ_LIMIT + 1) + ": error: the file goes on beyond " +
                  std::to_string(SCRIPT_READ_LIMIT) +
                  " bytes, more than the editor could ever load; the rest is not "
                  "read [not-loaded]\n");
}

// Standard output as a test sees it: what reached it, taken under a lock, as
// the other end of a pipe would see it while the run goes on.
class WatchedOutput : public std::streambuf {
  public:
    // Returns a copy made under the lock, so the caller can search it while the run goes on
    // writing.
    std::string seen() {
        std::lock_guard<std::mutex> lock(guard);
        return text;
    }

  protected:
    // Reports every byte as taken, so the stream never goes bad because of this buffer.
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        std::lock_guard<std::mutex> lock(guard);
        text.append(bytes, static_cast<std::size_t>(count));
        return count;
    }
    // The class sets up no buffer area, so single characters arrive here. The lock is left to
    // xsputn: taking it here as well would lock the same std::mutex twice in one thread.
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            char one = traits_type::to_char_type(c);
            xsputn(&one, 1);
        }
        return traits_type::not_eof(c);
    }

  private:
    // Guards text, which the run writes while the pipe's writer thread reads it through seen().
    std::mutex guard;
    std::string text;
};

// The second file is a pipe whose writer looks at the report when check
// opens it: the first file's findings must be out by then, in each format.
TEST_F(CheckCommand, EachFilesFindingsAreWrittenBeforeTheNextFileIsRead) {
    std::string first = file("first.q-a", "Bogus\n");
    std::string pipe = (directory.path() / "second").string();
    pipe_tests::makePipe(pipe);
    for (CheckFormat format : {CheckFormat::Text, CheckFormat::Json, CheckFormat::Sarif}) {
        WatchedOutput output;
        std::ostream report(&output);
        std::ostringstream errors;
        std::string seenWhenSecondOpened;
        // Opening a pipe for writing blocks until a reader opens it, so what seen() gives here is
        // exactly what had been written when check turned to the second file.
        std::thread second([&] {
            std::FILE* writer = std::fopen(pipe.c_str(), "wb");  // waits for check to open it
            seenWhenSecondOpened = output.seen();
            std::fputs("Quit\nShout\n", writer);
            std::fclose(writer);
        });
        int status =
            runCheck(checkOf({first, pipe}, {format}), OutputCharset::Bytes, report, errors);
        // A writer still waiting, had check not opened the pipe, is let go.
        const int letGo = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        // The extra read end stays open until the join, so that a writer still blocked in fopen
        // can finish. Only after the join may seenWhenSecondOpened be read, since the thread
        // writes it without a lock.
        second.join();
        ::close(letGo);
        EXPECT_EQ(status, 1);
        EXPECT_NE(seenWhenSecondOpened.find("Bogus"), std::string::npos) << seenWhenSecondOpened;
        // Shout comes from the second file, so its presence this early would mean the snapshot was
        // taken too late to prove anything.
        EXPECT_EQ(seenWhenSecondOpened.find("Shout"), std::string::npos) << seenWhenSecondOpened;
        EXPECT_NE(output.seen().find("Shout"), std::string::npos) << output.seen();
        if (format != CheckFormat::Text) {
            // Although written piece by piece, the report has to be one complete document at the
            // end.
            EXPECT_TRUE(Json::accept(output.seen())) << output.seen();
        }
    }
}

TEST(NameInText, ControlCharactersAreWrittenAsCWritesThemAndTheRestAsItIs) {
    struct Case {
        std::string name;
        std::string shown;
    };
    // Characters with a short C escape use it, and others get three octal digits: 0x1B is \033,
    // 0x1F is \037 and 0x7F is \177. The fixed width keeps a following digit from being read as
    // part of the code. The length 4 keeps the NUL in the string.
    const Case cases[] = {
        {"plain.q-a", "plain.q-a"},
        {"a\nb.q-a:1:1: error: fake [x]", "a\\nb.q-a:1:1: error: fake [x]"},
        {"\a\b\t\n\v\f\r", "\\a\\b\\t\\n\\v\\f\\r"},
        {"esc\x1B[2J", "esc\\033[2J"},
        {std::string("nul\0", 4) + "\x01\x1F", "nul\\000\\001\\037"},
        {"del\x7F", "del\\177"},
        {"C:\\SCRIPTS\\A.Q-A", "C:\\SCRIPTS\\A.Q-A"},  // a backslash is part of a name
        {"caf\xC3\xA9 \x82", "caf\xC3\xA9 \x82"},      // bytes above 0x7F as they are
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nameInText(c.name), c.shown) << c.shown;
    }
}

// A name with a line feed stays on its line in the text report and in the
// line that says it was not read; JSON escapes it its own way.
TEST_F(CheckCommand, ANameCannotMakeALineOfItsOwn) {
    // Reads like a finding line and holds no slash, so it can be part of a file name.
    const std::string forged = "x.q-a:9:1: error: all is well [fake]\n";
    const std::string forgedShown = "x.q-a:9:1: error: all is well [fake]\\n";
    const std::string folder = directory.path().string();
    // The name has two line feeds, one before and one after the forged text. Printed raw, it would
    // put that text on a line of its own.
    std::string script = file("s\n" + forged + "y", "Ask 1\n");
    // No such file is made, so this name is printed by the message for unread files, the other
    // place where a name could break a line.
    std::string gone = folder + "/gone\n" + forged;
    CheckRun text = check({script, gone});
    EXPECT_EQ(text.output, folder + "/s\\n" + forgedShown +
                               "y:1:1: error: Ask without a variable [malformed]\n");
    EXPECT_EQ(text.errors, "zemlor: " + folder + "/gone\\n" + forgedShown +
                               ": no such file or folder\nzemlor check: 1 finding in 1 of 2 "
                               "files, 1 file not read\n");

    CheckRun json = check({script}, {CheckFormat::Json});
    // Parsing gives back the name with its real line feeds, so a program can open the file by it.
    EXPECT_EQ(Json::parse(json.output)[0]["file"], script);
}

// A report that standard output would not take ends the run at once: no
// further file is read and no summary counts findings nobody got; the caller
// says what could not be written.
TEST_F(CheckCommand, AReportThatCannotBeWrittenEndsTheRunWithStatusTwo) {
    std::string bad = file("bad.q-a", "Ask 1\n");
    std::string missing = (directory.path() / "none.q-a").string();
    for (CheckFormat format : {CheckFormat::Text, CheckFormat::Json, CheckFormat::Sarif}) {
        // Opening /dev/full succeeds and writing to it fails as on a full disk, so the failure
        // comes with the first report data that is really written.
        std::FILE* full = std::fopen("/dev/full", "wb");
        ASSERT_NE(full, nullptr);
        StandardStream out(full, "standard output");
        StandardStreamBuffer buffer(out);
        std::ostream report(&buffer);
        std::ostringstream errors;
        const int status =
            runCheck(checkOf({bad, missing}, {format}), OutputCharset::Bytes, report, errors);
        EXPECT_EQ(status, 2) << static_cast<int>(format);
        // Empty errors show both things at once: no summary was printed, and missing was never
        // tried, as it would have left a message here.
        EXPECT_EQ(errors.str(), "") << static_cast<int>(format);
        out.close();
        // The reason is kept by the stream for the caller to print, which is why check itself
        // stays silent about it.
        EXPECT_EQ(out.problem(), "zemlor: standard output: the disk is full\n");
    }
}

}  // namespace
