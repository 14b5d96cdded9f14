// The simulator in a real pseudo-terminal: F2 from the editor, the set-up
// screen with a flag and a security level, a questionnaire answered key by
// key, the closing listing, the editor's screen given back as it was, and
// "sim_zem.asw" on disk in the program's working directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tmux_session.h"

namespace {

const std::string ZEMLOR = ZEMLOR_BINARY;
const std::filesystem::path EXAMPLES = std::filesystem::path(ZEMLOR_SOURCE_DIR) / "examples";

constexpr int ATTR_NORMAL = 0x07;
constexpr int ATTR_BRIGHT = 0x0F;
constexpr int ATTR_WELCOME = 0x1E;  // Changecolor 14 1 in the example
constexpr int ATTR_STATUS = 0x3F;
constexpr int ATTR_SETUP_BOX = 0x4F;
constexpr int ATTR_NOTE = 0x70;

const std::string END_OF_SCRIPT = "[ -- End of .Q-A script -- Hit any key to continue -- ]";
const std::string END_OF_SIMULATION =
    "[ End of Simulation -- Press any key to return to the Editor ]";
const std::string LISTING_HEADING = "-- The following was written to output file SIM_ZEM.ASW --";
const std::string MISMATCH =
    "[ ERROR -- mismatched If and Endif -- check that every If has an Endif ]";

// A blank that the terminal erased (rather than one written as a blank)
// comes back from tmux's capture without any colour, so its look is unknown.
bool lookUnknown(const PaneScreen& screen, int row, int col) {
    const PaneCell& cell =
        screen.rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
    return cell.glyph == " " && cell.fg < 0 && cell.bg < 0;
}

// Every non-blank character of the text shows the attribute; blanks show
// only their background, so only that is compared, where it is known.
void expectAttribute(const PaneScreen& screen, int row, int col, const std::string& text,
                     int attribute) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        int at = col + static_cast<int>(i);
        int shown = screen.pcAttribute(row, at);
        if (text[i] != ' ') {
            EXPECT_EQ(shown, attribute) << "row " << row << ", column " << at;
        } else if (!lookUnknown(screen, row, at)) {
            EXPECT_EQ(shown >> 4, attribute >> 4) << "row " << row << ", column " << at;
        }
    }
}

bool blankRow(const PaneScreen& screen, int row) {
    return screen.text(row) == std::string(80, ' ');
}

// The same characters everywhere, and the same colours wherever a
// character shows them (a blank shows only its background, where known).
void expectSameScreen(const PaneScreen& before, const PaneScreen& after) {
    ASSERT_EQ(before.rows.size(), after.rows.size());
    int differences = 0;
    for (int row = 0; row < static_cast<int>(before.rows.size()); ++row) {
        for (int col = 0; col < 80; ++col) {
            std::string glyph = before.text(row, col, 1);
            int was = before.pcAttribute(row, col);
            int is = after.pcAttribute(row, col);
            bool blank = glyph == " ";
            bool comparable = !lookUnknown(before, row, col) && !lookUnknown(after, row, col);
            bool same = glyph == after.text(row, col, 1) &&
                        (!comparable || (blank ? (was >> 4) == (is >> 4) : was == is));
            if (!same && differences++ < 5) {
                ADD_FAILURE() << "row " << row << ", column " << col << ": was \"" << glyph
                              << "\" in " << was << ", is \"" << after.text(row, col, 1) << "\" in "
                              << is;
            }
        }
    }
    EXPECT_EQ(differences, 0) << "before:\n" << before.dump() << "after:\n" << after.dump();
}

// The program in a fresh working directory whose ZEM.CFG names the
// folder "scripts", opened on one script and waiting in its editor.
struct Simulator {
    Simulator(const std::string& scriptName, const std::string& script)
        : session((prepare(directory, scriptName, script), withExitStatus(shellQuote(ZEMLOR))),
                  optionsFor(directory)) {
        passTitleScreen(session);
        openFirstScript(session, scriptName);
    }

    static void prepare(const TempDirectory& directory, const std::string& scriptName,
                        const std::string& script) {
        std::filesystem::create_directories(directory.path() / "scripts");
        directory.write("ZEM.CFG", readFile(EXAMPLES / "ZEM.CFG"));
        directory.write("scripts/" + scriptName, script);
    }
    static SessionOptions optionsFor(const TempDirectory& directory) {
        SessionOptions options;
        options.directory = directory.path();
        return options;
    }

