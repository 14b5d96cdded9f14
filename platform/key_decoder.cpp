#include "platform/key_decoder.h"

#include <array>
#include <optional>
#include <string_view>

#include "platform/cp437.h"

namespace {

constexpr std::uint8_t ESC = 0x1B;
constexpr std::uint8_t DEL = 0x7F;

// ---- What single characters are ------------------------------------------

// US-layout scan codes of the printable characters; shifted characters share
// the scan code of their key.
constexpr std::array<std::uint8_t, 128> makeScanTable() {
    struct Row {
        std::string_view chars;  // the characters of consecutive keys, plain then shifted
        std::uint8_t firstScan;
    };
    constexpr Row ROWS[] = {
        {"1!2@3#4$5%6^7&8*9(0)-_=+", 2},
        {"qQwWeErRtTyYuUiIoOpP[{]}", 16},
        {"aAsSdDfFgGhHjJkKlL;:'\"`~", 30},
        {"\\|zZxXcCvVbBnNmM,<.>/?", 43},
    };
    std::array<std::uint8_t, 128> scan{};
    for (const Row& row : ROWS) {
        for (std::size_t i = 0; i < row.chars.size(); ++i) {
            scan[static_cast<unsigned char>(row.chars[i])] =
                static_cast<std::uint8_t>(row.firstScan + i / 2);
        }
    }
    scan[' '] = SCAN_SPACE;
    return scan;
}
constexpr std::array<std::uint8_t, 128> SCAN_OF_CHAR = makeScanTable();

std::uint16_t printableKey(std::uint8_t c) {
    return makeKey(SCAN_OF_CHAR[c], c);
}

// Control characters as the BIOS gives them for Ctrl and a key: the
// character code with the scan code of the key that was held.
std::uint16_t controlKey(std::uint8_t c) {
    switch (c) {
        case 0x00:
            return extendedKey(3);  // Ctrl-2
        case 0x08:
            return KEYCODE_BACKSPACE;
        case 0x09:
            return makeKey(15, c);  // Tab
        case 0x0A:
        case 0x0D:
            return KEYCODE_ENTER;
        case 0x1C:
            return makeKey(43, c);  // Ctrl-backslash
        case 0x1D:
            return makeKey(27, c);  // Ctrl-]
        case 0x1E:
            return makeKey(7, c);  // Ctrl-6
        case 0x1F:
            return makeKey(12, c);  // Ctrl-minus
        default:
            return makeKey(SCAN_OF_CHAR['a' + c - 1], c);  // Ctrl and a letter
    }
}

// Alt with a character: letters give their own scan code, the digits and
// the two keys beside them the BIOS codes 120-131, anything else is inert.
std::uint16_t altKey(std::uint8_t c) {
    constexpr std::string_view DIGIT_ROW = "1234567890-=";
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        return extendedKey(SCAN_OF_CHAR[c]);
    }
    std::size_t place = DIGIT_ROW.find(static_cast<char>(c));
    if (place != std::string_view::npos) {
        return extendedKey(static_cast<std::uint8_t>(120 + place));
    }
    return KEYCODE_INERT;
}

// Alt with a control key, sent as ESC and the key.
std::uint16_t altControlKey(std::uint8_t c) {
    switch (c) {
        case 0x08:
        case DEL:
            return extendedKey(SCAN_BACKSPACE);
        case 0x09:
            return extendedKey(165);
        case 0x0A:
        case 0x0D:
            return extendedKey(SCAN_ENTER);
        default:
            return KEYCODE_INERT;
    }
}

// ---- Function, cursor and editing keys -------------------------------------

// Modifier bits as terminals encode them (the parameter value minus one).
constexpr int MOD_SHIFT = 1;
constexpr int MOD_ALT = 2;
constexpr int MOD_CTRL = 4;

