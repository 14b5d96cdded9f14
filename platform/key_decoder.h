#pragma once
// Turns the bytes a terminal sends into BIOS key codes. Pure: bytes and an
// explicit "the wait timed out" event go in, key codes come out, so the same
// decoder serves the real terminal and the tests.
//
// Understood: printable ASCII and control characters (with US-layout scan
// codes), Backspace as DEL or Ctrl-H, Enter as CR or LF, a lone Esc (known
// only once the wait after it times out), the CSI, SS3 and Linux-console
// forms of the function, cursor and editing keys that xterm, tmux, screen,
// rxvt and the console send (modifiers included), and Alt with a letter or
// digit, sent as Esc and the character.
//
// A byte of 0x80 and above means one of two things, as the locale says. In
// UTF-8 it starts a character; one that code page 437 has arrives as its
// code in the low byte with scan code 0, as a PC gives a character typed
// with Alt and the keypad (é is 130, £ 156), so that it is typed text and
// never an Alt key; Esc before it (Alt on it) is inert. Without UTF-8 a
// high byte is the meta bit that 8-bit terminals set for Alt: Alt on the
// 7-bit character.
//
// Anything else that forms a whole sequence or character comes out as
// KEYCODE_INERT, a code that no part of the program acts on; it never
// comes out as a different known key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bios_keys.h"

// ASCII 0 and scan code 0: a key press that means nothing to the program.
constexpr std::uint16_t KEYCODE_INERT = 0;

// How long the terminal layer waits after a partial sequence (a lone Esc
// above all) before calling timedOut().
constexpr int KEY_SEQUENCE_TIMEOUT_MS = 40;

class KeyDecoder {
  public:
    // utf8Input: bytes of 0x80 and above are UTF-8 characters; otherwise
    // each is a byte of its own, the meta bit over a 7-bit character.
    explicit KeyDecoder(bool utf8Input = true) : utf8(utf8Input) {}

    // Takes one byte and appends the keys it completes: none, one, two, or
    // three when ESC ESC comes before a high byte without UTF-8 (Esc, Esc,
    // and Alt on the 7-bit character).
    void feed(std::uint8_t byte, std::vector<std::uint16_t>& out);

    // The terminal sent nothing more for a while: ends whatever is pending
    // (a lone Esc becomes Esc, ESC O alone Alt-O, a sequence or character
    // that broke off KEYCODE_INERT; an ESC before any of them is an Esc of
    // its own): at most two keys, and nothing is left pending.
    void timedOut(std::vector<std::uint16_t>& out);

    // True while a sequence is incomplete: the caller then waits at most
    // KEY_SEQUENCE_TIMEOUT_MS for the next byte before calling timedOut().
    bool pending() const { return state != State::Ground; }

  private:
    enum class State {
        Ground,      // between keys
        Escape,      // after ESC
        Csi,         // after ESC [ : parameters, intermediates, then a final byte
        CsiBracket,  // after ESC [ [ : the console's F1-F5
        Ss3,         // after ESC O : optional modifier digits, then a final byte
        Utf8,        // inside a multibyte UTF-8 character
    };

    void feedGround(std::uint8_t byte, std::vector<std::uint16_t>& out);
    void feedEscape(std::uint8_t byte, std::vector<std::uint16_t>& out);
    void feedCsi(std::uint8_t byte, std::vector<std::uint16_t>& out);
    void feedCsiBracket(std::uint8_t byte, std::vector<std::uint16_t>& out);
    void feedSs3(std::uint8_t byte, std::vector<std::uint16_t>& out);
    void feedUtf8(std::uint8_t byte, std::vector<std::uint16_t>& out);
    void startUtf8(std::uint8_t lead, std::vector<std::uint16_t>& out);
    // Appends a finished key and goes back to Ground.
    void emit(std::uint16_t key, std::vector<std::uint16_t>& out);
    // A byte that cannot continue the pending sequence: the sequence comes
    // out as KEYCODE_INERT and the byte is read afresh.
    void breakOff(std::uint8_t byte, std::vector<std::uint16_t>& out);
    void collectParam(std::uint8_t byte);
    void reset();

    // Longer parameter strings belong to no key we know.
    static constexpr std::size_t MAX_PARAM_BYTES = 16;

    bool utf8;
    State state = State::Ground;
    bool escapePrefix = false;  // an extra ESC came first: Alt on the sequence
    std::string params;         // parameter and intermediate bytes of a CSI or SS3
    bool paramsOverflow = false;
    bool altOnCharacter = false;     // ESC came before the UTF-8 character
    char32_t codePoint = 0;          // the UTF-8 character being collected
    char32_t smallestCodePoint = 0;  // below it the character was encoded overlong
    int continuationLeft = 0;        // UTF-8 continuation bytes still expected
};
