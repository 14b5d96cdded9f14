#!/usr/bin/env bash
# Builds the Debian package: an optimised build without tests in
# build-package, then CPack, which strips the program and works out the
# package's dependencies from the libraries it links. Prints the package's
# path, to be installed with apt-get install ./build-package/zemlor_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/need-packages.sh g++ cmake make libncurses-dev nlohmann-json3-dev dpkg-dev file
build=build-package
cmake -S . -B "$build" -DZEMLOR_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
log=$build/cpack.log
(cd "$build" && cpack -G DEB) >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
ls "$PWD/$build"/zemlor_*.deb
