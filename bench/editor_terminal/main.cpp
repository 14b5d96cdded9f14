// What a key in the editor costs over a terminal line: runs the real program
// in an 80x25 pseudo-terminal (TERM=xterm-256color) on a script of 1000 lines
// of about 32 characters, and reports per key the bytes the terminal receives
// and the CPU time the program spends (its CPU clock, from the key sent to
// its next key wait). Goals: Down within the page at most 120 bytes, Down at
// the page edge at most 160, PgDn at most 900, and under 100 microseconds of
// CPU per key. Then 1000 undoable steps (Del, Alt-R and a line written by a
// dialog in turn), all undone and redone: the cost of Ctrl-Z and Ctrl-Y, and
// the program's resident memory with the history full, goal under 16 MB.
//
// Usage: zemlor_editor_terminal_bench [--show] [path of the program]
// --show prints one answer of each kind, escapes made visible.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pty_program.h"

namespace {

constexpr int SCRIPT_LINES = 1000;
constexpr int PAGE_LINES = 22;

// The keys as xterm sends them in its normal cursor mode.
constexpr const char* KEY_DOWN = "\x1B[B";
constexpr const char* KEY_UP = "\x1B[A";
constexpr const char* KEY_PGDN = "\x1B[6~";
constexpr const char* KEY_PGUP = "\x1B[5~";
constexpr const char* KEY_HOME = "\x1B[H";
constexpr const char* KEY_ENTER = "\r";
constexpr const char* KEY_ESC = "\x1B";
constexpr const char* KEY_DEL = "\x1B[3~";
constexpr const char* KEY_ALT_R = "\x1Br";
constexpr const char* KEY_CTRL_Z = "\x1A";
constexpr const char* KEY_CTRL_Y = "\x19";

constexpr int UNDO_STEPS = 1000;
constexpr double MEMORY_GOAL_MB = 16;

// Line n of the script: about 32 characters in a few kinds, so that a new
// page differs from the last one in most of its cells, as a real one does.
std::string scriptLine(int n) {
    constexpr const char* KINDS[] = {
        "Display \"Please answer question %04d\"", "LogEntry \"Caller is at step %04d\"",
        "OutputAnswer \"Reply %04d was: \" 12",    "If 12 = \"ANSWER NUMBER %04d\"",
        "Display \"Line %04d: thank you!|\"",      "LogEntry \"Answer %04d kept in log\"",
        "Display \"Choose one of A to E, %04d\"",
    };
    char text[64];
    std::snprintf(text, sizeof text, KINDS[n % std::size(KINDS)], n);
    return text;
}

// A scratch folder with ZEM.CFG and the script, removed at the end.
class Workspace {
  public:
    Workspace() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zemlor-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        root = pattern;
        std::filesystem::create_directories(root / "QA");
        std::ofstream(root / "ZEM.CFG", std::ios::binary) << "first\r\nsecond\r\nQA\r\n";
        std::ofstream script(root / "QA" / "BENCH.Q-A", std::ios::binary);
        for (int line = 1; line <= SCRIPT_LINES; ++line) {
            script << scriptLine(line) << "\r\n";
        }
    }
    ~Workspace() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    const std::filesystem::path& path() const { return root; }

  private:
    std::filesystem::path root;
};

struct Measure {
    std::string what;
    int byteGoal = 0;  // 0: no goal
    std::vector<KeyCost> costs = {};
};

