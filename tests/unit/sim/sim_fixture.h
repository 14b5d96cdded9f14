#pragma once
// The ground of the simulator tests: a screen test (whose terminal keeps a
// picture of the screen at every key wait, as most of a run is cleared away
// before it ends), a script store filled from a list of lines, and a
// temporary current directory for "sim_zem.asw".
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/session_store.h"
#include "screen/screen.h"
#include "sim/answer_log.h"
#include "sim/caller_window.h"
#include "sim/flag_sets.h"
#include "sim/simulation.h"
#include "support/screen_fixture.h"
#include "support/temp_dir.h"

namespace sim_tests {

using ScriptLines = std::vector<std::pair<CommandCode, std::string>>;

class SimTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        directory.emplace();
        EXPECT_TRUE(lineStore.allocate(2000 * SCRIPT_LINE_BYTES));
    }
    void TearDown() override {
        ScreenTest::TearDown();  // closes the answer file before its folder goes
        directory.reset();
    }

    static void loadScript(const ScriptLines& script) {
        lineStore.count = 0;
        for (const auto& [code, text] : script) {
            setLine(lineStore.lines[lineStore.count++], code, text);
        }
    }

    // Executes the lines (no set-up, no closing) after the keys pushed so far
    // and the typed text, and checks that the run waited for all of them.
    SimulationState execute(const ScriptLines& script, std::string_view typed = {}) {
        loadScript(script);
        terminal.pushText(typed);
        SimulationState state;
        executeScript(state, lineStore);
        EXPECT_FALSE(terminal.keysLeft()) << "the run waited for fewer keys than given";
        return state;
    }

    // The rows 0 to 23 of a picture that hold anything, as "row: text".
    static std::vector<std::string> shownRows(const ScreenPicture& picture) {
        std::vector<std::string> rows;
        for (int row = 0; row <= CALLER_LAST_ROW; ++row) {
            std::string text = picture.trimmedRow(row);
            if (!text.empty()) {
                rows.push_back(std::to_string(row) + ": " + text);
            }
        }
        return rows;
    }

    std::string answerFile() const { return readFile(directory->path() / ANSWER_FILE_NAME); }

    std::optional<WorkingTempDirectory> directory;
};

}  // namespace sim_tests
