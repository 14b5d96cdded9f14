// A test program for the terminal layer: it takes over the terminal exactly
// as the editor does and shows, for every key it reads, the BIOS key code in
// hex, so that end-to-end tests can see what a terminal's bytes decode to.
//
// Screen: row 0 the title, row 1 "keys: N", rows 3-22 the codes of the
// keys (key i on row 3 + i % 20, as "NNN XXXX"), row 24 a colour and glyph
// sample. A few keys do more than show their code:
//   i  cursor at row 1, column 20 in the insert shape (start 4, end 7)
//   n  the same in the normal shape
//   h  cursor hidden at row 25
//   S  leaves the terminal to the shell as the editor does (suspend), reads
//      one line in the terminal's ordinary mode, takes the terminal back
//      (resume) and shows the line on row 2 as "line: ..."
//   Ctrl-X  ends through endProgram(0, "keyecho done")
//   Ctrl-]  crashes (SIGSEGV), to check that a crash gives the terminal back
// SIGHUP and SIGTERM write "hangup.txt" in the current directory first.
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/curses_terminal.h"
#include "platform/program_exit.h"
#include "platform/signals.h"
#include "screen/screen.h"

namespace {

std::string noteHangup() {
    if (std::FILE* file = std::fopen("hangup.txt", "w")) {
        std::fputs("hangup handler ran\n", file);
        std::fclose(file);
    }
    return {};
}

void drawSample() {
    // The attributes the editor uses most, and box characters.
    putText("cyan", 24, 0, 0x0B);
    putText("grey", 24, 5, 0x70);
    putText("blue", 24, 10, 0x1F);
    putText("red", 24, 15, 0x4E);
    putText("\xC9\xCD\xBB\xDA\xC4\xBF\xB3\xBA\xDB", 24, 20, 0x0E);
    putText("blink", 24, 30, 0x8F);
}

void showKey(int index, std::uint16_t key) {
    char line[32];
    std::snprintf(line, sizeof line, "keys: %d", index + 1);
    putText("          ", 1, 0, 7);
    putText(line, 1, 0, 7);
    std::snprintf(line, sizeof line, "%3d %04X", index + 1, key);
    putText(line, 3 + index % 20, 0, 7);
}

void actOn(std::uint16_t key) {
    switch (asciiOf(key)) {
        case 'i':
            setCursor(1, 20);
            setCursorShape(4, 7);
            break;
        case 'n':
            setCursor(1, 20);
            setCursorShape(6, 7);
            break;
        case 'h':
            setCursor(25, 0);
            break;
        case 'S': {
            activeTerminal().suspend();
            std::fputs("suspended: type a line\n", stdout);
            std::fflush(stdout);
            char line[80];
            if (std::fgets(line, sizeof line, stdin) == nullptr) {
                endProgram(1, "no line\n");
            }
            activeTerminal().resume();
            line[std::strcspn(line, "\r\n")] = '\0';
            putText("line: ", 2, 0, 7);
            putText(line, 2, 6, 7);
            break;
        }
        case 0x18:
            endProgram(0, "keyecho done\n");
        case 0x1D:
            std::raise(SIGSEGV);
            break;
        default:
            break;
    }
}

}  // namespace

int main() {
    std::setlocale(LC_ALL, "");
    installSignalHandlers();
    CursesTerminal terminal;
    if (std::string problem = terminal.open(); !problem.empty()) {
        endProgram(ProgramEnd{1, {}, "keyecho: " + problem + "\n"});
    }
    setActiveTerminal(&terminal);
    setHangupHandler(noteHangup);
    checkVideoMode();

    clearScreen();
    setCursor(25, 0);
    putText("keyecho: the BIOS code of every key", 0, 0, 0x0F);
    putText("keys: 0", 1, 0, 7);
    drawSample();
    for (int index = 0;; ++index) {
        std::uint16_t key = readKey();
        showKey(index, key);
        actOn(key);
    }
}
