#pragma once
// The common ground of screen tests: a scripted terminal with a blank screen,
// and an exit hook that turns the program's ending into an exception the
// test can catch and look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/program_exit.h"
#include "platform/scripted_terminal.h"
#include "screen/screen.h"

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
        clearScreen();
        setCursor(0, 0);
        setCursorShape(6, 7);
    }
    void TearDown() override {
        setExitHook(previousHook);
        setActiveTerminal(nullptr);
    }

    // The characters of a row (or of columns from..to of it) as a string.
    static std::string rowText(int row, int from = 0, int to = SCREEN_COLS - 1) {
        std::string text;
        for (int col = from; col <= to; ++col) {
            text += static_cast<char>(cellChar(row, col));
        }
        return text;
    }

    // The attributes of columns from..to of a row.
    static std::vector<int> rowAttrs(int row, int from, int to) {
        std::vector<int> attrs;
        for (int col = from; col <= to; ++col) {
            attrs.push_back(cellAttr(row, col));
        }
        return attrs;
    }

    // True when every cell of columns from..to of a row has the attribute.
    static bool allAttr(int row, int from, int to, int attr) {
        for (int col = from; col <= to; ++col) {
            if (cellAttr(row, col) != attr) {
                return false;
            }
        }
        return true;
    }

    ScriptedTerminal terminal;
    ExitHook previousHook = nullptr;
};
