#pragma once
// This layer's records put back as they stand when the program starts:
//   - `openScriptPath` (hangup_rescue): no script open.
//   - `scriptDirectory` (script_directory): empty, the current directory.
// A record added to this layer is put back here too.
void resetAppLayer();
