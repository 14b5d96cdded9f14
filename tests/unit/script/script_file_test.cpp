// Reading and writing real files: the script path, the fatal ending when a
// script cannot be opened, write errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/fatal_error_screen.h"
#include "script/fatal_error.h"
#include "script/script_directory.h"
#include "script/script_loader.h"
#include "script/script_writer.h"
#include "script_lines.h"
#include "support/screen_fixture.h"
#include "support/temp_dir.h"

namespace {

using namespace script_tests;

class ScriptFile : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        scriptDirectory = dir.path().string();
    }
    void writeFile(const std::string& name, const std::string& bytes) { dir.write(name, bytes); }
    std::string fileBytes(const std::string& name) { return dir.read(name); }

    TempDirectory dir;
};

TEST_F(ScriptFile, ReadsTheNamedFileOfTheScriptDirectoryIntoTheStore) {
    writeFile("survey.q-a", "Display \"Name? \"\r\nAsk 30 1\r\n\r\nquit\r\n");
    ScriptFit fit;
    // The name as the start menu gives it; the directory holds it in lower case.
    EXPECT_EQ(readScript("SURVEY.Q-A", fit), 4);
    EXPECT_TRUE(fit.complete());
    EXPECT_EQ(lineStore.count, 4);
    EXPECT_EQ(lineStore.capacity, 1000);
    EXPECT_EQ(
        linesOf(lineStore),
        (std::vector<Line>{
            {CMD_DISPLAY, "\"Name? \""}, {CMD_ASK, "30 1"}, {CMD_TEXT, ""}, {CMD_QUIT, " "}}));
}

TEST_F(ScriptFile, ASavedScriptReadsBackTheSame) {
    writeFile("a.q-a", "  ENDIF\nHello 12\nSetFlag A1 on\n\n");
    readScript("a.q-a");
    std::FILE* out = std::fopen((dir.path() / "b.q-a").c_str(), "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(writeScript(out));
    std::fclose(out);
    EXPECT_EQ(fileBytes("b.q-a"), "Endif\r\nHello 12\r\nSetFlag A1 on\r\n\r\n");

    std::vector<Line> first = linesOf(lineStore);
    readScript("b.q-a");
    EXPECT_EQ(linesOf(lineStore), first);
}

TEST_F(ScriptFile, AFileThatCannotBeOpenedEndsTheProgram) {
    setFatalErrorEnding(endOnFatalErrorScreen);  // as wireProgram does
    putText("the start menu", 10, 10, 31);
    try {
        readScript("MISSING.Q-A");
        FAIL() << "a missing script was read";
    } catch (const ProgramEnded& ended) {
        EXPECT_EQ(ended.end.status, 1);
        EXPECT_EQ(ended.end.output, "ERROR -- Unable to open MISSING.Q-A\n");
    }
    EXPECT_EQ(rowText(10), std::string(SCREEN_COLS, ' '));
    EXPECT_TRUE(allAttr(10, 0, SCREEN_COLS - 1, ATTR_NORMAL));
    EXPECT_EQ(terminal.lastCursor.row, 24);
    EXPECT_EQ(terminal.lastCursor.col, 0);
}

TEST(ScriptPath, IsTheDirectoryABackslashAndTheName) {
    std::string saved = scriptDirectory;
    scriptDirectory = "C:\\BBS\\QA";
    EXPECT_EQ(scriptPath("FOO.Q-A"), "C:\\BBS\\QA\\FOO.Q-A");
    scriptDirectory.clear();
    EXPECT_EQ(scriptPath("FOO.Q-A"), "\\FOO.Q-A");
    scriptDirectory = saved;
}

TEST(WriteScript, ReportsAFileThatRefusesTheBytes) {
    LineStore store = storeOf({{CMD_QUIT, " "}});
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    EXPECT_FALSE(writeScript(full, store));
    std::fclose(full);

    std::FILE* readOnly = std::fopen("/dev/null", "rb");
    ASSERT_NE(readOnly, nullptr);
    EXPECT_FALSE(writeScript(readOnly, store));
    std::fclose(readOnly);

    std::FILE* good = std::tmpfile();
    EXPECT_TRUE(writeScript(good, store));
    std::rewind(good);
    char bytes[16] = {};
    EXPECT_EQ(std::fread(bytes, 1, sizeof bytes, good), 6u);
    EXPECT_STREQ(bytes, "Quit\r\n");
    std::fclose(good);
}

TEST(WriteScript, EmptyStoreWritesNothingAndSucceeds) {
    LineStore store = storeOf({});
    std::FILE* good = std::tmpfile();
    EXPECT_TRUE(writeScript(good, store));
    EXPECT_EQ(std::ftell(good), 0);
    std::fclose(good);
}

}  // namespace
