#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Keys = std::vector<std::uint16_t>;

// Feeds every byte; the sequence must be complete without a timeout.
Keys decodeComplete(const std::string& bytes, bool utf8 = true) {
    KeyDecoder decoder(utf8);
    Keys keys;
    for (char c : bytes) {
        decoder.feed(static_cast<std::uint8_t>(c), keys);
    }
    EXPECT_FALSE(decoder.pending()) << "still waiting after the last byte";
    return keys;
}

// Feeds every byte, then lets the wait time out.
Keys decodeThenTimeout(const std::string& bytes, bool utf8 = true) {
    KeyDecoder decoder(utf8);
    Keys keys;
    for (char c : bytes) {
        decoder.feed(static_cast<std::uint8_t>(c), keys);
    }
    decoder.timedOut(keys);
    EXPECT_FALSE(decoder.pending());
    return keys;
}

std::string shown(const std::string& bytes) {
    std::string text;
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        if (byte == 0x1B) {
            text += "\\E";
        } else if (byte < 0x20 || byte >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            text += hex;
        } else {
            text += c;
        }
    }
    return text;
}

struct Case {
    std::string bytes;
    Keys keys;
};

void expectCases(const std::vector<Case>& cases, bool utf8 = true) {
    for (const Case& c : cases) {
        EXPECT_EQ(decodeComplete(c.bytes, utf8), c.keys) << "bytes: " << shown(c.bytes);
    }
}

}  // namespace

TEST(KeyDecoder, PrintableCharactersCarryTheirUsScanCodes) {
    expectCases({
        {"a", {makeKey(30, 'a')}},
        {"A", {makeKey(30, 'A')}},
        {"y", {makeKey(21, 'y')}},
        {"n", {makeKey(49, 'n')}},
        {"1", {makeKey(2, '1')}},
        {"!", {makeKey(2, '!')}},
        {"0", {makeKey(11, '0')}},
        {"=", {makeKey(13, '=')}},
        {"[", {makeKey(26, '[')}},
        {"\\", {makeKey(43, '\\')}},
        {"`", {makeKey(41, '`')}},
        {"?", {makeKey(53, '?')}},
        {"m", {makeKey(50, 'm')}},
        {" ", {KEYCODE_SPACE}},
        {"ab", {makeKey(30, 'a'), makeKey(48, 'b')}},
    });
}

TEST(KeyDecoder, EnterBackspaceTabAndControlCharacters) {
    expectCases({
        {"\r", {KEYCODE_ENTER}},
        {"\n", {KEYCODE_ENTER}},
        {"\x7F", {KEYCODE_BACKSPACE}},
        {"\x08", {KEYCODE_BACKSPACE}},
        {"\t", {makeKey(15, 9)}},
        {"\x03", {makeKey(46, 3)}},  // Ctrl-C reaches the program as a key
        {"\x1A", {KEYCODE_CTRL_Z}},
        {"\x19", {KEYCODE_CTRL_Y}},
        {"\x11", {makeKey(16, 0x11)}},
        {"\x1C", {makeKey(43, 0x1C)}},
        {std::string(1, '\0'), {extendedKey(3)}},
    });
}

// The editor's control keys come out as the BIOS gives them, so that its
// table of them matches by the character code and a test can name the code.
TEST(KeyDecoder, EditorControlKeysAsTheBiosGivesThem) {
    expectCases({
        {"\x06", {0x2106}},  // Ctrl-F: find
        {"\x07", {0x2207}},  // Ctrl-G: go to a line
        {"\x0E", {0x310E}},  // Ctrl-N: find the next
        {"\x19", {0x1519}},  // Ctrl-Y: redo
        {"\x1A", {0x2C1A}},  // Ctrl-Z: undo
    });
    EXPECT_EQ(asciiOf(0x2106), controlCharacter('F'));
    EXPECT_EQ(asciiOf(0x310E), controlCharacter('N'));
}

