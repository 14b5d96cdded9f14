#include "analysis/flow.h"

std::vector<Finding> flowFindings(const LineStore&, const ScriptPlaces&) {
    return {};
}
