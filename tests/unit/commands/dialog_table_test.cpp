// The dialogs as the menu items start them: every item opens its own dialog,
// and every dialog left without saving puts the screen back as it was.
#include "commands/dialog_table.h"

#include <string>
#include <vector>

#include "dialog_fixture.h"

using namespace dialogs_test;

namespace {

struct Item {
    DialogAction DialogActions::*action;
    int row;  // where the title stands
    const char* title;
    KeyList leave;  // keys that leave the dialog without saving
};

const Item ITEMS[] = {
    {&DialogActions::displayDialog, 14, "Display", {ESC}},
    {&DialogActions::changeColorDialog, 10, "ChangeColor", {ESC}},
    {&DialogActions::askDialog, 10, "Ask", {ESC}},
    {&DialogActions::getChoiceDialog, 10, "GetChoice", {ESC}},
    {&DialogActions::outputAnswerDialog, 10, "OutputAnswer", {ESC}},
    {&DialogActions::listAnswerDialog, 10, "ListAnswer", {ESC}},
    {&DialogActions::ifDialog, 10, "If", {ESC}},
    {&DialogActions::endIfDialog, 10, "EndIf", {'n'}},
    {&DialogActions::elseDialog, 10, "Else", {'n'}},
    {&DialogActions::setFlagDialog, 10, "SetFlag", {ESC}},
    {&DialogActions::setSecurityDialog, 10, "SetSecurity", {ESC}},
    {&DialogActions::updateBoardsDialog, 10, "UpdateBoards", {'n'}},
    {&DialogActions::postInfoDialog, 10, "PostInfo", {'n'}},
    {&DialogActions::clearScreenDialog, 10, "Clearscreen", {'n'}},
    {&DialogActions::quitDialog, 10, "Quit", {'n'}},
    {&DialogActions::logEntryDialog, 14, "LogEntry", {ESC}},
    {&DialogActions::blankLineDialog, 10, "Blank Line", {'n'}},
};

TEST_F(CommandDialogTest, EveryMenuActionOpensItsDialogAndRestoresTheScreen) {
    DialogActions actions = programDialogs();
    for (const Item& item : ITEMS) {
        DialogAction dialog = actions.*item.action;
        ASSERT_NE(dialog, nullptr) << item.title;
        ScreenPicture shown = shownAfter(dialog, {});
        EXPECT_NE(shown.rowText(item.row, 0, 79).find(item.title), std::string::npos) << item.title;

        ScreenPicture before = screenNow();
        run(dialog, item.leave);
        EXPECT_EQ(screenNow(), before) << item.title;
        EXPECT_TRUE(script().empty()) << item.title;
    }
}

}  // namespace