// A key's BIOS scan codes plain and with Shift, Ctrl and Alt. Shift leaves
// the cursor keys as they are; the function keys have codes of their own.
struct NamedKey {
    std::uint8_t plain, shift, ctrl, alt;
};
constexpr NamedKey KEY_UP{SCAN_UP, SCAN_UP, 141, 152};
constexpr NamedKey KEY_DOWN{SCAN_DOWN, SCAN_DOWN, 145, 160};
constexpr NamedKey KEY_LEFT{SCAN_LEFT, SCAN_LEFT, SCAN_CTRL_LEFT, 155};
constexpr NamedKey KEY_RIGHT{SCAN_RIGHT, SCAN_RIGHT, SCAN_CTRL_RIGHT, 157};
constexpr NamedKey KEY_HOME{SCAN_HOME, SCAN_HOME, 119, 151};
constexpr NamedKey KEY_END{SCAN_END, SCAN_END, 117, 159};
constexpr NamedKey KEY_PGUP{SCAN_PGUP, SCAN_PGUP, 132, 153};
constexpr NamedKey KEY_PGDN{SCAN_PGDN, SCAN_PGDN, 118, 161};
constexpr NamedKey KEY_INS{SCAN_INS, SCAN_INS, 146, 162};
constexpr NamedKey KEY_DEL{SCAN_DEL, SCAN_DEL, 147, 163};

constexpr NamedKey functionKey(int n) {  // n = 1 .. 12
    auto code = [](int value) { return static_cast<std::uint8_t>(value); };
    if (n <= 10) {
        return {code(SCAN_F1 + n - 1), code(84 + n - 1), code(94 + n - 1), code(104 + n - 1)};
    }
    return {code(133 + n - 11), code(135 + n - 11), code(137 + n - 11), code(139 + n - 11)};
}

std::uint16_t withModifiers(const NamedKey& key, int modifiers) {
    std::uint8_t scan = key.plain;
    if ((modifiers & MOD_ALT) != 0) {
        scan = key.alt;
    } else if ((modifiers & MOD_CTRL) != 0) {
        scan = key.ctrl;
    } else if ((modifiers & MOD_SHIFT) != 0) {
        scan = key.shift;
    }
    return extendedKey(scan);
}

// The key named by the number of CSI n ~ (and of rxvt's CSI n ^, $ and @).
std::optional<NamedKey> tildeKey(int number) {
    switch (number) {
        case 1:
        case 7:
            return KEY_HOME;
        case 2:
            return KEY_INS;
        case 3:
            return KEY_DEL;
        case 4:
        case 8:
            return KEY_END;
        case 5:
            return KEY_PGUP;
        case 6:
            return KEY_PGDN;
        default:
            break;
    }
    if (number >= 11 && number <= 15)
        return functionKey(number - 10);
    if (number >= 17 && number <= 21)
        return functionKey(number - 11);
    if (number == 23 || number == 24)
        return functionKey(number - 12);
    return std::nullopt;
}

// The key named by the final letter of CSI A..S and SS3 A..S.
std::optional<NamedKey> letterKey(std::uint8_t final) {
    switch (final) {
        case 'A':
            return KEY_UP;
        case 'B':
            return KEY_DOWN;
        case 'C':
            return KEY_RIGHT;
        case 'D':
            return KEY_LEFT;
        case 'H':
            return KEY_HOME;
        case 'F':
            return KEY_END;
        case 'P':
            return functionKey(1);
        case 'Q':
            return functionKey(2);
        case 'R':
            return functionKey(3);
        case 'S':
            return functionKey(4);
        default:
            return std::nullopt;
    }
}

// The parameters of a sequence: at most two numbers separated by ';'.
struct Params {
    bool valid = true;
    int first = 0;   // 0 when absent
    int second = 0;  // 0 when absent
};

Params parseParams(std::string_view text) {
    Params params;
    int* field = &params.first;
    for (char c : text) {
        if (c == ';' && field == &params.first) {
            field = &params.second;
        } else if (c >= '0' && c <= '9' && *field < 1000) {
            *field = *field * 10 + (c - '0');
        } else {
            params.valid = false;  // a private marker, an intermediate, a third field
        }
    }
    return params;
}

// Terminals send the modifier as 1 + bits; absent or 1 means none.
int modifierBits(int param) {
    return param > 1 ? param - 1 : 0;
}

std::uint16_t decodeCsi(std::string_view text, std::uint8_t final, int extraModifiers) {
    Params params = parseParams(text);
    if (!params.valid) {
        return KEYCODE_INERT;
    }
    int modifiers = modifierBits(params.second) | extraModifiers;
    if (final == '~' || final == '^' || final == '$' || final == '@') {
        std::optional<NamedKey> key = tildeKey(params.first);
        if (final == '^' || final == '@')
            modifiers |= MOD_CTRL;  // rxvt
        if (final == '$' || final == '@')
            modifiers |= MOD_SHIFT;  // rxvt
        return key ? withModifiers(*key, modifiers) : KEYCODE_INERT;
    }
    if (final >= 'a' && final <= 'd' && text.empty()) {  // rxvt: Shift and an arrow
        return withModifiers(*letterKey(final - 'a' + 'A'), modifiers | MOD_SHIFT);
    }
    if (final == 'Z' && text.empty() && modifiers == 0) {
        return extendedKey(15);  // Shift-Tab
    }
    // CSI 1;5D carries its modifier in the second field; any other first
    // field means something that is not a key of ours.
    std::optional<NamedKey> key = letterKey(final);
    return key && params.first <= 1 ? withModifiers(*key, modifiers) : KEYCODE_INERT;
}

