#!/usr/bin/env bash
# Opens the real window on the display that Xvfb provides, resizes it, and clicks the button that quits.
set -euo pipefail
game=$1
data=$(mktemp -d)

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --scene ExitStage &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$data"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Solvanta Life' | head -1)

# Opened the first time, the window fills the screen but for a margin, in the picture's proportions.
expect_size() {
    local size
    size=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
    if [[ $size != "$1" ]]; then
        echo "The window opened at $size, not $1" >&2
        exit 1
    fi
}
expect_size 1152x648

# At 960x720 the picture is half size between two bars, so the Quit button (-190, -320) is here.
# The window may not have drawn yet, so keep clicking for a while.
for _ in $(seq 100); do
    xdotool windowmove "$window" 0 0 windowsize "$window" 960 720 mousemove 385 520 click 1 2>/dev/null || true
    sleep 0.3
    if ! kill -0 $pid 2>/dev/null; then break; fi
done
if kill -0 $pid 2>/dev/null; then
    echo "The click did not end the game" >&2
    exit 1
fi
wait $pid

# SIGTERM ends a run as closing the window does: the game saves what it has still to send, and exits cleanly.
# The new player's window opens at the size that the last one was left at, but for the room that its frame
# needs on a screen only 720 high.
find "${data:?}" -mindepth 1 -maxdepth 1 ! -name window.json -exec rm -rf {} +
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Solvanta Life' | head -1)
expect_size 960x672
sleep 2
kill -TERM $pid
wait $pid
if [[ ! -f $data/MustSendMessages.dat ]]; then
    echo "The game did not save when it was terminated" >&2
    exit 1
fi
