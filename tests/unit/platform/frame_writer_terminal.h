#pragma once
// A model of the terminal the frame writer talks to: a grid of glyphs with
// colours and video attributes, a cursor, a scroll region and the two
// character sets. It understands exactly the sequences that the terminfo
// entries of the tested terminals (xterm, xterm-256color, tmux-256color,
// screen, vt100, vt220) produce for the capabilities the writer uses, and
// throws on any other byte sequence, on a cursor sent off the screen and on
// a line-drawing character the entry does not list: the tests judge the
// writer by what its bytes do to this screen.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct ModelCell {
    char32_t glyph = U' ';
    short fg = -1;  // terminal colour number; -1 the terminal's default
    short bg = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool operator==(const ModelCell&) const = default;
};

// What the eye sees of a cell: a blank in normal video shows only its
// background, whatever its foreground, bold or blink.
inline ModelCell visibleCell(ModelCell cell) {
    if (cell.glyph == U' ' && !cell.reverse) {
        cell.fg = -1;
        cell.bold = false;
        cell.blink = false;
    }
    return cell;
}

// Bytes as a terminfo source writes them: \E for escape, ^X for controls.
inline std::string escapedBytes(std::string_view bytes) {
    std::string text;
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        if (byte == 0x1B) {
            text += "\\E";
        } else if (byte == '\r') {
            text += "\\r";
        } else if (byte == '\n') {
            text += "\\n";
        } else if (byte < 0x20) {
            text += '^';
            text += static_cast<char>(byte + 0x40);
        } else if (byte >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            text += hex;
        } else {
            text += c;
        }
    }
    return text;
}

// The line-drawing characters by their letters in a terminfo "acsc" string,
// as the curses alternate character set names them.
struct LineLetter {
    char letter;
    char32_t glyph;
};
inline constexpr LineLetter LINE_LETTERS[] = {
    {'q', U'─'}, {'x', U'│'}, {'l', U'┌'}, {'k', U'┐'}, {'m', U'└'}, {'j', U'┘'}, {'t', U'├'},
    {'u', U'┤'}, {'w', U'┬'}, {'v', U'┴'}, {'n', U'┼'}, {'`', U'◆'}, {'a', U'▒'}, {'h', U'░'},
    {'0', U'█'}, {'f', U'°'}, {'g', U'±'}, {'~', U'·'}, {'y', U'≤'}, {'z', U'≥'}, {'{', U'π'},
    {'}', U'£'}, {'|', U'≠'}, {',', U'←'}, {'+', U'→'}, {'-', U'↑'}, {'.', U'↓'}, {'i', U'☃'},
    {'o', U'⎺'}, {'p', U'⎻'}, {'r', U'⎼'}, {'s', U'⎽'},
};

struct ModelSetUp {
    int rows = 25;
    int cols = 80;
    bool utf8 = true;
    int colours = 0;               // how many the entry has; 0 none
    bool backColourErase = false;  // erasing paints the current background
    std::string acsc;              // the entry's line-drawing characters
};

class TerminalModel {
  public:
    explicit TerminalModel(const ModelSetUp& terminal)
        : kind(terminal),
          cells(static_cast<std::size_t>(terminal.rows * terminal.cols)),
          bottom(terminal.rows - 1) {
        for (std::size_t i = 0; i + 1 < kind.acsc.size(); i += 2) {
            for (const LineLetter& line : LINE_LETTERS) {
                if (line.letter == kind.acsc[i]) {
                    lineSet[static_cast<unsigned char>(kind.acsc[i + 1]) & 0x7F] = line.glyph;
                }
            }
        }
    }

    // Applies the bytes; throws std::runtime_error on anything not understood.
    void feed(std::string_view bytes) {
        input = bytes;
        pos = 0;
        while (pos < input.size()) {
            start = pos;
            step();
        }
    }

    const ModelCell& cell(int atRow, int atCol) const {
        return cells[static_cast<std::size_t>(atRow * kind.cols + atCol)];
    }
    int cursorRow() const { return row; }
    int cursorCol() const { return col; }
    bool cursorVisible() const { return visible; }
    bool cursorVeryVisible() const { return veryVisible; }

