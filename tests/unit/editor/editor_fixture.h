#pragma once
// The editor over the recording terminal: a store filled with numbered
// lines and the full-screen slot defined.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/editor_keys.h"
#include "editor/editor_state.h"
#include "editor/editor_view.h"
#include "editor/session_store.h"
#include "screen/windows.h"
#include "script/command_table.h"
#include "support/screen_fixture.h"

class EditorTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        defineWindow(0, 0, 24, 79, SLOT_FULL_SCREEN, 0);
        makeScript(0);
    }

    // The display form of the numbered line i of makeScript.
    static std::string numbered(int i) { return "Display line " + std::to_string(i); }

    // A script of count lines "Display line 0", "Display line 1", ... in a
    // store of the given capacity.
    static void makeScript(int count, int capacity = STORE_MAX_LINES) {
        EXPECT_TRUE(
            lineStore.allocate(static_cast<std::uint64_t>(capacity + 50) * SCRIPT_LINE_BYTES));
        for (int i = 0; i < count; ++i) {
            setLine(lineStore.lines[i], CMD_DISPLAY, "line " + std::to_string(i));
        }
        lineStore.count = static_cast<std::int16_t>(count);
    }

    // The display forms of the script's lines, in order.
    static std::vector<std::string> scriptLines() {
        std::vector<std::string> forms;
        for (int i = 0; i < lineStore.count; ++i) {
            forms.push_back(displayForm(lineStore.lines[i]));
        }
        return forms;
    }

    // The display forms of makeScript's lines from..to, for comparing with scriptLines.
    static std::vector<std::string> numberedLines(int from, int to) {
        std::vector<std::string> forms;
        for (int i = from; i <= to; ++i) {
            forms.push_back(numbered(i));
        }
        return forms;
    }

    // True when the record is a blank line with an empty text.
    static bool isBlankRecord(int index) {
        const ScriptLine& line = lineStore.lines[index];
        return line.code == CMD_TEXT && line.text[0] == '\0';
    }

    static std::string padded(std::string text) {
        text.resize(SCREEN_COLS, ' ');
        return text;
    }

    static void pressKey(int scanCode) { handleEditorKey(scanCode); }

    // Places the cursor and the page, and draws the page as the editor does.
    static void showPage(int topLine, int cursorLine) {
        editorState.topLine = topLine;
        editorState.cursorLine = cursorLine;
        refreshView();
    }

    static void markBlock(int start, int end) {
        editorState.blockStart = start;
        editorState.blockEnd = end;
        editorState.blockStartSet = 1;
        editorState.blockEndSet = 1;
    }
};

inline std::uint16_t charKey(char ch) {
    return static_cast<std::uint8_t>(ch);
}
