/*
 * Drives three text-entry editors, editField, editLongField and promptLine, with queued key codes,
 * then checks the caller's buffer, the screen cells, the cursor and its shape. A test builds a key
 * list with keys(), queues it with push() before the call and ends it with Enter or Esc, because
 * the editor reads from that queue until one of the two closes it. The buffers mostly come from
 * GuardedBuffer, which shows a missing terminator or a write past the size given. Each editor has
 * a table of cases run by one parameterised test, and single tests cover what the tables cannot
 * express, such as the attribute of a blanked cell or the cursor shape during insert mode.
 */
#include "screen/field_edit.h"
#include "screen/long_field.h"
#include "screen/prompt_line.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/screen_fixture.h"

namespace {

using KeyList = std::vector<std::uint16_t>;

constexpr std::uint16_t ENTER = KEYCODE_ENTER;
constexpr std::uint16_t ESC = KEYCODE_ESC;
constexpr std::uint16_t BS = KEYCODE_BACKSPACE;
constexpr std::uint16_t LEFT = extendedKey(SCAN_LEFT);
constexpr std::uint16_t RIGHT = extendedKey(SCAN_RIGHT);
constexpr std::uint16_t HOME = extendedKey(SCAN_HOME);
constexpr std::uint16_t END = extendedKey(SCAN_END);
constexpr std::uint16_t INS = extendedKey(SCAN_INS);
constexpr std::uint16_t DEL = extendedKey(SCAN_DEL);
constexpr std::uint16_t UP = extendedKey(SCAN_UP);
constexpr std::uint16_t DOWN = extendedKey(SCAN_DOWN);
constexpr std::uint16_t PGUP = extendedKey(SCAN_PGUP);
constexpr std::uint16_t PGDN = extendedKey(SCAN_PGDN);
constexpr std::uint16_t F1 = extendedKey(SCAN_F1);
constexpr std::uint16_t F10 = extendedKey(SCAN_F10);
constexpr std::uint16_t CTRL_LEFT = extendedKey(SCAN_CTRL_LEFT);
constexpr std::uint16_t TAB = 9;
// Unlike DEL this is a plain code, and the editors must ignore it: it neither removes a character
// nor enters one.
constexpr std::uint16_t DEL_ASCII = 127;
// The code 0xE0 alone is an ordinary character to editField, but joined to a scan code it must be
// ignored, so an editor has to judge the whole 16-bit code.
constexpr std::uint16_t GREY_UP = makeKey(SCAN_UP, 0xE0);  // the grey arrow of enhanced keyboards

// One piece of a key sequence: a typed text, one key, or one key pressed n times.
struct KeyPiece {
    // The constructors are left implicit so that a braced list can mix texts, keys and times().
    // The cast to unsigned char matters for codes from 128 up: where char is signed, '\x82' would
    // otherwise widen to 0xFF82 instead of 0x82. The text ends at its first zero byte, so code 0
    // cannot be given this way.
    KeyPiece(const char* text) {
        for (const char* c = text; *c != '\0'; ++c) {
            codes.push_back(static_cast<unsigned char>(*c));
        }
    }
    KeyPiece(std::uint16_t key) : codes{key} {}
    // The parentheses choose the vector's count-and-value constructor: KeyPiece(LEFT, 3) holds
    // LEFT three times. Braces would mean a list of two elements.
    KeyPiece(std::uint16_t key, int times) : codes(times, key) {}
    KeyList codes;
};

KeyPiece times(std::uint16_t key, int count) {
    return KeyPiece(key, count);
}

// Joins the pieces in the order written: keys({"ab", times(LEFT, 2), ENTER}) gives five codes, a,
// b, LEFT, LEFT, ENTER.
KeyList keys(std::initializer_list<KeyPiece> pieces) {
    KeyList list;
    for (const KeyPiece& piece : pieces) {
        list.insert(list.end(), piece.codes.begin(), piece.codes.end());
    }
    return list;
}

// n characters that differ from their neighbours; character k (1-based) is pattern(n)[k - 1].
std::string pattern(int count) {
    static constexpr std::string_view symbols =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string text;
    for (int i = 0; i < count; ++i) {
        // The 62 symbols repeat, so character 63 is '0' again. Neighbours still differ, which
        // makes a view that is off by one cell show up in a comparison.
        text += symbols[i % symbols.size()];
    }
    return text;
}

// What the indicator's ten cells read for a column number.
std::string indicator(int column) {
    std::string text = "Column:" + std::to_string(column);
    // Pads to the full ten cells, so that leftover digits of an earlier, longer number fail the
    // comparison: column 5 gives "Column:5" and two blanks. Seven cells go to the label, which
    // leaves room for three digits.
    text.resize(10, ' ');
    return text;
}

// A caller's buffer of size bytes, followed by guard bytes that no editor may touch.
class GuardedBuffer {
  public:
    // Fills the whole block with guard bytes first, then lays the initial text and its terminator
    // over the start. With size 3 and "ab" the block is a, b, zero and 16 guard bytes. The initial
    // text must be shorter than size, or its terminator would land in the guard. A size of 0 gets
    // no terminator.
    GuardedBuffer(int size, std::string_view initial)
        : size_(size), bytes_(size + GUARD, GUARD_BYTE) {
        std::copy(initial.begin(), initial.end(), bytes_.begin());
        if (size > 0) {
            bytes_[initial.size()] = '\0';
        }
    }
    char* data() { return bytes_.data(); }
    int size() const { return size_; }

