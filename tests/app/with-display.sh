#!/usr/bin/env bash
# Runs a command on a virtual screen of its own: with-display.sh WIDTHxHEIGHT COMMAND... Xvfb picks a free
# display itself, so tests that start side by side never share one, which xvfb-run's own pick does not
# promise: two of them can take one number, and the second's clients are then refused by the first's server.
set -euo pipefail
size=$1
shift
folder=$(mktemp -d)
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" >"$folder/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$folder"' EXIT
if ! read -r -t 30 number <"$folder/display"; then
    echo "The virtual screen did not start: $(cat "$folder/server.log")" >&2
    exit 1
fi
DISPLAY=:$number "$@"