    // What another program may leave behind: any text in any colours, any
    // pen, the cursor anywhere, perhaps waiting to wrap.
    void scramble(std::mt19937& random) {
        auto pick = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        auto colour = [&] { return static_cast<short>(kind.colours > 0 ? pick(-1, 7) : -1); };
        for (ModelCell& c : cells) {
            c = ModelCell{static_cast<char32_t>(pick(0x21, 0x7E)),
                          colour(),
                          colour(),
                          pick(0, 1) == 1,
                          pick(0, 1) == 1,
                          pick(0, 1) == 1};
        }
        pen =
            ModelCell{U' ', colour(), colour(), pick(0, 1) == 1, pick(0, 1) == 1, pick(0, 1) == 1};
        row = pick(0, kind.rows - 1);
        col = pick(0, kind.cols - 1);
        wrapPending = pick(0, 1) == 1;
        if (wrapPending) {
            col = kind.cols - 1;
        }
        // Any character set and mode, as a binary file printed in the shell
        // leaves them.
        firstSetDraws = pick(0, 1) == 1;
        secondSetDraws = pick(0, 1) == 1;
        shifted = pick(0, 1) == 1;
        insertMode = pick(0, 1) == 1;
        originMode = pick(0, 1) == 1;
        reverseScreen = pick(0, 1) == 1;
        autowrap = pick(0, 1) == 1;
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        std::size_t from = start > 24 ? start - 24 : 0;
        throw std::runtime_error(what + " at byte " + std::to_string(start) + ": ..." +
                                 escapedBytes(input.substr(from, start - from)) + " >>" +
                                 escapedBytes(input.substr(start, 24)));
    }

    unsigned char next() {
        if (pos >= input.size()) {
            fail("a sequence cut off");
        }
        return static_cast<unsigned char>(input[pos++]);
    }

    void step() {
        unsigned char byte = next();
        switch (byte) {
            case 0x1B:
                escape();
                return;
            case '\r':
                col = 0;
                wrapPending = false;
                return;
            case '\n':
                lineFeed();
                return;
            case '\b':
                if (col == 0) {
                    fail("backspace at the left margin");
                }
                --col;
                wrapPending = false;
                return;
            case 0x0E:  // SO: the second set, which curses made the line set (enacs)
                shifted = true;
                return;
            case 0x0F:  // SI
                shifted = false;
                return;
        }
        if (byte < 0x20 || byte == 0x7F) {
            fail("a control character");
        }
        if (byte < 0x80) {
            print(byte);
        } else if (!kind.utf8) {
            fail("an 8-bit byte to a terminal without UTF-8");
        } else {
            print(utf8Character(byte));
        }
    }

    char32_t utf8Character(unsigned char lead) {
        int more = 0;
        char32_t c = 0;
        if ((lead & 0xE0) == 0xC0) {
            more = 1;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            more = 2;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            more = 3;
            c = lead & 0x07;
        } else {
            fail("not UTF-8");
        }
        for (int i = 0; i < more; ++i) {
            unsigned char byte = next();
            if ((byte & 0xC0) != 0x80) {
                fail("broken UTF-8");
            }
            c = c << 6 | (byte & 0x3F);
        }
        constexpr char32_t LEAST[] = {0, 0x80, 0x800, 0x10000};
        if (c < LEAST[more]) {
            fail("overlong UTF-8");
        }
        return c;
    }

    void escape() {
        unsigned char kindOf = next();
        if (kindOf == '[') {
            controlSequence();
        } else if (kindOf == '(' || kindOf == ')') {
            unsigned char set = next();
            if (set != '0' && set != 'B') {
                fail("an unknown character set");
            }
            (kindOf == '(' ? firstSetDraws : secondSetDraws) = set == '0';
        } else if (kindOf == 'M') {
            reverseIndex();
        } else if (kindOf == 'D') {
            lineFeed();
        } else {
            fail("an unknown escape sequence");
        }
    }

