#!/usr/bin/env bash
# Every minigame's frame against its floor, briefly, in one table: for each minigame of both room
# lists (and the end quiz) its benchmark's frame (the game's tick and the scene drawn) and the
# same picture drawn with cairo alone; for the physics minigames also the world's step and its
# pictures' sync against the same bodies stepped with raw Box2D. CPU time per frame, so that a
# busy machine skews it less. Builds nothing: it runs the benchmarks the build made.
# Usage: bench/minigames.sh [BUILD_DIR] [MIN_TIME_SECONDS]   (defaults: build/, 0.2)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
min_time="${2:-0.2}"
bench="$build/bench/hopa_bench"
[ -x "$bench" ] || { echo "minigames.sh: no $bench; build first (scripts/build.sh)" >&2; exit 1; }

# minigame | its frame | its floor | the world's step and sync | its raw floor
# The four patients' brains are one class over the same strips: the pharmacist's is measured.
# The aquarium's frame floor steps its world with raw Box2D too. The rows "mgBook" of both lists
# are the journal, which has no board to price: it is not among them.
table='
mgClock|BM_ClockFrame_renderer|BM_ClockFrame_raw_cairo||
mgLock|BM_LockFrame_renderer|BM_LockFrame_raw_cairo|BM_LockChain_layer|BM_LockChain_raw_box2d
mgDoorLock|BM_DoorLockFrame_renderer|BM_DoorLockFrame_raw_cairo||
mgTycoonBrain mgActressBrain mgPharmaBrain mgBoyBrain|BM_BrainStripsFrame_renderer|BM_BrainStripsFrame_raw_cairo||
mgTypewriter|BM_TypewriterFrame_renderer|BM_TypewriterFrame_raw_cairo||
mgBomb|BM_BombFrame_renderer|BM_BombFrame_raw_cairo||
mgBulbs|BM_BulbsFrame_renderer|BM_BulbsFrame_raw_cairo||
mgWindvane|BM_WindvaneFrame_renderer|BM_WindvaneFrame_raw_cairo||
mgBookShelf|BM_BookShelfFrame_renderer|BM_BookShelfFrame_raw_cairo||
mgFrames|BM_FramesFrame_renderer|BM_FramesFrame_raw_cairo||
mgFrogs|BM_FrogsFrame_renderer|BM_FrogsFrame_raw_cairo||
mgBirdFeeding|BM_BirdFeedingFrame_renderer|BM_BirdFeedingFrame_raw_cairo|BM_BirdFeedingRig_step_sync|BM_BirdFeedingRig_raw_box2d
mgAquarium|BM_AquariumFrame_renderer|BM_AquariumFrame_raw_box2d_cairo|BM_AquariumWorld_step_sync|BM_AquariumWorld_raw_box2d
mgNumbers|BM_NumbersFrame_renderer/1|BM_NumbersFrame_raw_cairo/1|BM_NumbersWorld_stepAndSync/10|BM_NumbersWorld_raw_box2d/10
mgCodePage|BM_CodePageFrame_renderer|BM_CodePageFrame_raw_cairo||
mgFountain|BM_FountainFrame_renderer|BM_FountainFrame_raw_cairo||
mgTreasureMap|BM_TreasureMapFrame_renderer|BM_TreasureMapFrame_raw_cairo||
mgPlane|BM_PlaneFrame_renderer|BM_PlaneFrame_raw_cairo||
mgCards|BM_CardsFrame_renderer|BM_CardsFrame_raw_cairo||
mgFinalgame|BM_FinalGameFrame_renderer|BM_FinalGameFrame_raw_cairo||
mgLamps|BM_LampsFrame_renderer|BM_LampsFrame_raw_cairo||
mgGears|BM_GearsFrame_renderer|BM_GearsFrame_raw_cairo||
mgShedDoor|BM_ShedDoorFrame_renderer|BM_ShedDoorFrame_raw_cairo||
mgFaces|BM_FacesFrame_renderer|BM_FacesFrame_raw_cairo||
mgMap|BM_MapFrame_renderer|BM_MapFrame_raw_cairo||
mgBooks|BM_BooksFrame_renderer|BM_BooksFrame_raw_cairo||
mgMemories|BM_MemoriesFrame_renderer|BM_MemoriesFrame_raw_cairo||
mgQuiz|BM_QuizFrame_renderer|BM_QuizFrame_raw_cairo||
'

names=$(printf '%s\n' "$table" | awk -F'|' 'NF == 5 { for (i = 2; i <= 5; ++i) if ($i != "") print $i }')
filter="^($(printf '%s\n' "$names" | paste -sd'|'))\$"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
"$bench" --benchmark_filter="$filter" --benchmark_min_time="$min_time" \
  --benchmark_out="$out" --benchmark_out_format=json >/dev/null

TABLE="$table" python3 - "$out" <<'EOF'
import json, os, sys

to_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
ms = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type", "iteration") != "iteration" or b.get("error_occurred"):
        continue
    ms[b["name"]] = b["cpu_time"] * to_ms[b.get("time_unit", "ns")]

rows = []
for line in os.environ["TABLE"].strip().splitlines():
    game, frame, floor, layer, raw = line.split("|")
    f, r = ms.get(frame), ms.get(floor)
    cells = [game.replace(" ", ", "),
             "%.3f" % f if f is not None else "missing",
             "%.3f" % r if r is not None else "missing",
             "%.2f" % (f / r) if f is not None and r else "-"]
    if layer:
        l, w = ms.get(layer), ms.get(raw)
        cells.append("%.1f / %.1f us (%.2f)" % (l * 1e3, w * 1e3, l / w) if l is not None and w else "missing")
    else:
        cells.append("")
    rows.append(cells)

head = ["minigame", "frame ms", "floor ms", "ratio", "physics: step+sync / raw Box2D"]
width = [max(len(r[i]) for r in rows + [head]) for i in range(len(head))]
def show(cells):
    print(" | ".join(c.ljust(width[i]) if i == 0 else c.rjust(width[i]) for i, c in enumerate(cells)).rstrip())
show(head)
print("-+-".join("-" * w for w in width))
for r in rows:
    show(r)
EOF
