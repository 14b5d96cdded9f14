#pragma once
// A picture of the 80x25 screen, the one way tests read a screen: the screen
// now, or one a terminal kept while the program waited. A test reads rows of
// characters and attributes from it; a failed comparison of two pictures
// prints both as 25 readable rows with their attributes beside them.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "screen/screen.h"

class ScreenPicture {
  public:
    ScreenPicture() = default;
    ScreenPicture(const ScreenCells& screen) : cells(screen) {}
    explicit ScreenPicture(const std::uint8_t* bytes) {
        std::copy(bytes, bytes + SCREEN_BYTES, cells.begin());
    }

    bool operator==(const ScreenPicture&) const = default;

    std::uint8_t charAt(int row, int col) const { return cells[(row * SCREEN_COLS + col) * 2]; }
    int attr(int row, int col) const { return cells[(row * SCREEN_COLS + col) * 2 + 1]; }

    // The characters of a row (or of columns from..to of it), byte for byte.
    std::string rowText(int row, int from = 0, int to = SCREEN_COLS - 1) const {
        std::string text;
        for (int col = from; col <= to; ++col) {
            text += static_cast<char>(charAt(row, col));
        }
        return text;
    }
    // The characters from col on, as many as expected has.
    std::string textAt(int row, int col, const std::string& expected) const {
        return rowText(row, col, col + static_cast<int>(expected.size()) - 1);
    }
    // A row with its trailing blanks dropped.
    std::string trimmedRow(int row) const {
        std::string text = rowText(row);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    // The characters of a row; the single-line frame characters of code page
    // 437 become their box-drawing glyphs (UTF-8), so that an expected row
    // reads like the screen. Every other byte stays as it is.
    std::string rowArt(int row, int from = 0, int to = SCREEN_COLS - 1) const {
        std::string text;
        for (int col = from; col <= to; ++col) {
            text += frameGlyph(charAt(row, col));
        }
        return text;
    }
    // Every row, top to bottom, byte for byte.
    std::vector<std::string> rows() const {
        std::vector<std::string> all;
        for (int row = 0; row < SCREEN_ROWS; ++row) {
            all.push_back(rowText(row));
        }
        return all;
    }

    // The attributes of columns from..to of a row.
    std::vector<int> rowAttrs(int row, int from = 0, int to = SCREEN_COLS - 1) const {
        std::vector<int> attrs;
        for (int col = from; col <= to; ++col) {
            attrs.push_back(attr(row, col));
        }
        return attrs;
    }
    // True when every cell of columns from..to of a row has the attribute.
    bool allAttr(int row, int from, int to, int value) const {
        for (int col = from; col <= to; ++col) {
            if (attr(row, col) != value) {
                return false;
            }
        }
        return true;
    }

    // The whole screen, one line a row: the row number, the characters as
    // they show (code page 437 as UTF-8) between bars, and the attributes in
    // hex as runs, "1f*12 07*68".
    std::string dump() const {
        std::string text;
        for (int row = 0; row < SCREEN_ROWS; ++row) {
            char number[8];
            std::snprintf(number, sizeof number, "%2d |", row);
            text += number + shownRow(row) + "| " + attributeRuns(row) + "\n";
        }
        return text;
    }

    ScreenCells cells{};

  private:
    static std::string frameGlyph(std::uint8_t ch) {
        switch (ch) {
            case 0xDA:
                return "┌";
            case 0xBF:
                return "┐";
            case 0xC0:
                return "└";
            case 0xD9:
                return "┘";
            case 0xC4:
                return "─";
            case 0xB3:
                return "│";
            default:
                return std::string(1, static_cast<char>(ch));
        }
    }

    std::string shownRow(int row) const {
        std::string text;
        for (int col = 0; col < SCREEN_COLS; ++col) {
            appendUtf8(cp437ToUnicode(charAt(row, col)), text);
        }
        return text;
    }

    std::string attributeRuns(int row) const {
        std::string runs;
        for (int col = 0; col < SCREEN_COLS;) {
            int end = col;
            while (end < SCREEN_COLS && attr(row, end) == attr(row, col)) {
                ++end;
            }
            char run[16];
            std::snprintf(run, sizeof run, "%s%02x*%d", runs.empty() ? "" : " ", attr(row, col),
                          end - col);
            runs += run;
            col = end;
        }
        return runs;
    }
};

// What a failed comparison of pictures prints.
inline void PrintTo(const ScreenPicture& picture, std::ostream* out) {
    *out << "\n" << picture.dump();
}

// The screen as it is now.
inline ScreenPicture screenNow() {
    return ScreenPicture(screenBuffer);
}
