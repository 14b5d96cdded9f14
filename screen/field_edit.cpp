// editField: a short text edited in place on one row. The character at index
// i stands in column col + i, and so does the cursor at index i.
#include "screen/field_edit.h"

#include "screen/field_support.h"
#include "screen/screen.h"

namespace {

class ShortField {
  public:
    ShortField(char* buffer, int size, int atRow, int atCol, int textAttr)
        : text(buffer, size), cursor(text.length()), row(atRow), col(atCol), attr(textAttr) {
        if (text.length() > 0) {
            redraw();
        }
        placeCursor();
    }

    // Acts on one key; false once the key ends the edit.
    bool handle(std::uint16_t key) {
        switch (classifyFieldKey(key)) {
            case FieldKey::Character:
                type(fieldCharOf(key));
                break;
            case FieldKey::Backspace:
                if (cursor > 0) {
                    removeAt(--cursor);
                }
                break;
            case FieldKey::Delete:
                if (cursor < text.length()) {
                    removeAt(cursor);
                }
                break;
            case FieldKey::Left:
                if (cursor > 0) {
                    --cursor;
                }
                break;
            case FieldKey::Right:
                if (cursor < text.length()) {
                    ++cursor;
                }
                break;
            case FieldKey::Home:
                cursor = 0;
                break;
            case FieldKey::End:
                cursor = text.length();
                break;
            case FieldKey::Insert:
                insertMode.toggle();
                break;
            case FieldKey::Enter:
                return false;
            case FieldKey::Escape:
                text.clear();
                return false;
            case FieldKey::Ignored:
                break;
        }
        placeCursor();
        return true;
    }

    void finish() const { insertMode.restoreShape(); }

  private:
    void type(char ch) {
        bool atEnd = cursor == text.length();
        if (atEnd && !text.full()) {
            text.insert(cursor, ch);
            putCell(row, col + cursor, ch, attr);
            ++cursor;
        } else if (insertMode.on() && !text.full()) {
            text.insert(cursor, ch);
            ++cursor;
            redraw();
        } else if (!atEnd) {
            // A full buffer overwrites, in insert mode too.
            text.overwrite(cursor, ch);
            putCell(row, col + cursor, ch, attr);
            ++cursor;
        }
    }

    // Takes out one character and blanks the cell the shortened text leaves.
    void removeAt(int index) {
        int length = text.length();
        text.remove(index);
        putCell(row, col + length - 1, ' ', attr);
        redraw();
    }

    void redraw() const { putText(text.from(0), row, col, attr); }
    void placeCursor() const { setCursor(row, col + cursor); }

    FieldText text;
    int cursor;
    int row;
    int col;
    int attr;
    InsertMode insertMode;
};

}  // namespace

void editField(char* buffer, int size, int row, int col, int attr) {
    ShortField field(buffer, size, row, col, attr);
    while (field.handle(readKey())) {
    }
    field.finish();
}