    PaneScreen waitForEditor() {
        return session.waitForText(24, 0, "F1=Help  F2=Simulate  <ESC> to exit");
    }
    PaneScreen waitForSetup() {
        return session.waitForText(13, 4, "┌─────────────────────────────Set Defaults");
    }
    PaneScreen waitForAttribute(int row, int col, std::string_view glyph, int attribute) {
        return session.waitFor(
            [&](const PaneScreen& screen) {
                return screen.showsAt(row, col, glyph) && screen.pcAttribute(row, col) == attribute;
            },
            "\"" + std::string(glyph) + "\" in " + std::to_string(attribute) + " at row " +
                std::to_string(row) + ", column " + std::to_string(col));
    }
    // Leaves the editor without saving and the start menu with ESC.
    int quit() {
        session.sendKeys({"Escape"});
        session.waitForText(16, 25, "\u2502 Save file? Y/N, ESC to return \u2502");
        session.sendKeys({"n"});
        session.waitForText(11, 26, "<N> to create a new file");
        session.sendKeys({"Escape"});
        return waitForExitStatus(directory);
    }
    void type(const std::string& text) {
        for (char c : text) {
            session.sendKeys({c == ' ' ? std::string("Space") : std::string(1, c)});
        }
    }

    TempDirectory directory;
    TmuxSession session;
};

}  // namespace

