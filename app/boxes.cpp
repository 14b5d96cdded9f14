#include "app/boxes.h"

#include <algorithm>
#include <string>

#include "screen/screen.h"

namespace {

struct FrameChars {
    char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

// Code page 437 frame characters.
FrameChars charsOf(BoxFrame frame) {
    switch (frame) {
        case BoxFrame::Single:
            return {'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3'};
        case BoxFrame::Double:
            return {'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA'};
        case BoxFrame::DoubleTopSingleSides:
            break;
    }
    return {'\xD5', '\xB8', '\xD4', '\xBE', '\xCD', '\xB3'};
}

void putRow(int row, int col, int width, int attr, char first, std::string_view inner, char fill,
            char last) {
    std::string text(1, first);
    text += inner.substr(0, width - 2);
    text.resize(width - 1, fill);
    text += last;
    putText(text.c_str(), row, col, attr);
}

}  // namespace

void drawBox(int top, int left, int width, std::span<const std::string_view> texts, int attr,
             BoxFrame frame) {
    FrameChars c = charsOf(frame);
    putRow(top, left, width, attr, c.topLeft, "", c.horizontal, c.topRight);
    int row = top + 1;
    for (std::string_view text : texts) {
        putRow(row++, left, width, attr, c.vertical, text, ' ', c.vertical);
    }
    putRow(row, left, width, attr, c.bottomLeft, "", c.horizontal, c.bottomRight);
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
        padded.push_back(" " + std::string(text));
    }
    std::vector<std::string_view> rows(padded.begin(), padded.end());
    int width = static_cast<int>(std::min<std::size_t>(longest + 4, SCREEN_COLS));
    drawBox(top, (SCREEN_COLS - width) / 2, width, rows, attr, BoxFrame::Double);
    readKeyAscii();
}
