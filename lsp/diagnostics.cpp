/*
 * Runs the script checker over a loaded view and turns each finding into one protocol diagnostic,
 * in the checker's order, with its columns made a client range and its message converted from code
 * page 437 to UTF-8.
 */
#include "analysis/check_script.h"
#include "lsp/features.h"
#include "platform/cp437_text.h"

namespace {

// The protocol's DiagnosticSeverity.
int severityNumber(Severity severity) {
    switch (severity) {
        case Severity::Error:
            return 1;
        case Severity::Warning:
            return 2;
        case Severity::Note:
            break;
    }
    // A Note leaves the switch by its break and ends here.
    return 3;
}

}  // namespace

Json diagnosticsOf(const ScriptView& view) {
    Json diagnostics = Json::array();
    for (const Finding& finding : checkLoadedScript(view.store(), view.load())) {
        diagnostics.push_back({
            {"range", toJson(view.rangeOfColumns(finding.line, finding.column, finding.endColumn))},
            {"severity", severityNumber(finding.severity())},
            {"code", codeName(finding.code)},
            {"source", "zemlor"},
            {"message", cp437ToUtf8(finding.message)},
        });
    }
    return diagnostics;
}
