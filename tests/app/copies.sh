#!/usr/bin/env bash
# One copy of the game a save folder. A second start on the same folder says so in one line, fails and
# changes no file, while the first plays on; once the first has quit or been killed, the folder is free.
set -uo pipefail
game=$(realpath "$1")
work=$(mktemp -d)
data=$work/data
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$work
first=
trap 'if [[ -n $first ]]; then kill -KILL $first 2>/dev/null; fi; rm -rf "$work"' EXIT
failed=0

fail() {
    echo "$*" >&2
    failed=1
}

# Waits until the file shows up, for as long as the first copy runs.
await() {
    for _ in $(seq 600); do
        if [[ -e $1 ]]; then return 0; fi
        if ! kill -0 $first 2>/dev/null; then break; fi
        sleep 0.1
    done
    echo "The first copy did not get as far as $1: $(cat "$work/first.log")" >&2
    exit 1
}

# The cache folder is made only once the lock is held.
start_first() {
    rm -rf "$data/cache"
    "$game" --data-dir "$data" >"$work/first.log" 2>&1 &
    first=$!
    await "$data/cache"
}

listing() {
    find "$data" -printf '%p %s %T@ %C@\n' | sort
}

# The first copy is stopped meanwhile, so that any change to the folder is the second copy's.
expect_turned_away() {
    local before output status
    kill -STOP $first
    before=$(listing)
    output=$(timeout 30 "$game" --data-dir "$data" 2>&1)
    status=$?
    if [[ $(listing) != "$before" ]]; then
        fail "A copy that was turned away changed the save folder:" "$(diff <(echo "$before") <(listing))"
    fi
    kill -CONT $first
    if ((status == 0)) || [[ $output != *"already running"* || $output == *$'\n'* ]]; then
        fail "Expected one line saying that the game is already running, and failure; got $status and: $output"
    fi
}

# Asked to come forward, the first copy plays on, and still saves and ends cleanly when it is closed.
start_first
await "$data/preferences.json"
expect_turned_away
kill -TERM $first
wait $first
status=$?
first=
if ((status != 0)); then fail "The first copy ended with $status after a second one had tried to start"; fi

start_first
expect_turned_away
kill -KILL $first
wait $first 2>/dev/null

# The lock died with the copy that held it.
start_first
expect_turned_away
exit $failed
