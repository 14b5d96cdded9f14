/*
 * Checks three keys that leave the editor's page for a while, F1 for the key help, F2 for the
 * simulation and F10 for a command interpreter, and the process helpers that search for programs
 * and edit an environment. The key tests take a picture of the screen, press the key and require
 * the same picture afterwards. For F10, COMSPEC must name a script before the key is pressed; the
 * script writes what it received into the temporary working directory, and the test reads those
 * files after the interpreter has ended.
 */
#include "editor/dos_shell.h"

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "editor/editor_hooks.h"
#include "platform/process.h"
#include "support/scoped_variable.h"
#include "support/temp_dir.h"
#include "unit/editor/editor_fixture.h"

namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "(unset)";
}

// A stand-in interpreter: it writes what it was given into files of the
// current directory and ends at once.
const char* RECORDING_INTERPRETER =
    "#!/bin/sh\n"
    "printf '%s' \"$PROMPT\" > prompt.out\n"
    "printf '%s' \"$PS1\" > ps1.out\n"
    "printf '%s' \"$PROMPT_COMMAND\" > prompt_command.out\n"
    "printf '%s' \"$#\" > argc.out\n"
    "printf '%s' \"$ZEM_TEST_MARK\" > mark.out\n"
    "/bin/sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status > ignored.out\n";

// Returns the full path, ready for COMSPEC or SHELL. The name matters: a script called bash gets
// the note through PROMPT_COMMAND, one called interpreter through PS1.
std::string writeInterpreter(const TempDirectory& dir, const std::string& name) {
    std::filesystem::path file = dir.path() / name;
    writeFile(file, RECORDING_INTERPRETER);
    ::chmod(file.c_str(), 0755);
    return file.string();
}

// The editor's screen: a page of dots and the key hint on the status row.
void drawBackground() {
    for (int row = 0; row < 24; ++row) {
        putRepeated('.', 80, row, 0, 11);
    }
    putRepeated(' ', 80, 24, 0, 31);
    putText("F1=Help  F2=Simulate  <ESC> to exit", 24, 0, 31);
    putText("INS", 24, 38, 79);
}

// The 17 rows that the boxes touch, 5 to 21, with the dots of drawBackground around them. The
// boxes overlap: the movement box covers the lower left of the block box, and the edit box covers
// the lower right of the movement box.
const char* const HELP_ROWS[] = {
    "..............................┌──────────BLOCK FUNCTION KEYS──────────┐.........",
    "..............................│                                       │.........",
    "..............................│        F3 -- Mark Block Start         │.........",
    "..............................│        F4 -- Mark Block End           │.........",
    "..............................│        F5 or Alt-C -- Copy Block      │.........",
    "..............................│        F6 or Alt-M -- Move Block      │.........",
    "..........┌──SCREEN MOVEMENT KEYS─┐        Alt-U -- UnBlock           │.........",
    "..........│                       │───────────────────────────────────┘.........",
    "..........│      PgUp, PgDn       │.............................................",
    "..........│ Ctrl-Right, Ctrl-Left │.............................................",
    "..........│      Home, End    ┌───────────────EDIT KEYS───────────────┐.........",
    "..........└───────────────────│                                       │.........",
    "..............................│       Ins -- Toggles insert mode      │.........",
    "..............................│       Del -- Delete current line      │.........",
    "..............................│   Alt-R -- Restore last deleted line  │.........",
    "..............................│ Arrow UP or DN -- Select current line │.........",
    "..............................└───────────────────────────────────────┘.........",
};
constexpr int HELP_FIRST_ROW = 5;

// The attribute the help screen shows at a cell over the background.
int helpAttr(int row, int col) {
    bool movement = row >= 11 && row <= 16 && col >= 10 && col <= 34;
    bool edit = row >= 15 && row <= 21 && col >= 30 && col <= 70;
    bool block = row >= 5 && row <= 12 && col >= 30 && col <= 70;
    // Tested from the topmost box down, since a cell can lie in two of them: row 15, column 32 is
    // in the movement and the edit box and shows 113; row 11, column 32 is in the movement and the
    // block box and shows 79. The result -1 stands for a cell outside the boxes, where the
    // editor's attribute stays.
    if (edit) {
        return 113;
    }
    if (movement) {
        return 79;
    }
    return block ? 113 : -1;
}

int simulateRuns = 0;

void scribbleSimulation() {
    ++simulateRuns;
    clearScreen();
    putText("caller window", 5, 5, 63);
}

}  // namespace

