#pragma once
// A TextEdit the server sent, applied to a document as a client applies it.
#include <string>

#include "lsp/features.h"

inline void applyEdit(TextDocument& document, const Json& edit, PositionEncoding encoding) {
    const Range range = rangeFrom(edit["range"]);
    document.replace(document.offsetOf(range.start, encoding),
                     document.offsetOf(range.end, encoding), edit["newText"].get<std::string>());
}
