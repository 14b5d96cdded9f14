#pragma once
// The set-up screen of a simulation run: the user chooses which of the dummy
// caller's flags are on and the caller's security level, both shown on the
// status row.
#include <optional>

#include "run/caller_start.h"

// The caller as the status row shows it when the user started the run with
// Enter (rows 0 to 23 are blanked, the status row stays): every flag off and
// the level 0, but for the sets edited and the level entered. Nothing after
// ESC, with the screen as it was left. The sets edited are kept in saved,
// which F2 carries from one run to the next.
std::optional<CallerStart> runSetup(FlagSets& saved);
