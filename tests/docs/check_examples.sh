#!/usr/bin/env bash
# Runs every example of the documents in docs/, so they cannot drift from the program:
#   scenario  runs through the game (headless, fake clock) and must pass
#   dump      its lines ("..." skips any number) appear in order in what the scenario before it printed
#   xml       a package manifest is packed with hopa-pack, each file it names made from a sample of its kind
#   cpp       compiled into the unit tests (DocsExamples.*), nothing to do here
#   text      a picture, not an example
# Any other fenced block with a language is an error: give it a check or drop the language.
# Arguments: HOPA PACK DOCS_DIR WORK SAMPLE_CONTENT_DIR
set -uo pipefail
hopa="$1" pack="$2" docs="$3" work="$4" sample="$5"
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$work"
mkdir -p "$work"
failed=0
checked=0
fail() { echo "FAIL: $*" >&2; failed=1; }

sample_file_for() {  # file name in a manifest → a real file of the same kind
  case "${1##*.}" in
    png) echo "$sample/packages/sample/art/star.png" ;;
    wav) echo "$sample/packages/sample/sounds/click.wav" ;;
    ogg) echo "$sample/packages/sample/sounds/chime.ogg" ;;
    ttf) echo "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" ;;
    *) return 1 ;;
  esac
}

dump_contains() {  # expected actual: expected lines in order, "..." skipping
  awk 'NR == FNR { want[++n] = $0; next }
       { while (i < n && want[i + 1] == "...") i++
         if (i < n && $0 == want[i + 1]) i++ }
       END { while (i < n && want[i + 1] == "...") i++
             if (i < n) { print "missing: " want[i + 1]; exit 1 } }' "$1" "$2"
}

for doc in "$docs"/*.md; do
  name="$(basename "$doc" .md)"
  awk -v prefix="$work/$name" -f "$here/split_blocks.awk" "$doc"
  last_output=""
  for block in $(ls "$work" | grep -E "^$name\.[0-9]+\." | sort -t. -k2,2n); do
    path="$work/$block"
    lang="${block##*.}"
    where="docs/$name.md block ${block#"$name".}"
    case "$lang" in
      scenario)
        last_output="$path.out"
        if ! "$hopa" --headless --fake-clock --script "$path" --user-data-dir "$path.user" >"$last_output" 2>"$path.err"; then
          fail "$where: $(grep -m1 "^scenario " "$path.err" || tail -1 "$path.err")"
        fi
        ;;
      dump)
        if [ -z "$last_output" ]; then
          fail "$where: no scenario before it"
        elif ! why="$(dump_contains "$path" "$last_output")"; then
          fail "$where: $why"
        fi
        ;;
      xml)
        grep -q "<package" "$path" || { fail "$where: an XML block that is no package manifest has no check"; continue; }
        dir="$path.package"
        mkdir -p "$dir"
        cp "$path" "$dir/package.xml"
        for file in $(grep -oE 'file="[^"]+"' "$path" | sed 's/^file="//; s/"$//'); do
          source="$(sample_file_for "$file")" || { fail "$where: no sample file for $file"; continue; }
          mkdir -p "$(dirname "$dir/$file")"
          cp "$source" "$dir/$file"
        done
        "$pack" "$dir" "$path.zip" >"$path.err" 2>&1 || fail "$where: $(cat "$path.err")"
        ;;
      cpp) ;;
      text) ;;  # pictures, not examples
      *) fail "$where: no check for \`\`\`$lang blocks" ;;
    esac
    checked=$((checked + 1))
  done
done
[ $failed -eq 0 ] || exit 1
echo "$checked document examples checked"
