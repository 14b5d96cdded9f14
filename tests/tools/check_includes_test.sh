#!/usr/bin/env bash
# Usage: tests/tools/check_includes_test.sh SOURCE_ROOT
# The include check on a tree of its own: each line below is put alone into
# a file of a layer folder, and the check must refuse exactly the includes
# whose path climbs out of the folder's include tree, naming file and line.
set -euo pipefail
check="$1/tools/check-includes.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect VERDICT FILE LINE: the check of a tree that holds FILE with a first
# line and then LINE refuses it (VERDICT "refused", naming FILE:2) or not.
expect() {
    local verdict=$1 file=$2 line=$3 tree="$work/tree" status=0 said
    rm -rf "$tree"
    mkdir -p "$tree/$(dirname "$file")"
    printf '#pragma once\n%s\n' "$line" >"$tree/$file"
    said=$(bash "$check" "$tree" 2>&1) || status=$?
    if [ "$verdict" = refused ]; then
        if [ "$status" -ne 1 ] || ! grep -qF "$file:2:" <<<"$said"; then
            echo "FAIL: $file with '$line' should be refused (status $status): $said" >&2
            failures=$((failures + 1))
        fi
    elif [ "$status" -ne 0 ]; then
        echo "FAIL: $file with '$line' should pass (status $status): $said" >&2
        failures=$((failures + 1))
    fi
}

expect refused sim/run.cpp '#include "../screen/screen.h"'
expect refused editor/view.h '#include "./view_parts.h"'
expect refused cli/main.cpp '#include "sim/../editor/editor_keys.h"'
expect refused app/flow.cpp '  #  include <../platform/terminal.h>'
expect refused platform/a.cpp '#include"../x.h"'
expect passed sim/run.cpp '#include "screen/screen.h"'
expect passed sim/run.cpp '#include "run_parts.h"'
expect passed sim/run.cpp '#include <vector>'
expect passed sim/run.cpp '// the caller window, see ../screen/screen.h'
expect passed sim/run.cpp '#include "sim/x..y/z.h"'
expect passed tests/unit/x_test.cpp '#include "../support/temp_dir.h"'  # no layer

[ "$failures" -eq 0 ] && echo "check-includes: every case as expected"
exit "$failures"
