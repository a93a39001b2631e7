#!/usr/bin/env bash
# What changes on a later visit survives a restart: the key, taken on the second visit to the
# hallway (its record already written when the first visit ended), is still taken after the
# program starts again, and carried once.
# Arguments: HOPA WORK
set -uo pipefail
hopa="$1" work="$2"
rm -rf "$work"
mkdir -p "$work"
source "$(dirname "$0")/lib.sh"
run() { play "$1" user "$TO_MENU"'wait 600\nsend-event start_game\n'"$2"; }  # name, script text
to_study='click 82 398\nexpect-log "Tap in \\"hallway\\": \\"toStudy\\"" 100\nwait 1500\nexpect-locations study\n'
to_hallway='click 692 583\nexpect-log "Tap in \\"study\\": \\"back\\"" 100\nwait 1500\nexpect-locations hallway\n'

run first 'wait 400\nclick-node root.dialogs.SelectModeDlg.btnHardcoreMode.hit\nwait 1500\nclick 512 384\nexpect-log "Attach video \\"vIntro\\"" 3000\nexpect-log "Unload video \\"vIntro\\"" 15000\nexpect-log "The game starts in \\"cablewayCar\\"" 3000\ngo-location hallway\nwait 1500\nwait 1000\n'"$to_study$to_hallway"'click 286 643\nexpect-log "Tap in \\"hallway\\": \\"key\\"" 100\nwait 500\nclick-node root.game.gameScreen.ItemInfoDlg.btnClose2.hit\nwait 1500\nexpect-inventory key\n'"$to_study"'quit\n'
run again 'expect-log "The game starts in \\"study\\"" 3000\nwait 1000\nexpect-inventory key\n'"$to_hallway"'click 286 643\nexpect-log "Tap in \\"hallway\\": nothing" 100\nwait 1500\nexpect-inventory key\nquit\n'
echo "later visit: ok"
