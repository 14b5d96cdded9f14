/*
 * Checks the box that tells the user what a load left out, by comparing the texts it shows with a
 * table of expected rows. For each case shownRows draws the notice, lets its wait for a key fail
 * so that the box stays up, and reads the texts back from between the side borders. The screen is
 * cleared between cases, since a longer box could leave rows below a shorter one.
 */
#include <string>
#include <vector>

#include "app/load_notice.h"
#include "screen/windows.h"
#include "support/screen_fixture.h"

namespace {

struct NoticeCase {
    const char* name;
    int linesLoaded;
    ScriptFit fit;
    std::vector<std::string> rows;  // the texts of the box, top to bottom
};

}  // namespace

class LoadNotice : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Rows 0 to 23 at full width; row 24 stays outside this window.
        defineWindow(0, 0, 23, 79, SLOT_UPPER_SCREEN, 0);
    }

    // The texts inside the double-line box from row 9 down, without the
    // blanks around them; the notice is left on the screen by giving it no key.
    static std::vector<std::string> shownRows(int linesLoaded, const ScriptFit& fit) {
        EXPECT_THROW(showIncompleteLoad("SURVEY.Q-A", linesLoaded, fit), KeysExhausted);
        std::vector<std::string> rows;
        for (int row = 9; row < SCREEN_ROWS; ++row) {
            std::string text = rowText(row);
            std::size_t left = text.find('\xBA');
            std::size_t right = text.rfind('\xBA');
            // No border character, or just one, means the row is past the texts: find gives npos
            // in the first case, and find and rfind meet on one column in the second.
            if (left == std::string::npos || left == right) {
                break;
            }
            text = text.substr(left + 1, right - left - 1);
            std::size_t start = text.find_first_not_of(' ');
            // A row in the box has to hold some text: for blanks alone start would be npos and
            // substr would throw std::out_of_range.
            rows.push_back(text.substr(start, text.find_last_not_of(' ') - start + 1));
        }
        return rows;
    }
};

TEST_F(LoadNotice, TellsWhatTheLoadedLinesLeaveOut) {
    const std::string save = "Saving writes only what was loaded. Press any key to continue.";
    // The first row depends on the kind of loss: linesLeftUnread gives "did not fit", readFailed
    // gives "could not be read to its end", and the other losses alone give "did not load
    // exactly". The last case shows that linesLeftUnread decides the wording even when other
    // losses are present, which then follow as rows of their own.
    NoticeCase cases[] = {
        {"after a Ctrl-Z",
         3,
         {.bytesAfterCtrlZ = 1234},
         {"SURVEY.Q-A did not load exactly: 3 lines were loaded.",
          "1234 bytes after the Ctrl-Z that ends the file were left out.", save}},
        {"one byte, one line",
         1,
         {.bytesAfterCtrlZ = 1},
         {"SURVEY.Q-A did not load exactly: 1 line was loaded.",
          "1 byte after the Ctrl-Z that ends the file was left out.", save}},
        {"more than 32 bits of bytes",
         0,
         {.bytesAfterCtrlZ = 5'000'000'000},
         {"SURVEY.Q-A did not load exactly: 0 lines were loaded.",
          "5000000000 bytes after the Ctrl-Z that ends the file were left out.", save}},
        {"CR line ends",
         2,
         {.loneCarriageReturns = 3},
         {"SURVEY.Q-A did not load exactly: 2 lines were loaded.",
          "3 line ends were a CR alone: those lines were joined.", save}},
        {"one CR line end",
         1,
         {.loneCarriageReturns = 1},
         {"SURVEY.Q-A did not load exactly: 1 line was loaded.",
          "1 line end was a CR alone: those two lines were joined.", save}},
        {"one line did not fit",
         1,
         {.linesLeftUnread = true},
         {"SURVEY.Q-A did not fit: only its first line was loaded.", save}},
        {"one line read before a failure",
         1,
         {.readFailed = true},
         {"SURVEY.Q-A could not be read to its end: 1 line was loaded.", save}},
        {"everything at once",
         1000,
         {.linesLeftUnread = true,
          .textsCut = 1,
          .nulBytesDropped = 2,
          .bytesAfterCtrlZ = 7,
          .loneCarriageReturns = 4},
         {"SURVEY.Q-A did not fit: only its first 1000 lines were loaded.",
          "1 text was longer than 234 characters and cut.", "2 NUL bytes were dropped.",
          "7 bytes after the Ctrl-Z that ends the file were left out.",
          "4 line ends were a CR alone: those lines were joined.", save}},
    };
    for (const NoticeCase& c : cases) {
        clearScreen();
        // A single loss of any kind is enough to make the fit incomplete.
        EXPECT_FALSE(c.fit.complete()) << c.name;
        EXPECT_EQ(shownRows(c.linesLoaded, c.fit), c.rows) << c.name;
    }
}