using KeyHelp = EditorTest;

TEST_F(KeyHelp, ShowsTheThreeBoxesCellForCellUntilAnyKey) {
    drawBackground();
    ScreenPicture editor = screenNow();
    terminal.pushKey(extendedKey(SCAN_DOWN));  // an extended key ends it too
    pressKey(SCAN_F1);
    ASSERT_EQ(terminal.frames.size(), 1u);
    const ScreenPicture& help = terminal.frames[0];
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        SCOPED_TRACE(row);
        int index = row - HELP_FIRST_ROW;
        bool boxRow = index >= 0 && index < static_cast<int>(std::size(HELP_ROWS));
        EXPECT_EQ(help.rowArt(row), boxRow ? HELP_ROWS[index] : editor.rowArt(row));
        for (int col = 0; col < SCREEN_COLS; ++col) {
            int expected = helpAttr(row, col);
            EXPECT_EQ(help.attr(row, col), expected < 0 ? editor.attr(row, col) : expected)
                << "col " << col;
        }
    }
    EXPECT_EQ(screenNow(), editor);
    EXPECT_FALSE(terminal.keysLeft());
    EXPECT_EQ(editorState.cursorLine, 0);
}

using SimulateKey = EditorTest;

TEST_F(SimulateKey, F2RunsTheSimulationAndPutsTheScreenBack) {
    drawBackground();
    ScreenPicture editor = screenNow();
    simulateRuns = 0;
    installSimulateAction(scribbleSimulation);
    pressKey(SCAN_F2);
    EXPECT_EQ(simulateRuns, 1);
    EXPECT_EQ(screenNow(), editor);
}

// The prompts have known values, so a test can tell the added note from the text that was there.
// SHELL is unset, which leaves COMSPEC as the only name for the interpreter until a test sets
// SHELL itself.
class DosShell : public EditorTest {
  protected:
    WorkingTempDirectory dir;
    ScopedVariable prompt{"PROMPT", "$p$g"};
    ScopedVariable shellPrompt{"PS1", "sysop$ "};
    ScopedVariable mark{"ZEM_TEST_MARK", "passed on"};
    ScopedVariable shell{"SHELL", std::nullopt};

    std::string output(const char* name) { return readFile(dir.path() / name); }
};

TEST_F(DosShell, F10RunsTheInterpreterOnABlankScreenAndPutsTheEditorBack) {
    ScopedVariable namedInterpreter("COMSPEC", writeInterpreter(dir, "interpreter"));
    makeScript(30);
    markBlock(3, 5);
    showPage(0, 7);
    drawBackground();
    refreshView();
    ScreenPicture editor = screenNow();

    pressKey(SCAN_F10);

    ASSERT_EQ(output("argc.out"), "0");
    EXPECT_EQ(output("prompt.out"), "[Type EXIT to return to ZEM]\r\n$p$g");
    EXPECT_EQ(output("ps1.out"), "[Type EXIT to return to ZEM]\nsysop$ ");
    EXPECT_EQ(output("mark.out"), "passed on");
    EXPECT_EQ(terminal.suspendCount, 1);
    EXPECT_EQ(terminal.resumeCount, 1);
    // The blank screen reached the terminal before it was handed over.
    ASSERT_EQ(terminal.framesAtSuspend, 1);
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        EXPECT_EQ(terminal.frames[0].rowArt(row), std::string(80, ' ')) << "row " << row;
        EXPECT_TRUE(terminal.frames[0].allAttr(row, 0, 79, ATTR_NORMAL)) << "row " << row;
    }
    EXPECT_EQ(screenNow(), editor);
    EXPECT_EQ(editorState.cursorLine, 7);
    EXPECT_EQ(editorState.blockStart, 3);
    // The program's own environment is as it was.
    EXPECT_EQ(environmentValue("PROMPT"), "$p$g");
    EXPECT_EQ(environmentValue("PS1"), "sysop$ ");
}

