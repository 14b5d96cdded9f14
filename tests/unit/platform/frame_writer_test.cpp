// The frame writer judged by what its bytes do: they go to a model terminal
// that speaks the same terminfo entry, and after every frame of a long,
// seeded editing session the model must show the frame cell for cell, in
// the glyphs and colours the PC attributes stand for on that terminal.
#include "platform/frame_writer.h"

#include "unit/platform/frame_writer_terminal.h"

// After the model: curses and terminfo define macros with common names.
#include <curses.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"

namespace {

using Cells = std::vector<std::uint8_t>;

// PC colour numbers (black, blue, green, cyan, red, magenta, brown, grey) as
// terminal colours.
constexpr short PC_COLOUR[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The glyph a line-drawing stand-in shows when the terminal draws it.
char32_t lineShape(LineGlyph line) {
    switch (line) {
        case LineGlyph::HorizontalLine:
            return U'─';
        case LineGlyph::VerticalLine:
            return U'│';
        case LineGlyph::UpperLeftCorner:
            return U'┌';
        case LineGlyph::UpperRightCorner:
            return U'┐';
        case LineGlyph::LowerLeftCorner:
            return U'└';
        case LineGlyph::LowerRightCorner:
            return U'┘';
        case LineGlyph::LeftTee:
            return U'├';
        case LineGlyph::RightTee:
            return U'┤';
        case LineGlyph::TopTee:
            return U'┬';
        case LineGlyph::BottomTee:
            return U'┴';
        case LineGlyph::Cross:
            return U'┼';
        case LineGlyph::Block:
            return U'█';
        case LineGlyph::LightShade:
            return U'░';
        case LineGlyph::MediumShade:
            return U'▒';
        case LineGlyph::Diamond:
            return U'◆';
        case LineGlyph::Degree:
            return U'°';
        case LineGlyph::PlusMinus:
            return U'±';
        case LineGlyph::Bullet:
            return U'·';
        case LineGlyph::LessEqual:
            return U'≤';
        case LineGlyph::GreaterEqual:
            return U'≥';
        case LineGlyph::Pi:
            return U'π';
        case LineGlyph::Sterling:
            return U'£';
        case LineGlyph::ArrowLeft:
            return U'←';
        case LineGlyph::ArrowRight:
            return U'→';
        case LineGlyph::ArrowUp:
            return U'↑';
        case LineGlyph::ArrowDown:
            return U'↓';
        case LineGlyph::None:
            break;
    }
    return 0;
}

// A string capability of the loaded entry without its padding, "" if absent.
std::string entryString(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) {
        return {};
    }
    std::string plain;
    for (const char* c = value; *c != '\0'; ++c) {
        const char* end = std::strchr(c, '>');
        if (c[0] == '$' && c[1] == '<' && end != nullptr) {
            c = end;
        } else {
            plain += *c;
        }
    }
    return plain;
}

// What the loaded entry says about the terminal, and so how each cell of a
// frame must look on it.
struct Entry {
    bool utf8 = true;
    int colours = 0;
    bool backColourErase = false;
    std::string acsc, smacs, csr, civis, cvvis;

    static Entry loaded(bool utf8) {
        Entry entry;
        entry.utf8 = utf8;
        entry.colours = std::max(tigetnum("colors"), 0);
        entry.backColourErase = tigetflag("bce") > 0;
        entry.acsc = entryString("acsc");
        entry.smacs = entryString("smacs");
        entry.csr = entryString("csr");
        entry.civis = entryString("civis");
        entry.cvvis = entryString("cvvis");
        return entry;
    }

    bool drawsLine(char32_t shape) const {
        for (const LineLetter& line : LINE_LETTERS) {
            if (line.glyph != shape) {
                continue;
            }
            for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
                if (acsc[i] == line.letter) {
                    return !smacs.empty();
                }
            }
        }
        return false;
    }

    char32_t glyphOf(std::uint8_t code) const {
        if (utf8) {
            return cp437ToUnicode(code);
        }
        Cp437StandIn standIn = cp437StandIn(code);
        char32_t shape = lineShape(standIn.line);
        return shape != 0 && drawsLine(shape) ? shape : static_cast<char32_t>(standIn.ascii);
    }

