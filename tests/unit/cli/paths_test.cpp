// `zemlor paths` from its command line to its report and files: the paths
// it keeps, the lines none of them runs and why, and files that `simulate`
// repeats exactly.
#include "cli/paths_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/simulate_command.h"
#include "support/temp_dir.h"

namespace {

using Arguments = std::vector<std::string>;
using Json = nlohmann::json;

// Puts the word "paths" in front, so that a case lists only what follows it. The action is not
// checked here, which lets the tests of wrong command lines use it too.
CommandLine parsed(const Arguments& arguments) {
    Arguments words{"paths"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return parseCommandLine(words);
}

// The check of the action does not stop the test: runPaths still gets the command, and the
// parser's problem is in the failure's message. A command line that should be refused therefore
// goes through parsed() instead.
PathsResult paths(const Arguments& arguments) {
    CommandLine command = parsed(arguments);
    EXPECT_EQ(command.action, CommandLine::Action::Paths) << command.problem;
    return runPaths(command, OutputCharset::Bytes);
}

// The macro must be a string literal, as it is joined to the rest of the path when compiled. The
// tests run inside temporary folders, where a path relative to the source tree would find nothing.
const std::string NEWUSER = ZEMLOR_SOURCE_DIR "/examples/scripts/NEWUSER.Q-A";

TEST(PathsCommand, SmallScriptsGiveTheirPathsAndTheLinesNoneRuns) {
    struct Case {
        std::string why;
        std::string script;
        std::size_t paths;
        std::vector<int> neverRun;  // file lines
        std::string reason;         // in the reason of the first of them
    };
    // Twenty independent Ifs can go 2^20 = 1048576 ways together. The case expects 21 paths, 20 +
    // 1, so a search that kept a path for each combination would fail it.
    std::string twentyIfs;
    for (int i = 1; i <= 20; ++i) {
        const std::string n = std::to_string(i);
        twentyIfs += "GetChoice YN " + n + "\nIf " + n + " = \"N\"\nDisplay \"no\"\nEndif\n";
    }
    const std::vector<Case> cases = {
        {"nested Ifs with Else",
         "GetChoice YN 1\nAsk 5 2\nIf 1 = \"Y\"\nIf 2 = \"deep\"\nDisplay \"a\"\nElse\n"
         "Display \"b\"\nEndif\nElse\nDisplay \"c\"\nEndif\n",
         3,
         {},
         ""},
        {"an If never true",
         "GetChoice YN 1\nIf 1 = \"Q\"\nDisplay \"x\"\nEndif\n",
         1,
         {3},
         "line 2: If 1 = \"Q\" is never true"},
        {"lines after a Quit",
         "Display \"a\"\nQuit\n\nDisplay \"b\"\nPostInfo\n",
         1,
         {4, 5},
         "the Quit of line 2 ends the run"},
        {"an Ask too short for its If's value",
         "Ask 2 1\nIf 1 = \"long\"\nDisplay \"x\"\nElse\nDisplay \"y\"\nEndif\n",
         1,
         {3, 4},
         "at most 2 characters"},
        {"an If on a variable no answer assigns",
         "If 5 = \"x\"\nDisplay \"x\"\nEndif\n",
         1,
         {2},
         "no answers found reach it"},
        {"twenty Ifs one after another", twentyIfs, 21, {}, ""},
    };
    // Comes before writeFile, whose relative name then lands in this case's own folder.
    for (const Case& c : cases) {
        WorkingTempDirectory directory;
        writeFile("s.q-a", c.script);
        PathsResult result = paths({"--format=json", "s.q-a"});
        const Json report = Json::parse(result.output);
        EXPECT_EQ(report["paths"].size(), c.paths) << c.why;
        std::vector<int> neverRun;
        for (const Json& line : report["neverRun"]) {
            neverRun.push_back(line["line"]);
        }
        // Compares the order as well as the numbers, so the report must list the lines from the
        // top of the script down.
        EXPECT_EQ(neverRun, c.neverRun) << c.why;
        // Status 1 is not a failed run: the report is complete, but it names at least one line
        // that no path runs.
        EXPECT_EQ(result.status, c.neverRun.empty() ? 0 : 1) << c.why;
        if (!c.neverRun.empty()) {
            // Only a part of the reason is looked for, anywhere in its text, and only for the
            // first line reported.
            EXPECT_NE(report["neverRun"][0]["reason"].get<std::string>().find(c.reason),
                      std::string::npos)
                << c.why << ": " << report["neverRun"][0]["reason"];
        }
    }
}

TEST(PathsCommand, EveryCommandOfTheExampleRunsAndSimulateRepeatsEachPath) {
    WorkingTempDirectory directory;
    // Nothing in the test makes the folder "kept"; the run has to.
    PathsResult result = paths({NEWUSER, "--out", "kept"});
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_NE(result.output.find("lines run by some path: 24 of 24\n"), std::string::npos)
        << result.output;
    int kept = 0;
    // The files are numbered from 1 without gaps, so the first missing number ends the loop. If no
    // file were written the body would never run and its checks would pass unseen; the count after
    // the loop catches that.
    for (; std::filesystem::exists("kept/path-" + std::to_string(kept + 1) + ".asw"); ++kept) {
        const std::string stem = "kept/path-" + std::to_string(kept + 1);
        // The kept answers are fed back in, and the answer file goes to "x", which each round
        // writes anew.
        CommandLine simulate =
            parseCommandLine({"simulate", NEWUSER, "--answers", stem + ".answers", "--asw", "x"});
        SimulateRun run = runSimulate(simulate, OutputCharset::Bytes);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(readFile("x"), readFile(stem + ".asw")) << stem;
        // Two empty files would also be equal, so the comparison above proves something only
        // together with this.
        EXPECT_FALSE(readFile(stem + ".asw").empty()) << stem;
    }
    EXPECT_EQ(kept, 2);  // the board question, Y and N: one If, both ways
}

// The example gives two paths, so path-1 and path-2 files: a script under
// either name, by any road, is refused before a single file is written.
TEST(PathsCommand, AnOutputThatIsTheScriptIsRefusedAndNothingIsWritten) {
    namespace fs = std::filesystem;
    struct Case {
        std::string why;
        std::string script;  // where the example is copied
        // Run once the script and the folder "kept" are there: a hard link needs a file to point
        // to, and both links are made inside that folder. The symbolic link's target starts with
        // "../" because it is resolved from the link's folder, not from the working one.
        std::function<void()> setUp;
        std::string refused;  // the path file named in the message
        std::string role;
    };
    const std::vector<Case> cases = {
        {"the script under a path file's name", "kept/path-1.answers", [] {}, "kept/path-1.answers",
         "the path's answers"},
        {"a path file that is a link to the script", "s.q-a",
         [] { fs::create_symlink("../s.q-a", "kept/path-2.asw"); }, "kept/path-2.asw",
         "the path's answer file"},
        {"a path file that is a hard link to the script", "s.q-a",
         [] { fs::create_hard_link("s.q-a", "kept/path-1.asw"); }, "kept/path-1.asw",
         "the path's answer file"},
    };
    const std::string example = readFile(NEWUSER);
    for (const Case& c : cases) {
        WorkingTempDirectory directory;
        fs::create_directory("kept");
        writeFile(c.script, example);
        c.setUp();
        PathsResult result = paths({c.script, "--out", "kept"});
        EXPECT_EQ(result.status, 2) << c.why;
        // The whole text is compared, so the one clash must be the only thing reported.
        EXPECT_EQ(result.errors, "zemlor: " + c.refused + ": is also the script; " + c.role +
                                     " may not be written over it\n")
            << c.why;
        EXPECT_EQ(readFile(c.script), example) << c.why;
        for (const char* name : {"kept/path-1.answers", "kept/path-2.answers"}) {
            // In the first case path-1.answers is the script itself and so has to exist. When
            // path-2.asw is the clash, the absence of path-1.answers shows that the files of every
            // path are checked before the first is written.
            EXPECT_TRUE(name == c.script || !fs::exists(name)) << c.why << ": " << name;
        }
    }
}

// What --out names is looked at before any path runs: a refusal comes with
// no report, and makes no file.
TEST(PathsCommand, AFolderThatCannotHoldThePathsIsRefusedBeforeTheyRun) {
    struct Case {
        std::string out;
        std::string problem;
    };
    // Only the last part of the folder's path may be new: "missing/sub" fails because "missing"
    // would have to be made as well.
    std::vector<Case> cases = {
        {"plain", "is not a folder"},
        {"missing/sub", "its folder does not exist"},
        {"plain/sub", "a part of its path is not a folder"},
        {"nowhere", "is not a folder"},  // a link to nothing
    };
    if (::geteuid() != 0) {  // the permission bits do not refuse root
        cases.push_back({"locked", "may not be written by this user"});
        cases.push_back({"locked/sub", "may not be written by this user"});
    }
    WorkingTempDirectory directory;
    writeFile("plain", "");
    std::filesystem::create_symlink("no-such-folder", "nowhere");
    std::filesystem::create_directory("locked");
    // Read and search without write: nothing can be made inside, yet the folder can still be
    // listed by the is_empty check at the end.
    std::filesystem::permissions("locked", std::filesystem::perms(0555));
    for (const Case& c : cases) {
        // The script is the good example, so the folder alone can cause the refusal.
        PathsResult result = paths({NEWUSER, "--out", c.out});
        EXPECT_EQ(result.status, 2) << c.out;
        EXPECT_EQ(result.errors, "zemlor: " + c.out + ": " + c.problem + "\n");
        EXPECT_EQ(result.output, "") << c.out;
    }
    EXPECT_EQ(readFile("plain"), "");
    EXPECT_TRUE(std::filesystem::is_empty("locked"));
}

// A path file is written only over an ordinary file or a new name; a folder
// or a device under the name is refused with it, and then no file at all
// is written. An ordinary file is replaced whole and keeps its permission
// bits.
TEST(PathsCommand, OnlyOrdinaryFilesAndNewNamesAreWrittenOver) {
    namespace fs = std::filesystem;
    WorkingTempDirectory directory;
    // Makes "kept" and, inside it, a folder where the first path's answer file should go.
    fs::create_directories("kept/path-1.asw");
    fs::create_symlink("/dev/null", "kept/path-2.answers");
    // Far longer than what replaces it, and of one letter that the new text must not contain, so
    // any part left of the old file shows up.
    writeFile("kept/path-2.asw", std::string(500, 'x'));
    // Under the common umask 022 a new file would get 0644, so 0640 afterwards means the bits were
    // carried over.
    fs::permissions("kept/path-2.asw", fs::perms(0640));
    PathsResult refused = paths({NEWUSER, "--out", "kept"});
    EXPECT_EQ(refused.status, 2);
    // Both obstacles are reported by one run, in the order of the paths, not just the first one
    // met.
    EXPECT_EQ(refused.errors,
              "zemlor: kept/path-1.asw: is a folder\n"
              "zemlor: kept/path-2.answers: is not a regular file\n");
    // This name was free, so only the refusal of the others kept it from being written.
    EXPECT_FALSE(fs::exists("kept/path-1.answers"));
    EXPECT_EQ(readFile("kept/path-2.asw"), std::string(500, 'x'));

    fs::remove("kept/path-1.asw");
    // Removes the link, not the device it points to.
    fs::remove("kept/path-2.answers");
    PathsResult kept = paths({NEWUSER, "--out", "kept"});
    EXPECT_EQ(kept.status, 0) << kept.errors;
    const std::string written = readFile("kept/path-2.asw");
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(written.find('x'), std::string::npos) << "the old file's tail";
    EXPECT_EQ(fs::status("kept/path-2.asw").permissions(), fs::perms(0640));
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator("kept")) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives names in no set order, so they are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"path-1.answers", "path-1.asw", "path-2.answers",
                                               "path-2.asw"}))
        << "no hidden file left behind";
}

