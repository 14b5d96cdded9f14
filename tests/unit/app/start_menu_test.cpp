/*
 * Each test queues keys, lets run() drive runStartMenu over a scratch QA directory, then reads the
 * screen, fileName and the files on disk. Once the queue is empty, the next wait for a key throws
 * KeysExhausted, so a false from run() leaves the screen as the user would see it at that wait.
 * Many tests use this in pairs: one run stops at a message, and a second run with one more key
 * shows where answering it leads. Keys have to be pushed before run(), and clearScreen() between
 * runs keeps an old picture from satisfying a new check.
 */
#include <filesystem>
#include <string>

#include "app/script_directory.h"
#include "app/start_menu.h"
#include "unit/app/script_folder_fixture.h"

namespace {

// A message box from column 15 to column 63 is 49 cells wide, which leaves 47 between its corners.
const std::string DOUBLE_LINE(47, '\xCD');

// Adds the side borders only. The caller pads the text to 47 characters, or the row will not match
// columns 15 to 63.
std::string doubleBoxRow(const std::string& text) {
    return "\xBA" + text + "\xBA";
}

}  // namespace

class StartMenu : public ScriptFolderTest {
  protected:
    // Runs the menu until it returns a script (true) or waits for a key that
    // the test did not give (false).
    bool run() {
        // Only KeysExhausted is caught. ProgramEnded passes through to the test, which is how the
        // Esc test gets at the exit status.
        try {
            runStartMenu(fileName);
            return true;
        } catch (const KeysExhausted&) {
            return false;
        }
    }

    static void script(const std::string& name, const std::string& bytes = "Quit\r\n") {
        writeFile("QA/" + name, bytes);
    }

    // Starts with a name no test expects, so finding it empty after run() proves that the menu
    // cleared it.
    std::string fileName = "stale";
};

TEST_F(StartMenu, DrawsItsBoxAndIgnoresOtherKeys) {
    putText("title", 0, 2, 31);
    // None of these four keys is a command. The menu takes them all and is still waiting when the
    // queue runs dry.
    terminal.pushText("x7 ");
    terminal.pushKey(extendedKey(SCAN_F1));
    EXPECT_FALSE(run());
    EXPECT_EQ(fileName, "");
    const char* rows[] = {
        "\xD5"
        "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
        "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
        "\xB8",
        "\xB3<N> to create a new file      \xB3",
        "\xB3<E> to edit an existing file  \xB3",
        "\xB3<C> to copy an existing file  \xB3",
        "\xB3<P> to set a new file path    \xB3",
        "\xB3<ESC> to quit and exit        \xB3",
        "\xD4"
        "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
        "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
        "\xBE",
    };
    // Columns 25 to 56 are 32 cells, two borders and 30 of text. Row 10 is the top edge, rows 11
    // to 15 hold the choices and row 16 is the bottom edge.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(rowText(10 + i, 25, 56), rows[i]) << 10 + i;
        EXPECT_TRUE(allAttr(10 + i, 25, 56, 79)) << 10 + i;
    }
    EXPECT_EQ(rowText(0, 2, 6), "title") << "the title bar stays";
    // Row 25 lies just below row 24, the lowest row that holds text in these tests.
    EXPECT_EQ(terminal.lastCursor.row, 25);
}

TEST_F(StartMenu, EscEndsTheProgramThroughTheFarewell) {
    terminal.pushKey(KEYCODE_ESC);
    try {
        run();
        // Reached whether run() gives true or false, so a menu that merely waits for another key
        // fails here too.
        ADD_FAILURE() << "the menu returned";
    } catch (const ProgramEnded& ended) {
        EXPECT_EQ(ended.end.status, 0);
    }
    EXPECT_EQ(rowText(10, 5, 36), "Thanks for using the Zemlor v2.4");
}

TEST_F(StartMenu, NewScriptTakesATypedNameWithTheExtension) {
    for (char key : {'N', 'n'}) {
        terminal.pushKey(key);
        terminal.pushText("Foo 1");
        terminal.pushKey(KEYCODE_ENTER);
        ASSERT_TRUE(run());
        EXPECT_EQ(fileName, "Foo 1.q-a");
        // The label and the gap after it take 50 cells from column 5, so the typed name starts at
        // column 55, where attribute 47 is checked below.
        EXPECT_EQ(rowText(24, 5, 59), "Name of .q-a file to load (no .ext necessary):    Foo 1");
        EXPECT_TRUE(allAttr(24, 5, 52, 79));
        EXPECT_TRUE(allAttr(24, 55, 59, 47));
    }
    EXPECT_TRUE(std::filesystem::is_empty("QA")) << "the main flow decides what to create";
}