    // 16 colours and more: bright foregrounds as colours 8-15. 8 colours:
    // bright as bold. None: reverse video where the background is not black,
    // bold where the foreground is bright.
    ModelCell cellOf(std::uint8_t code, std::uint8_t attribute) const {
        ModelCell cell;
        cell.glyph = glyphOf(code);
        cell.blink = (attribute & 0x80) != 0;
        bool bright = (attribute & 0x08) != 0;
        if (colours >= 8) {
            cell.fg =
                static_cast<short>(PC_COLOUR[attribute & 7] + (colours >= 16 && bright ? 8 : 0));
            cell.bg = PC_COLOUR[attribute >> 4 & 7];
            cell.bold = bright && colours < 16;
        } else {
            cell.reverse = (attribute & 0x70) != 0;
            cell.bold = bright;
        }
        return visibleCell(cell);
    }
};

std::string describe(const ModelCell& cell) {
    std::string text = "'";
    appendUtf8(cell.glyph, text);
    text += "' fg " + std::to_string(cell.fg) + " bg " + std::to_string(cell.bg);
    text += cell.bold ? " bold" : "";
    text += cell.blink ? " blink" : "";
    text += cell.reverse ? " reverse" : "";
    return text;
}

// Where the model differs from the frame; "" when it shows the frame. Beyond
// the 80x25 text screen a larger terminal stays blank.
std::string differences(const TerminalModel& model, const Cells& cells, const Entry& entry,
                        int rows, int cols) {
    std::string report;
    int count = 0;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            bool onText = row < SCREEN_ROWS && col < SCREEN_COLS;
            std::size_t at = static_cast<std::size_t>(row * SCREEN_COLS + col) * 2;
            ModelCell want = onText ? entry.cellOf(cells[at], cells[at + 1]) : ModelCell{};
            ModelCell got = visibleCell(model.cell(row, col));
            if (want == got || ++count > 6) {
                continue;
            }
            char frameCell[32] = "";
            if (onText) {
                std::snprintf(frameCell, sizeof frameCell, " (code %02X attribute %02X)", cells[at],
                              cells[at + 1]);
            }
            report += "row " + std::to_string(row) + " col " + std::to_string(col) + frameCell +
                      ": want " + describe(want) + ", shows " + describe(got) + "\n";
        }
    }
    if (count > 6) {
        report += std::to_string(count) + " cells differ\n";
    }
    return report;
}

// ---- The frames of an editing session ------------------------------------------

enum class Edit {
    SomeCells,
    ScrollUp,
    ScrollDown,
    Repaint,
    Attributes,
    RowEnds,
    Box,
    CursorOnly,
    Notice,
    Forget
};

const char* editName(Edit edit) {
    constexpr const char* NAMES[] = {"cells",      "scroll up", "scroll down", "repaint",
                                     "attributes", "row ends",  "box",         "cursor only",
                                     "notice",     "forget"};
    return NAMES[static_cast<int>(edit)];
}

// The text rows of the editor, moved by its one-row scrolls.
constexpr int TEXT_TOP = 2;
constexpr int TEXT_BOTTOM = 23;

void putCell(Cells& cells, int row, int col, std::uint8_t code, std::uint8_t attribute) {
    std::size_t at = static_cast<std::size_t>(row * SCREEN_COLS + col) * 2;
    cells[at] = code;
    cells[at + 1] = attribute;
}

// The text from col on, then blanks of the same attribute to the row's end.
void putLine(Cells& cells, int row, int col, std::string_view text, std::uint8_t attribute) {
    for (int c = 0; c < col; ++c) {
        putCell(cells, row, c, ' ', attribute);
    }
    for (int c = col; c < SCREEN_COLS; ++c) {
        std::size_t i = static_cast<std::size_t>(c - col);
        putCell(cells, row, c, i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ',
                attribute);
    }
}

// The text rows take the contents of the rows one below (up) or one above
// (down); the row left over is the caller's to draw.
void moveRows(Cells& cells, bool up) {
    constexpr std::size_t ROW_BYTES = SCREEN_COLS * 2;
    std::uint8_t* top = cells.data() + TEXT_TOP * ROW_BYTES;
    std::memmove(up ? top : top + ROW_BYTES, up ? top + ROW_BYTES : top,
                 (TEXT_BOTTOM - TEXT_TOP) * ROW_BYTES);
}

// Random but seeded edits of the sort the program makes to its screen.
class EditingSession {
  public:
    explicit EditingSession(std::uint32_t seed) : random(seed) {
        for (int row = 0; row < SCREEN_ROWS; ++row) {
            putLine(screen, row, 0, "", 0x07);
        }
    }
    const Cells& cells() const { return screen; }

