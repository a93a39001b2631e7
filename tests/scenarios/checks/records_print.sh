#!/usr/bin/env bash
# records-print writes a store's records to standard output, each under "record STORE TYPE".
# Arguments: HOPA WORK SCRIPT
set -uo pipefail
hopa="$1" work="$2" script="$3"
rm -rf "$work"
out="$("$hopa" --headless --fake-clock --script "$script" --user-data-dir "$work" 2>/dev/null)" \
  || { echo "FAIL: the script failed"; exit 1; }
for want in "record settings1 0" 'name="Anna"' 'gameMode="1"' "record settings1 3"; do
  grep -qF -- "$want" <<<"$out" || { echo "FAIL: no '$want' in:"; echo "$out"; exit 1; }
done
echo "records printed: ok"
