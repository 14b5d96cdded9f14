// The real binary on a command line without a terminal: standard input from
// /dev/null, standard output and error to files, as in a shell script or CI.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/file_size_limit.h"
#include "support/temp_dir.h"

// POSIX leaves it to the program to declare environ; run passes it on so that the child gets the
// test's environment.
extern char** environ;

namespace {

const std::string ZEMLOR = ZEMLOR_BINARY;
// This path and the next end in a slash, so a file name can be appended directly.
const std::string EXAMPLES = std::string(ZEMLOR_SOURCE_DIR) + "/examples/scripts/";
const std::string FIXTURES = std::string(ZEMLOR_SOURCE_DIR) + "/tests/e2e/fixtures/";

// What one run left behind. The status stays -1 when the program did not start or was ended by a
// signal, which no real exit status can equal.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

class CommandLine : public testing::Test {
  protected:
    // The program run with these arguments; locale, when given, is its LC_ALL.
    Outcome run(const std::vector<std::string>& arguments, const std::string& locale = {}) {
        std::vector<std::string> words{ZEMLOR};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return spawn(ZEMLOR, words, locale);
    }

    // A bash command line, run in the test's folder, where "$ZEMLOR" names
    // the program: for what only a shell gives, process substitutions and
    // redirections.
    Outcome shell(const std::string& command) {
        const std::string script =
            "cd '" + directory.path().string() + "' && ZEMLOR='" + ZEMLOR + "' && " + command;
        return spawn("/bin/bash", {"bash", "-c", script}, {});
    }

    // Gives back the name with its directory, because the child inherits the test's working
    // directory and would not find the bare name there.
    std::string file(const std::string& name, const std::string& bytes) {
        writeFile(directory.path() / name, bytes);
        return (directory.path() / name).string();
    }

    TempDirectory directory;

  private:
    Outcome spawn(const std::string& program, std::vector<std::string> words,
                  const std::string& locale) {
        std::string outPath = (directory.path() / "stdout").string();
        std::string errPath = (directory.path() / "stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> variables;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            if (locale.empty() || !std::string_view(*variable).starts_with("LC_ALL=")) {
                variables.emplace_back(*variable);
            }
        }
        if (!locale.empty()) {
            variables.push_back("LC_ALL=" + locale);
        }
        std::vector<char*> environment;
        for (std::string& variable : variables) {
            environment.push_back(variable.data());
        }
        environment.push_back(nullptr);
        pid_t child = 0;
        int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(),
                                  environment.data());
        posix_spawn_file_actions_destroy(&actions);
        Outcome outcome;
        EXPECT_EQ(spawned, 0);
        int wait = 0;
        if (spawned == 0 && waitpid(child, &wait, 0) == child && WIFEXITED(wait)) {
            outcome.status = WEXITSTATUS(wait);
        }
        outcome.out = readFile(outPath);
        outcome.err = readFile(errPath);
        return outcome;
    }
};

TEST_F(CommandLine, HelpAndVersionGoToStandardOutputAndExitZero) {
    struct Case {
        std::vector<std::string> arguments;
        std::string usage;  // how the help begins
    };
    const Case helps[] = {
        {{"--help"}, "Usage: zemlor  "},
        {{"-h"}, "Usage: zemlor  "},
        {{"check", "--help"}, "Usage: zemlor check [OPTION]... FILE...\n"},
        {{"simulate", "x.q-a", "-h"}, "Usage: zemlor simulate [OPTION]... FILE\n"},
    };
    for (const Case& c : helps) {
        Outcome help = run(c.arguments);
        EXPECT_EQ(help.status, 0) << c.usage;
        EXPECT_TRUE(help.out.starts_with(c.usage)) << help.out;
        EXPECT_NE(help.out.find("\n  2  "), std::string::npos) << "the exit statuses";
        EXPECT_TRUE(help.out.ends_with("\n"));
        EXPECT_EQ(help.err, "");
    }
    for (const char* option : {"--version", "-V"}) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{option}, {"check", option}, {"simulate", option}}) {
            Outcome version = run(arguments);
            EXPECT_EQ(version.status, 0) << option;
            EXPECT_EQ(version.out, "zemlor 2.4\n");
            EXPECT_EQ(version.err, "");
        }
    }
}

