#pragma once
// The one way a script file comes into a store: the editor, `check` and
// `simulate` all load through here. Nothing here ends the program; what went
// wrong comes back for the caller to say in its own place.
#include <string>
#include <string_view>
#include <vector>

#include "script/line_store.h"
#include "script/script_reader.h"

enum class LoadError {
    None,
    NoMemory,    // the store could not be had
    CannotOpen,  // errorNumber says why
    CannotRead,  // the file could not be read to its end
};

struct ScriptLoad {
    LoadError error = LoadError::None;
    int errorNumber = 0;  // the errno of CannotOpen
    ScriptFit fit;        // what of the file did not get into the store
    ScriptPlaces places;  // where each record came from

    bool loaded() const { return error == LoadError::None; }
    // Why the load failed, in words ("No such file or directory").
    std::string reason() const;
};

// Creates the store (sized as the editor sizes it) and reads the file at path
// into it, exactly as named. Only an ordinary file is read.
ScriptLoad loadScript(const std::string& path, LineStore& store);
// The same for a file or stream open already (a pipe, a device, standard
// input), read to its end but never beyond SCRIPT_READ_LIMIT bytes; the
// caller closes it.
ScriptLoad loadScriptFrom(std::FILE* file, LineStore& store);
// The same for the bytes of a file held in memory.
ScriptLoad loadScriptBytes(std::string_view bytes, LineStore& store);

// What the editor's notice and `simulate` say of a load that left something
// out, after the file's name: how many lines were loaded, and why that is not
// the whole file ("did not fit: only its first 1000 lines were loaded.").
std::string loadSummary(int linesLoaded, const ScriptFit& fit);

// Then one sentence for each kind of thing the load left out ("2 texts were
// longer than 234 characters and cut."); none when the file was loaded whole.
std::vector<std::string> leftOutSentences(const ScriptFit& fit);
