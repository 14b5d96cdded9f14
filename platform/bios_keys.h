#pragma once
// BIOS key codes: the ASCII code in the low byte, the scan code in the high
// byte. Extended keys (function, cursor and Alt keys) have ASCII 0 and are
// told apart by their scan code; every other key by its ASCII code.
#include <cstdint>

constexpr std::uint8_t asciiOf(std::uint16_t key) {
    return key & 0xFF;
}
constexpr std::uint8_t scanOf(std::uint16_t key) {
    return key >> 8;
}
constexpr std::uint16_t makeKey(std::uint8_t scan, std::uint8_t ascii) {
    return static_cast<std::uint16_t>(scan << 8 | ascii);
}
constexpr std::uint16_t extendedKey(std::uint8_t scan) {
    return makeKey(scan, 0);
}

// The character code of Ctrl and a letter (capital): Ctrl-A is 1, Ctrl-Z 26.
constexpr std::uint8_t controlCharacter(char letter) {
    return static_cast<std::uint8_t>(letter - 'A' + 1);
}

constexpr std::uint8_t ASCII_BACKSPACE = 8;
constexpr std::uint8_t ASCII_ENTER = 13;
constexpr std::uint8_t ASCII_ESC = 27;

constexpr std::uint8_t SCAN_ESC = 1;
constexpr std::uint8_t SCAN_BACKSPACE = 14;
constexpr std::uint8_t SCAN_ENTER = 28;
constexpr std::uint8_t SCAN_SPACE = 57;
constexpr std::uint8_t SCAN_ALT_R = 19;
constexpr std::uint8_t SCAN_ALT_U = 22;
constexpr std::uint8_t SCAN_ALT_C = 46;
constexpr std::uint8_t SCAN_ALT_M = 50;
constexpr std::uint8_t SCAN_F1 = 59;
constexpr std::uint8_t SCAN_F2 = 60;
constexpr std::uint8_t SCAN_F3 = 61;
constexpr std::uint8_t SCAN_F4 = 62;
constexpr std::uint8_t SCAN_F5 = 63;
constexpr std::uint8_t SCAN_F6 = 64;
constexpr std::uint8_t SCAN_F7 = 65;
constexpr std::uint8_t SCAN_F8 = 66;
constexpr std::uint8_t SCAN_F9 = 67;
constexpr std::uint8_t SCAN_F10 = 68;
constexpr std::uint8_t SCAN_HOME = 71;
constexpr std::uint8_t SCAN_UP = 72;
constexpr std::uint8_t SCAN_PGUP = 73;
constexpr std::uint8_t SCAN_LEFT = 75;
constexpr std::uint8_t SCAN_RIGHT = 77;
constexpr std::uint8_t SCAN_END = 79;
constexpr std::uint8_t SCAN_DOWN = 80;
constexpr std::uint8_t SCAN_PGDN = 81;
constexpr std::uint8_t SCAN_INS = 82;
constexpr std::uint8_t SCAN_DEL = 83;
constexpr std::uint8_t SCAN_CTRL_LEFT = 115;
constexpr std::uint8_t SCAN_CTRL_RIGHT = 116;

// Ready-made codes of the keys the program acts on.
constexpr std::uint16_t KEYCODE_ENTER = makeKey(SCAN_ENTER, ASCII_ENTER);
constexpr std::uint16_t KEYCODE_ESC = makeKey(SCAN_ESC, ASCII_ESC);
constexpr std::uint16_t KEYCODE_BACKSPACE = makeKey(SCAN_BACKSPACE, ASCII_BACKSPACE);
constexpr std::uint16_t KEYCODE_SPACE = makeKey(SCAN_SPACE, ' ');
// Ctrl and a letter: the letter's control code with the letter key's scan code.
constexpr std::uint16_t KEYCODE_CTRL_F = makeKey(33, controlCharacter('F'));
constexpr std::uint16_t KEYCODE_CTRL_G = makeKey(34, controlCharacter('G'));
constexpr std::uint16_t KEYCODE_CTRL_N = makeKey(49, controlCharacter('N'));
constexpr std::uint16_t KEYCODE_CTRL_Y = makeKey(21, controlCharacter('Y'));
constexpr std::uint16_t KEYCODE_CTRL_Z = makeKey(44, controlCharacter('Z'));