TEST(SimE2e, ExampleQuestionnaireRunsFromF2AndTheEditorComesBackAsItWas) {
    Simulator sim("NEWUSER.Q-A", readFile(EXAMPLES / "scripts" / "NEWUSER.Q-A"));
    sim.directory.write("sim_zem.asw", "left over from an earlier run\r\n");
    PaneScreen editor = sim.session.waitForText(2, 0, "Ask 20 1 2");

    sim.session.sendKeys({"F2"});
    PaneScreen setup = sim.waitForSetup();
    EXPECT_TRUE(setup.showsAt(
        24, 0, "  A --------  B --------  C --------  D --------     Security Level: 0         "))
        << setup.dump();
    expectAttribute(setup, 24, 0, setup.text(24), ATTR_STATUS);
    EXPECT_TRUE(setup.showsAt(19, 4, "│ at this time and return you to the editor."))
        << setup.dump();
    expectAttribute(setup, 14, 6, "Hit A,B,C or D to select flagset to change.", ATTR_SETUP_BOX);
    for (int row = 0; row < 13; ++row) {
        EXPECT_TRUE(blankRow(setup, row)) << "row " << row << "\n" << setup.dump();
    }

    // Flag A3 on: the set is edited in the box's colour and shown again in
    // the status colour after Enter. Left on flag 1 goes nowhere.
    sim.session.sendKeys({"a"});
    sim.waitForAttribute(24, 4, "-", ATTR_SETUP_BOX);
    sim.session.sendKeys({"Left", "Right", "Right", "Space"});
    sim.waitForAttribute(24, 6, "X", ATTR_SETUP_BOX);
    sim.session.sendKeys({"Enter"});
    sim.waitForAttribute(24, 4, "--X-----", ATTR_STATUS);

    // Security level 42 typed into its field.
    sim.session.sendKeys({"S"});
    sim.waitForAttribute(24, 69, " ", ATTR_SETUP_BOX);
    sim.type("42");
    sim.session.sendKeys({"Enter"});
    PaneScreen chosen = sim.waitForAttribute(24, 69, "42", ATTR_STATUS);
    EXPECT_TRUE(chosen.showsAt(
        24, 0, "  A --X-----  B --------  C --------  D --------     Security Level: 42        "))
        << chosen.dump();

    // Enter starts the run on blank rows 0 to 23 under the chosen status row.
    sim.session.sendKeys({"Enter"});
    PaneScreen asked = sim.session.waitForText(2, 0, "What is your first name? ");
    EXPECT_TRUE(asked.showsAt(0, 0, "Welcome to the new-user questionnaire!")) << asked.dump();
    expectAttribute(asked, 0, 0, "Welcome to the new-user questionnaire!", ATTR_WELCOME);
    expectAttribute(asked, 2, 0, "What is your first name?", ATTR_BRIGHT);
    EXPECT_EQ(asked.text(24), chosen.text(24));
    for (int row = 3; row < 24; ++row) {
        EXPECT_TRUE(blankRow(asked, row)) << "row " << row << "\n" << asked.dump();
    }
    EXPECT_EQ(sim.session.paneFormat("#{cursor_y} #{cursor_x}"), "2 25")
        << "the answer is typed right after the question";

    // Ask 20 1 2: one character is too few; the message comes on the next
    // row and the typed character again on the row after it.
    sim.type("J");
    sim.session.sendKeys({"Enter"});
    PaneScreen tooShort = sim.session.waitForText(4, 0, "J ");
    EXPECT_TRUE(tooShort.showsAt(2, 0, "What is your first name? J ")) << tooShort.dump();
    EXPECT_TRUE(tooShort.showsAt(3, 0, "Minimum of 2 characters required. ")) << tooShort.dump();
    expectAttribute(tooShort, 3, 0, "Minimum of 2 characters required.", ATTR_NORMAL);
    expectAttribute(tooShort, 4, 0, "J", ATTR_BRIGHT);
    sim.type("o");
    sim.session.sendKeys({"Enter"});
    sim.session.waitForText(6, 0, "Where do you call from? ");
    sim.type("Oslo");
    sim.session.sendKeys({"Enter"});
    sim.session.waitForText(8, 0, "Do you run a board of your own (Y/N)? ");

    // GetChoice YN 3: a key outside the choices is ignored; a lower-case y
    // is taken as typed, and If 3 = "Y" holds for it.
    sim.type("x");
    sim.type("y");
    PaneScreen choice = sim.session.waitForText(10, 0, "What is its name? ");
    EXPECT_TRUE(choice.showsAt(8, 37, " y ")) << choice.dump();
    expectAttribute(choice, 8, 38, "y", ATTR_BRIGHT);
    sim.type("Fjord BBS");
    sim.session.sendKeys({"Enter"});

    PaneScreen ended = sim.session.waitForText(16, 0, END_OF_SCRIPT);
    EXPECT_TRUE(ended.showsAt(10, 0, "What is its name? Fjord BBS ")) << ended.dump();
    EXPECT_TRUE(ended.showsAt(
        13, 0, "[ LogEntry command -- following line would be written to system.log ]"))
        << ended.dump();
    expectAttribute(ended, 13, 0, "[ LogEntry command", ATTR_NOTE);
    EXPECT_TRUE(ended.showsAt(14, 0, "\"New user questionnaire answered\" ")) << ended.dump();
    expectAttribute(ended, 14, 0, "\"New user questionnaire answered\"", ATTR_NORMAL);
    expectAttribute(ended, 16, 0, END_OF_SCRIPT, ATTR_NOTE);
    EXPECT_EQ(ended.rowWith("Thanks all the same."), -1) << ended.dump();
    EXPECT_EQ(ended.rowWith("mismatched"), -1) << ended.dump();
    // SetFlag B2 ON and SetSecurity 20 on the status row; A3 stays.
    EXPECT_TRUE(ended.showsAt(
        24, 0, "  A --X-----  B -X------  C --------  D --------     Security Level: 20        "))
        << ended.dump();
    expectAttribute(ended, 24, 0, ended.text(24), ATTR_STATUS);

    sim.session.sendKeys({"Space"});
    PaneScreen listing = sim.session.waitForText(0, 0, LISTING_HEADING);
    expectAttribute(listing, 0, 0, LISTING_HEADING, ATTR_NOTE);
    const std::vector<std::string> statements = {"Board: Fjord BBS",
                                                 "** Dummy User answered on 27-Aug-91 at 04:00",
                                                 "Name: Jo", "From: Oslo"};
    for (std::size_t i = 0; i < statements.size(); ++i) {
        int row = 1 + static_cast<int>(i);
        EXPECT_EQ(listing.text(row), statements[i] + std::string(80 - statements[i].size(), ' '))
            << listing.dump();
        expectAttribute(listing, row, 0, statements[i], ATTR_BRIGHT);
    }
    EXPECT_TRUE(listing.showsAt(7, 0, END_OF_SIMULATION)) << listing.dump();
    expectAttribute(listing, 7, 0, END_OF_SIMULATION, ATTR_NORMAL);
    EXPECT_EQ(listing.text(24), ended.text(24)) << "the status row stays through the listing";

    // The answer file is complete once the listing shows.
    EXPECT_EQ(sim.directory.read("sim_zem.asw"),
              "Board: Fjord BBS\r\n"
              "** Dummy User answered on 27-Aug-91 at 04:00\r\n"
              "Name: Jo\r\n"
              "From: Oslo\r\n");

    sim.session.sendKeys({"Space"});
    PaneScreen back = sim.waitForEditor();
    expectSameScreen(editor, back);
    EXPECT_EQ(sim.directory.read("scripts/NEWUSER.Q-A"),
              readFile(EXAMPLES / "scripts" / "NEWUSER.Q-A"))
        << "a run only reads the script";
}

