#!/usr/bin/env bash
# Usage: tools/run-clang-tidy.sh BUILD_DIR
# Runs clang-tidy with the checks of .clang-tidy over every source of the
# program and of the picture tool, with the compile commands of BUILD_DIR (configured with
# CMAKE_EXPORT_COMPILE_COMMANDS=ON). Every finding is an error here, so the
# test command stops on one; run clang-tidy by hand to see warnings only.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/layers.sh
build=${1:?usage: tools/run-clang-tidy.sh BUILD_DIR}
find "${ZEMLOR_LAYER_FOLDERS[@]}" tools/screen-pictures -name '*.cpp' -print0 |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy -p "$build" --quiet --warnings-as-errors='*' 2>/dev/null
