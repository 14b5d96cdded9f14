/*
 * Draws framed boxes row by row and, for notices, waits for a key once the box is complete. The
 * row layout lives in drawBox alone; both notice functions end in it and then read a key. The two
 * name functions prepare texts beforehand, cutting a long file name so that the words around it
 * still fit in the box.
 */
#include "app/boxes.h"

#include <algorithm>
#include <string>

#include "screen/screen.h"

void drawBox(int top, int left, int width, std::span<const std::string_view> texts, int attr,
             BoxFrame frame) {
    const Frame box = {left, width, attr, frame};
    putFrameTop(box, top);
    int row = top + 1;
    for (std::string_view text : texts) {
        putFrameText(box, row++, text);
    }
    putFrameBottom(box, row);
}

void showNoticeBox(int top, int left, int width, std::initializer_list<std::string_view> texts,
                   int attr, BoxFrame frame) {
    drawBox(top, left, width, texts, attr, frame);
    readKeyAscii();
}

void showCentredNotice(int top, const std::vector<std::string>& texts, int attr) {
    std::size_t longest = 0;
    std::vector<std::string> padded;
    for (const std::string& text : texts) {
        longest = std::max(longest, text.size());
        padded.push_back(" " + text);
    }
    // These views point into the strings of padded, so padded must be complete before they are
    // made and must outlive the call to drawBox.
    std::vector<std::string_view> rows(padded.begin(), padded.end());
    // Two sides and two blanks make the 4 extra columns: a longest text of 20 gives a width of 24.
    // The limit keeps the left column from going negative.
    int width = static_cast<int>(std::min<std::size_t>(longest + 4, SCREEN_COLS));
    drawBox(top, (SCREEN_COLS - width) / 2, width, rows, attr, BoxFrame::Double);
    readKeyAscii();
}

std::string shortName(std::string_view name, std::size_t width) {
    if (name.size() <= width) {
        return std::string(name);
    }
    std::size_t dot = name.rfind('.');
    // An extension that takes more than half the width is given up, so that some of the name's
    // start remains.
    std::string_view extension =
        dot == std::string_view::npos || name.size() - dot > width / 2 ? "" : name.substr(dot);
    // One column goes to the "~": for width 12 and a four-character extension, 12 - 4 - 1 leaves 7
    // characters of the start. The width must be at least 1, or this unsigned subtraction wraps
    // round.
    std::size_t start = width - extension.size() - 1;
    return std::string(name.substr(0, start)) + "~" + std::string(extension);
}

std::string lineWithName(std::string_view before, std::string_view name, std::string_view after) {
    constexpr std::size_t SHORTEST_NAME = 12;
    std::size_t around = before.size() + after.size();
    std::size_t room = around < NOTICE_TEXT_MAX ? NOTICE_TEXT_MAX - around : 0;
    return std::string(before) + shortName(name, std::max(room, SHORTEST_NAME)) +
           std::string(after);
}
