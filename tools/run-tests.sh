#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test: the format check, unit tests, end-to-end tests in tmux, and
# a short fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/need-packages.sh g++ cmake make libncurses-dev libgtest-dev libgmock-dev tmux \
    clang libclang-rt-14-dev libbenchmark-dev clang-format
# The code follows .clang-format; a file that does not fails here first.
find app script screen menu editor commands sim platform tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run -Werror
jobs=$(nproc)
cmake -S . -B build-test -DZEMLOR_SANITIZE=ON -DZEMLOR_BENCHMARKS=ON >/dev/null
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"
if [ -f fuzz/run-bounded.sh ]; then
    bash fuzz/run-bounded.sh
fi
