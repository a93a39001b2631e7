#!/usr/bin/env bash
# Settings and profiles outlive the program: a first run changes the volumes and adds
# profiles, a second run on the same user folder sees them; a record damaged by hand with
# the sqlite3 shell still lets the game start, from the defaults and the readable profiles;
# a data folder whose version document says "true" turns the developer mode on.
# Arguments: HOPA WORK CONTENT
set -uo pipefail
hopa="$1" work="$2" content="$3"
rm -rf "$work"
mkdir -p "$work"
source "$(dirname "$0")/lib.sh"
run() {  # name, script text, extra options...
  local name="$1" text="$2"
  shift 2
  play "$name" user 'expect-log "Native Resolution check complete"\nframes 2\n'"$text" "$@"
}
rows() { sqlite3 "$work/user/records.db" "select store || '|' || type from records order by store, type" 2>&1; }

run first 'expect-log "Start version .*\\.89$" 6000\nexpect-game soundVolume 0.7\nexpect-game musicVolume 0.7\nexpect-game soundMuted false\nexpect-game fullscreen false\nexpect-game isfirstlaunch true\nexpect-game profiles ""\nexpect-game current -1\nexpect-game cheats false\nstore-settings\n'
grep -qx "settings|1" <<<"$(rows)" || fail "no settings|1 after the first store: $(rows)"

run change 'game-set musicVolume 0.3\ngame-set soundMuted true\ngame-set isfirstlaunch false\nprofile-add Anna 1\nprofile-add true\nprofile-add 123\nprofile-select 1\nclose-window\nexpect-end\n'
for r in "settings0|0" "settings1|0" "settings2|0" "settings|2"; do
  grep -qx "$r" <<<"$(rows)" || fail "no $r after the close: $(rows)"
done

run again 'expect-game musicVolume 0.3\nexpect-game soundMuted true\nexpect-game soundVolume 0.7\nexpect-game isfirstlaunch false\nexpect-game profiles Anna,true,123\nexpect-game slots 0,1,2\nexpect-game current 1\nprofile-remove true\nexpect-game current 0\nprofile-add Bea\nexpect-game slots 0,2,1\nquit\n'

# Damaged by hand: the settings record is cut off mid-write.
sqlite3 "$work/user/records.db" "update records set text = '<data usersList=' where store = 'settings' and type = 1" \
  || fail "sqlite3 could not damage the record"
run damaged 'expect-log "Message box OK .confirmSettingsDamaged.: Your settings could not be read" 6000\nwait 500\nkey Enter\nexpect-game musicVolume 0.7\nexpect-game profiles Anna,Bea,123\nexpect-game slots 0,1,2\nexpect-game current 0\nquit\n'

# A developer's own data folder: the sample content with developer mode on (a fresh user folder).
rm -rf "$work/user"
cp -r "$content" "$work/dev-data"
sed -i 's/name="cheats" value="false"/name="cheats" value="true"/' "$work/dev-data/xml/version.xml"
run developer 'expect-log "Start version" 6000\nexpect-game cheats true\nquit\n' --data-dir "$work/dev-data"
echo "settings persist: ok"
