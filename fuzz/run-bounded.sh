#!/usr/bin/env bash
# Builds the reader's fuzz target with clang in build-fuzz and runs it for a
# bounded time (30 seconds, or the seconds given as the first argument) from
# the seed scripts in fuzz/corpus. Exits non-zero when the fuzzer finds a
# crash or a broken invariant; the input that did it is left in build-fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DZEMLOR_FUZZ=ON -DZEMLOR_TESTS=OFF >/dev/null
cmake --build "$build" --target zemlor_read_fuzz -j "$(nproc)"
# New inputs go to a scratch corpus, so that the committed seeds stay as they are.
work="$build/fuzz-corpus"
mkdir -p "$work"
"$build/fuzz/zemlor_read_fuzz" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$build/" "$work" fuzz/corpus
