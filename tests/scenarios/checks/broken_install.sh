#!/usr/bin/env bash
# A broken installation without its version document: the program says so on standard error
# and in the log, and ends with exit code 1 instead of waiting on a blank window.
# Arguments: HOPA WORK CONTENT (the built sample content)
set -uo pipefail
hopa="$1" work="$2" content="$3"
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
cp -r "$content" "$work/content"
rm "$work/content/xml/version.xml"
timeout 60 "$hopa" --headless --data-dir "$work/content" --user-data-dir "$work/user" >"$work/out" 2>"$work/err"
rc=$?
[ $rc -ne 124 ] || fail "still running after 60 s"
[ $rc -eq 1 ] || fail "exit code $rc, expected 1"
expected="the installation is incomplete: the version document \"xml/version.xml\" could not be loaded from $work/content; reinstall the game"
grep -qxF "hopa: $expected" "$work/err" || fail "no clear error on standard error: $(cat "$work/err")"
grep -qF "ERROR: $expected" "$work/user/hopa.log" || fail "the log does not say why"
echo "broken install: ok"
