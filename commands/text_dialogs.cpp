/*
 * Runs the dialogs of two commands through one routine: it draws a six-row panel, loads the line's
 * present text if there is one, lets the user edit it, asks whether to save and commits. Two
 * constant descriptions hold all that differs, so a change to the routine affects both dialogs.
 */
#include "commands/text_dialogs.h"

#include <array>

#include "commands/commit_line.h"
#include "commands/dialog_box.h"
#include "commands/dialog_screen.h"
#include "commands/field_steps.h"
#include "screen/long_field.h"
#include "screen/screen.h"
#include "screen/windows.h"
#include "script/arguments.h"
#include "script/field_limits.h"

namespace {

struct TextDialog {
    CommandCode code;
    // Lead and title come to 40 characters in both dialogs: 33 + 7 for Display, 32 + 8 for
    // LogEntry.
    int titleLead;
    const char* title;
    const char* prompt;        // the whole row, 80 characters
    const char* saveQuestion;  // at row 19, column 25
};

const TextDialog DISPLAY = {
    CMD_DISPLAY, 33, "Display",
    "    String or question to display (Use '|' character to add a CR-linefeed)      ",
    " Save this data? <Y/n> "};

const TextDialog LOG_ENTRY = {
    CMD_LOGENTRY, 32, "LogEntry",
    "                Enter Text you want posted to the System Log                    ",
    "Save this data? <Y/n>:  "};

// One byte more than the longest text, for the closing null.
constexpr int TEXT_BYTES = QUOTED_TEXT_MAX + 1;
constexpr int TITLE_ROW = 14;
constexpr int PROMPT_ROW = 15;
constexpr int INDICATOR_ROW = 16;
constexpr int INPUT_ROW = 17;
constexpr int BELOW_INPUT_ROW = 18;
constexpr int BOTTOM_ROW = 19;
constexpr int SAVE_COL = 25;

void drawPanel(const TextDialog& dialog) {
    drawPanelLine(TITLE_ROW, dialog.titleLead, dialog.title);
    putText(dialog.prompt, PROMPT_ROW, 0, ATTR_WHITE_ON_BLUE);
    putRepeated(' ', 80, INDICATOR_ROW, 0, ATTR_WHITE_ON_BLUE);
    putRepeated(' ', 80, INPUT_ROW, 0, ATTR_RED_ON_GREY);
    putRepeated(' ', 80, BELOW_INPUT_ROW, 0, ATTR_WHITE_ON_BLUE);
    drawPanelLine(BOTTOM_ROW);
}

void runTextDialog(const TextDialog& dialog, int cursorLine) {
    DialogScreen screen(SLOT_FULL_SCREEN);
    drawPanel(dialog);
    // Zeroed first, so that the field opens empty when there is no text to preload.
    std::array<char, TEXT_BYTES> text{};
    if (std::optional<std::string_view> line = ownLineText(cursorLine, dialog.code)) {
        preloadField(text.data(), TEXT_BYTES, quotedTextField(*line));
    }
    editLongField(text.data(), TEXT_BYTES, 79, INPUT_ROW, 0, ATTR_RED_ON_GREY, ATTR_WHITE_ON_BLUE);
    // An empty text ends the dialog before the save question, so clearing a preloaded text leaves
    // the stored line unchanged.
    if (text[0] == '\0') {
        return;
    }
    showAlert(dialog.saveQuestion, BOTTOM_ROW, SAVE_COL);
    if (!answeredYes()) {
        return;
    }
    commitDialogLine(cursorLine, dialog.code, quotedArgument(text.data()));
}

}  // namespace

void displayDialog(int cursorLine) {
    runTextDialog(DISPLAY, cursorLine);
}

void logEntryDialog(int cursorLine) {
    runTextDialog(LOG_ENTRY, cursorLine);
}
