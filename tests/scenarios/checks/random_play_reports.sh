#!/usr/bin/env bash
# random_play.sh against stand-in games: it fails on a sanitizer report even when the run exits
# with 0, on a failed run, and it starts the game again on the same folder until a seed's events
# are played.
# Arguments: WORK
set -uo pipefail
work="$1"
rm -rf "$work"
mkdir -p "$work"
check="$(dirname "$0")/random_play.sh"

# A stand-in game: plays 200 events a start (so 500 take three), printing the case's line in the
# start whose seed is 1001, and exits with the case's code there.
stub() {  # name, line, exit code
  cat >"$work/$1" <<STUB
#!/usr/bin/env bash
seed=\$4 user=\$8
echo "start \$seed" >>"\$user.starts"
if [ "\$seed" = 1001 ]; then echo '$2'; exit $3; fi
echo "Random play: 200 events: 120 taps, 20 anywhere, 20 drags, 10 keys, 30 waits, 90 s of play (seed \$seed, line 6)"
STUB
  chmod +x "$work/$1"
}

# case | the line in the second start | its exit code | the check passes | what its output must hold
cases=(
  "asan|==7==ERROR: AddressSanitizer: heap-use-after-free on address 0x6130|1|no|run --seed 1001: a sanitizer report"
  "ubsan|src/x.cpp:3:9: runtime error: signed integer overflow|0|no|run --seed 1001: a sanitizer report"
  "leak|==7==ERROR: LeakSanitizer: detected memory leaks|0|no|--seed 1000: random-play 500"
  "failed|scenario play.txt: line 2: expect-log: no log line matched|1|no|exit code 1: scenario play.txt: line 2"
  "clean|Random play: 200 events: 120 taps, 20 anywhere, 20 drags, 10 keys, 30 waits, 90 s of play|0|yes|seed 1: 600 events in 3 runs"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name line code passes want <<<"$row"
  stub "$name" "$line" "$code"
  out="$(bash "$check" "$work/$name" "$work/run-$name" 500 1 2>&1)"
  result=$?
  if [ "$passes" = yes ]; then [ $result = 0 ] || { echo "FAIL: $name: the check failed: $out"; exit 1; }
  else [ $result != 0 ] || { echo "FAIL: $name: the check passed: $out"; exit 1; }; fi
  grep -qF -- "$want" <<<"$out" || { echo "FAIL: $name: no '$want' in: $out"; exit 1; }
done
# Every start of a seed plays on the one user folder.
[ "$(wc -l <"$work/run-clean/user.starts")" = 3 ] || { echo "FAIL: the starts: $(cat "$work/run-clean/user.starts")"; exit 1; }
echo "random play reports: ok"
