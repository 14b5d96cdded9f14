/*
 * Turns a Frame into rows of cells in the screen buffer. The border and divider functions choose
 * the two end characters and hand them to putEdge, which draws the run between them before the
 * ends. Text rows are padded or cut to the inside and then get their side bars. No state is kept
 * between calls, so the rows of a box can be drawn in any order.
 */
#include "screen/frames.h"

#include <algorithm>
#include <string>

#include "screen/screen.h"

namespace {

// Clamped because putFrameText passes this to resize, where a negative width would turn into a
// huge size.
int insideWidth(const Frame& frame) {
    return std::max(0, frame.width - 2);
}

// The two ends go on the frame's first and last columns, so that a box one
// cell wide shows its last end.
void putEnds(const Frame& frame, int row, char first, char last) {
    putCell(row, frame.left, first, frame.attr);
    putCell(row, frame.left + frame.width - 1, last, frame.attr);
}

void putEdge(const Frame& frame, int row, char first, char last, int titleLead = 0,
             std::string_view title = {}) {
    putLine(row, frame.left + 1, insideWidth(frame), frame.attr, frameChars(frame.style).horizontal,
            titleLead, title);
    putEnds(frame, row, first, last);
}

}  // namespace

void putLine(int row, int col, int count, int attr, char line, int titleLead,
             std::string_view title) {
    if (count <= 0) {
        return;
    }
    std::string cells(count, line);
    // With count 10 and titleLead 2, room is 8: a 12-character title is cut to 8 and replaces 8
    // line characters, so the run keeps its length. A lead outside the run leaves the line without
    // a title.
    if (titleLead >= 0 && titleLead < count) {
        std::size_t room = static_cast<std::size_t>(count - titleLead);
        cells.replace(titleLead, std::min(title.size(), room), title.substr(0, room));
    }
    putText(cells.c_str(), row, col, attr);
}

void putFrameTop(const Frame& frame, int row, int titleLead, std::string_view title) {
    const FrameChars& c = frameChars(frame.style);
    putEdge(frame, row, c.topLeft, c.topRight, titleLead, title);
}

void putFrameBottom(const Frame& frame, int row) {
    const FrameChars& c = frameChars(frame.style);
    putEdge(frame, row, c.bottomLeft, c.bottomRight);
}

void putFrameDivider(const Frame& frame, int row) {
    const FrameChars& c = frameChars(frame.style);
    putEdge(frame, row, c.teeLeft, c.teeRight);
}

void putFrameText(const Frame& frame, int row, std::string_view text, int indent) {
    std::string inside(std::max(0, indent), ' ');
    inside += text;
    inside.resize(insideWidth(frame), ' ');
    putText(inside.c_str(), row, frame.left + 1, frame.attr);
    putFrameSides(frame, row);
}

void putFrameSides(const Frame& frame, int row) {
    char side = frameChars(frame.style).vertical;
    putEnds(frame, row, side, side);
}
