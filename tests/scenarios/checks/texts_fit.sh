#!/usr/bin/env bash
# The early screens in English, French and German (texts_fit.txt): a text cut by its box or by
# the window, or left in English, fails the language's run and names the field.
# A French caption made too long for its button fails the run, naming the button.
# Arguments: HOPA WORK CONTENT
set -uo pipefail
hopa="$1" work="$2" content="$3"
rm -rf "$work"
mkdir -p "$work"
source "$(dirname "$0")/lib.sh"
script="$(dirname "$0")/texts_fit.txt"
for language in EN FR DE; do
  "$hopa" --headless --fake-clock --script "$script" --user-data-dir "$work/$language" --language "$language" \
    >"$work/$language.out" 2>&1 || fail "$language: $(grep -A12 '^scenario ' "$work/$language.out")"
done
cp -r "$content" "$work/long-data"
sed -i 's|<btnPlayExtra>[^<]*</btnPlayExtra>|<btnPlayExtra>UNE AVENTURE BONUS BIEN TROP LONGUE POUR SON BOUTON (VERROUILLÉE)</btnPlayExtra>|' \
  "$work/long-data/basegame/xml/strings/FR/stringsSE.xml"
if "$hopa" --headless --fake-clock --script "$script" --user-data-dir "$work/long" --language FR \
  --data-dir "$work/long-data" >"$work/long.out" 2>&1; then
  fail "a caption wider than its button passed"
fi
grep -q 'ExtrasDlg.btnPlayExtra_dis.text "UNE AVENTURE BONUS.*cut at its sides' "$work/long.out" \
  || fail "the long caption is not named: $(grep -A3 '^scenario ' "$work/long.out")"
echo "texts fit: ok"
