#include <filesystem>
#include <string>

#include "app/hangup_rescue.h"
#include "script/line_store.h"
#include "script/script_writer.h"
#include "support/temp_dir.h"

namespace {

bool realWriter(std::FILE* file) {
    return writeScript(file);
}

class HangupRescue : public ::testing::Test {
  protected:
    void SetUp() override {
        TempDirectory::write("QA/FOO.Q-A", "ask 40 1\r\n");
        TempDirectory::write("QA/FOO.bak", "older");
        lineStore.create();
        setLine(lineStore.lines[0], CMD_QUIT, " ");
        lineStore.count = 1;
    }
    void TearDown() override {
        noteScriptClosed();
        lineStore.release();
    }

    TempDirectory directory;
};

}  // namespace

TEST_F(HangupRescue, WritesTheOpenScriptBesideItAndNeverOverAFile) {
    TempDirectory::write("QA/foo.q-a.SAVE", "an earlier rescue");
    noteScriptOpen("QA\\FOO.Q-A");
    EXPECT_EQ(rescueOpenScript(realWriter), "QA\\FOO.Q-A.save2");
    EXPECT_EQ(rescueOpenScript(realWriter), "QA\\FOO.Q-A.save3");
    EXPECT_EQ(TempDirectory::read("QA/FOO.Q-A.save2"), "Quit\r\n");
    EXPECT_EQ(TempDirectory::read("QA/foo.q-a.SAVE"), "an earlier rescue");
    EXPECT_EQ(TempDirectory::read("QA/FOO.Q-A"), "ask 40 1\r\n");
    EXPECT_EQ(TempDirectory::read("QA/FOO.bak"), "older");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("QA"), {}), 5);
}

TEST_F(HangupRescue, WritesNothingWhileNoScriptIsOpen) {
    noteScriptOpen("QA\\FOO.Q-A");
    noteScriptClosed();
    EXPECT_EQ(rescueOpenScript(realWriter), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("QA"), {}), 2);
}

TEST_F(HangupRescue, NewScriptIsRescuedToo) {
    noteScriptOpen("QA\\new.q-a");
    EXPECT_EQ(rescueOpenScript(realWriter), "QA\\new.q-a.save");
    EXPECT_EQ(TempDirectory::read("QA/new.q-a.save"), "Quit\r\n");
    EXPECT_FALSE(std::filesystem::exists("QA/new.q-a"));
}
