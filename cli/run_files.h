#pragma once
// The files a command reads and writes as its command line names them: each
// path exactly as given (platform/named_paths.h), and "-" for a standard
// stream where the command takes one.
#include <string>

#include "platform/named_paths.h"
#include "script/script_loader.h"

// The name that stands for standard input, or output, where a command takes it.
constexpr const char* STANDARD_STREAM_NAME = "-";

// Opens an input; "-" is standard input.
NamedOpen openRunInput(const std::string& path);

// Where an output goes.
struct OutputPlace {
    NamedFile file;
    // 1 or 2 when the output goes through standard output or error: for "-",
    // and for a path that names the very file the stream writes to already
    // (/dev/stdout, the file of the shell's "> out"), so that it is never
    // emptied and comes in order with what the program prints there. -1 for
    // a file opened by its name.
    int standardStream = -1;
    std::string problem;  // why it cannot be written, in words; empty when it can
};

// "-" is standard output.
OutputPlace placeOfOutput(const std::string& path);

// Opens the output that placeOfOutput describes.
NamedOpen openRunOutput(const std::string& path);

// A problem with a file, as a command says it on standard error:
// "zemlor: PATH: WHAT" and a line end.
std::string problemWith(const std::string& path, const std::string& what);

// What a command says on standard error of a load that left part of the
// script out, as the editor's notice says it: how many lines were loaded,
// then a line for each kind of thing left out, each "zemlor: PATH: ...".
// Empty when the file was loaded whole.
std::string loadNotice(const std::string& path, int linesLoaded, const ScriptFit& fit);