    // The text the buffer holds, or a note when it is not terminated within size.
    std::string text() const {
        // Looks for the terminator only within size_, so one written into the guard bytes counts
        // as missing. Bytes never written hold '#', not zero, and cannot pass for a terminator.
        auto end = std::find(bytes_.begin(), bytes_.begin() + size_, '\0');
        if (end == bytes_.begin() + size_) {
            return "<not terminated>";
        }
        return std::string(bytes_.begin(), end);
    }
    bool guardIntact() const {
        // Starts right at size_, so even a terminator written one byte too far is noticed.
        return std::all_of(bytes_.begin() + size_, bytes_.end(),
                           [](char c) { return c == GUARD_BYTE; });
    }

  private:
    static constexpr int GUARD = 16;
    static constexpr char GUARD_BYTE = '#';
    int size_;
    std::vector<char> bytes_;
};

// Every character shown in a row's columns from..to (blanks excepted) has attr.
bool drawnInAttr(int row, int from, int to, int attr) {
    for (int col = from; col <= to; ++col) {
        // Blanks are skipped because cells the editor never reached keep the attribute they had
        // before. The attribute of a cell blanked by a removal therefore needs a test of its own.
        if (cellChar(row, col) != ' ' && cellAttr(row, col) != attr) {
            return false;
        }
    }
    return true;
}

// Common base of the tests for the three editors. The suites without a table are aliases of it,
// and the table-driven ones add a parameter to it.
class FieldTest : public ScreenTest {
  protected:
    // The fixture's cursor shape must be back after every editor call.
    void expectShapeRestored() {
        // 6 and 7 are the lines of the fixture's shape, so this holds only for tests that leave
        // the shape alone. Those that call setCursorShape compare with their own numbers.
        EXPECT_EQ(cursorState().startLine, 6);
        EXPECT_EQ(cursorState().endLine, 7);
    }
    // Only queues the keys; nothing reads them until an editor is called. A list has to end in
    // Enter or Esc, or the editor would still want a key when the queue is empty.
    void push(const KeyList& list) {
        for (std::uint16_t key : list) {
            terminal.pushKey(key);
        }
    }
};

// ---- editField ------------------------------------------------------------

constexpr int ROW = 5;
// Kept above 0 so that there are cells to the left of the field, which the table test checks to be
// still blank.
constexpr int COL = 10;
constexpr int ATTR = 116;

// One row of the editField table. The text and the screen are given separately because they can
// differ: Esc empties the buffer but leaves the typed characters in their cells.
struct FieldCase {
    const char* name;
    int size;
    const char* initial;
    KeyList keys;
    const char* result;
    const char* shown;  // the six cells from the field's first column
    int cursor;         // the cursor's index when the editor returns
    // GoogleTest finds this function by the argument's type and prints the case's name in its
    // messages instead of a dump of the bytes.
    friend void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }
};

