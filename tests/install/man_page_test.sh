#!/usr/bin/env bash
# Usage: man_page_test.sh SOURCE_DIR ZEMLOR_BINARY
# The manual page renders without a single warning from either formatter, and
# names every option that `zemlor --help` lists.
set -euo pipefail
page=$1/docs/zemlor.1 zemlor=$2

lint=$(mandoc -T lint -W warning "$page" 2>&1) || status=$?
[ -z "$lint" ] && [ "${status:-0}" -eq 0 ] || { echo "mandoc -T lint:" >&2; echo "$lint" >&2; exit 1; }
groff=$(groff -man -ww -z "$page" 2>&1)
[ -z "$groff" ] || { echo "groff -man -ww -z:" >&2; echo "$groff" >&2; exit 1; }

missing=()
for option in $("$zemlor" --help | grep -oE -- '(^| |\[|\|)-(-[a-z]+|[a-zA-Z])' | grep -oE -- '-.*' | sort -u); do
    grep -qF -- "${option//-/\\-}" "$page" || missing+=("$option")
done
[ ${#missing[@]} -eq 0 ] || { echo "zemlor.1 does not name: ${missing[*]}" >&2; exit 1; }
echo "zemlor.1: no warnings; names every option of zemlor --help"
