#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time: the
# seconds given as the first argument (30 when none) for each target, from
# its seeds in fuzz/corpus (the reader from corpus/scripts, the key decoder
# from corpus/keys, the run without a terminal and the check's flow held
# against runs from corpus/runs, the language server from corpus/lsp), all at
# once.
# Exits non-zero when a fuzzer finds a crash, a broken invariant or an input
# that does not end within 10 seconds, and shows its output; the input that did
# it is left in the build directory, build-fuzz or the one named by
# ZEMLOR_FUZZ_BUILD.
#
#   bash fuzz/run-bounded.sh                30 seconds each
#   bash fuzz/run-bounded.sh 300            a longer search, five minutes each
#   bash fuzz/run-bounded.sh --build-only   builds them and runs nothing
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
build=${ZEMLOR_FUZZ_BUILD:-build-fuzz}
# A build directory of another generator starts afresh.
grep -qs '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt" ||
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DZEMLOR_FUZZ=ON -DZEMLOR_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" \
    --target zemlor_read_fuzz zemlor_key_fuzz zemlor_simulate_fuzz zemlor_flow_fuzz zemlor_lsp_fuzz
[ "$seconds" = --build-only ] && exit 0

# Runs fuzz target $1 from the seeds in fuzz/corpus/$2 with inputs of at most
# $3 bytes, and the dictionary fuzz/$4 when one is named, its output into
# $build/$1.log. New inputs go to a scratch corpus of the target's own,
# so that the seeds stay as they are.
fuzz() {
    local target=$1 seeds=fuzz/corpus/$2 work="$build/fuzz-corpus/$1"
    local words=()
    [ -n "${4:-}" ] && words=(-dict="fuzz/$4")
    mkdir -p "$work"
    "$build/fuzz/$target" "${words[@]}" -max_total_time="$seconds" -max_len="$3" -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$build/$target-" "$work" "$seeds" \
        >"$build/$target.log" 2>&1
}

# All at once, each on a core of its own; a failure shows the whole log.
fuzz zemlor_read_fuzz scripts 4096 &
reader=$!
fuzz zemlor_key_fuzz keys 256 &
decoder=$!
fuzz zemlor_simulate_fuzz runs 4096 &
simulator=$!
fuzz zemlor_flow_fuzz runs 4096 &
flow=$!
fuzz zemlor_lsp_fuzz lsp 16384 lsp.dict &
server=$!
status=0
for run in "zemlor_read_fuzz $reader" "zemlor_key_fuzz $decoder" \
    "zemlor_simulate_fuzz $simulator" "zemlor_flow_fuzz $flow" "zemlor_lsp_fuzz $server"; do
    read -r target pid <<<"$run"
    if wait "$pid"; then
        grep '^Done' "$build/$target.log" | sed "s/^/$target: /"
    else
        cat "$build/$target.log" >&2
        status=1
    fi
done
exit "$status"
