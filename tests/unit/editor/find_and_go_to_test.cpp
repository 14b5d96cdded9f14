// Ctrl-F, F7 and Ctrl-N find a text in the lines as the page shows them;
// Ctrl-G goes to a line of the file by the number check reports; F9 shows
// these keys. Each over the scripted terminal, through the editor's key
// handlers, as the menu bar hands the keys on.
#include <string>
#include <vector>

#include "editor/block_operations.h"
#include "editor/line_operations.h"
#include "editor_fixture.h"
#include "script/script_reader.h"

namespace {

constexpr int CTRL_F = 0x2106;
constexpr int CTRL_G = 0x2207;
constexpr int CTRL_N = 0x310E;

constexpr int BOTTOM_ROW = 13;    // the dialogs' bottom border
constexpr int MESSAGE_COL = 14;   // where their refusals stand on it
constexpr int ATTR_MESSAGE = 79;  // white on red

}  // namespace

class FindAndGoTo : public EditorTest {
  protected:
    // Reads the bytes as the editor loads a file, and shows the page from the top.
    static void loadScript(const std::string& bytes) {
        EXPECT_TRUE(lineStore.allocate(static_cast<std::uint64_t>(STORE_MAX_LINES + 50) *
                                       SCRIPT_LINE_BYTES));
        ScriptFit fit;
        readScriptText(bytes, lineStore, fit);
        showPage(0, 0);
    }

    // Types the text and Enter into the dialog the key opens, its field
    // empty (the find field starts with the text found last).
    void typeInto(int controlKey, const std::string& typed) {
        editorState.findText.fill('\0');
        terminal.pushText(typed);
        terminal.pushKey(KEYCODE_ENTER);
        handleEditorControlKey(controlKey);
    }

    // Opens the dialog with the key, types the text and Enter, and leaves the
    // dialog waiting for the next key, to look at it.
    void refusedIn(int controlKey, const std::string& typed) {
        editorState.findText.fill('\0');
        terminal.pushText(typed);
        terminal.pushKey(KEYCODE_ENTER);
        EXPECT_THROW(handleEditorControlKey(controlKey), KeysExhausted);
    }

    static void expectMessage(const std::string& message) {
        EXPECT_EQ(rowText(BOTTOM_ROW, MESSAGE_COL, MESSAGE_COL + message.size() - 1), message);
        EXPECT_TRUE(
            allAttr(BOTTOM_ROW, MESSAGE_COL, MESSAGE_COL + message.size() - 1, ATTR_MESSAGE));
    }
};

// Lines as the page shows them: keyword and text, found in either case.
const char FRUIT[] =
    "Display \"Apples\"\r\n"
    "Ask 20 1\r\n"
    "Display \"pears and APPLES\"\r\n"
    "Quit\r\n";