TEST_F(CommandLine, AUsageErrorSaysWhatIsWrongOnStandardErrorAndExitsTwo) {
    Outcome unknown = run({"--colour"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "zemlor: unknown option '--colour'\nTry 'zemlor --help'.\n");

    Outcome extra = run({"--version", "now"});
    EXPECT_EQ(extra.status, 2);
    EXPECT_EQ(extra.err, "zemlor: too many arguments after '--version'\nTry 'zemlor --help'.\n");

    // An option does not count as a FILE, so check is left with none.
    Outcome noFile = run({"check", "--format=json"});
    EXPECT_EQ(noFile.status, 2);
    EXPECT_EQ(noFile.out, "");
    EXPECT_EQ(noFile.err, "zemlor: check needs at least one FILE\nTry 'zemlor --help'.\n");
}

// Standard input is /dev/null here: had the program gone on, it would have
// said that it needs a terminal.
TEST_F(CommandLine, AFileTheEditorCouldNotSaveIsRefusedBeforeTheTerminalIsTaken) {
    std::string folder = directory.path().string();
    const std::string cases[][2] = {
        {folder, "is a folder"},
        {"/dev/null", "is not a regular file"},
        {folder + "/no/such/folder/x.q-a", "its folder does not exist"},
        {file("plain", "") + "/x.q-a", "a part of its path is not a folder"},
    };
    for (const auto& [path, reason] : cases) {
        Outcome refused = run({path});
        EXPECT_EQ(refused.status, 1) << path;
        EXPECT_EQ(refused.out, "") << path;
        EXPECT_EQ(refused.err, "zemlor: " + path + ": " + reason + "\n");
    }

    Outcome two = run({"a.q-a", "b.q-a"});
    EXPECT_EQ(two.status, 2);
    EXPECT_EQ(two.err,
              "zemlor: too many arguments: one FILE to edit, or check FILE...\n"
              "Try 'zemlor --help'.\n");
}

TEST_F(CommandLine, TheBundledExamplesCheckClean) {
    Outcome check = run(
        {"check", EXAMPLES + "NEWUSER.Q-A", EXAMPLES + "Bulletin.Q-A", EXAMPLES + "survey.q-a"});
    EXPECT_EQ(check.status, 0) << check.out;
    // Findings go to standard output and the summary to standard error, so scripts without
    // findings leave the first one empty.
    EXPECT_EQ(check.out, "");
    EXPECT_EQ(check.err, "zemlor check: 0 findings in 0 of 3 files\n");
}

// A range warning: what it shows and how check ends follow the options,
// wherever they stand.
TEST_F(CommandLine, CheckShowsAndFailsAsItsOptionsSay) {
    std::string script = file("quiz.q-a", "Ask 3 25\r\n");
    const std::string warning = script + ":1:7: warning: variable 25 is not in 1 to 20 [range]\n";
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out;
    };
    const Case cases[] = {
        {{"check", script}, 1, warning},
        {{"check", script, "--fail-on", "error"}, 0, warning},
        {{"check", "--severity=error", "--fail-on=error", script}, 0, ""},
        {{"check", "--format", "text", "--", script}, 1, warning},
    };
    for (const Case& c : cases) {
        Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments[1];
        EXPECT_EQ(outcome.out, c.out) << c.arguments[1];
    }
    Outcome sarif = run({"check", script, "--format=sarif"});
    EXPECT_EQ(sarif.status, 1);
    EXPECT_NE(sarif.out.find("\"2.1.0\""), std::string::npos) << sarif.out;
    EXPECT_NE(sarif.out.find("\"range\""), std::string::npos) << sarif.out;
}