TEST(KeyDecoder, LoneEscCountsOnlyAfterTheTimeout) {
    KeyDecoder decoder;
    Keys keys;
    decoder.feed(0x1B, keys);
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(decoder.pending());
    decoder.timedOut(keys);
    EXPECT_EQ(keys, Keys{KEYCODE_ESC});

    EXPECT_EQ(decodeThenTimeout("\x1B\x1B"), (Keys{KEYCODE_ESC, KEYCODE_ESC}));
    EXPECT_EQ(decodeThenTimeout("\x1B\x1B\x1B"), (Keys{KEYCODE_ESC, KEYCODE_ESC, KEYCODE_ESC}));
    // Esc, then a new sequence that had to wait for nothing.
    EXPECT_EQ(decodeComplete("\x1B\x1B[A"), (Keys{extendedKey(152)}));
    EXPECT_EQ(decodeThenTimeout(std::string("\x1B\x1B") + "r"),
              (Keys{KEYCODE_ESC, extendedKey(SCAN_ALT_R)}));
    // A timeout with nothing pending adds nothing.
    Keys none;
    KeyDecoder idle;
    idle.timedOut(none);
    EXPECT_TRUE(none.empty());
}

TEST(KeyDecoder, FunctionKeysInEveryForm) {
    expectCases({
        {"\x1BOP", {extendedKey(SCAN_F1)}},  // xterm, tmux, screen
        {"\x1BOS", {extendedKey(SCAN_F4)}},
        {"\x1B[11~", {extendedKey(SCAN_F1)}},  // rxvt, old xterm
        {"\x1B[14~", {extendedKey(SCAN_F4)}},
        {"\x1B[15~", {extendedKey(SCAN_F5)}},
        {"\x1B[17~", {extendedKey(SCAN_F6)}},
        {"\x1B[20~", {extendedKey(SCAN_F9)}},
        {"\x1B[21~", {extendedKey(SCAN_F10)}},
        {"\x1B[[A", {extendedKey(SCAN_F1)}},  // Linux console
        {"\x1B[[B", {extendedKey(SCAN_F2)}},
        {"\x1B[[E", {extendedKey(SCAN_F5)}},
        {"\x1B[P", {extendedKey(SCAN_F1)}},  // CSI form without parameters
        {"\x1B[1;2P", {extendedKey(84)}},    // Shift-F1
        {"\x1B[1;5P", {extendedKey(94)}},    // Ctrl-F1
        {"\x1B[15;3~", {extendedKey(108)}},  // Alt-F5
        {"\x1BO2P", {extendedKey(84)}},      // old xterm's SS3 modifier
        {"\x1B[23~", {extendedKey(133)}},    // F11
        {"\x1B[24;2~", {extendedKey(136)}},  // Shift-F12
    });
}

TEST(KeyDecoder, CursorAndEditingKeys) {
    expectCases({
        {"\x1B[A", {extendedKey(SCAN_UP)}},
        {"\x1BOA", {extendedKey(SCAN_UP)}},
        {"\x1B[B", {extendedKey(SCAN_DOWN)}},
        {"\x1B[C", {extendedKey(SCAN_RIGHT)}},
        {"\x1BOD", {extendedKey(SCAN_LEFT)}},
        {"\x1B[H", {extendedKey(SCAN_HOME)}},
        {"\x1BOH", {extendedKey(SCAN_HOME)}},
        {"\x1B[1~", {extendedKey(SCAN_HOME)}},
        {"\x1B[7~", {extendedKey(SCAN_HOME)}},
        {"\x1B[F", {extendedKey(SCAN_END)}},
        {"\x1BOF", {extendedKey(SCAN_END)}},
        {"\x1B[4~", {extendedKey(SCAN_END)}},
        {"\x1B[8~", {extendedKey(SCAN_END)}},
        {"\x1B[5~", {extendedKey(SCAN_PGUP)}},
        {"\x1B[6~", {extendedKey(SCAN_PGDN)}},
        {"\x1B[2~", {extendedKey(SCAN_INS)}},
        {"\x1B[3~", {extendedKey(SCAN_DEL)}},
        {"\x1B[1;2A", {extendedKey(SCAN_UP)}},  // Shift leaves a cursor key as it is
        {"\x1B[a", {extendedKey(SCAN_UP)}},     // rxvt's Shift-Up
        {"\x1B[3;5~", {extendedKey(147)}},      // Ctrl-Del
        {"\x1B[3^", {extendedKey(147)}},        // rxvt's Ctrl-Del
        {"\x1B[2$", {extendedKey(SCAN_INS)}},   // rxvt's Shift-Ins
        {"\x1B[1;5H", {extendedKey(119)}},      // Ctrl-Home
        {"\x1B[Z", {extendedKey(15)}},          // Shift-Tab
        {"\x1BOM", {KEYCODE_ENTER}},            // keypad Enter in application mode
        {"\x1BOq", {makeKey(2, '1')}},          // keypad 1 in application mode
    });
}

