#pragma once
// What the three field editors share: the caller's buffer and the length of
// its text, the keys they tell apart, and insert mode with its cursor shape.
#include <cstdint>

#include "platform/bios_keys.h"

// The text being edited, in a buffer of size bytes that the caller owns. It
// holds at most size - 1 characters and stays NUL-terminated at its length,
// so it can be drawn at any moment. Nothing is read or stored outside the
// first size bytes, whatever size or index a caller passes; with a size
// below 1 the buffer is not touched at all.
class FieldText {
  public:
    // Takes over the caller's text (at most size - 1 characters of it).
    FieldText(char* buffer, int size);
    // Starts with an empty text and never looks at what the buffer held.
    static FieldText startEmpty(char* buffer, int size);

    int length() const { return textLength; }
    bool full() const { return textLength >= capacity; }
    // The text from index on; an empty text for an index outside 0..length.
    const char* from(int index) const;

    // Each of these does nothing when index is out of range or, for
    // insert, when the text is full.
    void insert(int index, char ch);     // index 0..length: the rest moves right
    void overwrite(int index, char ch);  // index 0..length - 1
    void remove(int index);              // index 0..length - 1: the rest moves left
    void clear();

  private:
    FieldText(char* buffer, int size, bool keepText);
    void terminate();

    char* chars;
    int capacity;
    int textLength = 0;
};

enum class FieldKey {
    Character,  // text: 32 to 126 and the code page 437 characters 128 to 255
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Insert,
    Enter,
    Escape,
    Ignored,  // every other code and extended key
};

// Extended keys (ASCII 0) by their scan code, every other key by its ASCII
// code; 0xE0 with a scan code is a grey cursor key of an enhanced keyboard,
// not the letter alpha, and is ignored.
FieldKey classifyFieldKey(std::uint16_t key);
inline char fieldCharOf(std::uint16_t key) {
    return static_cast<char>(asciiOf(key));
}

constexpr int INSERT_CURSOR_START = 4;
constexpr int INSERT_CURSOR_END = 7;

// Insert mode of one editor call: off at the start. The cursor shape found
// when the editor starts comes back whenever insert mode goes off and, through
// restoreShape, when the editor returns.
class InsertMode {
  public:
    InsertMode();
    bool on() const { return active; }
    void toggle();
    void restoreShape() const;

  private:
    bool active = false;
    int startLine = 0;
    int endLine = 0;
};