// The bundled questionnaire answered from a file: what the caller saw, the
// answer file and the listing, each as kept in the fixtures.
TEST_F(CommandLine, SimulateRunsTheNewUserQuestionnaireFromAnAnswersFile) {
    std::string asw = (directory.path() / "answers.asw").string();
    std::string listing = (directory.path() / "listing.txt").string();
    Outcome outcome =
        run({"simulate", EXAMPLES + "NEWUSER.Q-A", "--answers", FIXTURES + "newuser.answers",
             "--asw", asw, "--listing", listing, "--flags", "A=1,3", "--level=10"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out, readFile(FIXTURES + "newuser.out"));
    EXPECT_EQ(readFile(asw), readFile(FIXTURES + "newuser.asw"));
    // The listing is F2's, but names the answer file this run wrote.
    std::string f2Listing = readFile(FIXTURES + "newuser.listing");
    f2Listing.replace(f2Listing.find("SIM_ZEM.ASW"), 11, asw);
    EXPECT_EQ(readFile(listing), f2Listing);
}

// --color=always gives the same text with the caller window's colours as
// ANSI sequences (the script's Changecolor to yellow on blue first), and the
// terminal's own colours back at the end; never and auto into a pipe give none.
TEST_F(CommandLine, SimulateColoursItsOutputOnlyWhenAsked) {
    // Only the --color value differs from call to call, so any difference in the output comes from
    // it.
    auto simulate = [&](const std::string& colour) {
        return run({"simulate", EXAMPLES + "NEWUSER.Q-A", "--answers", FIXTURES + "newuser.answers",
                    "--asw", (directory.path() / "answers.asw").string(), "--color=" + colour});
    };
    // The fixture of the test above, where flags and a level were given; here they are not, so the
    // text shown must not depend on them.
    const std::string plain = readFile(FIXTURES + "newuser.out");
    // Standard output is a file in these runs, so auto has to decide as never does.
    for (const char* colour : {"never", "auto"}) {
        EXPECT_EQ(simulate(colour).out, plain) << colour;
    }
    Outcome coloured = simulate("always");
    EXPECT_EQ(coloured.status, 0);
    // Yellow on blue is foreground 14 on background 1. The low three bits of 14 are 6, which is
    // ANSI colour 3, and the bright half starts at 90, giving 93; PC blue is ANSI colour 4, giving
    // 44. The 0 in front clears earlier attributes.
    EXPECT_NE(coloured.out.find("\x1B[0;93;44mWelcome to the new-user questionnaire!"),
              std::string::npos)
        << coloured.out;
    // A colour sequence goes on with a semicolon after the 0, so it cannot be mistaken for this
    // reset.
    EXPECT_NE(coloured.out.rfind("\x1B[0m"), std::string::npos);
    std::string stripped;
    for (std::size_t at = 0; at < coloured.out.size(); ++at) {
        if (coloured.out[at] == '\x1B') {
            // Jumps to the "m" that ends the sequence, and the loop's own step then passes it: of
            // ESC, "[0;93;44m" and "Welcome" only "Welcome" is kept.
            at = coloured.out.find('m', at);
        } else {
            stripped += coloured.out[at];
        }
    }
    EXPECT_EQ(stripped, plain) << "the same text under the colours";
    EXPECT_EQ(simulate("bogus").status, 2);
}

// Answers that run out or are refused stop the run at the line that asked.
TEST_F(CommandLine, SimulateStopsAtAnAnswerThatIsMissingOrRefused) {
    const std::string script = EXAMPLES + "NEWUSER.Q-A";
    // The content of an answers file and the message expected for it, without the program name and
    // the line end.
    struct Case {
        std::string answers;
        std::string error;
    };
    // In order: no answers at all; an answer for the first question only; one below the minimum
    // length; a "q" where only Y or N is offered, with CR LF line ends that must not show up in
    // the message; and an empty line, which counts as a refused answer and not as a missing one.
    const Case cases[] = {
        {"", script + ":6: no answer for \"Ask 20 1 2\""},
        {"Ann\n", script + ":8: no answer for \"Ask 30 2\""},
        {"A\n", script + ":6: the answer \"A\" is shorter than the minimum of 2 characters for "
                         "\"Ask 20 1 2\""},
        {"Ann\r\nLeeds\r\nq\r\n",
         script + ":10: the answer \"q\" is not one of the choices for \"GetChoice YN 3\""},
        {"Ann\nLeeds\n\n", script + ":10: the answer \"\" is not one of the choices for "
                                    "\"GetChoice YN 3\""},
    };
    for (const Case& c : cases) {
        // The answers file is written anew under the same name for each case.
        Outcome outcome = run({"simulate", script, "--answers", file("answers", c.answers), "--asw",
                               (directory.path() / "x.asw").string()});
        EXPECT_EQ(outcome.status, 1) << c.answers;
        EXPECT_EQ(outcome.err, "zemlor: " + c.error + "\n") << c.answers;
    }
    // Standard input is /dev/null here: no answers at all.
    Outcome fromInput =
        run({"simulate", script, "--answers", "-", "--asw", (directory.path() / "x.asw").string()});
    EXPECT_EQ(fromInput.status, 1);
    EXPECT_EQ(fromInput.err, "zemlor: " + script + ":6: no answer for \"Ask 20 1 2\"\n");
}

TEST_F(CommandLine, SimulateReportsAnIfMismatchAndStillSucceeds) {
    // The answer "a" makes the If true, so its Display runs and the script ends with one If still
    // open.
    std::string script = file("open.q-a", "Ask 5 1\nIf 1 = \"a\"\nDisplay \"yes\"\n");
    Outcome outcome = run({"simulate", script, "--answers", file("answers", "a\n"), "--asw",
                           (directory.path() / "x.asw").string()});
    EXPECT_EQ(outcome.status, 0);
    // The "a" is the caller's answer echoed as it is typed, and "yes" comes from the branch taken.
    // The notice follows on a row of its own in standard output, while standard error stays empty.
    EXPECT_EQ(outcome.out,
              "a\nyes\n[ ERROR -- mismatched If and Endif -- check that every If has an Endif ]\n");
    EXPECT_EQ(outcome.err, "");
}

TEST_F(CommandLine, SimulateRefusesWrongOptionsAndMissingScripts) {
    const std::string script = EXAMPLES + "NEWUSER.Q-A";
    Outcome wrong = run({"simulate", script, "--level", "32001"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err,
              "zemlor: '32001': the security level is a number from 0 to 32000 in at most 5 "
              "characters\nTry 'zemlor --help'.\n");

    std::string gone = (directory.path() / "gone.q-a").string();
    Outcome missing = run({"simulate", gone});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "zemlor: " + gone + ": no such file or folder\n");
}

// What the load left out is said first; the run of what was loaded still
// reaches its end.
TEST_F(CommandLine, SimulateSaysWhatTheLoadLeftOutAndRunsTheRest) {
    std::string script = file("cut.q-a",
                              "Display \"kept|\"\r\n\x1A"
                              "Display \"lost|\"\r\n");
    Outcome outcome = run({"simulate", script, "--asw", (directory.path() / "x.asw").string()});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "kept\n");
    EXPECT_EQ(outcome.err, "zemlor: " + script + ": did not load exactly: 1 line was loaded.\n" +
                               "zemlor: " + script +
                               ": 17 bytes after the Ctrl-Z that ends the file were left out.\n");
}

