#!/bin/sh
# Where the game (the argument) cannot run, it must name the cause and exit with 1.
set -eu
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

expect() {
  cause=$1
  shift
  status=0
  message=$(XDG_DATA_HOME=$scratch timeout 60 env "$@" 2>&1) || status=$?
  case $status:$message in
    1:*"cannot run"*"$cause"*) ;;
    *) echo "Expected '$cause', but the exit code was $status after: $message" && exit 1 ;;
  esac
}

# What the system's libraries leak on these paths is not ours.
export ASAN_OPTIONS=detect_leaks=0

expect "no display" -u DISPLAY SDL_VIDEODRIVER=x11 "$game"
expect "OpenGL ES 3" SDL_VIDEODRIVER=dummy "$game"
expect "OpenGL ES 3" SDL_VIDEODRIVER=x11 LIBGL_DRIVERS_PATH="$scratch" xvfb-run -a "$game"

cp "$game" "$scratch/talven"
expect "data files are missing" "$scratch/talven"
mkdir "$scratch/data"
ln -s "$(dirname "$game")"/data/* "$scratch/data"
rm "$scratch/data/atlas.texels"
expect "atlas.texels" SDL_VIDEODRIVER=offscreen "$scratch/talven"
