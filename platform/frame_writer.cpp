#include "platform/frame_writer.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <term.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/cp437.h"

namespace {

// Where a row starts among a frame's cells, and where a cell is.
std::ptrdiff_t rowStart(int row) {
    return static_cast<std::ptrdiff_t>(row) * SCREEN_COLS;
}
std::size_t cellIndex(int row, int col) {
    return static_cast<std::size_t>(rowStart(row) + col);
}

// PC colour numbers (black, blue, green, cyan, red, magenta, brown, grey)
// in the terminal's numbering, which swaps blue and red, cyan and brown.
constexpr short PC_TO_TERMINAL[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                     COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// A cell that matches no frame: the terminal's content there is not known.
constexpr std::uint32_t UNKNOWN_CELL = 0xFFFFFFFF;

std::uint32_t cellOf(std::uint8_t code, std::uint8_t attribute) {
    return code | static_cast<std::uint32_t>(attribute) << 8;
}
std::uint8_t codeOf(std::uint32_t cell) {
    return static_cast<std::uint8_t>(cell);
}
std::uint8_t attributeOf(std::uint32_t cell) {
    return static_cast<std::uint8_t>(cell >> 8);
}

bool showsBlank(std::uint8_t code) {
    return code == ' ' || code == 0;
}

// A string capability without its padding ("$<5>"), or "" when the
// terminal lacks it. Nothing on a pseudo-terminal needs padding.
std::string capability(const char* name) {
    const char* value = tigetstr(name);
    // (char*)-1 is how curses says "no string capability of that name".
    if (value == nullptr ||
        value == reinterpret_cast<const char*>(-1)) {  // NOLINT(performance-no-int-to-ptr)
        return {};
    }
    std::string plain;
    for (const char* c = value; *c != '\0'; ++c) {
        if (c[0] == '$' && c[1] == '<' && std::strchr(c, '>') != nullptr) {
            c = std::strchr(c, '>');
        } else {
            plain += *c;
        }
    }
    return plain;
}

bool hasFlag(const char* name) {
    return tigetflag(name) > 0;
}

std::string withParameters(const std::string& capability, int first, int second = 0) {
    if (capability.empty()) {
        return {};
    }
    const char* result = tiparm(capability.c_str(), first, second);
    return result != nullptr ? result : "";
}

// A carriage return, then the movement.
std::string afterReturn(const std::string& movement) {
    std::string way(1, '\r');
    way.append(movement);
    return way;
}

// The VT100 line-drawing letter of a line glyph, as the terminal's "acsc"
// capability names them.
char lineLetter(LineGlyph line) {
    switch (line) {
        case LineGlyph::HorizontalLine:
            return 'q';
        case LineGlyph::VerticalLine:
            return 'x';
        case LineGlyph::UpperLeftCorner:
            return 'l';
        case LineGlyph::UpperRightCorner:
            return 'k';
        case LineGlyph::LowerLeftCorner:
            return 'm';
        case LineGlyph::LowerRightCorner:
            return 'j';
        case LineGlyph::LeftTee:
            return 't';
        case LineGlyph::RightTee:
            return 'u';
        case LineGlyph::TopTee:
            return 'w';
        case LineGlyph::BottomTee:
            return 'v';
        case LineGlyph::Cross:
            return 'n';
        case LineGlyph::Block:
            return '0';
        case LineGlyph::LightShade:
            return 'h';
        case LineGlyph::MediumShade:
            return 'a';
        case LineGlyph::Diamond:
            return '`';
        case LineGlyph::Degree:
            return 'f';
        case LineGlyph::PlusMinus:
            return 'g';
        case LineGlyph::Bullet:
            return '~';
        case LineGlyph::LessEqual:
            return 'y';
        case LineGlyph::GreaterEqual:
            return 'z';
        case LineGlyph::Pi:
            return '{';
        case LineGlyph::Sterling:
            return '}';
        case LineGlyph::ArrowLeft:
            return ',';
        case LineGlyph::ArrowRight:
            return '+';
        case LineGlyph::ArrowUp:
            return '-';
        case LineGlyph::ArrowDown:
            return '.';
        case LineGlyph::None:
            break;
    }
    return 0;
}

// The terminal's character for each line-drawing letter it has, 0 for the
// letters it lacks.
std::array<char, 128> lineDrawingSet(const std::string& acsc) {
    std::array<char, 128> set{};
    for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
        auto letter = static_cast<unsigned char>(acsc[i]);
        if (letter < set.size()) {
            set[letter] = acsc[i + 1];
        }
    }
    return set;
}

// Joins consecutive "CSI parameters m" strings into one, as "\E[96m" and
// "\E[40m" make "\E[96;40m"; anything else passes as it is.
class SgrJoiner {
  public:
    explicit SgrJoiner(std::string& target) : out(target) {}
    ~SgrJoiner() { flush(); }
    SgrJoiner(const SgrJoiner&) = delete;
    SgrJoiner& operator=(const SgrJoiner&) = delete;

