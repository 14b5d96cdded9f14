#!/usr/bin/env bash
# Usage: vim_test.sh SOURCE_DIR ZEMLOR_BINARY [VIM]
# Runs vim_checks.vim in a headless vim (or neovim) with the syntax files of
# editors/vim, on sample scripts made here, and checks the bytes they are
# written back with.
set -euo pipefail
source_dir=$1
binary=$2
vim=${3:-vim}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Keywords in three letter cases, a text with "|", numbers, the words after
# GetChoice and SetFlag, ON, =, and words the reader makes commands of their own.
printf '%s\r\n' \
    'Display "Hi|there"' \
    'Ask 40 1' \
    'Hello world' \
    'GetChoice ABC 2' \
    'SetFlag A1 on' \
    'If 1 = "Y"' \
    'display "Quit in" bogus QUIT' \
    'ASK 20 1 A2' \
    'on off' \
    'SetFlag A1 B2 Endif' \
    '5 Quit' \
    '  -1' \
    '  Endif' >sample.q-a
for name in lower.q-a UPPER.Q-A mixed.Q-a other.q-A not-a-script.qa; do
    printf 'Quit\r\n' >"$name"
done
# é is 0x82 in code page 437.
printf 'Display "Caf\x82"\r\nQuit\r\n' >cp437.q-a
cp cp437.q-a cp437.expected
# A last line without its line end keeps it missing.
printf 'Quit\r\nEndif' >noeol.q-a
cp noeol.q-a noeol.expected
printf 'Hello\r\nIf 1 = "Y"\r\n' >bad.q-a

export QA_RESULT=$work/result
PATH=$(dirname "$binary"):$PATH
if [ "$(basename "$vim")" = nvim ]; then
    "$vim" --headless -u NONE -i NONE --cmd "set rtp^=$source_dir/editors/vim" \
        -c 'filetype plugin on | syntax on' -S "$source_dir/tests/editors/vim_checks.vim" </dev/null
else
    LC_ALL=C.UTF-8 "$vim" -Nu NONE -i NONE -es --cmd 'set encoding=utf-8' \
        --cmd "set rtp^=$source_dir/editors/vim" \
        -c 'filetype plugin on | syntax on' -S "$source_dir/tests/editors/vim_checks.vim" </dev/null || true
fi
[ -f result ] || { echo "vim wrote no result" >&2; exit 1; }
status=0
if ! grep -qx "passed [0-9]*" result; then
    cat result >&2
    status=1
fi
for name in cp437 noeol; do
    if ! cmp "$name.q-a" "$name.expected"; then
        echo "$name.q-a changed after :w:" >&2
        od -c "$name.q-a" >&2
        status=1
    fi
done
[ $status -eq 0 ] && cat result
exit $status
