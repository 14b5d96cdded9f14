#!/usr/bin/env bash
# Usage: match-committed.sh ZEMLOR_PICTURES SOURCE_DIR
# Makes the README's pictures afresh and compares them byte for byte with the
# committed ones in SOURCE_DIR/docs/pictures.
set -euo pipefail
program=${1:?usage: match-committed.sh ZEMLOR_PICTURES SOURCE_DIR}
source_dir=${2:?usage: match-committed.sh ZEMLOR_PICTURES SOURCE_DIR}
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$program" "$fresh"
status=0
for picture in editor.svg simulation.svg; do
    if ! cmp -s "$fresh/$picture" "$source_dir/docs/pictures/$picture"; then
        echo "docs/pictures/$picture differs from what the program shows now." >&2
        status=1
    fi
done
if [ "$status" -ne 0 ]; then
    echo "If the change of the screens is meant, make the pictures afresh with" >&2
    echo "    (cd $source_dir && $program docs/pictures)" >&2
    echo "and look at them before committing them." >&2
fi
exit "$status"
