#pragma once
// The set-up screen of a simulation run: the user chooses which of the dummy
// caller's flags are on and the caller's security level, both shown on the
// status row.

// True when the user started the run with Enter (rows 0 to 23 are blanked,
// the status row stays); false after ESC, with the screen as it was left.
bool runSetup();
