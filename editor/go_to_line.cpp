#include "editor/go_to_line.h"

#include <charconv>
#include <optional>
#include <string>

#include "editor/editor_state.h"
#include "editor/field_dialog.h"
#include "editor/line_search.h"
#include "editor/session_store.h"
#include "editor/view_navigation.h"
#include "script/script_line.h"

namespace {

constexpr int NUMBER_FIELD_SIZE = 6;  // five digits: more than a store's file can have

std::string linesOfFile() {
    int lines = lineStore.fileLines;
    return "the file has " + std::to_string(lines) + (lines == 1 ? " line" : " lines");
}

std::string cursorNote() {
    int cursor = editorState.cursorLine;
    // The end line is no script line, so it is answered before a record is looked at; an empty
    // store ends here too.
    if (cursor >= lineStore.count) {
        return " The cursor is on the end line; " + linesOfFile() + ". ";
    }
    int fileLine = lineStore.lines[cursor].fileLine;
    if (fileLine == 0) {
        return " The cursor is on a new line; " + linesOfFile() + ". ";
    }
    return " The cursor is on file line " + std::to_string(fileLine) + "; " + linesOfFile() + ". ";
}

// The number the typing is, blanks around it allowed; nothing for any
// other typing.
std::optional<int> wholeNumber(std::string_view typing) {
    std::string_view digits = trimmedText(typing);
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first character it can't use, so "12a" parses as 12 and is refused
    // only because end falls short. A minus sign does parse: "-3" passes here and is refused later
    // as below 1.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return number;
}

std::string refusalOf(std::optional<int> number) {
    int lines = lineStore.fileLines;
    // Tested first, since an empty file has no range to name in the other refusals.
    if (lines == 0) {
        return "The file has no lines yet";
    }
    if (!number || *number < 1) {
        return "You must enter a value between 1 and " + std::to_string(lines);
    }
    if (*number > lines) {
        return "Line " + std::to_string(*number) + " is past the end: " + linesOfFile();
    }
    return {};
}

}  // namespace

void goToFileLine() {
    const FieldDialog dialog = {.left = 10,
                                .width = 60,
                                .titleLead = 24,
                                .title = "Go to line",
                                .note = cursorNote(),
                                .prompt = " Go to file line: ",
                                .fieldSize = NUMBER_FIELD_SIZE};
    std::optional<int> wanted;
    auto refuse = [&wanted](std::string_view typing) {
        wanted = wholeNumber(typing);
        return refusalOf(wanted);
    };
    std::array<char, NUMBER_FIELD_SIZE> typed{};
    if (runFieldDialog(dialog, typed.data(), refuse)) {
        // An accepted typing has a number, because refusalOf turns down an empty optional.
        showLineAsCurrent(lineOfFileLine(*wanted));
    }
}