TEST_F(StartMenu, NewScriptNameOfEightCharactersAtMost) {
    terminal.pushKey('n');
    // Ten characters are typed. The entry keeps the first eight and drops i and j, and the
    // extension comes on top of the eight.
    terminal.pushText("abcdefghij");
    terminal.pushKey(KEYCODE_ENTER);
    ASSERT_TRUE(run());
    EXPECT_EQ(fileName, "abcdefgh.q-a");
}

TEST_F(StartMenu, EscAtTheNamePromptGoesBackToTheMenu) {
    terminal.pushKey('n');
    terminal.pushText("foo");
    terminal.pushKey(KEYCODE_ESC);
    EXPECT_FALSE(run());
    // The three letters already typed must not leak into the result.
    EXPECT_EQ(fileName, "");
    EXPECT_EQ(rowText(24), std::string(80, ' '));
    EXPECT_TRUE(allAttr(24, 0, 79, 16));
    EXPECT_EQ(rowText(11, 26, 49), "<N> to create a new file");
}

// Names that could leave the directory, and names of hidden files, which the
// picker would never show again.
TEST_F(StartMenu, NamesThatCannotBeScriptsAreRefused) {
    // With sub in place, sub/x would have somewhere to be written if the name check let it
    // through.
    std::filesystem::create_directories("QA/sub");
    script("SOURCE.Q-A");
    const char* names[] = {"../x", "..", "sub/x", "sub\\x", "a*", "?", "x..y", ".x", "."};
    for (const char* name : names) {
        for (char action : {'n', 'c'}) {
            // Wipes the message of the previous name, which would otherwise pass for the message
            // of this one.
            clearScreen();
            if (action == 'c') {
                // The copy path needs a source first: Enter takes SOURCE.Q-A from the picker, and
                // the refused name is then typed as the target.
                terminal.pushKeys({'c', KEYCODE_ENTER});
            } else {
                terminal.pushKey('n');
            }
            terminal.pushText(name);
            terminal.pushKey(KEYCODE_ENTER);
            EXPECT_FALSE(run()) << name;
            EXPECT_EQ(fileName, "") << name;
            EXPECT_EQ(rowText(24, 3, 79),
                      "No name may start with . or hold \\ / * ? or .. : nothing made. Press any "
                      "key.")
                << name;
            EXPECT_TRUE(allAttr(24, 3, 79, 116));
            // The wait for that key is where the keys ran out.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator("QA"), {}), 2) << name;
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator("QA/sub"), {}), 0);
            // QA is the only entry of the current directory. A file made from ../x would land
            // beside it and raise the count to 2.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
        }
    }
}

TEST_F(StartMenu, ADotInsideANameIsNoHiddenFile) {
    terminal.pushKey('n');
    // A single dot after the first character is allowed; only a leading dot or two dots in a row
    // are refused.
    terminal.pushText("a.b");
    terminal.pushKey(KEYCODE_ENTER);
    ASSERT_TRUE(run());
    EXPECT_EQ(fileName, "a.b.q-a");
}

TEST_F(StartMenu, RefusedNameReturnsToTheMenuAfterAKey) {
    terminal.pushKey('n');
    terminal.pushText("a/b");
    // The x answers the refusal message, and the n is then read by the menu, which opens a fresh
    // name prompt for "ok".
    terminal.pushKeys({KEYCODE_ENTER, 'x', 'n'});
    terminal.pushText("ok");
    terminal.pushKey(KEYCODE_ENTER);
    ASSERT_TRUE(run());
    EXPECT_EQ(fileName, "ok.q-a");
}

TEST_F(StartMenu, EditPicksAScriptExactlyAsListed) {
    script("beta.Q-A");
    script("ALPHA.q-a");
    // The list starts on ALPHA although beta was written first, so one step to the right reaches
    // beta.
    terminal.pushKeys({'E', extendedKey(SCAN_RIGHT), KEYCODE_ENTER});
    ASSERT_TRUE(run());
    // A picked name comes back with the case it has on the disk, while a typed one gets a lower
    // case .q-a added.
    EXPECT_EQ(fileName, "beta.Q-A");
    EXPECT_EQ(rowText(3, 4, 12), "ALPHA.q-a") << "the picker is at row 2, column 3";
}

