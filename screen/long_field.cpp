// editLongField: a long text seen through a window of last + 1 cells that
// scrolls sideways. The window shows the text from offset on; the cursor
// stands in the window's cell x, on the character at index offset + x.
#include "screen/long_field.h"

#include <charconv>

#include "screen/field_support.h"
#include "screen/screen.h"

namespace {

class LongField {
  public:
    LongField(char* buffer, int size, int lastCell, int atRow, int atCol, int textAttr,
              int columnLabelAttr)
        : text(buffer, size),
          last(lastCell),
          row(atRow),
          col(atCol),
          attr(textAttr),
          labelAttr(columnLabelAttr) {
        int length = text.length();
        if (length <= last) {
            x = length;
        } else {
            // The last last characters, with the cursor just after them.
            x = last;
            offset = length - last;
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
        putText("Column: ", row - 1, col, labelAttr);
        putRepeated(' ', 3, row - 1, col + 7, labelAttr);
        putText(digits, row - 1, col + 7, labelAttr);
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
                if (index() < text.length()) {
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
                x = offset = 0;
                redraw();
                break;
            case FieldKey::End:
                end();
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
    int index() const { return offset + x; }

    void type(char ch) {
        bool atEnd = index() == text.length();
        if (atEnd && !text.full()) {
            text.insert(index(), ch);
            advanceOver(ch);
        } else if (insertMode.on() && !text.full()) {
            text.insert(index(), ch);
            stepRight();
            redraw();
        } else if (!atEnd) {
            // A full buffer overwrites, in insert mode too.
            text.overwrite(index(), ch);
            advanceOver(ch);
        }
    }

    // Moves past a character just stored at the cursor: inside the window
    // only its cell changes; in the last cell the view moves left instead.
    void advanceOver(char ch) {
        if (x < last) {
            putCell(row, col + x, ch, attr);
            ++x;
        } else {
            ++offset;
            redraw();
        }
    }

    void stepRight() {
        if (x < last) {
            ++x;
        } else {
            ++offset;
        }
    }

    void backspace() {
        if (index() == 0) {
            return;
        }
        if (x > 0) {
            --x;
        } else {
            --offset;
        }
        removeAt(index());
    }

    // Takes out one character. The cell just after the shortened text is
    // blanked only when it lies in the window: past the window's last cell
    // it would be the next row, and the redraw covers the window anyway.
    void removeAt(int at) {
        int length = text.length();
        text.remove(at);
        if (length <= offset + last + 1) {
            putCell(row, col + length - offset - 1, ' ', attr);
        }
        redraw();
    }

    void left() {
        if (x > 0) {
            --x;
        } else if (offset > 0) {
            --offset;
            redraw();
        }
    }

    // In the last cell the view moves on; the last cell is blanked first,
    // for the step that brings the end of the text into the window.
    void right() {
        if (index() >= text.length()) {
            return;
        }
        if (x < last) {
            ++x;
            return;
        }
        ++offset;
        blankLastCell();
        redraw();
    }

    void end() {
        int length = text.length();
        if (length < last) {
            x = length - offset;
            return;
        }
        x = last;
        offset = length - last;
        blankLastCell();
        redraw();
    }

    void blankLastCell() const { putCell(row, col + last, ' ', attr); }
    void redraw() const { putTextClipped(text.from(offset), row, col, last, attr); }
    void placeCursor() const { setCursor(row, col + x); }

    FieldText text;
    int last;
    int row;
    int col;
    int attr;
    int labelAttr;
    int offset = 0;
    int x = 0;
    InsertMode insertMode;
};

}  // namespace

void editLongField(char* buffer, int size, int last, int row, int col, int attr, int labelAttr) {
    LongField field(buffer, size, last, row, col, attr, labelAttr);
    do {
        field.showColumn();
    } while (field.handle(readKey()));
    field.finish();
}
