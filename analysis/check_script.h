#pragma once
// The findings of a script: what a user should know before the script reaches
// callers. The script is loaded as the editor loads it, so a finding names a
// place as the file has it, even where the reader splits one file line into
// several lines of the script.
#include <string_view>
#include <vector>

#include "analysis/finding.h"
#include "script/line_store.h"
#include "script/script_loader.h"

// The findings of a loaded script, ordered by line and column. A load that
// failed (no memory for the store) is one not-loaded finding that says why.
std::vector<Finding> checkLoadedScript(const LineStore& store, const ScriptLoad& load);

// The same for the bytes of a file, loaded into a store of its own.
std::vector<Finding> checkScriptText(std::string_view bytes);
