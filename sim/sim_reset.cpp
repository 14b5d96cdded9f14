/*
 * Closes the answer log before its record is overwritten, then resets the other records.
 */
#include "sim/sim_reset.h"

#include "sim/answer_log.h"
#include "sim/caller_window.h"
#include "sim/flag_sets.h"

void resetSimulatorLayer() {
    closeAnswerLog();
    answerLog = AnswerLog{};
    flagSets = {FLAGS_ALL_OFF, FLAGS_ALL_OFF, FLAGS_ALL_OFF, FLAGS_ALL_OFF};
    callerHome();
}
