#pragma once
// This layer's records put back as they stand when the program starts:
//   - `hangupHandler` (signals): none, so a hangup only ends the program.
// Left as they are, since they come and go with what owns them:
//   - `active` (terminal), `restoreTarget` (curses_terminal), `terminalRestorer`
//     and `exitHook` (program_exit): set when a terminal or an ending is
//     installed, and taken away with it.
//   - `wakePipe`, `crashRestore`, `resizePending` and `hangupPending`
//     (signals): set up once with the signal handlers; a hangup ends the
//     program, and a resize is taken by the next key wait.
// A record added to this layer is put back here, or named above with why not.
void resetPlatformLayer();
