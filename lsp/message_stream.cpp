/*
 * Splits a stream of bytes into message bodies and frames outgoing bodies the same way.
 * MessageReader::next gathers header lines into a HeaderBlock and, at the empty line that ends
 * them, hands it to messageAfter, which reads the body, skips it or reports a problem. These steps
 * share one buffer, consumed from the index unread onward, and only fill adds bytes to it. A
 * header without a length sets lengthLost, which makes the following call of next search for a
 * Content-Length before it reads headers again.
 */
#include "lsp/message_stream.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <utility>

#include "script/letter_case.h"

namespace {

// A header line longer than this is no header of the protocol.
constexpr std::size_t HEADER_LINE_LIMIT = 4096;
constexpr std::size_t CHUNK = 65536;
constexpr std::string_view LENGTH_FIELD = "content-length:";

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The number of a Content-Length header; INT64_MAX for one beyond what any
// message could be, nothing for what is no length.
std::optional<std::int64_t> lengthIn(std::string_view digits) {
    // from_chars accepts a leading minus sign, so the first character has to be a digit: "-5"
    // gives nothing, as empty text does.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars passes over all the digits even when the number overflows, so "12x" stops here,
    // while a number of thirty digits goes on and becomes INT64_MAX, which messageAfter finds over
    // the limit.
    if (end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return error == std::errc::result_out_of_range ? INT64_MAX : value;
}

// Where a Content-Length header of a number begins in a line that ends
// with it, as when a body without a length runs into the next header.
std::optional<std::size_t> lengthHeaderIn(std::string_view line) {
    // The search runs backwards, so the last field name in the line decides. In
    // {"a":1}Content-Length: 20 it matches when at is 22, and the result is 7, the size of the
    // text before the header.
    for (std::size_t at = line.size(); at >= LENGTH_FIELD.size(); --at) {
        const std::size_t start = at - LENGTH_FIELD.size();
        if (equalIgnoringCase(line.substr(start, LENGTH_FIELD.size()), LENGTH_FIELD)) {
            return lengthIn(trimmed(line.substr(at))) ? std::optional(start) : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

void MessageReader::HeaderBlock::take(const std::string& line, bool tooLong) {
    // Set for a bad line as well, so that the empty line after it ends the block and the problem
    // gets reported.
    anyLine = true;
    const std::string_view text = line;
    if (tooLong) {
        problem =
            "a header line longer than " + std::to_string(HEADER_LINE_LIMIT) + " bytes was skipped";
    } else if (text.size() >= LENGTH_FIELD.size() &&
               equalIgnoringCase(text.substr(0, LENGTH_FIELD.size()), LENGTH_FIELD)) {
        // A later Content-Length replaces an earlier one, and one that can't be read clears it.
        length = lengthIn(trimmed(text.substr(LENGTH_FIELD.size())));
        if (!length) {
            problem = "the header \"" + line + "\" gives no length";
        }
    } else if (text.find(':') == std::string_view::npos) {
        problem = "the header line \"" + line + "\" is no header";
    }
}

bool FileDescriptorSource::inputComes() {
    pollfd entry{fd, POLLIN, 0};
    for (;;) {
        // A result of 0 means the interval passed without input, and only then is the watch asked.
        // A wait broken by a signal starts again with the full interval.
        const int ready = ::poll(&entry, 1, static_cast<int>(interval.count()));
        if (ready != 0 && !(ready < 0 && errno == EINTR)) {
            return true;  // input, its end or an error, which the read tells
        }
        if (ready == 0 && !watch()) {
            return false;
        }
    }
}

std::size_t FileDescriptorSource::read(char* into, std::size_t most) {
    for (;;) {
        // When the watch ends the wait, the 0 returned here reads as the end of the input to the
        // caller. Without a watch, the read itself does the waiting.
        if (watch && !inputComes()) {
            return 0;
        }
        const ssize_t got = ::read(fd, into, most);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            return 0;
        }
    }
}

std::size_t MemorySource::read(char* into, std::size_t most) {
    const std::size_t count = std::min(most, bytes.size());
    std::memcpy(into, bytes.data(), count);
    bytes.remove_prefix(count);
    return count;
}

// Drops the consumed bytes, then appends up to one chunk: with 100 bytes held and unread at 90,
// the last 10 move to the front and new bytes follow them. Indexes into the buffer taken before
// the call no longer hold. False means the source gave nothing more.
bool MessageReader::fill() {
    if (unread > 0) {
        buffer.erase(0, unread);
        unread = 0;
    }
    const std::size_t old = buffer.size();
    buffer.resize(old + CHUNK);
    const std::size_t got = source.read(buffer.data() + old, CHUNK);
    buffer.resize(old + got);
    return got > 0;
}

bool MessageReader::readLine(std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    for (;;) {
        const std::size_t end = buffer.find('\n', unread);
        if (end != std::string::npos) {
            if (!tooLong) {
                line.append(buffer, unread, end - unread);
            }
            unread = end + 1;
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            tooLong = tooLong || line.size() > HEADER_LINE_LIMIT;
            return true;
        }
        // A line without end so far: keep at most the limit of it.
        if (!tooLong) {
            line.append(buffer, unread, std::string::npos);
        }
        unread = buffer.size();
        tooLong = tooLong || line.size() > HEADER_LINE_LIMIT;
        if (tooLong) {
            // The loop still runs on to the line's end, so the rest of an overlong line is not
            // taken for a header of its own, and its text does not pile up in memory.
            line.clear();
        }
        if (!fill()) {
            return false;
        }
    }
}

bool MessageReader::readBody(std::size_t length, std::string& body) {
    // The body may already be in the buffer, in part or whole, since a fill takes whatever has
    // come and does not stop at the end of a header.
    while (buffer.size() - unread < length) {
        if (!fill()) {
            return false;
        }
    }
    body.assign(buffer, unread, length);
    unread += length;
    return true;
}

void MessageReader::skip(std::int64_t length) {
    while (length > 0) {
        const auto held = static_cast<std::int64_t>(buffer.size() - unread);
        if (held >= length) {
            unread += static_cast<std::size_t>(length);
            return;
        }
        // What is held counts towards the length and is marked consumed, so the next fill erases
        // it and the buffer doesn't grow with the size of the skipped body.
        length -= held;
        unread = buffer.size();
        if (!fill()) {
            return;
        }
    }
}

bool MessageReader::skipToLength(std::string& line) {
    line.clear();
    for (;;) {
        const std::size_t end = buffer.find('\n', unread);
        const std::size_t stop = end == std::string::npos ? buffer.size() : end;
        line.append(buffer, unread, stop - unread);
        // Only the line's end can hold the header: keep no more of it than
        // a header line may be.
        if (line.size() > HEADER_LINE_LIMIT) {
            line.erase(0, line.size() - HEADER_LINE_LIMIT);
        }
        if (end == std::string::npos) {
            unread = buffer.size();
            if (!fill()) {
                return false;
            }
            continue;
        }
        unread = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (const auto start = lengthHeaderIn(line)) {
            // Cuts off the body text that ran into the header, because HeaderBlock::take looks for
            // the field name at the start of the line.
            line.erase(0, *start);
            return true;
        }
        line.clear();
    }
}

IncomingMessage MessageReader::next() {
    HeaderBlock header;
    std::string line;
    bool tooLong = false;
    // Clears the flag as it reads it, so one lost length causes one search. The header found is
    // taken first, and the lines after it join the same block.
    if (std::exchange(lengthLost, false)) {
        if (!skipToLength(line)) {
            return {};
        }
        header.take(line, false);
    }
    while (readLine(line, tooLong)) {
        if (!line.empty() || tooLong) {
            header.take(line, tooLong);
        } else if (header.anyLine) {
            return messageAfter(header);
        }
        // An empty line before any header: a stray line end between messages.
    }
    return {};
}

IncomingMessage MessageReader::messageAfter(const HeaderBlock& header) {
    using Kind = IncomingMessage::Kind;
    if (!header.length) {
        // Without a length the start of the next header is unknown, so the next call has to search
        // for it.
        lengthLost = true;
        return {Kind::Problem,
                {},
                header.problem.empty() ? "a message header without Content-Length was skipped"
                                       : header.problem};
    }
    if (*header.length > MESSAGE_LIMIT) {
        // The body has to be passed over before the problem is returned, or the next call would
        // read it as header lines. A length of 70000000 is over the limit of 67108864 and is
        // skipped this way.
        skip(*header.length);
        return {Kind::Problem,
                {},
                "a message of " + std::to_string(*header.length) +
                    " bytes is more than the server takes (" + std::to_string(MESSAGE_LIMIT) +
                    "); it was skipped"};
    }
    // A line the server does not know beside a good length costs nothing
    // but its mention: the body is still read.
    IncomingMessage message{Kind::Body, {}, header.problem};
    if (!readBody(static_cast<std::size_t>(*header.length), message.body)) {
        return {};  // the input ended within the body
    }
    return message;
}

std::string framedMessage(std::string_view body) {
    // The length counts bytes, not characters, as readBody does on the way in.
    std::string message = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    message += body;
    return message;
}

bool writeMessage(int fd, std::string_view body) {
    const std::string message = framedMessage(body);
    std::string_view rest = message;
    while (!rest.empty()) {
        // One write may take only part of the message, so the loop sends the remainder until none
        // is left.
        const ssize_t wrote = ::write(fd, rest.data(), rest.size());
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        rest.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}
