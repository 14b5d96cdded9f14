/*
 * Asks for a variable number in a box, turns the box's bottom border into a full-width panel for
 * the label, and stores both once the save question is answered yes. The typing lives in two local
 * buffers, which are filled from the current line and then edited in place. Every early return
 * comes before the commit, so a dialog left midway stores nothing.
 */
#include "commands/output_answer_dialog.h"

#include <array>

#include "commands/commit_line.h"
#include "commands/dialog_screen.h"
#include "commands/input_dialogs.h"
#include "screen/frames.h"
#include "screen/long_field.h"
#include "screen/screen.h"
#include "screen/windows.h"
#include "script/arguments.h"
#include "script/field_limits.h"

namespace {

const DialogBox BOX = {15, 48, 16, "OutputAnswer"};

// The field shares prompt row 11, so bottomRow() gives 12, the row where the label panel has to
// start. Size 3 leaves room for two characters, enough for 20.
const FieldStep VARIABLE_STEP[] = {
    {.promptRow = 11,
     .prompt = " Enter variable # to write to .asw file:      ",
     .place = FieldPlace::InPromptRow,
     .size = 3,
     .col = 57,
     .messageCol = 18,
     .rules = {{isVariableNumber, VARIABLE_MESSAGE}}},
};

constexpr int LABEL_BYTES = OUTPUT_LABEL_MAX + 1;
constexpr int PANEL_TOP = 12;
constexpr int INDICATOR_ROW = 13;
constexpr int LABEL_ROW = 14;
constexpr int PANEL_BOTTOM = 15;
constexpr int SAVE_COL = 26;
constexpr char LABEL_PROMPT[] = " Descriptor label to use for this answer:     ";
constexpr char LEAVE_BLANK[] = " Leave descriptor label blank (Y/n/ESC aborts) ";
constexpr int LEAVE_BLANK_COL = 16;

using LabelBuffer = std::array<char, LABEL_BYTES>;

// The box's bottom border becomes the top of the panel: one line across the
// screen into which the box's sides end.
void drawLabelPanel() {
    drawPanelLine(PANEL_TOP);
    putCell(PANEL_TOP, BOX.left, SINGLE_LINES.bottomRight, ATTR_WHITE_ON_BLUE);
    putCell(PANEL_TOP, BOX.left + BOX.width - 1, SINGLE_LINES.bottomLeft, ATTR_WHITE_ON_BLUE);
    putText(LABEL_PROMPT, PANEL_TOP, BOX.left + 1, ATTR_WHITE_ON_BLUE);
    putRepeated(' ', 80, INDICATOR_ROW, 0, ATTR_WHITE_ON_BLUE);
    putRepeated(' ', 80, LABEL_ROW, 0, ATTR_RED_ON_GREY);
    drawPanelLine(PANEL_BOTTOM);
}

enum class LabelOutcome { Typed, LeftBlank, Abandoned };

// A typed label returns at once; an empty one needs an answer. Any key but Esc, Enter or y, such
// as n, redraws the border to wipe the question and opens the empty field again.
LabelOutcome editLabel(LabelBuffer& label) {
    for (;;) {
        editLongField(label.data(), LABEL_BYTES, 79, LABEL_ROW, 0, ATTR_RED_ON_GREY,
                      ATTR_WHITE_ON_BLUE);
        if (label[0] != '\0') {
            return LabelOutcome::Typed;
        }
        showAlert(LEAVE_BLANK, PANEL_BOTTOM, LEAVE_BLANK_COL);
        int key = readKeyAscii();
        if (key == ASCII_ESC) {
            return LabelOutcome::Abandoned;
        }
        if (key == ASCII_ENTER || key == 'y' || key == 'Y') {
            return LabelOutcome::LeftBlank;
        }
        drawPanelLine(PANEL_BOTTOM);
    }
}

void preload(int cursorLine, FieldBuffers& fields, LabelBuffer& label) {
    std::optional<std::string_view> text = ownLineText(cursorLine, CMD_OUTPUTANSWER);
    if (!text) {
        return;
    }
    OutputAnswerFields values = outputAnswerFields(*text);
    preloadField(fields[0].data(), VARIABLE_STEP[0].size, values.variable);
    preloadField(label.data(), LABEL_BYTES, values.label);
}

}  // namespace

void outputAnswerDialog(int cursorLine) {
    DialogScreen screen(SLOT_FULL_SCREEN);
    FieldBuffers fields{};
    LabelBuffer label{};
    preload(cursorLine, fields, label);
    drawTopBorder(BOX, DIALOG_TOP_ROW);
    if (!runFieldSteps(BOX, VARIABLE_STEP, fields)) {
        return;
    }
    drawLabelPanel();
    if (editLabel(label) == LabelOutcome::Abandoned) {
        return;
    }
    // The blank-label question covers columns 16 to 62 and the save question only 26 to 49, so
    // without a fresh border its ends would still show.
    drawPanelLine(PANEL_BOTTOM);
    showAlert(SAVE_THIS_DATA, PANEL_BOTTOM, SAVE_COL);
    if (!answeredYes()) {
        return;
    }
    // The label is passed before the variable, the reverse of the order asked; a label left blank
    // goes in as an empty string.
    commitDialogLine(cursorLine, CMD_OUTPUTANSWER,
                     outputAnswerArgument(label.data(), fields[0].data()));
}