    void add(const std::string& sequence) {
        if (!isPlainSgr(sequence)) {
            flush();
            out += sequence;
            return;
        }
        std::string parameters = sequence.substr(2, sequence.size() - 3);
        if (!pending.empty()) {
            pending += ';';
        }
        pending += parameters.empty() ? "0" : parameters;
    }

  private:
    static bool isPlainSgr(const std::string& s) {
        if (s.size() < 3 || s[0] != '\x1B' || s[1] != '[' || s.back() != 'm') {
            return false;
        }
        for (std::size_t i = 2; i + 1 < s.size(); ++i) {
            if ((s[i] < '0' || s[i] > '9') && s[i] != ';') {
                return false;
            }
        }
        return true;
    }
    void flush() {
        if (!pending.empty()) {
            out += "\x1B[" + pending + "m";
            pending.clear();
        }
    }

    std::string& out;
    std::string pending;
};

}  // namespace

// ---- Set-up -------------------------------------------------------------------

void FrameWriter::setUp(bool utf8) {
    readCapabilities();
    makePens();
    makeGlyphs(utf8);
    forget();
}

void FrameWriter::readCapabilities() {
    strings = Strings{
        .index = capability("ind"),
        .reverseIndex = capability("ri"),
        .clearEol = capability("el"),
        .clearScreen = capability("clear"),
        .cub1 = capability("cub1"),
        .sgr0 = capability("sgr0"),
        .bold = capability("bold"),
        .blink = capability("blink"),
        .reverse = capability("rev"),
        .smacs = capability("smacs"),
        .rmacs = capability("rmacs"),
        .civis = capability("civis"),
        .cnorm = capability("cnorm"),
        .cvvis = capability("cvvis"),
        .modes = {},
    };
    cup.setUp(capability("cup"), SCREEN_ROWS, SCREEN_COLS);
    csr.setUp(capability("csr"), SCREEN_ROWS, SCREEN_ROWS);
    hpa.setUp(capability("hpa"), SCREEN_COLS);
    vpa.setUp(capability("vpa"), SCREEN_ROWS);
    cuf.setUp(capability("cuf"), SCREEN_COLS + 1);
    cub.setUp(capability("cub"), SCREEN_COLS + 1);
    setaf.setUp(capability("setaf"), 16);
    setab.setUp(capability("setab"), 16);
    int count = tigetnum("colors");
    colours = count >= 8 && !setaf.missing() && !setab.missing();
    brightColours = count >= 16;
    backColourErase = hasFlag("bce");
    lastCellScrolls = hasFlag("am") && !hasFlag("xenl");
    strings.modes = modeReset();
}

// A shell run in between may leave the terminal drawing letters as lines
// (ESC ( 0, or SO with ESC ) 0, as printing a binary file does), in insert
// or origin mode, with reverse video or without autowrap. Frames assume none
// of that. These sequences are ECMA-48's and the VT100's, which every
// terminal that addresses its cursor with CSI understands.
std::string FrameWriter::modeReset() const {
    if (capability("cup").rfind("\x1B[", 0) != 0) {
        return {};
    }
    std::string out = "\x1B(B\x1B)0\x0F";  // G0 ASCII, G1 line drawing, G0 in use
    out += "\x1B[4l\x1B[?6l\x1B[?5l";      // insert, origin and reverse video off
    if (hasFlag("am")) {
        out += "\x1B[?7h";  // autowrap, which the last column relies on
    }
    return out;
}

