#!/usr/bin/env bash
# The desktop program's conduct outside scenario scripts:
#   - SIGINT, SIGTERM and SIGHUP end a headless run cleanly (exit 0) and store the settings,
#     as closing the window does
#   - the console shows only warnings and errors; the log file has every line
#   - without a display and without --headless, the program says in one line that it needs one
#     and fails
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

for sig in INT TERM HUP; do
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
  # The log file has the start-up notes (waited for above); the console only what went wrong.
  if grep -qF "Start version" "$work/out-$sig"; then fail "SIG$sig: the start-up notes are on the console"; fi
  rows="$(sqlite3 "$user/records.db" "select store || '|' || type from records" 2>&1)"
  grep -qx "settings|1" <<<"$rows" || fail "SIG$sig: no settings record stored: $rows"
done

# No display named, and one named that nobody serves: one line says so, before anything else.
unserved=":4242"
while [ -e "/tmp/.X11-unix/X${unserved#:}" ]; do unserved=":$((${unserved#:} + 1))"; done
no_display="hopa: the game needs a display to show its window: no display"
cases=(
  "none|$no_display found (neither DISPLAY nor WAYLAND_DISPLAY is set)"
  "$unserved|$no_display could be reached (DISPLAY=$unserved, WAYLAND_DISPLAY not set)"
)
for c in "${cases[@]}"; do
  display="${c%%|*}" expected="${c#*|}"
  shown=()
  [ "$display" = none ] || shown=(DISPLAY="$display")
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "${shown[@]}" \
    timeout 20 "$hopa" --user-data-dir "$work/user-nodisplay" 2>&1)"
  rc=$?
  [ $rc -ne 0 ] || fail "display $display: exit code 0"
  [ $rc -ne 124 ] || fail "display $display: still running after 20 s"
  [ "$out" = "$expected" ] || fail "display $display: expected the one line that says so, got: $out"
done
echo "desktop checks passed"
