#pragma once
// The reader of ".q-a" script files. A file is code page 437 text: lines end
// with a line feed, carriage returns are dropped wherever they stand, and a
// Ctrl-Z byte ends the file. Lines are taken 254 characters at a time (a longer
// line is read as several), and each is split into one record per command.
#include <cstddef>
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
    // The file went on beyond the most the reader takes of one
    // (SCRIPT_READ_LIMIT): the bytes it read; 0 when it ended first.
    std::int64_t readStoppedAt = 0;

    bool complete() const {
        return !linesLeftUnread && textsCut == 0 && nulBytesDropped == 0 && bytesAfterCtrlZ == 0 &&
               loneCarriageReturns == 0 && !readFailed && readStoppedAt == 0;
    }
};

// The most bytes the reader takes of one file: sixteen times the most the
// largest store could hold (STORE_MAX_LINES records, each a piece of at most
// 254 characters with its CR LF), so that no real script comes near it,
// while a stream without end, or one that never ends a line (/dev/zero),
// still ends the read.
constexpr std::int64_t SCRIPT_READ_LIMIT = std::int64_t{STORE_MAX_LINES} * (254 + 2) * 16;

// Where one record stands in the file: its line, counted from 1 by the line
// feeds (a file line that the reader splits into several records gives each
// of them its number), and columns of that line, counted from 1 in bytes, one
// byte being one character of code page 437.
struct RecordPlace {
    int line = 0;
    int column = 0;      // the record's first word: its keyword, or an unknown word
    int textColumn = 0;  // the first byte of its text; for a keyword alone, just past it
    int endColumn = 0;   // its last byte
};

// A place of the file: its line and column, from 1. Line 0: nowhere.
struct FilePoint {
    int line = 0;
    int column = 0;
    int endColumn = 0;  // the last column of what stands there

    explicit operator bool() const { return line != 0; }
};

// Where in the file its records and the things left out stand.
struct ScriptPlaces {
    std::vector<RecordPlace> records;  // one for each record stored, in order
    // Bytes that the reader dropped inside the text of a record (a NUL, a
    // carriage return alone), so that columns after them count them too.
    struct Gap {
        int record;
        std::size_t offset;  // where in the record's text the bytes were
        int bytes;
    };
    std::vector<Gap> gaps;
    FilePoint firstUnread;  // the first record that found the store full
    FilePoint firstCut;     // what the first text cut to fit a record lost
    FilePoint firstNul;
    FilePoint ctrlZ;  // the Ctrl-Z with bytes after it
    FilePoint firstLoneCarriageReturn;
    FilePoint readLimit;  // where the first byte beyond the read limit stands

    int lineOf(int record) const { return records[static_cast<std::size_t>(record)].line; }
    // The file column of the byte at offset of a record's text.
    int columnInText(int record, std::size_t offset) const;
};

// Read into a store just created (every record blank): from an open file (or
// stream), or from the bytes of a file held in memory. Both fill lines[0]
// onwards, stop when capacity lines are stored or SCRIPT_READ_LIMIT bytes
// are read, set store.count and return it. With places, they also tell
// where each record and each thing left out came from.
int readScriptFile(std::FILE* file, LineStore& store, ScriptFit& fit,
                   ScriptPlaces* places = nullptr);
int readScriptText(std::string_view bytes, LineStore& store, ScriptFit& fit,
                   ScriptPlaces* places = nullptr);
