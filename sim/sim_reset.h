#pragma once
// This layer's records put back as they stand when the program starts:
//   - `answerLog` (answer_log): closed, nothing listed.
//   - `flagSets` (flag_sets): every flag off.
//   - `position` (caller_window): the caller window's top left.
// Left as it is: `caller` (screen_caller), which holds nothing of a run.
// A record added to this layer is put back here, or named above with why not.
void resetSimulatorLayer();
