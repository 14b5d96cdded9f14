/*
 * The first group writes a ZEM.CFG, calls readConfiguration() and checks either the global
 * scriptDirectory or the error screen and the ProgramEnded it throws. The second group checks the
 * title and farewell screens in the same way, through queued keys and the text and attributes left
 * on the screen. Since scriptDirectory outlives a call, several tests set it to "stale" first, so
 * that a value left over from an earlier case cannot pass.
 */
#include "app/banners.h"
#include "app/configuration.h"
#include "app/script_directory.h"
#include "support/screen_fixture.h"
#include "support/temp_dir.h"

class Configuration : public ScreenTest {
  protected:
    // A member, so each test starts with a directory of its own: GoogleTest builds a new fixture
    // object per test. The files are named relative to it.
    WorkingTempDirectory directory;
};

TEST_F(Configuration, ThirdLineNamesTheScriptDirectory) {
    // The one directory all four cases lead to, whether written with a slash, a backslash or a
    // drive letter. The value stored keeps the spelling of the file.
    std::filesystem::create_directories("BBS/QA");
    // Here file is the name to write and name holds the contents.
    struct Case {
        const char* file;
        const char* name;
        std::string expected;
    } cases[] = {
        {"ZEM.CFG", "one\r\ntwo\r\nBBS\\QA\r\nfour\r\n", "BBS\\QA"},
        {"ZEM.CFG", "one\ntwo\nBBS\\QA", "BBS\\QA"},            // last line, no line end
        {"zem.cfg", "one\ntwo\nC:\\BBS\\QA\n", "C:\\BBS\\QA"},  // any case of the name
        {"ZEM.CFG", "\r\n\r\nBB\rS/QA\r\n", "BBS/QA"},          // carriage returns dropped anywhere
    };
    for (const Case& c : cases) {
        // Both spellings go, since on a disk that tells case apart a leftover ZEM.CFG would stand
        // beside zem.cfg and could be read in its place.
        std::filesystem::remove("ZEM.CFG");
        std::filesystem::remove("zem.cfg");
        writeFile(c.file, c.name);
        scriptDirectory = "stale";
        readConfiguration();
        EXPECT_EQ(scriptDirectory, c.expected) << c.name;
    }
}

TEST_F(Configuration, NoFileMeansTheCurrentDirectory) {
    scriptDirectory = "stale";
    readConfiguration();
    EXPECT_EQ(scriptDirectory, "");
    // Row 4 is where the error would be shown. A missing file is no error, unlike a file whose
    // third line is missing.
    EXPECT_EQ(rowText(4), std::string(80, ' '));
}

TEST_F(Configuration, ALongLineGivesItsFirst51Characters) {
    std::string longName(60, 'd');
    // Only the 51 character directory exists. Had all 60 characters been used, the path would be
    // invalid and the program would end.
    std::filesystem::create_directories(longName.substr(0, 51));
    writeFile("ZEM.CFG", "a\nb\n" + longName + "\n");
    readConfiguration();
    EXPECT_EQ(scriptDirectory, longName.substr(0, 51));
}

TEST_F(Configuration, APathWhereNothingExistsEndsTheProgram) {
    // A directory that does not exist, an empty third line, and no third line at all. The last two
    // are refused too, although a missing file means the current directory.
    const char* files[] = {"a\nb\nNO\\SUCH\\DIR\r\n", "a\nb\n\n", "a\nb\n"};
    for (const char* content : files) {
        writeFile("ZEM.CFG", content);
        clearScreen();
        terminal.pushKey('x');
        try {
            readConfiguration();
            ADD_FAILURE() << "went on after " << content;
        } catch (const ProgramEnded& ended) {
            EXPECT_EQ(ended.end.status, 1);
        }
        EXPECT_FALSE(terminal.keysLeft()) << "waits for a key";
        EXPECT_EQ(rowText(4, 5, 35), "ERROR, invalid path in ZEM.CFG.");
        EXPECT_TRUE(allAttr(4, 5, 35, 79));
        EXPECT_EQ(rowText(7, 5, 30), "Press any key to continue.");
        EXPECT_TRUE(allAttr(7, 5, 30, 15));
    }
    EXPECT_EQ(rowText(5, 5, 16), "            ");  // the empty path shows nothing
    // The loop ended on a case with an empty path, so another run is needed to see a path on row
    // 5. NO\SUCH fills columns 5 to 11, and column 12 must be blank.
    writeFile("ZEM.CFG", "a\nb\nNO\\SUCH\r\n");
    terminal.pushKey('x');
    EXPECT_THROW(readConfiguration(), ProgramEnded);
    EXPECT_EQ(rowText(5, 5, 12), "NO\\SUCH ");
    EXPECT_TRUE(allAttr(5, 5, 11, 79));
}

