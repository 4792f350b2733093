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

# Named by its path, the icon is found although the prefix's share folder is not on XDG_DATA_DIRS.
icon_line=$(grep '^Icon=' "$entry")
if [[ $icon_line != "Icon=$prefix/share/icons/hicolor/256x256/apps/solvanta.png" ]]; then
    echo "The entry does not name the installed icon: $icon_line" >&2
    exit 1
fi
[[ -f ${icon_line#Icon=} ]]
