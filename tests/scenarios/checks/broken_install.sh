#!/usr/bin/env bash
# A broken installation, its version document missing or damaged: the program says so on
# standard error and in the log, and ends with exit code 1 instead of waiting on a blank window.
# Arguments: HOPA WORK CONTENT (the built sample content)
set -uo pipefail
hopa="$1" work="$2" content="$3"
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
for damage in missing damaged; do
  data="$work/content-$damage"
  cp -r "$content" "$data"
  case "$damage" in
    missing) rm "$data/xml/version.xml" ;;
    damaged) printf '<version><component name="revision"' >"$data/xml/version.xml" ;;
  esac
  timeout 60 "$hopa" --headless --data-dir "$data" --user-data-dir "$work/user-$damage" \
    >"$work/out-$damage" 2>"$work/err-$damage"
  rc=$?
  [ $rc -ne 124 ] || fail "$damage: still running after 60 s"
  [ $rc -eq 1 ] || fail "$damage: exit code $rc, expected 1"
  expected="the installation is incomplete: the version document \"xml/version.xml\" could not be loaded from $data; reinstall the game"
  grep -qxF "hopa: $expected" "$work/err-$damage" || fail "$damage: no clear error on standard error: $(cat "$work/err-$damage")"
  grep -qF "ERROR: $expected" "$work/user-$damage/hopa.log" || fail "$damage: the log does not say why"
done
echo "broken install: ok"