// The pen of every PC attribute.
void FrameWriter::makePens() {
    for (int attribute = 0; attribute < 256; ++attribute) {
        Pen& look = penOf[static_cast<std::size_t>(attribute)];
        look.blink = (attribute & 0x80) != 0;
        bool bright = (attribute & 0x08) != 0;
        if (colours) {
            look.fg = static_cast<short>(PC_TO_TERMINAL[attribute & 7] +
                                         (brightColours && bright ? 8 : 0));
            look.bg = PC_TO_TERMINAL[attribute >> 4 & 7];
            look.bold = bright && !brightColours;
        } else {
            // No colours: highlights stay visible in reverse video.
            look.reverse = (attribute & 0x70) != 0;
            look.bold = bright;
        }
    }
}

// The bytes of every code page 437 character: UTF-8, or where the locale has
// none, the terminal's line drawing and ASCII stand-ins.
void FrameWriter::makeGlyphs(bool utf8) {
    std::array<char, 128> lineSet = lineDrawingSet(capability("acsc"));
    for (int code = 0; code < 256; ++code) {
        auto byte = static_cast<std::uint8_t>(code);
        Glyph& glyph = glyphOf[byte];
        glyph = Glyph{};
        if (utf8) {
            appendUtf8(cp437ToUnicode(byte), glyph.bytes);
            continue;
        }
        Cp437StandIn standIn = cp437StandIn(byte);
        char letter = lineLetter(standIn.line);
        char drawn = letter != 0 ? lineSet[static_cast<unsigned char>(letter)] : '\0';
        if (drawn != 0 && !strings.smacs.empty()) {
            glyph.bytes = std::string(1, drawn);
            glyph.lineDrawing = true;
        } else {
            glyph.bytes = std::string(1, standIn.ascii);
        }
    }
}

void FrameWriter::Parameterised::setUp(std::string value, int firstCount, int secondCountOf) {
    capability = std::move(value);
    secondCount = secondCountOf;
    made.assign(static_cast<std::size_t>(firstCount) * static_cast<std::size_t>(secondCount),
                std::nullopt);
}

std::string FrameWriter::Parameterised::operator()(int first, int second) {
    if (first < 0 || second < 0 || second >= secondCount) {
        return withParameters(capability, first, second);
    }
    std::size_t place = static_cast<std::size_t>(first) * static_cast<std::size_t>(secondCount) +
                        static_cast<std::size_t>(second);
    if (place >= made.size()) {
        return withParameters(capability, first, second);
    }
    if (!made[place]) {
        made[place] = withParameters(capability, first, second);
    }
    return *made[place];
}

void FrameWriter::setSize(int rows, int cols) {
    terminalRows = rows;
    terminalCols = cols;
}

void FrameWriter::forget() {
    known = false;
    at = Place{};
    penKnown = false;
    visibility = -1;
}

// ---- Frames -------------------------------------------------------------------

// A blank shows only its background, so with colours its foreground is free:
// blanks take the foreground of the text before them (at the start of a row,
// of the first text after it). Colours then change only where the eye sees a
// change, and the blanks that end a line clear in the colours the text set.
FrameWriter::Frame FrameWriter::shownFrame(const std::uint8_t* cells) const {
    Frame frame;
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        const std::uint8_t* source = cells + 2 * rowStart(row);
        std::uint32_t* target = frame.data() + rowStart(row);
        int foreground = -1;
        for (int col = 0; col < SCREEN_COLS && colours; ++col) {
            if (!showsBlank(source[2 * static_cast<std::ptrdiff_t>(col)])) {
                foreground = source[col * 2 + 1] & 0x0F;
                break;
            }
        }
        for (int col = 0; col < SCREEN_COLS; ++col) {
            std::uint8_t code = source[2 * static_cast<std::ptrdiff_t>(col)];
            std::uint8_t attribute = source[col * 2 + 1];
            if (foreground >= 0 && showsBlank(code)) {
                attribute = static_cast<std::uint8_t>((attribute & 0xF0) | foreground);
            } else if (foreground >= 0) {
                foreground = attribute & 0x0F;
            }
            target[col] = cellOf(code, attribute);
        }
    }
    return frame;
}

