#!/usr/bin/env bash
# Usage: package_test.sh BUILD_DIR DEBIAN_VERSION
# Makes the Debian package of the build with CPack into a temporary folder and
# checks its control fields (the maintainer is DEBFULLNAME <DEBEMAIL>) and
# that it holds exactly installed-files.txt under the prefix /usr.
set -euo pipefail
build=$1 version=$2
here=$(dirname "$0")
: "${DEBFULLNAME:?the test sets DEBFULLNAME}" "${DEBEMAIL:?the test sets DEBEMAIL}"
source "$(dirname "$0")/make_package.sh"
makePackage "$build" "$version"

field() { dpkg-deb -f "$deb" "$1"; }
fail() { echo "$*" >&2; dpkg-deb -I "$deb" >&2; exit 1; }
[ "$(field Package)" = zemlor ] || fail "the package is not named zemlor"
[ "$(field Version)" = "$version" ] || fail "the package's version is not $version"
[ "$(field Maintainer)" = "$DEBFULLNAME <$DEBEMAIL>" ] || fail "the maintainer is not $DEBFULLNAME <$DEBEMAIL>"
# The dependencies come from the libraries the binary links, not a fixed list.
depends=$(field Depends)
for library in libc6 libncursesw6 libtinfo6; do
    [[ $depends =~ (^|, )$library( |,|$) ]] || fail "Depends lacks $library: $depends"
done
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 3 ] || fail "the description has no long part"

contents=$(dpkg-deb -c "$deb")
diff -u "$here/installed-files.txt" \
    <(awk '{print $6}' <<<"$contents" | sed 's|^\./||; s|/$||' | grep -v '^$' | LC_ALL=C sort) ||
    { echo "the package does not hold the expected files (- expected, + packaged)" >&2; exit 1; }
grep -Eq '^-rwxr-xr-x root/root .* \./usr/bin/zemlor$' <<<"$contents" ||
    fail "usr/bin/zemlor is not an executable of root's"
echo "$(basename "$deb"): $(wc -l <<<"$contents") entries, Depends: $depends"
