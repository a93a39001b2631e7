#!/usr/bin/env bash
# Every location of the two room lists opens: in a new game of the base game and of the bonus
# chapter, each id is opened over the first room and closed again, and the run's log has no line
# of a missing package, clip, frame label or class. With the developer cheats, the jump menus
# list every minigame, close-up and scene of the list, and a minigame opens from its button. A
# save that names a room the room list no longer has starts in the list's default room and says so.
# Arguments: HOPA WORK CONTENT KEYS (1: the build has the developer keys, 0: it has not)
set -uo pipefail
hopa="$1" work="$2" content="$3" keys="${4:-0}"
rm -rf "$work"
mkdir -p "$work"
source "$(dirname "$0")/lib.sh"

ids() {  # the room list's locations but the developer menus
  grep -o '<\(room\|minigame\) id="[^"]*"' "$1" | sed 's/.*id="//;s/"$//' | grep -v '^[A-Z_]*$'
}
opens() {  # the script lines that open and close each location of a room list
  local id
  for id in $(ids "$1"); do
    printf 'open-location %s\\nwait 2500\\nclose-location\\nwait 1500\\n' "$id"
  done
}
bad='ERROR: .*(package|clip|frame label|class|no shape|is missing|not in the room list)'
check_log() {  # NAME
  grep -E "$bad" "$work/$1/hopa.log" | grep -q . && fail "$1: $(grep -E -m3 "$bad" "$work/$1/hopa.log")"
  return 0
}

base_ids=$(ids "$content/basegame/xml/gameConfig.xml" | wc -l)
chapter_ids=$(ids "$content/Brimwald/xml/gameConfig.xml" | wc -l)
[[ "$base_ids" -gt 90 && "$chapter_ids" -gt 25 ]] || fail "room lists too short: $base_ids and $chapter_ids"

new_game="${TO_MENU}"'click-node root.dialogs.StartScreen.btnStart.hit\nwait 400\nclick-node root.dialogs.SelectModeDlg.btnHardcoreMode.hit\nexpect-log "Attach video \\"vIntro\\"" 12000\nexpect-log "Unload video \\"vIntro\\"" 15000\n'
start=$(grep -o '<rooms default="[^"]*"' "$content/basegame/xml/gameConfig.xml" | sed 's/.*="//;s/"$//')
play base base "${new_game}"'expect-log "The game starts in \\"'"$start"'\\"" 3000\nwait 1000\n'"$(opens "$content/basegame/xml/gameConfig.xml")"'quit\n' --data-dir "$content"
check_log base

# The chapter, started from the menu as the extras start it, on its own save.
play chapter chapter "${TO_MENU}"'send-event extra_start_game\nexpect-log "Attach video" 12000\nexpect-log "Unload video" 15000\nexpect-log "The game starts in \\"hillBW\\"" 3000\nwait 1000\n'"$(opens "$content/Brimwald/xml/gameConfig.xml")"'quit\n' --data-dir "$content"
check_log chapter

# The developer's jump menus, in a copy of the content with the cheats on and each menu as the
# start room: every minigame, close-up and scene has its button, and a minigame opens from its own.
if [[ "$keys" == 1 ]]; then
  menu() {  # NAME, menu room, script after the start
    rm -rf "$work/dev-data"
    cp -r "$content" "$work/dev-data"
    sed -i 's/name="cheats" value="false"/name="cheats" value="true"/' "$work/dev-data/xml/version.xml"
    sed -i "s/<rooms default=\"[^\"]*\">/<rooms default=\"$2\">/" "$work/dev-data/basegame/xml/gameConfig.xml"
    play "$1" "$1" "${new_game}"'expect-log "The game starts in \\"'"$2"'\\"" 3000\nwait 1500\n'"$3"'quit\n' --data-dir "$work/dev-data"
    check_log "$1"
  }
  room='root.game.gameScreen.locations..room'
  list=""
  for id in $(ids "$content/basegame/xml/gameConfig.xml" | grep '^mg'); do list+="expect-node $room.${id#mg} visible=true\n"; done
  # The story's first minigame opens from its button (the lower ones lie under the game panel).
  list+="click-node $room.DoorLock\nwait 1500\nexpect-locations MINIGAMES mgDoorLock\n"
  menu minigames MINIGAMES "$list"
  list=""
  for id in $(ids "$content/basegame/xml/gameConfig.xml" | grep '^pf'); do list+="expect-node $room.${id#pf} visible=true\n"; done
  menu closeups PUZZLE_FRAMES "$list"
  list=""
  for id in $(ids "$content/basegame/xml/gameConfig.xml" | grep '^ho'); do list+="expect-node $room.ho$id visible=true\n"; done
  menu scenes HIDDEN_OBJECTS "$list"
fi

# A save of an earlier world whose room is gone: the game starts in the default room.
play gone gone "${new_game}"'expect-log "The game starts in" 3000\nwait 1000\nquit\n' --data-dir "$content"
play gone_again gone "${TO_MENU}"'save-record settings0 0 name=Guest firstTimePlayed=false gameMode=0 location=cellars\nwait 500\nclick-node root.dialogs.StartScreen.btnStart.hit\nexpect-log "The saved location \\"cellars\\" is not in the room list; the game starts in \\"'"$start"'\\"." 8000\nexpect-log "The game starts in \\"'"$start"'\\"" 3000\nquit\n' --data-dir "$content"
echo "world rooms: ok ($base_ids and $chapter_ids locations)"