std::uint16_t decodeSs3(std::string_view text, std::uint8_t final, int extraModifiers) {
    Params params = parseParams(text);
    if (!params.valid || params.second != 0) {
        return KEYCODE_INERT;
    }
    // SS3 keys carry their modifier, if any, as the only parameter.
    int modifiers = modifierBits(params.first) | extraModifiers;
    if (std::optional<NamedKey> key = letterKey(final)) {
        return withModifiers(*key, modifiers);
    }
    if (final >= 'a' && final <= 'd') {  // rxvt: Ctrl and an arrow
        return withModifiers(*letterKey(final - 'a' + 'A'), modifiers | MOD_CTRL);
    }
    if (modifiers != 0) {
        return KEYCODE_INERT;
    }
    // The keypad in application mode.
    constexpr std::string_view KEYPAD_FINALS = "jklmnopqrstuvwxyX";
    constexpr std::string_view KEYPAD_CHARS = "*+,-./0123456789=";
    std::size_t place = KEYPAD_FINALS.find(static_cast<char>(final));
    if (place != std::string_view::npos) {
        return printableKey(static_cast<std::uint8_t>(KEYPAD_CHARS[place]));
    }
    return final == 'M' ? KEYCODE_ENTER : KEYCODE_INERT;
}

// Parameter bytes, and intermediates other than rxvt's '$', which ends its
// Shift forms.
bool isCsiParameter(std::uint8_t byte) {
    return byte >= 0x20 && byte <= 0x3F && byte != '$';
}
bool isCsiFinal(std::uint8_t byte) {
    return byte == '$' || (byte >= 0x40 && byte < DEL);
}

}  // namespace

// ---- The state machine -------------------------------------------------------

void KeyDecoder::reset() {
    state = State::Ground;
    escapePrefix = false;
    params.clear();
    paramsOverflow = false;
    altOnCharacter = false;
    codePoint = 0;
    smallestCodePoint = 0;
    continuationLeft = 0;
}

void KeyDecoder::emit(std::uint16_t key, std::vector<std::uint16_t>& out) {
    out.push_back(key);
    reset();
}

void KeyDecoder::breakOff(std::uint8_t byte, std::vector<std::uint16_t>& out) {
    out.push_back(KEYCODE_INERT);
    reset();
    feedGround(byte, out);
}

void KeyDecoder::collectParam(std::uint8_t byte) {
    if (params.size() < MAX_PARAM_BYTES) {
        params.push_back(static_cast<char>(byte));
    } else {
        paramsOverflow = true;
    }
}

void KeyDecoder::feed(std::uint8_t byte, std::vector<std::uint16_t>& out) {
    switch (state) {
        case State::Ground:
            feedGround(byte, out);
            break;
        case State::Escape:
            feedEscape(byte, out);
            break;
        case State::Csi:
            feedCsi(byte, out);
            break;
        case State::CsiBracket:
            feedCsiBracket(byte, out);
            break;
        case State::Ss3:
            feedSs3(byte, out);
            break;
        case State::Utf8:
            feedUtf8(byte, out);
            break;
    }
}

void KeyDecoder::feedGround(std::uint8_t byte, std::vector<std::uint16_t>& out) {
    if (byte == ESC) {
        state = State::Escape;
    } else if (byte == DEL) {
        out.push_back(KEYCODE_BACKSPACE);
    } else if (byte < 0x20) {
        out.push_back(controlKey(byte));
    } else if (byte < 0x80) {
        out.push_back(printableKey(byte));
    } else if (utf8) {
        startUtf8(byte, out);
    } else {
        // A character with the meta bit: Alt on the 7-bit character.
        std::uint8_t low = byte & 0x7F;
        out.push_back(low >= 0x20 && low < DEL ? altKey(low) : KEYCODE_INERT);
    }
}