// A size counts the terminator, so size 3 holds two characters. In a full buffer insert mode falls
// back to overwriting: "ab", Home, Ins, "x" gives "xb" with the cursor at 1. A character typed at
// the end of a full buffer is dropped. Literals such as "\x9C" "5" are split because a hex escape
// swallows every hex digit after it. The shown column covers six cells only, so a seven-character
// text appears there without its last character.
const std::vector<FieldCase> FIELD_CASES = {
    {"SizeThreeKeepsTwo", 3, "", keys({"abc", ENTER}), "ab", "ab    ", 2},
    {"SizeThreeReplacesInTheMiddle", 3, "", keys({"ab", LEFT, "x", ENTER}), "ax", "ax    ", 2},
    {"FullBufferOverwritesInInsertMode", 3, "", keys({"ab", HOME, INS, "x", ENTER}), "xb", "xb    ",
     1},
    {"FullBufferIgnoresCharAtEnd", 3, "ab", keys({INS, "z", ENTER}), "ab", "ab    ", 2},
    {"FullBufferStaysWithinSize", 4, "abc", keys({HOME, INS, "xyzpq", ENTER}), "xyz", "xyz   ", 3},
    {"SizeOneAcceptsNothing", 1, "", keys({"x", ENTER}), "", "      ", 0},
    {"EscEmptiesButLeavesScreen", 10, "", keys({"12", ESC}), "", "12    ", 2},
    {"EnterAtOnceKeepsText", 10, "abc", keys({ENTER}), "abc", "abc   ", 3},
    {"HomeThenOverwrite", 10, "abc", keys({HOME, "x", ENTER}), "xbc", "xbc   ", 1},
    {"HomeThenInsert", 10, "abc", keys({INS, HOME, "x", ENTER}), "xabc", "xabc  ", 1},
    {"InsertAtEndAppends", 10, "ab", keys({INS, "c", ENTER}), "abc", "abc   ", 3},
    {"InsertOffOverwritesAgain", 10, "abc", keys({HOME, INS, "x", INS, "y", ENTER}), "xybc",
     "xybc  ", 2},
    {"EndOnEmptyStaysAtFirstColumn", 10, "", keys({END, ENTER}), "", "      ", 0},
    {"EndOnEmptyThenAppend", 10, "", keys({END, "q", ENTER}), "q", "q     ", 1},
    {"EndAfterHome", 10, "abc", keys({HOME, END, "d", ENTER}), "abcd", "abcd  ", 4},
    {"BackspaceAtEndBlanksLastCell", 10, "abc", keys({BS, ENTER}), "ab", "ab    ", 2},
    {"BackspaceInMiddle", 10, "abc", keys({LEFT, BS, ENTER}), "ac", "ac    ", 1},
    {"BackspaceAtStartDoesNothing", 10, "abc", keys({HOME, BS, ENTER}), "abc", "abc   ", 0},
    {"DelRemovesUnderCursor", 10, "abc", keys({HOME, DEL, ENTER}), "bc", "bc    ", 0},
    {"DelAtEndDoesNothing", 10, "abc", keys({DEL, ENTER}), "abc", "abc   ", 3},
    {"ArrowsStopAtBothEnds", 10, "ab", keys({HOME, LEFT, times(RIGHT, 3), "x", ENTER}), "abx",
     "abx   ", 3},
    {"OtherKeysIgnored", 10, "ab",
     keys({UP, DOWN, PGUP, PGDN, F1, F10, CTRL_LEFT, TAB, DEL_ASCII, 1, GREY_UP, ENTER}), "ab",
     "ab    ", 2},
    // Code page 437 characters, as the terminal layer gives them (scan code 0).
    {"AccentedLettersAndSignsAreText", 10, "",
     keys({"Caf\x82 \x9C"
           "5",
           ENTER}),
     "Caf\x82 \x9C"
     "5",
     "Caf\x82 \x9C", 7},
    {"AccentedLettersInsertAndOverwrite", 10, "abc", keys({HOME, "\x82", INS, "\x9C", ENTER}),
     "\x82\x9C"
     "bc",
     "\x82\x9C"
     "bc  ",
     2},
};

class EditFieldCase : public FieldTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(EditFieldCase, GivesTextScreenAndCursor) {
    const FieldCase& c = GetParam();
    GuardedBuffer buffer(c.size, c.initial);
    // The keys have to be queued before the call, since editField returns only after it has read
    // the closing Enter or Esc.
    push(c.keys);
    editField(buffer.data(), buffer.size(), ROW, COL, ATTR);

    EXPECT_EQ(buffer.text(), c.result);
    EXPECT_TRUE(buffer.guardIntact());
    // A key still queued would mean that the editor returned before the closing key of the case.
    EXPECT_FALSE(terminal.keysLeft());
    EXPECT_EQ(rowText(ROW, COL, COL + 5), c.shown);
    EXPECT_TRUE(drawnInAttr(ROW, COL, COL + 5, ATTR));
    // The cells from column 0 up to the field must stay blank, so Left, Home and Backspace may not
    // draw before the first column.
    EXPECT_EQ(rowText(ROW, 0, COL - 1), std::string(COL, ' '));
    EXPECT_EQ(cursorState().row, ROW);
    EXPECT_EQ(cursorState().col, COL + c.cursor);
    expectShapeRestored();
}

// The lambda takes the test's name from the case, so names must be unique within a table and made
// of letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Keys, EditFieldCase, ::testing::ValuesIn(FIELD_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

using EditField = FieldTest;

