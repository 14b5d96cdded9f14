// Every command of the language written into an empty script through its
// menu item and dialog in a real pseudo-terminal, saved, and read back into
// the editor. Hot keys and arrows both reach the items, the nested menu of
// "Test condition" included.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tmux_session.h"

namespace {

const std::string ZEMLOR = ZEMLOR_BINARY;

constexpr int ATTR_LINE = 11;            // light cyan on black: an ordinary script line
constexpr int ATTR_CURRENT_LINE = 47;    // bright white on green
constexpr int ATTR_HIGHLIGHT = 116;      // red on light grey: a highlighted menu item
constexpr int ATTR_YELLOW_ON_BLUE = 30;  // the colour sample after Left and Down
constexpr int FIRST_TEXT_ROW = 2;

const std::string BAR = "\u2502";
const std::string LINE = "\u2500";
const std::string SAVE_QUESTION = " Save this data?: <Y/n> ";

std::string boxRow(const std::string& inside) {
    return BAR + inside + BAR;
}

std::string repeated(const std::string& glyph, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += glyph;
    }
    return text;
}

std::string padded(const std::string& text) {
    return text + std::string(80 - text.size(), ' ');
}

// The program in a fresh directory whose ZEM.CFG names its script folder QA,
// driven up to an empty editor on a new script.
struct Editor {
    Editor() : session((prepare(directory), shellQuote(ZEMLOR)), optionsFor(directory)) {
        passTitleScreen(session);
    }

    static void prepare(const TempDirectory& directory) {
        std::filesystem::create_directories(directory.path() / "QA");
        directory.write("ZEM.CFG", "first\r\nsecond\r\nQA\r\n");
    }
    static SessionOptions optionsFor(const TempDirectory& directory) {
        SessionOptions options;
        options.directory = directory.path();
        return options;
    }

    void waitForStartMenu() { session.waitForText(11, 26, "<N> to create a new file"); }

    // The editor shows line index of the script on its row: the page has
    // been drawn again after the dialog.
    void waitForLine(int index, const std::string& line) {
        int row = FIRST_TEXT_ROW + index;
        session.waitFor([&](const PaneScreen& screen) { return screen.text(row) == padded(line); },
                        "line " + std::to_string(index) + " reading \"" + line + "\"");
    }

    TempDirectory directory;
    TmuxSession session;
};

using Action = std::function<void(Editor&)>;

Action keys(std::vector<std::string> names) {
    return [names](Editor& editor) { editor.session.sendKeys(names); };
}
Action type(std::string text) {
    return [text](Editor& editor) { editor.session.sendBytes(text); };
}
Action at(int row, int col, std::string text) {
    return [row, col, text](Editor& editor) { editor.session.waitForText(row, col, text); };
}
Action until(std::string what, std::function<bool(const PaneScreen&)> condition) {
    return [what, condition](Editor& editor) { editor.session.waitFor(condition, what); };
}

// The first item of each pull-down, where its frame puts it.
Action displayMenu() {
    return at(3, 2, "String to display");
}
Action answerMenu() {
    return at(3, 19, "User input");
}
Action useMenu() {
    return at(3, 33, "Test condition");
}
Action conditionMenu() {
    return at(5, 43, "If var# = value");
}
Action flagsMenu() {
    return at(3, 47, "Flags to change");
}
Action otherMenu() {
    return at(3, 64, "Postinfo");
}

// One line of the script: the keys and screens that write it, and the line
// as the file holds it. Its display form shows the same characters, since
// the blank after a lone keyword and the blanks of a blank line fall into the
// padding of the row.
struct CommandStep {
    std::string line;
    std::vector<Action> actions;
};

