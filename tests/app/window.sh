#!/usr/bin/env bash
# Opens the real window on the display that Xvfb provides, resizes it, and clicks the button that quits.
set -euo pipefail
game=$1
data=$(mktemp -d)

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --scene ExitStage &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$data"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Solvanta Life' | head -1)

# At 960x720 the picture is half size between two bars, so the Quit button (-190, -320) is here.
# The window may not have drawn yet, so keep clicking for a while.
for _ in $(seq 100); do
    xdotool windowmove "$window" 0 0 windowsize "$window" 960 720 mousemove 385 520 click 1 2>/dev/null || true
    sleep 0.3
    if ! kill -0 $pid 2>/dev/null; then
        wait $pid
        exit
    fi
done
echo "The click did not end the game" >&2
exit 1
