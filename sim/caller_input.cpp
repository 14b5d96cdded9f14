#include "sim/caller_input.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/bios_keys.h"
#include "platform/cp437.h"
#include "screen/screen.h"
#include "sim/caller_window.h"

namespace {

// Enter before the minimum: the message on a row of its own, then the typing
// so far again on the next row, where the caller goes on. The typing is put
// back as it was typed, wrapping after column 79, so that the screen shows
// the whole answer and the output stands where the next character goes.
void refuseShortAnswer(const std::string& typed, int minimum) {
    callerNewLine();
    std::string message = "Minimum of " + std::to_string(minimum) + " characters required.";
    for (char ch : message) {
        callerPutChar(ch, ATTR_NORMAL);
    }
    callerNewLine();
    for (char ch : typed) {
        callerPutChar(ch, ATTR_WHITE_ON_BLACK);
    }
    callerPlaceCursor();
}

}  // namespace

void askAnswer(SimulationState& state, int maximum, std::optional<int> variable, int minimum) {
    const std::size_t longest = longestAnswer(maximum);
    const int shortest = shortestAnswer(maximum, minimum);
    std::string typed;
    callerPlaceCursor();
    for (;;) {
        int key = readKeyAscii();
        putColourBackForAKey(state);
        if (key == ASCII_BACKSPACE) {
            if (!typed.empty() && callerColumn() > 0) {
                typed.pop_back();
                callerSetColumn(callerColumn() - 1);
                putCell(callerRow(), callerColumn(), ' ', ATTR_WHITE_ON_BLACK);
                callerPlaceCursor();
            }
        } else if (key == ASCII_ENTER) {
            if (static_cast<int>(typed.size()) >= shortest) {
                storeAnswer(state, variable, typed);
                hideCursor();
                callerNewLine();
                return;
            }
            refuseShortAnswer(typed, shortest);
        } else if (isTypedTextCode(static_cast<std::uint8_t>(key)) && typed.size() < longest) {
            typed += static_cast<char>(key);
            callerPutChar(static_cast<char>(key), ATTR_WHITE_ON_BLACK);
            callerPlaceCursor();
        }
    }
}

void getChoice(SimulationState& state, std::string_view choices, std::optional<int> variable) {
    callerPlaceCursor();
    for (;;) {
        int key = readKeyAscii();
        if (key == 0 || !isOneOfChoices(choices, static_cast<char>(key))) {
            continue;
        }
        const char typed = static_cast<char>(key);
        putRepeated(typed, 1, callerRow(), callerColumn(), ATTR_WHITE_ON_BLACK);
        // The choice keeps a scroll of its own: the row that comes in is black
        // on black, unlike the caller window's usual new rows.
        if (callerRow() >= CALLER_LAST_ROW) {
            scrollWindow(0, 0, CALLER_LAST_ROW, CALLER_LAST_COL, SCROLL_UP, ATTR_BLACK_ON_BLACK, 1);
            callerSetColumn(0);
        } else {
            callerNewLine();
        }
        storeAnswer(state, variable, std::string_view(&typed, 1));
        hideCursor();
        return;
    }
}
