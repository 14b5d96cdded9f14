/*
 * Fills the window slots with the menu bar and its pull-downs from constant text tables. runMenu
 * returns an item's index in its table, and a hot key's position in its string is taken as that
 * index, so both must keep one order.
 */
#include "menu/program_menus.h"

#include <iterator>

#include "menu/menu.h"
#include "menu/menu_definitions.h"

namespace {

// The slots point at these texts for as long as the program runs.
constexpr const char* BAR_TITLES[] = {"Display string", "Get answer", "Use answer",
                                      "Flags & levels", "Other"};
static_assert(std::size(BAR_TITLES) == BAR_TITLE_COUNT);
constexpr const char* DISPLAY_ITEMS[] = {"String to display", "Colors to use"};
constexpr const char* ANSWER_ITEMS[] = {"User input", "Multiple choice"};
constexpr const char* USE_ITEMS[] = {"Test condition", "Output answer", "List answer"};
constexpr const char* FLAG_ITEMS[] = {"Flags to change", "Security level", "UpdateBoards"};
constexpr const char* OTHER_ITEMS[] = {"Postinfo", "Clearscreen", "Quit in .q-a", "LogEntry",
                                       "Blank line"};
constexpr const char* CONDITION_ITEMS[] = {"If var# = value", "Endif", "Add Else"};

// N is deduced from the table, so the item count follows when a text is added; the hot-key string
// must be extended by hand.
template <int N>
void definePulldownMenu(int slot, const char* const (&items)[N], const char* hotkeys, int row,
                        int col) {
    definePulldown(slot, items, hotkeys, N, row, col, true);
}

}  // namespace

void defineProgramMenus() {
    defineMenuBar(MENU_BAR_SLOT, BAR_TITLES, "dgufo", BAR_TITLE_COUNT, 1, 1, false);
    definePulldownMenu(pulldownSlotOf(0), DISPLAY_ITEMS, "sc", 2, 1);
    // Title 1 starts at column 1 + 14 + 4 = 19, so a frame at 18 puts the items right under it.
    definePulldownMenu(pulldownSlotOf(1), ANSWER_ITEMS, "um", 2, 18);
    definePulldownMenu(pulldownSlotOf(2), USE_ITEMS, "tol", 2, 32);
    definePulldownMenu(pulldownSlotOf(3), FLAG_ITEMS, "fsu", 2, 46);
    definePulldownMenu(pulldownSlotOf(4), OTHER_ITEMS, "pcqlb", 2, 63);
    // Row 4 is just below "Test condition" on row 3, which stays visible.
    definePulldownMenu(TEST_CONDITION_SLOT, CONDITION_ITEMS, "iea", 4, 42);
}
