#!/usr/bin/env bash
# Content far larger than the game's own still starts to the menu, with a log line for each
# cut: a 10 MB text in the string table (the no-sound notice shows its first 16 kB) and a
# loading phase that lists 1005 documents (the first 1000 load); a profile record of
# 100 000 keys (the first 10 000 are read).
# Arguments: HOPA WORK CONTENT
set -uo pipefail
hopa="$1" work="$2" content="$3"
rm -rf "$work"
mkdir -p "$work"
source "$(dirname "$0")/lib.sh"
data="$work/data"
cp -rL "$content" "$data"

table="$data/basegame/xml/strings/stringsSE.xml"
sed 's|<confirmNoSoundCard>[^<]*<|<confirmNoSoundCard>@HUGE@<|' "$table" >"$work/marked.xml"
{
  sed '/@HUGE@/,$d' "$work/marked.xml"
  grep '@HUGE@' "$work/marked.xml" | sed 's/@HUGE@.*//' | tr -d '\n'
  head -c 10485760 /dev/zero | tr '\0' 'w'
  grep '@HUGE@' "$work/marked.xml" | sed 's/.*@HUGE@//'
  sed '1,/@HUGE@/d' "$work/marked.xml"
} >"$table"
[ "$(stat -c %s "$table")" -gt 10000000 ] || fail "the notice text was not put in $table"

list=""
for i in $(seq 1 1005); do list+="        <xml name=\"extra$i\" url=\"basegame/xml/help.xml\"/>\n"; done
awk -v list="$(printf '%b' "$list")" '{ print } /<xml name="help" url="basegame\/xml\/help.xml"\/>/ && !done { print list; done = 1 }' \
  "$data/config.xml" >"$data/config.new" && mv "$data/config.new" "$data/config.xml"
[ "$(grep -c 'name="extra[0-9]' "$data/config.xml")" -eq 1005 ] || fail "the documents were not listed"

play menu user "frames 1\n$TO_MENU" --data-dir "$data"
grep -qF 'String "confirmMessages.confirmNoSoundCard" is longer than 16384 bytes; the rest is left out.' "$work/menu.out" \
  || fail "no line about the cut text in: $(tail -5 "$work/menu.out")"
grep -qF 'documents listed in one load; only the first 1000 are loaded' "$work/menu.out" \
  || fail "no line about the cut list in: $(tail -5 "$work/menu.out")"
# The profile's record swollen to 100 000 keys after its own: the next start reads the
# first 10 000 and the profile plays on.
command -v sqlite3 >/dev/null 2>&1 || fail "the sqlite3 shell is missing (scripts/deps.sh installs it)"
{ printf "update records set text = replace(text, 'gameMode=\"0\"', 'gameMode=\"0\""
  seq 1 100000 | awk '{ printf " k%d=\"1\"", $1 }'
  printf "') where store = 'settings0' and type = 0;\n"; } >"$work/swell.sql"
sqlite3 "$work/user/records.db" <"$work/swell.sql" || fail "the record could not be swollen"
play again user "frames 1\n$TO_MENU\nexpect-game profiles Guest\n" --data-dir "$data"
grep -qF 'Record 0 of "settings0": Element "data" holds more than 10000 entries' "$work/again.out" \
  || fail "no line about the swollen record in: $(tail -5 "$work/again.out")"
echo "oversized content: ok"
