#!/usr/bin/env bash
# Usage: installed_tree_test.sh BUILD_DIR SOURCE_DIR VERSION DEBIAN_VERSION
# Installs the build into a temporary DESTDIR under the prefix /usr and checks
# that exactly the files of installed-files.txt arrive; that they are the
# source tree's own, the manual pages and the upstream changelog compressed
# with gzip -9n; that the copyright file carries LICENSE in Debian's format;
# that the Debian changelog is signed by DEBFULLNAME <DEBEMAIL>, that an
# install with a malformed maintainer stops and says what to set while one
# without any leaves out only the Debian changelog; and that the installed
# program runs.
set -euo pipefail
build=$1 source=$2 version=$3 debian_version=$4
here=$(dirname "$0")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "$*" >&2; exit 1; }
: "${DEBFULLNAME:?the test sets DEBFULLNAME}" "${DEBEMAIL:?the test sets DEBEMAIL}"

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
diff -u "$here/installed-files.txt" <(cd "$root" && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort) ||
    fail "the installed tree is not the expected one (- expected, + installed)"

usr=$root/usr docs=$root/usr/share/doc/zemlor
for pair in "README.md:$docs/README.md" "examples/ZEM.CFG:$docs/examples/ZEM.CFG" \
    "examples/scripts/NEWUSER.Q-A:$docs/examples/scripts/NEWUSER.Q-A" \
    "editors/vim/syntax/qa.vim:$usr/share/vim/vimfiles/syntax/qa.vim" \
    "editors/vim/ftdetect/qa.vim:$usr/share/vim/vimfiles/ftdetect/qa.vim" \
    "editors/vim/ftplugin/qa.vim:$usr/share/vim/vimfiles/ftplugin/qa.vim" \
    "editors/nano/qa.nanorc:$usr/share/nano/qa.nanorc" \
    "completion/zemlor:$usr/share/bash-completion/completions/zemlor" \
    "editors/textmate/qa.tmLanguage.json:$usr/share/zemlor/qa.tmLanguage.json"; do
    cmp "$source/${pair%%:*}" "${pair#*:}"
done
# Compressed as Debian compresses: the bytes of gzip -9n, no name or time.
for pair in "docs/zemlor.1:$usr/share/man/man1/zemlor.1.gz" \
    "docs/zemlor-script.5:$usr/share/man/man5/zemlor-script.5.gz" "NEWS.md:$docs/changelog.gz"; do
    cmp <(gzip -9n -c "$source/${pair%%:*}") "${pair#*:}" ||
        fail "${pair#"$root"/} is not ${pair%%:*} compressed with gzip -9n"
done

# The copyright file: Debian's format 1.0, LICENSE's holder, and LICENSE's
# text (after its copyright line) as the body of the Expat licence.
copyright=$docs/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in Debian's machine-readable format"
holder=$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")
grep -qx "Copyright: $holder" "$copyright" || fail "the copyright file does not name \"$holder\""
diff -u <(sed -n '/^Permission is hereby granted/,$p' "$source/LICENSE") \
    <(sed -n '/^License: Expat$/,$p' "$copyright" | tail -n +2 | sed 's/^ //; s/^\.$//') ||
    fail "the copyright file does not carry LICENSE's text (- LICENSE, + copyright)"

# The Debian changelog: this version, signed by whoever installs.
changelog=$(gzip -dc "$docs/changelog.Debian.gz")
head -1 <<<"$changelog" | grep -qx "zemlor ($debian_version) unstable; urgency=medium" ||
    fail "the Debian changelog does not begin with version $debian_version: $changelog"
tail -1 <<<"$changelog" | grep -qE "^ -- $DEBFULLNAME <$DEBEMAIL>  [A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} [0-9]{4} [0-9:]{8} \+0000$" ||
    fail "the Debian changelog is not signed by $DEBFULLNAME <$DEBEMAIL> with a date: $changelog"
# With a maintainer whose host is not a domain, nothing is signed: the
# install stops and names what to set.
refused=$(mktemp -d "$root/refused.XXXX")
if env -u DEBFULLNAME DEBFULLNAME=Tests DEBEMAIL=tests@localhost DESTDIR="$refused" \
    cmake --install "$build" --prefix /usr >"$refused.log" 2>&1; then
    fail "the install went through with the maintainer tests@localhost"
fi
grep -q DEBEMAIL "$refused.log" || { cat "$refused.log" >&2; fail "the refusal does not name DEBEMAIL"; }
[ ! -e "$refused/usr/share/doc/zemlor/changelog.Debian.gz" ] || fail "a changelog was signed by tests@localhost"
# Without a maintainer, a user's own install goes through and only the
# Debian changelog, which someone must sign, is left out.
plain=$(mktemp -d "$root/plain.XXXX")
env -u DEBFULLNAME -u DEBEMAIL DESTDIR="$plain" cmake --install "$build" --prefix /usr >"$plain.log" 2>&1 ||
    { cat "$plain.log" >&2; fail "an install without a maintainer was refused"; }
[ -x "$plain/usr/bin/zemlor" ] || fail "an install without a maintainer left out the program"
[ ! -e "$plain/usr/share/doc/zemlor/changelog.Debian.gz" ] || fail "a changelog was signed by nobody"

[ -x "$usr/bin/zemlor" ] || fail "usr/bin/zemlor is not executable"
got=$("$usr/bin/zemlor" --version)
[ "$got" = "zemlor $version" ] || fail "zemlor --version printed \"$got\", the package is version $version"
# The installed program reads every installed script (findings are fine).
cd "$docs/examples"
"$usr/bin/zemlor" check scripts/* >/dev/null 2>&1 || status=$?
[ "${status:-0}" -lt 2 ] || fail "zemlor check could not read the installed examples"
echo "installed: $(wc -l <"$here/installed-files.txt") paths, zemlor --version: $got"
