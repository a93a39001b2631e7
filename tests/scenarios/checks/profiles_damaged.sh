#!/usr/bin/env bash
# Profiles under damage, a kill and a full disk, each damage made by hand with the sqlite3
# shell on a copy of one user folder (Anna, Bob and Cy, Bob current, a game stored in
# Anna's slot): a missing or empty settings record, a garbled list, a current index outside
# the list, a kill between removing a profile and storing the list, stored volumes out of
# range, a file-size limit that leaves no room for the database's shared-memory file, and
# record commands before the game window.
# Arguments: HOPA WORK
set -uo pipefail
hopa="$1" work="$2"
rm -rf "$work"
mkdir -p "$work"
source "$(dirname "$0")/lib.sh"
START='expect-log "Native Resolution check complete"\nframes 2\n'
sql() { sqlite3 "$work/$1/records.db" "$2" 2>&1; }
fresh() { rm -rf "${work:?}/$1" && cp -r "$work/base" "$work/$1"; }  # a copy of the base folder
settingsText() { sql "$1" "select text from records where store = 'settings' and type = 1"; }

play base base "${START}"'profile-add Anna\nprofile-add Bob\nprofile-add Cy\nprofile-select 1\ngame-set isfirstlaunch false\nstore-settings\nquit\n'
sql base "insert into records values ('settings0', 300, '<data game=\"kept\"/>')" >/dev/null
grep -q 'currentUserId="1"' <<<"$(settingsText base)" || fail "the base folder has no settings: $(settingsText base)"

# No settings record, or an empty one: the profiles are rebuilt from their stores and the
# first launch makes no profile over Anna's game.
for damage in "delete from records where store = 'settings' and type = 1" \
              "update records set text = '' where store = 'settings' and type = 1"; do
  fresh lost
  sql lost "$damage" >/dev/null
  play lost lost "${START}${TO_MENU}"'expect-game profiles Anna,Bob,Cy\nexpect-game slots 0,1,2\nexpect-game current 0\nquit\n'
  [[ "$(sql lost "select text from records where store = 'settings0' and type = 300")" == '<data game="kept"/>' ]] \
    || fail "($damage) the game in slot 0 is gone"
  grep -q 'Guest' <<<"$(sql lost "select text from records")" && fail "($damage) a Guest profile was made"
  grep -q 'name0="Anna"' <<<"$(settingsText lost)" || fail "($damage) the first launch stored no list: $(settingsText lost)"
done

# A garbled list: every profile whose store reads stays, nobody is reported.
fresh garbled
sql garbled "update records set text = replace(text, 'usersList=\"0%2C1%2C2\"', 'usersList=\"a%2Cb%2Cc\"') where store = 'settings' and type = 1" >/dev/null
play garbled garbled "${START}"'expect-game profiles Anna,Bob,Cy\nexpect-game current 1\nquit\n'
grep -q "confirmUsersSavesDamaged" "$work/garbled.out" && fail "a garbled list reported readable profiles"

# A current index outside the list: the first profile is current, and Play plays as her.
for current in 99 -7 1e300 NaN; do
  fresh outside
  sql outside "update records set text = replace(text, 'currentUserId=\"1\"', 'currentUserId=\"$current\"') where store = 'settings' and type = 1" >/dev/null
  play outside outside "${START}"'expect-game profiles Anna,Bob,Cy\nexpect-game current 0\nquit\n'
done
play play outside "${TO_MENU}"'wait 600\nsend-event start_game\nwait 400\nclick-node root.dialogs.SelectModeDlg.btnCasualMode.hit\nwait 1500\nclick 512 384\nexpect-log "Attach video \\"vIntro\\"" 3000\nexpect-log "Unload video \\"vIntro\\"" 15000\nexpect-log "Game started: profile \\"Anna\\", mode 0" 2000\nquit\n'

# A kill after a removal and before the list is stored leaves the profile whole; the next
# store removes it and its stores together.
fresh removed
play killed removed "${START}"'profile-remove Bob\nexpect-game profiles Anna,Cy\nquit\n'
play after removed "${START}${TO_MENU}"'expect-game profiles Anna,Bob,Cy\nprofile-remove Bob\nstore-settings\nquit\n'
grep -q "confirmUsersSavesDamaged" "$work/after.out" && fail "the removed-but-listed profile was reported as damaged"
[[ -z "$(sql removed "select type from records where store in ('settings1', 'bw_settings1')")" ]] \
  || fail "the removed profile's stores are still there"