TEST_F(StartMenu, EditInAnEmptyDirectorySaysSoAndWaits) {
    terminal.pushKey('e');
    EXPECT_FALSE(run());
    EXPECT_EQ(rowText(7, 15, 63), "\xC9" + DOUBLE_LINE + "\xBB");
    EXPECT_EQ(rowText(8, 15, 63), doubleBoxRow("No .q-a files found. Press any key to continue."));
    EXPECT_EQ(rowText(9, 15, 63), "\xC8" + DOUBLE_LINE + "\xBC");
    EXPECT_TRUE(allAttr(8, 15, 63, 112));

    clearScreen();
    // The same choice with one more key: x dismisses the box, its row is blanked and the menu is
    // drawn again.
    terminal.pushKeys({'e', 'x'});
    EXPECT_FALSE(run());
    EXPECT_EQ(rowText(8), std::string(80, ' '));
    EXPECT_EQ(rowText(11, 26, 49), "<N> to create a new file");
}

TEST_F(StartMenu, EscInThePickerGoesBackToTheMenu) {
    script("A.Q-A");
    terminal.pushKeys({'e', KEYCODE_ESC});
    EXPECT_FALSE(run());
    EXPECT_EQ(rowText(3), std::string(80, ' ')) << "the picker's box is cleared";
    EXPECT_EQ(rowText(11, 26, 49), "<N> to create a new file");
}

TEST_F(StartMenu, CopyInAnEmptyDirectoryShowsTwoBoxes) {
    // The x dismisses the box that says no files were found. The abort box then appears in the
    // same place and waits for a key of its own, which the second run supplies.
    terminal.pushKeys({'c', 'x'});
    EXPECT_FALSE(run());
    EXPECT_EQ(rowText(8, 15, 63), doubleBoxRow(" File copy aborted. Press any key to continue. "));
    EXPECT_TRUE(allAttr(7, 15, 63, 112));

    clearScreen();
    terminal.pushKeys({'c', 'x', 'x'});
    EXPECT_FALSE(run());
    EXPECT_EQ(rowText(8), std::string(80, ' '));
    EXPECT_EQ(rowText(11, 26, 49), "<N> to create a new file");
}

TEST_F(StartMenu, CopyAbortsOnEscInThePickerAndOnAnEmptyName) {
    script("A.Q-A");
    // Three ways out of a copy: Esc in the picker, Enter on an empty name, and Esc after a letter
    // was typed. The last must not fall back on the name "b".
    for (auto keys : {std::initializer_list<std::uint16_t>{'c', KEYCODE_ESC},
                      std::initializer_list<std::uint16_t>{'c', KEYCODE_ENTER, KEYCODE_ENTER},
                      std::initializer_list<std::uint16_t>{'c', KEYCODE_ENTER, 'b', KEYCODE_ESC}}) {
        clearScreen();
        terminal.pushKeys(keys);
        EXPECT_FALSE(run());
        EXPECT_EQ(rowText(8, 16, 62), " File copy aborted. Press any key to continue. ");
    }
    // The source is still the only entry, so no aborted copy left an empty or partial target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("QA"), {}), 1);
}

TEST_F(StartMenu, CopyMakesAnExactCopyAndOffersToLoadIt) {
    // Quotes, CR LF pairs and a closing Ctrl-Z show whether the copy works on bytes. Text handling
    // could change the line ends or stop at the Ctrl-Z.
    const std::string bytes = "Display \"hi\"\r\nQuit\r\n\x1A";
    script("SRC.Q-A", bytes);
    terminal.pushKeys({'c', KEYCODE_ENTER});
    terminal.pushText("dst");
    terminal.pushKey(KEYCODE_ENTER);
    EXPECT_FALSE(run());
    EXPECT_EQ(rowText(24, 3, 60), " Filename to copy to (no extension necessary):         dst");
    EXPECT_TRUE(allAttr(24, 3, 49, 79));
    EXPECT_TRUE(allAttr(24, 58, 60, 47));
    EXPECT_EQ(rowText(10, 10, 33), "\xD5" + std::string(22, '\xCD') + "\xB8");
    EXPECT_EQ(rowText(11, 10, 33), "\xB3 Load file copy <Y/n> \xB3");
    EXPECT_TRUE(allAttr(11, 10, 33, 31));
    // The copy is complete on the disk while the question about loading it is still open.
    EXPECT_EQ(readFile("QA/dst.q-a"), bytes);

    for (std::uint16_t yes : {KEYCODE_ENTER, std::uint16_t('Y'), std::uint16_t('y')}) {
        terminal.pushKeys({'c', KEYCODE_ENTER});
        terminal.pushText("new");
        terminal.pushKeys({KEYCODE_ENTER, 'y', yes});  // y: overwrite the copy made before
        ASSERT_TRUE(run());
        EXPECT_EQ(fileName, "new.q-a");
    }
}

