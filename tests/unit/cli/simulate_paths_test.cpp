// The files of `zemlor simulate`: every path exactly as named, inputs and
// outputs of any kind a shell hands over, nothing written over an input or
// over the other output, and each refusal in words before the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/simulate_command.h"
#include "pipe_ends.h"
#include "run/answer_file.h"
#include "script/script_reader.h"
#include "support/temp_dir.h"
#include "unit/cli/command_lines.h"

namespace {

using namespace pipe_tests;
using Arguments = std::vector<std::string>;

// `Ask` stores one answer in variable 1 and `OutputAnswer` writes its label followed by that
// variable, so the single answer Y gives "A: Y" in the answer file.
const std::string SCRIPT = "Ask 5 1\r\nOutputAnswer \"A: \" 1\r\n";
const std::string WRITTEN = "A: Y\r\n";  // what the script writes for the answer Y
// The listing shows the answer file's text with a bare LF where the file itself has CR LF, so the
// two expected texts cannot be swapped.
const std::string LISTED = "-- The following was written to output file SIM_ZEM.ASW --\nA: Y\n";

// A folder of its own for each test, the current directory (where F2's
// answer file goes), holding the script s.q-a and the answers "Y".
class SimulatePaths : public testing::Test {
  protected:
    // Members are constructed before this body runs, so `directory` is already in place and the
    // relative names below land in it. In any other order they would be written wherever the test
    // program was started.
    SimulatePaths() {
        writeFile("s.q-a", SCRIPT);
        writeFile("answers", "Y\n");
        std::filesystem::create_directory("sub");
    }

