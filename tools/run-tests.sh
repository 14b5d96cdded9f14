#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test: unit tests, end-to-end tests in tmux, and a short fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/need-packages.sh g++ cmake make libncurses-dev libgtest-dev libgmock-dev tmux \
    clang libclang-rt-14-dev libbenchmark-dev
jobs=$(nproc)
cmake -S . -B build-test -DZEMLOR_SANITIZE=ON -DZEMLOR_BENCHMARKS=ON >/dev/null
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"
if [ -f fuzz/run-bounded.sh ]; then
    bash fuzz/run-bounded.sh
fi