    Edit edit() {
        int roll = pick(0, 99);
        Edit edit = roll < 20   ? Edit::SomeCells
                    : roll < 33 ? Edit::ScrollUp
                    : roll < 42 ? Edit::ScrollDown
                    : roll < 47 ? Edit::Repaint
                    : roll < 59 ? Edit::Attributes
                    : roll < 72 ? Edit::RowEnds
                    : roll < 82 ? Edit::Box
                    : roll < 92 ? Edit::CursorOnly
                    : roll < 95 ? Edit::Notice
                                : Edit::Forget;
        switch (edit) {
            case Edit::SomeCells:
                changeCells();
                break;
            case Edit::ScrollUp:
            case Edit::ScrollDown:
                moveRows(screen, edit == Edit::ScrollUp);
                textRow(edit == Edit::ScrollUp ? TEXT_BOTTOM : TEXT_TOP);
                break;
            case Edit::Repaint:
                repaint();
                break;
            case Edit::Attributes:
                changeAttributes();
                break;
            case Edit::RowEnds:
                rowWithBlankEnd();
                break;
            case Edit::Box:
                box();
                break;
            case Edit::CursorOnly:
                break;  // an arrow key: the same cells, the cursor elsewhere
            case Edit::Notice:
                break;  // the terminal too small for a while, then large enough again
            case Edit::Forget:
                break;  // the same frame, to a terminal that shows something else
        }
        return edit;
    }

  private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    std::uint8_t byte(int low = 0, int high = 255) {
        return static_cast<std::uint8_t>(pick(low, high));
    }

    // Mostly the program's usual colours, now and then any attribute at all.
    std::uint8_t attribute() {
        constexpr std::uint8_t USUAL[] = {0x07, 0x1E, 0x70, 0x1F, 0x4F, 0x30,
                                          0x0F, 0x08, 0x00, 0x77, 0x8E, 0xF1};
        return pick(0, 9) < 7 ? USUAL[pick(0, std::size(USUAL) - 1)] : byte();
    }
    // Printable ASCII (the line-drawing letters among it) and blanks.
    std::uint8_t wordCharacter() { return pick(0, 5) == 0 ? ' ' : byte(0x21, 0x7E); }

    void textRow(int row) {
        for (int col = 0; col < SCREEN_COLS;) {
            std::uint8_t look = attribute();
            int kind = pick(0, 9);
            for (int n = pick(1, 24); n > 0 && col < SCREEN_COLS; --n, ++col) {
                std::uint8_t code = kind < 6   ? wordCharacter()
                                    : kind < 7 ? (pick(0, 3) == 0 ? 0 : ' ')
                                    : kind < 9 ? byte()
                                               : byte(0xB0, 0xDF);
                putCell(screen, row, col, code, look);
            }
        }
    }

    void changeCells() {
        for (int n = pick(1, 6); n > 0; --n) {
            bool corner = pick(0, 4) == 0;  // the bottom right cell, the last to write
            putCell(screen, corner ? SCREEN_ROWS - 1 : pick(0, SCREEN_ROWS - 1),
                    corner ? SCREEN_COLS - 1 : pick(0, SCREEN_COLS - 1), byte(), attribute());
        }
    }

    void repaint() {
        std::uint8_t blankLook = attribute();
        bool blank = pick(0, 3) == 0;
        for (int row = 0; row < SCREEN_ROWS; ++row) {
            if (blank) {
                putLine(screen, row, 0, "", blankLook);
            } else {
                textRow(row);
            }
        }
    }

    // A highlight laid over a run of cells: their characters stay.
    void changeAttributes() {
        int row = pick(0, SCREEN_ROWS - 1);
        int from = pick(0, SCREEN_COLS - 1);
        int to = pick(from + 1, SCREEN_COLS);
        std::uint8_t look = attribute();
        for (int col = from; col < to; ++col) {
            screen[static_cast<std::size_t>(row * SCREEN_COLS + col) * 2 + 1] = look;
        }
    }

    // Text, then blanks to the row's end in the text's attribute or another,
    // the last of them perhaps in a third.
    void rowWithBlankEnd() {
        int row = pick(0, SCREEN_ROWS - 1);
        int textEnd = pick(0, SCREEN_COLS - 1);
        std::uint8_t textLook = attribute();
        std::uint8_t blankLook = pick(0, 2) == 0 ? textLook : attribute();
        std::uint8_t lastLook = pick(0, 1) == 0 ? blankLook : attribute();
        int split = pick(textEnd, SCREEN_COLS);
        for (int col = 0; col < SCREEN_COLS; ++col) {
            if (col < textEnd) {
                putCell(screen, row, col, wordCharacter(), textLook);
            } else {
                putCell(screen, row, col, pick(0, 4) == 0 ? 0 : ' ',
                        col < split ? blankLook : lastLook);
            }
        }
    }

