/*
 * Checks the SVG text that screenSvg writes for small hand-built screens. Each test fills a
 * ScreenShot through blankScreen and put, renders it, and searches the resulting string. textsOf
 * and rectsOf read the elements back through elementsOf as values to compare whole, while the
 * title and the paths are looked for as literal text. The expected positions rest on cells 9 wide
 * and 18 high, with the text baseline 13 below a cell's top.
 */
#include "svg_screen.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A screen of blanks in one attribute, the cursor hidden below it.
ScreenShot blankScreen(std::uint8_t attribute = 0x07) {
    ScreenShot shot;
    for (std::size_t at = 0; at < shot.cells.size(); at += 2) {
        shot.cells[at] = ' ';
        shot.cells[at + 1] = attribute;
    }
    // The first row past the screen, so appendCursor adds no rectangle and the exact lists from
    // rectsOf hold backgrounds only.
    shot.cursor = CursorState{SCREEN_ROWS, 0, 6, 7};
    return shot;
}

// Writes one cell for each CP437 byte, all in one attribute. Cells are row-major, so bytes past
// column 79 would go on into the next row.
void put(ScreenShot& shot, int row, int col, std::string_view bytes, std::uint8_t attribute) {
    for (char c : bytes) {
        auto at = static_cast<std::size_t>(row * SCREEN_COLS + col++) * 2;
        shot.cells[at] = static_cast<std::uint8_t>(c);
        shot.cells[at + 1] = attribute;
    }
}

// An element of the SVG: its attributes as written, and its text content.
struct Element {
    std::map<std::string, std::string> attributes;
    std::string content;
};

// Every element of one name, in document order; the writer puts each on one
// line with its attributes in double quotes.
std::vector<Element> elementsOf(const std::string& svg, const std::string& name) {
    std::vector<Element> elements;
    // The space after the name keeps it from matching a longer name that starts the same; an
    // element without attributes is not found.
    for (std::size_t at = svg.find("<" + name + " "); at != std::string::npos;
         at = svg.find("<" + name + " ", at + 1)) {
        std::size_t close = svg.find('>', at);
        std::string tag = svg.substr(at, close - at);
        Element element;
        // Each step takes one name="value" pair and goes on after its closing quote. In <rect
        // x="45" the =" is at 7, the name starts at 6 and the value runs from 9 up to the quote at
        // 11.
        for (std::size_t eq = tag.find("=\""); eq != std::string::npos;
             eq = tag.find("=\"", eq + 1)) {
            std::size_t nameStart = tag.rfind(' ', eq) + 1;
            std::size_t valueEnd = tag.find('"', eq + 2);
            element.attributes[tag.substr(nameStart, eq - nameStart)] =
                tag.substr(eq + 2, valueEnd - eq - 2);
            eq = valueEnd;
        }
        // A tag that ends in /> has no content. Otherwise the content is kept raw, so expected
        // strings hold entities such as &lt; and not the characters.
        if (svg[close - 1] != '/') {
            std::size_t end = svg.find("</" + name + ">", close);
            element.content = svg.substr(close + 1, end - close - 1);
        }
        elements.push_back(element);
    }
    return elements;
}

// x stays a string because a text element lists one position for each of its characters, while y
// is a single number.
struct TextElement {
    std::string x;
    int y;
    std::string fill;
    std::string content;
    bool operator==(const TextElement&) const = default;
};

// GoogleTest prints values through this when a comparison fails.
std::ostream& operator<<(std::ostream& out, const TextElement& t) {
    return out << "{x=\"" << t.x << "\" y=" << t.y << " " << t.fill << " \"" << t.content << "\"}";
}

std::vector<TextElement> textsOf(const std::string& svg) {
    std::vector<TextElement> texts;
    // Not const, because operator[] on a map may insert. A missing x or fill reads as empty, and a
    // missing y makes std::stoi throw, which fails the test.
    for (Element& e : elementsOf(svg, "text")) {
        texts.push_back(
            {e.attributes["x"], std::stoi(e.attributes["y"]), e.attributes["fill"], e.content});
    }
    return texts;
}

