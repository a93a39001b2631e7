#!/usr/bin/env bash
# Every location of the two room lists opens: in a new game of the base game and of the bonus
# chapter, each id is opened over the first room and closed again, and the run's log has no line
# of a missing package, clip, frame label or class. A save that names a room the room list no
# longer has starts in the list's default room and says so.
# Arguments: HOPA WORK CONTENT
set -uo pipefail
hopa="$1" work="$2" content="$3"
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

new_game="${TO_MENU}"'click-node root.dialogs.StartScreen.btnStart.hit\nwait 400\nclick-node root.dialogs.SelectModeDlg.btnHardcoreMode.hit\nexpect-log "Video stand-in \\"vIntro\\" shows" 12000\nwait 500\nclick 512 384\n'
start=$(grep -o '<rooms default="[^"]*"' "$content/basegame/xml/gameConfig.xml" | sed 's/.*="//;s/"$//')
play base base "${new_game}"'expect-log "The game starts in \\"'"$start"'\\"" 3000\nwait 1000\n'"$(opens "$content/basegame/xml/gameConfig.xml")"'quit\n' --data-dir "$content"
check_log base

# The chapter, started from the menu as the extras start it, on its own save.
play chapter chapter "${TO_MENU}"'send-event extra_start_game\nexpect-log "Video stand-in" 12000\nwait 500\nclick 512 384\nexpect-log "The game starts in \\"hillBW\\"" 3000\nwait 1000\n'"$(opens "$content/Brimwald/xml/gameConfig.xml")"'quit\n' --data-dir "$content"
check_log chapter

# A save of an earlier world whose room is gone: the game starts in the default room.
play gone gone "${new_game}"'expect-log "The game starts in" 3000\nwait 1000\nquit\n' --data-dir "$content"
play gone_again gone "${TO_MENU}"'save-record settings0 0 name=Guest firstTimePlayed=false gameMode=0 location=cellars\nwait 500\nclick-node root.dialogs.StartScreen.btnStart.hit\nexpect-log "The saved location \\"cellars\\" is not in the room list; the game starts in \\"'"$start"'\\"." 8000\nexpect-log "The game starts in \\"'"$start"'\\"" 3000\nquit\n' --data-dir "$content"
echo "world rooms: ok ($base_ids and $chapter_ids locations)"