    // A framed box in single or double lines, a divider with tees, a line of
    // text and sometimes a scroll bar of shades and arrows.
    void box() {
        struct Frame {
            std::uint8_t upperLeft, upperRight, lowerLeft, lowerRight, across, down, leftTee,
                rightTee;
        };
        constexpr Frame SINGLE{0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3, 0xC3, 0xB4};
        constexpr Frame DOUBLE{0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA, 0xCC, 0xB9};
        const Frame& style = pick(0, 1) == 0 ? SINGLE : DOUBLE;
        int height = pick(3, 12);
        int width = pick(3, 50);
        int top = pick(0, SCREEN_ROWS - height);
        int left = pick(0, SCREEN_COLS - width);
        int bottomRow = top + height - 1;
        int right = left + width - 1;
        std::uint8_t look = attribute();
        bool divider = height >= 5;
        for (int row = top; row <= bottomRow; ++row) {
            bool edge = row == top || row == bottomRow || (divider && row == top + 2);
            for (int col = left; col <= right; ++col) {
                std::uint8_t code = edge ? style.across : ' ';
                if (col == left || col == right) {
                    code = row == top         ? (col == left ? style.upperLeft : style.upperRight)
                           : row == bottomRow ? (col == left ? style.lowerLeft : style.lowerRight)
                           : edge             ? (col == left ? style.leftTee : style.rightTee)
                                              : style.down;
                }
                putCell(screen, row, col, code, look);
            }
        }
        for (int col = left + 1; col < right && height > 3; ++col) {
            putCell(screen, top + 1, col, wordCharacter(), look);
        }
        if (height > 4 && pick(0, 1) == 0) {
            putCell(screen, top + 1, right, 0x18, look);
            for (int row = top + 2; row < bottomRow - 1; ++row) {
                putCell(screen, row, right, pick(0, 3) == 0 ? 0xDB : 0xB1, look);
            }
            putCell(screen, bottomRow - 1, right, 0x19, look);
        }
    }

    std::mt19937 random;
    Cells screen = Cells(SCREEN_BYTES);
};

// ---- The terminal under test ---------------------------------------------------

struct TerminalCase {
    const char* term;
    bool utf8;
    int rows = SCREEN_ROWS;
    int cols = SCREEN_COLS;
};

void PrintTo(const TerminalCase& terminal, std::ostream* os) {
    *os << terminal.term << (terminal.utf8 ? " in UTF-8 " : " in ASCII ") << terminal.rows << "x"
        << terminal.cols;
}

std::string caseName(const ::testing::TestParamInfo<TerminalCase>& info) {
    std::string name = info.param.term;
    for (char& c : name) {
        c = c == '-' ? '_' : c;
    }
    name += info.param.utf8 ? "_utf8" : "_ascii";
    if (info.param.rows != SCREEN_ROWS || info.param.cols != SCREEN_COLS) {
        name += "_" + std::to_string(info.param.rows) + "x" + std::to_string(info.param.cols);
    }
    return name;
}

// Where the terminal layer puts the cursor after a frame: on the screen,
// shown normally (1) or very visible (2); off it (row -1), hidden.
struct Cursor {
    int row = -1;
    int col = 0;
    int visibility = 0;
};

// A writer set up from a real terminfo entry, loaded without a terminal, and
// a model of that terminal.
class FrameWriterOnTerminal : public ::testing::TestWithParam<TerminalCase> {
  protected:
    void SetUp() override {
        const TerminalCase& terminal = GetParam();
        previous = cur_term;
        int fd = open("/dev/null", O_RDWR);
        int error = 0;
        loaded = setupterm(terminal.term, fd, &error) == OK;
        close(fd);
        ASSERT_TRUE(loaded) << "no terminfo entry for " << terminal.term;
        writer.setUp(terminal.utf8);
        writer.setSize(terminal.rows, terminal.cols);
        writer.forget();
        entry = Entry::loaded(terminal.utf8);
        model.emplace(ModelSetUp{terminal.rows, terminal.cols, terminal.utf8, entry.colours,
                                 entry.backColourErase, entry.acsc});
    }
    void TearDown() override {
        if (loaded) {
            TERMINAL* mine = cur_term;
            set_curterm(previous);
            del_curterm(mine);
        }
    }

