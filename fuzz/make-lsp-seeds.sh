#!/usr/bin/env bash
# Writes the seeds of the language server's fuzz target into fuzz/corpus/lsp:
# conversations as a client writes them, each body framed with its
# Content-Length, and one list of bodies separated by NUL bytes, which the
# target hands to the server after an initialize of its own. Run it again
# after changing a conversation here; the seeds are committed.
set -euo pipefail
export LC_ALL=C # so that ${#body} counts bytes
cd "$(dirname "$0")/corpus"
mkdir -p lsp

frame() {
    local body
    for body in "$@"; do
        printf 'Content-Length: %d\r\n\r\n%s' "${#body}" "$body"
    done
}

uri='file:///q/survey.q-a'
document="{\"textDocument\":{\"uri\":\"$uri\"}"
request() { printf '{"jsonrpc":"2.0","id":%s,"method":"%s","params":%s}' "$1" "$2" "$3"; }
notify() { printf '{"jsonrpc":"2.0","method":"%s","params":%s}' "$1" "$2"; }
# The params of a request at a line and character of the document, and more fields.
at() { printf '%s,"position":{"line":%d,"character":%d}%s}' "$document" "$1" "$2" "${3:-}"; }
range() { printf '{"start":{"line":%d,"character":%d},"end":{"line":%d,"character":%d}}' "$@"; }
opened() {
    notify textDocument/didOpen \
        "{\"textDocument\":{\"uri\":\"$uri\",\"languageId\":\"qa\",\"version\":1,\"text\":\"$1\"}}"
}
# A change of version $1: the text $2, in the range $3 if there is one.
changed() {
    local where=${3:+\"range\":$3,}
    notify textDocument/didChange \
        "{\"textDocument\":{\"uri\":\"$uri\",\"version\":$1},\"contentChanges\":[{$where\"text\":\"$2\"}]}"
}
initialize() { request 1 initialize "{\"capabilities\":{\"general\":{\"positionEncodings\":[$1]}}}"; }

# A question, a choice, an If with its Else and Endif, a keyword in other
# letters and the answers written out: every feature has something to say.
script='Display \"Do you like it (Y/N)? \"\n'
script+='GetChoice YN 1\n'
script+='If 1 = \"Y\"\n'
script+='Display \"|Good.\"\n'
script+='Ask 40 2\n'
script+='else\n'
script+='Display \"|Sorry.\"\n'
script+='Endif\n'
script+='OutputAnswer \"Answer: \" 1\n'
script+='ListAnswer 2\n'
script+='Quit\n'

everyRequest=(
    "$(request 2 textDocument/hover "$(at 1 3)")"
    "$(request 3 textDocument/completion "$(at 4 0)")"
    "$(request 4 textDocument/definition "$(at 2 3)")"
    "$(request 5 textDocument/references "$(at 8 24 ',"context":{"includeDeclaration":true}')")"
    "$(request 6 textDocument/documentHighlight "$(at 9 11)")"
    "$(request 7 textDocument/documentSymbol "$document}")"
    "$(request 8 textDocument/foldingRange "$document}")"
    "$(request 9 textDocument/formatting "$document,\"options\":{\"tabSize\":4,\"insertSpaces\":true}}")"
    "$(request 10 textDocument/codeAction "$document,\"range\":$(range 5 0 7 0),\"context\":{\"diagnostics\":[]}}")"
)
open=$(opened "$script")
insert=$(changed 2 x "$(range 3 10 3 10)")
remove=$(changed 3 '' "$(range 3 10 3 11)")
whole=$(changed 4 'If 1 = \"Y\"\nDisplay \"|Yes\"\n')
shutdown=$(request 99 shutdown null)
exit=$(notify exit null)

frame "$(initialize '')" "$(notify initialized '{}')" "$open" "${everyRequest[@]}" "$insert" \
    "${everyRequest[0]}" "$remove" "$whole" "${everyRequest[@]:6:3}" \
    "$(notify textDocument/didClose "$document}")" "$shutdown" "$exit" >lsp/session-utf-16