TEST(KeyDecoder, CtrlLeftAndCtrlRight) {
    expectCases({
        {"\x1B[1;5D", {extendedKey(SCAN_CTRL_LEFT)}},  // xterm, tmux
        {"\x1B[1;5C", {extendedKey(SCAN_CTRL_RIGHT)}},
        {"\x1BOd", {extendedKey(SCAN_CTRL_LEFT)}},  // rxvt
        {"\x1BOc", {extendedKey(SCAN_CTRL_RIGHT)}},
        {"\x1BO5D", {extendedKey(SCAN_CTRL_LEFT)}},    // old xterm
        {"\x1B[5D", {KEYCODE_INERT}},                  // no form we know: never a plain Left
        {"\x1B[1;6D", {extendedKey(SCAN_CTRL_LEFT)}},  // with Shift too
        {"\x1B[1;3D", {extendedKey(155)}},             // Alt-Left
        {"\x1B\x1B[D", {extendedKey(155)}},            // Alt-Left as ESC and the key
    });
}

TEST(KeyDecoder, AltWithALetterAsEscAndTheLetter) {
    expectCases({
        {"\x1Br", {extendedKey(SCAN_ALT_R)}},
        {"\x1BR", {extendedKey(SCAN_ALT_R)}},
        {"\x1Bu", {extendedKey(SCAN_ALT_U)}},
        {std::string("\x1B") + "c", {extendedKey(SCAN_ALT_C)}},
        {"\x1Bm", {extendedKey(SCAN_ALT_M)}},
        {std::string("\x1B") + "a", {extendedKey(30)}},
        {"\x1Bz", {extendedKey(44)}},
        {std::string("\x1B") + "1", {extendedKey(120)}},
        {std::string("\x1B") + "0", {extendedKey(129)}},
        {"\x1B\x7F", {extendedKey(SCAN_BACKSPACE)}},
        {"\x1B\r", {extendedKey(SCAN_ENTER)}},
        {"\x1B;", {KEYCODE_INERT}},
    });
    // ESC O is an SS3 start until the wait says otherwise: then Alt-O.
    EXPECT_EQ(decodeThenTimeout("\x1BO"), Keys{extendedKey(24)});
    EXPECT_EQ(decodeThenTimeout("\x1B["), Keys{KEYCODE_INERT});
}

TEST(KeyDecoder, AltWithALetterAsTheMetaBitWithoutUtf8) {
    // Without UTF-8 the meta bit arrives on the byte itself.
    expectCases({{"\xF2", {extendedKey(SCAN_ALT_R)}},
                 {"\xE3", {extendedKey(SCAN_ALT_C)}},
                 {"\xC1", {extendedKey(30)}},
                 {"\x9B", {KEYCODE_INERT}},
                 {"\xFF", {KEYCODE_INERT}}},
                false);
    // ESC and such a byte: the Esc stood alone.
    expectCases({{"\x1B\xF2", {KEYCODE_ESC, extendedKey(SCAN_ALT_R)}}}, false);
}

