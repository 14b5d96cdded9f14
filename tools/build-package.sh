#!/usr/bin/env bash
# Builds the Debian package: an optimised build without tests in
# build-package, compiled and linked with the flags Debian builds its
# packages with (dpkg-buildflags, with every hardening feature), then CPack,
# which strips the program and works out the package's dependencies from the
# libraries it links; lintian checks the result. The package names whoever
# makes it as its maintainer, from DEBFULLNAME and DEBEMAIL as Debian's own
# tools take them. Prints the package's path, to be installed with
# apt-get install ./build-package/zemlor_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DEBEMAIL:-}" ] || { [ -z "${DEBFULLNAME:-}" ] && [[ $DEBEMAIL != *'<'*'>' ]]; }; then
    cat >&2 <<'MESSAGE'
The package names whoever makes it as its maintainer, and signs its Debian
changelog with that name. Set them as for Debian's own tools, with an address
of a real domain (lintian refuses hosts such as localhost), for example:
    DEBFULLNAME='Ada Smith' DEBEMAIL=ada@example.org bash tools/build-package.sh
MESSAGE
    exit 1
fi
bash tools/need-packages.sh g++ cmake make libncurses-dev nlohmann-json3-dev dpkg-dev file lintian
build="build-package"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -DZEMLOR_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
log=$build/cpack.log
(cd "$build" && cpack -G DEB) >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
deb=$(ls "$PWD/$build"/zemlor_*.deb)
# No error and no warning; a first package closes no bug. The hardening of
# the binary is only information to lintian, but this build has it all.
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs --display-info "$deb" 2>/dev/null >&2 ||
    { echo "lintian finds errors or warnings in $deb" >&2; exit 1; }
echo "$deb"
