#pragma once
// What the server answers about one version of a document, each feature in a
// file of its own. A feature reads the script through a ScriptView and
// answers in the protocol's JSON; it throws RequestError where the request
// cannot be answered.
#include <string>

#include "lsp/language_server.h"
#include "lsp/protocol.h"
#include "lsp/script_view.h"

// The diagnostics of textDocument/publishDiagnostics: the findings of check.
Json diagnosticsOf(const ScriptView& view);

// textDocument/hover: a Hover, or null where there is nothing to say.
Json hoverAt(const ScriptView& view, Position position, const ClientOptions& client);

// textDocument/completion: a list of CompletionItems.
Json completionsAt(const ScriptView& view, Position position, const ClientOptions& client);

// textDocument/definition, references and documentHighlight, from a
// variable number: Locations, Locations and DocumentHighlights.
Json definitionsAt(const ScriptView& view, Position position, const std::string& uri);
Json referencesAt(const ScriptView& view, Position position, const std::string& uri,
                  bool includeDeclaration);
Json highlightsAt(const ScriptView& view, Position position);

// textDocument/documentSymbol and foldingRange.
Json documentSymbols(const ScriptView& view);
Json foldingRanges(const ScriptView& view);

// textDocument/formatting: TextEdits that make the document what the
// writer writes after the reader read it.
Json formattingEdits(const ScriptView& view);

// textDocument/codeAction: the quick fixes for a range and the diagnostics
// the client sends with it.
Json codeActions(const ScriptView& view, const std::string& uri, Range range,
                 const Json& diagnostics);
