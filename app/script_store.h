#pragma once
// How the editing run gets the store of its script: empty for a new script,
// read from the file for an existing one. Either ends the program when it
// cannot: "ERROR -- Unable to allocate memory" when there is no room for the
// store, "ERROR -- Unable to open <name>" when the file cannot be opened.
#include <cstdint>
#include <string>
#include <string_view>

#include "script/line_store.h"
#include "script/script_reader.h"

// Sizes the store by the memory free now and makes it empty (every record a
// blank line, count 0).
void createScriptStore(LineStore& store);
// The same for a given free-memory figure (the tests choose it).
void createScriptStore(LineStore& store, std::uint64_t freeBytes);

// Creates `lineStore`, reads the file fileName of the script directory into
// it and returns the number of lines stored (also left in lineStore.count).
int readScript(std::string_view fileName);
int readScript(std::string_view fileName, ScriptFit& fit);
// The same for a script whose host path was resolved already: path is read
// exactly as given, and fileName is the name the error message shows. Only an
// ordinary file is read; the open never waits (a named pipe is refused).
int readScriptFrom(const std::string& path, std::string_view fileName, ScriptFit& fit);
