#!/usr/bin/env bash
# A standard output or error that cannot be written (a full disk, a pipe that nobody reads any more, a stream
# closed outright) costs no program its run: each ends as it would with its streams in order, the game keeps
# playing and saves, and the server goes on serving.
set -uo pipefail
bin=$(realpath "$1")
work=$(mktemp -d)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$work
running=
trap 'if [[ -n $running ]]; then kill -KILL $running 2>/dev/null; fi; rm -rf "$work"' EXIT
failed=0

fail() {
    echo "$*" >&2
    failed=1
}

# Descriptor 9 is a pipe whose reader is gone: the write end stays open after the only reader has closed.
mkfifo "$work/pipe"
exec 8<>"$work/pipe" 9>"$work/pipe" 8<&-

# Spoils this shell's standard output or error in that way, and sends the other one nowhere.
spoil() {
    case $1:$2 in
        out:full) exec >/dev/full 2>/dev/null ;;
        out:closed) exec >&- 2>/dev/null ;;
        out:pipe) exec >&9 2>/dev/null ;;
        error:full) exec 2>/dev/full >/dev/null ;;
        error:closed) exec 2>&- >/dev/null ;;
        error:pipe) exec 2>&9 >/dev/null ;;
    esac
}

spoilt() {
    local stream=$1 way=$2
    shift 2
    (
        spoil $stream $way
        exec "$@"
    )
}

# The command ends with the same status whichever stream is spoilt, and whichever way.
expect_same_end() {
    local expected status
    "$@" >/dev/null 2>&1
    expected=$?
    for stream in out error; do
        for way in full closed pipe; do
            spoilt $stream $way "$@"
            status=$?
            if ((status != expected)); then
                fail "With standard $stream $way, '$*' ended with $status, not $expected"
            fi
        done
    done
}

for program in solvanta solvanta-drive solvanta-server solvanta-levels; do
    expect_same_end "$bin/$program" --help
    expect_same_end "$bin/$program" --no-such-option
done
expect_same_end "$bin/solvanta" --version
expect_same_end "$bin/solvanta-bench" --help
expect_same_end "$bin/solvanta-levels" check

# The log goes to standard error all along, and the player's record to standard output. The level that was
# won must be saved.
printf '%s\n' "lobby 40" "print player" "tap Button_GameStart" "tap LevelStartPopup/Play" await-board \
    "decide won" "expect PopUpLevelSuccess/Continue 30" "tap PopUpLevelSuccess/Continue" go-home "print player" \
    quit >"$work/play"
printf '%s\n' "network off" lobby "print player" quit >"$work/look"
for stream in out error; do
    for way in full closed pipe; do
        data=$work/$stream-$way
        spoilt $stream $way "$bin/solvanta-drive" --verbose --data-dir "$data" "$work/play"
        status=$?
        level=$("$bin/solvanta-drive" --data-dir "$data" "$work/look" | grep -o '"current_game_level":[0-9]*')
        if ((status != 0)) || [[ $level != *:41 ]]; then
            fail "With standard $stream $way the game's script ended with $status, and left the player at $level"
        fi
    done
done

# Starts a program with that stream spoilt, and lets it run a moment past the file's showing up.
start_spoilt() {
    local stream=$1 way=$2 awaited=$3
    shift 3
    (
        spoil $stream $way
        exec "$@"
    ) &
    running=$!
    for _ in $(seq 600); do
        if [[ -s $awaited ]] || ! kill -0 $running 2>/dev/null; then break; fi
        sleep 0.1
    done
    sleep 0.5
}

# Stops it as the desktop would, and gives how it ended.
stop() {
    kill -TERM $running 2>/dev/null
    wait $running
    local status=$?
    running=
    return $status
}

# The server by itself, and the game in its window, run until they are told to stop.
for stream in out error; do
    for way in full closed pipe; do
        served=$work/served-$stream-$way
        start_spoilt $stream $way "$served/standin/keys/settings.json" "$bin/solvanta-server" --data-dir "$served"
        address=$(grep -o '"server_url": "[^"]*' "$served/standin/keys/settings.json" | cut -d'"' -f4)
        if ! kill -0 $running 2>/dev/null || ! curl -s --noproxy '*' -o /dev/null "$address/"; then
            fail "With standard $stream $way the server did not go on serving"
        fi
        stop || fail "With standard $stream $way the server ended with $?"

        windowed=$work/windowed-$stream-$way
        start_spoilt $stream $way "$windowed/device_id.txt" "$bin/solvanta" --verbose --data-dir "$windowed"
        if ! kill -0 $running 2>/dev/null; then fail "With standard $stream $way the game ended by itself"; fi
        stop || fail "With standard $stream $way the game ended with $?"
        # The lock is the first file that the game opens, and so would take the number of a closed stream.
        if [[ -s $windowed/running.lock ]]; then fail "With standard $stream $way the lines went into the lock"; fi
    done
done
# A reader that is alive but takes nothing, as a stopped terminal or a hung parent, holds no frame of the game:
# it starts and quits when asked, its lines dropped. Descriptor 7 is such a pipe, full.
mkfifo "$work/stalled"
exec 7<>"$work/stalled"
dd if=/dev/zero of=/dev/stdout bs=4096 count=1024 oflag=nonblock >&7 2>/dev/null
stalled=$work/windowed-stalled
(
    exec 2>&7 >/dev/null
    exec "$bin/solvanta" --verbose --data-dir "$stalled"
) &
running=$!
for _ in $(seq 600); do
    if [[ -s $stalled/device_id.txt ]] || ! kill -0 $running 2>/dev/null; then break; fi
    sleep 0.1
done
[[ -s $stalled/device_id.txt ]] || fail "With standard error stalled the game did not start"
kill -TERM $running 2>/dev/null
for _ in $(seq 600); do
    if ! kill -0 $running 2>/dev/null; then break; fi
    sleep 0.1
done
if kill -0 $running 2>/dev/null; then
    fail "With standard error stalled the game did not quit when asked"
    kill -KILL $running
fi
wait $running
running=
exit $failed
