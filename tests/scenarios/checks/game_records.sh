#!/usr/bin/env bash
# A game's records across starts: the first start (difficulty, intro) writes the profile's
# general record and the first location's record under the location's stable number; a
# second start on the same documents resumes there without the intro, shows the goal again
# and writes no record under another number; a location record damaged by hand with the
# sqlite3 shell loads its defaults and the game still starts.
# Arguments: HOPA WORK
set -uo pipefail
hopa="$1" work="$2"
rm -rf "$work"
mkdir -p "$work"
source "$(dirname "$0")/lib.sh"
run() { play "$1" user "$TO_MENU"'wait 600\nsend-event start_game\n'"$2"; }  # name, script text
types() { sqlite3 "$work/user/records.db" "select type from records where store = 'settings0' order by type" | tr '\n' ' '; }

run first 'wait 400\nclick-node root.dialogs.SelectModeDlg.btnAdvancedMode.hit\nwait 1500\nclick 512 384\nexpect-log "Attach video \\"vIntro\\"" 3000\nexpect-log "Unload video \\"vIntro\\"" 15000\nexpect-log "The game starts in \\"cablewayCar\\"" 2000\nwait 1500\nquit\n'
grep -q "goal banner" "$work/first.out" && fail "the goal banner was restarted on a first play"
# Inventory names, then rooms: after the four developer rooms and the twenty of the older world
# the cable car is location 24, so its record is type 25.
[[ "$(types)" == "0 1 25 " ]] || fail "after the first start the profile holds types $(types)"
first="$(sqlite3 "$work/user/records.db" "select text from records where store = 'settings0' and type = 25")"
grep -q 'visited="true"' <<<"$first" || fail "the first location is not marked visited: $first"
general="$(sqlite3 "$work/user/records.db" "select text from records where store = 'settings0' and type = 0")"
for want in 'firstTimePlayed="false"' 'location="cablewayCar"' 'gameMode="1"'; do
  grep -qF "$want" <<<"$general" || fail "no $want in the general record: $general"
done

run again 'expect-log "Game started: profile \\"Guest\\", mode 1" 8000\nexpect-log "The goal banner is shown again" 100\nquit\n'
grep -q "vIntro" "$work/again.out" && fail "the intro played again"
[[ "$(types)" == "0 1 25 " ]] || fail "the second start wrote other numbers: $(types)"

# A second profile's game: the menu probes both profiles, and every record lands in the
# player's own store; the other profile's records stay as they were.
before="$(sqlite3 "$work/user/records.db" "select type || text from records where store = 'settings0' order by type")"
play bob user 'expect-log "Show main menu" 8000\nprofile-add Bob\nprofile-select 1\nsend-event start_game\nwait 400\nclick-node root.dialogs.SelectModeDlg.btnCasualMode.hit\nwait 1500\nclick 512 384\nexpect-log "Attach video \\"vIntro\\"" 3000\nexpect-log "Unload video \\"vIntro\\"" 15000\nexpect-log "Game started: profile \\"Bob\\", mode 0" 2000\nwait 200\nquit\n' 
bob="$(sqlite3 "$work/user/records.db" "select type from records where store = 'settings1' order by type" | tr '\n' ' ')"
[[ "$bob" == "0 1 25 " ]] || fail "the second profile's store holds types $bob"
after="$(sqlite3 "$work/user/records.db" "select type || text from records where store = 'settings0' order by type")"
[[ "$before" == "$after" ]] || fail "the first profile's records changed during another profile's game"

sqlite3 "$work/user/records.db" "update records set text = '<data visited=' where store = 'settings0' and type = 25" \
  || fail "sqlite3 could not damage the record"
run damaged 'expect-log "Record 25 of \\"settings0\\" is damaged; its defaults are used" 2000\nexpect-log "The game starts in \\"cablewayCar\\"" 2000\nquit\n'
echo "game records: ok"