// The else-branch, an If left open at the end (its mismatch stays on the
// screen until the key), then a second F2: the status row starts with every
// flag shown off, set C shows what the first run's set-up left, and ESC
// gives the editor back without touching the answer file.
TEST(SimE2e, ElseBranchMismatchAndASecondRunCancelledOnTheSetupScreen) {
    Simulator sim("pick.q-a",
                  "Display \"Red or green (R/G)? \"\r\n"
                  "GetChoice rg 1\r\n"
                  "If 1 = \"g\"\r\n"
                  "Display \"|Green.\"\r\n"
                  "Else\r\n"
                  "OutputAnswer \"Picked: \" 1\r\n"
                  "If 1 = \"r\"\r\n"
                  "Display \"Red, and no Endif follows.\"\r\n");
    PaneScreen editor = sim.session.waitForText(2, 0, "Display \"Red or green (R/G)? \"");

    sim.session.sendKeys({"F2"});
    sim.waitForSetup();
    sim.session.sendKeys({"c", "Space", "Enter"});
    sim.waitForAttribute(24, 28, "X-------", ATTR_STATUS);
    sim.session.sendKeys({"Enter"});
    sim.session.waitForText(0, 0, "Red or green (R/G)? ");
    // The choices are taken in either case and the answer keeps its case.
    sim.type("b");
    sim.type("R");
    PaneScreen ended = sim.session.waitForText(2, 0, END_OF_SCRIPT);
    EXPECT_TRUE(ended.showsAt(0, 0, "Red or green (R/G)? R ")) << ended.dump();
    EXPECT_TRUE(ended.showsAt(1, 0, "Red, and no Endif follows. ")) << ended.dump();
    EXPECT_TRUE(ended.showsAt(3, 0, MISMATCH)) << "shown before the wait\n" << ended.dump();
    expectAttribute(ended, 3, 0, MISMATCH, ATTR_NOTE);
    EXPECT_EQ(ended.rowWith("Green."), -1) << ended.dump();
    EXPECT_EQ(ended.rowWith("WARNING"), -1) << ended.dump();

    sim.session.sendKeys({"Space"});
    PaneScreen listing = sim.session.waitForText(0, 0, LISTING_HEADING);
    EXPECT_TRUE(listing.showsAt(1, 0, "Picked: R ")) << listing.dump();
    EXPECT_TRUE(listing.showsAt(4, 0, END_OF_SIMULATION)) << listing.dump();
    sim.session.sendKeys({"Space"});
    expectSameScreen(editor, sim.waitForEditor());
    const std::string answers = "Picked: R\r\n";
    EXPECT_EQ(sim.directory.read("sim_zem.asw"), answers);

    sim.session.sendKeys({"F2"});
    PaneScreen again = sim.waitForSetup();
    EXPECT_TRUE(again.showsAt(
        24, 0, "  A --------  B --------  C --------  D --------     Security Level: 0         "))
        << again.dump();
    sim.session.sendKeys({"C"});
    sim.waitForAttribute(24, 28, "X-------", ATTR_SETUP_BOX);
    sim.session.sendKeys({"Enter"});
    sim.waitForAttribute(24, 28, "X-------", ATTR_STATUS);
    sim.session.sendKeys({"Escape"});
    expectSameScreen(editor, sim.waitForEditor());
    EXPECT_EQ(sim.directory.read("sim_zem.asw"), answers);
    EXPECT_EQ(sim.quit(), 0);
}