# Characters beyond ASCII, one of them beyond the code page and beyond the
# 16 bits of UTF-16, and lines ended by CR LF, in the other encodings.
foreign='Display \"Caf\u00e9 \ud83d\ude00?\"\r\nAsk 20 1\r\nIf 1 = \"\u00e9\"\r\nEndif\r\n'
for encoding in utf-8 utf-32; do
    frame "$(initialize "\"$encoding\"")" "$(opened "$foreign")" \
        "$(request 2 textDocument/hover "$(at 0 13)")" "$(changed 2 '\u00fc' "$(range 0 12 0 14)")" \
        "${everyRequest[@]:1}" "$shutdown" "$exit" >"lsp/session-$encoding"
done

# The lifecycle out of order: a request before initialize, a second
# initialize, requests after shutdown, an exit without shutdown.
frame "$(request 1 textDocument/hover "$(at 0 0)")" "$(initialize '')" "$(initialize '')" \
    "$open" "$shutdown" "${everyRequest[0]}" "$open" "$exit" >lsp/lifecycle

# Headers that are not as they should be, each followed by a good message,
# and last a length beyond what the server takes, which swallows the rest.
{
    printf 'Content-Length: twelve\r\n\r\n'
    frame "$(initialize '')"
    printf 'no header here\r\n\r\n'
    frame "$open"
    printf 'Content-Type: application/vscode-jsonrpc\r\n\r\n'
    frame "${everyRequest[6]}"
    printf 'Content-Length: 99999999999999999999999\r\n\r\n{}'
} >lsp/broken-headers

# Lengths that are no number with bodies that run into the next header, on
# the same line and after line ends, each followed by good messages.
{
    printf 'Content-Length: abc\r\n\r\n%s' "$(initialize '')"
    frame "$(initialize '')" "$open"
    printf 'Content-Type: x\r\n\r\n{\n"a": 1\n}content-length: 2\r\n\r\n{}'
    printf 'Content-Length: 1e3\r\n\r\n%s' "${everyRequest[6]}"
    frame "${everyRequest[0]}" "$shutdown" "$exit"
} >lsp/lost-lengths

# Nesting beyond what the server reads: params of arrays and of objects, a
# request whose id stands before them, and a message just within the limit.
nested() { printf "%${2}s" '' | sed "s/ /$1/g"; }
deepArrays="$(nested '[' 80)$(nested ']' 80)"
deepObjects="$(nested '{"a":' 80)1$(nested '}' 80)"
withinLimit="$(nested '[' 62)$(nested ']' 62)"
frame "$(initialize '')" "$open" "$(request 2 textDocument/hover "$deepArrays")" \
    "$(notify textDocument/didChange "$deepObjects")" "$(request 3 textDocument/hover "$withinLimit")" \
    "${everyRequest[0]}" "$shutdown" "$exit" >lsp/deep-nesting

# Versions and a process beyond 32 bits and at their edges.
frame "$(request 1 initialize '{"processId":4294967297,"capabilities":{}}')" \
    "$(opened "$script" | sed 's/"version":1/"version":1099511627776/')" \
    "$(opened "$script" | sed 's/"version":1/"version":2147483647/')" \
    "$(changed -2147483649 x "$(range 0 0 0 0)")" "$(changed -2147483648 x "$(range 0 0 0 0)")" \
    "${everyRequest[0]}" "$shutdown" "$exit" >lsp/wide-numbers

# Bodies that are not JSON, or JSON that is no message, and requests about
# a document that is not open and at a place that is none.
frame "$(initialize '')" '{"jsonrpc":"2.0","id":2,"method":' '[1,2]' '{"jsonrpc":"1.0","id":3}' \
    '{"jsonrpc":"2.0","id":4.5,"method":"shutdown"}' '{"jsonrpc":"2.0","id":5,"result":null}' \
    "$(request 6 textDocument/hover "$(at 0 0 | sed 's#q/survey#none#')")" \
    "$open" "$(request 7 textDocument/hover "$(at -1 0)")" >lsp/not-json

{
    printf '\0'
    for body in "$open" "${everyRequest[@]}" "$insert" "$whole" "${everyRequest[@]:6:3}" \
        "$(request 11 textDocument/hover "$deepArrays")"; do
        printf '%s\0' "$body"
    done
    printf '%s' "$shutdown"
} >lsp/bodies