TEST_F(DosShell, TheInterpreterGetsKeyboardSignalsBackAtTheirDefaults) {
    ScopedVariable namedInterpreter("COMSPEC", writeInterpreter(dir, "interpreter"));
    struct sigaction ignore {};
    struct sigaction previous {};
    // An ignored signal stays ignored across exec, so without a reset in the child the interpreter
    // would not react to Ctrl-C.
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGINT, &ignore, &previous);
    runDosShell();
    struct sigaction after {};
    ::sigaction(SIGINT, &previous, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);  // this process keeps its own setting

    // The file holds the interpreter's SigIgn mask as a hexadecimal number, with signal n at bit n
    // - 1: SIGINT, 2, is the bit worth 2 and SIGQUIT, 3, the one worth 4.
    unsigned long ignored = std::stoul(output("ignored.out"), nullptr, 16);
    EXPECT_EQ(ignored & (1ul << (SIGINT - 1)), 0u);
    EXPECT_EQ(ignored & (1ul << (SIGQUIT - 1)), 0u);
}

TEST_F(DosShell, TheInterpreterIsComspecThenShellLookedUpAlongThePath) {
    std::string onPath = writeInterpreter(dir, "zemshell");
    // The search has to get past a directory that does not exist. No system directory is listed,
    // so the recording script can reach sed only by its full path.
    ScopedVariable path("PATH", "/nonexistent:" + dir.path().string());
    {
        ScopedVariable namedInterpreter("COMSPEC", "zemshell");
        runDosShell();
        EXPECT_EQ(output("argc.out"), "0");
    }
    // Left in place, the file of the first run would satisfy the second check even if nothing had
    // started.
    std::filesystem::remove(dir.path() / "argc.out");
    {
        ScopedVariable namedInterpreter("COMSPEC", std::nullopt);
        ScopedVariable userShell("SHELL", onPath);
        runDosShell();
        EXPECT_EQ(output("argc.out"), "0");
    }
    EXPECT_EQ(terminal.suspendCount, 2);
    EXPECT_EQ(terminal.resumeCount, 2);
}

// Ctrl-Z stops an interpreter without job control; nothing could continue it,
// so the editor does. (The watch only keeps a fault from hanging the test; it
// holds no output open and ends with its sleep once the interpreter goes on,
// so that nothing, CTest included, waits the 5 s for it.)
TEST_F(DosShell, AStoppedInterpreterIsContinued) {
    std::filesystem::path file = dir.path() / "stopper";
    // Inside the parentheses $$ still means the interpreter, not the subshell, so the watch would
    // continue the right process after its 5 s. If the editor does it sooner, the script goes on,
    // ends the watch and writes continued.out.
    writeFile(file,
              "#!/bin/sh\n"
              "( /bin/sleep 5 & sleeper=$!\n"
              "  trap 'kill $sleeper; exit' TERM\n"
              "  wait $sleeper; kill -CONT $$ ) </dev/null >/dev/null 2>&1 &\n"
              "watch=$!\n"
              "kill -STOP $$\n"
              "kill $watch\n"
              "printf done > continued.out\n");
    ::chmod(file.c_str(), 0755);
    ScopedVariable namedInterpreter("COMSPEC", file.string());
    auto start = std::chrono::steady_clock::now();
    runDosShell();
    // 3 s is less than the watch's 5 s, so this holds only when the editor, not the watch, sent
    // the continue.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(output("continued.out"), "done");
}

TEST_F(DosShell, WithoutPromptsTheNoteStandsAboveAnEmptyPromptAndTheShellDefault) {
    ScopedVariable namedInterpreter("COMSPEC", writeInterpreter(dir, "interpreter"));
    ScopedVariable noPrompt("PROMPT", std::nullopt);
    ScopedVariable noShellPrompt("PS1", std::nullopt);
    runDosShell();
    EXPECT_EQ(output("prompt.out"), "[Type EXIT to return to ZEM]\r\n");
    // With no PS1 to extend, the note is followed by "$ ", so the user still gets a prompt; PROMPT
    // gets the note alone.
    EXPECT_EQ(output("ps1.out"), "[Type EXIT to return to ZEM]\n$ ");
    EXPECT_EQ(environmentValue("PROMPT"), "(unset)");
}

TEST_F(DosShell, BashGetsTheNoteBeforeEachPromptWhateverItsStartupFilesDoToPs1) {
    ScopedVariable namedInterpreter("COMSPEC", writeInterpreter(dir, "bash"));
    ScopedVariable ownCommand("PROMPT_COMMAND", "history -a");
    runDosShell();
    // The note is printed first and the user's own command follows after the semicolon. In the C++
    // literal the doubled backslash yields a backslash and an n, which the shell's printf turns
    // into the line end. PS1 stays untouched here, since startup files may replace it.
    EXPECT_EQ(output("prompt_command.out"),
              "printf '%s\\n' '[Type EXIT to return to ZEM]'; history -a");
    EXPECT_EQ(output("ps1.out"), "sysop$ ");
    EXPECT_EQ(output("prompt.out"), "[Type EXIT to return to ZEM]\r\n$p$g");
    EXPECT_EQ(environmentValue("PROMPT_COMMAND"), "history -a");
}

