#pragma once
// Where in the file a finding stands: a stretch of one record's text, or its
// keyword, turned into the line and columns of the file the record came from.
#include <string>

#include "analysis/finding.h"
#include "script/arguments.h"
#include "script/line_store.h"
#include "script/script_reader.h"

// A finding of the given code at a place of the file.
Finding findingAtPlace(const FilePoint& point, FindingCode code, std::string message);
// A finding of the given code over a stretch of the text of record; an empty
// stretch marks the byte at its offset.
Finding findingInText(const ScriptPlaces& places, int record, TextSpan span, FindingCode code,
                      std::string message);
// A finding over the first word of record: its keyword, or the unknown word.
Finding findingAtKeyword(const LineStore& store, const ScriptPlaces& places, int record,
                         FindingCode code, std::string message);
// A finding over the whole of record, keyword and text.
Finding findingOnRecord(const ScriptPlaces& places, int record, FindingCode code,
                        std::string message);
