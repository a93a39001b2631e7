#!/usr/bin/env bash
# Closing the window stores the settings record before the program ends: a first run changes
# a volume and closes the window, the store holds settings|1, and a second run reads the volume back.
# Arguments: HOPA WORK
set -uo pipefail
hopa="$1" work="$2"
rm -rf "$work"
mkdir -p "$work"
source "$(dirname "$0")/lib.sh"
run() { play "$1" user "$2"; }  # name, script text
run close 'frames 2\nexpect-log "Start version" 6000\nwait 500\nkey Enter\nexpect-log "Show main menu" 2000\nsample-scene\nexpect-log "sample scene ready" 2000\ngame-set musicVolume 0.3\nclose-window\nexpect-end\n'
rows="$(sqlite3 "$work/user/records.db" "select store || '|' || type from records" 2>&1)"
grep -qx "settings|1" <<<"$rows" || fail "the store holds no settings record after the close: $rows"
run again 'frames 2\nexpect-record settings 1 stored\nexpect-game musicVolume 0.3\nquit\n'
echo "settings stored on exit: ok"
