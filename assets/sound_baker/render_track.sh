#!/bin/sh
# usage: render_track.sh SCORE plain|ultra TRACK.ogg
# The build names the tools in BAKER, ABC2MIDI, FLUIDSYNTH, SOX and SOUNDFONT. The plain ABC and the
# MIDI file stay in the working directory.
set -eu
score=$1 version=$2 track=$3
name=$(basename "$track" .ogg)
trap 'rm -f "$name.raw" "$name.pcm"' EXIT

"$BAKER" arrange "$score" "$version" "$name.abc"

# abc2midi exits 0 whatever it finds. Each line that it is given ends in a comment with its origin.
faults=$("$ABC2MIDI" "$name.abc" -o "$name.mid" | grep -E 'Error|Warning' || true)
if [ -n "$faults" ]; then
  echo "$faults" | while read -r fault; do
    line=$(echo "$fault" | sed -n 's/.*line-char \([0-9]*\)-.*/\1/p')
    echo "$score: $(sed -n "${line:-1}s/.*% //p" "$name.abc"): $fault" >&2
  done
  exit 1
fi

# Without a soundfont it can read, fluidsynth renders silence, which `master` refuses. Its chorus is
# out of phase between the ears, and at the default level drowns the instruments.
"$FLUIDSYNTH" -niq -r 44100 -g 0.2 -O float -T raw -o synth.dynamic-sample-loading=1 \
  -o synth.default-soundfont= -o synth.reverb.room-size=0.72 -o synth.reverb.damp=0.35 \
  -o synth.reverb.width=1 -o synth.reverb.level=1 -o synth.chorus.level=0.4 \
  -F "$name.raw" "$SOUNDFONT" "$name.mid"

"$BAKER" master "$score" "$version" "$name.raw" "$name.pcm"
"$SOX" -R -t s16 -r 44100 -c 2 "$name.pcm" -C 4 --comment "" "$track"
