#!/usr/bin/env bash
# Usage: textmate_test.sh SOURCE_DIR WORK_DIR
# Installs the locked vscode-textmate and vscode-oniguruma into WORK_DIR (kept
# there while the lock file is unchanged) and runs the grammar test.
set -euo pipefail
source_dir=$1
work=$2
test_dir=$source_dir/tests/editors/textmate
mkdir -p "$work"
if ! cmp -s "$test_dir/package-lock.json" "$work/package-lock.json" || [ ! -d "$work/node_modules" ]; then
    rm -rf "$work/node_modules"
    cp "$test_dir/package.json" "$test_dir/package-lock.json" "$work/"
    (cd "$work" && npm ci --no-audit --no-fund --loglevel=error)
fi
cp "$test_dir/grammar_test.js" "$work/"
node "$work/grammar_test.js" "$source_dir/editors/textmate/qa.tmLanguage.json"
