#pragma once
// The screen area a dialog covers, saved when the dialog opens and put back
// on every way out, and the line a dialog may start from.
#include <optional>
#include <string_view>

#include "script/script_line.h"

class DialogScreen {
  public:
    // Saves the slot: the whole screen, or rows 0 to 23 for the dialogs
    // that leave a note on the status row.
    explicit DialogScreen(int savedSlot);
    // Restores the slot. When storing the line found the store full and
    // switched insert mode off, the restored status row would still say
    // "INS", so the indicator is blanked again.
    ~DialogScreen();
    DialogScreen(const DialogScreen&) = delete;
    DialogScreen& operator=(const DialogScreen&) = delete;

  private:
    int slot;
    bool insertModeAtStart;
};

// The argument text a dialog starts from: only in overwrite mode, and only
// when the line at the cursor holds the dialog's own command.
std::optional<std::string_view> ownLineText(int cursorLine, CommandCode code);
