#!/usr/bin/env bash
# Builds the editor and runs it on a copy of the bundled example scripts in
# build/examples, so that what is saved there never changes the source tree.
# The copy is made when it is missing and kept between runs; remove it for a
# fresh one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/need-packages.sh g++ cmake make libncurses-dev nlohmann-json3-dev
echo "Building zemlor in build/ (the first time takes a minute)..."
cmake -S . -B build -DZEMLOR_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)" >/dev/null
if [ ! -d build/examples ]; then
    cp -R examples build/examples
fi
where="The examples are a copy in $(pwd)/build/examples; remove it for a fresh one."
echo "$where"
cd build/examples
status=0
../zemlor || status=$?
echo "$where"
exit "$status"
