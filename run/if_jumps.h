#pragma once
// Where a run goes on from an If that fails and from an Else it reaches, as
// the script's one pairing of If, Else and Endif (script/if_pairing.h) says:
// worked out once for the run, looked up at each If and Else.
#include <optional>
#include <vector>

#include "script/line_store.h"

class IfJumps {
  public:
    explicit IfJumps(const LineStore& store);

    // After a failed If: the line after its Else, or its Endif (which is then
    // executed). Nothing when it has neither: the Endif is missing.
    std::optional<int> afterFailedIf(int ifRecord) const;
    // After an Else reached in the normal flow: the Endif its branch ends at,
    // passing over any further Else. Nothing when it is missing.
    std::optional<int> afterElse(int elseRecord) const;

  private:
    std::optional<int> at(int record) const;

    std::vector<int> next;  // for each If and Else record; -1: the Endif is missing
};
