#pragma once
// Standard output and error as the commands of the command line write them.
// Every write is checked, the final flush and close too, and the first
// failure of each stream is kept with its errno: a command that could not
// say all it had ends with OUTPUT_LOST_STATUS and one line that says what
// could not be written and why, in the words of the other refusals
// ("zemlor: standard output: the disk is full"). A report cut short by a
// full disk is then never taken for a whole one.
#include <cstdio>
#include <ios>
#include <streambuf>
#include <string>
#include <string_view>

// The exit status of a command whose standard output or error failed.
constexpr int OUTPUT_LOST_STATUS = 2;

class StandardStream {
  public:
    StandardStream(std::FILE* file, const char* name) : stream(file), streamName(name) {}
    StandardStream(const StandardStream&) = delete;
    StandardStream& operator=(const StandardStream&) = delete;

    // Writes the bytes as they are (an answer echoed may hold a NUL). Once a
    // write has failed nothing more is written: the rest would only be cut
    // in another place. False when the stream has failed, now or before.
    bool write(std::string_view bytes);
    // Hands what is buffered to the system; false when the stream has failed.
    bool flush();
    // Flushes and closes: the last place a write can fail. Nothing may be
    // written after it.
    bool close();
    // A failure met by code that wrote to the stream's descriptor itself,
    // errno telling why.
    void failedWith(int error);

    bool failed() const { return firstError != 0; }
    int descriptor() const;
    // "zemlor: standard output: the disk is full" and a line end; empty
    // while nothing failed.
    std::string problem() const;

  private:
    std::FILE* stream;
    const char* streamName;  // "standard output"
    int firstError = 0;      // errno of the first failure; 0: none
    bool closed = false;
};

// A StandardStream under a std::ostream, for code that writes to one: a
// failed write sets the ostream's badbit, so the writer can stop.
class StandardStreamBuffer : public std::streambuf {
  public:
    explicit StandardStreamBuffer(StandardStream& to) : target(to) {}

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

  private:
    StandardStream& target;
};

// The two streams a command writes.
struct StandardStreams {
    StandardStream out{stdout, "standard output"};
    StandardStream err{stderr, "standard error"};

    // The stream of descriptor 1 (output) or 2 (error).
    StandardStream& of(int descriptor);
};

// Ends a command: flushes and closes standard output, says on standard
// error what could not be written, if anything, and closes that too. The
// status when every write went through, otherwise OUTPUT_LOST_STATUS, also
// when standard error itself could not be written and nothing could be said.
int finishStandardStreams(StandardStreams& streams, int status);
