# Shared by the check scripts, which set `hopa` and `work` before sourcing it.
#   play NAME USER TEXT [OPTIONS...]  writes TEXT (printf %b escapes) as $work/NAME.txt and runs it
#                                     on the user folder $work/USER; its output is $work/NAME.out
#   TO_MENU                           the start on a machine without sound: the notice closed,
#                                     then the menu

fail() { echo "FAIL: $*" >&2; exit 1; }

play() {
  local name="$1" user="$2" text="$3"
  shift 3
  printf '%b' "$text" >"$work/$name.txt"
  "$hopa" --headless --fake-clock --script "$work/$name.txt" --user-data-dir "$work/$user" "$@" >"$work/$name.out" 2>&1 \
    || fail "run $name: $(grep -m1 '^scenario ' "$work/$name.out")"
}

TO_MENU='expect-log "Start version" 6000\nwait 500\nkey Enter\nexpect-log "Show main menu" 2000\n'