    // The bytes of one frame as the terminal layer sends it: the cells, then
    // the cursor.
    std::string present(const Cells& cells, const Cursor& cursor) {
        std::string out;
        writer.drawFrame(cells.data(), out);
        if (cursor.row < 0) {
            writer.setCursorVisibility(0, out);
        } else {
            writer.moveCursor(cursor.row, cursor.col, out);
            writer.setCursorVisibility(cursor.visibility, out);
        }
        return out;
    }

    // Sends the bytes to the model, which must then show the cells and the
    // cursor.
    ::testing::AssertionResult shows(const std::string& bytes, const Cells& cells,
                                     const Cursor& cursor) {
        try {
            model->feed(bytes);
        } catch (const std::runtime_error& error) {
            return ::testing::AssertionFailure() << "the terminal cannot read " << error.what();
        }
        std::string wrong = differences(*model, cells, entry, GetParam().rows, GetParam().cols);
        if (!wrong.empty()) {
            return ::testing::AssertionFailure() << wrong;
        }
        bool onScreen = cursor.row >= 0;
        if (onScreen && (model->cursorRow() != cursor.row || model->cursorCol() != cursor.col)) {
            return ::testing::AssertionFailure()
                   << "the cursor is at " << model->cursorRow() << "," << model->cursorCol()
                   << ", not " << cursor.row << "," << cursor.col;
        }
        if (!entry.civis.empty() && model->cursorVisible() != onScreen) {
            return ::testing::AssertionFailure()
                   << "the cursor is " << (onScreen ? "hidden" : "shown");
        }
        if (onScreen && !entry.cvvis.empty() &&
            model->cursorVeryVisible() != (cursor.visibility == 2)) {
            return ::testing::AssertionFailure() << "the cursor is not as visible as asked";
        }
        return ::testing::AssertionSuccess();
    }

    // Sends the bytes of the too-small notice to the model: the text alone
    // in plain video at the top left, the cursor hidden.
    ::testing::AssertionResult showsNotice(const std::string& bytes, std::string_view text) {
        try {
            model->feed(bytes);
        } catch (const std::runtime_error& error) {
            return ::testing::AssertionFailure() << "the terminal cannot read " << error.what();
        }
        for (int row = 0; row < GetParam().rows; ++row) {
            for (int col = 0; col < GetParam().cols; ++col) {
                std::size_t i = static_cast<std::size_t>(col);
                ModelCell want;
                want.glyph = row == 0 && i < text.size() ? static_cast<char32_t>(text[i]) : U' ';
                ModelCell got = visibleCell(model->cell(row, col));
                if (got != want) {
                    return ::testing::AssertionFailure()
                           << "row " << row << " col " << col << " shows " << describe(got);
                }
            }
        }
        if (!entry.civis.empty() && model->cursorVisible()) {
            return ::testing::AssertionFailure() << "the cursor is shown";
        }
        return ::testing::AssertionSuccess();
    }

    FrameWriter writer;
    Entry entry;
    std::optional<TerminalModel> model;

  private:
    TERMINAL* previous = nullptr;
    bool loaded = false;
};

// Mostly a step or two from where the cursor was, as typing and the arrow
// keys move it; now and then anywhere, or off the screen.
Cursor nextCursor(const Cursor& last, std::mt19937& random) {
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    int roll = pick(0, 9);
    if (roll == 0) {
        return Cursor{};
    }
    if (roll < 6 && last.row >= 0) {
        return Cursor{std::clamp(last.row + pick(-1, 1), 0, SCREEN_ROWS - 1),
                      std::clamp(last.col + pick(-5, 5), 0, SCREEN_COLS - 1), last.visibility};
    }
    return Cursor{pick(0, SCREEN_ROWS - 1), pick(0, SCREEN_COLS - 1), pick(1, 2)};
}

