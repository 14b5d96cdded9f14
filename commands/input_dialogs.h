#pragma once
// The dialogs that ask for typed fields in a box of their own, described as
// data: the box, the field steps, and how the line's argument text is taken
// apart and built. One runner follows the dialog pattern for all of them.
#include <span>
#include <string>
#include <string_view>

#include "commands/field_steps.h"
#include "script/script_line.h"

using Preloaded = std::array<std::string, MAX_FIELDS>;

constexpr int NO_NOTE = -1;
constexpr char SAVE_THIS_DATA[] = " Save this data?: <Y/n> ";

struct InputDialog {
    CommandCode code;
    int slot;  // the screen area saved
    DialogBox box;
    std::span<const FieldStep> steps;
    int saveCol;  // the save question stands over the last step's bottom border
    Preloaded (*preload)(std::string_view text);
    std::string (*argument)(const Typings& typings);
    int noteField = NO_NOTE;  // the variable field shown in the "Last variable" note
};

// ListAnswer and SetSecurity: one field that starts from the whole text and
// whose typing is the whole text.
Preloaded wholeText(std::string_view text);
std::string typedText(const Typings& typed);

void runInputDialog(const InputDialog& dialog, int cursorLine);
