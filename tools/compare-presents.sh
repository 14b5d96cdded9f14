#!/usr/bin/env bash
# Shows that a change left every screen as it was: runs each unit test on its
# own with ZEMLOR_PRESENT_DUMP set, so that the scripted terminal appends every
# frame it is given (cells and cursor), and joins the frames of all tests,
# sorted by test name, into one file. Each test's frames follow a line
# "== Suite.Name <n> bytes ==".
#
#   bash tools/compare-presents.sh BEFORE.bin      records the working tree and
#                                                  compares it with BEFORE.bin
#   bash tools/compare-presents.sh --record OUT    only records, into OUT
#
# A comparison checks every test that both recordings have, names the tests
# only one of them has, and passes when all common tests showed the same
# frames byte for byte. The recording of the working tree is left in
# $build/presents-after.bin (identical to BEFORE.bin when the tests are the
# same). Builds zemlor_tests with the sanitizers in build-presents, or in
# the directory named by ZEMLOR_PRESENT_BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."

# Tests whose screens differ from run to run (they show a path with the
# process id in it), left out of every recording.
unsteady='^DosShell\.InterpreterThatCannotBeStartedIsSaidOnRow24'
frame_bytes=$((80 * 25 * 2 + 16))
build=${ZEMLOR_PRESENT_BUILD:-build-presents}

usage() {
    echo "usage: $0 BEFORE.bin | --record OUT.bin" >&2
    exit 2
}

build_tests() {
    cmake -S . -B "$build" -DZEMLOR_SANITIZE=ON >/dev/null
    cmake --build "$build" --target zemlor_tests -j "$(nproc)" >"$build/presents-build.log" 2>&1 ||
        { cat "$build/presents-build.log" >&2; exit 1; }
}

# Prints the full name of every test, one a line, sorted.
list_tests() {
    "$build/tests/zemlor_tests" --gtest_list_tests | awk '
        /^[^ ]/ { suite = $1; next }
        /^  /   { print suite $1 }' | grep -Ev "$unsteady" | LC_ALL=C sort
}

# Runs every test named in $1 alone, in parallel, each into $2/<line>.bin.
# The frames go through a pipe (descriptor 3) so that a test that limits the
# size of the files it writes does not cut them short.
run_each() {
    local names=$1 out=$2
    mkdir -p "$out"
    # shellcheck disable=SC2016 # the inner shell expands them
    awk '{ print NR " " $0 }' "$names" |
        xargs -P "$(nproc)" -L 1 sh -c '
            { ZEMLOR_PRESENT_DUMP=/dev/fd/3 "$0" --gtest_filter="$3" 3>&1 >"$1/$2.log" 2>&1
              echo $? >"$1/$2.status"; } | cat >"$1/$2.bin"
            [ "$(cat "$1/$2.status")" = 0 ] ||
                { echo "failed: $3 (see $1/$2.log)" >&2; exit 255; }' \
            "$build/tests/zemlor_tests" "$out"
}

# Writes the recording of the tests in $1 (run into $2) to $3.
join_dumps() {
    local names=$1 dir=$2 target=$3 n=0 name
    : >"$target"
    while IFS= read -r name; do
        n=$((n + 1))
        printf '== %s %d bytes ==\n' "$name" "$(stat -c %s "$dir/$n.bin")" >>"$target"
        cat "$dir/$n.bin" >>"$target"
    done <"$names"
}

# Records the working tree into $1.
record() {
    local target=$1 work="$build/presents-work"
    build_tests
    rm -rf "$work"
    mkdir -p "$work"
    list_tests >"$work/names"
    run_each "$work/names" "$work/runs"
    join_dumps "$work/names" "$work/runs" "$target"
}

# Prints $3 bytes of file $1 from offset $2.
bytes_of() {
    dd if="$1" bs=1M iflag=skip_bytes,count_bytes skip="$2" count="$3" status=none
}

# Splits recording $1 into one file per test in directory $2 (named by the
# test) and prints the test names.
split_dump() {
    local dump=$1 dir=$2 offset=0 total header name bytes
    total=$(stat -c %s "$dump")
    mkdir -p "$dir"
    while [ "$offset" -lt "$total" ]; do
        header=$(bytes_of "$dump" "$offset" 1024 | head -n 1)
        read -r _ name bytes _ <<<"$header"
        offset=$((offset + ${#header} + 1))
        bytes_of "$dump" "$offset" "$bytes" >"$dir/${name//\//_}"
        offset=$((offset + bytes))
        echo "$name"
    done
}

# Prints frame $2 of file $1 as 25 rows of text (characters beyond ASCII as
# dots) and the cursor as row, column, start and end line.
show_frame() {
    od -An -v -tu1 -w160 -j $(($2 * frame_bytes)) -N "$frame_bytes" "$1" | awk '
        NR <= 25 { row = ""
                   for (i = 1; i <= NF; i += 2) row = row sprintf("%c", ($i >= 32 && $i < 127) ? $i : 46)
                   print "  |" row "|"; next }
        { printf "  cursor %d %d %d %d\n", $1, $5, $9, $13 }'
}

# Says where per-test files $1 and $2 first differ.
explain() {
    local before=$1 after=$2 byte frame
    byte=$(cmp "$before" "$after" 2>/dev/null | awk '{ sub(",", "", $5); print $5 }' || true)
    if [ -z "$byte" ]; then
        echo "  one run showed more frames: $(stat -c %s "$before") bytes of them before," \
            "$(stat -c %s "$after") after"
        return
    fi
    frame=$(((byte - 1) / frame_bytes))
    echo "  frame $frame differs (cells and cursor; attributes are not shown). Before:"
    show_frame "$before" "$frame"
    echo "  after:"
    show_frame "$after" "$frame"
}

compare() {
    local before=$1 after="$build/presents-after.bin" work="$build/presents-compare" name
    local common=0 differ=0
    record "$after"
    if cmp -s "$before" "$after"; then
        echo "the same frames: $after is byte for byte $before"
        return 0
    fi
    rm -rf "$work"
    mkdir -p "$work"
    split_dump "$before" "$work/before" | LC_ALL=C sort >"$work/before.names"
    split_dump "$after" "$work/after" | LC_ALL=C sort >"$work/after.names"
    comm -23 "$work/before.names" "$work/after.names" | sed 's/^/only before: /'
    comm -13 "$work/before.names" "$work/after.names" | sed 's/^/only after: /'
    while IFS= read -r name; do
        common=$((common + 1))
        if ! cmp -s "$work/before/${name//\//_}" "$work/after/${name//\//_}"; then
            differ=$((differ + 1))
            echo "DIFFERS: $name"
            explain "$work/before/${name//\//_}" "$work/after/${name//\//_}"
        fi
    done < <(comm -12 "$work/before.names" "$work/after.names")
    echo "$common tests in both recordings, $differ with other frames"
    [ "$differ" -eq 0 ]
}

case ${1:-} in
--record)
    [ $# -eq 2 ] || usage
    record "$2"
    ;;
"" | -*) usage ;;
*)
    [ $# -eq 1 ] || usage
    [ -f "$1" ] || { echo "$0: no recording at $1" >&2; exit 2; }
    compare "$(realpath "$1")"
    ;;
esac
