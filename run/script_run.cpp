/*
 * Steps through the script by index, each executed line naming the next, until the index leaves
 * the script, a Quit comes up or the caller halts the run.
 */
#include "run/script_run.h"

#include "run/execute_line.h"

ScriptRun::ScriptRun(const LineStore& script, CallerSide& callerSide, AnswerSink& answers,
                     const CallerStart& start)
    : store(script), caller(callerSide), sink(answers), jumps(script) {
    runState.flags = start.flags;
    runState.level = start.level;
}

void ScriptRun::execute() {
    execute(LineObserver());
}

void ScriptRun::execute(const LineObserver& observe) {
    const RunParts parts{store, jumps, caller, sink, statements, runState};
    int index = 0;
    while (!runState.halted && index < store.count && store.lines[index].code != CMD_QUIT) {
        runState.line = index;
        const int next = executeLine(parts, index);
        if (observe) {
            observe(index, next);
        }
        index = next;
    }
    // A halt also leaves index inside the script, one past the line that asked, so it must be
    // ruled out before the line counts as a Quit.
    if (observe && !runState.halted && index < store.count) {
        observe(index, store.count);  // the Quit the run ended at
    }
}
