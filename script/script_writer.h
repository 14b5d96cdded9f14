#pragma once
// The writer of ".q-a" script files: one file line per record of the script,
// every line ended by CR LF, keywords spelled as the command table spells them.
#include <cstdio>
#include <string>

#include "script/line_store.h"

// The bytes of the file for lines[0] to lines[count - 1] of a store.
std::string formatScript(const LineStore& store);

// Writes the script of a store into a file open for writing; the caller opens
// and closes the file. Returns false when the system refused any of it, so
// that a failed save never looks like a saved script.
bool writeScript(std::FILE* file, const LineStore& store);