namespace {

std::string utf8Of(char32_t c) {
    std::string bytes;
    auto put = [&](char32_t bits) { bytes += static_cast<char>(bits); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | c >> 6);
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | c >> 12);
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | c >> 18);
        put(0x80 | (c >> 12 & 0x3F));
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    }
    return bytes;
}

// A character typed with Alt and the keypad on a PC: its code, scan code 0.
constexpr std::uint16_t typed(std::uint8_t code) {
    return makeKey(0, code);
}

}  // namespace

TEST(KeyDecoder, EveryCodePage437CharacterTypedInUtf8ArrivesAsItsCode) {
    for (int code = 0x80; code <= 0xFF; ++code) {
        std::string bytes = utf8Of(cp437ToUnicode(static_cast<std::uint8_t>(code)));
        EXPECT_EQ(decodeComplete(bytes), Keys{typed(code)}) << "bytes: " << shown(bytes);
    }
    expectCases({
        {"Caf\xC3\xA9", {makeKey(46, 'C'), makeKey(30, 'a'), makeKey(33, 'f'), typed(130)}},
        {"\xC2\xA3"
         "5",
         {typed(156), makeKey(6, '5')}},
        // What a terminal with the meta bit would send for Alt-r, Alt-m:
        // letters now, never the editor's restore or move.
        {"\xC3\xB2", {typed(0x95)}},  // ò
        {"\xC3\xAD", {typed(0xA1)}},  // í
    });
}

// Whatever a UTF-8 character is, it comes out as one key that is either
// inert or the code page 437 code showing that very character: never an
// extended key, a control key or an ASCII character.
TEST(KeyDecoder, NoUtf8CharacterIsEverAnAltKeyOrAControlKey) {
    for (char32_t c = 0x80; c <= 0x10FFFF; c += c < 0x10000 ? 1 : 0x3F1) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        Keys keys = decodeComplete(utf8Of(c));
        ASSERT_EQ(keys.size(), 1u) << "U+" << std::hex << static_cast<unsigned>(c);
        if (keys[0] != KEYCODE_INERT) {
            ASSERT_EQ(scanOf(keys[0]), 0) << "U+" << std::hex << static_cast<unsigned>(c);
            ASSERT_GE(asciiOf(keys[0]), 0x80) << "U+" << std::hex << static_cast<unsigned>(c);
            ASSERT_EQ(cp437ToUnicode(asciiOf(keys[0])), c);
        }
    }
}

TEST(KeyDecoder, CharactersCodePage437LacksAreInert) {
    expectCases({
        {"\xE2\x82\xAC", {KEYCODE_INERT}},      // the euro sign
        {"\xF0\x9F\x98\x80", {KEYCODE_INERT}},  // an emoji
        {"\xC3\xB5", {KEYCODE_INERT}},          // õ, once Alt-U
        {"\xC3\xA3", {KEYCODE_INERT}},          // ã, once Alt-C
        {"\xC3\x81", {KEYCODE_INERT}},          // Á
        {"\xC2\x9B", {KEYCODE_INERT}},          // the C1 control CSI
        {"\xEF\xBF\xBD", {KEYCODE_INERT}},      // the replacement character
    });
    // The glyphs of the control codes: a typed smiley is no Ctrl-A, a typed
    // left arrow (the glyph of 0x1B) no Esc.
    for (int code = 0x01; code <= 0x7F; code = code == 0x1F ? 0x7F : code + 1) {
        std::string bytes = utf8Of(cp437ToUnicode(static_cast<std::uint8_t>(code)));
        EXPECT_EQ(decodeComplete(bytes), Keys{KEYCODE_INERT}) << "bytes: " << shown(bytes);
    }
}