TEST_F(EditField, RemovingBlanksTheFreedCellInTheFieldAttribute) {
    GuardedBuffer buffer(10, "abc");
    push(keys({HOME, DEL, ENTER}));
    editField(buffer.data(), buffer.size(), ROW, COL, ATTR);
    // "abc" loses its first letter and becomes "bc", so the third cell is freed and must be
    // blanked in ATTR. The fourth cell was never drawn and keeps ATTR_NORMAL.
    EXPECT_EQ(rowAttrs(ROW, COL, COL + 3), (std::vector<int>{ATTR, ATTR, ATTR, ATTR_NORMAL}));
    EXPECT_EQ(cellChar(ROW, COL + 2), ' ');
}

TEST_F(EditField, InsertModeHasItsShapeUntilSwitchedOffOrDone) {
    // A shape unlike both the fixture's 6 to 7 and insert mode's 4 to 7 proves that the editor
    // puts back what it found and not a fixed default.
    setCursorShape(2, 9);
    GuardedBuffer buffer(10, "");
    push(keys({INS, ENTER}));
    editField(buffer.data(), buffer.size(), ROW, COL, ATTR);
    EXPECT_EQ(terminal.lastCursor.startLine, 4);  // as Enter was read
    EXPECT_EQ(terminal.lastCursor.endLine, 7);
    EXPECT_EQ(cursorState().startLine, 2);
    EXPECT_EQ(cursorState().endLine, 9);

    // The second Ins switches back to overwriting, so the caller's shape must already be there
    // while Enter is read, not only after the return.
    push(keys({INS, INS, ENTER}));
    editField(buffer.data(), buffer.size(), ROW, COL, ATTR);
    EXPECT_EQ(terminal.lastCursor.startLine, 2);
    EXPECT_EQ(terminal.lastCursor.endLine, 9);
}

// Every code from 128 up is a character, each shown in its cell; the codes
// below 32 and 127 are not, and neither Backspace, Enter nor Esc is one.
TEST_F(EditField, TakesEveryCodeFrom128AndNoControlCode) {
    for (int code = 0; code <= 0xFF; ++code) {
        // Enter and Esc would end the call at once and leave the queued ENTER behind, which would
        // then end the next call before its own key was read. Backspace is an editing key and has
        // cases in the table.
        if (code == ASCII_BACKSPACE || code == ASCII_ENTER || code == ASCII_ESC) {
            continue;
        }
        GuardedBuffer buffer(3, "");
        // The cast makes the int a key code, so that it becomes a one-key piece, for code 0 as
        // well.
        push(keys({static_cast<std::uint16_t>(code), ENTER}));
        editField(buffer.data(), buffer.size(), ROW, COL, ATTR);
        bool text = (code >= 32 && code <= 126) || code >= 128;
        EXPECT_EQ(buffer.text(), text ? std::string(1, static_cast<char>(code)) : "") << code;
        if (text) {
            EXPECT_EQ(cellChar(ROW, COL), code);
            // Clears the cell so that the next code starts on a blank field.
            putCell(ROW, COL, ' ', ATTR_NORMAL);
        }
    }
}

TEST_F(EditField, NoRoomAtAllLeavesTheBufferAlone) {
    // A plain array serves here because a GuardedBuffer of size 0 has no terminator to read the
    // text by. With size 0 the editor may not even write an empty string, so "xyz" must survive,
    // and no typed character may appear on the screen.
    char buffer[4] = {'x', 'y', 'z', '\0'};
    push(keys({"abc", BS, ENTER}));
    editField(buffer, 0, ROW, COL, ATTR);
    EXPECT_EQ(std::string(buffer), "xyz");
    EXPECT_EQ(rowText(ROW, COL, COL + 3), "    ");
}

// ---- editLongField ----------------------------------------------------------

// The layout of the Display and LogEntry dialogs.
constexpr int LONG_ROW = 17;
constexpr int LONG_COL = 0;
// This is the index of the last cell and not a width: the window has the 80 cells 0 to 79. With
// the cursor behind the text that cell stays blank for it, so 79 characters are visible.
constexpr int LONG_LAST = 79;
constexpr int LABEL_ATTR = 31;

using EditLongField = FieldTest;

