/*
 * Wraps stdio streams so that the first failure sticks: write, flush and close all record into one
 * error field, and later calls report it instead of trying again. The stream buffer passes ostream
 * output through the same checks, and the final step turns the recorded state into an exit status.
 */
#include "platform/standard_streams.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/named_paths.h"

bool StandardStream::write(std::string_view bytes) {
    // After a clean close the bytes are dropped, yet the result is still true.
    if (failed() || closed) {
        return !failed();
    }
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size()) {
        failedWith(errno);
    }
    return !failed();
}

bool StandardStream::flush() {
    if (failed() || closed) {
        return !failed();
    }
    errno = 0;
    if (std::fflush(stream) != 0) {
        failedWith(errno);
    }
    return !failed();
}

bool StandardStream::close() {
    if (closed) {
        return !failed();
    }
    // Must precede setting closed, which would make flush return at once; its errno is also
    // recorded before fclose can change it.
    flush();
    closed = true;
    errno = 0;
    // A failed write that stdio kept to itself shows in its error flag.
    const bool earlier = std::ferror(stream) != 0;
    if (std::fclose(stream) != 0 || earlier) {
        failedWith(errno);
    }
    return !failed();
}

void StandardStream::failedWith(int error) {
    if (firstError == 0) {
        // Zero means no failure here, so an unknown cause is stored as EIO.
        firstError = error != 0 ? error : EIO;
    }
}

int StandardStream::descriptor() const {
    return ::fileno(stream);
}

std::string StandardStream::problem() const {
    if (!failed()) {
        return {};
    }
    return "zemlor: " + std::string(streamName) + ": " + writeProblem(firstError) + "\n";
}

StandardStreamBuffer::int_type StandardStreamBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    const char byte = traits_type::to_char_type(c);
    return target.write(std::string_view(&byte, 1)) ? c : traits_type::eof();
}

std::streamsize StandardStreamBuffer::xsputn(const char* bytes, std::streamsize count) {
    return target.write(std::string_view(bytes, static_cast<std::size_t>(count))) ? count : 0;
}

int StandardStreamBuffer::sync() {
    return target.flush() ? 0 : -1;
}

StandardStream& StandardStreams::of(int descriptor) {
    return descriptor == STDERR_FILENO ? err : out;
}

int finishStandardStreams(StandardStreams& streams, int status) {
    // Output closes first, while standard error is still open to carry its problem line.
    const bool outputWritten = streams.out.close();
    if (!outputWritten) {
        streams.err.write(streams.out.problem());
    }
    const bool errorsWritten = streams.err.close();
    return outputWritten && errorsWritten ? status : OUTPUT_LOST_STATUS;
}
