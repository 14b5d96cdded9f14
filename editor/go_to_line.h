#pragma once
// Ctrl-G: going to a line of the file by its number, the number `zemlor
// check` reports, which is not the row count where the reader split a line.

// Tells which file line the cursor is on and how many the file has, asks for
// a file line and makes the line read from it the current line. A typing
// that is no number, or a line past the file's end, is told and asked again;
// an empty field leaves everything as it was.
void goToFileLine();
