// The real binary on a command line without a terminal: standard input from
// /dev/null, standard output and error to files, as in a shell script or CI.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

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

// GoogleTest builds a new fixture object for each test, while the runs inside one test share its
// directory and replace each other's stdout and stderr files there.
class CommandLine : public testing::Test {
  protected:
    // Starts the binary with its three standard streams redirected, waits for it to end and only
    // then reads what it wrote. With files instead of pipes, a long output cannot fill a buffer
    // and block the child while the test is waiting for it.
    Outcome run(const std::vector<std::string>& arguments) {
        std::string outPath = (directory.path() / "stdout").string();
        std::string errPath = (directory.path() / "stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // These actions take effect in the child only, so the test's own streams stay as they are.
        // O_TRUNC on the two outputs removes what an earlier run in the same test wrote.
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        std::vector<std::string> words{ZEMLOR};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            // argv points into words, so words must not grow or change from here until the child
            // has been started.
            argv.push_back(word.data());
        }
        // posix_spawn finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        pid_t child = 0;
        int spawned = posix_spawn(&child, ZEMLOR.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        Outcome outcome;
        // A failed start is recorded and the function goes on, since ASSERT_EQ can only be used in
        // a function that returns void.
        EXPECT_EQ(spawned, 0);
        int wait = 0;
        // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is asked first.
        if (spawned == 0 && waitpid(child, &wait, 0) == child && WIFEXITED(wait)) {
            outcome.status = WEXITSTATUS(wait);
        }
        outcome.out = readFile(outPath);
        outcome.err = readFile(errPath);
        return outcome;
    }

    // Gives back the name with its directory, because the child inherits the test's working
    // directory and would not find the bare name there.
    std::string file(const std::string& name, const std::string& bytes) {
        writeFile(directory.path() / name, bytes);
        return (directory.path() / name).string();
    }

    TempDirectory directory;
};

TEST_F(CommandLine, HelpAndVersionGoToStandardOutputAndExitZero) {
    for (const char* option : {"--help", "-h"}) {
        Outcome help = run({option});
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_TRUE(help.out.starts_with("Usage: zemlor")) << help.out;
        // Looked for anywhere in the text, so other help lines can change without breaking this
        // test.
        EXPECT_NE(help.out.find("zemlor check [--format=text|json] FILE..."), std::string::npos);
        EXPECT_TRUE(help.out.ends_with("\n"));
        EXPECT_EQ(help.err, "");
    }
    for (const char* option : {"--version", "-V"}) {
        Outcome version = run({option});
        EXPECT_EQ(version.status, 0) << option;
        EXPECT_EQ(version.out, "zemlor 2.4\n");
        EXPECT_EQ(version.err, "");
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

TEST_F(CommandLine, AFolderToEditIsRefusedBeforeTheTerminalIsTaken) {
    std::string folder = directory.path().string();
    Outcome refused = run({folder});
    EXPECT_EQ(refused.status, 1);
    // Empty output shows that not even a terminal control sequence was written before the refusal.
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "zemlor: " + folder + ": not a regular file\n");

    // Two names are a usage error and give 2, where the folder above gave 1.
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

TEST_F(CommandLine, CheckReportsFindingsByFileAndLine) {
    // The first line holds two commands and asks into variable 25; the second opens an If that
    // nothing closes. That finding is expected at the line of the If, not at the end of the
    // script.
    std::string script = file("quiz.q-a", "Display \"Age? \" Ask 3 25\r\nIf 1 = \"y\"\r\nQuit\r\n");
    Outcome text = run({"check", script});
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.out, script + ":1: warning: variable 25 is not in 1 to 20 [range]\n" + script +
                            ":2: warning: If never closed by an Endif [if-structure]\n");
    EXPECT_EQ(text.err, "zemlor check: 2 findings in 1 of 1 file\n");

    // A file that cannot be read raises the status from 1 to 2 even though the other file has
    // findings. The error goes to standard error, so the JSON on standard output stays a complete
    // array.
    Outcome json = run({"check", "--format=json", script, (directory.path() / "gone").string()});
    EXPECT_EQ(json.status, 2);
    EXPECT_EQ(json.out, "[\n  {\"file\": \"" + script +
                            "\", \"line\": 1, \"code\": \"range\", \"message\": \"variable 25 is "
                            "not in 1 to 20\"},\n  {\"file\": \"" +
                            script +
                            "\", \"line\": 2, \"code\": \"if-structure\", \"message\": \"If "
                            "never closed by an Endif\"}\n]\n");
    // The unread file counts among the 2 files and is named once more at the end of the summary.
    EXPECT_EQ(json.err, "zemlor: " + (directory.path() / "gone").string() +
                            ": No such file or directory\n"
                            "zemlor check: 2 findings in 1 of 2 files, 1 file not read\n");
}

// The bundled questionnaire answered from a file: what the caller saw, the
// answer file and the listing, each as kept in the fixtures.
TEST_F(CommandLine, SimulateRunsTheNewUserQuestionnaireFromAnAnswersFile) {
    std::string asw = (directory.path() / "answers.asw").string();
    std::string listing = (directory.path() / "listing.txt").string();
    // Some options take their value as the next word and --level takes it after an equals sign, so
    // both forms are exercised.
    Outcome outcome =
        run({"simulate", EXAMPLES + "NEWUSER.Q-A", "--answers", FIXTURES + "newuser.answers",
             "--asw", asw, "--listing", listing, "--flags", "A=1,3", "--level=10"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out, readFile(FIXTURES + "newuser.out"));
    EXPECT_EQ(readFile(asw), readFile(FIXTURES + "newuser.asw"));
    EXPECT_EQ(readFile(listing), readFile(FIXTURES + "newuser.listing"));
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
    // Each entry breaks one rule: no script, two scripts, a set after D, a flag above 8, a flag
    // list without its equals sign, a level that is too high, a level that is not a number, an
    // option without its value, and an unknown option.
    const std::vector<std::string> wrong[] = {
        {"simulate"},
        {"simulate", script, script},
        {"simulate", script, "--flags", "E=1"},
        {"simulate", script, "--flags", "A=9"},
        {"simulate", script, "--flags=A1"},
        {"simulate", script, "--level", "32001"},
        {"simulate", script, "--level", "x"},
        {"simulate", script, "--answers"},
        {"simulate", script, "--colour"},
    };
    for (const std::vector<std::string>& arguments : wrong) {
        Outcome outcome = run(arguments);
        // The last word is printed on failure because it shows which entry went wrong.
        EXPECT_EQ(outcome.status, 2) << arguments.back();
        // Only the two ends of the message are compared, the program name and the hint, which
        // leaves the wording between them free.
        EXPECT_TRUE(outcome.err.starts_with("zemlor: ")) << outcome.err;
        EXPECT_TRUE(outcome.err.ends_with("\nTry 'zemlor --help'.\n")) << outcome.err;
    }
    std::string gone = (directory.path() / "gone.q-a").string();
    Outcome missing = run({"simulate", gone});
    // A missing script gives the same status as a usage error, but the message carries the
    // system's reason and no hint about --help.
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "zemlor: " + gone + ": No such file or directory\n");
}

}  // namespace
