// editLongField: a long text seen through a window of last + 1 cells that
// scrolls sideways. The window shows the text from offset on; the cursor
// stands in the window's cell x, on the character at index offset + x.
#include <charconv>

#include "screen/field_support.h"
#include "screen/fields.h"
#include "screen/screen.h"

namespace {

class LongField {
  public:
    LongField(char* buffer, int size, int last, int row, int col, int attr, int labelAttr)
        : text_(buffer, size),
          last_(last),
          row_(row),
          col_(col),
          attr_(attr),
          labelAttr_(labelAttr) {
        int length = text_.length();
        if (length <= last_) {
            x_ = length;
        } else {
            // The last last characters, with the cursor just after them.
            x_ = last_;
            offset_ = length - last_;
        }
        if (length > 0) {
            redraw();
        }
        placeCursor();
    }

    // "Column:" and the cursor's 1-based index, which takes the place of the
    // label's trailing blank; three blanks first clear a longer old number.
    void showColumn() const {
        char digits[12];
        *std::to_chars(digits, digits + sizeof digits - 1, index() + 1).ptr = '\0';
        putText("Column: ", row_ - 1, col_, labelAttr_);
        putRepeated(' ', 3, row_ - 1, col_ + 7, labelAttr_);
        putText(digits, row_ - 1, col_ + 7, labelAttr_);
    }

    // Acts on one key; false once the key ends the edit.
    bool handle(std::uint16_t key) {
        switch (classifyFieldKey(key)) {
            case FieldKey::Character:
                type(fieldCharOf(key));
                break;
            case FieldKey::Backspace:
                backspace();
                break;
            case FieldKey::Delete:
                if (index() < text_.length()) {
                    removeAt(index());
                }
                break;
            case FieldKey::Left:
                left();
                break;
            case FieldKey::Right:
                right();
                break;
            case FieldKey::Home:
                x_ = offset_ = 0;
                redraw();
                break;
            case FieldKey::End:
                end();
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
    int index() const { return offset_ + x_; }

    void type(char ch) {
        bool atEnd = index() == text_.length();
        if (atEnd && !text_.full()) {
            text_.insert(index(), ch);
            advanceOver(ch);
        } else if (insert_.on() && !text_.full()) {
            text_.insert(index(), ch);
            stepRight();
            redraw();
        } else if (!atEnd) {
            // A full buffer overwrites, in insert mode too.
            text_.overwrite(index(), ch);
            advanceOver(ch);
        }
    }

    // Moves past a character just stored at the cursor: inside the window
    // only its cell changes; in the last cell the view moves left instead.
    void advanceOver(char ch) {
        if (x_ < last_) {
            putCell(row_, col_ + x_, ch, attr_);
            ++x_;
        } else {
            ++offset_;
            redraw();
        }
    }

    void stepRight() {
        if (x_ < last_) {
            ++x_;
        } else {
            ++offset_;
        }
    }

    void backspace() {
        if (index() == 0) {
            return;
        }
        if (x_ > 0) {
            --x_;
        } else {
            --offset_;
        }
        removeAt(index());
    }

    // Takes out one character. The cell just after the shortened text is
    // blanked only when it lies in the window: past the window's last cell
    // it would be the next row, and the redraw covers the window anyway.
    void removeAt(int at) {
        int length = text_.length();
        text_.remove(at);
        if (length <= offset_ + last_ + 1) {
            putCell(row_, col_ + length - offset_ - 1, ' ', attr_);
        }
        redraw();
    }

    void left() {
        if (x_ > 0) {
            --x_;
        } else if (offset_ > 0) {
            --offset_;
            redraw();
        }
    }

    // In the last cell the view moves on; the last cell is blanked first,
    // for the step that brings the end of the text into the window.
    void right() {
        if (index() >= text_.length()) {
            return;
        }
        if (x_ < last_) {
            ++x_;
            return;
        }
        ++offset_;
        blankLastCell();
        redraw();
    }

    void end() {
        int length = text_.length();
        if (length < last_) {
            x_ = length - offset_;
            return;
        }
        x_ = last_;
        offset_ = length - last_;
        blankLastCell();
        redraw();
    }

    void blankLastCell() const { putCell(row_, col_ + last_, ' ', attr_); }
    void redraw() const { putTextClipped(text_.from(offset_), row_, col_, last_, attr_); }
    void placeCursor() const { setCursor(row_, col_ + x_); }

    FieldText text_;
    int last_;
    int row_;
    int col_;
    int attr_;
    int labelAttr_;
    int offset_ = 0;
    int x_ = 0;
    InsertMode insert_;
};

}  // namespace

void editLongField(char* buffer, int size, int last, int row, int col, int attr, int labelAttr) {
    LongField field(buffer, size, last, row, col, attr, labelAttr);
    do {
        field.showColumn();
    } while (field.handle(readKey()));
    field.finish();
}
