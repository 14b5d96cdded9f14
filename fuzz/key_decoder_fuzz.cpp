// Feeds arbitrary bytes to the key decoder, with the terminal layer's "the
// wait timed out" wherever the input has the bytes 0xFF 0x00 (0xFF before any
// other byte is the byte 0xFF), once as a UTF-8 terminal and once as one
// without UTF-8, and checks what the decoder promises: at most three keys per
// byte and two per timeout, nothing left pending after a timeout, a timeout
// with nothing pending giving nothing, a printable character between keys
// being that character, code page characters beyond ASCII only from UTF-8
// and only ones the code page has, the same keys in both modes when no byte
// is beyond ASCII, and a decoder that always gets back to reading keys.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "invariant.h"
#include "platform/bios_keys.h"
#include "platform/cp437.h"
#include "platform/key_decoder.h"

namespace {

constexpr std::uint8_t TIMEOUT_MARK = 0xFF;
constexpr std::size_t MOST_KEYS_PER_BYTE = 3;
constexpr std::size_t MOST_KEYS_PER_TIMEOUT = 2;

void checkKey(std::uint16_t key, bool utf8) {
    std::uint8_t ascii = asciiOf(key);
    if (scanOf(key) != 0 || ascii < 0x80) {
        return;
    }
    check(utf8, "a code page character beyond ASCII comes only from UTF-8");
    check(unicodeToCp437(cp437ToUnicode(ascii)) == ascii, "a character the code page has");
}

void checkNewKeys(const std::vector<std::uint16_t>& keys, std::size_t from, bool utf8) {
    for (std::size_t i = from; i < keys.size(); ++i) {
        checkKey(keys[i], utf8);
    }
}

void feedChecked(KeyDecoder& decoder, std::uint8_t byte, bool utf8,
                 std::vector<std::uint16_t>& keys) {
    bool wasPending = decoder.pending();
    std::size_t before = keys.size();
    decoder.feed(byte, keys);
    check(keys.size() - before <= MOST_KEYS_PER_BYTE, "at most three keys per byte");
    if (!wasPending && byte >= 0x20 && byte < 0x7F) {
        check(keys.size() == before + 1 && asciiOf(keys.back()) == byte,
              "a printable character between keys is that character");
        check(!decoder.pending(), "a printable character leaves nothing pending");
    }
    checkNewKeys(keys, before, utf8);
}

void timeOutChecked(KeyDecoder& decoder, bool utf8, std::vector<std::uint16_t>& keys) {
    bool wasPending = decoder.pending();
    std::size_t before = keys.size();
    decoder.timedOut(keys);
    check(keys.size() - before <= MOST_KEYS_PER_TIMEOUT, "at most two keys per timeout");
    check(wasPending || keys.size() == before, "a timeout with nothing pending gives nothing");
    check(!decoder.pending(), "nothing is pending after a timeout");
    checkNewKeys(keys, before, utf8);
}

std::vector<std::uint16_t> decode(const std::uint8_t* data, std::size_t size, bool utf8) {
    KeyDecoder decoder(utf8);
    std::vector<std::uint16_t> keys;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == TIMEOUT_MARK && i + 1 < size && data[i + 1] == 0) {
            timeOutChecked(decoder, utf8, keys);
            ++i;
        } else {
            feedChecked(decoder, data[i], utf8, keys);
        }
    }
    timeOutChecked(decoder, utf8, keys);
    // Whatever came before, the next key is read as itself.
    std::vector<std::uint16_t> next;
    decoder.feed('a', next);
    check(next.size() == 1 && asciiOf(next[0]) == 'a', "the decoder gets back to reading keys");
    return keys;
}

bool onlyAscii(const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        bool timeout = data[i] == TIMEOUT_MARK && i + 1 < size && data[i + 1] == 0;
        if (timeout) {
            ++i;
        } else if (data[i] >= 0x80) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint16_t> asUtf8 = decode(data, size, true);
    std::vector<std::uint16_t> asBytes = decode(data, size, false);
    if (onlyAscii(data, size)) {
        check(asUtf8 == asBytes, "the locale matters only for bytes beyond ASCII");
    }
    return 0;
}
