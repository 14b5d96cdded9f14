#pragma once
// F3, F4 and Alt-U: setting and clearing the block marks.

void markBlockStart();
void markBlockEnd();
void unmarkBlock();
