#pragma once
// The program's menus: the bar on row 1, a pull-down under each of its five
// titles and the nested menu of "Test condition". Defined once at start-up.

constexpr int BAR_TITLE_COUNT = 5;
// The pull-down of bar title t (0 to 4) lives in slot t + 1.
constexpr int pulldownSlotOf(int title) {
    return title + 1;
}
constexpr int TEST_CONDITION_SLOT = 6;  // opened from the first item of "Use answer"

void defineProgramMenus();