struct RectElement {
    int x, y, width, height;
    std::string fill;
    bool operator==(const RectElement&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RectElement& r) {
    return out << "{" << r.x << "," << r.y << " " << r.width << "x" << r.height << " " << r.fill
               << "}";
}

// Keeps document order, which the tests rely on: the whole-screen background first, then the runs
// by row, the cursor last.
std::vector<RectElement> rectsOf(const std::string& svg) {
    std::vector<RectElement> rects;
    for (Element& e : elementsOf(svg, "rect")) {
        rects.push_back({std::stoi(e.attributes["x"]), std::stoi(e.attributes["y"]),
                         std::stoi(e.attributes["width"]), std::stoi(e.attributes["height"]),
                         e.attributes["fill"]});
    }
    return rects;
}

const RectElement WHOLE_SCREEN_BLACK = {0, 0, 720, 450, "#000000"};

}  // namespace

TEST(SvgScreen, MarkupCharactersAreEscapedInTextAndTitle) {
    ScreenShot shot = blankScreen();
    put(shot, 3, 2, "a<b&c>\"'", 0x07);
    std::string svg = screenSvg(shot, "Tom & Jerry's <menu>");
    EXPECT_NE(svg.find("<title id=\"title\">Tom &amp; Jerry&apos;s &lt;menu&gt;</title>"),
              std::string::npos);
    EXPECT_EQ(svg.find("<b"), std::string::npos);
    EXPECT_EQ(svg.find("<menu"), std::string::npos);
    EXPECT_EQ(textsOf(svg),
              (std::vector<TextElement>{{"18 27 36 45 54 63 72 81", 3 * 18 + 13, "#AAAAAA",
                                         "a&lt;b&amp;c&gt;&quot;&apos;"}}));
}

// Columns 1 to 5 are one run; the E at column 6 has another foreground and starts the next, which
// goes on through the blank at 72 to the G at 81. The blanks after the G are left out, as a run
// ends at its last text cell.
TEST(SvgScreen, TextRunsSplitWhereTheForegroundChangesAndKeepTheirBlanks) {
    ScreenShot shot = blankScreen();
    put(shot, 0, 1, "ab cd", 0x07);
    put(shot, 0, 6, "EF", 0x0E);
    put(shot, 0, 8, " ", 0x4E);  // a blank in another colour does not end a run
    put(shot, 0, 9, "G", 0x0E);
    put(shot, 1, 0, "\x01\x82\x9C\xE1", 0x0F);  // the PC's own glyphs
    std::string svg = screenSvg(shot, "");
    for (Element& text : elementsOf(svg, "text")) {
        EXPECT_EQ(text.attributes["xml:space"], "preserve") << "else browsers fold the blanks";
    }
    EXPECT_EQ(textsOf(svg),
              (std::vector<TextElement>{{"9 18 27 36 45", 13, "#AAAAAA", "ab cd"},
                                        {"54 63 72 81", 13, "#FFFF55", "EF G"},
                                        {"0 9 18 27", 31, "#FFFFFF", "\u263A\u00E9\u00A3\u00DF"}}));
}

TEST(SvgScreen, NothingShowsWhereTheScreenShowsNothing) {
    ScreenShot shot = blankScreen();
    put(shot, 2, 0, "hidden", 0x00);  // black on black
    put(shot, 3, 0, "grey", 0x77);
    // The explicit length keeps the zero byte, at which a plain literal would end.
    put(shot, 4, 0, std::string("\0\xFF", 2), 0x07);  // the blank codes
    std::string svg = screenSvg(shot, "");
    EXPECT_TRUE(textsOf(svg).empty()) << svg;
    EXPECT_EQ(svg.find("<path"), std::string::npos) << svg;
}

