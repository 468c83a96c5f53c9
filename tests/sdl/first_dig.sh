#!/bin/sh
# Plays the real game (the argument) on an X server of its own: a click leads from the intro into
# the tutorial, the space bar digs, and closing the game ends it cleanly. The game's debug log, which
# names every sound, and the server's frame buffer tell what has happened.
set -eu
game=$1
scratch=$(mktemp -d)
log=$scratch/log
server=
player=

cleanUp() {
  [ -z "$player" ] || kill -KILL "$player" 2>/dev/null || true
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  wait
  rm -rf "$scratch"
}
trap cleanUp EXIT
trap 'exit 1' HUP INT TERM

fail() {
  echo "$1"
  tail -n 40 "$scratch"/*log
  exit 1
}

# waitFor WHAT COMMAND...: repeats the command until it succeeds.
waitFor() {
  what=$1
  shift
  deadline=$(($(date +%s) + 180))
  until "$@"; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "Waited in vain for $what."
    if [ -n "$player" ] && hasEnded; then "$@" || fail "The game ended before $what."; fi
    sleep 0.1
  done
}

hasEnded() { ! kill -0 "$player" 2>/dev/null; }
logged() { grep -q "$1" "$log"; }

# Input that comes too early is ignored, so it is repeated until the log shows its effect.
causes() {
  logged "$1" && return
  shift
  xdotool "$@"
  return 1
}

# A blank screen, or one that the game failed to draw on, has no smoothed edges.
showsPicture() {
  tones=$(tail -c $((640 * 360 * 4)) "$scratch/Xvfb_screen0" | od -An -v -tx4 -w4 | uniq | sort -u |
    wc -l)
  [ "$tones" -gt 50 ]
}

Xvfb -displayfd 3 -screen 0 640x360x24 -fbdir "$scratch" -nolisten tcp -noreset \
  3>"$scratch/display" 2>"$scratch/server-log" &
server=$!
waitFor "the X server" test -s "$scratch/display"
DISPLAY=:$(cat "$scratch/display")
export DISPLAY

# SDL never shuts D-Bus down. Under the sanitizers, any other leak fails the test.
echo leak:libdbus-1 >"$scratch/leaks"
export LSAN_OPTIONS="suppressions=$scratch/leaks"

: >"$log"
XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_LOGGING=1 "$game" >"$log" 2>&1 &
player=$!

waitFor "the intro" logged sndDoor
# With no window manager, the keys go to the window under the pointer.
waitFor "the fall" causes sndIntroHit mousemove 320 100 click 1
waitFor "the tutorial" logged "pellix_set_icon_size 1"
waitFor "its picture" showsPicture
! logged sndDigIn || fail "There was a dig before any key was pressed."
waitFor "the dig" causes sndDigIn key space

# SDL turns this signal into the event that a window's close button sends.
kill -TERM "$player"
waitFor "the end" hasEnded
status=0
wait "$player" || status=$?
player=
[ "$status" -eq 0 ] || fail "The exit code was $status."
