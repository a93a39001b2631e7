#!/usr/bin/env bash
# The developer's command that opens one minigame on a fresh profile: the bomb is opened, filled
# from the bar and won; an id the room list does not name as a minigame fails with a message
# naming it; a build without the developer keys does not know the command.
# Arguments: HOPA WORK KEYS (1: the build has the developer keys, 0: it has not)
set -uo pipefail
hopa="$1" work="$2" keys="$3"
rm -rf "$work"
mkdir -p "$work"
source "$(dirname "$0")/lib.sh"
refused() {  # name, script text, expected message
  printf '%b' "$2" >"$work/$1.txt"
  if "$hopa" --headless --fake-clock --script "$work/$1.txt" --user-data-dir "$work/$1-user" >"$work/$1.out" 2>&1; then
    fail "run $1 succeeded"
  fi
  grep -qF -- "$3" "$work/$1.out" || fail "run $1: no '$3' in: $(grep -m1 '^scenario ' "$work/$1.out")"
}
if [[ "$keys" == 0 ]]; then
  refused keyless "${TO_MENU}open-minigame mgBomb\n" "open-minigame: unknown command"
  echo "open minigame: ok (no developer keys)"
  exit 0
fi
"$hopa" --headless --fake-clock --script "$(dirname "$0")/open_minigame_bomb.txt" --user-data-dir "$work/bomb-user" \
  >"$work/bomb.out" 2>&1 || fail "run bomb: $(grep -m1 '^scenario ' "$work/bomb.out")"
# A room, a typo and a scene are no minigames; nothing was started for them.
for id in agentsMind mgBom hoAttic; do
  refused "unknown-$id" "${TO_MENU}open-minigame $id\n" "open-minigame: the room list names no minigame '$id'"
done
refused bad-mode "open-minigame mgBomb 7\n" "open-minigame: no difficulty '7'"
echo "open minigame: ok"