std::string visible(const std::string& bytes) {
    std::string shown;
    for (unsigned char c : bytes) {
        if (c == 0x1B) {
            shown += "\\E";
        } else if (c < 0x20 || c == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "^%c", c ^ 0x40);
            shown += code;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

double microseconds(std::int64_t nanoseconds) {
    return static_cast<double>(nanoseconds) / 1000.0;
}

void report(const Measure& measure, bool show) {
    std::vector<std::size_t> bytes;
    std::vector<std::int64_t> cpu;
    for (const KeyCost& cost : measure.costs) {
        bytes.push_back(cost.bytes);
        cpu.push_back(cost.cpuNanoseconds);
    }
    std::sort(bytes.begin(), bytes.end());
    std::sort(cpu.begin(), cpu.end());
    double byteSum = 0;
    double cpuSum = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        byteSum += static_cast<double>(bytes[i]);
        cpuSum += microseconds(cpu[i]);
    }
    double count = static_cast<double>(bytes.size());
    std::string goal = measure.byteGoal > 0 ? std::to_string(measure.byteGoal) : "-";
    std::printf("%-34s %5zu %7.1f %5zu %5zu %6s %8.1f %8.1f %8.1f\n", measure.what.c_str(),
                bytes.size(), byteSum / count, bytes.front(), bytes.back(), goal.c_str(),
                cpuSum / count, microseconds(cpu[cpu.size() / 2]),
                microseconds(cpu[cpu.size() * 9 / 10]));
    if (show) {
        std::printf("    %s\n", visible(measure.costs.front().output).c_str());
    }
}

double megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// One undoable step of each kind in turn, on the line under the cursor:
// Del, Alt-R putting it back, and Clearscreen written over it by its
// dialog (insert mode is off), so the script keeps its 1000 lines; then on
// to the next line, so that every undo shows a change.
void makeStep(PtyProgram& program, int step) {
    switch (step % 3) {
        case 0:
            program.press(KEY_DEL);
            break;
        case 1:
            program.press(KEY_ALT_R);
            break;
        default:
            program.press("o");  // Other
            program.press("c");  // Clearscreen
            program.press("y");
            program.press(KEY_DOWN);
            break;
    }
}

void expectBack(PtyProgram& program, const char* key, const char* what) {
    KeyCost cost = program.press(key);
    if (cost.bytes == 0) {
        std::fprintf(stderr, "nothing came back for %s\n", what);
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool show = false;
    std::filesystem::path binary = ZEMLOR_BINARY;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--show") {
            show = true;
        } else {
            binary = argument;
        }
    }
    Workspace workspace;
    PtyProgram program(binary, workspace.path(), 25, 80, {"TERM=xterm-256color", "LC_ALL=C.UTF-8"});
    program.settle();
    expectBack(program, " ", "the title screen");
    expectBack(program, "e", "the start menu");
    expectBack(program, KEY_ENTER, "the file list");  // opens the script on its end line

    Measure within{"Down within the page", 120};
    Measure upWithin{"Up within the page", 120};
    Measure edge{"Down at the page edge (scroll)", 160};
    Measure topEdge{"Up at the page top (scroll)", 160};
    Measure pageDown{"PgDn", 900};
    Measure pageUp{"PgUp", 900};
    Measure open{"Enter on the bar (pull-down opens)", 0};
    Measure close{"Esc (pull-down closes)", 0};
    Measure openClose{"pull-down opened and closed", 0};

    for (int pass = 0; pass < 40; ++pass) {
        program.press(KEY_HOME);
        for (int row = 1; row < PAGE_LINES; ++row) {
            within.costs.push_back(program.press(KEY_DOWN));
        }
        for (int row = 1; row < PAGE_LINES; ++row) {
            upWithin.costs.push_back(program.press(KEY_UP));
        }
    }
    // From the bottom row of the first page every Down scrolls by one row,
    // and from the top row of a later page every Up does.
    program.press(KEY_HOME);
    for (int row = 1; row < PAGE_LINES; ++row) {
        program.press(KEY_DOWN);
    }
    for (int line = PAGE_LINES; line < SCRIPT_LINES; ++line) {
        edge.costs.push_back(program.press(KEY_DOWN));
    }
    program.press(KEY_HOME);
    program.press(KEY_PGDN);  // the page starts at line 20, the cursor on it
    for (int line = 20; line > 0; --line) {
        topEdge.costs.push_back(program.press(KEY_UP));
    }
    for (int pass = 0; pass < 10; ++pass) {
        program.press(KEY_HOME);
        // 47 steps of 20 lines each, while two pages are still ahead.
        for (int step = 0; step < 47; ++step) {
            pageDown.costs.push_back(program.press(KEY_PGDN));
        }
        for (int step = 0; step < 40; ++step) {
            pageUp.costs.push_back(program.press(KEY_PGUP));
        }
    }
    program.press(KEY_HOME);
    for (int row = 0; row < 10; ++row) {
        program.press(KEY_DOWN);
    }
    for (int pass = 0; pass < 200; ++pass) {
        KeyCost opened = program.press(KEY_ENTER);
        KeyCost closed = program.press(KEY_ESC);
        KeyCost both{opened.bytes + closed.bytes, opened.cpuNanoseconds + closed.cpuNanoseconds,
                     opened.output + closed.output};
        open.costs.push_back(opened);
        close.costs.push_back(closed);
        openClose.costs.push_back(both);
    }

    std::size_t residentBefore = program.residentBytes();
    for (int step = 0; step < UNDO_STEPS; ++step) {
        makeStep(program, step);
    }
    std::size_t residentWithSteps = program.residentBytes();
    Measure undo{"Ctrl-Z (undo)", 0};
    Measure redo{"Ctrl-Y (redo)", 0};
    for (int step = 0; step < UNDO_STEPS; ++step) {
        undo.costs.push_back(program.press(KEY_CTRL_Z));
    }
    for (int step = 0; step < UNDO_STEPS; ++step) {
        redo.costs.push_back(program.press(KEY_CTRL_Y));
    }

    // Leave: Esc on the bar, no save, Esc on the start menu.
    program.press(KEY_ESC);
    program.press("n");
    std::int64_t total = program.finish(KEY_ESC);

    std::printf("%-34s %5s %7s %5s %5s %6s %8s %8s %8s\n", "key", "n", "bytes", "min", "max",
                "goal", "cpu us", "median", "p90");
    for (const Measure* measure : {&within, &upWithin, &edge, &topEdge, &pageDown, &pageUp, &open,
                                   &close, &openClose, &undo, &redo}) {
        report(*measure, show);
    }
    double resident = megabytes(residentWithSteps);
    std::printf(
        "resident memory before the steps: %.1f MB, after %d undoable steps on %d lines: "
        "%.1f MB   under %.0f MB: %s\n",
        megabytes(residentBefore), UNDO_STEPS, SCRIPT_LINES, resident, MEMORY_GOAL_MB,
        resident < MEMORY_GOAL_MB ? "met" : "MISSED");
    if (total >= 0) {
        std::printf("program CPU in all, start to end: %.1f ms\n", microseconds(total) / 1000.0);
    }
    return 0;
}
