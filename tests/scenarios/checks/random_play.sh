#!/usr/bin/env bash
# Random play of the whole game (random-play), one run a seed, in sequence on the same user
# folder, so each run starts from what the ones before it saved. A run that the game ends early
# (Escape in the menu quits) is simply followed by the next. Fails on a failed run and on any
# report of the sanitizers, showing the events that led to it.
# Arguments: HOPA WORK [EVENTS [SEED...]]   (default: 300 events a run, seeds 1 and 2)
set -uo pipefail
hopa="$1" work="$2" events="${3:-300}"
seeds=("${@:4}")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2)
rm -rf "$work"
mkdir -p "$work"
source "$(dirname "$0")/lib.sh"

# No expectation on the way in: a run may start at whatever the one before it left.
script() {
  printf 'frames 1\nexpect-log "Start version" 6000\nwait 500\nkey Enter\nwait 1500\nrandom-play %s\n' "$1" \
    >"$work/play.txt"
}
runs=""  # every run so far, as "--seed N: COUNT", to play the same sequence again
for seed in "${seeds[@]}"; do
  # When the game ends before the seed's events are played (Escape in the menu quits), the
  # player starts it again, each start with a seed of its own.
  left="$events" start=0 played=0
  while [ "$left" -gt 0 ] && [ "$start" -lt 30 ]; do
    run_seed=$((seed * 1000 + start))
    out="$work/seed-$run_seed.out"
    script "$left"
    runs+="  --seed $run_seed: random-play $left"$'\n'
    "$hopa" --headless --fake-clock --seed "$run_seed" --script "$work/play.txt" --user-data-dir "$work/user" \
      >"$out" 2>&1
    code=$?
    at="$(grep -m1 -n -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$out" | cut -d: -f1)"
    if [ -n "$at" ]; then
      echo "FAIL: seed $seed, run --seed $run_seed: a sanitizer report ($out). The runs on the user folder:" >&2
      echo -n "$runs" >&2
      echo "The last events before it:" >&2
      head -n "$at" "$out" | grep -E '^Random play [0-9]+:' | tail -8 >&2
      tail -n +"$at" "$out" | head -60 >&2
      exit 1
    fi
    [ "$code" = 0 ] || fail "run --seed $run_seed: exit code $code: $(grep -m1 '^scenario ' "$out") (output: $out)"
    summary="$(grep -m1 '^Random play: ' "$out")" || fail "run --seed $run_seed: no summary line (output: $out)"
    done_now="$(sed -E 's/^Random play: ([0-9]+) events:.*/\1/' <<<"$summary")"
    left=$((left - done_now)) played=$((played + done_now)) start=$((start + 1))
  done
  echo "seed $seed: $played events in $start runs; the last: ${summary#Random play: }"
done
echo "random play: ok"