TEST_F(EditLongField, TheEightiethCharacterMovesTheViewLeft) {
    GuardedBuffer buffer(235, "");
    // 79 characters fill cells 0 to 78 and the cursor takes cell 79, so nothing has to scroll yet.
    // The indicator shows the cursor index plus one, which is 80.
    push(keys({pattern(79).c_str(), ENTER}));
    editLongField(buffer.data(), buffer.size(), LONG_LAST, LONG_ROW, LONG_COL, ATTR, LABEL_ATTR);
    EXPECT_EQ(rowText(LONG_ROW, 0, 78), pattern(79));
    EXPECT_EQ(cellChar(LONG_ROW, 79), ' ');
    EXPECT_EQ(cursorState().col, 79);
    EXPECT_EQ(rowText(LONG_ROW - 1, 0, 9), indicator(80));

    // Wipes the first run's text and indicator, so that the second run is judged only by what it
    // draws itself.
    clearScreen();
    buffer = GuardedBuffer(235, "");
    push(keys({pattern(80).c_str(), ENTER}));
    editLongField(buffer.data(), buffer.size(), LONG_LAST, LONG_ROW, LONG_COL, ATTR, LABEL_ATTR);
    // The cursor index is now 80 but must stay in cell 79, so the view starts at index 1 and the
    // first character drops out on the left.
    EXPECT_EQ(rowText(LONG_ROW, 0, 78), pattern(80).substr(1));
    EXPECT_EQ(cellChar(LONG_ROW, 79), ' ');
    EXPECT_EQ(cursorState().col, 79);
    EXPECT_EQ(rowText(LONG_ROW - 1, 0, 9), indicator(81));
    EXPECT_TRUE(allAttr(LONG_ROW - 1, 0, 9, LABEL_ATTR));
    EXPECT_TRUE(allAttr(LONG_ROW, 0, 78, ATTR));
    EXPECT_EQ(buffer.text(), pattern(80));
    expectShapeRestored();
}

TEST_F(EditLongField, OpensOnTheTailOfALongText) {
    GuardedBuffer buffer(235, pattern(100));
    push(keys({ENTER}));
    editLongField(buffer.data(), buffer.size(), LONG_LAST, LONG_ROW, LONG_COL, ATTR, LABEL_ATTR);
    // The editor opens with the cursor behind the text, at index 100. Held in cell 79, it puts the
    // start of the view at 100 - 79 = 21, and the 79 characters from there fill cells 0 to 78.
    EXPECT_EQ(rowText(LONG_ROW, 0, 78), pattern(100).substr(21));
    EXPECT_EQ(cellChar(LONG_ROW, 79), ' ');
    EXPECT_EQ(cursorState().row, LONG_ROW);
    EXPECT_EQ(cursorState().col, 79);
    EXPECT_EQ(rowText(LONG_ROW - 1, 0, 9), indicator(101));
    EXPECT_EQ(buffer.text(), pattern(100));
}

// Home brings the whole window back; a removal then must not blank the cell
// after the text, which lies beyond the window (in the next row).
TEST_F(EditLongField, RemovingBeforeTextBeyondTheWindowBlanksNothingOutside) {
    // The shortened text has 99 characters, so the freed position is index 99. Counted on from
    // column 0 of an 80-column row, that is column 19 of the next row.
    putCell(LONG_ROW + 1, 19, '|', 79);  // where column 99 of the field would land
    GuardedBuffer buffer(235, pattern(100));
    push(keys({HOME, DEL, ENTER}));
    editLongField(buffer.data(), buffer.size(), LONG_LAST, LONG_ROW, LONG_COL, ATTR, LABEL_ATTR);
    // With the cursor at the start the last cell is not kept free, so all 80 cells show text.
    EXPECT_EQ(rowText(LONG_ROW, 0, 79), pattern(100).substr(1, 80));
    EXPECT_EQ(cellChar(LONG_ROW + 1, 19), '|');
    EXPECT_EQ(cellAttr(LONG_ROW + 1, 19), 79);
    EXPECT_EQ(rowText(LONG_ROW - 1, 0, 9), indicator(1));  // the old "101" is cleared
    EXPECT_EQ(buffer.text(), pattern(100).substr(1));
}

TEST_F(EditLongField, SizeTwoHundredThirtyFiveStopsAt234) {
    GuardedBuffer buffer(235, "");
    push(keys({pattern(240).c_str(), ENTER}));
    editLongField(buffer.data(), buffer.size(), LONG_LAST, LONG_ROW, LONG_COL, ATTR, LABEL_ATTR);
    // Size 235 leaves 234 characters and the terminator; the last six of the 240 typed are
    // dropped. The view then starts at 234 - 79 = 155.
    EXPECT_EQ(buffer.text(), pattern(234));
    EXPECT_TRUE(buffer.guardIntact());
    EXPECT_EQ(rowText(LONG_ROW, 0, 78), pattern(234).substr(155));
    EXPECT_EQ(cursorState().col, 79);
    EXPECT_EQ(rowText(LONG_ROW - 1, 0, 9), indicator(235));
}

TEST_F(EditLongField, InsertModeHasItsShapeUntilDone) {
    setCursorShape(2, 9);
    GuardedBuffer buffer(235, "");
    push(keys({INS, "a", ENTER}));
    editLongField(buffer.data(), buffer.size(), LONG_LAST, LONG_ROW, LONG_COL, ATTR, LABEL_ATTR);
    EXPECT_EQ(terminal.lastCursor.startLine, 4);
    EXPECT_EQ(terminal.lastCursor.endLine, 7);
    EXPECT_EQ(cursorState().startLine, 2);
    EXPECT_EQ(cursorState().endLine, 9);
}

