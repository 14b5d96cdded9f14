// Usage: node grammar_test.js GRAMMAR
// Tokenizes a sample script with the TextMate grammar, by the engine that
// VS Code uses, and checks the innermost scope of chosen tokens.
"use strict";
const fs = require("fs");
const path = require("path");
const vsctm = require("vscode-textmate");
const oniguruma = require("vscode-oniguruma");

const grammarPath = process.argv[2];
const wasm = fs.readFileSync(path.join(path.dirname(require.resolve("vscode-oniguruma")), "onig.wasm"));

const lines = [
  'Display "Hi|there"',
  "Ask 40 1",
  "Hello world",
  "GetChoice ABC 2",
  "SetFlag A1 on",
  'If 1 = "Y"',
  "Else Endif",
  'display "Quit in" bogus QUIT',
  "5 Ask-x",
  '"Hi" Quit',
  'LogEntry "open',
  "Quit",
];

// Line (from 1), the token's text, its innermost scope. A text that occurs
// twice on its line names its first token.
const expected = [
  [1, "Display", "keyword.control.qa"],
  [1, '"', "string.quoted.double.qa"],
  [1, "Hi", "string.quoted.double.qa"],
  [1, "|", "constant.character.escape.qa"],
  [1, "there", "string.quoted.double.qa"],
  [2, "Ask", "keyword.control.qa"],
  [2, "40", "constant.numeric.qa"],
  [2, "1", "constant.numeric.qa"],
  [3, "Hello", "invalid.illegal.qa"],
  [3, "world", "invalid.illegal.qa"],
  [4, "GetChoice", "keyword.control.qa"],
  [4, "ABC", "variable.parameter.qa"],
  [4, "2", "constant.numeric.qa"],
  [5, "SetFlag", "keyword.control.qa"],
  [5, "A1", "variable.parameter.qa"],
  [5, "on", "constant.language.qa"],
  [6, "If", "keyword.control.qa"],
  [6, "=", "keyword.operator.qa"],
  [6, "Y", "string.quoted.double.qa"],
  [7, "Else", "keyword.control.qa"],
  [7, "Endif", "keyword.control.qa"],
  [8, "display", "keyword.control.qa"],
  [8, "Quit in", "string.quoted.double.qa"],
  [8, "bogus", "invalid.illegal.qa"],
  [8, "QUIT", "keyword.control.qa"],
  [9, "5", "invalid.illegal.qa"],
  [9, "Ask-x", "invalid.illegal.qa"],
  [10, '"Hi"', "invalid.illegal.qa"],
  [10, "Quit", "keyword.control.qa"],
  [11, "open", "string.quoted.double.qa"],
  [12, "Quit", "keyword.control.qa"],
];

async function main() {
  await oniguruma.loadWASM(wasm.buffer.slice(wasm.byteOffset, wasm.byteOffset + wasm.byteLength));
  const registry = new vsctm.Registry({
    onigLib: Promise.resolve({
      createOnigScanner: (patterns) => new oniguruma.OnigScanner(patterns),
      createOnigString: (s) => new oniguruma.OnigString(s),
    }),
    loadGrammar: async (scopeName) =>
      scopeName === "source.qa"
        ? vsctm.parseRawGrammar(fs.readFileSync(grammarPath, "utf8"), grammarPath)
        : null,
  });
  const grammar = await registry.loadGrammar("source.qa");
  const json = JSON.parse(fs.readFileSync(grammarPath, "utf8"));
  const failures = [];
  if (json.scopeName !== "source.qa") failures.push(`scopeName ${json.scopeName}`);
  if (JSON.stringify(json.fileTypes) !== JSON.stringify(["q-a", "Q-A"])) {
    failures.push(`fileTypes ${JSON.stringify(json.fileTypes)}`);
  }

  const tokens = [];
  let state = vsctm.INITIAL;
  lines.forEach((line, index) => {
    const result = grammar.tokenizeLine(line, state);
    tokens.push(
      result.tokens.map((t) => ({
        text: line.slice(t.startIndex, t.endIndex),
        scope: t.scopes[t.scopes.length - 1],
      })),
    );
    state = result.ruleStack;
  });

  for (const [lineNumber, text, scope] of expected) {
    const token = tokens[lineNumber - 1].find((t) => t.text === text);
    const got = token ? token.scope : "(no such token)";
    if (got !== scope) {
      const all = tokens[lineNumber - 1].map((t) => `${JSON.stringify(t.text)}=${t.scope}`).join(" ");
      failures.push(`line ${lineNumber} ${JSON.stringify(text)}: got ${got}, want ${scope}; tokens: ${all}`);
    }
  }
  if (failures.length > 0) {
    failures.forEach((f) => console.error(f));
    process.exit(1);
  }
  console.log(`${expected.length} tokens scoped as expected`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
