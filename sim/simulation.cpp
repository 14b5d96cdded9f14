#include "sim/simulation.h"

#include <optional>

#include "run/answer_file.h"
#include "run/script_run.h"
#include "screen/screen.h"
#include "sim/finish_run.h"
#include "sim/screen_caller.h"
#include "sim/setup.h"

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

void runSimulation(const LineStore& store, FlagSets& flags) {
    hideCursor();
    const std::optional<CallerStart> start = runSetup(flags);
    if (!start) {
        return;
    }
    presentScreen();  // the disk may take a while to create the answer file
    AnswerFile answers;
    if (!answers.open(ANSWER_FILE_NAME)) {
        reportNoAnswerFile();
        return;
    }
    ScreenCaller caller;
    ScriptRun run(store, caller, answers, *start);
    run.execute();
    finishRun(caller.window(), run.state(), run.listing(), answers);
}
