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
    : buffer_(size > 0 ? buffer : nullptr), capacity_(size > 0 ? size - 1 : 0) {
    if (buffer_ != nullptr && keepText) {
        length_ = static_cast<int>(std::find(buffer_, buffer_ + capacity_, '\0') - buffer_);
    }
    terminate();
}

const char* FieldText::from(int index) const {
    if (buffer_ == nullptr || index < 0 || index > length_) {
        return "";
    }
    return buffer_ + index;
}

void FieldText::insert(int index, char ch) {
    if (full() || index < 0 || index > length_) {
        return;
    }
    std::memmove(buffer_ + index + 1, buffer_ + index, length_ - index);
    buffer_[index] = ch;
    ++length_;
    terminate();
}

void FieldText::overwrite(int index, char ch) {
    if (index >= 0 && index < length_) {
        buffer_[index] = ch;
    }
}

void FieldText::remove(int index) {
    if (index < 0 || index >= length_) {
        return;
    }
    std::memmove(buffer_ + index, buffer_ + index + 1, length_ - index - 1);
    --length_;
    terminate();
}

void FieldText::clear() {
    length_ = 0;
    terminate();
}

void FieldText::terminate() {
    if (buffer_ != nullptr) {
        buffer_[length_] = '\0';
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
    getCursorShape(startLine_, endLine_);
}

void InsertMode::toggle() {
    on_ = !on_;
    if (on_) {
        setCursorShape(INSERT_CURSOR_START, INSERT_CURSOR_END);
    } else {
        restoreShape();
    }
}

void InsertMode::restoreShape() const {
    setCursorShape(startLine_, endLine_);
}
