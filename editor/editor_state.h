#pragma once
// Where the user is in the script: the current line, the page, the
// horizontal offset, the block marks, insert mode and the restore buffer.
// One record for the whole program run; the main flow resets the position
// and the marks for every script, while insert mode and the last deleted
// line carry over from one script to the next.
#include <array>

#include "script/line_store.h"

constexpr int FIND_TEXT_SIZE = 50;  // the find field's buffer: 49 characters

struct EditorState {
    int cursorLine = 0;        // 0 .. count; count is the end line just past the last line
    int topLine = 0;           // the line shown on row 2
    int horizontalOffset = 0;  // a multiple of 8, 0 .. 176
    bool blockStartSet = false;
    bool blockEndSet = false;
    int blockStart = 0;  // meaningful while blockStartSet
    int blockEnd = 0;    // meaningful while blockEndSet; below blockStart: an empty block
    bool insertMode = false;
    CommandCode deletedCode = CMD_ASK;
    std::array<char, SCRIPT_TEXT_SIZE> deletedText{};  // empty: nothing to restore
    // The text Ctrl-F last looked for, which F7 and Ctrl-N look for again;
    // it carries over from one script to the next. Empty: nothing asked yet.
    std::array<char, FIND_TEXT_SIZE> findText{};
};

extern EditorState editorState;

// The per-script reset of the main flow: position, offset and block flags.
void resetEditorForNewScript();

// True when both marks are set and the line lies between them.
bool isLineInBlock(int line);
// True when both marks are set (the block may still be empty).
bool isBlockMarked();