TEST_F(DosShell, InterpreterThatCannotBeStartedIsSaidOnRow24UntilAKey) {
    std::string notes = (dir.path() / "notes.txt").string();
    writeFile(notes, "just text");
    std::string garbage = (dir.path() / "garbage").string();
    writeFile(garbage, "\x01\x02 no program at all");
    // With the execute bits set, this file gets past the check that stops notes.txt and fails only
    // when the system tries to run it. By then the terminal has been handed over, hence the 1 in
    // its case.
    std::filesystem::permissions(garbage, std::filesystem::perms(0755));
    struct Case {
        std::string name;
        std::string said;
        int handedOver;  // times the terminal was given to it
    } cases[] = {
        {"/nonexistent/command", "/nonexistent/command could not be started: no such file.", 0},
        {"no-such-interpreter", "no-such-interpreter could not be started: not found along PATH.",
         0},
        {notes, notes + " could not be started: not a program.", 0},
        {garbage, garbage + " could not be started: Exec format error.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedVariable namedInterpreter("COMSPEC", c.name);
        drawBackground();
        ScreenPicture editor = screenNow();
        terminal.suspendCount = terminal.resumeCount = 0;
        // With no key queued the wait throws, which leaves the message on row 24 for the checks
        // below.
        EXPECT_THROW(pressKey(SCAN_F10), KeysExhausted);
        // The reason is told over the editor's screen, which stays as it was.
        const ScreenPicture& told = terminal.atLastWait();
        for (int row = 0; row < STATUS_ROW; ++row) {
            ASSERT_EQ(told.rowText(row), editor.rowText(row)) << "row " << row;
            ASSERT_EQ(told.rowAttrs(row), editor.rowAttrs(row)) << "row " << row;
        }
        std::string said = "The shell " + c.said + " Press any key.";
        // Padded with blanks and cut at 80 columns, since a path in the temporary directory can
        // make the message longer than the row.
        EXPECT_EQ(told.rowText(24), (said + std::string(80, ' ')).substr(0, 80));
        EXPECT_TRUE(told.allAttr(24, 0, 79, 116));

        // The exception left the message on the screen, so the second round, this time with a key
        // to end the wait, needs the background drawn again.
        drawBackground();
        terminal.suspendCount = terminal.resumeCount = 0;
        terminal.pushKey('x');
        pressKey(SCAN_F10);
        EXPECT_EQ(screenNow(), editor) << "row 24 is put back after the key";
        EXPECT_EQ(terminal.suspendCount, c.handedOver);
        EXPECT_EQ(terminal.resumeCount, c.handedOver);
    }
}

TEST(ShellProcess, FindProgramLooksAlongTheSearchPath) {
    EXPECT_EQ(findProgram("sh", "/nonexistent:/bin"), "/bin/sh");
    EXPECT_EQ(findProgram("sh", "/nonexistent"), "");
    EXPECT_EQ(findProgram("/bin/sh", ""), "/bin/sh");
    EXPECT_EQ(findProgram("/bin", "/"), "");  // a directory is no program
    EXPECT_EQ(findProgram("", "/bin"), "");
}

TEST(ShellProcess, SetVariableReplacesOrAddsOneEntry) {
    // PROMPTX begins like PROMPT and stands before it, so a match on the prefix alone would hit
    // the wrong entry. The replaced entry keeps its place and the new one goes to the end.
    Environment env = {"PATH=/bin", "PROMPTX=1", "PROMPT=old"};
    setVariable(env, "PROMPT", "new");
    setVariable(env, "PS1", "$ ");
    EXPECT_EQ(env, (Environment{"PATH=/bin", "PROMPTX=1", "PROMPT=new", "PS1=$ "}));
    EXPECT_EQ(variableValue(env, "PROMPT"), "new");
    // The reverse case: PROMP is only the start of PROMPT. An absent variable gives nullopt, an
    // empty one an empty string.
    EXPECT_EQ(variableValue(env, "PROMP"), std::nullopt);
    EXPECT_EQ(variableValue(Environment{"EMPTY="}, "EMPTY"), "");
}
