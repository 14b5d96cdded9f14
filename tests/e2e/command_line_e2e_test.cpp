// The real binary on a command line without a terminal: standard input from
// /dev/null, standard output and error to files, as in a shell script or CI.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

namespace {

const std::string ZEMLOR = ZEMLOR_BINARY;
const std::string EXAMPLES = std::string(ZEMLOR_SOURCE_DIR) + "/examples/scripts/";

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

class CommandLine : public testing::Test {
  protected:
    Outcome run(const std::vector<std::string>& arguments) {
        std::string outPath = (directory.path() / "stdout").string();
        std::string errPath = (directory.path() / "stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        std::vector<std::string> words{ZEMLOR};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        pid_t child = 0;
        int spawned = posix_spawn(&child, ZEMLOR.c_str(), &actions, nullptr, argv.data(), environ);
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

    Outcome noFile = run({"check", "--format=json"});
    EXPECT_EQ(noFile.status, 2);
    EXPECT_EQ(noFile.out, "");
    EXPECT_EQ(noFile.err, "zemlor: check needs at least one FILE\nTry 'zemlor --help'.\n");
}

TEST_F(CommandLine, AFolderToEditIsRefusedBeforeTheTerminalIsTaken) {
    std::string folder = directory.path().string();
    Outcome refused = run({folder});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "zemlor: " + folder + ": not a regular file\n");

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
    EXPECT_EQ(check.out, "");
    EXPECT_EQ(check.err, "zemlor check: 0 findings in 0 of 3 files\n");
}

TEST_F(CommandLine, CheckReportsFindingsByFileAndLine) {
    std::string script = file("quiz.q-a", "Display \"Age? \" Ask 3 25\r\nIf 1 = \"y\"\r\nQuit\r\n");
    Outcome text = run({"check", script});
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.out, script + ":1: warning: variable 25 is not in 1 to 20 [range]\n" + script +
                            ":2: warning: If never closed by an Endif [if-structure]\n");
    EXPECT_EQ(text.err, "zemlor check: 2 findings in 1 of 1 file\n");

    Outcome json = run({"check", "--format=json", script, (directory.path() / "gone").string()});
    EXPECT_EQ(json.status, 2);
    EXPECT_EQ(json.out, "[\n  {\"file\": \"" + script +
                            "\", \"line\": 1, \"code\": \"range\", \"message\": \"variable 25 is "
                            "not in 1 to 20\"},\n  {\"file\": \"" +
                            script +
                            "\", \"line\": 2, \"code\": \"if-structure\", \"message\": \"If "
                            "never closed by an Endif\"}\n]\n");
    EXPECT_EQ(json.err, "zemlor: " + (directory.path() / "gone").string() +
                            ": No such file or directory\n"
                            "zemlor check: 2 findings in 1 of 2 files, 1 file not read\n");
}

}  // namespace