// A window of five cells (last 4) at row 10, column 20, with markers on
// either side that no key may touch.
constexpr int SMALL_ROW = 10;
// Away from column 0, so a mix-up of window cells and screen columns shows, and there is room for
// a marker on the left.
constexpr int SMALL_COL = 20;
constexpr int SMALL_LAST = 4;

// One row of the editLongField table. The start of the view is not listed but follows from column
// - 1 - x: with x 4 and column 8 the window begins at index 3.
struct LongCase {
    const char* name;
    int size;
    const char* initial;
    KeyList keys;
    const char* result;
    const char* window;  // the five cells of the window
    int x;               // the cursor's cell in the window
    int column;          // what the indicator shows: the cursor index + 1
    friend void PrintTo(const LongCase& c, std::ostream* os) { *os << c.name; }
};

// The cases turn on when the view moves. "abcdefg" opens with the cursor at index 7 in cell 4, so
// the view starts at 3 and reads "defg ". Four times Left brings the cursor to index 3, cell 0,
// still without scrolling. Backspace there removes 'c' and moves the cursor to 2, so the view
// follows to 2 and again reads "defg ". A character typed in the last cell moves the view one to
// the right, to keep the cursor in cell 4.
const std::vector<LongCase> LONG_CASES = {
    {"OpenedShort", 20, "ab", keys({ENTER}), "ab", "ab   ", 2, 3},
    {"OpenedLongShowsTheTail", 20, "abcdefg", keys({ENTER}), "abcdefg", "defg ", 4, 8},
    {"TypingPastTheWindowScrolls", 20, "", keys({"abcdef", ENTER}), "abcdef", "cdef ", 4, 7},
    {"FullBufferIgnoresAppend", 5, "abcd", keys({"e", ENTER}), "abcd", "abcd ", 4, 5},
    {"FullBufferOverwritesInInsertMode", 5, "abcd", keys({HOME, INS, "X", ENTER}), "Xbcd", "Xbcd ",
     1, 2},
    {"InsertInsideTheWindow", 20, "abcdefg", keys({LEFT, INS, "X", ENTER}), "abcdefXg", "defXg", 4,
     8},
    {"InsertInTheLastCellMovesTheView", 20, "abcdefg",
     keys({HOME, times(RIGHT, 4), INS, "X", ENTER}), "abcdXefg", "bcdXe", 4, 6},
    {"OverwriteInTheLastCellMovesTheView", 20, "abcdefg", keys({HOME, times(RIGHT, 4), "X", ENTER}),
     "abcdXfg", "bcdXf", 4, 6},
    {"BackspaceAtTheEndBlanksItsCell", 20, "abcdefg", keys({BS, ENTER}), "abcdef", "def  ", 3, 7},
    {"BackspaceBlanksTheLastCellWhenTheTextEndsThere", 20, "abcdefg",
     keys({times(LEFT, 5), RIGHT, BS, ENTER}), "abdefg", "defg ", 0, 3},
    {"BackspaceAtTheWindowStartScrollsBack", 20, "abcdefg", keys({times(LEFT, 4), BS, ENTER}),
     "abdefg", "defg ", 0, 3},
    {"BackspaceAtTheStartDoesNothing", 20, "abc", keys({HOME, BS, ENTER}), "abc", "abc  ", 0, 1},
    {"HomeAfterShrinkingAScrolledText", 20, "abcdefg", keys({times(BS, 5), HOME, ENTER}), "ab",
     "ab   ", 0, 1},
    {"DelBeforeTextBeyondTheWindowBlanksNothing", 20, "abcdefg", keys({HOME, DEL, ENTER}), "bcdefg",
     "bcdef", 0, 1},
    {"DelInAScrolledWindowBlanksTheFreedCell", 20, "abcdefgh", keys({LEFT, DEL, ENTER}), "abcdefg",
     "efg  ", 3, 8},
    {"DelInAShortTextBlanksTheFreedCell", 20, "abc", keys({HOME, DEL, ENTER}), "bc", "bc   ", 0, 1},
    {"DelAtTheEndDoesNothing", 20, "abc", keys({DEL, ENTER}), "abc", "abc  ", 3, 4},
    {"LeftAtTheWindowStartScrollsBack", 20, "abcdefg", keys({times(LEFT, 5), ENTER}), "abcdefg",
     "cdefg", 0, 3},
    {"LeftAtTheUnscrolledStartDoesNothing", 20, "ab", keys({HOME, LEFT, ENTER}), "ab", "ab   ", 0,
     1},
    {"RightFromTheLastCellScrolls", 20, "abcdef", keys({HOME, times(RIGHT, 5), ENTER}), "abcdef",
     "bcdef", 4, 6},
    {"RightOntoTheEndBlanksTheLastCell", 20, "abcdef", keys({HOME, times(RIGHT, 7), ENTER}),
     "abcdef", "cdef ", 4, 7},
    {"EndAfterHomeBlanksTheLastCell", 20, "abcdefg", keys({HOME, END, ENTER}), "abcdefg", "defg ",
     4, 8},
    {"EndOnAShortText", 20, "ab", keys({HOME, END, ENTER}), "ab", "ab   ", 2, 3},
    {"EndOnATextOfLastCharacters", 20, "abcd", keys({HOME, END, ENTER}), "abcd", "abcd ", 4, 5},
    {"EndOnEmpty", 20, "", keys({END, "q", ENTER}), "q", "q    ", 1, 2},
    {"EscEmptiesButLeavesScreen", 20, "", keys({"ab", ESC}), "", "ab   ", 2, 3},
    {"OtherKeysIgnored", 20, "ab", keys({UP, PGUP, PGDN, F1, TAB, DEL_ASCII, GREY_UP, ENTER}), "ab",
     "ab   ", 2, 3},
    {"AccentedLettersScrollLikeAnyText", 20, "",
     keys({"Caf\x82 \x9C"
           "5",
           ENTER}),
     "Caf\x82 \x9C"
     "5",
     "\x82 \x9C"
     "5 ",
     4, 8},
};

