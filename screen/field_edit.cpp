// editField: a short text edited in place on one row. The character at index
// i stands in column col + i, and so does the cursor at index i.
#include "screen/field_support.h"
#include "screen/fields.h"
#include "screen/screen.h"

namespace {

class ShortField {
  public:
    ShortField(char* buffer, int size, int row, int col, int attr)
        : text_(buffer, size), cursor_(text_.length()), row_(row), col_(col), attr_(attr) {
        if (text_.length() > 0) {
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
                if (cursor_ > 0) {
                    removeAt(--cursor_);
                }
                break;
            case FieldKey::Delete:
                if (cursor_ < text_.length()) {
                    removeAt(cursor_);
                }
                break;
            case FieldKey::Left:
                if (cursor_ > 0) {
                    --cursor_;
                }
                break;
            case FieldKey::Right:
                if (cursor_ < text_.length()) {
                    ++cursor_;
                }
                break;
            case FieldKey::Home:
                cursor_ = 0;
                break;
            case FieldKey::End:
                cursor_ = text_.length();
                break;
            case FieldKey::Insert:
                insert_.toggle();
                break;
            case FieldKey::Enter:
                return false;
            case FieldKey::Escape:
                text_.clear();
                return false;
            case FieldKey::Ignored:
                break;
        }
        placeCursor();
        return true;
    }

    void finish() const { insert_.restoreShape(); }

  private:
    void type(char ch) {
        bool atEnd = cursor_ == text_.length();
        if (atEnd && !text_.full()) {
            text_.insert(cursor_, ch);
            putCell(row_, col_ + cursor_, ch, attr_);
            ++cursor_;
        } else if (insert_.on() && !text_.full()) {
            text_.insert(cursor_, ch);
            ++cursor_;
            redraw();
        } else if (!atEnd) {
            // A full buffer overwrites, in insert mode too.
            text_.overwrite(cursor_, ch);
            putCell(row_, col_ + cursor_, ch, attr_);
            ++cursor_;
        }
    }

    // Takes out one character and blanks the cell the shortened text leaves.
    void removeAt(int index) {
        int length = text_.length();
        text_.remove(index);
        putCell(row_, col_ + length - 1, ' ', attr_);
        redraw();
    }

    void redraw() const { putText(text_.from(0), row_, col_, attr_); }
    void placeCursor() const { setCursor(row_, col_ + cursor_); }

    FieldText text_;
    int cursor_;
    int row_;
    int col_;
    int attr_;
    InsertMode insert_;
};

}  // namespace

void editField(char* buffer, int size, int row, int col, int attr) {
    ShortField field(buffer, size, row, col, attr);
    while (field.handle(readKey())) {
    }
    field.finish();
}