void KeyDecoder::feedEscape(std::uint8_t byte, std::vector<std::uint16_t>& out) {
    if (byte == '[' || byte == 'O') {
        state = byte == '[' ? State::Csi : State::Ss3;
        return;
    }
    // An ESC before this one was an Esc press of its own, unless this one
    // starts a sequence: then it put Alt on that sequence.
    if (escapePrefix) {
        out.push_back(KEYCODE_ESC);
    }
    if (byte == ESC) {
        escapePrefix = true;
    } else if (byte >= 0x20 && byte < DEL) {
        emit(altKey(byte), out);
    } else if (byte < 0x80) {
        emit(altControlKey(byte), out);
    } else if (utf8) {
        // Alt on a character beyond ASCII, which is no key of ours.
        reset();
        altOnCharacter = true;
        startUtf8(byte, out);
    } else {
        // A high byte after ESC: the Esc stood alone.
        out.push_back(KEYCODE_ESC);
        reset();
        feedGround(byte, out);
    }
}

void KeyDecoder::feedCsi(std::uint8_t byte, std::vector<std::uint16_t>& out) {
    if (byte == '[' && params.empty()) {
        state = State::CsiBracket;
    } else if (isCsiParameter(byte)) {
        collectParam(byte);
    } else if (isCsiFinal(byte)) {
        int extra = escapePrefix ? MOD_ALT : 0;
        emit(paramsOverflow ? KEYCODE_INERT : decodeCsi(params, byte, extra), out);
    } else {
        breakOff(byte, out);  // a control or high byte: the byte starts anew
    }
}

void KeyDecoder::feedCsiBracket(std::uint8_t byte, std::vector<std::uint16_t>& out) {
    // The console's ESC [ [ A .. ESC [ [ E are F1 to F5.
    if (byte >= 'A' && byte <= 'E') {
        emit(withModifiers(functionKey(byte - 'A' + 1), escapePrefix ? MOD_ALT : 0), out);
    } else if (byte >= 0x20 && byte < DEL) {
        emit(KEYCODE_INERT, out);
    } else {
        breakOff(byte, out);
    }
}

void KeyDecoder::feedSs3(std::uint8_t byte, std::vector<std::uint16_t>& out) {
    if ((byte >= '0' && byte <= '9') || byte == ';') {
        collectParam(byte);
    } else if (byte >= 0x20 && byte < DEL) {
        int extra = escapePrefix ? MOD_ALT : 0;
        emit(paramsOverflow ? KEYCODE_INERT : decodeSs3(params, byte, extra), out);
    } else {
        breakOff(byte, out);
    }
}

void KeyDecoder::startUtf8(std::uint8_t lead, std::vector<std::uint16_t>& out) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuationLeft = 1;
        codePoint = lead & 0x1F;
        smallestCodePoint = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuationLeft = 2;
        codePoint = lead & 0x0F;
        smallestCodePoint = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuationLeft = 3;
        codePoint = lead & 0x07;
        smallestCodePoint = 0x10000;
    } else {
        emit(KEYCODE_INERT, out);  // a stray continuation byte or no UTF-8 at all
        return;
    }
    state = State::Utf8;
}

void KeyDecoder::feedUtf8(std::uint8_t byte, std::vector<std::uint16_t>& out) {
    if ((byte & 0xC0) != 0x80) {
        breakOff(byte, out);  // the character broke off
        return;
    }
    codePoint = codePoint << 6 | (byte & 0x3F);
    if (--continuationLeft > 0) {
        return;
    }
    // An overlong form is no character; nor is one that code page 437
    // lacks. The ASCII ones never get here: they take a single byte.
    std::optional<std::uint8_t> code;
    if (codePoint >= smallestCodePoint && !altOnCharacter) {
        code = unicodeToCp437(codePoint);
    }
    emit(code ? makeKey(0, *code) : KEYCODE_INERT, out);
}

void KeyDecoder::timedOut(std::vector<std::uint16_t>& out) {
    if (state == State::Ground) {
        return;
    }
    // An ESC before the pending one was an Esc press of its own.
    if (escapePrefix) {
        out.push_back(KEYCODE_ESC);
    }
    if (state == State::Escape) {
        out.push_back(KEYCODE_ESC);
    } else if (state == State::Ss3 && params.empty()) {
        out.push_back(altKey('O'));  // ESC O and nothing more: Alt with the letter O
    } else {
        out.push_back(KEYCODE_INERT);  // a sequence or character that broke off
    }
    reset();
}