TEST_F(StartMenu, CopyNotLoadedStaysOnTheDisk) {
    script("SRC.Q-A");
    terminal.pushKeys({'c', KEYCODE_ENTER});
    terminal.pushText("dst");
    // The n only declines loading. It neither removes the copy nor sets fileName.
    terminal.pushKeys({KEYCODE_ENTER, 'n'});
    EXPECT_FALSE(run());
    EXPECT_EQ(fileName, "");
    EXPECT_TRUE(std::filesystem::exists("QA/dst.q-a"));
    EXPECT_EQ(rowText(11, 26, 49), "<N> to create a new file");
}

TEST_F(StartMenu, CopyOverAnExistingScriptAsksFirst) {
    script("A.Q-A", "Quit\r\n");
    script("B.Q-A", "Endif\r\n");
    // Keys other than Y, y, N and n do not answer the question.
    terminal.pushKeys({'c', KEYCODE_ENTER});
    terminal.pushText("b");
    // Esc does not cancel here as it does at the name prompt, and Enter picks no default: the
    // question stays until Y or N is given.
    terminal.pushKeys({KEYCODE_ENTER, 'x', KEYCODE_ESC, KEYCODE_ENTER});
    EXPECT_FALSE(run());
    EXPECT_EQ(rowText(24, 3, 56), "File already exists. Permission to Overwrite it? <Y/N>");
    EXPECT_TRUE(allAttr(24, 3, 56, 116));

    for (char no : {'n', 'N'}) {
        clearScreen();
        terminal.pushKeys({'c', KEYCODE_ENTER});
        terminal.pushText("b");
        terminal.pushKeys({KEYCODE_ENTER, static_cast<std::uint16_t>(no)});
        EXPECT_FALSE(run());
        EXPECT_EQ(rowText(24), std::string(80, ' '));
        EXPECT_TRUE(allAttr(24, 0, 79, 16));
        EXPECT_EQ(rowText(8, 16, 62), " File copy aborted. Press any key to continue. ");
        // The target keeps its old text after a no, so it must not be opened for writing before
        // the answer.
        EXPECT_EQ(readFile("QA/B.Q-A"), "Endif\r\n");
    }

    terminal.pushKeys({'c', KEYCODE_ENTER});
    terminal.pushText("b");
    terminal.pushKeys({KEYCODE_ENTER, 'Y', 'x'});
    EXPECT_FALSE(run());
    // The typed b becomes b.q-a, which is found to be B.Q-A. The bytes of A.Q-A go into that file,
    // and no second file that differs only in case appears.
    EXPECT_EQ(readFile("QA/B.Q-A"), "Quit\r\n") << "the name matches without case";
    EXPECT_FALSE(std::filesystem::exists("QA/b.q-a"));
}

