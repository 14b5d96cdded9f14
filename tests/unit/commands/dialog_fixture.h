#pragma once
// The ground of the dialog tests: a script in the store, the editor's cursor
// and insert mode, the window slots the dialogs save, and a page drawn under
// the dialog so that a restore shows; the terminal keeps the screen as it
// stood when the dialog last waited for a key.
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "editor/editor_hooks.h"
#include "editor/editor_state.h"
#include "editor/menu_table.h"
#include "editor/session_store.h"
#include "screen/windows.h"
#include "script/command_table.h"
#include "support/screen_fixture.h"

namespace dialogs_test {

// A script line as a plain value.
struct Line {
    CommandCode code;
    std::string text;
    bool operator==(const Line&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << commandKeyword(line.code) << " [" << line.text << "]";
}

constexpr std::uint16_t ENTER = KEYCODE_ENTER;
constexpr std::uint16_t ESC = KEYCODE_ESC;
constexpr std::uint16_t BS = KEYCODE_BACKSPACE;
constexpr std::uint16_t LEFT = extendedKey(SCAN_LEFT);
constexpr std::uint16_t RIGHT = extendedKey(SCAN_RIGHT);
constexpr std::uint16_t UP = extendedKey(SCAN_UP);
constexpr std::uint16_t DOWN = extendedKey(SCAN_DOWN);
constexpr std::uint16_t F1 = extendedKey(SCAN_F1);

using KeyList = std::vector<std::uint16_t>;

// A piece of typing: a text, one key, or one key pressed several times.
struct Keys {
    Keys(const char* text) {
        for (const char* c = text; *c != '\0'; ++c) {
            codes.push_back(static_cast<unsigned char>(*c));
        }
    }
    Keys(std::uint16_t key, int times = 1) : codes(times, key) {}
    KeyList codes;
};

inline KeyList keys(std::initializer_list<Keys> pieces) {
    KeyList list;
    for (const Keys& piece : pieces) {
        list.insert(list.end(), piece.codes.begin(), piece.codes.end());
    }
    return list;
}

// A case of a table of typing into a dialog: the script before (the cursor
// on line 0), insert mode, every key the dialog is to use, the script after.
struct TypingCase {
    const char* name;
    std::vector<Line> before;
    int insertMode;
    KeyList keys;
    std::vector<Line> after;
};

inline void PrintTo(const TypingCase& c, std::ostream* out) {
    *out << c.name;
}

// Names the instances of a table of cases by the cases' name field.
struct ByName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& param) const {
        return param.param.name;
    }
};

// The code page 437 frame characters, for expected rows.
constexpr char H = '\xC4';
constexpr char V = '\xB3';

// The top border of a box: corner, lead line characters, the title, line
// characters up to the other corner.
inline std::string topBorder(int width, int lead, const std::string& title) {
    std::string row = "\xDA" + std::string(lead, H) + title;
    row += std::string(width - 1 - row.size(), H) + "\xBF";
    return row;
}

inline std::string bottomBorder(int width) {
    return "\xC0" + std::string(width - 2, H) + "\xD9";
}

}  // namespace dialogs_test

class CommandDialogTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        defineWindow(0, 0, 24, 79, SLOT_FULL_SCREEN, 0);
        defineWindow(0, 0, 23, 79, SLOT_UPPER_SCREEN, 0);
        useScript({});
        paintEditorScreen();
    }

    // The script in the store, of the given capacity, the cursor on a line.
    static void useScript(const std::vector<dialogs_test::Line>& lines, int capacity = 1000,
                          int cursor = 0) {
        // The free memory that gives a store of exactly this capacity.
        EXPECT_TRUE(
            lineStore.allocate(static_cast<std::uint64_t>(capacity + 50) * SCRIPT_LINE_BYTES));
        for (const dialogs_test::Line& line : lines) {
            setLine(lineStore.lines[lineStore.count++], line.code, line.text);
        }
        editorState.cursorLine = cursor;
    }
    static std::vector<dialogs_test::Line> script() {
        std::vector<dialogs_test::Line> lines;
        for (int i = 0; i < lineStore.count; ++i) {
            lines.push_back({lineStore.lines[i].code, std::string(lineText(lineStore.lines[i]))});
        }
        return lines;
    }

    // Something in every cell, the status row as the editor shows it.
    static void paintEditorScreen() {
        for (int row = 0; row < 24; ++row) {
            putRepeated(static_cast<char>('a' + row), 80, row, 0, 11);
        }
        putRepeated(' ', 80, 24, 0, 31);
        putText("F1=Help  F2=Simulate  <ESC> to exit", 24, 0, 31);
        putText("Last variable# used was: 0", 24, 50, 31);
    }

    // Runs the dialog at the cursor line; it must use every key and no more.
    void run(DialogAction dialog, const dialogs_test::KeyList& keys) {
        for (std::uint16_t key : keys) {
            terminal.pushKey(key);
        }
        dialog(editorState.cursorLine);
        EXPECT_FALSE(terminal.keysLeft()) << "the dialog ended before its keys were used";
    }

    // Runs the dialog until the keys run out: the screen of that last wait.
    ScreenPicture shownAfter(DialogAction dialog, const dialogs_test::KeyList& keys) {
        for (std::uint16_t key : keys) {
            terminal.pushKey(key);
        }
        EXPECT_THROW(dialog(editorState.cursorLine), KeysExhausted)
            << "the dialog ended before it waited again";
        return terminal.atLastWait();
    }
};
