/*
 * Edits a NUL-terminated text inside the caller's own buffer, sorts key codes into editing
 * actions, and switches the cursor shape with insert mode. Every change of the text's length ends
 * in terminate(), so the buffer is a valid C string between calls. Positions out of range are
 * ignored, and a size of zero or less leaves no buffer and no capacity.
 */
#include "screen/field_support.h"

#include <algorithm>
#include <cstring>

#include "platform/cp437.h"
#include "screen/screen.h"

FieldText::FieldText(char* buffer, int size) : FieldText(buffer, size, true) {}

FieldText FieldText::startEmpty(char* buffer, int size) {
    return FieldText(buffer, size, false);
}

FieldText::FieldText(char* buffer, int size, bool keepText)
    : chars(size > 0 ? buffer : nullptr), capacity(size > 0 ? size - 1 : 0) {
    if (chars != nullptr && keepText) {
        // The search stops at capacity, so a longer text is cut: with size 4, "abcd" becomes
        // "abc".
        textLength = static_cast<int>(std::find(chars, chars + capacity, '\0') - chars);
    }
    terminate();
}

const char* FieldText::from(int index) const {
    if (chars == nullptr || index < 0 || index > textLength) {
        return "";
    }
    return chars + index;
}

void FieldText::insert(int index, char ch) {
    if (full() || index < 0 || index > textLength) {
        return;
    }
    // The tail moves before the character is stored: X at index 1 of "abc" shifts two bytes and
    // gives "aXbc".
    std::memmove(chars + index + 1, chars + index, textLength - index);
    chars[index] = ch;
    ++textLength;
    terminate();
}

void FieldText::overwrite(int index, char ch) {
    if (index >= 0 && index < textLength) {
        chars[index] = ch;
    }
}

void FieldText::remove(int index) {
    if (index < 0 || index >= textLength) {
        return;
    }
    std::memmove(chars + index, chars + index + 1, textLength - index - 1);
    --textLength;
    terminate();
}

void FieldText::clear() {
    textLength = 0;
    terminate();
}

void FieldText::terminate() {
    if (chars != nullptr) {
        chars[textLength] = '\0';
    }
}

FieldKey classifyFieldKey(std::uint16_t key) {
    std::uint8_t ascii = asciiOf(key);
    if (ascii == 0) {
        switch (scanOf(key)) {
            case SCAN_DEL:
                return FieldKey::Delete;
            case SCAN_LEFT:
                return FieldKey::Left;
            case SCAN_RIGHT:
                return FieldKey::Right;
            case SCAN_HOME:
                return FieldKey::Home;
            case SCAN_END:
                return FieldKey::End;
            case SCAN_INS:
                return FieldKey::Insert;
            default:
                return FieldKey::Ignored;
        }
    }
    constexpr std::uint8_t GREY_KEY_MARK = 0xE0;
    // With scan code 0 the same byte is not a marked key and goes on to the text test below.
    if (ascii == GREY_KEY_MARK && scanOf(key) != 0) {
        return FieldKey::Ignored;
    }
    if (isTypedTextCode(ascii)) {
        return FieldKey::Character;
    }
    switch (ascii) {
        case ASCII_BACKSPACE:
            return FieldKey::Backspace;
        case ASCII_ENTER:
            return FieldKey::Enter;
        case ASCII_ESC:
            return FieldKey::Escape;
        default:
            return FieldKey::Ignored;
    }
}

InsertMode::InsertMode() {
    // Read before any toggle, so that restoreShape() brings back the shape found when editing
    // began.
    getCursorShape(startLine, endLine);
}

void InsertMode::toggle() {
    active = !active;
    if (active) {
        setCursorShape(INSERT_CURSOR_START, INSERT_CURSOR_END);
    } else {
        restoreShape();
    }
}

void InsertMode::restoreShape() const {
    setCursorShape(startLine, endLine);
}
