#!/usr/bin/env bash
# Start-up and frame cost, measured from outside:
#   - the minimal SDL + cairo + Pango program (hopa_minimal_start), the yardstick
#   - the game headless with the real clock, from process start to its start screen, on a
#     copy of the sample whose splash logotypes are left out (they show for seconds by design)
#   - the same on the sample itself under the fake clock (the work alone, nothing waits)
#   - a first launch (no profile yet, so one is made) to the start screen and its start
#     button, real clock: on the sample as it is (what a new player waits, the logotypes'
#     seconds included) and without the logotypes (the work). With a sound device nobody
#     hears, as a player has one: without it a notice would wait for a key.
# Each is run RUNS times (default 15), in turn; the medians of the wall time are printed,
# with the ratios to the yardstick. Then one run in a window (the dummy video driver unless
# SDL_VIDEODRIVER says otherwise) through the logotypes to the start screen and two seconds
# of it, with --frame-times: its longest frame.
# Usage: bench/startup/measure.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../../build}" && pwd)"
runs="${2:-15}"
hopa="$build/hopa" minimal="$build/bench/hopa_minimal_start" content="$build/content/sample"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

cp -r "$content" "$work/nologo"
sed -i '/<library name="publisherLogo"/,/\/>/d; /<library name="studioLogo"/d' "$work/nologo/config.xml"
"$hopa" --headless --fake-clock --script "$here/first_launch.txt" --user-data-dir "$work/user" >"$work/first.out" 2>&1 ||
  { cat "$work/first.out"; exit 1; }

"$hopa" --headless --sound silent --script "$here/to_start_button.txt" \
  --user-data-dir "$work/check" >"$work/check.out" 2>&1 || { cat "$work/check.out"; exit 1; }

real=() fake=() base=() first=() firstNologo=()
ms() { echo $((($(date +%s%N) - $1) / 1000000)); }
for ((i = 0; i < runs; i++)); do
  t=$(date +%s%N); "$minimal" >/dev/null 2>&1; base+=("$(ms "$t")")
  t=$(date +%s%N)
  "$hopa" --headless --script "$here/to_menu.txt" --user-data-dir "$work/user" --data-dir "$work/nologo" >/dev/null 2>&1
  real+=("$(ms "$t")")
  t=$(date +%s%N)
  "$hopa" --headless --fake-clock --script "$here/to_menu.txt" --user-data-dir "$work/user" >/dev/null 2>&1
  fake+=("$(ms "$t")")
  t=$(date +%s%N)
  "$hopa" --headless --sound silent --script "$here/to_start_button.txt" --user-data-dir "$work/first$i" >/dev/null 2>&1
  first+=("$(ms "$t")")
  t=$(date +%s%N)
  "$hopa" --headless --sound silent --script "$here/to_start_button.txt" --user-data-dir "$work/firstNologo$i" \
    --data-dir "$work/nologo" >/dev/null 2>&1
  firstNologo+=("$(ms "$t")")
done
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
b=$(median "${base[@]}") r=$(median "${real[@]}") f=$(median "${fake[@]}")
n=$(median "${first[@]}") nn=$(median "${firstNologo[@]}")
echo "minimal SDL + cairo + Pango program:            ${b} ms"
echo "start screen, real clock, without logotypes:    ${r} ms ($(awk "BEGIN {printf \"%.2f\", $r / $b}")x)"
echo "start screen, fake clock, the sample as it is:  ${f} ms ($(awk "BEGIN {printf \"%.2f\", $f / $b}")x)"
echo "first launch to the start button, as it is:     ${n} ms ($(awk "BEGIN {printf \"%.2f\", $n / $b}")x)"
echo "first launch to the start button, no logotypes: ${nn} ms ($(awk "BEGIN {printf \"%.2f\", $nn / $b}")x)"
printf 'frames 1\nexpect-log "Show main menu" 10000\nwait 2000\nquit\n' >"$work/window.txt"
"$hopa" --frame-times --script "$work/window.txt" --user-data-dir "$work/user" 2>&1 | grep "Frame times" | tail -1