// The script's é is byte 0x82 of code page 437: a UTF-8 terminal is sent
// its UTF-8 form, any other the byte itself.
TEST_F(CommandLine, SimulateShowsTheScriptsCharactersInTheLocalesCharset) {
    std::string script = file("cafe.q-a", "Display \"Caf\x82|\"\r\n");
    std::string asw = (directory.path() / "x.asw").string();
    EXPECT_EQ(run({"simulate", script, "--asw", asw}, "C.UTF-8").out, "Caf\u00E9\n");
    EXPECT_EQ(run({"simulate", script, "--asw", asw}, "C").out, "Caf\x82\n");
}

// What a shell hands over for a file: process substitutions, pipes into
// standard input, and standard output under its own names.
TEST_F(CommandLine, ChecksStreamsAsTheShellHandsThemOver) {
    Outcome substituted = shell("\"$ZEMLOR\" check <(printf 'Ask 1\\n')");
    EXPECT_EQ(substituted.status, 1) << substituted.err;
    EXPECT_TRUE(substituted.out.starts_with("/dev/fd/")) << substituted.out;
    EXPECT_TRUE(substituted.out.ends_with(":1:1: error: Ask without a variable [malformed]\n"))
        << substituted.out;

    Outcome piped = shell("printf 'Bogus\\n' | \"$ZEMLOR\" check --format=json -");
    EXPECT_EQ(piped.status, 1) << piped.err;
    EXPECT_TRUE(piped.out.starts_with("[\n  {\"file\":\"-\",\"line\":1,")) << piped.out;
    EXPECT_EQ(piped.err, "zemlor check: 1 finding in 1 of 1 file\n");

    Outcome twice = shell("\"$ZEMLOR\" check - -");
    EXPECT_EQ(twice.status, 2);
    EXPECT_EQ(twice.err,
              "zemlor: check reads standard input ('-') as one FILE only\n"
              "Try 'zemlor --help'.\n");
}