    static SimulateRun simulate(const Arguments& arguments) {
        Arguments words{"simulate"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return simulatedRun(words, OutputCharset::Bytes);
    }

    WorkingTempDirectory directory;
};

// Needs a file system that tells case apart, since results.txt and RESULTS.TXT must stand side by
// side with different contents.
TEST_F(SimulatePaths, EveryPathIsTheFileOfExactlyThatName) {
    writeFile("results.txt", "keep");
    writeFile("listing", "keep");
    struct Case {
        Arguments arguments;
        std::string written;  // the file that gets the answer file or the listing
        std::string bytes;
    };
    // A backslash or a drive letter is an ordinary part of a name here: C:\y.asw is one file in
    // the current directory, and sub\x.asw is not x.asw inside the folder sub.
    const Case cases[] = {
        {{"s.q-a", "--answers", "answers", "--asw", "RESULTS.TXT"}, "RESULTS.TXT", WRITTEN},
        {{"s.q-a", "--answers", "answers", "--asw", "C:\\y.asw"}, "C:\\y.asw", WRITTEN},
        {{"s.q-a", "--answers", "answers", "--asw", "sub\\x.asw"}, "sub\\x.asw", WRITTEN},
        {{"s.q-a", "--answers", "answers", "--listing", "LISTING"}, "LISTING", LISTED},
    };
    for (const Case& c : cases) {
        SimulateRun run = simulate(c.arguments);
        EXPECT_EQ(run.status, 0) << shown(c.arguments) << run.errors;
        EXPECT_EQ(readFile(c.written), c.bytes) << shown(c.arguments);
    }
    EXPECT_EQ(readFile("results.txt"), "keep");
    EXPECT_EQ(readFile("listing"), "keep");
    EXPECT_FALSE(std::filesystem::exists("y.asw"));
    EXPECT_FALSE(std::filesystem::exists("sub/x.asw"));

    // The same holds for reading: the capital spellings find nothing, although answers and s.q-a
    // exist. Missing answers end with status 1, a missing script with status 2.
    SimulateRun upper = simulate({"s.q-a", "--answers", "ANSWERS"});
    EXPECT_EQ(upper.status, 1);
    EXPECT_EQ(upper.errors, "zemlor: ANSWERS: no such file or folder\n");
    SimulateRun script = simulate({"S.Q-A"});
    EXPECT_EQ(script.status, 2);
    EXPECT_EQ(script.errors, "zemlor: S.Q-A: no such file or folder\n");
}

// Without --asw the run writes F2's own file, found as F2 finds it; a name
// given is used as given, even that one.
TEST_F(SimulatePaths, TheDefaultAnswerFileIsFoundAsF2FindsIt) {
    // A file already there in another case is taken for the default: its old text is replaced, and
    // no second file in the constant's spelling appears.
    writeFile("SIM_ZEM.ASW", "old");
    EXPECT_EQ(simulate({"s.q-a", "--answers", "answers"}).status, 0);
    EXPECT_EQ(readFile("SIM_ZEM.ASW"), WRITTEN);
    EXPECT_FALSE(std::filesystem::exists(ANSWER_FILE_NAME));

    // The old text is put back so that the last check can tell an untouched file from a rewritten
    // one.
    writeFile("SIM_ZEM.ASW", "old");
    EXPECT_EQ(simulate({"s.q-a", "--answers", "answers", "--asw", ANSWER_FILE_NAME}).status, 0);
    EXPECT_EQ(readFile(ANSWER_FILE_NAME), WRITTEN);
    EXPECT_EQ(readFile("SIM_ZEM.ASW"), "old");
}

TEST_F(SimulatePaths, NoOutputIsWrittenOverAnInputOrTheOtherOutput) {
    // Both links reach the script under other names, so comparing the spelling of paths would not
    // catch them.
    std::filesystem::create_hard_link("s.q-a", "hard.q-a");
    std::filesystem::create_symlink("s.q-a", "soft.q-a");
    writeFile("script/sim_zem.asw", SCRIPT);
    writeFile("twin/SIM_ZEM.ASW", SCRIPT);
    const std::string overScript =
        ": is also the script; the answer file may not be written over it";
    struct Case {
        Arguments arguments;
        std::string errors;
        std::string folder = ".";  // where the run stands
    };
    // Two outputs can collide before either exists: `out` and `./out` name one file that is never
    // created. A lone `--listing sim_zem.asw` collides with the default answer file, though no
    // `--asw` was given.
    const Case cases[] = {
        {{"s.q-a", "--asw", "s.q-a"}, "zemlor: s.q-a" + overScript + "\n"},
        {{"s.q-a", "--asw", "hard.q-a"}, "zemlor: hard.q-a" + overScript + "\n"},
        {{"s.q-a", "--asw", "soft.q-a"}, "zemlor: soft.q-a" + overScript + "\n"},
        {{"s.q-a", "--listing", "./s.q-a"},
         "zemlor: ./s.q-a: is also the script; the listing may not be written over it\n"},
        {{"s.q-a", "--answers", "answers", "--asw", "answers"},
         "zemlor: answers: is also the answers; the answer file may not be written over it\n"},
        {{"s.q-a", "--answers", "answers", "--listing", "sub/../answers"},
         "zemlor: sub/../answers: is also the answers; the listing may not be written over it\n"},
        {{"s.q-a", "--asw", "out", "--listing", "./out"},
         "zemlor: ./out: is also the answer file; the listing may not be written over it\n"},
        {{"s.q-a", "--listing", ANSWER_FILE_NAME},
         "zemlor: sim_zem.asw: is also the answer file; the listing may not be written over it\n"},
        // F2's answer file, where the run stands, is the script itself.
        {{ANSWER_FILE_NAME}, "zemlor: sim_zem.asw" + overScript + "\n", "script"},
        {{"SIM_ZEM.ASW"}, "zemlor: SIM_ZEM.ASW" + overScript + "\n", "twin"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path home = std::filesystem::current_path();
        std::filesystem::current_path(c.folder);
        SimulateRun run = simulate(c.arguments);
        // The folders are relative to the test's own directory, so each turn must return there;
        // otherwise `twin` would be looked for inside `script`.
        std::filesystem::current_path(home);
        EXPECT_EQ(run.status, 2) << shown(c.arguments);
        EXPECT_EQ(run.errors, c.errors) << shown(c.arguments);
        EXPECT_EQ(run.output, "") << shown(c.arguments);
    }
    EXPECT_EQ(readFile("s.q-a"), SCRIPT);
    EXPECT_EQ(readFile("answers"), "Y\n");
    EXPECT_EQ(readFile("script/sim_zem.asw"), SCRIPT);
    EXPECT_EQ(readFile("twin/SIM_ZEM.ASW"), SCRIPT);
    for (const char* unwritten : {ANSWER_FILE_NAME, "out"}) {
        EXPECT_FALSE(std::filesystem::exists(unwritten)) << unwritten;
    }
}

// A terminal or /dev/null may be read and written under any names.
TEST_F(SimulatePaths, ADeviceMayBeBothInputAndOutput) {
    // `PostInfo` completes without an answer, which the empty `/dev/null` could not supply; a
    // script with `Ask` would end with status 1.
    writeFile("post.q-a", "PostInfo\r\n");
    SimulateRun run = simulate(
        {"post.q-a", "--answers", "/dev/null", "--asw", "/dev/null", "--listing", "/dev/null"});
    EXPECT_EQ(run.status, 0) << run.errors;
}

TEST_F(SimulatePaths, PipesAndDevicesAreReadAndWritten) {
    makePipe("in");
    makePipe("out");
    {
        PipeWriter answers("in", "Y\n");
        SimulateRun run = simulate({"s.q-a", "--answers", "in"});
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.output, "Y\n");
    }
    {
        // A pipe gives its bytes once, so a run that read the script a second time could not get
        // the text again.
        PipeWriter script("in", SCRIPT);
        PipeReader asw("out");
        SimulateRun run = simulate({"in", "--answers", "answers", "--asw", "out"});
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(asw.text(), WRITTEN);
    }
    {
        PipeReader listing("out");
        SimulateRun run = simulate({"s.q-a", "--answers", "answers", "--listing", "out"});
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(listing.text(), LISTED);
    }
    // `/dev/null` ends at once, so the first `Ask` finds no answer; the message points to the
    // script line that wanted one.
    SimulateRun none = simulate({"s.q-a", "--answers", "/dev/null"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.errors, "zemlor: s.q-a:1: no answer for \"Ask 5 1\"\n");
}

// A stream without end gives answers as far as a script could use them.
TEST_F(SimulatePaths, AnswersFromAStreamWithoutEndAreReadAsFarAsARunCouldUseThem) {
    // `/dev/zero` never ends, so reading has to stop at `SCRIPT_READ_LIMIT` bytes. The cut is
    // reported as a notice, not an error, and the run still ends with status 0.
    SimulateRun run = simulate({"s.q-a", "--answers", "/dev/zero"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.notices, "zemlor: /dev/zero: only the first " +
                               std::to_string(SCRIPT_READ_LIMIT) +
                               " bytes of the answers were read.\n");
}

// An output that cannot be written is told before the run writes anything.
TEST_F(SimulatePaths, AnOutputThatCannotBeWrittenIsToldInWordsBeforeTheRun) {
    makeSocket("sock");
    struct Case {
        Arguments arguments;
        std::string errors;
    };
    const Case cases[] = {
        {{"s.q-a", "--asw", "sub"}, "zemlor: sub: is a folder\n"},
        {{"s.q-a", "--asw", "none/x.asw"}, "zemlor: none/x.asw: its folder does not exist\n"},
        {{"s.q-a", "--listing", "sock"}, "zemlor: sock: is not a file a run can write\n"},
        {{"s.q-a", "--answers", "sub"}, "zemlor: sub: is a folder\n"},
    };
    for (const Case& c : cases) {
        SimulateRun run = simulate(c.arguments);
        EXPECT_EQ(run.status, 1) << shown(c.arguments);
        EXPECT_EQ(run.errors, c.errors) << shown(c.arguments);
        // The cases without `--asw` would write the default answer file, so its absence shows that
        // the refusal came first.
        EXPECT_FALSE(std::filesystem::exists(ANSWER_FILE_NAME)) << shown(c.arguments);
    }
    // `/dev/full` opens like a normal output and fails on writing, so this error needs bytes to
    // store. The answers are given so that the script gets that far.
    SimulateRun full = simulate({"s.q-a", "--answers", "answers", "--asw", "/dev/full"});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.errors, "zemlor: /dev/full: the disk is full\n");
}

}  // namespace
