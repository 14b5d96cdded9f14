#include <algorithm>
#include <string>
#include <vector>

#include "analysis/check_script.h"
#include "analysis/if_blocks.h"
#include "lsp/features.h"
#include "script/command_table.h"

// Quick fixes, offered only where the fix is certain: the script loaded
// whole (a fix computed on a cut script could fall where the cut was), and,
// where the fix depends on the If structure, every If paired with its Endif.

namespace {

struct Fix {
    std::string title;
    Range site;  // where the fix applies: the request's range must touch its lines
    Range replaced;
    std::string newText;
    std::string diagnosticCode;  // the diagnostics at the site it fixes; empty: none
};

bool touchesLines(Range a, Range b) {
    return a.start.line <= b.end.line && b.start.line <= a.end.line;
}

std::string textOf(const ScriptView& view, Range range) {
    const TextDocument& document = view.document();
    const std::size_t from = document.offsetOf(range.start, view.encoding());
    return document.text().substr(from, document.offsetOf(range.end, view.encoding()) - from);
}

// A keyword written in other letters than the command table's.
void addKeywordFixes(const ScriptView& view, std::vector<Fix>& fixes) {
    for (int record = 0; record < view.records(); ++record) {
        const CommandCode code = view.store().lines[record].code;
        if (!isCommandCode(code)) {
            continue;
        }
        const Range keyword = view.rangeOfKeyword(record);
        const std::string written = textOf(view, keyword);
        if (written != commandKeyword(code)) {
            fixes.push_back({"Write " + written + " as " + commandKeyword(code), keyword, keyword,
                             commandKeyword(code), ""});
        }
    }
}

// An If that no Endif closes: one Endif at the end closes it where the run
// takes it to end anyway.
void addEndifFixes(const ScriptView& view, const IfPairing& pairing, std::vector<Fix>& fixes) {
    const std::string& text = view.document().text();
    const std::string_view lineEnd = lineEndOf(text);
    const bool endsLine = !text.empty() && (text.back() == '\n' || text.back() == '\r');
    const Range end = view.document().rangeOf(text.size(), text.size(), view.encoding());
    for (const IfBlock& block : pairing.blocks) {
        if (block.endifRecord < 0) {
            std::string endif = (endsLine ? "" : std::string(lineEnd)) + commandKeyword(CMD_ENDIF) +
                                std::string(lineEnd);
            fixes.push_back({"Add the missing Endif at the end",
                             view.rangeOfKeyword(block.ifRecord), end, endif, "if-structure"});
        }
    }
}

// The last record of the stretch after a Quit that the run never reaches:
// up to the Else or Endif that ends the part of the innermost If holding the
// Quit, or to the end.
int endOfDeadStretch(const ScriptView& view, const IfPairing& pairing, int quit) {
    int end = view.records();
    for (const IfBlock& block : pairing.blocks) {
        if (block.ifRecord < quit && quit < block.endifRecord) {
            end = std::min(end, block.elseRecord > quit ? block.elseRecord : block.endifRecord);
        }
    }
    return end - 1;
}

// The lines after a Quit, when the analysis finds they never run and they
// are file lines of their own (no record of them shares a line with a
// record that runs).
void addDeadLineFixes(const ScriptView& view, const IfPairing& pairing,
                      const std::vector<Finding>& findings, std::vector<Fix>& fixes) {
    const ScriptPlaces& places = view.load().places;
    for (int quit = 0; quit < view.records(); ++quit) {
        if (view.store().lines[quit].code != CMD_QUIT) {
            continue;
        }
        const int last = endOfDeadStretch(view, pairing, quit);
        if (last <= quit) {
            continue;
        }
        const int firstLine = places.lineOf(quit + 1);
        const int lastLine = places.lineOf(last);
        const bool ownLines = firstLine > places.lineOf(quit) &&
                              (last + 1 >= view.records() || places.lineOf(last + 1) > lastLine);
        const bool neverRuns = std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
            return f.code == FindingCode::Unreachable && f.line >= firstLine && f.line <= lastLine;
        });
        if (!ownLines || !neverRuns) {
            continue;
        }
        const Range lines = view.document().rangeOf(
            view.offsetOfLine(firstLine), view.offsetOfLine(lastLine + 1), view.encoding());
        fixes.push_back({"Remove the lines after the Quit of line " +
                             std::to_string(places.lineOf(quit)) + ", which never run",
                         lines, lines, "", "unreachable"});
    }
}

// The diagnostics of the request that the fix mends.
Json mendedDiagnostics(const Fix& fix, const Json& diagnostics) {
    Json mended = Json::array();
    if (!diagnostics.is_array() || fix.diagnosticCode.empty()) {
        return mended;
    }
    for (const Json& diagnostic : diagnostics) {
        if (diagnostic.is_object() && diagnostic.value("code", Json()) == fix.diagnosticCode &&
            diagnostic.contains("range")) {
            const Range at = rangeFrom(diagnostic["range"]);
            if (touchesLines(at, fix.site)) {
                mended.push_back(diagnostic);
            }
        }
    }
    return mended;
}

}  // namespace

Json codeActions(const ScriptView& view, const std::string& uri, Range range,
                 const Json& diagnostics) {
    Json actions = Json::array();
    if (!view.loaded() || !view.load().fit.complete()) {
        return actions;
    }
    std::vector<Fix> fixes;
    addKeywordFixes(view, fixes);
    const IfPairing pairing = pairIfs(view.store());
    if (pairing.strays.empty()) {
        addEndifFixes(view, pairing, fixes);
        const bool allClosed = std::none_of(pairing.blocks.begin(), pairing.blocks.end(),
                                            [](const IfBlock& b) { return b.endifRecord < 0; });
        if (allClosed) {
            addDeadLineFixes(view, pairing, checkLoadedScript(view.store(), view.load()), fixes);
        }
    }
    for (const Fix& fix : fixes) {
        if (!touchesLines(range, fix.site)) {
            continue;
        }
        Json edit = {{"range", toJson(fix.replaced)}, {"newText", fix.newText}};
        actions.push_back({{"title", fix.title},
                           {"kind", "quickfix"},
                           {"diagnostics", mendedDiagnostics(fix, diagnostics)},
                           {"isPreferred", true},
                           {"edit", {{"changes", {{uri, Json::array({edit})}}}}}});
    }
    return actions;
}