// The listing on standard output comes after what the caller saw, whether
// named "-" or by a name of the file standard output is; a file the shell
// appends to is appended to, not emptied.
TEST_F(CommandLine, SimulateWritesItsListingWhereverTheShellPointsIt) {
    file("s.q-a", "Ask 5 1\r\nOutputAnswer \"A: \" 1\r\n");
    const std::string run = "\"$ZEMLOR\" simulate s.q-a --answers <(printf 'Y\\n') ";
    const std::string shown =
        "Y\n-- The following was written to output file SIM_ZEM.ASW --\nA: Y\n";
    for (const char* listing :
         {"--listing -", "--listing /dev/stdout | cat", "--listing=/dev/stdout > got; cat got"}) {
        Outcome outcome = shell(run + listing);
        EXPECT_EQ(outcome.status, 0) << listing << ": " << outcome.err;
        EXPECT_EQ(outcome.out, shown) << listing;
        EXPECT_EQ(outcome.err, "") << listing;
    }
    Outcome appended = shell("echo before > log; " + run + "--listing /dev/stdout >> log; cat log");
    EXPECT_EQ(appended.out, "before\n" + shown);

    Outcome substituted =
        shell(run + "--listing >(tr a-z A-Z > upper); wait $!; cat upper sim_zem.asw");
    EXPECT_EQ(substituted.status, 0) << substituted.err;
    EXPECT_EQ(substituted.out,
              "Y\n-- THE FOLLOWING WAS WRITTEN TO OUTPUT FILE SIM_ZEM.ASW --\nA: Y\nA: Y\r\n");
}

// A pipe under a path file's name is refused by its name; the run never
// opens it, so never waits for a reader (timeout ends a run that would).
TEST_F(CommandLine, PathsRefusesAPipeUnderAPathFilesNameWithoutWaiting) {
    Outcome outcome =
        shell("mkdir kept && mkfifo kept/path-1.asw && timeout 20 \"$ZEMLOR\" paths '" + EXAMPLES +
              "NEWUSER.Q-A' --out kept >/dev/null; echo \"status $?\"; ls kept");
    EXPECT_EQ(outcome.out, "status 2\npath-1.asw\n") << "status 124 is a run that waited";
    EXPECT_EQ(outcome.err, "zemlor: kept/path-1.asw: is not a regular file\n");
}

