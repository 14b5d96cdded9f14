#pragma once
// Finding lines of the script: by a text their display form holds, and by
// the line of the file they were read from.
#include <string_view>

// The first line after line `after` whose display form (keyword and text,
// as the page shows them) holds text, the letters A to Z in either case;
// after the last line the search goes on from the first, and ends with the
// line `after` itself (from the end line it starts at the first line). -1
// when no line holds it.
int nextLineHolding(std::string_view text, int after);

// The first line read from fileLine (the first record of a file line the
// reader split). A file line no longer in the script gives the line that now
// stands where it stood: the first of the file's later lines, or the end
// line when none is left.
int lineOfFileLine(int fileLine);