class EditLongFieldCase : public FieldTest, public ::testing::WithParamInterface<LongCase> {
  protected:
    // The window takes columns 20 to 24, so the markers stand in 19, 25 and 26. The second one on
    // the right catches a write two cells past the window.
    static constexpr int MARKER_COLS[] = {SMALL_COL - 1, SMALL_COL + SMALL_LAST + 1,
                                          SMALL_COL + SMALL_LAST + 2};
    static void putMarkers() {
        for (int col : MARKER_COLS) {
            putCell(SMALL_ROW, col, '|', 79);
        }
    }
    static bool markersIntact() {
        // Compares the attribute as well as the character, so a marker redrawn in another colour
        // also counts as touched.
        return std::all_of(std::begin(MARKER_COLS), std::end(MARKER_COLS), [](int col) {
            return cellChar(SMALL_ROW, col) == '|' && cellAttr(SMALL_ROW, col) == 79;
        });
    }
};

TEST_P(EditLongFieldCase, GivesTextWindowCursorAndColumn) {
    const LongCase& c = GetParam();
    // The markers must be on the screen before the editor runs, since the test is whether they
    // outlive its drawing.
    putMarkers();
    GuardedBuffer buffer(c.size, c.initial);
    push(c.keys);
    editLongField(buffer.data(), buffer.size(), SMALL_LAST, SMALL_ROW, SMALL_COL, ATTR, LABEL_ATTR);

    EXPECT_EQ(buffer.text(), c.result);
    EXPECT_TRUE(buffer.guardIntact());
    EXPECT_FALSE(terminal.keysLeft());
    EXPECT_EQ(rowText(SMALL_ROW, SMALL_COL, SMALL_COL + SMALL_LAST), c.window);
    EXPECT_TRUE(drawnInAttr(SMALL_ROW, SMALL_COL, SMALL_COL + SMALL_LAST, ATTR));
    EXPECT_TRUE(markersIntact());
    EXPECT_EQ(cursorState().row, SMALL_ROW);
    EXPECT_EQ(cursorState().col, SMALL_COL + c.x);
    // The indicator sits one row above the window and starts in its first column. It takes ten
    // cells although this window has only five, so it reaches beyond the right edge, in a row
    // without markers.
    EXPECT_EQ(rowText(SMALL_ROW - 1, SMALL_COL, SMALL_COL + 9), indicator(c.column));
    EXPECT_TRUE(allAttr(SMALL_ROW - 1, SMALL_COL, SMALL_COL + 9, LABEL_ATTR));
    expectShapeRestored();
}

