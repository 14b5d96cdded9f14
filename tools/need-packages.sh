#!/usr/bin/env bash
# Usage: tools/need-packages.sh PACKAGE...
# Installs the Debian packages that are missing when run as root; otherwise
# names them and fails, so that the caller stops.
set -euo pipefail
missing=()
for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}" >/dev/null
else
    echo "Please install these packages first (as root):" >&2
    echo "    apt-get install ${missing[*]}" >&2
    exit 1
fi
