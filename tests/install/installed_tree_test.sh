#!/usr/bin/env bash
# Usage: installed_tree_test.sh BUILD_DIR SOURCE_DIR VERSION
# Installs the build into a temporary DESTDIR under the prefix /usr and checks
# that exactly the files of installed-files.txt arrive, that they are the
# source tree's own, and that the installed program runs.
set -euo pipefail
build=$1 source=$2 version=$3
here=$(dirname "$0")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
diff -u "$here/installed-files.txt" <(cd "$root" && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort) ||
    { echo "the installed tree is not the expected one (- expected, + installed)" >&2; exit 1; }

docs=$root/usr/share/doc/zemlor
for pair in "docs/zemlor.1:$root/usr/share/man/man1/zemlor.1" "README.md:$docs/README.md" \
    "examples/ZEM.CFG:$docs/examples/ZEM.CFG" "examples/scripts/NEWUSER.Q-A:$docs/examples/scripts/NEWUSER.Q-A"; do
    cmp "$source/${pair%%:*}" "${pair#*:}"
done
[ -x "$root/usr/bin/zemlor" ] || { echo "usr/bin/zemlor is not executable" >&2; exit 1; }

got=$("$root/usr/bin/zemlor" --version)
[ "$got" = "zemlor $version" ] ||
    { echo "zemlor --version printed \"$got\", the package is version $version" >&2; exit 1; }
# The installed program reads every installed script (findings are fine).
cd "$docs/examples"
"$root/usr/bin/zemlor" check scripts/* >/dev/null 2>&1 || status=$?
[ "${status:-0}" -lt 2 ] || { echo "zemlor check could not read the installed examples" >&2; exit 1; }
echo "installed: $(wc -l <"$here/installed-files.txt") paths, zemlor --version: $got"
