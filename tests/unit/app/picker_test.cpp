/*
 * Checks the file picker from two sides. The movement tests call moveHighlight alone, with the
 * shape of a grid; the Picker tests put files into a temporary folder, queue keys, and look at the
 * result, the chosen name and the drawn frame. Names fill the grid row by row, five to a row, so
 * name k is in row k / 5 and column k % 5. On the screen that cell starts at row 3 + k / 5 and
 * column 4 + 15 * (k % 5).
 */
#include <string>
#include <vector>

#include "app/file_picker.h"
#include "support/screen_fixture.h"
#include "support/temp_dir.h"

namespace {

// A grid of n names, as the picker lays them out.
struct Grid {
    int rows;
    // Column of the last name in the last row, counted from 0; the cells to its right are empty.
    int lastColumn;
};
// The rows are n / 5 rounded up, and the last column is that of name n - 1: 6 names give 2 rows
// and column 0, 8 give 2 rows and column 2, 100 give 20 rows and column 4. n must be at least 1,
// since 0 would give column -1.
Grid gridOf(int n) {
    return {(n + 4) / 5, (n - 1) % 5};
}

struct Move {
    int files;
    GridPosition from;
    int scan;
    GridPosition to;
};

// Names the start and the key of a failed case; the expectation adds the cell that was reached.
std::ostream& operator<<(std::ostream& out, const Move& m) {
    return out << m.files << " files, from " << m.from.row << "," << m.from.col << " scan "
               << m.scan;
}

}  // namespace

TEST(PickerMovement, WrapsWithinRowsAndColumnsAndKeepsOffTheEmptyCells) {
    // A move up or down into an empty cell of the last row ends on that row's last name: with 8
    // files, Down from 0,4 heads for 1,4 and ends on 1,2. The old column is not remembered: with 6
    // files, Down from 0,3 gives 1,0, and Down again gives 0,0.
    const Move moves[] = {
        // One file: every arrow leaves the highlight on it.
        {1, {0, 0}, SCAN_UP, {0, 0}},
        {1, {0, 0}, SCAN_DOWN, {0, 0}},
        {1, {0, 0}, SCAN_LEFT, {0, 0}},
        {1, {0, 0}, SCAN_RIGHT, {0, 0}},
        // Five files: one full row wraps both ways; Up and Down stay in the row.
        {5, {0, 4}, SCAN_RIGHT, {0, 0}},
        {5, {0, 0}, SCAN_LEFT, {0, 4}},
        {5, {0, 2}, SCAN_UP, {0, 2}},
        {5, {0, 2}, SCAN_DOWN, {0, 2}},
        // Six files: the last row holds one name.
        {6, {0, 3}, SCAN_DOWN, {1, 0}},
        {6, {0, 2}, SCAN_UP, {1, 0}},
        {6, {1, 0}, SCAN_RIGHT, {1, 0}},
        {6, {1, 0}, SCAN_LEFT, {1, 0}},
        {6, {1, 0}, SCAN_DOWN, {0, 0}},
        {6, {1, 0}, SCAN_UP, {0, 0}},
        {6, {0, 0}, SCAN_DOWN, {1, 0}},
        // 100 files: 20 full rows.
        {100, {0, 3}, SCAN_UP, {19, 3}},
        {100, {19, 4}, SCAN_DOWN, {0, 4}},
        {100, {19, 4}, SCAN_RIGHT, {19, 0}},
        {100, {7, 0}, SCAN_LEFT, {7, 4}},
        {100, {7, 2}, SCAN_DOWN, {8, 2}},
        // Eight files: the shorter last row ends at column 2.
        {8, {0, 4}, SCAN_DOWN, {1, 2}},
        {8, {1, 0}, SCAN_LEFT, {1, 2}},
        {8, {1, 2}, SCAN_RIGHT, {1, 0}},
        {8, {1, 1}, SCAN_RIGHT, {1, 2}},
        // Keys that are no arrows leave it alone.
        {8, {0, 1}, SCAN_PGDN, {0, 1}},
        {8, {0, 1}, SCAN_ENTER, {0, 1}},
    };
    for (const Move& m : moves) {
        Grid g = gridOf(m.files);
        GridPosition to = moveHighlight(m.from, m.scan, g.rows, g.lastColumn);
        EXPECT_EQ(to, m.to) << m << " gave " << to.row << "," << to.col;
    }
}

TEST(PickerMovement, ArrowsNeverLeaveTheNamesOfAnyGrid) {
    // Tries the four arrows from each name of each grid up to the 100 names that a grid can show,
    // 20200 moves in all.
    for (int n = 1; n <= 100; ++n) {
        Grid g = gridOf(n);
        for (int k = 0; k < n; ++k) {
            for (int scan : {SCAN_UP, SCAN_DOWN, SCAN_LEFT, SCAN_RIGHT}) {
                GridPosition to = moveHighlight({k / 5, k % 5}, scan, g.rows, g.lastColumn);
                // The column is checked besides the index because row 0, column 5 would give index
                // 5, which passes for a name as soon as n is above 5.
                int index = to.row * 5 + to.col;
                EXPECT_TRUE(to.col >= 0 && to.col < 5 && index >= 0 && index < n)
                    << n << " files, name " << k << " scan " << scan;
            }
        }
    }
}

