#pragma once
// Lending the terminal to another program, such as the shell. The screen is
// brought up to date before it goes, so that the picture the terminal keeps
// is the buffer's; taking it back repaints the whole buffer.
void handTerminalOver();
void takeTerminalBack();
