#!/usr/bin/env bash
# Whatever keeps the game from running gives one line that names the cause, and the exit code 1.
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$work
failed=0

# A copy of the program with links to the assets, so that single files can be spoilt.
install_copy() {
    rm -rf "$work/share"
    mkdir -p "$work/bin" "$work/share"
    cp -n "$program" "$work/bin/solvanta"
    cp -rs "$(dirname "$program")/../share/solvanta" "$work/share/"
}

spoil() {
    install_copy
    rm "$work/share/solvanta/$1"
    if (($# > 1)); then echo "$2" >"$work/share/solvanta/$1"; fi
}

expect() {
    local cause=$1 output status
    output=$(timeout 30 "$work/bin/solvanta" "${@:2}" 2>&1)
    status=$?
    if ((status != 1)) || [[ $output != *"$cause"* || $output == *$'\n'* ]]; then
        echo "Expected one line about '$cause' and exit code 1; got $status and: $output"
        failed=1
    fi
}

program=$(realpath "$1")
data=(--data-dir "$work/data")
install_copy

expect absent.json "${data[@]}" --settings "$work/absent.json"
echo '{"offline": ' >"$work/broken.json"
expect broken.json "${data[@]}" --settings "$work/broken.json"
echo '{"server_url": "http://game.example"}' >"$work/plain.json"
expect server_url "${data[@]}" --settings "$work/plain.json"
truncate -s 1G "$work/huge.json"
expect "huge.json is refused" "${data[@]}" --settings "$work/huge.json"
mkfifo "$work/unwritten.json"
expect "unwritten.json is refused" "${data[@]}" --settings "$work/unwritten.json"
expect "is refused: it is not a file" "${data[@]}" --settings "$work"
expect server_url "${data[@]}" --settings <(echo '{"server_url": "http://game.example"}')
expect broken.json/saves --data-dir "$work/broken.json/saves"
if ((EUID != 0)); then # Folder permissions do not bind root.
    mkdir -p "$work/locked" && chmod 555 "$work/locked"
    expect locked --data-dir "$work/locked"
fi
(
    unset SDL_VIDEODRIVER DISPLAY WAYLAND_DISPLAY
    expect display "${data[@]}"
    unset XDG_RUNTIME_DIR
    expect display "${data[@]}"
    exit $failed
) || failed=1

spoil scenes/_0_Init.xml
expect _0_Init "${data[@]}"
spoil templates/loading/Blocker.xml '<Object name='
expect loading/Blocker "${data[@]}"
spoil art/ui-0.png 'no picture'
expect ui-0.png "${data[@]}" --scene ExitStage
spoil fonts/ExtraBold.otf
expect ExtraBold "${data[@]}" --scene ExitStage
spoil text/framework.csv
expect text/framework.csv "${data[@]}"
spoil sound/sfx_pop.wav
expect sfx_pop.wav "${data[@]}"
spoil files.txt
expect files.txt "${data[@]}"
spoil sound/BGM_Title.ogg 'no sound'
expect BGM_Title.ogg "${data[@]}"
spoil sound/sounds.xml '<Sounds'
expect sounds.xml "${data[@]}"
spoil text/framework.csv '"unclosed'
expect framework.csv "${data[@]}"

exit $failed
