#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test: the format and include checks, clang-tidy, unit tests, end-to-end tests in
# tmux, and a short fuzz run of every fuzz target at once (5 seconds; for a longer search
# run `bash fuzz/run-bounded.sh 300`). The tests are built as Debug: unoptimised,
# so that they build fast, and with assertions on. The build goes to
# build-test, or to the directory named by ZEMLOR_TEST_BUILD; the fuzz build
# to build-fuzz, or to the one named by ZEMLOR_FUZZ_BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/need-packages.sh g++ cmake make ninja-build libncurses-dev libgtest-dev libgmock-dev \
    nlohmann-json3-dev tmux clang libclang-rt-14-dev libbenchmark-dev clang-format clang-tidy \
    dpkg-dev file mandoc groff-base lintian bash-completion vim nano nodejs neovim
# Some builds of nodejs bring npm with them; Debian's own comes as a package.
command -v npm >/dev/null || bash tools/need-packages.sh npm
# The code follows .clang-format; a file that does not fails here first.
source tools/layers.sh
find "${ZEMLOR_LAYER_FOLDERS[@]}" tests bench fuzz tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run -Werror
# An include that climbs ("../screen/x.h") would get around the layers' include trees.
bash tools/check-includes.sh
jobs=$(nproc)
build=${ZEMLOR_TEST_BUILD:-build-test}
export ZEMLOR_FUZZ_BUILD=${ZEMLOR_FUZZ_BUILD:-build-fuzz}
# The fuzz targets build with clang beside the tests, so that neither waits
# for the other.
mkdir -p "$ZEMLOR_FUZZ_BUILD"
fuzz_log="$ZEMLOR_FUZZ_BUILD/build.log"
bash fuzz/run-bounded.sh --build-only >"$fuzz_log" 2>&1 &
fuzz_builder=$!
# Ninja starts every compile at once, where Make builds a layer only after
# the layers below it. A build directory of another generator starts afresh.
grep -qs '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt" ||
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEMLOR_SANITIZE=ON \
    -DZEMLOR_BENCHMARKS=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$build" -j "$jobs"
# The checks of .clang-tidy, every finding an error.
bash tools/run-clang-tidy.sh "$build"
wait "$fuzz_builder" || { cat "$fuzz_log" >&2; exit 1; }
ctest --test-dir "$build" --output-on-failure -j "$jobs"
bash fuzz/run-bounded.sh 5
