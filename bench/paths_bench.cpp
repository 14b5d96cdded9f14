// `zemlor paths` on a script of 1000 lines with 200 Ifs one after another,
// each on an answer of its own: every path worked out, run and measured,
// and the report of what they ran. The goal is under 100 ms in a release
// build.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/branch_cover.h"
#include "cli/command_line.h"
#include "cli/paths_coverage.h"
#include "cli/paths_report.h"
#include "cli/paths_run.h"
#include "script/script_loader.h"

namespace {

constexpr int IFS = 200;
constexpr int VARIABLES = 20;

// Five lines for each If: the choice, the If, two lines of its branch and
// its Endif.
std::string twoHundredIfs() {
    std::string text;
    for (int i = 0; i < IFS; ++i) {
        const std::string variable = std::to_string(i % VARIABLES + 1);
        text += "GetChoice YN " + variable + "\r\nIf " + variable +
                " = \"N\"\r\nDisplay \"No?|\"\r\nOutputAnswer \"Said: \" " + variable +
                "\r\nEndif\r\n";
    }
    return text;
}

void BM_PathsOfTwoHundredIfs(benchmark::State& state) {
    LineStore store;
    ScriptLoad load = loadScriptBytes(twoHundredIfs(), store);
    const PathsOptions options;
    std::size_t paths = 0;
    for (auto _ : state) {
        std::vector<PathOutcome> outcomes;
        const std::vector<CoverPath> cover =
            coverBranches(store, pathRunner(store, options, outcomes));
        const PathsCoverage coverage = coverageOf(store, load.places, cover);
        const std::string file = "bench.q-a";
        std::string report =
            textReport({file, store, load.places, cover, outcomes, coverage}, OutputCharset::Bytes);
        benchmark::DoNotOptimize(report);
        paths = cover.size();
    }
    state.counters["lines"] = store.count;
    state.counters["paths"] = static_cast<double>(paths);
}

BENCHMARK(BM_PathsOfTwoHundredIfs)->Unit(benchmark::kMillisecond);

}  // namespace
