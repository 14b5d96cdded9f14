/*
 * Turns the mends found in a script into edits that a client can apply. codeActions gathers the
 * keyword mends and those attached to findings, keeps the ones whose site shares a line with the
 * requested range, and pairs each with its matching diagnostics and text edits. Both kinds are
 * worked out from the view on each call, so nothing here is kept between requests.
 */
#include <optional>
#include <string>
#include <vector>

#include "analysis/check_script.h"
#include "analysis/mends.h"
#include "lsp/features.h"
#include "platform/cp437_text.h"

// Quick fixes: the mends of the analysis, offered on the lines of their
// sites, in the order the keyword mends and then the findings give them.

namespace {

struct Fix {
    // Refers into the lists held by codeActions, which must stay alive and unchanged while a Fix
    // is in use.
    const Mend& mend;
    std::optional<FindingCode> mends;  // the code of the diagnostics it mends; none: no finding
};

bool touchesLines(Range a, Range b) {
    return a.start.line <= b.end.line && b.start.line <= a.end.line;
}

// The diagnostics of the request that the fix mends.
Json mendedDiagnostics(const Fix& fix, Range site, const Json& diagnostics) {
    Json mended = Json::array();
    if (!diagnostics.is_array() || !fix.mends) {
        return mended;
    }
    const std::string code(codeName(*fix.mends));
    for (const Json& diagnostic : diagnostics) {
        // The object test comes first because value() throws on other types; a diagnostic without
        // a code yields null, which matches no name.
        if (diagnostic.is_object() && diagnostic.value("code", Json()) == code &&
            diagnostic.contains("range")) {
            const Range at = rangeFrom(diagnostic["range"]);
            if (touchesLines(at, site)) {
                mended.push_back(diagnostic);
            }
        }
    }
    return mended;
}

Json textEdits(const ScriptView& view, const Mend& mend) {
    Json edits = Json::array();
    for (const FileEdit& edit : mend.edits) {
        edits.push_back(
            {{"range", toJson(view.rangeOf(edit.range))}, {"newText", cp437ToUtf8(edit.text)}});
    }
    return edits;
}

}  // namespace

Json codeActions(const ScriptView& view, const std::string& uri, Range range,
                 const Json& diagnostics) {
    const FileLines file(view.bytes());
    const std::vector<Mend> keywordMends = keywordCaseMends(view.store(), view.load(), file);
    std::vector<Finding> findings = checkLoadedScript(view.store(), view.load());
    // Must run before the fixes are collected, since they point at the mends it puts into the
    // findings.
    addMends(findings, view.store(), view.load(), file);
    std::vector<Fix> fixes;
    fixes.reserve(keywordMends.size() + findings.size());
    for (const Mend& mend : keywordMends) {
        fixes.push_back({mend, std::nullopt});
    }
    for (const Finding& finding : findings) {
        if (finding.mend) {
            fixes.push_back({*finding.mend, finding.code});
        }
    }
    Json actions = Json::array();
    for (const Fix& fix : fixes) {
        const Range site = view.rangeOf(fix.mend.site);
        if (!touchesLines(range, site)) {
            continue;
        }
        actions.push_back({{"title", cp437ToUtf8(fix.mend.title)},
                           {"kind", "quickfix"},
                           {"diagnostics", mendedDiagnostics(fix, site, diagnostics)},
                           {"isPreferred", true},
                           {"edit", {{"changes", {{uri, textEdits(view, fix.mend)}}}}}});
    }
    return actions;
}