// A DOS text file ends at its Ctrl-Z, a C string at its NUL, and what an
// editor leaves at the end of a line cannot be seen on the error screen.
TEST_F(Configuration, TheThirdLineEndsWhereATextFileOrStringEnds) {
    std::filesystem::create_directories("qa");
    // 49 letters, 4 blanks and an x make 54 characters. The first 51 are the letters and 2 blanks,
    // and trimming leaves 49. Trimming first would remove nothing, because the line ends in x.
    std::string longName(49, 'd');
    std::filesystem::create_directories(longName);
    // The case with a NUL gives its length, 13, because a string built from the bare literal would
    // stop at the NUL after 6 characters and never test what follows it.
    struct Case {
        std::string file;
        std::string expected;
    } cases[] = {
        {"a\nb\nqa\x1a", "qa"},
        {"a\nb\nqa\x1a"
         "junk\r\n",
         "qa"},
        {std::string("a\nb\nqa\0junk\r\n", 13), "qa"},
        {"a\nb\nqa   ", "qa"},
        {"a\nb\nqa\t\r\n", "qa"},
        {"a\nb\nqa \t \r\nmore\n", "qa"},
        {"a\nb\n" + longName + "    x\n", longName},  // cut to 51 first, then the blanks go
    };
    for (const Case& c : cases) {
        writeFile("ZEM.CFG", c.file);
        scriptDirectory = "stale";
        readConfiguration();
        EXPECT_EQ(scriptDirectory, c.expected) << c.file;
    }
}

TEST_F(Configuration, APathThatIsNoDirectoryEndsTheProgram) {
    std::filesystem::create_directories("qa");
    writeFile("PLAIN", "x");
    // The blanks at the end of shown are part of the check: they prove that nothing follows the
    // path, such as the blanks and tab trimmed from "missing".
    struct Case {
        std::string file;
        std::string shown;  // row 5 from column 5
    } cases[] = {
        {"a\nb\nPLAIN\r\n", "PLAIN    "},
        {"a\nb\n/dev/null\r\n", "/dev/null "},
        {"a\nb\nmissing  \t\r\n", "missing    "},
        {"a\n\x1a\nqa\r\n", "    "},  // the file ends before its third line
    };
    for (const Case& c : cases) {
        writeFile("ZEM.CFG", c.file);
        clearScreen();
        terminal.pushKey('x');
        EXPECT_THROW(readConfiguration(), ProgramEnded) << c.file;
        EXPECT_EQ(rowText(4, 5, 35), "ERROR, invalid path in ZEM.CFG.") << c.file;
        // The last column is 4 plus the length: the 9 characters of "PLAIN    " are read from
        // columns 5 to 13.
        EXPECT_EQ(rowText(5, 5, 4 + static_cast<int>(c.shown.size())), c.shown) << c.file;
    }
}

using Banners = ScreenTest;

TEST_F(Banners, TitleScreenWaitsForAKeyAndClearsItsPrompt) {
    // An extended key counts as any key, and the title screen must take it whole, leaving nothing
    // queued.
    terminal.pushKey(extendedKey(SCAN_F1));
    showTitleScreen();
    EXPECT_EQ(rowText(7, 5, 15), "Zemlor v2.4");
    EXPECT_TRUE(allAttr(7, 5, 15, 11));
    EXPECT_EQ(rowText(10), std::string(80, ' '));
    EXPECT_TRUE(allAttr(10, 0, 79, 7));
    EXPECT_FALSE(terminal.keysLeft());
}

TEST_F(Banners, TitlePromptIsBlackOnGreyWhileWaiting) {
    // No key is queued, so the wait throws and the prompt is still on the screen. The exception is
    // expected and dropped.
    try {
        showTitleScreen();
    } catch (const KeysExhausted&) {
    }
    EXPECT_EQ(rowText(10, 5, 34), " <Press any key to continue.> ");
    EXPECT_TRUE(allAttr(10, 5, 34, 112));
    // The picture is presented once before the wait; without that the prompt would be drawn but
    // not shown.
    EXPECT_EQ(terminal.presentCount, 1);
}

TEST_F(Banners, FarewellEndsWithStatusZeroAndSaysItAgain) {
    // Stands for whatever was on the screen before, which the farewell has to clear.
    putText("junk", 3, 3, 79);
    try {
        showFarewellScreen();
        ADD_FAILURE() << "the program went on";
    } catch (const ProgramEnded& ended) {
        EXPECT_EQ(ended.end.status, 0);
        // The text also travels with the exception, apart from the screen, and ends in a line
        // feed.
        EXPECT_EQ(ended.end.output, "Thanks for using the Zemlor v2.4\n");
    }
    EXPECT_EQ(rowText(3), std::string(80, ' '));
    EXPECT_EQ(rowText(10, 5, 36), "Thanks for using the Zemlor v2.4");
    EXPECT_TRUE(allAttr(10, 5, 36, 11));
    EXPECT_EQ(terminal.lastCursor.row, 23);
    EXPECT_EQ(terminal.lastCursor.col, 0);
}
