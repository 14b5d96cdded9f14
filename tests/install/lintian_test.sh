#!/usr/bin/env bash
# Usage: lintian_test.sh BUILD_DIR DEBIAN_VERSION
# Makes the Debian package of the build with CPack into a temporary folder and
# runs lintian, Debian's package checker, on it: any error or warning fails,
# but for initial-upload-closes-no-bugs (a first package closes no bug, and
# none is made up). Its other findings are shown.
set -euo pipefail
build=$1 version=$2
source "$(dirname "$0")/make_package.sh"
makePackage "$build" "$version"

# lintian says on standard error that it runs as root; its findings go to
# standard output.
status=0
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs --display-info \
    "$deb" >"$out/lintian.log" 2>"$out/lintian.err" || status=$?
cat "$out/lintian.log"
if [ "$status" -ne 0 ] || grep -q '^[EW]: ' "$out/lintian.log"; then
    cat "$out/lintian.err" >&2
    echo "lintian finds errors or warnings in $(basename "$deb") (exit status $status)" >&2
    exit 1
fi
echo "lintian: no error and no warning in $(basename "$deb")"