// Every frame shows exactly its cells, and drawing it again costs nothing.
// Now and then the terminal is given back showing anything at all, in any
// pen and character set: forget() then redraws everything. Now and then it
// is too small for a while and shows the notice instead.
TEST_P(FrameWriterOnTerminal, EveryFrameOfAnEditingSessionShowsExactlyItsCells) {
    EditingSession session(20250611);
    std::mt19937 random(4242);
    Cursor cursor;
    for (int step = 0; step < 600; ++step) {
        Edit edit = session.edit();
        if (edit == Edit::Forget) {
            model->scramble(random);
            model->feed(entry.smacs);
            writer.forget();
        }
        if (edit == Edit::Notice) {
            constexpr std::string_view NOTICE = "Please enlarge the terminal to 80x25";
            std::string bytes;
            writer.drawNotice(std::string(NOTICE), bytes);
            ASSERT_TRUE(showsNotice(bytes, NOTICE))
                << "frame " << step << ": " << escapedBytes(bytes);
            writer.forget();  // large enough again: the terminal layer starts afresh
        }
        cursor = nextCursor(cursor, random);
        std::string bytes = present(session.cells(), cursor);
        ASSERT_TRUE(shows(bytes, session.cells(), cursor))
            << "frame " << step << " (" << editName(edit) << "), " << bytes.size()
            << " bytes: " << escapedBytes(bytes);
        EXPECT_EQ(escapedBytes(present(session.cells(), cursor)), "")
            << "frame " << step << " drawn again";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, FrameWriterOnTerminal,
    ::testing::Values(TerminalCase{"xterm-256color", true}, TerminalCase{"xterm-256color", false},
                      TerminalCase{"xterm", true}, TerminalCase{"xterm", false},
                      TerminalCase{"tmux-256color", true}, TerminalCase{"screen", false},
                      TerminalCase{"vt220", true}, TerminalCase{"vt220", false},
                      TerminalCase{"vt100", false}, TerminalCase{"xterm-256color", true, 30, 80},
                      TerminalCase{"xterm-256color", true, 25, 100}),
    caseName);

// ---- The editor's one-row scroll -----------------------------------------------

// The editor's screen: a menu bar, a frame line, the script's lines and a
// status line.
Cells editorScreen() {
    Cells cells(SCREEN_BYTES);
    putLine(cells, 0, 1, "File  Edit  Block  Search  Run  Options", 0x70);
    for (int col = 0; col < SCREEN_COLS; ++col) {
        putCell(cells, 1, col, 0xCD, 0x1F);
    }
    for (int row = TEXT_TOP; row <= TEXT_BOTTOM; ++row) {
        putLine(cells, row, 0, "", 0x1E);
    }
    putLine(cells, SCREEN_ROWS - 1, 1, "Line 1  Col 1  Insert", 0x30);
    return cells;
}

void scriptLine(Cells& cells, int row, int number) {
    std::string text = "ASK " + std::to_string(number) + " How many hours a week are you on";
    text += number % 3 == 0 ? " the board?" : " line?";
    putLine(cells, row, 2 + number % 4, text, 0x1E);
}

using FrameWriterScrolls = FrameWriterOnTerminal;

// Moving the script's lines by one row, up or down, with the new line drawn,
// is a scroll of the text rows: a scroll region and an index or reverse
// index, far cheaper than drawing them all again.
TEST_P(FrameWriterScrolls, AOneRowScrollOfTheTextRowsIsAScrollNotARepaint) {
    Cells cells = editorScreen();
    int first = 100;
    for (int row = TEXT_TOP; row <= TEXT_BOTTOM; ++row) {
        scriptLine(cells, row, first + row - TEXT_TOP);
    }
    Cursor cursor{5, 10, 1};
    std::string full = present(cells, cursor);
    ASSERT_TRUE(shows(full, cells, cursor));
    std::string region = tiparm(entry.csr.c_str(), TEXT_TOP, TEXT_BOTTOM);
    for (bool up : {true, false}) {
        for (int n = 0; n < 12; ++n) {
            moveRows(cells, up);
            first += up ? 1 : -1;
            int newRow = up ? TEXT_BOTTOM : TEXT_TOP;
            scriptLine(cells, newRow, first + newRow - TEXT_TOP);
            std::string bytes = present(cells, cursor);
            std::string seen = escapedBytes(bytes);
            EXPECT_NE(bytes.find(region), std::string::npos) << seen;
            EXPECT_LT(bytes.size(), 300u) << seen;
            EXPECT_LT(bytes.size() * 4, full.size()) << seen;
            ASSERT_TRUE(shows(bytes, cells, cursor)) << (up ? "up " : "down ") << n << ": " << seen;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Terminals, FrameWriterScrolls,
                         ::testing::Values(TerminalCase{"xterm-256color", true},
                                           TerminalCase{"xterm", false},
                                           TerminalCase{"tmux-256color", true},
                                           TerminalCase{"vt100", false},
                                           TerminalCase{"xterm-256color", true, 30, 80}),
                         caseName);

}  // namespace