    void controlSequence() {
        bool privateMode = input.size() > pos && input[pos] == '?';
        if (privateMode) {
            ++pos;
        }
        std::vector<int> params{-1};
        unsigned char byte = next();
        for (; (byte >= '0' && byte <= '9') || byte == ';'; byte = next()) {
            if (byte == ';') {
                params.push_back(-1);
            } else {
                int& value = params.back();
                value = (value < 0 ? 0 : value * 10) + (byte - '0');
            }
        }
        if (privateMode && byte != 'h' && byte != 'l') {
            fail("an unknown private sequence");
        }
        auto param = [&](std::size_t i, int fallback) {
            return i < params.size() && params[i] > 0 ? params[i] : fallback;
        };
        auto most = [&](std::size_t count) {
            if (params.size() > count) {
                fail("too many parameters");
            }
        };
        switch (byte) {
            case 'H':
                most(2);
                moveTo(param(0, 1) - 1, param(1, 1) - 1);
                return;
            case 'r':
                most(2);
                setRegion(param(0, 1) - 1, param(1, kind.rows) - 1);
                return;
            case 'A':
            case 'B':
            case 'C':
            case 'D':
                most(1);
                moveBy(byte, param(0, 1));
                return;
            case 'G':
                most(1);
                moveTo(row, param(0, 1) - 1);
                return;
            case 'd':
                most(1);
                moveTo(param(0, 1) - 1, col);
                return;
            case 'K':
                most(1);
                if (params[0] > 0) {
                    fail("an unknown erase");
                }
                blankCells(row, col, kind.cols);
                return;
            case 'J':
                most(1);
                eraseScreen(params[0] < 0 ? 0 : params[0]);
                return;
            case 'm':
                for (std::size_t i = 0; i < params.size(); ++i) {
                    graphicRendition(params, i);
                }
                return;
            case 'h':
            case 'l':
                for (int mode : params) {
                    setMode(privateMode, mode, byte == 'h');
                }
                return;
        }
        fail("an unknown control sequence");
    }

    void setMode(bool privateMode, int mode, bool set) {
        if (privateMode && mode == 6) {
            originMode = set;
        } else if (privateMode && mode == 5) {
            reverseScreen = set;
        } else if (privateMode && mode == 7) {
            autowrap = set;
        } else if (!privateMode && mode == 4) {
            insertMode = set;
        } else if (privateMode && mode == 25) {
            visible = set;
        } else if (privateMode && mode == 12) {
            veryVisible = set;  // xterm: a blinking cursor
        } else if (!privateMode && mode == 34) {
            veryVisible = !set;  // screen and tmux: 34l is very visible
        } else {
            fail("an unknown mode");
        }
    }

    void graphicRendition(const std::vector<int>& params, std::size_t& i) {
        int p = params[i] < 0 ? 0 : params[i];
        auto colour = [&](int number) {
            if (number >= kind.colours) {
                fail("a colour the terminal does not have");
            }
            return static_cast<short>(number);
        };
        if (p == 0) {
            pen = ModelCell{};
        } else if (p == 1) {
            pen.bold = true;
        } else if (p == 5) {
            pen.blink = true;
        } else if (p == 7) {
            pen.reverse = true;
        } else if (p >= 30 && p <= 37) {
            pen.fg = colour(p - 30);
        } else if (p >= 40 && p <= 47) {
            pen.bg = colour(p - 40);
        } else if (p >= 90 && p <= 97) {
            pen.fg = colour(p - 90 + 8);
        } else if (p >= 100 && p <= 107) {
            pen.bg = colour(p - 100 + 8);
        } else if ((p == 38 || p == 48) && i + 2 < params.size() && params[i + 1] == 5) {
            (p == 38 ? pen.fg : pen.bg) = colour(params[i + 2]);
            i += 2;
        } else {
            fail("an unknown graphic rendition " + std::to_string(p));
        }
    }

