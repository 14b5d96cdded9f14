/*
 * Looks up script lines by scanning the store, either for a shown text or for a file line number,
 * and changes nothing in it.
 */
#include "editor/line_search.h"

#include <algorithm>
#include <string>

#include "editor/session_store.h"
#include "script/command_table.h"
#include "script/letter_case.h"

namespace {

bool holds(std::string_view form, std::string_view text) {
    auto sameLetter = [](char a, char b) { return lowerLetter(a) == lowerLetter(b); };
    return std::search(form.begin(), form.end(), text.begin(), text.end(), sameLetter) !=
           form.end();
}

}  // namespace

int nextLineHolding(std::string_view text, int after) {
    const int count = lineStore.count;
    // An empty store must leave here, as count is the divisor below.
    if (count == 0 || text.empty()) {
        return -1;
    }
    // From the end line the search starts at the first line.
    const int start = after >= 0 && after < count ? after : -1;
    // The starting line comes last: with 5 lines and after 3 the order is 4, 0, 1, 2, 3.
    for (int step = 1; step <= count; ++step) {
        int line = (start + step) % count;
        if (holds(displayForm(lineStore.lines[line]), text)) {
            return line;
        }
    }
    return -1;
}

int lineOfFileLine(int fileLine) {
    int later = lineStore.count;  // the end line, when no later file line is left
    int laterFileLine = 0;
    for (int line = 0; line < lineStore.count; ++line) {
        int from = lineStore.lines[line].fileLine;
        if (from == fileLine) {
            return line;
        }
        if (from > fileLine && (laterFileLine == 0 || from < laterFileLine)) {
            later = line;
            laterFileLine = from;
        }
    }
    return later;
}
