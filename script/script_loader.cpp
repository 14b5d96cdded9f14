/*
 * Prepares a store, runs the reader over a path, an open stream or bytes in memory, and puts the
 * outcome into English. Each load allocates the store first, which discards what it held, and only
 * then touches the source. Failures go into error and content left out goes into fit, from which
 * the summary and its sentences are built.
 */
#include "script/script_loader.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/exact_files.h"

namespace {

// "1 <one>" or "n <many>".
std::string counted(std::int64_t n, const char* one, const char* many) {
    // Only exactly 1 takes the singular, so 0 reads as plural. The callers pass the verb along
    // with the noun, to make both agree.
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Reads an open file into a store just allocated.
void readInto(std::FILE* file, LineStore& store, ScriptLoad& load) {
    readScriptFile(file, store, load.fit, &load.places);
    // Lines read before the failure stay in the store and are counted, so a load with CannotRead
    // can still hold part of the script.
    if (load.fit.readFailed) {
        load.error = LoadError::CannotRead;
    }
}

}  // namespace

std::string ScriptLoad::reason() const {
    switch (error) {
        case LoadError::NoMemory:
            return "there is no memory for the script";
        case LoadError::CannotOpen:
            return std::strerror(errorNumber);
        case LoadError::CannotRead:
            return "the file could not be read to its end";
        case LoadError::None:
            break;
    }
    return {};
}

ScriptLoad loadScript(const std::string& path, LineStore& store) {
    ScriptLoad load;
    if (!store.allocate()) {
        load.error = LoadError::NoMemory;
        return load;
    }
    std::FILE* file = openRegularForReading(path);
    if (file == nullptr) {
        load.error = LoadError::CannotOpen;
        // Saved at once, before a later library call can overwrite errno. The store stays
        // allocated, with blank records and count 0.
        load.errorNumber = errno;
        return load;
    }
    readInto(file, store, load);
    std::fclose(file);
    return load;
}

ScriptLoad loadScriptFrom(std::FILE* file, LineStore& store) {
    ScriptLoad load;
    if (!store.allocate()) {
        load.error = LoadError::NoMemory;
        return load;
    }
    readInto(file, store, load);
    return load;
}

ScriptLoad loadScriptBytes(std::string_view bytes, LineStore& store) {
    ScriptLoad load;
    if (!store.allocate()) {
        load.error = LoadError::NoMemory;
        return load;
    }
    // Memory has no read error, so NoMemory is the only failure here.
    readScriptText(bytes, store, load.fit, &load.places);
    return load;
}

std::string loadSummary(int linesLoaded, const ScriptFit& fit) {
    const std::string loaded = counted(linesLoaded, "line was loaded.", "lines were loaded.");
    // The order of these tests decides which cause is named when several apply; a full store comes
    // first.
    if (fit.linesLeftUnread) {
        return "did not fit: only its first " +
               (linesLoaded == 1 ? std::string("line was loaded.") : loaded);
    }
    if (fit.readFailed) {
        return "could not be read to its end: " + loaded;
    }
    if (fit.readStoppedAt > 0) {
        return "was not read to its end: " + loaded;
    }
    return "did not load exactly: " + loaded;
}

// Several sentences can apply to one load. A full store and a failed read get none here, because
// loadSummary already tells them. After a full store the counts cover only the part that was read.
std::vector<std::string> leftOutSentences(const ScriptFit& fit) {
    std::vector<std::string> sentences;
    if (fit.textsCut > 0) {
        sentences.push_back(counted(fit.textsCut, "text was", "texts were") + " longer than " +
                            std::to_string(SCRIPT_TEXT_MAX) + " characters and cut.");
    }
    if (fit.nulBytesDropped > 0) {
        sentences.push_back(counted(fit.nulBytesDropped, "NUL byte was", "NUL bytes were") +
                            " dropped.");
    }
    if (fit.bytesAfterCtrlZ > 0) {
        // The verb comes after the middle phrase, so it is chosen separately from the noun.
        sentences.push_back(counted(fit.bytesAfterCtrlZ, "byte", "bytes") +
                            " after the Ctrl-Z that ends the file" +
                            (fit.bytesAfterCtrlZ == 1 ? " was" : " were") + " left out.");
    }
    if (fit.loneCarriageReturns > 0) {
        sentences.push_back(
            fit.loneCarriageReturns == 1
                ? std::string("1 line end was a CR alone: those two lines were joined.")
                : std::to_string(fit.loneCarriageReturns) +
                      " line ends were a CR alone: those lines were joined.");
    }
    // The reader sets this to 0 or to the whole limit, 1000 * 256 * 16 = 4096000.
    if (fit.readStoppedAt > 0) {
        sentences.push_back("Only its first " +
                            counted(fit.readStoppedAt, "byte was", "bytes were") +
                            " read, more than the editor could ever load.");
    }
    return sentences;
}
