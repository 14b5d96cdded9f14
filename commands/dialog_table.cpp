/*
 * Fills a DialogActions with the command dialogs, so that the code holding it can start a dialog
 * through a member instead of calling it by name. Members and functions have the same names, which
 * keeps the pairs easy to check.
 */
#include "commands/dialog_table.h"

#include "commands/answer_dialogs.h"
#include "commands/color_dialog.h"
#include "commands/condition_dialogs.h"
#include "commands/confirm_dialogs.h"
#include "commands/output_answer_dialog.h"
#include "commands/text_dialogs.h"

DialogActions programDialogs() {
    // A new dialog needs its own assignment here; until then its member keeps what DialogActions
    // starts with.
    DialogActions actions;
    actions.displayDialog = displayDialog;
    actions.changeColorDialog = changeColorDialog;
    actions.askDialog = askDialog;
    actions.getChoiceDialog = getChoiceDialog;
    actions.outputAnswerDialog = outputAnswerDialog;
    actions.listAnswerDialog = listAnswerDialog;
    actions.ifDialog = ifDialog;
    actions.endIfDialog = endIfDialog;
    actions.elseDialog = elseDialog;
    actions.setFlagDialog = setFlagDialog;
    actions.setSecurityDialog = setSecurityDialog;
    actions.updateBoardsDialog = updateBoardsDialog;
    actions.postInfoDialog = postInfoDialog;
    actions.clearScreenDialog = clearScreenDialog;
    actions.quitDialog = quitDialog;
    actions.logEntryDialog = logEntryDialog;
    actions.blankLineDialog = blankLineDialog;
    return actions;
}