void FrameWriter::drawFrame(const std::uint8_t* cells, std::string& out) {
    Frame next = shownFrame(cells);
    if (!known) {
        startAfresh(out);
    } else {
        scrollIfMoved(next, out);
    }
    constexpr int LAST = SCREEN_ROWS * SCREEN_COLS - 1;
    if (lastCellScrolls && terminalRows == SCREEN_ROWS && terminalCols == SCREEN_COLS) {
        next[LAST] = shown[LAST];  // never written: it would scroll the screen
    }
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        std::size_t start = static_cast<std::size_t>(row) * SCREEN_COLS;
        if (std::memcmp(next.data() + start, shown.data() + start,
                        SCREEN_COLS * sizeof(std::uint32_t)) != 0) {
            drawRow(row, next, out);
        }
    }
}

void FrameWriter::startAfresh(std::string& out) {
    out += strings.modes;
    if (!csr.missing() && terminalRows > 0) {
        out += csr(0, terminalRows - 1);
    }
    resetPen(out);
    out += strings.clearScreen;
    at = strings.clearScreen.empty() ? Place{} : Place{0, 0};
    shown.fill(UNKNOWN_CELL);
    known = true;
}

// Where a run of rows shows what the rows one below (or above) showed, as
// after the editor's one-row scrolls, the terminal moves them itself: a
// scroll region and an index or reverse index, instead of drawing them all.
void FrameWriter::scrollIfMoved(const Frame& next, std::string& out) {
    if (csr.missing() || cup.missing() || terminalCols != SCREEN_COLS) {
        return;
    }
    auto sameRow = [&](int nextRow, int shownRow) {
        return std::memcmp(next.data() + rowStart(nextRow), shown.data() + rowStart(shownRow),
                           SCREEN_COLS * sizeof(std::uint32_t)) == 0;
    };
    int bestGain = 1;  // a single moved row is as cheap to draw
    int bestTop = -1;
    int bestBottom = -1;
    bool bestUp = false;
    for (bool up : {true, false}) {
        if ((up ? strings.index : strings.reverseIndex).empty()) {
            continue;
        }
        int from = up ? 1 : -1;
        auto moved = [&](int row) {
            return row + from >= 0 && row + from < SCREEN_ROWS && sameRow(row, row + from);
        };
        for (int row = 0; row < SCREEN_ROWS;) {
            if (!moved(row)) {
                ++row;
                continue;
            }
            int first = row;
            int gain = 0;
            for (; row < SCREEN_ROWS && moved(row); ++row) {
                gain += sameRow(row, row) ? 0 : 1;
            }
            if (gain > bestGain) {
                bestGain = gain;
                bestTop = up ? first : first - 1;
                bestBottom = up ? row : row - 1;
                bestUp = up;
            }
        }
    }
    if (bestTop >= 0) {
        scrollRows(bestTop, bestBottom, bestUp, out);
    }
}

void FrameWriter::scrollRows(int top, int bottom, bool up, std::string& out) {
    out += csr(top, bottom);
    out += cup(up ? bottom : top, 0);
    out += up ? strings.index : strings.reverseIndex;
    out += csr(0, terminalRows - 1);
    at = Place{};  // setting the region moves the cursor
    auto row = [&](int r) { return shown.begin() + rowStart(r); };
    if (up) {
        std::copy(row(top + 1), row(bottom + 1), row(top));
        std::fill(row(bottom), row(bottom + 1), UNKNOWN_CELL);
    } else {
        std::copy_backward(row(top), row(bottom), row(bottom + 1));
        std::fill(row(top), row(top + 1), UNKNOWN_CELL);
    }
}

