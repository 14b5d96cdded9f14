// The commands for a shell or CI: `zemlor check` over 1000 scripts of 1000
// lines, the flow checks included (goal: under half a second on one core),
// the whole command over files on the disk with its report written file by
// file, and `zemlor simulate` of one 1000-line script with its answers
// (goal: under 10 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "analysis/check_script.h"
#include "cli/check_command.h"
#include "cli/command_line.h"
#include "cli/simulate_command.h"
#include "script/line_store.h"

namespace {

constexpr int BLOCK_LINES = 10;

// A questionnaire of 1000 lines in blocks of ten: a question, an If on its
// answer with a GetChoice in the Else, and the answer written out. The
// number n makes scripts differ from one another.
std::string generatedScript(int n) {
    std::string file;
    for (int block = 0; block < STORE_MAX_LINES / BLOCK_LINES; ++block) {
        file += "Display \"Question " + std::to_string(n + block) + " of the day? |\"\r\n";
        file += "Ask 20 1 2\r\n";
        file += "If 1 = \"yes\"\r\n";
        file += "Display \"Good to hear.|\"\r\n";
        file += "Else\r\n";
        file += "GetChoice YN 2\r\n";
        file += "Endif\r\n";
        file += "OutputAnswer \"Answer: \" 1\r\n";
        file += "ListAnswer 1\r\n";
        file += "Changecolor 14 1\r\n";
    }
    return file;
}

// The answers of generatedScript: "yes" and "no" in turn, a choice after "no".
std::string generatedAnswers() {
    std::string answers;
    for (int block = 0; block < STORE_MAX_LINES / BLOCK_LINES; ++block) {
        answers += block % 2 == 0 ? "yes\n" : "no\ny\n";
    }
    return answers;
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

void BM_CheckThousandScriptsOfThousandLines(benchmark::State& state) {
    std::vector<std::string> scripts;
    for (int n = 0; n < 1000; ++n) {
        scripts.push_back(generatedScript(n));
    }
    for (auto _ : state) {
        for (const std::string& script : scripts) {
            benchmark::DoNotOptimize(checkScriptText(script));
        }
    }
}
BENCHMARK(BM_CheckThousandScriptsOfThousandLines)->Unit(benchmark::kMillisecond);

// A stream that counts what it is given and keeps none of it.
class CountingBuffer : public std::streambuf {
  public:
    std::streamsize written = 0;

  protected:
    std::streamsize xsputn(const char* /*bytes*/, std::streamsize count) override {
        written += count;
        return count;
    }
    int_type overflow(int_type c) override {
        ++written;
        return traits_type::not_eof(c);
    }
};

// Every script of the folder has findings (its Changecolor lines are out of
// range on purpose), so the report is large: the run writes each file's part
// as it goes and holds only the file at hand.
void BM_CheckCommandOverFilesOnDisk(benchmark::State& state) {
    const auto format = static_cast<CheckFormat>(state.range(0));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "zemlor-bench-check";
    std::filesystem::create_directories(folder);
    CommandLine command;
    command.action = CommandLine::Action::Check;
    command.check.format = format;
    for (int n = 0; n < 200; ++n) {
        std::string script = generatedScript(n);
        for (std::size_t at = 0; (at = script.find("Changecolor 14 1", at)) != std::string::npos;) {
            script.replace(at, 16, "Changecolor 14 9");
        }
        const std::filesystem::path path = folder / (std::to_string(n) + ".q-a");
        writeText(path, script);
        command.files.push_back(path.string());
    }
    CountingBuffer report;
    CountingBuffer errors;
    std::ostream reportStream(&report);
    std::ostream errorStream(&errors);
    for (auto _ : state) {
        benchmark::DoNotOptimize(runCheck(command, OutputCharset::Utf8, reportStream, errorStream));
    }
    state.counters["report_bytes_per_run"] = benchmark::Counter(
        static_cast<double>(report.written) / static_cast<double>(state.iterations()));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CheckCommandOverFilesOnDisk)
    ->Arg(static_cast<int>(CheckFormat::Text))
    ->Arg(static_cast<int>(CheckFormat::Sarif))
    ->Unit(benchmark::kMillisecond);

void BM_SimulateThousandLineScript(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::filesystem::path script = folder / "zemlor-bench.q-a";
    const std::filesystem::path answers = folder / "zemlor-bench.answers";
    const std::filesystem::path asw = folder / "zemlor-bench.asw";
    writeText(script, generatedScript(0));
    writeText(answers, generatedAnswers());
    CommandLine command = parseCommandLine(
        {"simulate", script.string(), "--answers", answers.string(), "--asw", asw.string()});
    for (auto _ : state) {
        SimulateRun run = runSimulate(command);
        if (run.status != 0) {
            state.SkipWithError(run.errors.c_str());
            break;
        }
        benchmark::DoNotOptimize(run.output);
    }
    std::filesystem::remove(script);
    std::filesystem::remove(answers);
    std::filesystem::remove(asw);
}
BENCHMARK(BM_SimulateThousandLineScript)->Unit(benchmark::kMillisecond);

}  // namespace
