#!/usr/bin/env bash
# Saves on a small disk of their own. While the disk is full the game says so and plays on; once there is room
# again it puts everything on the disk without another deed, and the notice goes, so that a crash then costs
# nothing. A quit while the disk is still full says so, and fails. A disk full before the start keeps no
# player out. Mounting needs root: without it, or without tmpfs, the test is skipped.
set -uo pipefail
drive=$(realpath "$1")
shots=${2:-}
skipped=77
if ((EUID != 0)); then
    echo "Skipped: mounting a small disk needs root"
    exit $skipped
fi
work=$(mktemp -d)
disk=$work/disk
data=$disk/data
mkdir "$disk"
if ! mount -t tmpfs -o size=16m tmpfs "$disk"; then
    rm -rf "$work"
    echo "Skipped: cannot mount a tmpfs"
    exit $skipped
fi
game=
cleanup() {
    if [[ -n $game ]]; then kill -KILL "$game" 2>/dev/null; fi
    wait 2>/dev/null
    umount "$disk"
    rm -rf "$work"
}
trap cleanup EXIT
failed=0

fail() {
    echo "$*" >&2
    failed=1
}

# The game reads its script from a pipe, so that the disk can change between two lines. Its standard error
# goes to the file given, or else beside the disk.
start() {
    errors=${1:-$work/err.log}
    mkfifo "$work/script"
    "$drive" --data-dir "$data" - <"$work/script" >"$work/out.log" 2>"$errors" &
    game=$!
    exec 3>"$work/script"
    rm "$work/script"
}

# Sends lines and waits until the game has gone through them.
say() {
    local mark=$work/mark-$RANDOM.png
    printf '%s\n' "$@" "shot $mark" >&3
    for _ in $(seq 1200); do
        if [[ -e $mark ]]; then return 0; fi
        if ! kill -0 "$game" 2>/dev/null; then break; fi
        sleep 0.05
    done
    echo "The game stopped at: $*" >&2
    cat "$errors" >&2
    exit 1
}

fill_disk() {
    dd if=/dev/zero of="$disk/filler" bs=64k 2>/dev/null
    dd if=/dev/zero of="$disk/filler-small" bs=512 2>/dev/null
}

win_level() {
    say "tap Button_GameStart" "tap LevelStartPopup/Play" "await-board" "decide won" \
        "expect PopUpLevelSuccess/Continue 30" "tap PopUpLevelSuccess/Continue" "go-home"
}

# Ends the game with a quit, and gives its exit status.
quit() {
    printf 'quit\n' >&3
    exec 3>&-
    wait "$game"
    local status=$?
    game=
    return $status
}

level_in() {
    grep -o '"current_game_level":[0-9]*' "$1" | tail -1 | cut -d: -f2
}

keep_shot() {
    if [[ -n $shots ]]; then say "shot $shots/$1.png"; fi
}

# Three levels offline on a full disk, then room again, then a crash.
start
say "lobby 40" "network off"
fill_disk
win_level
win_level
# By now the words have stepped aside to their sign, which shows them again.
say "tap Button_GameStart" "tap LevelStartPopup/Play" "await-board" "tap UnsavedNotice/Sign" \
    "expect UnsavedNotice/Banner/DiskFull"
keep_shot unsaved-in-level
say "decide won" "expect PopUpLevelSuccess/Continue 30" "tap PopUpLevelSuccess/Continue" "go-home" "wait 6" \
    "tap UnsavedNotice/Sign" "expect UnsavedNotice/Banner/DiskFull" "print player"
keep_shot unsaved-disk-full
played=$(level_in "$work/out.log")
rm -f "$disk"/filler*
sleep $((3 + 2))
say "expect-gone UnsavedNotice/Banner 1" "expect-gone UnsavedNotice/Sign 1"
kill -KILL "$game"
wait "$game" 2>/dev/null
exec 3>&-
game=

start
say "network off" "lobby" "print player"
quit
if [[ $(level_in "$work/out.log") != "$played" || $played != 43 ]]; then
    fail "After room came back and a crash, the player is at level $(level_in "$work/out.log"), not $played of 43"
fi

# A quit while the disk is still full, with saves of their own.
data=$disk/other
start
say "lobby 40" "network off"
fill_disk
win_level
quit
status=$?
if ((status == 0)) || ! grep -q "could not be written.*No space left on device" "$work/err.log"; then
    fail "A quit on a full disk ended with $status and said: $(cat "$work/err.log")"
fi
# A start on a disk that is full already: the game opens on the saves it has, and plays offline. Saves of what
# the files hold already lose nothing, so the notice comes with the first change. What it says on standard error
# goes to a file on that disk, as a desktop may keep it, and is lost.
data=$disk/data
: >"$disk/err.log"
fill_disk
start "$disk/err.log"
say "tap ErrorPopup/Ok" "login" "await-lobby" "focus off" "focus on" "print player"
if [[ $(level_in "$work/out.log") != "$played" ]]; then
    fail "On a disk full at start the player is at level $(level_in "$work/out.log"), not $played"
fi
say "expect-gone UnsavedNotice/Sign 1"
# A level's life is a change.
say "tap Button_GameStart" "tap LevelStartPopup/Play" "await-board" "expect UnsavedNotice/Banner/DiskFull"
keep_shot full-at-start
quit
exit $failed
