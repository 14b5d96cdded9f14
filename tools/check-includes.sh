#!/usr/bin/env bash
# Usage: tools/check-includes.sh [SOURCE_ROOT]
# Fails on an include in a layer folder whose path climbs: one with a "." or
# ".." part ("../screen/x.h", "./x.h", "sim/../editor/x.h"). Each layer
# compiles against an include tree of its own that holds only the folders it
# may use, but a relative path is read from the including file's folder, so
# it reaches any folder whatever the tree holds. Every finding is printed as
# file:line: text. SOURCE_ROOT is the top of the source tree (this one when
# none is given).
set -euo pipefail
source "$(dirname "$0")/layers.sh"
root=${1:-"$(dirname "$0")/.."}
cd "$root"
layers=()
for folder in "${ZEMLOR_LAYER_FOLDERS[@]}"; do
    [ -d "$folder" ] && layers+=("$folder")
done
[ ${#layers[@]} -eq 0 ] && exit 0
# An include of either form whose path starts with, or holds, a "." or ".."
# part.
climbing='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*/)?\.\.?/'
status=0
found=$(grep -rnE --include='*.cpp' --include='*.h' "$climbing" "${layers[@]}") || status=$?
if [ "$status" -eq 0 ]; then
    echo "Includes that climb out of their folder's include tree; name the folder instead" \
        "(\"screen/x.h\"):" >&2
    echo "$found" >&2
    exit 1
fi
# grep finds nothing with 1; anything above is a failure of its own.
[ "$status" -eq 1 ] || exit "$status"