TEST_F(StartMenu, CopyOntoItselfIsRefusedAndLeavesTheFile) {
    script("FOO.Q-A", "Ask 40 1\r\nQuit\r\n");
    terminal.pushKeys({'c', KEYCODE_ENTER});
    // The typed foo names FOO.Q-A, the source itself. Opening it as a target would empty it before
    // it was read, so the refusal has to come first.
    terminal.pushText("foo");
    terminal.pushKey(KEYCODE_ENTER);
    EXPECT_FALSE(run());
    EXPECT_EQ(rowText(8, 15, 63), doubleBoxRow(" Can't copy a file onto itself. Press any key. "));
    EXPECT_TRUE(allAttr(8, 15, 63, 112));
    EXPECT_EQ(readFile("QA/FOO.Q-A"), "Ask 40 1\r\nQuit\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("QA"), {}), 1);

    terminal.pushKeys({'c', KEYCODE_ENTER});
    terminal.pushText("foo");
    terminal.pushKeys({KEYCODE_ENTER, 'x'});
    EXPECT_FALSE(run());
    EXPECT_EQ(rowText(11, 26, 49), "<N> to create a new file") << "back in the menu";
}

TEST_F(StartMenu, PathEntryChangesTheDirectoryForTheFileList) {
    std::filesystem::create_directories("OTHER");
    writeFile("OTHER/THERE.Q-A", "Quit\r\n");
    script("HERE.Q-A");
    terminal.pushKey('p');
    EXPECT_FALSE(run());
    EXPECT_EQ(rowText(7, 5, 64), "\xC9" + std::string(58, '\xCD') + "\xBB");
    EXPECT_EQ(rowText(8, 5, 64),
              "\xBA Enter new path to .q-a files" + std::string(29, ' ') + "\xBA");
    EXPECT_EQ(rowText(9, 5, 64), "\xBA QA" + std::string(55, ' ') + "\xBA");
    EXPECT_TRUE(allAttr(9, 5, 64, 112));
    // The border is at column 5, a blank at 6 and QA at 7 and 8, so typing goes on at 9.
    EXPECT_EQ(terminal.lastCursor.col, 9) << "after the current directory";

    // The entry starts filled with the current directory. Two backspaces rub out QA before the new
    // name is typed.
    terminal.pushKeys({'p', KEYCODE_BACKSPACE, KEYCODE_BACKSPACE});
    terminal.pushText("OTHER");
    terminal.pushKeys({KEYCODE_ENTER, 'e', KEYCODE_ENTER});
    ASSERT_TRUE(run());
    EXPECT_EQ(scriptDirectory, "OTHER");
    // HERE.Q-A is in the old directory, so this name proves that the picker reads the new one.
    EXPECT_EQ(fileName, "THERE.Q-A");
}

TEST_F(StartMenu, PathThatDoesNotExistIsRefusedAndAskedAgain) {
    terminal.pushKeys({'p', KEYCODE_BACKSPACE, KEYCODE_BACKSPACE});
    terminal.pushText("NOWHERE");
    terminal.pushKey(KEYCODE_ENTER);
    EXPECT_FALSE(run());
    EXPECT_EQ(rowText(13, 15, 56), "\xBAInvalid path. Press any key to continue.\xBA");
    EXPECT_TRUE(allAttr(13, 15, 56, 112));

    clearScreen();
    terminal.pushKeys({'p', KEYCODE_BACKSPACE, KEYCODE_BACKSPACE});
    terminal.pushText("NOWHERE");
    // The x dismisses the message. The entry then opens again with QA, not with the rejected
    // NOWHERE.
    terminal.pushKeys({KEYCODE_ENTER, 'x'});
    EXPECT_FALSE(run());
    EXPECT_EQ(rowText(9, 5, 10), "\xBA QA  ") << "the entry starts again from the directory";
    EXPECT_EQ(rowText(13), std::string(80, ' '));

    terminal.pushKeys({'p', KEYCODE_BACKSPACE, KEYCODE_BACKSPACE});
    terminal.pushText("NOWHERE");
    // Esc leaves the second entry for the menu, and scriptDirectory still holds the value from
    // before.
    terminal.pushKeys({KEYCODE_ENTER, 'x', KEYCODE_ESC});
    EXPECT_FALSE(run());
    EXPECT_EQ(scriptDirectory, "QA");
    EXPECT_EQ(rowText(11, 26, 49), "<N> to create a new file");
}

// Scripts are listed and made in the directory: a file or a device there is
// an invalid path too, and an emptied entry still changes nothing.
TEST_F(StartMenu, PathThatIsNoDirectoryIsRefused) {
    script("HERE.Q-A");
    // The second path reaches HERE.Q-A through a backslash and another case. All three exist, so a
    // check for mere existence would accept them.
    for (const char* path : {"QA/HERE.Q-A", "QA\\here.q-a", "/dev/null"}) {
        clearScreen();
        terminal.pushKeys({'p', KEYCODE_BACKSPACE, KEYCODE_BACKSPACE});
        terminal.pushText(path);
        terminal.pushKey(KEYCODE_ENTER);
        EXPECT_FALSE(run()) << path;
        EXPECT_EQ(rowText(13, 15, 56), "\xBAInvalid path. Press any key to continue.\xBA") << path;
        EXPECT_EQ(scriptDirectory, "QA") << path;
    }

    // Enter on the emptied entry keeps QA, which the following edit shows by finding HERE.Q-A
    // there.
    terminal.pushKeys(
        {'p', KEYCODE_BACKSPACE, KEYCODE_BACKSPACE, KEYCODE_ENTER, 'e', KEYCODE_ENTER});
    ASSERT_TRUE(run());
    EXPECT_EQ(scriptDirectory, "QA");
    EXPECT_EQ(fileName, "HERE.Q-A");
}
