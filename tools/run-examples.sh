#!/usr/bin/env bash
# Builds the editor and runs it on the bundled example scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/need-packages.sh g++ cmake make libncurses-dev nlohmann-json3-dev
echo "Building zemlor in build/ (the first time takes a minute)..."
cmake -S . -B build -DZEMLOR_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)" >/dev/null
cd examples
exec ../build/zemlor
