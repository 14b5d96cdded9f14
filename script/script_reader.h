#pragma once
// The reader of ".q-a" script files. A file is code page 437 text: lines end
// with a line feed, carriage returns are dropped wherever they stand, and a
// Ctrl-Z byte ends the file. Lines are taken 254 characters at a time (a longer
// line is read as several), and each is split into one record per command.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "script/line_store.h"

// What of the file did not get into the store. The reader never fails on
// these; the caller can tell the user before a save writes the shorter script.
struct ScriptFit {
    bool linesLeftUnread = false;  // the store filled up before the file ended
    int textsCut = 0;              // texts longer than a record holds, cut to fit
    int nulBytesDropped = 0;       // NUL bytes, which no text can hold
    // Bytes after the Ctrl-Z that ends the file; a Ctrl-Z as the last byte,
    // as DOS editors write it, leaves nothing out.
    std::int64_t bytesAfterCtrlZ = 0;
    // Carriage returns (or runs of them) before anything but a line feed:
    // line ends of a file written with CR alone, which the reader drops, so
    // that the lines on both sides are read as one.
    int loneCarriageReturns = 0;
    bool readFailed = false;  // the file could not be read to its end

    bool complete() const {
        return !linesLeftUnread && textsCut == 0 && nulBytesDropped == 0 && bytesAfterCtrlZ == 0 &&
               loneCarriageReturns == 0 && !readFailed;
    }
};

// Where in the file its records and the things left out stand, as lines of
// the file counted from 1 by their line feeds: a file line that the reader
// splits into several records gives each of them its number. 0: nowhere.
struct ScriptPlaces {
    std::vector<int> recordLines;  // the file line of each record stored, in order
    int firstUnreadLine = 0;       // the first record that found the store full
    int firstCutLine = 0;          // the first text cut to fit a record
    int firstNulLine = 0;
    int ctrlZLine = 0;  // the Ctrl-Z with bytes after it
    int firstLoneCarriageReturnLine = 0;
};

// Creates `lineStore`, reads the file fileName of the script directory into it
// and returns the number of lines stored (also left in lineStore.count). Ends
// the program with "ERROR -- Unable to open <fileName>" when the file cannot
// be opened, and with the store's message when there is no memory for it.
int readScript(std::string_view fileName);
int readScript(std::string_view fileName, ScriptFit& fit);
// The same for a script whose host path was resolved already: path is read
// exactly as given, and fileName is the name the error message shows. Only an
// ordinary file is read; the open never waits (a named pipe is refused).
int readScriptFrom(const std::string& path, std::string_view fileName, ScriptFit& fit);

// Read into a store just created (every record blank): from an open file, or
// from the bytes of a file held in memory. Both fill lines[0] onwards, stop
// when capacity lines are stored, set store.count and return it. With places,
// they also tell where each record and each thing left out came from.
int readScriptFile(std::FILE* file, LineStore& store, ScriptFit& fit,
                   ScriptPlaces* places = nullptr);
int readScriptText(std::string_view bytes, LineStore& store, ScriptFit& fit,
                   ScriptPlaces* places = nullptr);
