// The store of the editing run: made empty for a new script or read from the
// script directory, and the fatal endings when neither can be done.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/script_directory.h"
#include "app/script_store.h"
#include "editor/session_store.h"
#include "script/script_writer.h"
#include "support/screen_fixture.h"
#include "support/temp_dir.h"
#include "unit/script/script_lines.h"

namespace {

using namespace script_tests;

// Lets the memory tests state free memory in line records, whatever the size of one record is.
std::uint64_t recordsWorth(std::uint64_t records) {
    return records * SCRIPT_LINE_BYTES;
}

class ScriptStore : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        scriptDirectory = dir.path().string();
    }
    void writeFile(const std::string& name, const std::string& bytes) { dir.write(name, bytes); }
    std::string fileBytes(const std::string& name) { return dir.read(name); }

    // The screen as the fatal ending leaves it: blank, the cursor at row 24.
    void expectBlankScreenWithCursorOnTheLastRow() {
        // The text left by a test must be gone in every row, and the colours must be normal too.
        for (int row = 0; row < SCREEN_ROWS; ++row) {
            EXPECT_EQ(rowText(row), std::string(SCREEN_COLS, ' ')) << row;
            EXPECT_TRUE(allAttr(row, 0, SCREEN_COLS - 1, ATTR_NORMAL)) << row;
        }
        EXPECT_EQ(terminal.lastCursor.row, 24);
        EXPECT_EQ(terminal.lastCursor.col, 0);
    }

    TempDirectory dir;
};

TEST_F(ScriptStore, ReadsTheNamedFileOfTheScriptDirectoryIntoTheStore) {
    writeFile("survey.q-a", "Display \"Name? \"\r\nAsk 30 1\r\n\r\nquit\r\n");
    ScriptFit fit;
    // The name as the start menu gives it; the directory holds it in lower case.
    EXPECT_EQ(readScript("SURVEY.Q-A", fit), 4);
    EXPECT_TRUE(fit.complete());
    EXPECT_EQ(lineStore.count, 4);
    // The capacity is not taken from the file's length: four lines still get a store of 1000.
    EXPECT_EQ(lineStore.capacity, 1000);
    // The empty third line counts as a text line, and a command without parameters gets a single
    // blank as its text.
    EXPECT_EQ(
        linesOf(lineStore),
        (std::vector<Line>{
            {CMD_DISPLAY, "\"Name? \""}, {CMD_ASK, "30 1"}, {CMD_TEXT, ""}, {CMD_QUIT, " "}}));
}

TEST_F(ScriptStore, ASavedScriptReadsBackTheSame) {
    // Indentation, capitals and bare line feeds are there to be normalized: the first write gives
    // "Endif" and CRLF endings, and from then on reading must change nothing.
    writeFile("a.q-a", "  ENDIF\nHello 12\nSetFlag A1 on\n\n");
    readScript("a.q-a");
    std::FILE* out = std::fopen((dir.path() / "b.q-a").c_str(), "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(writeScript(out, lineStore));
    // Closing flushes the stream, so the bytes are in the file before it is read.
    std::fclose(out);
    EXPECT_EQ(fileBytes("b.q-a"), "Endif\r\nHello 12\r\nSetFlag A1 on\r\n\r\n");

    // Taken before the second read fills lineStore again, or there would be nothing left to
    // compare with.
    std::vector<Line> first = linesOf(lineStore);
    readScript("b.q-a");
    EXPECT_EQ(linesOf(lineStore), first);
}

TEST_F(ScriptStore, AFileThatCannotBeOpenedEndsTheProgram) {
    putText("the start menu", 10, 10, 31);
    // The fatal ending arrives here as an exception, so reaching FAIL means that readScript
    // returned.
    try {
        readScript("MISSING.Q-A");
        FAIL() << "a missing script was read";
    } catch (const ProgramEnded& ended) {
        EXPECT_EQ(ended.end.status, 1);
        // The message gives the name as it was asked for, without the directory.
        EXPECT_EQ(ended.end.output, "ERROR -- Unable to open MISSING.Q-A\n");
    }
    expectBlankScreenWithCursorOnTheLastRow();
}

TEST_F(ScriptStore, ANewScriptGetsAnEmptyStoreSizedByTheFreeMemory) {
    createScriptStore(lineStore);  // this machine has memory to spare
    EXPECT_EQ(lineStore.capacity, 1000);
    EXPECT_EQ(lineStore.count, 0);
    // 51 records of free memory give room for one line, so 50 records' worth is held back from the
    // store.
    createScriptStore(lineStore, recordsWorth(51));
    EXPECT_EQ(lineStore.capacity, 1);
}

TEST_F(ScriptStore, NoRoomEndsTheProgramOnABlankScreen) {
    // The edge from below: exactly the 50 records held back, one byte short of the 51 that give a
    // line, and nothing at all.
    for (std::uint64_t freeBytes : {recordsWorth(50), recordsWorth(51) - 1, std::uint64_t{0}}) {
        putText("left over", 3, 4, 79);
        setCursor(5, 5);
        // The previous round may have left the cursor at row 24 already, so a higher count proves
        // that this ending presented a frame of its own.
        int presents = terminal.presentCount;
        LineStore store;
        try {
            createScriptStore(store, freeBytes);
            FAIL() << "the store was created with " << freeBytes << " bytes";
        } catch (const ProgramEnded& ended) {
            EXPECT_EQ(ended.end.status, 1);
            EXPECT_EQ(ended.end.output, "ERROR -- Unable to allocate memory");
        }
        expectBlankScreenWithCursorOnTheLastRow();
        EXPECT_GT(terminal.presentCount, presents);
    }
}

TEST(ScriptPath, IsTheDirectoryABackslashAndTheName) {
    // No fixture runs here, so the shared directory is kept and put back by hand for the tests
    // that follow.
    std::string saved = scriptDirectory;
    scriptDirectory = "C:\\BBS\\QA";
    EXPECT_EQ(scriptPath("FOO.Q-A"), "C:\\BBS\\QA\\FOO.Q-A");
    scriptDirectory.clear();
    // The backslash is added even when the directory is empty.
    EXPECT_EQ(scriptPath("FOO.Q-A"), "\\FOO.Q-A");
    scriptDirectory = saved;
}

}  // namespace
