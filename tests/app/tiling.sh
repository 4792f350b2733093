#!/usr/bin/env bash
# Opens the real window under a tiling window manager, which gives it a size of its own at once, and checks
# that this size is not kept as the player's choice for the next start.
set -euo pipefail
game=$1
folder=$(mktemp -d)
data=$folder/data
mkdir "$data"
printf 'font pango:monospace 8\nbar {\n    mode invisible\n}\n' >"$folder/i3.conf"

i3 -c "$folder/i3.conf" >"$folder/i3.log" 2>&1 &
manager=$!
trap 'kill $manager 2>/dev/null || true; rm -rf "$folder"' EXIT
timeout 30 bash -c 'until i3 --get-socketpath >/dev/null 2>&1; do sleep 0.1; done'

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --scene ExitStage &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Solvanta Life' | head -1)
# The tile fills the screen, which a window fitted to it would not.
size=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
if [[ $size == 1152x648 ]]; then
    echo "The window manager left the window at the size it asked for" >&2
    exit 1
fi
sleep 2
kill -TERM $pid
wait $pid
if [[ -f $data/window.json ]]; then
    echo "The size of the tile was kept as the player's: $(tr -d ' \n' <"$data/window.json")" >&2
    exit 1
fi