// Two runs write into one folder at once, round after round (five folders
// side by side, ten rounds each): each file is then the whole file of one
// run or of the other, never a mix of the two. The scripts have the same
// shape, so that their runs take as long and write their 42 files at the
// same moment, and labels of different lengths, so that one file written
// over the other in place would show the longer one's tail.
TEST_F(CommandLine, TwoPathsRunsIntoOneFolderAtOnceLeaveEachFileWholeFromOneRun) {
    std::string shortRun;
    std::string longRun;
    std::vector<std::string> names;
    for (int i = 1; i <= 20; ++i) {
        const std::string n = std::to_string(i);
        const std::string choice = "GetChoice YN " + n + "\nIf " + n + " = \"N\"\n";
        shortRun += choice + "OutputAnswer \"s\" " + n + "\nEndif\n";
        longRun +=
            choice + "OutputAnswer \"the longer run's answer " + n + ": \" " + n + "\nEndif\n";
    }
    for (int path = 1; path <= 21; ++path) {
        names.push_back("path-" + std::to_string(path) + ".answers");
        names.push_back("path-" + std::to_string(path) + ".asw");
    }
    std::sort(names.begin(), names.end());
    file("short.q-a", shortRun);
    file("long.q-a", longRun);
    Outcome rounds = shell(
        "\"$ZEMLOR\" paths short.q-a --out short >/dev/null && "
        "\"$ZEMLOR\" paths long.q-a --out long >/dev/null || exit 1; "
        "rounds() {"
        "  for round in $(seq 10); do"
        "    \"$ZEMLOR\" paths short.q-a --out both-$1 >/dev/null & first=$!;"
        "    \"$ZEMLOR\" paths long.q-a --out both-$1 >/dev/null & second=$!;"
        "    wait $first && wait $second && cp -r both-$1 round-$1-$round || return 1;"
        "  done; }; "
        "for lane in 1 2 3 4 5; do rounds $lane & lanes=\"$lanes $!\"; done; "
        "for lane in $lanes; do wait $lane || exit 1; done");
    ASSERT_EQ(rounds.status, 0) << rounds.err;
    const std::filesystem::path folder = directory.path();
    int checked = 0;
    int mixed = 0;
    std::string firstMixed;
    for (const auto& round : std::filesystem::directory_iterator(folder)) {
        if (!round.path().filename().string().starts_with("round-")) {
            continue;
        }
        ++checked;
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(round.path())) {
            const std::string name = entry.path().filename().string();
            kept.push_back(name);
            const std::string bytes = readFile(entry.path());
            if (bytes != readFile(folder / "short" / name) &&
                bytes != readFile(folder / "long" / name)) {
                if (mixed++ == 0) {
                    firstMixed = (round.path().filename() / name).string();
                }
            }
        }
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, names) << round.path().filename() << ": no hidden file left, none missing";
    }
    EXPECT_EQ(checked, 50);
    EXPECT_EQ(mixed, 0) << "files that match neither run, the first " << firstMixed;
}

// The answer file on standard output, as the listing, comes after what the
// caller saw, and before the listing.
TEST_F(CommandLine, SimulateWritesTheAnswerFileOnStandardOutputAfterWhatTheCallerSaw) {
    file("s.q-a", "Ask 5 1\r\nOutputAnswer \"A: \" 1\r\nDisplay \"bye|\"\r\n");
    const std::string run = "\"$ZEMLOR\" simulate s.q-a --answers <(printf 'Y\\n') --asw - ";
    Outcome alone = shell(run);
    EXPECT_EQ(alone.status, 0) << alone.err;
    EXPECT_EQ(alone.out, "Y\nbye\nA: Y\r\n");
    Outcome withListing = shell(run + "--listing -");
    EXPECT_EQ(withListing.status, 0) << withListing.err;
    EXPECT_EQ(withListing.out,
              "Y\nbye\nA: Y\r\n-- The following was written to output file - --\nA: Y\n");
    EXPECT_EQ(withListing.err, "");
}

// Standard output on a full disk: every command ends with 2 and says so in
// one line, and check says nothing more (no summary of findings nobody got).
TEST_F(CommandLine, EveryCommandWhoseStandardOutputCannotBeWrittenEndsWithTwoAndSaysWhy) {
    file("bad.q-a", "Ask 1\n");
    file("s.q-a", "Ask 5 1\r\nOutputAnswer \"A: \" 1\r\n");
    file("answers", "Y\n");
    const std::string initialize =
        R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{}}})";
    const std::string lspInput = "printf 'Content-Length: " + std::to_string(initialize.size()) +
                                 "\\r\\n\\r\\n%s' '" + initialize + "' | ";
    const std::string commands[] = {
        "\"$ZEMLOR\" check bad.q-a",
        "\"$ZEMLOR\" check --format=json bad.q-a",
        "\"$ZEMLOR\" check --format=sarif bad.q-a",
        "\"$ZEMLOR\" check --format=sarif s.q-a",
        "\"$ZEMLOR\" simulate s.q-a --answers answers --asw x.asw",
        "\"$ZEMLOR\" simulate s.q-a --answers answers --asw -",
        "\"$ZEMLOR\" simulate s.q-a --answers answers --asw x.asw --listing -",
        "\"$ZEMLOR\" paths s.q-a",
        "\"$ZEMLOR\" --help",
        "\"$ZEMLOR\" --version",
        "\"$ZEMLOR\" simulate --help",
        lspInput + "\"$ZEMLOR\" lsp",
    };
    for (const std::string& command : commands) {
        Outcome outcome = shell(command + " > /dev/full");
        EXPECT_EQ(outcome.status, 2) << command;
        EXPECT_EQ(outcome.err, "zemlor: standard output: the disk is full\n") << command;
    }
}

