#pragma once
// The common ground of screen tests: the program's records as at its start,
// a recording terminal with a blank screen, and an exit hook that turns the
// program's ending into an exception the test can catch and look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/program_exit.h"
#include "screen/screen.h"
#include "support/program_state.h"
#include "support/recording_terminal.h"
#include "support/screen_picture.h"

struct ProgramEnded {
    ProgramEnd end;
};

inline void throwProgramEnded(const ProgramEnd& end) {
    throw ProgramEnded{end};
}

class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setActiveTerminal(&terminal);
        previousHook = setExitHook(throwProgramEnded);
        resetProgramState();
    }
    void TearDown() override {
        resetProgramState();
        setExitHook(previousHook);
        setActiveTerminal(nullptr);
    }

    // Rows of the screen now; see ScreenPicture.
    static std::string rowText(int row, int from = 0, int to = SCREEN_COLS - 1) {
        return screenNow().rowText(row, from, to);
    }
    static std::string trimmedRow(int row) { return screenNow().trimmedRow(row); }
    static std::vector<int> rowAttrs(int row, int from, int to) {
        return screenNow().rowAttrs(row, from, to);
    }
    static bool allAttr(int row, int from, int to, int attr) {
        return screenNow().allAttr(row, from, to, attr);
    }

    RecordingTerminal terminal;
    ExitHook previousHook = nullptr;
};
