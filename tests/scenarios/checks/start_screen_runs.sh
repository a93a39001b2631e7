#!/usr/bin/env bash
# The start screen over several runs and data folders:
#   - French and German devices: the newsletter button, the edition captions and the game name of the language
#   - a build without the bonus edition: no extras, no caption, the play button 53 lower
#   - a profile added through the dialogs is there after a restart; the back key on the menu stores the settings
#   - with no profile left, the back key does not quit while the name dialog lies over a menu
#     whose show fade has enabled it; the back key on the menu then quits and stores the settings
# Arguments: HOPA WORK CONTENT
set -uo pipefail
hopa="$1" work="$2" content="$3"
rm -rf "$work"
mkdir -p "$work"
source "$(dirname "$0")/lib.sh"
run() {  # name, user folder, script text, extra options...
  local name="$1" user="$2" text="$3"
  shift 3
  play "$name" "$user" 'frames 1\nexpect-log "Start version" 6000\nwait 500\nkey Enter\nexpect-log "Show main menu, start ads" 2000\nwait 600\n'"$text" "$@"
}
menu=root.dialogs.StartScreen

run fr fr "native-set newsletter-sent false\nwait 550\nexpect-game profiles Joueur\nexpect-node $menu.btnNewsletterFR visible=true\nexpect-node $menu.btnNewsletter visible=false\nexpect-node $menu.btnNewsletterDE visible=false\nexpect-node $menu.brimwald frame=2\nexpect-node $menu.dlgRatingScreenInstance.ratingBrimwald frame=2\nexpect-node $menu.txtNameGame y=91\nexpect-node $menu.btnStart.text text=JOUER\nquit\n" --language FR
run de de "native-set newsletter-sent false\nwait 550\nexpect-game profiles Spieler\nexpect-node $menu.btnNewsletterDE visible=true\nexpect-node $menu.btnNewsletter visible=false\nexpect-node $menu.brimwald frame=3\nexpect-node $menu.dlgRatingScreenInstance.ratingBrimwald frame=3\nexpect-node $menu.txtNameGame y=81\nquit\n" --language DE

cp -r "$content" "$work/plain-data"
sed -i 's/name="brimwald" value="true"/name="brimwald" value="false"/' "$work/plain-data/xml/version.xml"
run plain plain "expect-game brimwald false\nexpect-node $menu.btnExtras visible=false\nexpect-node $menu.brimwald visible=false\nexpect-node $menu.btnStart y=353\nquit\n" --data-dir "$work/plain-data"
run bonus bonus "expect-node $menu.btnExtras visible=true\nexpect-node $menu.btnStart y=300\nquit\n"

# A profile typed into the dialogs, then the back key: the record outlives the program.
run add restart "click-node $menu.btnChangeUser.hit\nwait 400\nclick-node root.dialogs.SelectUserDlg.btnAddUser.hit\nwait 400\nkey End\nkey shift+Home\ntype \"Ann Lee\"\nkey Enter\nwait 800\nexpect-game current 1\ngame-set musicVolume 0.3\nkey Escape\nexpect-end\n"
run again restart "expect-game profiles \"Guest,Ann Lee\"\nexpect-game current 1\nexpect-game musicVolume 0.3\nexpect-node $menu.txtCurrentUserName \"text=Ann Lee\"\nquit\n"

# No profile left: the profile dialogs open over the menu before its fade has ended.
play empty restart 'frames 1\nexpect-log "Start version" 6000\nprofile-remove Guest\nprofile-remove "Ann Lee"\nstore-settings\nquit\n'
play back restart "frames 1\nexpect-log \"Start version\" 6000\nwait 500\nkey Enter\nexpect-log \"Show main menu, start ads\" 2000\nwait 1500\nexpect-node root.dialogs.AddUserDlg.txtUserNameInput.input text=Guest\nexpect-node $menu.btnChangeUser visible=false\n# The keyboard leaves the input, so the key goes to the dialogs.\nclick 20 20\nkey Escape\nwait 600\nexpect-node root.dialogs.AddUserDlg.txtUserNameInput.input text=Guest\nclick-node root.dialogs.AddUserDlg.txtUserNameInput.input\nkey End\nkey shift+Home\ntype Bob\nkey Enter\nwait 800\nexpect-game profiles Bob\nexpect-node $menu.txtCurrentUserName text=Bob\ngame-set musicVolume 0.5\nkey Escape\nexpect-end\n"
# The program may end only at the last back key: the name must have been confirmed before it.
grep -q "onOKClick" "$work/back.out" || fail "the program quit while the name dialog was open"
grep -q "Back button pressed" "$work/back.out" || fail "the back key never reached the menu"
play after restart 'frames 1\nexpect-log "Start version" 6000\nexpect-game profiles Bob\nexpect-game musicVolume 0.5\nquit\n'
echo "start screen runs: ok"