// With nowhere to say it, the status still tells that something was lost.
TEST_F(CommandLine, AStandardErrorThatCannotBeWrittenIsStillStatusTwo) {
    file("clean.q-a", "Quit\n");
    file("s.q-a", "Ask 5 1\r\n");
    for (const char* command : {"\"$ZEMLOR\" check clean.q-a 2> /dev/full",
                                "\"$ZEMLOR\" simulate s.q-a --asw x.asw 2> /dev/full",
                                "\"$ZEMLOR\" --bogus 2> /dev/full"}) {
        EXPECT_EQ(shell(command).status, 2) << command;
    }
    Outcome both = shell("\"$ZEMLOR\" check clean.q-a > /dev/full 2>&1");
    EXPECT_EQ(both.status, 2);
}

// A SARIF log that fills the disk (here a limit on the size of a file, as a
// full disk fails a write) is status 2 with the reason, never 1 as if the
// cut log held the findings.
TEST_F(CommandLine, ASarifLogCutByAFullDiskIsStatusTwoWithTheReason) {
    std::vector<std::string> arguments{"check", "--format=sarif"};
    const std::string broken = file("broken.q-a", "Bogus\nAsk 30\nAsk 5 25\nShout\n");
    for (int i = 0; i < 100; ++i) {
        arguments.push_back(broken);
    }
    Outcome whole = run(arguments);
    ASSERT_EQ(whole.status, 1);
    const rlim_t limit = 16384;
    ASSERT_GT(whole.out.size(), limit);
    Outcome cut;
    {
        FileSizeLimit full(limit);
        cut = run(arguments);
    }
    EXPECT_EQ(cut.status, 2);
    EXPECT_EQ(cut.err,
              "zemlor: standard output: would grow beyond the largest file the system allows\n");
    EXPECT_LE(cut.out.size(), limit);
    EXPECT_EQ(whole.out.substr(0, cut.out.size()), cut.out);
}

// A disk that really fills: a small tmpfs, mounted in a mount namespace of
// the test's own so that nothing outside sees it. Each command's standard
// output into it ends with status 2 and the reason, and what reached the
// disk is the start of the whole output, never passed off as all of it.
TEST_F(CommandLine, EveryCommandIntoAFullDiskEndsWithTwoAndSaysSo) {
    if (shell("unshare -m sh -c 'mkdir -p probe && mount -t tmpfs -o size=16k tmpfs probe'")
            .status != 0) {
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root in a mount namespace)";
    }
    std::string scripts;
    std::string display;
    for (int i = 0; i < 100; ++i) {
        scripts += " " + file("broken" + std::to_string(i) + ".q-a", "Bogus\nAsk 30\nShout\n");
        display += "Display \"" + std::string(200, 'x') + "|\"\r\n";
    }
    file("long.q-a", display);
    const std::string commands[] = {
        "\"$ZEMLOR\" check --format=sarif" + scripts,
        "\"$ZEMLOR\" check" + scripts,
        "\"$ZEMLOR\" simulate long.q-a --asw x.asw",
        "\"$ZEMLOR\" simulate long.q-a --asw -",
    };
    for (const std::string& command : commands) {
        const Outcome whole = shell(command);
        ASSERT_GT(whole.out.size(), 16384u) << command;
        const Outcome full = shell(
            "export ZEMLOR; unshare -m sh -c 'mkdir -p full && mount -t tmpfs -o size=16k "
            "tmpfs full && " +
            command + " > full/out; echo $? > status; cp full/out cut'");
        ASSERT_EQ(full.status, 0) << command << "\n" << full.err;
        EXPECT_EQ(readFile(directory.path() / "status"), "2\n") << command;
        EXPECT_EQ(full.err, "zemlor: standard output: the disk is full\n") << command;
        const std::string cut = readFile(directory.path() / "cut");
        EXPECT_LT(cut.size(), whole.out.size()) << command;
        EXPECT_EQ(whole.out.substr(0, cut.size()), cut) << command;
    }
}

}  // namespace