    void print(char32_t c) {
        // The model draws as a terminal in its usual modes does; one that
        // another program left otherwise would show something else.
        if (insertMode || originMode || reverseScreen || !autowrap) {
            fail("a character written in a mode the writer did not put back");
        }
        if (wrapPending) {
            col = 0;
            lineFeed();
        }
        bool lineDrawing = shifted ? secondSetDraws : firstSetDraws;
        if (lineDrawing && c > U' ' && c < 0x80) {
            c = lineSet[c];
            if (c == 0) {
                fail("a line-drawing character the entry does not have");
            }
        }
        ModelCell& target = cells[static_cast<std::size_t>(row * kind.cols + col)];
        target = pen;
        target.glyph = c;
        if (col == kind.cols - 1) {
            wrapPending = true;  // am and xenl: the margin waits for the next character
        } else {
            ++col;
        }
    }

    void moveTo(int toRow, int toCol) {
        if (toRow < 0 || toRow >= kind.rows || toCol < 0 || toCol >= kind.cols) {
            fail("the cursor sent off the screen");
        }
        row = toRow;
        col = toCol;
        wrapPending = false;
    }

    void moveBy(unsigned char direction, int count) {
        switch (direction) {
            case 'A':
                moveTo(row - count, col);
                break;
            case 'B':
                moveTo(row + count, col);
                break;
            case 'C':
                moveTo(row, col + count);
                break;
            default:
                moveTo(row, col - count);
                break;
        }
    }

    void setRegion(int newTop, int newBottom) {
        if (newTop < 0 || newTop >= newBottom || newBottom >= kind.rows) {
            fail("a scroll region off the screen");
        }
        top = newTop;
        bottom = newBottom;
        moveTo(0, 0);  // setting the region homes the cursor
    }

    void lineFeed() {
        wrapPending = false;
        if (row == bottom) {
            scrollRegion(true);
        } else if (row < kind.rows - 1) {
            ++row;
        }
    }

    void reverseIndex() {
        wrapPending = false;
        if (row == top) {
            scrollRegion(false);
        } else if (row > 0) {
            --row;
        }
    }

    ModelCell erased() const {
        ModelCell blank;
        if (kind.backColourErase) {
            blank.bg = pen.bg;
        }
        return blank;
    }

    void scrollRegion(bool up) {
        auto at = [&](int r) { return cells.begin() + r * kind.cols; };
        if (up) {
            std::copy(at(top + 1), at(bottom + 1), at(top));
            blankCells(bottom, 0, kind.cols);
        } else {
            std::copy_backward(at(top), at(bottom), at(bottom + 1));
            blankCells(top, 0, kind.cols);
        }
    }

    void blankCells(int r, int from, int to) {
        for (int c = from; c < to; ++c) {
            cells[static_cast<std::size_t>(r * kind.cols + c)] = erased();
        }
        wrapPending = false;
    }

    void eraseScreen(int how) {
        if (how != 0 && how != 2) {
            fail("an unknown screen erase");
        }
        for (int r = how == 2 ? 0 : row; r < kind.rows; ++r) {
            blankCells(r, how == 0 && r == row ? col : 0, kind.cols);
        }
    }

    ModelSetUp kind;
    std::vector<ModelCell> cells;
    char32_t lineSet[128] = {};  // what each character draws in the line set
    ModelCell pen;
    int row = 0;
    int col = 0;
    bool wrapPending = false;
    int top = 0;
    int bottom;
    bool firstSetDraws = false;  // ESC ( 0
    bool secondSetDraws = true;  // ESC ) 0, as curses sets it up (enacs)
    bool shifted = false;        // SO
    bool insertMode = false;     // CSI 4 h
    bool originMode = false;     // CSI ? 6 h
    bool reverseScreen = false;  // CSI ? 5 h
    bool autowrap = true;        // CSI ? 7 l switches it off
    bool visible = true;
    bool veryVisible = false;

    std::string_view input;
    std::size_t pos = 0;
    std::size_t start = 0;  // of the sequence being read
};