const std::vector<CommandStep>& everyCommand() {
    static const std::vector<CommandStep> steps = {
        {"Display \"Welcome, caller!|Please answer a few questions.\"",
         {keys({"d"}), displayMenu(), keys({"s"}),
          at(15, 0,
             "    String or question to display (Use '|' character to add a CR-linefeed)      "),
          type("Welcome, caller!|Please answer a few questions."), keys({"Enter"}),
          at(19, 25, " Save this data? <Y/n> "), keys({"y"})}},
        // Right in the "Other" pull-down opens the "Display string" one.
        {"Changecolor 14 1",
         {keys({"o"}), otherMenu(), keys({"Right"}), displayMenu(), keys({"Down", "Enter"}),
          at(10, 15, "\u250c" + repeated(LINE, 14) + "ChangeColor"), keys({"Left", "Down"}),
          until("the sample in yellow on blue",
                [](const PaneScreen& screen) {
                    return screen.pcAttribute(15, 21) == ATTR_YELLOW_ON_BLUE;
                }),
          keys({"Enter"}), at(17, 24, " Save these colors? <Y/n> "), keys({"Enter"})}},
        // Right on the bar, then Enter on the title and on the first item; a
        // maximum out of range is refused and typed again.
        {"Ask 80 3 10",
         {keys({"Right", "Enter"}), answerMenu(), keys({"Enter"}),
          at(11, 15, boxRow(" How many characters to allow for the answer? ")), type("256"),
          keys({"Enter"}), at(13, 19, "You must enter a value between 1 and 255"),
          keys({"BSpace", "BSpace", "BSpace"}), type("80"), keys({"Enter"}),
          at(13, 15, boxRow(" Enter variable # assignment for this answer: ")), type("3"),
          keys({"Enter"}), at(15, 15, boxRow(" OPTIONAL-Min # of characters for this answer ")),
          type("10"), keys({"Enter"}), at(17, 26, SAVE_QUESTION), keys({"Y"}),
          at(24, 50, "Last variable# used was:  3")}},
        {"GetChoice ABCD 7",
         {keys({"g"}), answerMenu(), keys({"m"}),
          at(11, 7, boxRow(" Enter choices that are valid: (using format 1234 or ABCD etc) ")),
          type("ABCD"), keys({"Enter"}),
          at(13, 7, boxRow(" Enter variable # assignment for this answer:                  ")),
          type("7"), keys({"Enter"}), at(15, 26, SAVE_QUESTION), keys({"y"}),
          at(24, 50, "Last variable# used was:  7")}},
        {"If 7 = \"New York\"",
         {keys({"u"}), useMenu(), keys({"t"}), conditionMenu(), keys({"i"}),
          at(11, 15, boxRow(" Enter variable # to test:                    ")), type("7"),
          keys({"Enter"}), at(12, 15, boxRow(" Value to test for:                           ")),
          type("New York"), keys({"Enter"}), at(14, 27, SAVE_QUESTION), keys({"y"})}},
        // An empty label asks first; n goes back to the label.
        {"OutputAnswer \"City: \" 3",
         {keys({"u"}), useMenu(), keys({"o"}),
          at(11, 15, boxRow(" Enter variable # to write to .asw file:      ")), type("3"),
          keys({"Enter"}), at(12, 15, "\u2518 Descriptor label to use for this answer:     \u2514"),
          keys({"Enter"}), at(15, 16, " Leave descriptor label blank (Y/n/ESC aborts) "),
          keys({"n"}), at(15, 0, repeated(LINE, 80)), type("City: "), keys({"Enter"}),
          at(15, 26, SAVE_QUESTION), keys({"y"})}},
        // Down twice in the nested menu reaches "Add Else".
        {"Else",
         {keys({"u"}), useMenu(), keys({"t"}), conditionMenu(), keys({"Down", "Down", "Enter"}),
          at(11, 20, boxRow("     Add an Else statement?  <Y/n>    ")), keys({"y"})}},
        // Up on the first item wraps to "List answer".
        {"ListAnswer 3",
         {keys({"u"}), useMenu(), keys({"Up", "Enter"}),
          at(11, 15, boxRow(" Enter variable # to list:               ")), type("3"),
          keys({"Enter"}), at(12, 26, SAVE_QUESTION), keys({"y"})}},
        // Esc in the nested menu goes back to "Use answer" on its first item.
        {"Endif",
         {keys({"u"}), useMenu(), keys({"t"}), conditionMenu(), keys({"Escape"}),
          until("\"Use answer\" again with \"Test condition\" highlighted",
                [](const PaneScreen& screen) {
                    return !screen.showsAt(7, 43, "Add Else") &&
                           screen.pcAttribute(3, 33) == ATTR_HIGHLIGHT;
                }),
          keys({"Enter"}), conditionMenu(), keys({"e"}),
          at(11, 15, boxRow("     End previous If statement?  <Y/n>    ")), keys({"Enter"})}},
        // Both typings turn into capitals; a refused flag comes back in
        // capitals when it is edited again.
        {"SetFlag D7 ON",
         {keys({"f"}), flagsMenu(), keys({"f"}),
          at(11, 15, boxRow(" Enter flagset to set (ie D7,A3,etc):         ")), type("e1"),
          keys({"Enter"}), at(12, 23, " Valid flag letters are ABCD "), at(11, 54, "E1"),
          keys({"BSpace", "BSpace"}), type("d7"), keys({"Enter"}),
          at(12, 15, boxRow(" Enter switch value (ON/OFF):                 ")), type("on"),
          keys({"Enter"}), at(13, 26, SAVE_QUESTION), keys({"y"})}},
        // Left twice on the bar wraps from "Display string" to "Flags & levels".
        {"SetSecurity 100",
         {keys({"Left", "Left"}),
          until("\"Flags & levels\" highlighted on the bar",
                [](const PaneScreen& screen) {
                    return screen.showsAt(1, 47, "Flags & levels") &&
                           screen.pcAttribute(1, 47) == ATTR_HIGHLIGHT;
                }),
          keys({"Enter"}), flagsMenu(), keys({"s"}),
          at(11, 15, boxRow(" Set security to what level?                  ")), type("100"),
          keys({"Enter"}), at(12, 26, SAVE_QUESTION), keys({"y"})}},
        {"UpdateBoards",
         {keys({"f"}), flagsMenu(), keys({"u"}),
          at(11, 15, boxRow("   Add an UpdateBoards statement?  <Y/n>  ")), keys({"y"})}},
        {"PostInfo",
         {keys({"o"}), otherMenu(), keys({"p"}),
          at(11, 15, boxRow(" Post user name, date and time answered  <Y/n> ")), keys({"y"})}},
        {"Clearscreen",
         {keys({"o"}), otherMenu(), keys({"c"}),
          at(11, 2,
             boxRow(" Do you want to clear the screen at this point in the questionaire? <Y/n> ")),
          keys({"y"})}},
        {"LogEntry \"Survey done\"",
         {keys({"o"}), otherMenu(), keys({"l"}),
          at(15, 0,
             "                Enter Text you want posted to the System Log                    "),
          type("Survey done"), keys({"Enter"}), at(19, 25, "Save this data? <Y/n>:  "),
          keys({"y"})}},
        {"",
         {keys({"o"}), otherMenu(), keys({"b"}),
          at(11, 2,
             boxRow(
                 " Insert a blank line in q-a file(text formatting only, not a command) <Y/n> ")),
          keys({"y"}),
          // The row of a blank line stays blank: wait for the box to close.
          until("the Blank Line box closed",
                [](const PaneScreen& screen) {
                    return !screen.showsAt(11, 2, BAR + " Insert a blank line");
                })}},
        {"Quit",
         {keys({"o"}), otherMenu(), keys({"q"}),
          at(11, 10, boxRow(" Insert a command to immediately quit the questionaire  <Y/n> ")),
          keys({"y"})}},
    };
    return steps;
}

