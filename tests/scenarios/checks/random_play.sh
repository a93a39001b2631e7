#!/usr/bin/env bash
# Random play of the whole game (random-play): EVENTS events a seed, played in starts of at most
# 500 events one after the other on the same user folder, so each start resumes what the ones
# before it saved; a start that the game ends early (Escape in the menu quits) is followed by the
# next too. The seeds play in sequence on the same folder. Fails on a failed run and on any report
# of the sanitizers, showing the runs and the events that led to it.
# Arguments: HOPA WORK [EVENTS [SEED...]]   (default: 300 events a seed, seeds 1 and 2)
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
  # Each start with a seed of its own.
  left="$events" start=0 played=0
  while [ "$left" -gt 0 ] && [ "$start" -lt 40 ]; do
    run_seed=$((seed * 1000 + start)) count=$((left < 500 ? left : 500))
    out="$work/seed-$run_seed.out"
    script "$count"
    runs+="  --seed $run_seed: random-play $count"$'\n'
    "$hopa" --headless --fake-clock --seed "$run_seed" --script "$work/play.txt" --user-data-dir "$work/user" \
      >"$out" 2>&1
    code=$?
    at="$(grep -m1 -n -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$out" | cut -d: -f1)"
    if [ -n "$at" ]; then
      echo "FAIL: seed $seed, run --seed $run_seed: a sanitizer report ($out). The runs on the user folder:" >&2
      echo -n "$runs" >&2
      echo "The last events before it:" >&2
      head -n "$at" "$out" | grep -E '^Random play [0-9]+:' | tail -8 >&2
      tail -n +"$at" "$out" | head -150 >&2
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
