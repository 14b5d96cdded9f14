/*
 * Checks how a line handed over for storing changes the script, the cursor and insert mode. The
 * two placement tables call `commitDialogLine` and `commitBlankLine` directly on a store of three
 * known lines, where a capacity of 3 means full; the later tests go through whole dialogs. Store,
 * editor state and terminal are shared globals that the fixture resets, so each test sets its
 * script and insert mode before the call. Keys must be queued beforehand too, including the one
 * that dismisses the out-of-room notice.
 */
#include "commands/commit_line.h"

#include <ostream>
#include <string>
#include <vector>

#include "commands/answer_dialogs.h"
#include "commands/confirm_dialogs.h"
#include "commands/output_answer_dialog.h"
#include "dialog_fixture.h"

using namespace dialogs_test;

namespace {

const Line A{CMD_QUIT, " "};
const Line B{CMD_LISTANSWER, "2"};
const Line C{CMD_ENDIF, " "};
const Line NEW{CMD_SETSECURITY, "100"};
const Line BLANK{CMD_TEXT, " "};

constexpr char OUT_OF_ROOM[] = "    Can't insert, out of room <press any KEY>";

struct Placement {
    const char* name;
    int insertMode;
    int capacity;
    // 3 is the end line, just past the three lines of the script.
    int cursor;
    std::vector<Line> after;
    int cursorAfter;
    int insertAfter;
    bool outOfRoom;  // the notice is shown once, with one key waited for
};

void PrintTo(const Placement& p, std::ostream* out) {
    *out << p.name;
}

class CommitPlacement : public CommandDialogTest,
                        public ::testing::WithParamInterface<Placement> {};

TEST_P(CommitPlacement, PutsTheLineAndTheCursorWhereTheModeSays) {
    const Placement& p = GetParam();
    useScript({A, B, C}, p.capacity, p.cursor);
    editorState.insertMode = p.insertMode;
    // The notice waits for a key, so one must be queued before the call; where no notice is due,
    // nothing is queued and an unexpected wait has no key to take.
    if (p.outOfRoom) {
        terminal.pushKey('x');
    }
    bool stored = commitDialogLine(p.cursor, NEW.code, NEW.text);

    EXPECT_EQ(script(), p.after);
    EXPECT_EQ(editorState.cursorLine, p.cursorAfter);
    EXPECT_EQ(editorState.insertMode, p.insertAfter);
    // The result is true exactly when the script changed: a full store that overwrites B reports
    // true despite the notice, one refused at the end line reports false.
    EXPECT_EQ(stored, (script() != std::vector<Line>{A, B, C}));
    EXPECT_FALSE(terminal.keysLeft());
    if (p.outOfRoom) {
        // The notice is gone once the call returns, so it is read from the screen kept at the
        // wait, and the restored status row from the live screen.
        ScreenPicture shown = terminal.atLastWait();
        EXPECT_EQ(shown.textAt(24, 0, OUT_OF_ROOM), OUT_OF_ROOM);
        EXPECT_TRUE(shown.allAttr(24, 0, 44, 116));
        EXPECT_EQ(rowText(24, 0, 44), "F1=Help   <ESC> to exit" + std::string(22, ' '));
        EXPECT_TRUE(allAttr(24, 0, 44, 31));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommitPlacement,
    ::testing::Values(
        Placement{"insert_on_a_line", 1, 10, 1, {A, NEW, B, C}, 2, 1, false},
        Placement{"insert_on_the_end_line", 1, 10, 3, {A, B, C, NEW}, 4, 1, false},
        Placement{"overwrite_a_line", 0, 10, 1, {A, NEW, C}, 1, 0, false},
        Placement{"overwrite_on_the_end_line", 0, 10, 3, {A, B, C, NEW}, 4, 0, false},
        Placement{"insert_into_a_full_store", 1, 3, 1, {A, NEW, C}, 1, 0, true},
        Placement{"insert_at_the_end_of_a_full_store", 1, 3, 3, {A, B, C}, 3, 0, true},
        Placement{"overwrite_at_the_end_of_a_full_store", 0, 3, 3, {A, B, C}, 3, 0, true},
        Placement{"last_free_record", 0, 4, 3, {A, B, C, NEW}, 4, 0, false}),
    ByName());

class BlankLinePlacement : public CommandDialogTest,
                           public ::testing::WithParamInterface<Placement> {};

TEST_P(BlankLinePlacement, InsertsWhateverTheModeAndKeepsTheCursorOnItsLine) {
    const Placement& p = GetParam();
    useScript({A, B, C}, p.capacity, p.cursor);
    editorState.insertMode = p.insertMode;
    if (p.outOfRoom) {
        terminal.pushKey('x');
    }
    commitBlankLine(p.cursor);

    EXPECT_EQ(script(), p.after);
    EXPECT_EQ(editorState.cursorLine, p.cursorAfter);
    EXPECT_EQ(editorState.insertMode, p.insertAfter);
    EXPECT_FALSE(terminal.keysLeft());
}

// With insert mode 0 the blank line still pushes B down instead of replacing it. Only the full
// store replaces B, and there the cursor moves on to 2, where `commitDialogLine` would leave it at
// 1.
INSTANTIATE_TEST_SUITE_P(
    Table, BlankLinePlacement,
    ::testing::Values(Placement{"overwrite_on_a_line", 0, 10, 1, {A, BLANK, B, C}, 2, 0, false},
                      Placement{"insert_on_a_line", 1, 10, 1, {A, BLANK, B, C}, 2, 1, false},
                      Placement{"on_the_end_line", 0, 10, 3, {A, B, C, BLANK}, 4, 0, false},
                      Placement{"full_store_replaces", 0, 3, 1, {A, BLANK, C}, 2, 0, true},
                      Placement{"full_store_end_line", 0, 3, 3, {A, B, C}, 3, 0, true}),
    ByName());

// The refused insertion switched insert mode off; the restored status row
// must not go on saying "INS".
TEST_F(CommandDialogTest, InsertIndicatorGoesWhenAFullStoreSwitchesInsertModeOff) {
    useScript({A, B, C}, 3, 1);
    editorState.insertMode = 1;
    putText("INS", 24, 38, 79);
    // The y saves the line and the x dismisses the notice. The notice covers columns 0 to 44, so
    // putting back the row as it was would bring "INS" at column 38 back too.
    run(quitDialog, keys({"y", "x"}));

    EXPECT_EQ(script(), (std::vector<Line>{A, {CMD_QUIT, " "}, C}));
    EXPECT_EQ(rowText(24, 38, 40), "   ");
    EXPECT_TRUE(allAttr(24, 38, 40, 31));
}

// ---- The "Last variable" note ----

struct NoteCase {
    const char* name;
    DialogAction dialog;
    KeyList keys;
    const char* note;  // row 24 from column 50
};

void PrintTo(const NoteCase& tested, std::ostream* out) {
    *out << tested.name;
}

class LastVariableNote : public CommandDialogTest,
                         public ::testing::WithParamInterface<NoteCase> {};

TEST_P(LastVariableNote, ShowsTheVariableRightAlignedInTwoPlaces) {
    run(GetParam().dialog, GetParam().keys);
    // The number takes columns 75 and 76. The painted 0 stands in column 75, so a 7 needs its
    // leading blank to wipe it out.
    EXPECT_EQ(rowText(24, 50, 79), GetParam().note);
    EXPECT_TRUE(allAttr(24, 50, 76, 31));
}

INSTANTIATE_TEST_SUITE_P(
    Table, LastVariableNote,
    ::testing::Values(
        NoteCase{"ask_saved", askDialog, keys({"80", ENTER, "7", ENTER, ENTER, "y"}),
                 "Last variable# used was:  7   "},
        NoteCase{"ask_of_two_digits", askDialog, keys({"80", ENTER, "15", ENTER, ENTER, ENTER}),
                 "Last variable# used was: 15   "},
        NoteCase{"ask_with_a_dot", askDialog, keys({"80", ENTER, "3.", ENTER, ENTER, "y"}),
                 "Last variable# used was:  3   "},
        NoteCase{"getchoice_saved", getChoiceDialog, keys({"AB", ENTER, "7", ENTER, "Y"}),
                 "Last variable# used was:  7   "},
        // Not saved, or a dialog that assigns no variable: the note stays.
        NoteCase{"ask_not_saved", askDialog, keys({"80", ENTER, "7", ENTER, ENTER, "n"}),
                 "Last variable# used was: 0    "},
        NoteCase{"getchoice_left_with_esc", getChoiceDialog, keys({"AB", ENTER, "7", ENTER, ESC}),
                 "Last variable# used was: 0    "},
        NoteCase{"listanswer_assigns_nothing", listAnswerDialog, keys({"7", ENTER, "y"}),
                 "Last variable# used was: 0    "},
        NoteCase{"outputanswer_assigns_nothing", outputAnswerDialog,
                 keys({"7", ENTER, "x", ENTER, "y"}), "Last variable# used was: 0    "}),
    ByName());

// The y accepts the dialog, but the cursor is on the end line of a full store, so nothing is
// stored and variable 7 must not be noted.
TEST_F(CommandDialogTest, NoNoteWhenAFullStoreTookNothing) {
    useScript({A, B, C}, 3, 3);
    run(askDialog, keys({"80", ENTER, "7", ENTER, ENTER, "y", "x"}));
    EXPECT_EQ(script(), (std::vector<Line>{A, B, C}));
    EXPECT_EQ(rowText(24, 50, 75), "Last variable# used was: 0");
}

}  // namespace
