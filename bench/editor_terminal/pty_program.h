#pragma once
// Runs a program on a pseudo-terminal of its own and measures what one key
// costs it: the bytes it writes to the terminal in answer and the CPU time it
// spends. A key is done when the program has read it, written its answer and
// sits waiting for the next key with no timeout (a key decoder waiting out a
// lone Esc polls with a timeout and does not count as done).
#include <sys/types.h>

#include <ctime>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct KeyCost {
    std::size_t bytes = 0;
    std::int64_t cpuNanoseconds = 0;
    std::string output;  // what the terminal received
};

class PtyProgram {
  public:
    // Starts the program in the directory on a terminal of the size, with
    // the variables added to (or replacing those of) the environment.
    PtyProgram(const std::filesystem::path& program, const std::filesystem::path& directory,
               int rows, int cols, const std::vector<std::string>& variables);
    ~PtyProgram();
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    // Waits until the program waits for a key; returns what it wrote meanwhile.
    KeyCost settle();
    // Sends the bytes of one key and waits until the program has answered.
    KeyCost press(std::string_view bytes);
    // The program's resident memory now (VmRSS), in bytes; 0 when the
    // system does not say.
    std::size_t residentBytes() const;
    // Sends the key that ends the program and waits for the end; returns its
    // user and system CPU time in all, or -1 if it did not end in time.
    std::int64_t finish(std::string_view lastKey);

  private:
    bool waitingForKey() const;
    std::int64_t cpuNow() const;
    std::size_t drain(std::string& into);
    void send(std::string_view bytes);

    pid_t child = -1;
    int master = -1;
    int slave = -1;  // kept open: its input queue tells whether a key was read
    clockid_t cpuClock = 0;
};
