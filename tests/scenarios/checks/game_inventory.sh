#!/usr/bin/env bash
# The inventory across starts: items obtained in one game are stored by their numbers when the
# location closes and carried again at the next start, in the same order; a pair obtained across
# the restart still combines.
# Arguments: HOPA WORK
set -uo pipefail
hopa="$1" work="$2"
rm -rf "$work"
mkdir -p "$work"
source "$(dirname "$0")/lib.sh"
run() { play "$1" user "$TO_MENU"'wait 600\nsend-event start_game\n'"$2"; }  # name, script text

run first 'wait 400\nclick-node root.dialogs.SelectModeDlg.btnCasualMode.hit\nwait 1500\nclick 512 384\nexpect-log "Attach video \\"vIntro\\"" 3000\nexpect-log "Unload video \\"vIntro\\"" 15000\nexpect-log "The game starts in \\"cablewayCar\\"" 2000\ngo-location hallway\nwait 1500\nexpect-inventory\ninventory-add lamp\ninventory-add key\ninventory-add rope\ninventory-add spoon\nexpect-inventory lamp key rope\ngo-location study\nwait 1500\nexpect-locations study\nquit\n'
grep -q 'Inventory item "spoon" is not in the inventory rules; nothing added.' "$work/first.out" \
  || fail "a name the rules lack was not logged"
# The rules' first items are key 1, rope 2, lamp 3.
run again 'expect-record settings0 1 items=3,1,2\nexpect-log "Game started: profile \\"Guest\\", mode 0" 8000\nwait 1000\nexpect-inventory lamp key rope\ninventory-add coin\nexpect-inventory lamp key plumbLine\nquit\n'
echo "game inventory: ok"