class Picker : public ScreenTest {
  protected:
    WorkingTempDirectory directory;

    static void makeScripts(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            writeFile("QA/" + name, "Quit\r\n");
        }
    }
    // The numbers come back in the expectations: the frame starts at row 2, column 3, plain names
    // have attribute 78, the highlighted one 116 and the frame 79. chosen keeps its old text
    // unless the result is Chosen.
    PickResult pick(std::string& chosen) {
        return pickScriptFile("QA\\*.q-a", chosen, 2, 3, 78, 116, 79);
    }
};

TEST_F(Picker, ShowsTheSortedNamesInAFramedGrid) {
    // Made out of order and in mixed case: the names are sorted without regard to case, and the
    // pattern takes .q-a in any case.
    makeScripts({"zeta.q-a", "ALPHA.Q-A", "Beta.q-A", "delta.Q-a", "EPSILON.Q-A", "gamma.q-a"});
    writeFile("QA/notes.txt", "x");
    // A folder whose name fits the pattern must not be offered as a script.
    std::filesystem::create_directories("QA/dir.q-a");
    std::string chosen = "untouched";
    terminal.pushKey(KEYCODE_ESC);
    EXPECT_EQ(pick(chosen), PickResult::Escape);
    EXPECT_EQ(chosen, "untouched");

    EXPECT_EQ(rowText(2, 3, 76), "\xC9" + std::string(9, '\xCD') +
                                     " Hilight the Filename you want to select and hit ENTER " +
                                     std::string(8, '\xCD') + "\xBB");
    EXPECT_TRUE(allAttr(2, 3, 12, 79));
    EXPECT_TRUE(allAttr(2, 13, 67, 78));
    // Inside the frame are 72 columns: four cells of 15, and a last one of 12 that needs no gap
    // after it.
    EXPECT_EQ(rowText(3, 3, 76),
              "\xBA"
              "ALPHA.Q-A      Beta.q-A       delta.Q-a      EPSILON.Q-A    "
              "gamma.q-a   \xBA");
    EXPECT_EQ(rowText(4, 3, 76),
              "\xBA"
              "zeta.q-a" +
                  std::string(64, ' ') + "\xBA");
    EXPECT_EQ(rowText(5, 3, 76), "\xC8" + std::string(72, '\xCD') + "\xBC");
    EXPECT_EQ(rowText(6), std::string(80, ' '));
    EXPECT_TRUE(allAttr(3, 4, 12, 116)) << "the first name is highlighted";
    EXPECT_TRUE(allAttr(3, 19, 26, 78));
    EXPECT_EQ(cellAttr(3, 3), 79);
    EXPECT_EQ(cellAttr(3, 13), 79) << "the box's blanks are in the frame's colour";
}

TEST_F(Picker, EnterChoosesTheHighlightedNameAfterMoving) {
    makeScripts({"a.q-a", "b.q-a", "c.q-a", "d.q-a", "e.q-a", "f.q-a"});
    // Right twice goes from a to c. Down then heads for the third cell of the second row, which is
    // empty, so the highlight ends on f, the one name there.
    terminal.pushKeys({extendedKey(SCAN_RIGHT), extendedKey(SCAN_RIGHT), extendedKey(SCAN_DOWN)});
    terminal.pushKey(KEYCODE_ENTER);
    std::string chosen;
    EXPECT_EQ(pick(chosen), PickResult::Chosen);
    EXPECT_EQ(chosen, "f.q-a");
    EXPECT_TRUE(allAttr(4, 4, 8, 116));
    // c.q-a is in grid column 2, which starts at 4 + 2 * 15 = 34.
    EXPECT_TRUE(allAttr(3, 34, 38, 78)) << "the name left behind is drawn plain again";
}

TEST_F(Picker, NoMatchingFileDrawsNothing) {
    std::filesystem::create_directories("QA");
    writeFile("QA/a.bak", "x");
    std::string chosen = "untouched";
    // No key is queued, so this also shows that the picker returns without waiting when it has
    // nothing to list; a wait would throw.
    EXPECT_EQ(pick(chosen), PickResult::NoFiles);
    EXPECT_EQ(chosen, "untouched");
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        EXPECT_EQ(rowText(row), std::string(80, ' ')) << row;
    }
}

