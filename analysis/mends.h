#pragma once
// The mends the analysis is certain of, computed from the script's records,
// their places and the bytes of the file: an editor offers them as quick
// fixes, and a tool can apply their edits to the file. Each is made only for
// a script loaded whole (a mend computed on a cut script could fall where
// the cut was) and, where it depends on the If structure, with every Else
// and Endif paired.
#include <vector>

#include "analysis/file_edit.h"
#include "analysis/finding.h"
#include "script/line_store.h"
#include "script/script_loader.h"

// Gives the findings of the script (as checkLoadedScript reports them) the
// mends that belong to them: an If that no Endif closes gets one Endif added
// at the end; the first line never run after a Quit gets the removal of the
// lines after that Quit, when they are file lines of their own.
void addMends(std::vector<Finding>& findings, const LineStore& store, const ScriptLoad& load,
              const FileLines& file);

// A keyword written in other letters than the command table's, rewritten as
// the table writes it: no finding reports it (the reader takes a keyword in
// any letter case), so these mends stand alone, one for each such keyword in
// the order of the records.
std::vector<Mend> keywordCaseMends(const LineStore& store, const ScriptLoad& load,
                                   const FileLines& file);
