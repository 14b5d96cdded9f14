// Letters beyond ASCII typed in a UTF-8 terminal: they reach the dialogs and
// the simulator as code page 437 characters, the script on disk holds them
// as code page 437 bytes, and none of them acts as the Alt key whose meta
// form it shares.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "tmux_session.h"

namespace {

const std::string ZEMLOR = ZEMLOR_BINARY;

constexpr int FIRST_TEXT_ROW = 2;
constexpr int ATTR_LINE = 11;  // an ordinary line: the cursor has left it
constexpr int ATTR_BLOCK = 112;

const std::string KEY_LINE = "F1=Help  F2=Simulate  <ESC> to exit";
const std::string SAVE_FILE = "\u2502 Save file? Y/N, ESC to return \u2502";
const std::string START_MENU = "<N> to create a new file";

// The cells a UTF-8 text takes on the screen.
int cellsOf(std::string_view text) {
    int cells = 0;
    for (unsigned char c : text) {
        cells += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return cells;
}

// The row holds the text from column 0 and nothing after it.
bool rowReads(const PaneScreen& screen, int row, std::string_view text) {
    int cells = cellsOf(text);
    return screen.showsAt(row, 0, text) &&
           screen.text(row, cells, 80 - cells) == std::string(80 - cells, ' ');
}

// The program in a fresh directory whose ZEM.CFG names the script folder
// QA, run under LC_ALL=C.UTF-8 and waiting in its start menu.
struct Program {
    explicit Program(std::string_view scriptName = "", std::string_view script = "")
        : session((prepare(directory, scriptName, script), shellQuote(ZEMLOR)),
                  optionsFor(directory)) {
        passTitleScreen(session);
    }

    static void prepare(const TempDirectory& directory, std::string_view scriptName,
                        std::string_view script) {
        std::filesystem::create_directories(directory.path() / "QA");
        directory.write("ZEM.CFG", "first\r\nsecond\r\nQA\r\n");
        if (!scriptName.empty()) {
            directory.write("QA/" + std::string(scriptName), script);
        }
    }
    static SessionOptions optionsFor(const TempDirectory& directory) {
        SessionOptions options;
        options.directory = directory.path();
        options.locale = "C.UTF-8";
        return options;
    }

    PaneScreen waitForLine(int index, const std::string& line) {
        int row = FIRST_TEXT_ROW + index;
        return session.waitFor(
            [&](const PaneScreen& screen) { return rowReads(screen, row, line); },
            "line " + std::to_string(index) + " reading \"" + line + "\"");
    }

    // Esc on the bar, then y or n at the save question, back to the start menu.
    void leaveEditor(const std::string& answer) {
        session.sendKeys({"Escape"});
        session.waitForText(16, 25, SAVE_FILE);
        session.sendKeys({answer});
        session.waitForText(11, 26, START_MENU);
    }

    TempDirectory directory;
    TmuxSession session;
};

}  // namespace

// The Display dialog (a long field) and the GetChoice dialog (a short one)
// take the letters as typed; the file holds them as code page 437 bytes.
TEST(TypedLettersE2e, LettersTypedIntoDialogsAreSavedAsCodePage437Bytes) {
    Program program;
    program.session.sendKeys({"n"});
    program.session.sendBytes("letters");
    program.session.sendKeys({"Enter"});
    program.session.waitForText(24, 0, KEY_LINE);

    program.session.sendKeys({"d"});
    program.session.waitForText(3, 2, "String to display");
    program.session.sendKeys({"s"});
    program.session.waitForText(16, 0, "Column:1");
    program.session.sendBytes("Caf\u00e9 \u00a35");
    PaneScreen typed = program.session.waitForText(16, 0, "Column:8");
    EXPECT_TRUE(typed.showsAt(17, 0, "Caf\u00e9 \u00a35 ")) << typed.dump();
    program.session.sendKeys({"Enter"});
    program.session.waitForText(19, 25, " Save this data? <Y/n> ");
    program.session.sendKeys({"y"});
    program.waitForLine(0, "Display \"Caf\u00e9 \u00a35\"");

    program.session.sendKeys({"g"});
    program.session.waitForText(3, 19, "User input");
    program.session.sendKeys({"m"});
    program.session.waitForText(11, 8, " Enter choices that are valid:");
    program.session.sendBytes("\u00e91");
    program.session.waitForText(12, 9, "\u00e91 ");
    program.session.sendKeys({"Enter"});
    program.session.waitForText(13, 8, " Enter variable # assignment for this answer:");
    program.session.sendBytes("3");
    program.session.sendKeys({"Enter"});
    program.session.waitForText(15, 26, " Save this data?: <Y/n> ");
    program.session.sendKeys({"y"});
    program.waitForLine(1, "GetChoice \u00e91 3");

    program.leaveEditor("y");
    EXPECT_EQ(program.directory.read("QA/letters.q-a"),
              "Display \"Caf\x82 \x9C"
              "5\"\r\n"
              "GetChoice \x82"
              "1 3\r\n");
}

// A file written elsewhere with code page 437 letters shows them and is
// saved byte for byte as it was read.
TEST(TypedLettersE2e, AScriptHoldingLettersIsSavedWithTheSameBytes) {
    const std::string script =
        "Display \"Ni\xA4o, \x81"
        "ber, \x9C"
        "5\"\r\n"
        "LogEntry \"\x90t\x82 \xE1\"\r\n";
    Program program("LETTERS.Q-A", script);
    openFirstScript(program.session, "LETTERS.Q-A");
    program.waitForLine(0, "Display \"Ni\u00f1o, \u00fcber, \u00a35\"");
    program.waitForLine(1, "LogEntry \"\u00c9t\u00e9 \u00df\"");

    program.leaveEditor("y");
    EXPECT_EQ(program.directory.read("QA/LETTERS.Q-A"), script);
}

// ò, ã and í are what a terminal that sets the meta bit sends for Alt-R,
// Alt-C and Alt-M, and õ for Alt-U; typed in UTF-8 they are letters, which
// the editor ignores: no restore, no block copy or move, the block stays.
// The real Alt-R, sent as Esc and r, still restores.
TEST(TypedLettersE2e, LettersSharingTheMetaFormsOfAltKeysDoNothingInTheEditor) {
    Program program("THREE.Q-A", "Display \"one\"\r\nDisplay \"two\"\r\nDisplay \"three\"\r\n");
    openFirstScript(program.session, "THREE.Q-A");
    program.waitForLine(2, "Display \"three\"");

    // Delete the last line, so that there is a line to restore.
    program.session.sendKeys({"Up", "DC"});
    program.session.waitFor([](const PaneScreen& screen) { return screen.rowWith("three") == -1; },
                            "the last line deleted");
    // Line 0 alone is the block; the cursor goes back to the end line.
    program.session.sendKeys({"Up", "Up", "F3", "F4", "Down", "Down"});
    program.session.waitFor(
        [](const PaneScreen& screen) {
            return screen.pcAttribute(FIRST_TEXT_ROW, 0) == ATTR_BLOCK &&
                   screen.pcAttribute(FIRST_TEXT_ROW + 1, 0) == ATTR_LINE;
        },
        "the block on line 0 and the cursor on the end line");

    program.session.sendBytes("\u00f2\u00e3\u00ed\u00f5");
    // Ins comes after them: once it shows, they have been read.
    program.session.sendKeys({"IC"});
    PaneScreen after = program.session.waitForText(24, 38, "INS");
    EXPECT_TRUE(rowReads(after, FIRST_TEXT_ROW, "Display \"one\"")) << after.dump();
    EXPECT_TRUE(rowReads(after, FIRST_TEXT_ROW + 1, "Display \"two\"")) << after.dump();
    for (int row = FIRST_TEXT_ROW + 2; row <= 23; ++row) {
        EXPECT_TRUE(rowReads(after, row, "")) << "row " << row << "\n" << after.dump();
    }
    EXPECT_EQ(after.pcAttribute(FIRST_TEXT_ROW, 0), ATTR_BLOCK) << "the block is still marked";

    program.session.sendKeys({"M-r"});
    program.waitForLine(2, "Display \"three\"");

    program.leaveEditor("n");
    EXPECT_EQ(program.directory.read("QA/THREE.Q-A"),
              "Display \"one\"\r\nDisplay \"two\"\r\nDisplay \"three\"\r\n");
}

// The simulator takes é as a GetChoice key and as part of an Ask answer,
// and writes both to the answer file as code page 437 bytes. Only A to Z
// have a lower case: É is not é.
TEST(TypedLettersE2e, TheSimulatorTakesLettersAsChoicesAndAnswers) {
    Program program("CHOICE.Q-A",
                    "Display \"Caf\x82 or 1? \"\r\n"
                    "GetChoice \x82"
                    "1 3\r\n"
                    "Display \"Say: \"\r\n"
                    "Ask 20 4\r\n"
                    "OutputAnswer \"Choice: \" 3\r\n"
                    "OutputAnswer \"Said: \" 4\r\n");
    openFirstScript(program.session, "CHOICE.Q-A");
    program.session.sendKeys({"F2"});
    program.session.waitForText(13, 34, "Set Defaults");
    program.session.sendKeys({"Enter"});
    program.session.waitForText(0, 0, "Caf\u00e9 or 1? ");

    program.session.sendBytes("\u00c9");
    program.session.sendBytes("x");
    program.session.sendBytes("\u00e9");
    PaneScreen chosen = program.session.waitForText(1, 0, "Say: ");
    EXPECT_TRUE(rowReads(chosen, 0, "Caf\u00e9 or 1? \u00e9")) << chosen.dump();

    program.session.sendBytes("Cr\u00e8me \u00a35");
    program.session.waitForText(1, 0, "Say: Cr\u00e8me \u00a35");
    program.session.sendKeys({"Enter"});
    program.session.waitFor(
        [](const PaneScreen& screen) { return screen.rowWith("[ -- End of .Q-A script") >= 0; },
        "the end of the script");
    program.session.sendKeys({"Space"});
    PaneScreen listing = program.session.waitForText(0, 0, "-- The following was written");
    EXPECT_TRUE(listing.showsAt(1, 0, "Choice: \u00e9 ")) << listing.dump();
    EXPECT_TRUE(listing.showsAt(2, 0, "Said: Cr\u00e8me \u00a35 ")) << listing.dump();
    EXPECT_EQ(program.directory.read("sim_zem.asw"),
              "Choice: \x82\r\n"
              "Said: Cr\x8Ame \x9C"
              "5\r\n");
    program.session.sendKeys({"Space"});
    program.session.waitForText(24, 0, KEY_LINE);
}
