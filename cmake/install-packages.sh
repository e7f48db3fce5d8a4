#!/usr/bin/env bash
# Installs what packages.txt lists in the sections named, [run] by default, and this machine lacks. A package above the
# first section is in [run]. Away from Debian it can only print the list.  install-packages.sh [SECTION...]
set -euo pipefail

sections=" ${*:-run} "
section=run
packages=()
while read -r line || [[ -n $line ]]; do
    case $line in
    '' | '#'*) ;;
    '['*']') section=${line:1:-1} ;;
    *) if [[ $sections == *" $section "* ]]; then packages+=("$line"); fi ;;
    esac
done <"$(dirname "$0")/../packages.txt"

if ! grep -qsx 'ID=debian' /etc/os-release; then
    echo "This is not Debian, so nothing is installed. Zavtora needs your system's counterparts of: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
        missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Zavtora needs ${missing[*]}, and there is no sudo to install them: as root, run" \
            "'apt-get update && apt-get install --yes --no-install-recommends ${missing[*]}'," \
            "or install sudo, then try again." >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "Installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" >&2
