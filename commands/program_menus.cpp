/*
 * Builds one constant table that ties menu rows to their dialog functions and command codes. The
 * item arrays hang under the bar titles, and the accessor hands out the whole table. Row order
 * matters: the editing loop uses the chosen index to pick the item, then calls its dialog with the
 * cursor line.
 */
#include "commands/program_menus.h"

#include "commands/answer_dialogs.h"
#include "commands/color_dialog.h"
#include "commands/condition_dialogs.h"
#include "commands/confirm_dialogs.h"
#include "commands/output_answer_dialog.h"
#include "commands/text_dialogs.h"

namespace {

// Every row: the text, its hot key, the dialog, the command it writes.

constexpr MenuItem CONDITION_ITEMS[] = {
    {"If var# = value", 'i', ifDialog, CMD_IF},
    {"Endif", 'e', endIfDialog, CMD_ENDIF},
    {"Add Else", 'a', elseDialog, CMD_ELSE},
};

// An index into NESTED_MENUS, so it has to change if a menu is put in before this one.
constexpr int TEST_CONDITION_MENU = 0;
constexpr Pulldown NESTED_MENUS[] = {
    {4, 42, CONDITION_ITEMS},
};

constexpr MenuItem DISPLAY_ITEMS[] = {
    {"String to display", 's', displayDialog, CMD_DISPLAY},
    {"Colors to use", 'c', changeColorDialog, CMD_CHANGECOLOR},
};
constexpr MenuItem ANSWER_ITEMS[] = {
    {"User input", 'u', askDialog, CMD_ASK},
    {"Multiple choice", 'm', getChoiceDialog, CMD_GETCHOICE},
};
// Choice 0 opens the nested menu, and Esc there returns to this pull-down; choices 1 and 2 call
// their dialogs directly.
constexpr MenuItem USE_ITEMS[] = {
    nestedMenuItem("Test condition", 't', TEST_CONDITION_MENU),
    {"Output answer", 'o', outputAnswerDialog, CMD_OUTPUTANSWER},
    {"List answer", 'l', listAnswerDialog, CMD_LISTANSWER},
};
constexpr MenuItem FLAG_ITEMS[] = {
    {"Flags to change", 'f', setFlagDialog, CMD_SETFLAG},
    {"Security level", 's', setSecurityDialog, CMD_SETSECURITY},
    {"UpdateBoards", 'u', updateBoardsDialog, CMD_UPDATEBOARDS},
};
constexpr MenuItem OTHER_ITEMS[] = {
    {"Postinfo", 'p', postInfoDialog, CMD_POSTINFO},
    {"Clearscreen", 'c', clearScreenDialog, CMD_CLEARSCREEN},
    {"Quit in .q-a", 'q', quitDialog, CMD_QUIT},
    {"LogEntry", 'l', logEntryDialog, CMD_LOGENTRY},
    {"Blank line", 'b', blankLineDialog, CMD_TEXT},
};

// Each title with the top left corner of its pull-down's frame.
constexpr BarTitle BAR[] = {
    {"Display string", 'd', {2, 1, DISPLAY_ITEMS}}, {"Get answer", 'g', {2, 18, ANSWER_ITEMS}},
    {"Use answer", 'u', {2, 32, USE_ITEMS}},        {"Flags & levels", 'f', {2, 46, FLAG_ITEMS}},
    {"Other", 'o', {2, 63, OTHER_ITEMS}},
};

constexpr MenuTable PROGRAM_MENUS = {1, 1, BAR, NESTED_MENUS};

}  // namespace

// The reference stays valid for the whole run, because the table is a namespace-scope constant.
const MenuTable& programMenuTable() {
    return PROGRAM_MENUS;
}
