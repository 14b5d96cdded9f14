#pragma once
// The editor over a scripted terminal: a store filled with numbered lines,
// a fresh EditorState, the full-screen slot defined, and a terminal that
// keeps a copy of the screen at every key wait, so that a test can look at
// a message box or the help while it waits.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/editor_view.h"
#include "screen/windows.h"
#include "script/command_table.h"
#include "script/line_store.h"
#include "support/screen_fixture.h"

class RecordingTerminal : public ScriptedTerminal {
  public:
    void present(const std::uint8_t* cells, const CursorState& cursor) override {
        ScriptedTerminal::present(cells, cursor);
        ScreenCells frame;
        std::copy(cells, cells + SCREEN_BYTES, frame.begin());
        frames.push_back(frame);
    }
    void suspend() override {
        ScriptedTerminal::suspend();
        framesAtSuspend = static_cast<int>(frames.size());
    }
    // The screen at each present, the last one last.
    std::vector<ScreenCells> frames;
    int framesAtSuspend = -1;  // how many frames had been presented when it was suspended
};

class EditorTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        setActiveTerminal(&keys);
        slotsBefore = windowSlots;
        defineWindow(0, 0, 24, 79, SLOT_FULL_SCREEN, 0);
        editorState = EditorState{};
        makeScript(0);
    }
    void TearDown() override {
        lineStore.release();
        editorState = EditorState{};
        windowSlots = slotsBefore;
        ScreenTest::TearDown();
    }

    // The display form of the numbered line i of makeScript.
    static std::string numbered(int i) { return "Display line " + std::to_string(i); }

    // A script of count lines "Display line 0", "Display line 1", ... in a
    // store of the given capacity.
    static void makeScript(int count, int capacity = STORE_MAX_LINES) {
        lineStore.create(static_cast<std::uint64_t>(capacity + 50) * SCRIPT_LINE_BYTES);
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

    static ScreenCells screenNow() { return screenBuffer; }

    // The characters of a row of a frame; the single-line frame characters of
    // code page 437 become their box-drawing glyphs, so that an expected row
    // reads like the screen.
    static std::string artOf(const ScreenCells& frame, int row, int from = 0,
                             int to = SCREEN_COLS - 1) {
        std::string text;
        for (int col = from; col <= to; ++col) {
            std::uint8_t ch = frame[(row * SCREEN_COLS + col) * 2];
            switch (ch) {
                case 0xDA:
                    text += "┌";
                    break;
                case 0xBF:
                    text += "┐";
                    break;
                case 0xC0:
                    text += "└";
                    break;
                case 0xD9:
                    text += "┘";
                    break;
                case 0xC4:
                    text += "─";
                    break;
                case 0xB3:
                    text += "│";
                    break;
                default:
                    text += static_cast<char>(ch);
            }
        }
        return text;
    }

    static int attrOf(const ScreenCells& frame, int row, int col) {
        return frame[(row * SCREEN_COLS + col) * 2 + 1];
    }

    static bool allAttrOf(const ScreenCells& frame, int row, int from, int to, int attr) {
        for (int col = from; col <= to; ++col) {
            if (attrOf(frame, row, col) != attr) {
                return false;
            }
        }
        return true;
    }

    RecordingTerminal keys;
    std::array<WindowSlot, WINDOW_SLOT_COUNT> slotsBefore;
};

inline std::uint16_t charKey(char ch) {
    return static_cast<std::uint8_t>(ch);
}