// The first sixteen cases use each foreground once and between them all eight backgrounds.
TEST(SvgScreen, ColoursAreThePcSixteenWithTheBlinkBitLeftSteady) {
    struct Case {
        std::uint8_t attribute;
        const char* background;
        const char* foreground;
    };
    const Case cases[] = {
        {0x07, "#000000", "#AAAAAA"},
        {0x1E, "#0000AA", "#FFFF55"},
        {0x2F, "#00AA00", "#FFFFFF"},
        {0x3A, "#00AAAA", "#55FF55"},
        {0x4B, "#AA0000", "#55FFFF"},
        {0x59, "#AA00AA", "#5555FF"},
        {0x6C, "#AA5500", "#FF5555"},
        {0x78, "#AAAAAA", "#555555"},
        {0x0D, "#000000", "#FF55FF"},
        {0x70, "#AAAAAA", "#000000"},
        {0x71, "#AAAAAA", "#0000AA"},
        {0x72, "#AAAAAA", "#00AA00"},
        {0x73, "#AAAAAA", "#00AAAA"},
        {0x74, "#AAAAAA", "#AA0000"},
        {0x75, "#AAAAAA", "#AA00AA"},
        {0x76, "#AAAAAA", "#AA5500"},
        // Bit 7 blinks the character; the background keeps its low colour.
        {0xCF, "#AA0000", "#FFFFFF"},
        {0x9E, "#0000AA", "#FFFF55"},
        {0xF0, "#AAAAAA", "#000000"},
    };
    for (const Case& c : cases) {
        // The cast makes the trace show a number; a uint8_t would print as a character.
        SCOPED_TRACE(static_cast<int>(c.attribute));
        ScreenShot shot = blankScreen(c.attribute);
        put(shot, 0, 0, "X", c.attribute);
        std::string svg = screenSvg(shot, "");
        EXPECT_EQ(rectsOf(svg), (std::vector<RectElement>{{0, 0, 720, 450, c.background}}));
        EXPECT_EQ(textsOf(svg), (std::vector<TextElement>{{"0", 13, c.foreground, "X"}}));
    }
}

// Neighbouring runs of different backgrounds stay apart, and a run may reach the last column:
// columns 5 to 9 of row 2 give x 45 and width 45, and row 24 gives y 432 and the full 720.
TEST(SvgScreen, OtherBackgroundsAreRunsOnTheirRows) {
    ScreenShot shot = blankScreen();
    put(shot, 2, 5, "     ", 0x1F);
    put(shot, 2, 10, "  ", 0xCF);
    put(shot, 24, 0, std::string(80, ' '), 0x1F);
    EXPECT_EQ(rectsOf(screenSvg(shot, "")),
              (std::vector<RectElement>{WHOLE_SCREEN_BLACK,
                                        {45, 36, 45, 18, "#0000AA"},
                                        {90, 36, 18, 18, "#AA0000"},
                                        {0, 432, 720, 18, "#0000AA"}}));
}

// The corner is in column 3 of row 5, so its cell spans 27 to 36 across and 90 to 108 down. Its
// search text stops before the closing quote, since the other two line characters share its colour
// and coverage and add to the same path. The shade has a coverage of its own and so a separate
// path.
TEST(SvgScreen, LineCharactersAreDrawnOnTheGridNotWrittenAsText) {
    ScreenShot shot = blankScreen(0x1F);
    put(shot, 5, 3, "\xDA\xC4\xBFok\xB0", 0x1E);
    std::string svg = screenSvg(shot, "");
    EXPECT_EQ(textsOf(svg), (std::vector<TextElement>{{"54 63", 103, "#FFFF55", "ok"}}));
    // The corner: a line from the middle of its cell down to the bottom edge,
    // and one from the middle to the right edge.
    EXPECT_NE(svg.find("<path fill=\"#FFFF55\" d=\"M31 98h1v10h-1zM31 98h5v1h-5z"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<path fill=\"#FFFF55\" fill-opacity=\"0.25\" d=\"M72 90h9v18h-9z\"/>"),
              std::string::npos)
        << svg;
}

TEST(SvgScreen, CursorIsDrawnOverItsScanLinesOnlyWhenOnTheScreen) {
    struct Case {
        CursorState cursor;
        std::vector<RectElement> cursorRects;
    };
    const Case cases[] = {
        {{3, 5, 6, 7}, {{45, 54 + 13, 9, 5, "#FFFF55"}}},  // the underline
        {{3, 5, 4, 7}, {{45, 54 + 9, 9, 9, "#FFFF55"}}},   // the insert shape
        {{SCREEN_ROWS, 5, 6, 7}, {}},                      // hidden
        {{3, 5, 7, 6}, {}},                                // no scan lines
    };
    for (const Case& c : cases) {
        ScreenShot shot = blankScreen();
        // A blank still lends the cursor its foreground, here a colour unlike the rest of the
        // screen.
        put(shot, 3, 5, " ", 0x0E);
        shot.cursor = c.cursor;
        std::vector<RectElement> rects = rectsOf(screenSvg(shot, ""));
        // Stops the test here if there is no background rectangle, as begin() + 1 below needs one
        // to skip.
        ASSERT_FALSE(rects.empty());
        EXPECT_EQ(std::vector<RectElement>(rects.begin() + 1, rects.end()), c.cursorRects)
            << "cursor at " << c.cursor.row << "," << c.cursor.col;
    }
}
