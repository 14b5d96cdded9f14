#!/usr/bin/env bash
# Usage: neovim_lsp_test.sh SOURCE_DIR ZEMLOR_BINARY
# Starts a headless neovim with no configuration but the README's lines for
# `zemlor lsp`, and lets neovim/driver.lua open a broken script and ask the
# server for diagnostics, hover, definition and formatting. What neovim
# received must match neovim/expected.txt.
set -euo pipefail
source_dir=$1
binary=$2
here=$source_dir/tests/editors/neovim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

command -v nvim >/dev/null || { echo "nvim is not installed (Debian: neovim)" >&2; exit 1; }

# The README's block is the configuration under test: the lines between its
# two markers, as a user pastes them. Anything there but one indented code
# block would not be what the reader sees as the code.
if ! awk '/^<!-- neovim lsp: begin -->$/ { inside = 1; found = 1; next }
          /^<!-- neovim lsp: end -->$/ { inside = 0 }
          inside && /^    / { print substr($0, 5); next }
          inside && /^$/ { print; next }
          inside { exit 1 }
          END { if (!found || inside) exit 1 }' "$source_dir/README.md" >"$work/init.lua" ||
    ! grep -q '"zemlor", "lsp"' "$work/init.lua"; then
    echo "README.md has no indented neovim block for zemlor lsp between its markers" >&2
    exit 1
fi

cp "$here/broken.q-a" "$work/"
# neovim keeps its state, log and swap files under these; none of the user's.
mkdir -p "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data \
    XDG_STATE_HOME=$work/home/state XDG_CACHE_HOME=$work/home/cache
export ZEMLOR_BINARY=$binary QA_SCRIPT=$work/broken.q-a QA_RESULT=$work/result.txt

status=0
timeout 60 nvim --headless --clean --cmd "luafile $work/init.lua" \
    -c "luafile $here/driver.lua" </dev/null >"$work/nvim.log" 2>&1 || status=$?
if [ $status -ne 0 ]; then
    if [ $status -eq 124 ]; then
        echo "neovim did not finish within 60 seconds" >&2
    else
        echo "neovim ended with status $status" >&2
    fi
    for log in "$work/result.txt" "$work/nvim.log"; do
        if [ -s "$log" ]; then
            printf -- '--- %s:\n%s\n' "$(basename "$log")" "$(cat "$log")" >&2
        fi
    done
    # The client's log tells what the server wrote on its standard error.
    find "$work/home" -name lsp.log -exec sh -c 'echo "--- lsp.log:"; tail -n 20 "$1"' _ {} \; >&2
    exit 1
fi
if ! diff -u "$here/expected.txt" "$work/result.txt"; then
    echo "neovim received other answers than neovim/expected.txt (diff above)" >&2
    exit 1
fi
echo "neovim received the expected diagnostics, hover, definition and formatting"
