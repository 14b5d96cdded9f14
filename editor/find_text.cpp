/*
 * Searches the script for a typed text and moves the current line to the match. Both entry points
 * share one dialog, which a repeated search opens only when the stored text gives no line.
 */
#include "editor/find_text.h"

#include <array>
#include <string>

#include "editor/editor_state.h"
#include "editor/field_dialog.h"
#include "editor/line_search.h"
#include "editor/view_navigation.h"

namespace {

constexpr char NOT_FOUND[] = "not found";

// Asks for the text and goes to the line found; openingRefusal tells why
// the dialog opened when a Next found nothing.
void askAndFind(std::string openingRefusal) {
    const FieldDialog dialog = {.left = 10,
                                .width = 60,
                                .titleLead = 27,
                                .title = "Find",
                                .note = " Find the next line that holds the text (in any case): ",
                                .prompt = " Text: ",
                                .fieldSize = FIND_TEXT_SIZE,
                                .openingRefusal = std::move(openingRefusal)};
    int found = -1;
    auto refuse = [&found](std::string_view text) -> std::string {
        found = nextLineHolding(text, editorState.cursorLine);
        return found < 0 ? NOT_FOUND : "";
    };
    // The dialog edits a copy, so leaving it with an empty field keeps the text last looked for.
    std::array<char, FIND_TEXT_SIZE> typed = editorState.findText;
    if (!runFieldDialog(dialog, typed.data(), refuse)) {
        return;
    }
    editorState.findText = typed;
    // The check that accepted the typing also set found, so it is a valid line here.
    showLineAsCurrent(found);
}

}  // namespace

void findText() {
    askAndFind({});
}

void findNextText() {
    int found = nextLineHolding(editorState.findText.data(), editorState.cursorLine);
    if (found >= 0) {
        showLineAsCurrent(found);
    } else {
        // An empty stored text means nothing was asked yet, so the dialog opens without a refusal.
        askAndFind(editorState.findText[0] != '\0' ? NOT_FOUND : "");
    }
}