TEST_F(Picker, AHundredNamesFillTwentyRowsAndMoreAreNotListed) {
    std::vector<std::string> names;
    for (int i = 0; i < 105; ++i) {
        // Numbers of equal length keep the sorted order the same as the order of i.
        names.push_back("S" + std::to_string(1000 + i) + ".Q-A");
    }
    makeScripts(names);
    terminal.pushKeys({extendedKey(SCAN_UP), KEYCODE_ENTER});
    std::string chosen;
    EXPECT_EQ(pick(chosen), PickResult::Chosen);
    // The top border is on row 2 and twenty rows of names follow, 3 to 22.
    EXPECT_EQ(rowText(23, 3, 4), "\xC8\xCD") << "the bottom border is on row 23";
    int listed = 0;
    for (int row = 3; row <= 22; ++row) {
        for (int col : {4, 19, 34, 49, 64}) {
            // Adds 1 for each cell that holds a name, as the names here start with S.
            listed += cellChar(row, col) == 'S';
        }
    }
    EXPECT_EQ(listed, 100);
    // That is name 95, the first of the twentieth row, and not one of the five left out.
    EXPECT_EQ(rowText(22, 4, 12), chosen) << "Up from the first name goes to the last row";
}

TEST_F(Picker, LongNamesAreCutOnScreenButChosenWhole) {
    makeScripts({"a-very-long-questionnaire.q-a", "b-another-long-one-here.q-a", "c.q-a",
                 "d-twelve.q-a", "e-also-longer-than-12.q-a"});
    // Five names fill one row, so Left from the first wraps to the fifth.
    terminal.pushKeys({extendedKey(SCAN_LEFT), KEYCODE_ENTER});
    std::string chosen;
    EXPECT_EQ(pick(chosen), PickResult::Chosen);
    EXPECT_EQ(chosen, "e-also-longer-than-12.q-a");
    // A cell shows 12 characters. A longer name keeps its first 11 and ends in a tilde, while
    // d-twelve.q-a, with exactly 12, is shown whole.
    EXPECT_EQ(rowText(3, 3, 76),
              "\xBA"
              "a-very-long~   b-another-l~   c.q-a          d-twelve.q-a   "
              "e-also-long~\xBA");
}

// With more scripts than the grid holds, the grid shows the first 100 in the
// order the user sees, whatever order the directory holds them in, and says
// that there are more.
TEST_F(Picker, BeyondAHundredTheFirstInSortedOrderAreShownWithANote) {
    std::vector<std::string> names;
    for (int i = 0; i < 150; ++i) {
        // 37 and 150 have no common factor, so n takes each value from 0 to 149 once. Odd numbers
        // get lower case, which a sort by bytes would put after all the upper-case names.
        int n = (i * 37) % 150;  // made out of order, in both cases
        names.push_back((n % 2 ? "s" : "S") + std::to_string(1000 + n) + (n % 2 ? ".q-a" : ".Q-A"));
    }
    makeScripts(names);
    // Up from the first name and Left from the last row's first: the 100th name.
    terminal.pushKeys({extendedKey(SCAN_UP), extendedKey(SCAN_LEFT), KEYCODE_ENTER});
    std::string chosen;
    EXPECT_EQ(pick(chosen), PickResult::Chosen);
    EXPECT_EQ(chosen, "s1099.q-a");

    std::vector<std::string> shown;
    for (int row = 3; row <= 22; ++row) {
        for (int col : {4, 19, 34, 49, 64}) {
            // Nine columns hold a whole name such as S1000.Q-A.
            shown.push_back(rowText(row, col, col + 8));
        }
    }
    ASSERT_EQ(shown.size(), 100u);
    for (int k = 0; k < 100; ++k) {
        std::string expected =
            std::string(k % 2 ? "s" : "S") + std::to_string(1000 + k) + (k % 2 ? ".q-a" : ".Q-A");
        EXPECT_EQ(shown[k], expected) << "name " << k;
    }
    // The note takes the 26 columns from 13 to 38, so 9 and 37 border characters fill up the 72
    // inside the corners.
    EXPECT_EQ(rowText(23, 3, 76), "\xC8" + std::string(9, '\xCD') + " 100 of 150 scripts shown " +
                                      std::string(37, '\xCD') + "\xBC");
    EXPECT_TRUE(allAttr(23, 13, 38, 78)) << "the note is in the names' colour";
    EXPECT_TRUE(allAttr(23, 3, 12, 79));
    EXPECT_TRUE(allAttr(23, 39, 76, 79));
}

TEST_F(Picker, AHundredScriptsShowNoNote) {
    std::vector<std::string> names;
    for (int i = 0; i < 100; ++i) {
        names.push_back("S" + std::to_string(1000 + i) + ".Q-A");
    }
    makeScripts(names);
    terminal.pushKey(KEYCODE_ESC);
    std::string chosen;
    EXPECT_EQ(pick(chosen), PickResult::Escape);
    // With nothing left out the bottom border is unbroken.
    EXPECT_EQ(rowText(23, 3, 76), "\xC8" + std::string(72, '\xCD') + "\xBC");
    EXPECT_EQ(rowText(22, 64, 72), "S1099.Q-A");
}