void FrameWriter::drawRow(int row, const Frame& next, std::string& out) {
    const std::uint32_t* want = next.data() + rowStart(row);
    std::uint32_t* have = shown.data() + rowStart(row);
    int tail = clearableTail(want);
    bool clearTail = !std::equal(want + tail, want + SCREEN_COLS, have + tail);
    int end = clearTail ? tail : SCREEN_COLS;
    for (int col = 0; col < end; ++col) {
        if (want[col] != have[col]) {
            goTo(row, col, want, out);
            writeCell(row, col, want[col], out);
        }
    }
    if (clearTail) {
        goTo(row, tail, want, out);
        Pen look = penOf[attributeOf(want[tail])];
        look.lineDrawing = penKnown && pen.lineDrawing;  // blanks are blank in either set
        usePen(look, out);
        out += strings.clearEol;
        std::copy(want + tail, want + SCREEN_COLS, have + tail);
    }
}

// Puts the cursor on the cell, by the cheaper of a movement and writing the
// cells in between again.
void FrameWriter::goTo(int row, int col, const std::uint32_t* want, std::string& out) {
    if (at.row == row && at.col == col) {
        return;
    }
    std::string move = movement(row, col);
    if (!rewriteGap(row, col, want, move.size(), out)) {
        out += move;
        at = Place{row, col};
    }
}

// The first column of the blanks of one attribute that end the row, where
// clear-to-end-of-line can draw them; SCREEN_COLS when it cannot.
int FrameWriter::clearableTail(const std::uint32_t* want) const {
    if (strings.clearEol.empty() || terminalCols != SCREEN_COLS) {
        return SCREEN_COLS;
    }
    std::uint32_t last = want[SCREEN_COLS - 1];
    if (!showsBlank(codeOf(last))) {
        return SCREEN_COLS;
    }
    // Without colours the line clears to normal video; with them, to the
    // current background only where the terminal erases with it.
    if (colours ? !backColourErase : penOf[attributeOf(last)].reverse) {
        return SCREEN_COLS;
    }
    int tail = SCREEN_COLS - 1;
    while (tail > 0 && showsBlank(codeOf(want[tail - 1])) &&
           attributeOf(want[tail - 1]) == attributeOf(last)) {
        --tail;
    }
    bool worthIt = static_cast<std::size_t>(SCREEN_COLS - tail) > strings.clearEol.size();
    return worthIt ? tail : SCREEN_COLS;
}

// Rewrites the unchanged cells between the cursor and col on its row, when
// that is shorter than moving and needs no change of pen.
bool FrameWriter::rewriteGap(int row, int col, const std::uint32_t* want, std::size_t moveCost,
                             std::string& out) {
    if (at.row != row || at.col < 0 || at.col >= col || !penKnown) {
        return false;
    }
    std::size_t bytes = 0;
    for (int c = at.col; c < col; ++c) {
        const Glyph& glyph = glyphOf[codeOf(want[c])];
        Pen look = penOf[attributeOf(want[c])];
        look.lineDrawing = glyph.lineDrawing;
        bytes += glyph.bytes.size();
        if (look != pen || bytes > moveCost || want[c] != shown[cellIndex(row, c)]) {
            return false;
        }
    }
    for (int c = at.col; c < col; ++c) {
        out += glyphOf[codeOf(want[c])].bytes;
    }
    at.col = col;
    return true;
}

void FrameWriter::writeCell(int row, int col, std::uint32_t cell, std::string& out) {
    const Glyph& glyph = glyphOf[codeOf(cell)];
    Pen look = penOf[attributeOf(cell)];
    look.lineDrawing = glyph.lineDrawing;
    if (glyph.bytes == " " && penKnown) {
        look.lineDrawing = pen.lineDrawing;  // a blank is a blank in either set
    }
    usePen(look, out);
    out += glyph.bytes;
    shown[cellIndex(row, col)] = cell;
    at.col = col + 1;
    if (at.col >= terminalCols) {
        at = Place{};  // at the margin terminals differ
    }
}

