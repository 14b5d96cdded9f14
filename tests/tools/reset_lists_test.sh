#!/usr/bin/env bash
# Usage: tests/tools/reset_lists_test.sh SOURCE_ROOT BUILD_DIR
# Every record a layer keeps for the whole run of the program (a variable in
# the writable data of its library) is named in that layer's reset header,
# <layer>/<layer>_reset.h, where the reset puts it back or says why it need
# not: so a record added to a layer cannot be left out of the reset that the
# tests start from. A layer that keeps none needs no reset.
set -euo pipefail
source "$1/tools/layers.sh"
build=$2
failures=0

# The variables in the writable data (.data, .bss) of a library, by their
# names without namespace, as "name" or "function()::name". Constant tables
# (.rodata, .data.rel.ro) and what the compiler and the sanitizers add are
# left out.
records_of() {
    objdump -t -C "$1" | awk -F'\t' 'NF >= 2 {
        n = split($1, field, " ")
        section = field[n]
        if (section !~ /^\.(bss|data)(\.|$)/ || section ~ /^\.data\.rel\.ro/) next
        split($2, size, " ")
        print substr($2, length(size[1]) + 2)
    }' | grep -v -e asan -e sancov -e '^\.' -e _GLOBAL__ -e 'guard variable' -e DW.ref -e '^$' |
        sed -e 's/(anonymous namespace):://g' -e 's/\[abi:cxx11\]//g' -e 's/^.*):://' | sort -u
}

# Records that are set once and never change, kept out of the lists.
constant_records=(
    FEATURES # lsp: the table of document features, built on its first use
)

for layer in "${ZEMLOR_LAYER_FOLDERS[@]}"; do
    library="$build/libzemlor_$layer.a"
    [ -f "$library" ] || { echo "no library $library" >&2; failures=$((failures + 1)); continue; }
    reset="$1/$layer/${layer}_reset.h"
    while IFS= read -r record; do
        [ -n "$record" ] || continue
        if printf '%s\n' "${constant_records[@]}" | grep -qx -- "$record"; then
            continue
        fi
        if [ ! -f "$reset" ]; then
            echo "$layer keeps \`$record\` but has no $layer/${layer}_reset.h" >&2
            failures=$((failures + 1))
        elif ! grep -q -- "\`$record\`" "$reset"; then
            echo "$layer/${layer}_reset.h does not name \`$record\`" >&2
            failures=$((failures + 1))
        fi
    done < <(records_of "$library")
done

if [ "$failures" -gt 0 ]; then
    echo "$failures records are missing from the reset lists" >&2
    exit 1
fi
