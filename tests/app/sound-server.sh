#!/usr/bin/env bash
# Plays through a sound server of its own: the game starts silently without one, and when the server
# restarts under it, it plays through the new one.
set -euo pipefail
game=$1
folder=$(mktemp -d)
export HOME=$folder XDG_RUNTIME_DIR=$folder PULSE_SERVER=unix:$folder/native
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=pulseaudio
# The sound server's client library, which SDL loads and unloads, leaves blocks that a leak check can no
# longer trace; any other fault still fails the run.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
# A bus that is not there, so that the server announces itself on nobody's desktop.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$folder/no-bus
server=
pid=
trap 'kill $pid $server 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

start_server() {
    pulseaudio -n --daemonize=no --exit-idle-time=-1 -L module-null-sink \
        -L "module-native-protocol-unix socket=$folder/native auth-anonymous=1" >/dev/null 2>&1 &
    server=$!
}

stop_server() {
    kill $server
    wait $server || true
}

start_game() {
    "$game" --data-dir "$folder/data" &
    pid=$!
    timeout 60 xdotool search --sync --onlyvisible --name 'Solvanta Life' >/dev/null
}

# It ends cleanly, as when its window is closed.
stop_game() {
    kill -TERM $pid
    wait $pid || { echo "The game did not end cleanly" >&2; exit 1; }
}

# Whether the game plays through the server within half a minute.
plays() {
    for _ in $(seq 300); do
        if [[ -n $(pactl list short sink-inputs 2>/dev/null) ]]; then return 0; fi
        sleep 0.1
    done
    return 1
}

start_game
sleep 1
kill -0 $pid || { echo "The game did not start without a sound server" >&2; exit 1; }
stop_game

start_server
start_game
plays || { echo "The game does not play through the sound server" >&2; exit 1; }
stop_server
sleep 1
kill -0 $pid || { echo "The game ended with its sound server" >&2; exit 1; }
start_server
plays || { echo "The game stayed silent after its sound server came back" >&2; exit 1; }
stop_game
