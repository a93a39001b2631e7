#!/usr/bin/env bash
# The developer jump menus, in a developer's own data folder (cheats on, the menu as the start
# room): the minigame menu lists the sample's minigames and opens one over itself; the
# hidden-object menu opens the attic at its second visit, where F1 and Tab show the developer
# panel with the first object; the shipped data shows no buttons. A build without the developer
# keys shows none even with the cheats on.
# Arguments: HOPA WORK CONTENT KEYS (1: the build has the developer keys, 0: it has not)
set -uo pipefail
hopa="$1" work="$2" content="$3" keys="$4"
rm -rf "$work"
mkdir -p "$work"
source "$(dirname "$0")/lib.sh"
start="${TO_MENU}"'send-event start_game\nwait 400\nclick-node root.dialogs.SelectModeDlg.btnHardcoreMode.hit\nwait 1500\nclick 512 384\nexpect-log "Attach video \\"vIntro\\"" 3000\nexpect-log "Unload video \\"vIntro\\"" 15000\n'
# In the attic the developer panel comes with F1; Tab selects the first object of the whole list.
info='root.game.gameScreen.locations..mcItemsInfo'
panel="expect-node ${info} visible=false\\nkey F1\\nexpect-node ${info} visible=true\\nkey Tab\\nexpect-node ${info}.txt_id text=ITEM=HAT\\nexpect-node ${info}.txt_display_name text=Hat\\nexpect-node ${info}.cheatOutFld \"text=ITEM=HAT hitTest: unknown\"\\nkey F1\\nexpect-node ${info} visible=false\\n"
developer() {  # name, start room, script after the start
  rm -rf "$work/user" "$work/dev-data"
  cp -r "$content" "$work/dev-data"
  sed -i 's/name="cheats" value="false"/name="cheats" value="true"/' "$work/dev-data/xml/version.xml"
  sed -i "s/<rooms default=\"[^\"]*\">/<rooms default=\"$2\">/" "$work/dev-data/basegame/xml/gameConfig.xml"
  play "$1" user "${start}$3" --data-dir "$work/dev-data"
}
if [[ "$keys" == 0 ]]; then
  developer keyless MINIGAMES 'expect-log "The developer menu \\"MINIGAMES\\" needs the developer cheats" 3000\nquit\n'
  echo "developer menus: ok (no developer keys)"
  exit 0
fi
developer minigames MINIGAMES 'expect-log "The game starts in \\"MINIGAMES\\"" 3000\nwait 1500\nexpect-node root.game.gameScreen.locations..room.Clock visible=true\nclick-node root.game.gameScreen.locations..room.Clock\nwait 1500\nexpect-locations MINIGAMES mgClock\nquit\n'
developer attic HIDDEN_OBJECTS 'expect-log "The game starts in \\"HIDDEN_OBJECTS\\"" 3000\nwait 1500\nclick 100 32\nwait 300\nclick-node root.game.gameScreen.locations..room.bkgSets.set2\nexpect-log "draws the set of visit 1" 3000\nwait 1500\nexpect-locations hoAttic\n'"${panel}"'quit\n'
# The shipped version document has no cheats: the menu stays empty.
rm -rf "$work/user" "$work/plain-data"
cp -r "$content" "$work/plain-data"
sed -i 's/<rooms default="[^"]*">/<rooms default="MINIGAMES">/' "$work/plain-data/basegame/xml/gameConfig.xml"
play plain user "${start}"'expect-log "The developer menu \\"MINIGAMES\\" needs the developer cheats" 3000\nquit\n' --data-dir "$work/plain-data"
echo "developer menus: ok"
