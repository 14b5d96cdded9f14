/*
 * Defines the storage behind flagSets, which the set-up screen edits in place.
 */
#include "sim/flag_sets.h"

std::array<FlagSet, FLAG_SET_COUNT> flagSets = {FLAGS_ALL_OFF, FLAGS_ALL_OFF, FLAGS_ALL_OFF,
                                                FLAGS_ALL_OFF};