INSTANTIATE_TEST_SUITE_P(Keys, EditLongFieldCase, ::testing::ValuesIn(LONG_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(EditLongField, TheFreedCellIsBlankedInTheFieldAttribute) {
    GuardedBuffer buffer(20, "abcdefg");
    push(keys({BS, ENTER}));
    editLongField(buffer.data(), buffer.size(), SMALL_LAST, SMALL_ROW, SMALL_COL, ATTR, LABEL_ATTR);
    // Backspace shortens "abcdefg" to six characters while the view still starts at index 3, so
    // the freed index 6 is cell 3 of the window. The table test cannot see its attribute, because
    // drawnInAttr skips blanks.
    EXPECT_EQ(cellChar(SMALL_ROW, SMALL_COL + 3), ' ');
    EXPECT_EQ(cellAttr(SMALL_ROW, SMALL_COL + 3), ATTR);
}

// ---- promptLine -------------------------------------------------------------

// The file-name prompt of the start menu.
constexpr int PROMPT_ROW = 24;
constexpr int PROMPT_COL = 55;
constexpr int PROMPT_ATTR = 47;

// One row of the promptLine table. The count is the length of the text typed, except after Esc,
// which empties the buffer and leaves the cursor where it was.
struct PromptCase {
    const char* name;
    int size;
    const char* initial;
    KeyList keys;
    const char* result;
    const char* shown;  // the ten cells from the prompt's first column
    int count;          // the cursor's distance from the first column on return
    friend void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.name; }
};

// The prompt only appends and takes back: Left, Home, Del and Ins do nothing, so "ab", Left, "c"
// gives "abc". An initial text is dropped and not offered for editing. Size 9 holds eight
// characters; once they are typed, Backspace frees one place, so of "zy" the z is taken and the y
// is dropped.
const std::vector<PromptCase> PROMPT_CASES = {
    {"SizeNineAcceptsEight", 9, "", keys({"abcdefghij", ENTER}), "abcdefgh", "abcdefgh  ", 8},
    {"SizeSixAcceptsFive", 6, "", keys({"1234567", ENTER}), "12345", "12345     ", 5},
    {"AlwaysStartsEmpty", 9, "xyz", keys({"q", ENTER}), "q", "q         ", 1},
    {"ExtendedKeysDoNothing", 9, "",
     keys({LEFT, RIGHT, HOME, END, DEL, INS, UP, F1, "ab", LEFT, "c", ENTER}), "abc", "abc       ",
     3},
    {"OtherCodesIgnored", 9, "", keys({TAB, DEL_ASCII, GREY_UP, "a", ENTER}), "a", "a         ", 1},
    {"AccentedLettersAreText", 9, "", keys({"\x82t\x82", BS, "\xE1", ENTER}), "\x82t\xE1",
     "\x82t\xE1       ", 3},
    {"BackspaceAtStartDoesNothing", 9, "", keys({BS, BS, "ab", BS, ENTER}), "a", "a         ", 1},
    {"BackspaceThenTypeAgain", 9, "", keys({"abc", BS, BS, "x", ENTER}), "ax", "ax        ", 2},
    {"FullThenBackspaceMakesRoom", 9, "", keys({"abcdefgh", BS, "zy", ENTER}), "abcdefgz",
     "abcdefgz  ", 8},
    {"EscEmptiesButLeavesScreen", 9, "", keys({"ab", ESC}), "", "ab        ", 2},
};

class PromptLineCase : public FieldTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(PromptLineCase, GivesTextScreenAndCursor) {
    const PromptCase& c = GetParam();
    GuardedBuffer buffer(c.size, c.initial);
    push(c.keys);
    promptLine(buffer.data(), buffer.size(), PROMPT_ROW, PROMPT_COL, PROMPT_ATTR);

    EXPECT_EQ(buffer.text(), c.result);
    EXPECT_TRUE(buffer.guardIntact());
    EXPECT_FALSE(terminal.keysLeft());
    EXPECT_EQ(rowText(PROMPT_ROW, PROMPT_COL, PROMPT_COL + 9), c.shown);
    EXPECT_TRUE(drawnInAttr(PROMPT_ROW, PROMPT_COL, PROMPT_COL + 9, PROMPT_ATTR));
    EXPECT_EQ(cursorState().row, PROMPT_ROW);
    // Checked apart from the text because the shown cells pad with blanks and could not reveal a
    // cursor left too far to the right.
    EXPECT_EQ(cursorState().col, PROMPT_COL + c.count);
    expectShapeRestored();
}

INSTANTIATE_TEST_SUITE_P(Keys, PromptLineCase, ::testing::ValuesIn(PROMPT_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

using PromptLine = FieldTest;

TEST_F(PromptLine, BackspaceBlanksInThePromptAttribute) {
    GuardedBuffer buffer(9, "");
    push(keys({"ab", BS, ENTER}));
    promptLine(buffer.data(), buffer.size(), PROMPT_ROW, PROMPT_COL, PROMPT_ATTR);
    // Typing "ab" draws two cells in the prompt's attribute. Backspace blanks the second without
    // changing that attribute, and the third was never reached and stays ATTR_NORMAL.
    EXPECT_EQ(rowAttrs(PROMPT_ROW, PROMPT_COL, PROMPT_COL + 2),
              (std::vector<int>{PROMPT_ATTR, PROMPT_ATTR, ATTR_NORMAL}));
    EXPECT_EQ(cellChar(PROMPT_ROW, PROMPT_COL + 1), ' ');
}

}  // namespace
