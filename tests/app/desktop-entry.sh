#!/usr/bin/env bash
# Installs the build under a prefix that is not on PATH, with a blank in it, and checks that the menu can
# start the installed program from its desktop entry.
set -euo pipefail
cmake=$1
build=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
prefix="$folder/my games"

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/solvanta.desktop"
desktop-file-validate "$entry"

exec_line=$(grep '^Exec=' "$entry")
if [[ $exec_line != "Exec=\"$prefix/bin/solvanta\"" ]]; then
    echo "The entry does not name the installed program: $exec_line" >&2
    exit 1
fi
[[ -x "$prefix/bin/solvanta" ]]
[[ -f "$prefix/share/icons/hicolor/256x256/apps/solvanta.png" ]]
