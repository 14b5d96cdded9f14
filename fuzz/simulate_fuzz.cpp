// Runs a script and its answers through the interpreter against the caller of
// a run without a terminal, as `zemlor simulate` does, and checks what every
// run must keep:
// - it ends, and the script and the answers bound it: each line runs at most
//   once (so the interpreter's calls on the caller stay within what the
//   script's lines can ask for), and it asks for at most one answer more than
//   it was given, the one whose absence halts it;
// - it writes nothing but its answer file, which holds exactly the
//   statements the closing lists (the first 50 of them when there were more);
// - its output ends at the start of a row, as the closing leaves it.
//
// An input is one byte of options (bit 0: coloured output; bit 1: answers
// typed as UTF-8, as in a UTF-8 locale; '0' to '3' in the seeds), then the
// script's bytes up to the first FS byte (0x1C), then the answers, one a line.
// The answer file is written in a folder of the run's own.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "fuzz_store.h"
#include "invariant.h"
#include "platform/cp437_text.h"
#include "run/answer_file.h"
#include "run/closing.h"
#include "run/script_run.h"
#include "run/text_caller.h"
#include "script/script_reader.h"

namespace {

constexpr char ANSWERS_SEPARATOR = '\x1C';
constexpr std::uint8_t OPTION_COLOUR = 1;
constexpr std::uint8_t OPTION_UTF8_ANSWERS = 2;
// The most calls on the caller a line makes besides one for each character
// of its text, or of the answer it lists: two notes with their line ends, as
// an If that warns and then finds no Endif gives.
constexpr std::size_t CALLS_BEYOND_TEXT = 8;

// The caller the interpreter sees: the text caller, with every call counted
// against the most the script's lines can make, so that a run that goes
// round in circles is stopped at once.
class CountingCaller final : public CallerSide {
  public:
    CountingCaller(TextCaller& caller, std::size_t most) : inner(caller), budget(most) {}

    void newLine() override { counted().newLine(); }
    void putChar(char ch, int attr) override { counted().putChar(ch, attr); }
    void showText(std::string_view text, int attr) override { counted().showText(text, attr); }
    void clear() override { counted().clear(); }
    void showFlag(int set, int number, bool on) override { counted().showFlag(set, number, on); }
    void showSecurityLevel(std::string_view level) override { counted().showSecurityLevel(level); }
    std::optional<std::string> askAnswer(int line, int maximum, int minimum) override {
        ++answersAsked;
        return counted().askAnswer(line, maximum, minimum);
    }
    std::optional<char> getChoice(int line, std::string_view choices) override {
        ++answersAsked;
        return counted().getChoice(line, choices);
    }
    bool typesHighCharacters() const override { return counted().typesHighCharacters(); }

    std::size_t answersAsked = 0;

  private:
    mutable std::size_t calls = 0;

    TextCaller& counted() const {
        check(++calls <= budget, "each line runs at most once");
        return inner;
    }

    TextCaller& inner;
    std::size_t budget;
};

// The most calls on the caller the store's lines can make, each run once:
// one for each character of a text, or of the longest answer it lists.
std::size_t callBudget(const LineStore& store) {
    std::size_t budget = 0;
    for (int line = 0; line < store.count; ++line) {
        budget += lineText(store.lines[line]).size() + ANSWER_MAX + CALLS_BEYOND_TEXT;
    }
    return budget;
}

// A folder of one run's own, removed when the run is done. (The fuzzer
// reads and writes its corpus by paths relative to the current directory, and
// ends without running exit handlers: the run cannot move into a folder, nor
// leave one to be removed at the end.)
class RunFolder {
  public:
    RunFolder() {
        std::string name =
            (std::filesystem::temp_directory_path() / "zemlor-simulate-fuzz-XXXXXX").string();
        check(::mkdtemp(name.data()) != nullptr, "a folder for the run");
        folder = name;
    }
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

  private:
    std::filesystem::path folder;
};

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The answer file holds the statements the closing lists, each with CR LF;
// after 50 of them, the listing says it shows only the first 50.
void checkAnswerFile(const RunFolder& folder, const std::filesystem::path& answerFile,
                     const StatementListing& statements) {
    std::error_code error;
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path(), error)) {
        check(entry.path() == answerFile, "only the answer file is written");
        ++entries;
    }
    check(!error && entries == 1, "the answer file is there");
    const std::string written = fileBytes(answerFile);
    const ClosingListing listing = closingListing(statements);
    check(!listing.outOfMemory, "the listing holds its statements");
    std::string listed;
    for (std::string_view statement : listing.statements) {
        listed.append(statement).append("\r\n");
    }
    const bool overflow = statements.overflow;
    check(overflow == (listing.heading == LISTING_HEADING_FIRST_50), "the heading says so");
    check(overflow ? written.size() > listed.size() && written.starts_with(listed)
                   : written == listed,
          "the answer file holds exactly the statements listed");
}

// The output ends at the start of a row: after a line end or a cleared
// window, and the colours put back.
void checkOutputEnd(std::string_view output, bool colour) {
    if (colour && output.ends_with("\x1B[0m")) {
        output.remove_suffix(4);
    }
    check(output.empty() || output.back() == '\n' || output.back() == '\f',
          "the output ends at the start of a row");
}

LineStore& reusedStore() {
    static LineStore store = storeOf(STORE_MAX_LINES);
    return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t options = data[0];
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t separator = input.find(ANSWERS_SEPARATOR);
    const std::string_view script = input.substr(0, separator);
    const std::string answersText(
        separator == std::string_view::npos ? std::string_view() : input.substr(separator + 1));

    LineStore& store = reusedStore();
    blank(store);
    ScriptFit fit;
    readScriptText(script, store, fit);
    std::vector<std::string> answers = answerLines(
        (options & OPTION_UTF8_ANSWERS) != 0 ? cp437FromUtf8(answersText) : answersText);
    const std::size_t answersGiven = answers.size();

    const RunFolder folder;
    const std::filesystem::path answerFile = folder.path() / "answers.asw";
    AnswerFile written;
    check(written.open(answerFile.c_str()), "the answer file is created");
    TextCaller caller(std::move(answers), (options & OPTION_COLOUR) != 0);
    CountingCaller counted(caller, callBudget(store));
    ScriptRun run(store, counted, written);
    run.execute();
    const SimulationState& state = run.state();
    caller.endOutput(state);
    written.close();

    check(counted.answersAsked <= answersGiven + (state.halted ? 1 : 0),
          "no answer is asked for beyond the one that halts the run");
    check(state.halted == !caller.refusal().empty(), "a halted run says why");
    check(written.writeError() == 0, "the answer file takes every statement");
    checkAnswerFile(folder, answerFile, run.listing());
    checkOutputEnd(caller.output(), (options & OPTION_COLOUR) != 0);
    return 0;
}
