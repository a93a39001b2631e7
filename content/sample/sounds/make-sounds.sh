#!/usr/bin/env bash
# Regenerates the sample sounds with sox (Debian: sox, libsox-fmt-base). The OGG
# files are committed, so the build never needs sox; run this only to change them.
# The chime and the whoosh are symbols of the sample package; the click, the music
# and the effects under fx/ are loose files that ../xml/sound.xml names.
# With file names (music3.ogg, fx/ho_penalty.ogg ...) only those are made: every
# run makes new bytes (random plucks, stream serials), so the others stay as
# committed. Any other file that sound.xml names and that is missing gets a short
# tone of its own (pitch and wave from its name), so a new sound entry is heard
# at once and can be given a better sound here later.
set -euo pipefail
cd "$(dirname "$0")"
rate=22050

only=("$@")
chosen() {
  [ ${#only[@]} -eq 0 ] && return 0
  local f
  for f in "${only[@]}"; do [ "$f" = "$1" ] && return 0; done
  return 1
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One track from notes of one length: each note starts and ends at silence, so
# the track loops without a click. notes TRACK KIND SECONDS FADE_OUT VOLUME NOTE...
notes() {
  local track=$1 kind=$2 len=$3 fadeOut=$4 vol=$5
  shift 5
  local files=() i=0 n f
  for n in "$@"; do
    f="$tmp/$track-$(printf %02d "$i").wav"
    sox -n -r $rate -c 1 "$f" synth "$len" "$kind" "$n" fade q 0.005 "$len" "$fadeOut" vol "$vol"
    files+=("$f")
    i=$((i + 1))
  done
  sox "${files[@]}" -C 0 "$track"
}

if chosen click.ogg; then
  sox -n -r $rate -c 1 -C 0 click.ogg synth 0.08 square 1800 fade q 0.002 0.08 0.07 vol 0.5
fi
if chosen chime.ogg; then
  sox -n -r $rate -c 1 -C 0 ../packages/sample/sounds/chime.ogg synth 0.6 pluck A5 synth 0.6 sine mix 1320 fade l 0 0.6 0.55 vol 0.6
fi
if chosen whoosh.ogg; then
  sox -n -r $rate -c 1 -C 0 ../packages/sample/sounds/whoosh.ogg synth 0.4 pinknoise lowpass 1800 fade q 0.15 0.4 0.22 vol 0.7
fi

# Music: sixteen half-second notes of a slow arpeggio, each fading to silence
# before the next, so the 8 s track loops without a click.
if chosen music.ogg; then
  files=()
  i=0
  for n in A3 C4 E4 A4 F3 A3 C4 F4 G3 B3 D4 G4 E3 G3 B3 E4; do
    f="$tmp/n$(printf %02d "$i").wav"
    sox -n -r $rate -c 1 "$f" synth 0.5 pluck "$n" fade l 0.005 0.5 0.2 vol 0.5
    files+=("$f")
    i=$((i + 1))
  done
  sox "${files[@]}" -C 0 music.ogg
fi

# Three short tracks for playlists, 3, 3.5 and 4 s (whole samples at 22050 Hz):
# a quick high pluck run, slow soft sine tones, a low square bass line.
if chosen music2.ogg; then
  notes music2.ogg pluck 0.3 0.12 0.5 C5 E5 G5 C6 E6 D5 F5 A5 D6 G5
fi
if chosen music3.ogg; then
  notes music3.ogg sine 0.5 0.3 0.4 E4 G4 B4 D5 C5 A4 F4
fi
if chosen music4.ogg; then
  notes music4.ogg square 0.5 0.2 0.25 D2 D2 F2 A2 G2 G2 E2 C2
fi

# Ambient loops of the rooms, 4 s of soft filtered noise that starts and ends at
# silence (so the loop has no click), and the snow's gust of wind.
if chosen ambient.ogg; then
  sox -n -r $rate -c 1 -C 0 ambient.ogg synth 4 brownnoise lowpass 600 fade q 0.5 4 0.5 vol 0.25
fi
if chosen wind.ogg; then
  sox -n -r $rate -c 1 -C 0 wind.ogg synth 3 pinknoise bandpass 500 300 fade q 1 3 1.5 vol 0.4
fi

# The game's effects, each short and unlike the others: a find rings, a miss
# thuds, the penalty buzzes down, taking an item plucks up, its flight whooshes,
# its landing in the bar pops.
fx() {
  local file="fx/$1"
  shift
  chosen "$file" || return 0
  mkdir -p fx
  sox -n -r $rate -c 1 -C 0 "$file" "$@"
}
fx ho_correct_click.ogg synth 0.25 sine 1320 sine 1980 remix 1,2 fade q 0.005 0.25 0.2 vol 0.5
fx ho_wrong_click.ogg synth 0.12 square 160 vol 0.5 lowpass 900 fade q 0.003 0.12 0.09
fx ho_penalty.ogg synth 0.4 sawtooth 320-140 vol 0.45 lowpass 1500 fade q 0.01 0.4 0.15
fx ho_hint_activated.ogg synth 0.5 sine 880-1760 tremolo 18 60 fade q 0.02 0.5 0.3 vol 0.4
fx item_picked_up.ogg synth 0.2 triangle 440-880 fade q 0.003 0.2 0.12 vol 0.6
fx item_picked_up_and_fly.ogg synth 0.35 pinknoise vol 0.6 bandpass 1500 900 fade q 0.1 0.35 0.2
fx item_picked_inventory.ogg synth 0.1 sine 700-300 fade q 0.002 0.1 0.07 vol 0.6
fx on_puzzle_solved.ogg synth 0.6 pluck C5 pluck E5 pluck G5 remix 1,2,3 fade q 0.005 0.6 0.4 vol 0.5
fx door.ogg synth 0.5 brownnoise vol 0.6 lowpass 400 synth 0.5 sawtooth amod 90-60 fade q 0.02 0.5 0.25
fx button_mouse_over.ogg synth 0.05 sine 2400 fade q 0.002 0.05 0.04 vol 0.25
fx page.ogg synth 0.15 whitenoise vol 0.35 highpass 2500 fade q 0.01 0.15 0.12

# A short tone for every file sound.xml names that is not here (name before url,
# as the list writes them), its pitch and wave taken from the sound's name.
waves=(sine triangle square)
sed -nE 's#.*<sound name="([^"]+)" url="sounds/([^"]+)".*#\1 \2#p' ../xml/sound.xml |
  while read -r name file; do
    [ -e "$file" ] && continue
    chosen "$file" || continue
    sum=$(printf %s "$name" | cksum | cut -d' ' -f1)
    semitone=$((sum % 24))
    freq=$(awk -v s=$semitone 'BEGIN { printf "%.1f", 330 * 2 ^ (s / 12) }')
    mkdir -p "$(dirname "$file")"
    sox -n -r $rate -c 1 -C 0 "$file" synth 0.2 "${waves[$((sum / 24 % 3))]}" "$freq" fade q 0.005 0.2 0.12 vol 0.4
    echo "made a default tone for \"$name\": $file"
  done