TEST(PathsCommand, TheTextReportGivesEachPathsAnswersAndLines) {
    WorkingTempDirectory directory;
    writeFile("s.q-a", "Ask 9 1\nIf 1 = \"yes\"\nDisplay \"y\"\nEndif\nQuit\nDisplay \"z\"\n");
    PathsResult result = paths({"s.q-a"});
    EXPECT_EQ(result.output,
              "path 1\nanswers:\na\nlines run: 1-2, 4-5\n\n"
              "path 2\nanswers:\nyes\nlines run: 1-5\n\n"
              "lines run by some path: 5 of 6\n"
              "s.q-a:6: no path runs this Display: never runs: the Quit of line 5 ends the run "
              "before it\n");
    EXPECT_EQ(result.status, 1);
}

TEST(PathsCommand, WrongCommandLinesAndUnreadableScriptsAreStatusTwo) {
    struct Case {
        Arguments arguments;
        std::string problem;
    };
    // Each problem is only the start of the message. In "--flags=E=1" just the first equals sign
    // parts the option from its value, as the quoted 'E=1' shows.
    const std::vector<Case> cases = {
        {{}, "paths needs one FILE"},
        {{"a", "b"}, "paths needs one FILE"},
        {{"a", "--format=xml"}, "'xml': --format is text or json"},
        {{"a", "--out="}, "--out needs a folder: an empty path names none"},
        {{"a", "--flags=E=1"}, "'E=1': flags are set as "},
        {{"a", "--level=70000"}, "'70000': the security level is a number from"},
    };
    for (const Case& c : cases) {
        CommandLine command = parsed(c.arguments);
        EXPECT_EQ(command.action, CommandLine::Action::UsageError) << c.problem;
        // rfind from position 0 can match only at the very start, so this asks whether the message
        // begins with the text.
        EXPECT_EQ(command.problem.rfind(c.problem, 0), 0U) << command.problem;
    }
    // Values are given both after an equals sign and as the next word; either form must be taken.
    CommandLine good = parsed({"a", "--flags=B=2", "--level", "20", "--out=d"});
    // Flag B, value 2, lands at row 1, column 1, as both are counted from 0.
    EXPECT_EQ(good.paths.flags[1][1], 'X');
    EXPECT_EQ(good.paths.level, "20");
    EXPECT_EQ(good.paths.out, "d");
    EXPECT_EQ(parsed({"--help"}).helpTopic, HelpTopic::Paths);

    // The command line itself is right here, so the failure comes from the run and not from the
    // parser.
    WorkingTempDirectory directory;
    PathsResult missing = paths({"missing.q-a"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.errors.rfind("zemlor: missing.q-a: ", 0), 0U) << missing.errors;
}

}  // namespace
