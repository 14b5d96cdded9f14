#pragma once
// Copying and moving the marked block to the current line. Both put the
// block just before the current line and leave the marks on the lines they
// put there. The key handler calls them only while both marks are set.

enum class BlockCopyResult {
    Done,
    Refused,  // the current line lies inside the block
    NoRoom,   // the store cannot take the block's lines
};

BlockCopyResult copyBlock();
void moveBlock();
