/*
 * Runs a key loop that keeps the buffer, the drawn cells and the cursor in step until Enter or Esc
 * ends it.
 */
#include "screen/prompt_line.h"

#include "screen/field_support.h"
#include "screen/screen.h"

void promptLine(char* buffer, int size, int row, int col, int attr) {
    FieldText text = FieldText::startEmpty(buffer, size);
    setCursor(row, col);
    for (;;) {
        std::uint16_t key = readKey();
        // The length before the key is also the cursor's distance from col. With 3 characters
        // typed, the next one goes to col + 3 and the cursor to col + 4, while Backspace blanks
        // col + 2.
        int count = text.length();
        switch (classifyFieldKey(key)) {
            case FieldKey::Character:
                if (!text.full()) {
                    text.insert(count, fieldCharOf(key));
                    putCell(row, col + count, fieldCharOf(key), attr);
                    setCursor(row, col + count + 1);
                }
                break;
            case FieldKey::Backspace:
                if (count > 0) {
                    text.remove(count - 1);
                    setCursor(row, col + count - 1);
                    putCell(row, col + count - 1, ' ', attr);
                }
                break;
            case FieldKey::Enter:
                return;
            case FieldKey::Escape:
                text.clear();
                return;
            default:
                break;  // cursor and function keys have no meaning here
        }
    }
}
