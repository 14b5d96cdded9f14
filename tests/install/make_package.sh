# Sourced by the package tests: makePackage BUILD_DIR DEBIAN_VERSION makes the
# Debian package of the build with CPack into a temporary folder, removed when
# the test ends, and leaves its path in deb.
makePackage() {
    local build=$1 version=$2
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
        { cat "$out/cpack.log" >&2; exit 1; }
    deb=$out/zemlor_${version}_$(dpkg --print-architecture).deb
    [ -f "$deb" ] || { echo "no $(basename "$deb") was made:" >&2; ls "$out" >&2; exit 1; }
}