TEST_F(FindAndGoTo, FindGoesToTheNextLineHoldingTheTextInAnyCaseAndWraps) {
    struct Case {
        const char* name;
        int cursor;
        const char* typed;
        int found;
    } cases[] = {
        {"the next line below", 0, "apples", 2},
        {"past the end, from the top", 2, "APPLES", 0},
        {"from the end line, the first line", 4, "apples", 0},
        {"the keyword as the page shows it", 0, "ask 20", 1},
        {"the only line holding it is the cursor's own", 3, "quit", 3},
        {"a text with blanks", 0, "s and a", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadScript(FRUIT);
        showPage(0, c.cursor);
        typeInto(CTRL_F, c.typed);
        EXPECT_EQ(editorState.cursorLine, c.found);
        EXPECT_TRUE(allAttr(TEXT_TOP_ROW + c.found, 0, 79, ATTR_WHITE_ON_GREEN));
        EXPECT_FALSE(terminal.keysLeft());
    }
}

TEST_F(FindAndGoTo, TextNoLineHoldsIsNotFoundAndAskedAgain) {
    loadScript(FRUIT);
    showPage(0, 1);
    ScreenPicture before = screenNow();
    refusedIn(CTRL_F, "plums");
    expectMessage("not found");
    EXPECT_EQ(rowText(12, 18, 22), "plums");  // the typing stays in the field
    EXPECT_EQ(rowText(10, 10, 69).find("Find"), std::size_t{28});

    // Esc leaves the dialog: the page and the cursor as they were.
    restoreWindow(SLOT_FULL_SCREEN);  // the dialog left open above
    terminal.pushKey(KEYCODE_ESC);
    handleEditorControlKey(CTRL_F);
    EXPECT_EQ(screenNow(), before);
    EXPECT_EQ(editorState.cursorLine, 1);
}

TEST_F(FindAndGoTo, NextFindsTheFollowingLineWithoutAsking) {
    loadScript(FRUIT);
    typeInto(CTRL_F, "apples");
    EXPECT_EQ(editorState.cursorLine, 2);
    EXPECT_EQ(std::string(editorState.findText.data()), "apples");
    handleEditorKey(SCAN_F7);
    EXPECT_EQ(editorState.cursorLine, 0);
    handleEditorControlKey(CTRL_N);
    EXPECT_EQ(editorState.cursorLine, 2);
    EXPECT_FALSE(terminal.keysLeft());

    // The text found last starts the next dialog.
    terminal.pushKey(KEYCODE_ENTER);
    handleEditorControlKey(CTRL_F);
    EXPECT_EQ(editorState.cursorLine, 0);
}

TEST_F(FindAndGoTo, NextWithNothingToFindAsks) {
    loadScript(FRUIT);
    EXPECT_THROW(handleEditorKey(SCAN_F7), KeysExhausted);
    EXPECT_EQ(rowText(BOTTOM_ROW, MESSAGE_COL, MESSAGE_COL + 8),
              std::string(9, '\xC4'));  // no refusal: nothing was looked for

    // A text no line holds any more: the dialog opens saying so.
    loadScript(FRUIT);
    typeInto(CTRL_F, "pears");
    deleteCurrentLine();
    EXPECT_THROW(handleEditorControlKey(CTRL_N), KeysExhausted);
    expectMessage("not found");
    EXPECT_EQ(rowText(12, 18, 22), "pears");
}

TEST_F(FindAndGoTo, ALineOffThePageComesToItsTopAsFarAsThePageFills) {
    makeScript(100);
    showPage(0, 0);
    typeInto(CTRL_F, "line 40");
    EXPECT_EQ(editorState.topLine, 40);
    EXPECT_EQ(editorState.cursorLine, 40);
    EXPECT_EQ(rowText(2, 0, 14), "Display line 40");
    typeInto(CTRL_F, "line 95");
    EXPECT_EQ(editorState.topLine, 79);  // the page ends on the end line
    EXPECT_EQ(editorState.cursorLine, 95);
    typeInto(CTRL_F, "line 85");  // on the page: the page stays
    EXPECT_EQ(editorState.topLine, 79);
    EXPECT_EQ(editorState.cursorLine, 85);
}

// File line 2 holds SetSecurity and a bare -5, which the reader makes two
// rows: file line 3 is on row 3.
const char SPLIT[] =
    "Display \"one\"\r\n"
    "SetSecurity -5\r\n"
    "Display \"three\"\r\n";

TEST_F(FindAndGoTo, GoToTakesTheFileLineToTheFirstRowItWasReadInto) {
    struct Case {
        const char* typed;
        int line;
    } cases[] = {{"1", 0}, {"2", 1}, {"3", 3}, {" 3 ", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        loadScript(SPLIT);
        showPage(0, 2);
        typeInto(CTRL_G, c.typed);
        EXPECT_EQ(editorState.cursorLine, c.line);
        EXPECT_FALSE(terminal.keysLeft());
    }
}

TEST_F(FindAndGoTo, GoToRefusesWhatIsNoLineOfTheFile) {
    struct Case {
        const char* typed;
        const char* message;
    } cases[] = {
        {"4", "Line 4 is past the end: the file has 3 lines"},
        {"0", "You must enter a value between 1 and 3"},
        {"x", "You must enter a value between 1 and 3"},
        {"2x", "You must enter a value between 1 and 3"},
        {"-1", "You must enter a value between 1 and 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        loadScript(SPLIT);
        refusedIn(CTRL_G, c.typed);
        expectMessage(c.message);
        EXPECT_EQ(editorState.cursorLine, 0);
    }
}

TEST_F(FindAndGoTo, GoToTellsTheCursorsFileLineAndTheFilesLines) {
    auto noteFor = [&](int cursor) {
        showPage(0, cursor);
        EXPECT_THROW(handleEditorControlKey(CTRL_G), KeysExhausted);
        std::string note = rowText(11, 11, 68);
        return note.substr(0, note.find_last_not_of(' ') + 1);
    };
    loadScript(SPLIT);
    EXPECT_EQ(noteFor(2), " The cursor is on file line 2; the file has 3 lines.");
    EXPECT_EQ(noteFor(4), " The cursor is on the end line; the file has 3 lines.");
    EXPECT_EQ(rowText(12, 11, 28), " Go to file line: ");
    EXPECT_TRUE(allAttr(11, 10, 69, ATTR_WHITE_ON_BLUE));

    editorState.cursorLine = 0;
    editorState.insertMode = true;
    openLineAtCursor();  // a line made in the editor
    editorState.insertMode = false;
    EXPECT_EQ(noteFor(0), " The cursor is on a new line; the file has 3 lines.");

    makeScript(0);  // a new script
    showPage(0, 0);
    refusedIn(CTRL_G, "1");
    expectMessage("The file has no lines yet");
}

// Lines added, deleted and moved since the load: the file's numbers still
// name the lines the file had there.
TEST_F(FindAndGoTo, GoToFollowsTheFileLinesThroughChanges) {
    loadScript(SPLIT);
    showPage(0, 0);
    deleteCurrentLine();  // file line 1 is gone
    typeInto(CTRL_G, "1");
    EXPECT_EQ(editorState.cursorLine, 0);  // where it stood: file line 2 now
    EXPECT_EQ(lineStore.lines[0].fileLine, 2);

    // File line 3 moved to the top; its copy is no line of the file.
    markBlock(2, 2);
    showPage(0, 0);
    moveBlock();
    EXPECT_EQ(lineStore.lines[0].fileLine, 3);
    markBlock(0, 0);
    editorState.cursorLine = 3;
    copyBlock();
    EXPECT_EQ(lineStore.lines[3].fileLine, 0);
    showPage(0, 2);
    typeInto(CTRL_G, "3");
    EXPECT_EQ(editorState.cursorLine, 0);
}

TEST_F(FindAndGoTo, F9ShowsTheKeysF1DoesNotNameUntilAnyKey) {
    makeScript(3);
    showPage(0, 1);
    ScreenPicture before = screenNow();
    EXPECT_THROW(handleEditorKey(SCAN_F9), KeysExhausted);
    const std::vector<std::string> rows = {
        "\xDA" + std::string(11, '\xC4') + "MORE EDITOR KEYS" + std::string(12, '\xC4') + "\xBF",
        "\xB3" + std::string(39, ' ') + "\xB3",
        "\xB3      Ctrl-Z -- Undo the last change   \xB3",
        "\xB3      Ctrl-Y -- Redo what was undone   \xB3",
        "\xB3      Ctrl-F -- Find a text            \xB3",
        "\xB3 F7 or Ctrl-N -- Find the next one     \xB3",
        "\xB3      Ctrl-G -- Go to a file line      \xB3",
        "\xB3          F9 -- These keys             \xB3",
        "\xC0" + std::string(39, '\xC4') + "\xD9",
    };
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        EXPECT_EQ(rowText(6 + i, 20, 60), rows[i]) << "row " << 6 + i;
        EXPECT_TRUE(allAttr(6 + i, 20, 60, ATTR_BLUE_ON_GREY)) << "row " << 6 + i;
    }
    restoreWindow(SLOT_FULL_SCREEN);         // the help left open above
    terminal.pushKey(extendedKey(SCAN_F1));  // any key, an extended one too
    handleEditorKey(SCAN_F9);
    EXPECT_EQ(screenNow(), before);
}