TEST(KeyDecoder, Utf8CharactersSplitAcrossReadsAndBrokenOff) {
    // Fed a byte at a time, as separate reads deliver them.
    KeyDecoder decoder;
    Keys keys;
    for (char c : std::string("\xE2\x96")) {
        decoder.feed(static_cast<std::uint8_t>(c), keys);
        EXPECT_TRUE(keys.empty());
        EXPECT_TRUE(decoder.pending());
    }
    decoder.feed(0x91, keys);  // ░
    EXPECT_EQ(keys, Keys{typed(0xB0)});
    EXPECT_FALSE(decoder.pending());

    // The wait runs out in the middle: the broken character is inert, and
    // what follows is read afresh.
    EXPECT_EQ(decodeThenTimeout("\xC3"), Keys{KEYCODE_INERT});
    EXPECT_EQ(decodeThenTimeout("\xF0\x9F\x98"), Keys{KEYCODE_INERT});
    KeyDecoder waited;
    Keys afterWait;
    waited.feed(0xC3, afterWait);
    waited.timedOut(afterWait);
    waited.feed(0xA9, afterWait);  // a continuation byte on its own now
    waited.feed('e', afterWait);
    EXPECT_EQ(afterWait, (Keys{KEYCODE_INERT, KEYCODE_INERT, makeKey(18, 'e')}));
}

TEST(KeyDecoder, InvalidUtf8IsInertAndNeverSwallowsTheNextKey) {
    expectCases({
        {"\xA9", {KEYCODE_INERT}},                     // a stray continuation byte
        {"\xC0\xA9", {KEYCODE_INERT, KEYCODE_INERT}},  // no lead byte of UTF-8
        {"\xFF", {KEYCODE_INERT}},
        {"\xE0\x83\xA9", {KEYCODE_INERT}},      // é in an overlong form
        {"\xE0\x80\x81", {KEYCODE_INERT}},      // Ctrl-A in an overlong form
        {"\xED\xA0\x80", {KEYCODE_INERT}},      // a surrogate
        {"\xF4\x90\x80\x80", {KEYCODE_INERT}},  // beyond U+10FFFF
        {"\xC3\xC3\xA9", {KEYCODE_INERT, typed(130)}},
        {"\xC3\r", {KEYCODE_INERT, KEYCODE_ENTER}},
        {"\xE2\x82\x1B[A", {KEYCODE_INERT, extendedKey(SCAN_UP)}},
    });
}

TEST(KeyDecoder, AltWithACharacterBeyondAsciiIsInert) {
    expectCases({
        {"\x1B\xC3\xA9", {KEYCODE_INERT}},
        {"\x1B\x1B\xC3\xA9", {KEYCODE_ESC, KEYCODE_INERT}},
        {"\x1B\xA9"
         "a",
         {KEYCODE_INERT, makeKey(30, 'a')}},
    });
    EXPECT_EQ(decodeThenTimeout("\x1B\xC3"), Keys{KEYCODE_INERT});
}

TEST(KeyDecoder, OtherCharactersAndUnknownSequencesAreInert) {
    expectCases({
        {"\xE2\x82\xAC", {KEYCODE_INERT}},      // the euro sign, consumed whole
        {"\xF0\x9F\x98\x80", {KEYCODE_INERT}},  // four bytes
        {std::string("\xC3\xBE") + "a", {KEYCODE_INERT, makeKey(30, 'a')}},  // þ
        {"\x80", {KEYCODE_INERT}},  // a stray continuation byte
        {std::string("\xC3") + "a",
         {KEYCODE_INERT, makeKey(30, 'a')}},  // a character that broke off
        {"\x1B[99~", {KEYCODE_INERT}},
        {"\x1B[25~", {KEYCODE_INERT}},    // F13 is no key of ours
        {"\x1B[?1;2c", {KEYCODE_INERT}},  // a device report
        {"\x1B[1;2;3A", {KEYCODE_INERT}},
        {"\x1B[200~", {KEYCODE_INERT}},
        {"\x1B[[Z", {KEYCODE_INERT}},
        {"\x1BOz", {KEYCODE_INERT}},
        {"\x1B[1;5Z", {KEYCODE_INERT}},
        {"\x1B[" + std::string(40, '1') + "~", {KEYCODE_INERT}},
        // A control byte breaks a sequence off and counts on its own.
        {"\x1B[1\r", {KEYCODE_INERT, KEYCODE_ENTER}},
        {"\x1B[1\x1B[A", {KEYCODE_INERT, extendedKey(SCAN_UP)}},
    });
    EXPECT_EQ(decodeThenTimeout("\xE2\x82"), Keys{KEYCODE_INERT});
    EXPECT_EQ(decodeThenTimeout("\x1B[1;5"), Keys{KEYCODE_INERT});
}

