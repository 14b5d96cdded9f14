#include <algorithm>
#include <string>

#include "lsp/features.h"
#include "platform/cp437_text.h"
#include "script/script_writer.h"

namespace {

// Why a document is not formatted: formatting is a load and a save, and a
// save of what the reader could not load whole would lose some of it.
void refuseWhenNotWhole(const ScriptView& view) {
    const auto refuse = [](const std::string& why) {
        throw RequestError(error_code::REQUEST_FAILED, "The script is not formatted: " + why);
    };
    if (!view.loaded()) {
        refuse(view.load().reason() + ".");
    }
    const ScriptFit& fit = view.load().fit;
    if (!fit.complete()) {
        std::string why = "it " + loadSummary(view.records(), fit);
        for (const std::string& sentence : leftOutSentences(fit)) {
            why += " " + sentence;
        }
        refuse(why);
    }
    if (!view.representable()) {
        refuse("it holds characters that code page 437 lacks, which a script file cannot hold.");
    }
}

// The writer's text with the document's own line ends.
std::string formattedText(const ScriptView& view) {
    std::string text = cp437ToUtf8(formatScript(view.store()));
    if (lineEndOf(view.document().text()) == "\n") {
        std::erase(text, '\r');  // the writer puts CR only before LF, and texts hold none
    }
    return text;
}

bool isLineStart(const std::string& text, std::size_t offset) {
    return offset == 0 || text[offset - 1] == '\n';
}

}  // namespace

Json formattingEdits(const ScriptView& view) {
    refuseWhenNotWhole(view);
    const std::string& before = view.document().text();
    const std::string after = formattedText(view);
    if (before == after) {
        return Json::array();
    }
    // One edit from the first line that differs to the last: the lines
    // around it stay untouched, so that the client keeps its marks there.
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head]) {
        ++head;
    }
    while (!isLineStart(before, head)) {
        --head;
    }
    std::size_t tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    while (tail > 0 && !isLineStart(before, before.size() - tail)) {
        --tail;
    }
    const Range range = view.document().rangeOf(head, before.size() - tail, view.encoding());
    return Json::array(
        {{{"range", toJson(range)}, {"newText", after.substr(head, after.size() - tail - head)}}});
}
