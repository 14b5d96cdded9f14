#pragma once
// A run of a script against a dummy caller: the interpreter with its state in
// hand. It takes the script, the caller that sees the output and gives the
// answers, and the sink its statements go to, and keeps the answers, flags,
// level and listing of this one run. The script is only read; the caller,
// the sink and the script must outlive the run.
#include <functional>

#include "run/answer_sink.h"
#include "run/caller_side.h"
#include "run/caller_start.h"
#include "run/if_jumps.h"
#include "run/run_state.h"
#include "run/statement_listing.h"
#include "script/line_store.h"

// Sees each line a run executes: its index and the index the run goes on at
// (store.count when the run ends there). A Quit that ends the run counts as
// executed, going on at store.count.
using LineObserver = std::function<void(int line, int next)>;

class ScriptRun {
  public:
    ScriptRun(const LineStore& script, CallerSide& caller, AnswerSink& answers,
              const CallerStart& start = {});
    ScriptRun(const ScriptRun&) = delete;
    ScriptRun& operator=(const ScriptRun&) = delete;

    // Executes the lines from the first until the end of the script, a Quit
    // line, a missing Endif or a caller that cannot answer.
    void execute();
    // The same, telling observe of every line as it is executed.
    void execute(const LineObserver& observe);

    const SimulationState& state() const { return runState; }
    StatementListing& listing() { return statements; }
    const StatementListing& listing() const { return statements; }

  private:
    const LineStore& store;
    CallerSide& caller;
    AnswerSink& sink;
    const IfJumps jumps;
    SimulationState runState;
    StatementListing statements;
};
