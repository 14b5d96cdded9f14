#pragma once
// The program's signal dispositions:
// - SIGINT, SIGQUIT and SIGTSTP are ignored: Ctrl-C, Ctrl-\ and Ctrl-Z do not
//   stop the program (in raw mode they arrive as keys anyway). SIGPIPE too.
// - A crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS) gives
//   the terminal back with async-signal-safe calls only, then dies of the
//   signal as usual.
// - Every other signal that would end the program (SIGHUP, SIGTERM, SIGUSR1,
//   SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSTKFLT, SIGXCPU,
//   SIGXFSZ and the real-time signals) asks it to end instead: the next key
//   wait notices, runs the hangup handler (which may save the user's work)
//   and ends the program with status 1 through endProgram, the terminal
//   restored.
// - SIGWINCH tells the key wait that the terminal changed size.
// The signals that want the key wait's attention write a byte into a pipe,
// whose read end the wait watches beside the terminal.
#include <termios.h>

#include <string>
#include <string_view>

// Sets all of the above. Call once, before the terminal is taken over (so
// that curses leaves these signals to us).
void installSignalHandlers();

// The read end of the wake-up pipe; -1 before installSignalHandlers.
int signalWakeFd();
// Empties the wake-up pipe.
void drainSignalWake();

// True once for every run of resizes since the last call.
bool takeResizeSignal();
// True from the first signal that asks the program to end on.
bool hangupRequested();

// What to do before the program ends on request (or when the terminal goes
// away). Runs in normal program context, not in the signal handler. It
// returns what to tell on standard error once the terminal is given back
// (empty: nothing).
using HangupHandler = std::string (*)();

// nullptr: nothing beyond ending.
void setHangupHandler(HangupHandler handler);
// Runs the hangup handler once, then ends the program with status 1 and the
// handler's notice.
[[noreturn]] void endAfterHangup();

// What a crash gives back: the terminal's settings from before the program
// took it over, and the bytes that put its screen back (leave the alternate
// screen, show the cursor, plain attributes). Both are copied; reset may be
// at most 256 bytes. A terminal fd of -1 forgets them.
void setCrashRestore(int terminalFd, const termios& saved, std::string_view reset);