namespace {

// Every code the decoder may give: the printable and control characters
// (ASCII 1-127 with a scan code), the code page 437 characters 128-255
// (scan code 0), the inert code, and the extended keys a
// BIOS gives for the keys a terminal can report.
bool isKnownKey(std::uint16_t key) {
    if (key == KEYCODE_INERT) {
        return true;
    }
    if (asciiOf(key) >= 0x80) {
        return scanOf(key) == 0;  // a code page 437 character
    }
    if (asciiOf(key) != 0) {
        return scanOf(key) != 0 && scanOf(key) <= 57;
    }
    static const std::set<int> extended = [] {
        std::set<int> scans{3, 14, 15, 28, 165};
        for (int scan : {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32,
                         33, 34, 35, 36, 37, 38, 44, 45, 46, 47, 48, 49, 50}) {
            scans.insert(scan);  // Alt and a letter
        }
        for (int scan = 59; scan <= 68; ++scan)
            scans.insert(scan);  // F1-F10
        for (int scan : {71, 72, 73, 75, 77, 79, 80, 81, 82, 83})
            scans.insert(scan);
        for (int scan = 84; scan <= 113; ++scan)
            scans.insert(scan);  // F1-F10 with modifiers
        for (int scan = 115; scan <= 141; ++scan)
            scans.insert(scan);  // Ctrl keys, Alt digits, F11-F12
        for (int scan : {145, 146, 147, 151, 152, 153, 155, 157, 159, 160, 161, 162, 163}) {
            scans.insert(scan);
        }
        return scans;
    }();
    return extended.count(scanOf(key)) == 1;
}

}  // namespace

// Random bytes with random timeouts: nothing crashes, every key is one the
// decoder can mean, and after a timeout it reads a real key again.
TEST(KeyDecoder, RandomInputNeverYieldsGarbageOrSticks) {
    std::mt19937 random(20240601);
    const std::string alphabet = "\x1B[O;0123456789~ABCDHFPQRSZabcdM^$@\r\x7F\xC3\xE2\x82\xB2\xF0";
    for (int round = 0; round < 2000; ++round) {
        KeyDecoder decoder(round % 4 != 0);
        Keys keys;
        int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i) {
            std::uint8_t byte =
                random() % 2 == 0 ? static_cast<std::uint8_t>(random() % 256)
                                  : static_cast<std::uint8_t>(alphabet[random() % alphabet.size()]);
            decoder.feed(byte, keys);
            if (random() % 16 == 0) {
                decoder.timedOut(keys);
            }
        }
        decoder.timedOut(keys);
        for (std::uint16_t key : keys) {
            ASSERT_TRUE(isKnownKey(key)) << "round " << round << " gave 0x" << std::hex << key;
        }
        Keys after;
        for (char c : std::string("\x1B[A")) {
            decoder.feed(static_cast<std::uint8_t>(c), after);
        }
        ASSERT_EQ(after, Keys{extendedKey(SCAN_UP)}) << "round " << round;
    }
}
