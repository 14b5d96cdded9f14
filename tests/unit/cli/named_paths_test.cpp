// Paths named on the command line: used exactly as given, opened as inputs
// and outputs of every kind a shell hands a program, and refused in words
// where they cannot be used.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_files.h"
#include "pipe_ends.h"
#include "platform/named_paths.h"
#include "support/temp_dir.h"

namespace {

using namespace pipe_tests;

// The whole of an open stream.
std::string readAll(std::FILE* file) {
    std::string text;
    char buffer[256];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        text.append(buffer, got);
    }
    return text;
}

// Each test stands in a folder of its own, which holds the files named
// relative to it.
class NamedPaths : public testing::Test {
  protected:
    NamedPaths() {
        writeFile("answers", "lower");
        writeFile("sub/x", "slash");
        writeFile("sub\\x", "backslash");
        writeFile("C:\\y", "drive");
        writeFile("plain", "text");
        std::filesystem::create_directory("folder");
        makeSocket("sock");
    }

    WorkingTempDirectory directory;
};

TEST_F(NamedPaths, AnInputIsTheFileOfExactlyThatNameOrARefusalInWords) {
    struct Case {
        std::string path;
        std::string read;     // when it opens
        std::string problem;  // when it does not
    };
    const Case cases[] = {
        {"plain", "text", ""},
        {"sub\\x", "backslash", ""},
        {"sub/x", "slash", ""},
        {"C:\\y", "drive", ""},
        {"/dev/null", "", ""},
        {"ANSWERS", "", "no such file or folder"},  // no letter-case matching
        {"sub/X", "", "no such file or folder"},
        {"y", "", "no such file or folder"},  // no drive dropped
        {"folder", "", "is a folder"},
        {"plain/x", "", "a part of its path is not a folder"},
        {"sock", "", "is not a file a run can read"},
    };
    for (const Case& c : cases) {
        NamedOpen input = openNamedInput(c.path);
        EXPECT_EQ(input.problem, c.problem) << c.path;
        ASSERT_EQ(static_cast<bool>(input), c.problem.empty()) << c.path;
        if (input) {
            EXPECT_EQ(readAll(input.stream.get()), c.read) << c.path;
        }
    }
}

TEST_F(NamedPaths, AnInputPipeIsReadToItsEndOnceItsWriterComes) {
    makePipe("pipe");
    PipeWriter writer("pipe", "Y\nN\n");
    NamedOpen input = openRunInput("pipe");
    ASSERT_TRUE(input) << input.problem;
    EXPECT_EQ(input.file.kind, NamedKind::Pipe);
    EXPECT_EQ(readAll(input.stream.get()), "Y\nN\n");
    EXPECT_TRUE(input.stream.finish());
}

TEST_F(NamedPaths, AnOutputIsWrittenExactlyWhereNamedOrRefusedInWords) {
    writeFile("results.txt", "keep me");
    writeFile("long", "an old and longer text");
    struct Case {
        std::string path;
        std::string problem;
    };
    const Case cases[] = {
        {"RESULTS.TXT", ""},  // a new file beside results.txt, not results.txt
        {"C:\\out.asw", ""},
        {"sub\\out.asw", ""},
        {"long", ""},  // emptied first
        {"/dev/null", ""},
        {"folder", "is a folder"},
        {"folder/", "is a folder"},
        {"none/out.asw", "its folder does not exist"},
        {"plain/out.asw", "a part of its path is not a folder"},
        {"sock", "is not a file a run can write"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(outputProblem(c.path, namedFile(c.path)), c.problem) << c.path;
        NamedOpen output = openNamedOutput(c.path);
        EXPECT_EQ(output.problem, c.problem) << c.path;
        ASSERT_EQ(static_cast<bool>(output), c.problem.empty()) << c.path;
        if (output) {
            std::fputs("new", output.stream.get());
            EXPECT_TRUE(output.stream.finish()) << c.path;
            if (c.path != "/dev/null") {
                EXPECT_EQ(readFile(c.path), "new") << c.path;
            }
        }
    }
    EXPECT_EQ(readFile("results.txt"), "keep me");
    EXPECT_EQ(readFile("sub/x"), "slash");
    EXPECT_FALSE(std::filesystem::exists("out.asw"));
    EXPECT_FALSE(std::filesystem::exists("sub/out.asw"));
}

TEST_F(NamedPaths, AnOutputPipeWaitsForItsReaderAndIsWrittenWhole) {
    makePipe("pipe");
    PipeReader reader("pipe");
    NamedOpen output = openRunOutput("pipe");
    ASSERT_TRUE(output) << output.problem;
    EXPECT_EQ(output.file.kind, NamedKind::Pipe);
    std::fputs("A: Y\r\n", output.stream.get());
    EXPECT_TRUE(output.stream.finish());
    EXPECT_EQ(reader.text(), "A: Y\r\n");
}

// "-" and the names of the file that standard output writes to already go
// through the stream itself, which a run never closes.
TEST_F(NamedPaths, StandardOutputByDashOrByTheNameOfItsFile) {
    for (const char* path : {"-", "/dev/stdout", "/proc/self/fd/1"}) {
        OutputPlace place = placeOfOutput(path);
        EXPECT_EQ(place.standardStream, STDOUT_FILENO) << path;
        EXPECT_EQ(place.problem, "") << path;
        NamedOpen output = openRunOutput(path);
        EXPECT_EQ(output.stream.get(), stdout) << path;
        EXPECT_FALSE(output.stream.closesWhenDone()) << path;
    }
    EXPECT_EQ(placeOfOutput("plain").standardStream, -1);
    EXPECT_EQ(placeOfOutput("folder").problem, "is a folder");
    NamedOpen input = openRunInput("-");
    EXPECT_EQ(input.stream.get(), stdin);
    EXPECT_FALSE(input.stream.closesWhenDone());
}

TEST_F(NamedPaths, TwoPathsAreOneFileByInodeOrByTheNameTheyWouldHave) {
    std::filesystem::create_hard_link("plain", "hard");
    std::filesystem::create_symlink("plain", "soft");
    makePipe("pipe");
    struct Case {
        std::string a;
        std::string b;
        bool same;
    };
    const Case cases[] = {
        {"plain", "plain", true},
        {"plain", "./plain", true},
        {"plain", "sub/../plain", true},
        {"plain", "hard", true},
        {"plain", "soft", true},
        {"pipe", "./pipe", true},
        {"new", "./new", true},  // neither exists yet
        {"new", "sub/../new", true},
        {"plain", "answers", false},
        {"new", "New", false},
        {"sub/x", "sub\\x", false},
        {"/dev/null", "/dev/null", false},  // a device may be shared
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sameFile(namedFile(c.a), namedFile(c.b)), c.same) << c.a << " and " << c.b;
    }
}

// The editor's own FILE is saved back: it must be a file, or a new name in a
// folder that is there.
TEST_F(NamedPaths, TheEditorTakesAFileOrANewNameInAFolderThatExists) {
    makePipe("pipe");
    struct Case {
        std::string path;
        std::string problem;
    };
    const Case cases[] = {
        {"plain", ""},
        {"new.q-a", ""},
        {"sub/new.q-a", ""},
        {"no/such/folder/x.q-a", "its folder does not exist"},
        {"plain/x.q-a", "a part of its path is not a folder"},
        {"folder", "is a folder"},
        {"pipe", "is not a regular file"},
        {"/dev/null", "is not a regular file"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editableScriptProblem(c.path), c.problem) << c.path;
    }
}

}  // namespace
