// The key flow of the pictures: what a user presses from the title screen
// to each scene, and the one run of the program that takes them.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_flow.h"
#include "platform/bios_keys.h"
#include "platform/program_exit.h"
#include "scene_checks.h"
#include "scenes.h"
#include "support/recording_terminal.h"
#include "working_copy.h"

namespace {

// The keys of the run in order, with the key waits where pictures are taken.
class KeyFlow {
  public:
    void press(std::uint16_t key) { keys.push_back(key); }
    void press(std::uint16_t key, int times) { keys.insert(keys.end(), times, key); }
    void type(std::string_view text) {
        for (char c : text) {
            keys.push_back(static_cast<unsigned char>(c));
        }
    }
    // The wait for the next key pressed after this point.
    int nextWait() const { return static_cast<int>(keys.size()); }

    std::vector<std::uint16_t> keys;
};

constexpr std::uint16_t KEY_RIGHT = extendedKey(SCAN_RIGHT);
constexpr std::uint16_t KEY_DOWN = extendedKey(SCAN_DOWN);
constexpr int IF_LINE = 11;  // NEWUSER's 'If 3 = "Y"', from 0

// From the title screen to NEWUSER open at its first lines, the cursor on
// its If line, and the "Use answer" pull-down down over the text.
void openScriptAndMenu(KeyFlow& flow) {
    flow.press(KEYCODE_ENTER);  // past the title screen
    flow.press('e');            // the start menu: edit an existing file
    flow.press(KEYCODE_ENTER);  // the picker lists only it; the editor opens it at its end
    flow.press(extendedKey(SCAN_HOME));
    flow.press(KEY_DOWN, IF_LINE);
    flow.press(KEY_RIGHT, 2);   // the bar: from "Display string" to "Use answer"
    flow.press(KEYCODE_ENTER);  // its pull-down
}

// From the pull-down to the simulator, past its set-up, to the caller typing
// the name of a board after answering the questions before it.
void simulateAndAnswer(KeyFlow& flow) {
    flow.press(KEYCODE_ESC);  // the pull-down goes up; the bar waits
    flow.press(extendedKey(SCAN_F2));
    flow.press('a');  // flag set A: its second flag on
    flow.press(KEY_RIGHT);
    flow.press(KEYCODE_SPACE);
    flow.press(KEYCODE_ENTER);
    flow.press('s');  // the security level
    flow.type(SCENE_SECURITY_LEVEL);
    flow.press(KEYCODE_ENTER);
    flow.press(KEYCODE_ENTER);  // the run begins
    flow.type(SCENE_CALLER_NAME);
    flow.press(KEYCODE_ENTER);
    flow.type(SCENE_CALLER_PLACE);
    flow.press(KEYCODE_ENTER);
    flow.press(static_cast<std::uint8_t>(SCENE_RUNS_A_BOARD));
    flow.type(SCENE_BOARD_NAME);
}

struct ProgramEnded {
    int status;
};

// The program ends only through the start menu or an error; either way it
// never reached the pictures.
void throwProgramEnded(const ProgramEnd& end) {
    throw ProgramEnded{end.status};
}

// The program from its start until the keys run out, with the screens of the
// waits kept; runMain never returns, so the end of the keys ends the run.
void runProgram(RecordingTerminal& terminal) {
    setActiveTerminal(&terminal);
    ExitHook previous = setExitHook(throwProgramEnded);
    std::optional<int> endStatus;
    try {
        runMain();
    } catch (const KeysExhausted&) {
        // the wait of the last picture
    } catch (const ProgramEnded& ended) {
        endStatus = ended.status;
    }
    setExitHook(previous);
    setActiveTerminal(nullptr);
    if (endStatus) {
        throw SceneFailed("the program ended (status " + std::to_string(*endStatus) +
                          ") before the keys of the pictures ran out");
    }
}

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw SceneFailed("cannot read " + file.string());
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// The screen at the program's wait for key number wait (from 0), as last
// presented before it.
ScreenShot screenAt(const RecordingTerminal& terminal, int wait, std::string_view scene) {
    auto index = static_cast<std::size_t>(wait);
    if (index >= terminal.atWaits.size()) {
        throw SceneFailed("the program never waited for a key at the " + std::string(scene) +
                          " picture");
    }
    return ScreenShot{terminal.atWaits[index].cells, terminal.cursorsAtWaits[index]};
}

}  // namespace

std::vector<Picture> takePictures(const std::filesystem::path& examples) {
    KeyFlow flow;
    openScriptAndMenu(flow);
    int editorWait = flow.nextWait();
    simulateAndAnswer(flow);
    int simulationWait = flow.nextWait();

    RecordingTerminal terminal;
    for (std::uint16_t key : flow.keys) {
        terminal.pushKey(key);
    }
    std::string script(SCENE_SCRIPT);
    {
        WorkingCopy copy(examples, {"ZEM.CFG", std::filesystem::path("scripts") / script});
        runProgram(terminal);
    }

    ScreenShot editor = screenAt(terminal, editorWait, "editor");
    checkEditorScene(ScreenPicture(editor.cells), linesOf(examples / "scripts" / script));
    ScreenShot simulation = screenAt(terminal, simulationWait, "simulation");
    checkSimulationScene(ScreenPicture(simulation.cells));
    return {
        {"editor.svg",
         "Zemlor: the editor with " + script + " open and the " + std::string(SCENE_MENU) +
             " menu down",
         editor},
        {"simulation.svg",
         "Zemlor: a simulation of " + script + ", the caller typing the name of a board",
         simulation},
    };
}