// Rows 2 on show the script from its first line, each line in the ordinary
// colours, and nothing below it. (The current end line is a green bar of
// erased cells, which the pane does not report.)
void expectScriptOnPage(const PaneScreen& screen, const std::vector<CommandStep>& steps) {
    int row = FIRST_TEXT_ROW;
    for (const CommandStep& step : steps) {
        EXPECT_EQ(screen.text(row), padded(step.line)) << "row " << row << "\n" << screen.dump();
        if (!step.line.empty()) {
            EXPECT_EQ(screen.pcAttribute(row, 0), ATTR_LINE) << "row " << row;
        }
        ++row;
    }
    for (; row <= 23; ++row) {
        EXPECT_EQ(screen.text(row), padded("")) << "row " << row;
    }
}

}  // namespace

TEST(CommandsE2e, EveryCommandWrittenThroughTheMenusIsSavedWithCrLfAndReadBack) {
    Editor editor;
    editor.session.sendKeys({"n"});
    editor.session.sendBytes("survey");
    editor.session.sendKeys({"Enter"});
    editor.session.waitForText(24, 0, "F1=Help  F2=Simulate  <ESC> to exit");

    // One line for each of the 17 menu items.
    const std::vector<CommandStep>& steps = everyCommand();
    std::string expectedFile;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        SCOPED_TRACE("line " + std::to_string(index) + ": \"" + steps[index].line + "\"");
        for (const Action& action : steps[index].actions) {
            action(editor);
        }
        editor.waitForLine(static_cast<int>(index), steps[index].line);
        expectedFile += steps[index].line + "\r\n";
    }
    expectScriptOnPage(editor.session.capture(), steps);

    editor.session.sendKeys({"Escape"});
    editor.session.waitForText(16, 25, "\u2502 Save file? Y/N, ESC to return \u2502");
    editor.session.sendKeys({"y"});
    editor.waitForStartMenu();
    EXPECT_EQ(editor.directory.read("QA/survey.q-a"), expectedFile);

    editor.session.sendKeys({"e"});
    editor.session.waitForText(3, 4, "survey.q-a");
    editor.session.sendKeys({"Enter"});
    editor.session.waitForText(24, 0, "F1=Help  F2=Simulate  <ESC> to exit");
    int lastRow = FIRST_TEXT_ROW + static_cast<int>(steps.size()) - 1;
    PaneScreen reopened = editor.session.waitFor(
        [&](const PaneScreen& screen) {
            return screen.text(FIRST_TEXT_ROW) == padded(steps.front().line) &&
                   screen.text(lastRow) == padded(steps.back().line);
        },
        "the reopened script");
    expectScriptOnPage(reopened, steps);
    EXPECT_TRUE(reopened.showsAt(24, 50, "Last variable# used was: 0")) << reopened.dump();

    // The script opens on its end line: Up on the bar makes its last line
    // the current one.
    editor.session.sendKeys({"Up"});
    editor.session.waitFor(
        [&](const PaneScreen& screen) {
            return screen.pcAttribute(lastRow, 0) == ATTR_CURRENT_LINE &&
                   screen.text(lastRow) == padded(steps.back().line);
        },
        "the last line as the current line");
}
