// The flow analysis of scripts of 100 and 1000 lines, in two shapes: Ifs
// nested as deep as the script allows, and Ifs one after the other. The cost
// must grow with the number of lines and no faster: ten times the lines, at
// most about ten times the time (compare the lines per second of each pair).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analysis/flow.h"
#include "script/line_store.h"
#include "script/script_loader.h"

namespace {

constexpr int VARIABLES = 20;

std::string variable(int n) {
    return std::to_string(n % VARIABLES + 1);
}

// Fills a script up to lines with Display lines.
std::string filled(std::vector<std::string> script, std::int64_t lines) {
    while (static_cast<std::int64_t>(script.size()) < lines) {
        script.emplace_back("Display \"Thank you.|\"");
    }
    std::string text;
    for (const std::string& line : script) {
        text += line + "\r\n";
    }
    return text;
}

// Each level asks in its true branch and opens the next level in its Else
// branch; the levels close at the end, each read after its Endif.
std::string nestedScript(std::int64_t lines) {
    constexpr int LINES_PER_LEVEL = 7;
    const std::int64_t levels = lines / LINES_PER_LEVEL;
    std::vector<std::string> script;
    for (int level = 0; level < levels; ++level) {
        const std::string choice = variable(2 * level);
        const std::string answer = variable(2 * level + 1);
        script.push_back("GetChoice yn " + choice);
        script.push_back("If " + choice + " = \"y\"");
        script.push_back("Ask 20 " + answer + " 2");
        script.push_back("ListAnswer " + answer);
        script.push_back("Else");
    }
    for (std::int64_t level = levels - 1; level >= 0; --level) {
        script.emplace_back("Endif");
        script.push_back("OutputAnswer \"Answer: \" " + variable(static_cast<int>(2 * level + 1)));
    }
    return filled(std::move(script), lines);
}

// Blocks of a question, an If with both branches asking, and an If on the
// answer that may end the run, one after the other.
std::vector<std::string> sequentialBlock(const std::string& choice, const std::string& answer) {
    return {"GetChoice yn " + choice,
            "If " + choice + " = \"y\"",
            "Ask 30 " + answer + " 1",
            "Else",
            "Ask 5 " + answer,
            "Endif",
            "If " + answer + " = \"stop\"",
            "Quit",
            "Endif",
            "OutputAnswer \"Answer: \" " + answer,
            "ListAnswer " + choice};
}

std::string sequentialScript(std::int64_t lines) {
    std::vector<std::string> script;
    for (int n = 0;; ++n) {
        std::vector<std::string> block = sequentialBlock(variable(2 * n), variable(2 * n + 1));
        if (static_cast<std::int64_t>(script.size() + block.size()) > lines) {
            break;
        }
        script.insert(script.end(), block.begin(), block.end());
    }
    return filled(std::move(script), lines);
}

void runFlow(benchmark::State& state, const std::string& text) {
    LineStore store;
    ScriptLoad load = loadScriptBytes(text, store);
    if (!load.loaded() || store.count != state.range(0)) {
        state.SkipWithError("the generated script did not load whole");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(flowFindings(store, load.places));
    }
    state.SetItemsProcessed(state.iterations() * store.count);
    state.SetComplexityN(store.count);
}

void BM_FlowNestedIfs(benchmark::State& state) {
    runFlow(state, nestedScript(state.range(0)));
}
BENCHMARK(BM_FlowNestedIfs)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

void BM_FlowSequentialIfs(benchmark::State& state) {
    runFlow(state, sequentialScript(state.range(0)));
}
BENCHMARK(BM_FlowSequentialIfs)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

}  // namespace
