#pragma once
// OutputAnswer: the variable in a box, then an optional descriptor label in a
// panel across the whole screen.

void outputAnswerDialog(int cursorLine);
