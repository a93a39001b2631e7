#!/usr/bin/env bash
# The desktop program's conduct outside scenario scripts:
#   - SIGINT and SIGTERM end a headless run cleanly (exit 0), as closing the window does
#   - without a display and without --headless, the program says so and fails
# Arguments: HOPA WORK
set -uo pipefail
hopa="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

wait_for_line() {  # file text seconds
  local i
  for ((i = 0; i < $3 * 10; i++)); do
    grep -qF "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

for sig in INT TERM; do
  user="$work/user-$sig"
  "$hopa" --headless --user-data-dir "$user" >"$work/out-$sig" 2>&1 &
  pid=$!
  wait_for_line "$user/hopa.log" "Start version" 30 || { kill -9 $pid; fail "SIG$sig: the game did not start"; }
  kill -$sig $pid
  for ((i = 0; i < 100; i++)); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then
    kill -9 $pid
    fail "SIG$sig: the game was still running 10 s after the signal"
  fi
  wait $pid
  rc=$?
  [ $rc -eq 0 ] || fail "SIG$sig: exit code $rc, expected 0"
  if grep -qi "alsa" "$work/out-$sig"; then fail "SIG$sig: a headless run touched the sound device"; fi
done

out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$hopa" --user-data-dir "$work/user-nodisplay" 2>&1)"
rc=$?
[ $rc -ne 0 ] || fail "no display: exit code 0"
grep -qF "cannot open a window: " <<<"$out" || fail "no display: no message, got: $out"
grep -qF "(use --headless to run without one)" <<<"$out" || fail "no display: no advice, got: $out"
echo "desktop checks passed"
