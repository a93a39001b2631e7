#!/usr/bin/env bash
# Runs the window tests that need a real X server without a window manager, on a private Xvfb.
# Fails where Xvfb is not installed (scripts/deps.sh installs it).
# Arguments: HOPA_TESTS
set -uo pipefail
tests="$1"
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed (scripts/deps.sh installs it)"; exit 1; }
fifo="$(mktemp -u)"
mkfifo "$fifo"
Xvfb -displayfd 4 -screen 0 1280x800x24 -nolisten tcp 4>"$fifo" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$fifo"' EXIT
read -r -t 20 number <"$fifo" || { echo "Xvfb did not start"; exit 1; }
# The software renderer: no GL driver is loaded on a server without one. The X libraries that SDL
# loads and unloads keep allocations the leak checker of a sanitizer build cannot name, so it is
# off for this one run; every other test still checks for leaks.
out="$(DISPLAY=":$number" SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software HOPA_TEST_BARE_X11=1 \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$tests" --gtest_filter='SdlBareX11Test.*' 2>&1)"
rc=$?
echo "$out"
[ $rc -eq 0 ] || exit $rc
grep -q "^\[  PASSED  \] 1 test" <<<"$out" || { echo "the bare X11 test did not run"; exit 1; }
