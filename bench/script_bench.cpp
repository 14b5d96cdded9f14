// Reading and writing a full script of 1000 lines, from memory and through a
// real file. Goal: each well under a millisecond.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "script/script_reader.h"
#include "script/script_writer.h"

namespace {

// A script of 1000 lines in the mix a questionnaire has.
std::string fullScript() {
    // Twenty lines, repeated in order until the store's limit is reached. The If, Else and Endif
    // lie within one round, so each full round closes its own block.
    const std::vector<std::string> lines = {
        "Display \"Please tell us a little about yourself before you go on.|\"",
        "Display \"What is your full name? \"",
        "Ask 40 1 3",
        "If 1 = \"SYSOP\"",
        "Display \"Welcome back, boss.|\"",
        "SetFlag A1 ON",
        "Else",
        "GetChoice YN 2",
        "Endif",
        "",
        "OutputAnswer \"Name: \" 1",
        "ListAnswer 1",
        "Changecolor 14 1",
        "SetSecurity 20",
        "LogEntry \"New caller answered the questionnaire\"",
        "PostInfo",
        "Clearscreen",
        "UpdateBoards",
        "Hello there",
        "Quit",
    };
    std::string file;
    for (int i = 0; i < STORE_MAX_LINES; ++i) {
        // The remainder picks the line: i = 23 gives index 3, the If line again.
        file += lines[i % lines.size()];
        file += "\r\n";
    }
    return file;
}

// Prepares a filled store for the benchmarks that only write or format, so that reading stays out
// of their timed loops. The fit is dropped.
LineStore readStore(const std::string& file) {
    LineStore store;
    if (!store.allocate()) {
        std::abort();
    }
    ScriptFit fit;
    readScriptText(file, store, fit);
    return store;
}

void BM_ReadFullScriptFromMemory(benchmark::State& state) {
    std::string file = fullScript();
    for (auto _ : state) {
        // A fresh store for each pass, so its allocation and release count in the measured time.
        LineStore store;
        if (!store.allocate()) {
            std::abort();
        }
        ScriptFit fit;
        benchmark::DoNotOptimize(readScriptText(file, store, fit));
    }
    // Total bytes over all passes, from which the library reports a throughput beside the time.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_ReadFullScriptFromMemory)->Unit(benchmark::kMicrosecond);

void BM_ReadFullScriptFromFile(benchmark::State& state) {
    std::string file = fullScript();
    std::FILE* disk = std::tmpfile();
    std::fwrite(file.data(), 1, file.size(), disk);
    for (auto _ : state) {
        // Each pass must read from the start. The first rewind also has a second task: a stream
        // open for update needs a repositioning between the fwrite above and a read.
        std::rewind(disk);
        LineStore store;
        if (!store.allocate()) {
            std::abort();
        }
        ScriptFit fit;
        benchmark::DoNotOptimize(readScriptFile(disk, store, fit));
    }
    std::fclose(disk);
}
BENCHMARK(BM_ReadFullScriptFromFile)->Unit(benchmark::kMicrosecond);

void BM_WriteFullScriptToFile(benchmark::State& state) {
    LineStore store = readStore(fullScript());
    std::FILE* disk = std::tmpfile();
    for (auto _ : state) {
        // Going back to the start makes each pass overwrite the same bytes, so the file does not
        // grow with the number of passes. It also flushes what the previous pass left buffered, so
        // that cost falls inside the timing.
        std::rewind(disk);
        benchmark::DoNotOptimize(writeScript(disk, store));
    }
    std::fclose(disk);
}
BENCHMARK(BM_WriteFullScriptToFile)->Unit(benchmark::kMicrosecond);

void BM_FormatFullScript(benchmark::State& state) {
    LineStore store = readStore(fullScript());
    for (auto _ : state) {
        // The result is handed to DoNotOptimize so that the compiler cannot drop the work as
        // unused. No file is involved, unlike in the write benchmark.
        benchmark::DoNotOptimize(formatScript(store));
    }
}
BENCHMARK(BM_FormatFullScript)->Unit(benchmark::kMicrosecond);

}  // namespace
