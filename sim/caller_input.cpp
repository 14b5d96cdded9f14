#include "sim/caller_input.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/bios_keys.h"
#include "platform/cp437.h"
#include "screen/screen.h"
#include "script/answer_rules.h"

namespace {

// Enter before the minimum: the message on a row of its own, then the typing
// so far again on the next row, where the caller goes on. The typing is put
// back as it was typed, wrapping after column 79, so that the screen shows
// the whole answer and the output stands where the next character goes.
void refuseShortAnswer(CallerWindow& window, const std::string& typed, int minimum) {
    window.newLine();
    std::string message = "Minimum of " + std::to_string(minimum) + " characters required.";
    for (char ch : message) {
        window.putChar(ch, ATTR_NORMAL);
    }
    window.newLine();
    for (char ch : typed) {
        window.putChar(ch, ATTR_WHITE_ON_BLACK);
    }
    window.placeCursor();
}

}  // namespace

// Each key puts the script's colour back, which the run does once the
// answer is given: nothing shows the colour while the caller types.
std::string askAnswer(CallerWindow& window, int maximum, int minimum) {
    const std::size_t longest = longestAnswer(maximum);
    const int shortest = shortestAnswer(maximum, minimum);
    std::string typed;
    window.placeCursor();
    for (;;) {
        int key = readKeyAscii();
        if (key == ASCII_BACKSPACE) {
            if (!typed.empty() && window.column() > 0) {
                typed.pop_back();
                window.setColumn(window.column() - 1);
                putCell(window.row(), window.column(), ' ', ATTR_WHITE_ON_BLACK);
                window.placeCursor();
            }
        } else if (key == ASCII_ENTER) {
            if (static_cast<int>(typed.size()) >= shortest) {
                hideCursor();
                window.newLine();
                return typed;
            }
            refuseShortAnswer(window, typed, shortest);
        } else if (isTypedTextCode(static_cast<std::uint8_t>(key)) && typed.size() < longest) {
            typed += static_cast<char>(key);
            window.putChar(static_cast<char>(key), ATTR_WHITE_ON_BLACK);
            window.placeCursor();
        }
    }
}

char getChoice(CallerWindow& window, std::string_view choices) {
    window.placeCursor();
    for (;;) {
        int key = readKeyAscii();
        if (key == 0 || !isOneOfChoices(choices, static_cast<char>(key))) {
            continue;
        }
        const char typed = static_cast<char>(key);
        putRepeated(typed, 1, window.row(), window.column(), ATTR_WHITE_ON_BLACK);
        // The choice keeps a scroll of its own: the row that comes in is black
        // on black, unlike the caller window's usual new rows.
        if (window.row() >= CALLER_LAST_ROW) {
            scrollWindow(0, 0, CALLER_LAST_ROW, CALLER_LAST_COL, SCROLL_UP, ATTR_BLACK_ON_BLACK, 1);
            window.setColumn(0);
        } else {
            window.newLine();
        }
        hideCursor();
        return typed;
    }
}
