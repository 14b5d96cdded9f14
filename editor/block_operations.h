#pragma once
// Copying and moving the marked block to the current line.
void copyBlock();
void moveBlock();
