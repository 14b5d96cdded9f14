#!/usr/bin/env bash
# Usage: script_manual_lint_test.sh SOURCE_DIR
# zemlor-script(5) renders without a single warning from either formatter.
set -euo pipefail
page=$1/docs/zemlor-script.5

lint=$(mandoc -T lint -W warning "$page" 2>&1) || status=$?
[ -z "$lint" ] && [ "${status:-0}" -eq 0 ] || { echo "mandoc -T lint:" >&2; echo "$lint" >&2; exit 1; }
groff=$(groff -man -ww -z "$page" 2>&1)
[ -z "$groff" ] || { echo "groff -man -ww -z:" >&2; echo "$groff" >&2; exit 1; }
echo "zemlor-script.5: no warnings from mandoc or groff"
