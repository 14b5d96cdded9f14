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
#include "run/answer_file.h"
#include "run/script_run.h"
#include "screen/screen.h"
#include "script/line_store.h"
#include "sim/screen_caller.h"
#include "sim/setup.h"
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

    // Executes the lines (no set-up, no closing) on F2's caller after the
    // keys pushed so far and the typed text, and checks that the run waited
    // for all of them. The run's answer file is kept in answerBytes, and
    // the run itself in ran.
    SimulationState execute(const ScriptLines& script, std::string_view typed = {}) {
        loadScript(script);
        terminal.pushText(typed);
        ran.reset();
        screenCaller.emplace();
        answerBytes.emplace();
        ran.emplace(lineStore, *screenCaller, *answerBytes);
        ran->execute();
        EXPECT_FALSE(terminal.keysLeft()) << "the run waited for fewer keys than given";
        return ran->state();
    }

    // F2 on the script loaded, and its set-up screen, with the flag sets F2
    // carries from one run to the next.
    void runSimulation() { ::runSimulation(lineStore, savedFlags); }
    bool runSetup() {
        started = ::runSetup(savedFlags);
        return started.has_value();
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
    FlagSets savedFlags = CallerStart().flags;
    std::optional<CallerStart> started;  // what the last runSetup started the run with
    std::optional<ScreenCaller> screenCaller;
    std::optional<AnswerBytes> answerBytes;
    std::optional<ScriptRun> ran;
};

}  // namespace sim_tests