play later removed "${START}"'expect-game profiles Anna,Cy\nexpect-game slots 0,2\nquit\n'
grep -q "confirmUsersSavesDamaged" "$work/later.out" && fail "the removed profile was reported as damaged"

# Stored levels out of range play clamped, and the next store writes what is played.
fresh levels
sql levels "update records set text = replace(replace(replace(text, 'pan=\"0\"', 'pan=\"-Infinity\"'), '<soundTransformSound muted=\"false\" leftToLeft=\"1\" leftToRight=\"0\" pan=\"-Infinity\" rightToLeft=\"0\" rightToRight=\"1\" volume=\"0.7\"', '<soundTransformSound muted=\"false\" leftToLeft=\"1\" leftToRight=\"0\" pan=\"-Infinity\" rightToLeft=\"0\" rightToRight=\"1\" volume=\"Infinity\"'), 'volume=\"0.7\"/>', 'volume=\"NaN\"/>') where store = 'settings' and type = 1" >/dev/null
grep -q 'volume="Infinity"' <<<"$(settingsText levels)" || fail "the levels were not damaged: $(settingsText levels)"
play levels levels "${START}"'expect-game soundVolume 1\nexpect-game musicVolume 1\nstore-settings\nquit\n'
grep -qE 'Infinity|NaN' <<<"$(settingsText levels)" && fail "levels out of range were stored: $(settingsText levels)"
grep -q 'pan="-1"' <<<"$(settingsText levels)" || fail "the pan was not clamped: $(settingsText levels)"

# A file-size limit below the shared-memory file's size: the records read, the player is
# told that the game can't save, and nothing on disk changes. (The output goes through a
# pipe, which the limit does not cover.)
fresh full
before="$(md5sum <"$work/full/records.db")"
printf '%b' "${START}"'expect-log "Message box OK .confirmCannotSave.: Your progress can.t be saved" 6000\nwait 500\nkey Enter\nexpect-game profiles Anna,Bob,Cy\nexpect-game current 1\nquit\n' >"$work/full.txt"
( trap '' XFSZ; ulimit -f 16; exec "$hopa" --headless --fake-clock --script "$work/full.txt" --user-data-dir "$work/full" ) 2>&1 \
  | cat >"$work/full.out"
[[ "${PIPESTATUS[0]}" == 0 ]] || fail "run full: $(grep -m1 '^scenario ' "$work/full.out")"
grep -q "confirmSettingsDamaged\|confirmUsersSavesDamaged" "$work/full.out" && fail "a full disk was reported as damage"
[[ "$(md5sum <"$work/full/records.db")" == "$before" ]] || fail "the database changed under the limit"

# Record commands before the game window: the given folder from the first one, and no
# profile made before the list is read.
fresh early
mkdir -p "$work/home"
printf 'records-print settings 1\nquit\n' >"$work/early-read.txt"
HOME="$work/home" XDG_DATA_HOME="" "$hopa" --headless --fake-clock --script "$work/early-read.txt" \
  --user-data-dir "$work/early" >"$work/early-read.out" 2>&1 || fail "run early-read failed"
grep -q 'name0="Anna"' "$work/early-read.out" || fail "records-print before the start did not read the given folder"
printf 'profile-add Early\nquit\n' >"$work/early-add.txt"
HOME="$work/home" XDG_DATA_HOME="" "$hopa" --headless --fake-clock --script "$work/early-add.txt" \
  --user-data-dir "$work/early" >"$work/early-add.out" 2>&1 && fail "profile-add before the game window succeeded"
grep -q "the game window is not open yet" "$work/early-add.out" || fail "no reason for the refused profile-add"
[[ -z "$(find "$work/home" -name records.db)" ]] || fail "a record was written to the default user folder"
grep -q 'Early' <<<"$(sql early "select text from records")" && fail "the early profile was written"
echo "profiles damaged: ok"
