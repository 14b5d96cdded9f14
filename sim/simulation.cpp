#include "sim/simulation.h"

#include "screen/screen.h"
#include "sim/answer_log.h"
#include "sim/caller_window.h"
#include "sim/execute_line.h"
#include "sim/finish_run.h"
#include "sim/setup.h"
#include "sim/simulation_state.h"
#include "sim/status_row.h"

namespace {

// Without the answer file the run cannot start. The editor puts its screen
// back as soon as the run returns, so the notice waits for a key first.
void reportNoAnswerFile() {
    putRepeated(' ', SCREEN_COLS, STATUS_ROW, 0, ATTR_RED_ON_GREY);
    putText("Can't create SIM_ZEM.ASW, simulation not started <press any KEY>", STATUS_ROW, 0,
            ATTR_RED_ON_GREY);
    readKeyAscii();
}

}  // namespace

void runSimulation(const LineStore& script) {
    hideCursor();
    if (!runSetup()) {
        return;
    }
    presentScreen();  // the disk may take a while to create the answer file
    if (!openAnswerLog()) {
        reportNoAnswerFile();
        return;
    }
    SimulationState state;
    callerHome();
    executeScript(state, script);
    finishRun(state);
}

void executeScript(SimulationState& state, const LineStore& store) {
    executeScript(state, store, LineObserver());
}

void executeScript(SimulationState& state, const LineStore& store, const LineObserver& observe) {
    int index = 0;
    while (!state.halted && index < store.count && store.lines[index].code != CMD_QUIT) {
        state.line = index;
        const int next = executeLine(state, store, index);
        if (observe) {
            observe(index, next);
        }
        index = next;
    }
    if (observe && !state.halted && index < store.count) {
        observe(index, store.count);  // the Quit the run ended at
    }
}
