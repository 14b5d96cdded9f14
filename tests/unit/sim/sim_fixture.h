#pragma once
// The ground of the simulator tests: a screen test whose terminal also keeps
// a picture of the screen at every key wait (most of a run is cleared away
// before it ends), a script store filled from a list of lines, and a
// temporary current directory for "sim_zem.asw".
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screen/screen.h"
#include "script/line_store.h"
#include "sim/answer_log.h"
#include "sim/caller_window.h"
#include "sim/flag_sets.h"
#include "sim/simulation.h"
#include "support/screen_fixture.h"
#include "support/temp_dir.h"

namespace sim_tests {

// A scripted terminal that photographs the screen each time the program waits.
class RecordingTerminal : public ScriptedTerminal {
  public:
    std::uint16_t waitKey() override {
        pictures.push_back(screenBuffer);
        cursors.push_back(lastCursor);
        return ScriptedTerminal::waitKey();
    }
    std::vector<ScreenCells> pictures;
    std::vector<CursorState> cursors;  // where the cursor stood at each wait
};

using ScriptLines = std::vector<std::pair<CommandCode, std::string>>;

class SimTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        setActiveTerminal(&keys);
        directory.emplace();
        flagSets = {FLAGS_ALL_OFF, FLAGS_ALL_OFF, FLAGS_ALL_OFF, FLAGS_ALL_OFF};
        callerHome();
        lineStore.create(2000 * SCRIPT_LINE_BYTES);
    }
    void TearDown() override {
        lineStore.release();
        closeAnswerLog();
        releaseListing();
        directory.reset();
        ScreenTest::TearDown();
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
        keys.pushText(typed);
        SimulationState state;
        executeScript(state, lineStore);
        EXPECT_FALSE(keys.keysLeft()) << "the run waited for fewer keys than given";
        return state;
    }

    // The characters of a row in a picture, trailing blanks dropped.
    static std::string pictureRow(const ScreenCells& picture, int row) {
        std::string text;
        for (int col = 0; col < SCREEN_COLS; ++col) {
            text += static_cast<char>(picture[(row * SCREEN_COLS + col) * 2]);
        }
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    static int pictureAttr(const ScreenCells& picture, int row, int col) {
        return picture[(row * SCREEN_COLS + col) * 2 + 1];
    }
    // A row of the screen now, trailing blanks dropped.
    static std::string trimmedRow(int row) { return pictureRow(screenBuffer, row); }

    // The rows 0 to 23 of a picture that hold anything, as "row: text".
    static std::vector<std::string> shownRows(const ScreenCells& picture) {
        std::vector<std::string> rows;
        for (int row = 0; row <= CALLER_LAST_ROW; ++row) {
            std::string text = pictureRow(picture, row);
            if (!text.empty()) {
                rows.push_back(std::to_string(row) + ": " + text);
            }
        }
        return rows;
    }

    std::string answerFile() const {
        return TempDirectory::read(directory->path() / ANSWER_FILE_NAME);
    }

    RecordingTerminal keys;
    std::optional<TempDirectory> directory;
};

}  // namespace sim_tests