// ---- Pen and cursor -------------------------------------------------------------

void FrameWriter::resetPen(std::string& out) {
    if (!penKnown || pen.lineDrawing) {
        out += strings.rmacs;
    }
    out += strings.sgr0;
    pen = Pen{};
    penKnown = true;
}

void FrameWriter::usePen(const Pen& wanted, std::string& out) {
    if (penKnown && pen == wanted) {
        return;
    }
    SgrJoiner sgr(out);
    bool dropsAttributes = !penKnown || (pen.bold && !wanted.bold) ||
                           (pen.blink && !wanted.blink) || (pen.reverse && !wanted.reverse);
    if (dropsAttributes) {
        if (!penKnown || pen.lineDrawing) {
            sgr.add(strings.rmacs);
        }
        sgr.add(strings.sgr0);
        pen = Pen{};
    }
    if (wanted.bold && !pen.bold) {
        sgr.add(strings.bold);
    }
    if (wanted.blink && !pen.blink) {
        sgr.add(strings.blink);
    }
    if (wanted.reverse && !pen.reverse) {
        sgr.add(strings.reverse);
    }
    if (wanted.fg >= 0 && wanted.fg != pen.fg) {
        sgr.add(setaf(wanted.fg));
    }
    if (wanted.bg >= 0 && wanted.bg != pen.bg) {
        sgr.add(setab(wanted.bg));
    }
    if (wanted.lineDrawing != pen.lineDrawing) {
        sgr.add(wanted.lineDrawing ? strings.smacs : strings.rmacs);
    }
    pen = wanted;
    penKnown = true;
}

// The shortest way from the cursor to the place.
std::string FrameWriter::movement(int row, int col) {
    std::string best = cup(row, col);
    if (at.row < 0) {
        return best;
    }
    auto consider = [&](const std::string& way) {
        if (!way.empty() && (best.empty() || way.size() < best.size())) {
            best = way;
        }
    };
    if (row == at.row) {
        if (col == 0) {
            consider("\r");
        } else if (col > at.col) {
            consider(cuf(col - at.col));
        } else {
            consider(cub(at.col - col));
            if (!strings.cub1.empty() && at.col - col <= 4) {
                std::string steps;
                for (int i = col; i < at.col; ++i) {
                    steps += strings.cub1;
                }
                consider(steps);
            }
            if (!cuf.missing()) {
                consider(afterReturn(cuf(col)));
            }
        }
        consider(hpa(col));
        return best;
    }
    // A line feed never scrolls here: the scroll region is the whole
    // terminal, and the next row is on the text screen.
    if (col == 0 && row == at.row + 1) {
        consider("\r\n");
    }
    if (col == at.col) {
        consider(vpa(row));
    }
    if (col == 0 && !vpa.missing()) {
        consider(afterReturn(vpa(row)));
    }
    return best;
}

void FrameWriter::moveCursor(int row, int col, std::string& out) {
    if (at.row != row || at.col != col) {
        out += movement(row, col);
        at = Place{row, col};
    }
}

// A hidden cursor comes back only with the normal visibility, before any
// other; "very visible" is a further step from there.
void FrameWriter::setCursorVisibility(int wanted, std::string& out) {
    if (wanted == visibility) {
        return;
    }
    if (wanted == 0) {
        out += strings.civis;
    } else {
        if (visibility != 1) {
            out += strings.cnorm;
        }
        if (wanted == 2) {
            out += strings.cvvis;
        }
    }
    visibility = wanted;
}

void FrameWriter::drawNotice(const std::string& text, std::string& out) {
    resetPen(out);
    blankScreen(out);
    out += text.substr(0, static_cast<std::size_t>(terminalCols > 0 ? terminalCols : 0));
    setCursorVisibility(0, out);
    known = false;
    at = Place{};
}

void FrameWriter::handOver(std::string& out) {
    resetPen(out);
    setCursorVisibility(1, out);
    forget();
}

void FrameWriter::blankScreen(std::string& out) {
    out += strings.clearScreen.empty() ? cup(0, 0) : strings.clearScreen;
}
