#!/usr/bin/env bash
# Regenerates the sample sounds with sox. The OGG files are committed, so the
# build never needs sox; run this only to change them. The chime and the whoosh
# are symbols of the sample package; the click and the music are loose files.
set -euo pipefail
cd "$(dirname "$0")"
rate=22050

sox -n -r $rate -c 1 -C 0 click.ogg synth 0.08 square 1800 fade q 0.002 0.08 0.07 vol 0.5
sox -n -r $rate -c 1 -C 0 ../packages/sample/sounds/chime.ogg synth 0.6 pluck A5 synth 0.6 sine mix 1320 fade l 0 0.6 0.55 vol 0.6
sox -n -r $rate -c 1 -C 0 ../packages/sample/sounds/whoosh.ogg synth 0.4 pinknoise lowpass 1800 fade q 0.15 0.4 0.22 vol 0.7

# Music: sixteen half-second notes of a slow arpeggio, each fading to silence
# before the next, so the 8 s track loops without a click.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
notes=(A3 C4 E4 A4 F3 A3 C4 F4 G3 B3 D4 G4 E3 G3 B3 E4)
files=()
for i in "${!notes[@]}"; do
  f="$tmp/n$(printf %02d "$i").wav"
  sox -n -r $rate -c 1 "$f" synth 0.5 pluck "${notes[$i]}" fade l 0.005 0.5 0.2 vol 0.5
  files+=("$f")
done
sox "${files[@]}" -C 0 music.ogg
