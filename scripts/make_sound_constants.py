#!/usr/bin/env python3
"""Writes src/puzzleAdventure/tools/SoundConstantsTable.inc, the rows of
SoundConstants (run by hand when a row changes; the output is committed, so the
build never runs this). The rows that code and data name are kept here as they
stand; the other sounds get numbered names made up in a fixed way. Fails
loudly when the table loses one of the properties the game relies on."""

import re
import sys
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "src/puzzleAdventure/tools/SoundConstantsTable.inc"

SND_LAST = 645
SND_MISSING = {2, 35, 158, 296}
BG_COUNT = 49
NUMBERED_ROWS = 603
NUMBERED_DISTINCT = 414
NUMBERED_HIGHEST = 457
# The one row whose identifier's number is also its sound name's number.
SAME_NUMBER = {85}
SAME_NAME_PAIRS = [{17, 19}, {226, 233}]

# Rows with a plain sound name.
PLAIN = [
    (0, "btn_start_click"), (1, "btn_startExtra_click"), (3, "Achievement"), (4, "type_name"),
    (5, "fx_test"), (6, "VELZORA2TheEnd"), (7, "item_picked_up_and_fly"), (8, "ADD_hit"),
    (9, "wind"), (10, "button_mouse_click"), (11, "frame_open"), (12, "frame_close"), (13, "skip"),
    (14, "book_opened"), (15, "clickToSkip"), (16, "clickToContinue"), (17, "ho_wrong_click"),
    (18, "ho_penalty"), (19, "ho_wrong_click"), (20, "mgmAndHO_in"), (21, "ho_hint_activated"),
    (22, "click_on_locked_object"), (23, "item_picked_up"), (24, "power1"),
    (25, "ho_correct_click"), (26, "item_start_drag"), (27, "item_stop_drag"), (28, "Record"),
    (29, "Record2"), (30, "prevClick"), (31, "nextClick"), (32, "item_picked_inventory"),
    (33, "video_bkg_music"), (34, "Music5"), (36, "Music1"), (43, "letter"), (44, "panelLock"),
    (45, "device_over"), (46, "device_effect"),
]

# BG1, BG2, ...: the location ids, each also its ambient loop's sound name.
BG = [
    "cablewayCar", "agentsMind", "agentsWard", "diningRoom", "kitchen", "hallway", "tycoonsWard",
    "tycoonsMind", "tycoonsMind2", "porch", "livingRoom", "actressesWard", "balcony", "garden",
    "gardenCliff", "actressesMind", "actressesMind2", "office", "boysWard", "backyard",
    "swimmingPool", "secondFloor", "boysMind", "boysMind2", "loft", "bridge", "meadow",
    "pharmacistsMind", "pharmacistsMind2", "river", "cave", "laboratory", "pit", "hillBW",
    "villageBW", "cafeBW", "mineBW", "lakeBW", "islandBW", "shedBW", "ladderBW", "entranceBW",
    "houseCaveBW", "livingBW", "actressBW", "officeBW", "caveBW", "secretBW", "labBW",
]

# Numbered rows that program code and data files name one by one.
NAMED = {
    37: "SND22_carBox", 42: "SND133_Candy", 108: "SND60_cofeePowder_1",
    155: "SND60_cofeePowder_2", 209: "SND124a_MovePart", 226: "SND169_door", 233: "SND169_door",
    553: "SND195_bkgHO",
    144: "SND96_clickButton", 157: "SND145_Fountain", 170: "SND112_BrashOnPaint",
    171: "SND113_WhiteAnimation_1", 172: "SND113_WhiteAnimation_2", 173: "SND113_WhiteAnimation_3",
    174: "SND114_BlackAnimation", 178: "SND119_Clock3_1", 180: "SND121_DragPart",
    181: "SND122_DropPart", 185: "SND125_MoveBallAndNexus_2", 187: "SND127_FinalAnimClock",
    191: "SND131_FontFire", 193: "SND132_ClickButtonAndPrint_1", 195: "SND133_MoveValve",
    196: "SND134_ClickEnter_1", 197: "SND134_ClickEnter_2", 198: "SND134_ClickEnter_3",
    207: "SND148_MoveImages", 208: "SND149_Lighting", 223: "SND166_toggle1", 234: "SND177_fishAnim",
    260: "SND54_cableCar_HO_0", 319: "SND232_windvane2", 320: "SND233_windvane3",
    323: "SND236_bookshel3", 331: "SND246_birdFeeding2", 332: "SND247_birdFeeding3_1",
    333: "SND247_birdFeeding3_2", 337: "SND250_frogs1", 338: "SND251_frogs2", 339: "SND252_frogs3",
    351: "SND267_codeClick", 353: "SND269_codeSelection", 355: "SND271_movingFrames",
    378: "SND298_treasureMap4", 379: "SND299_treasureMap5", 380: "SND300_treasureMap6_1",
    381: "SND300_treasureMap6_2", 384: "SND304_OverOut_1", 385: "SND304_OverOut_2",
    386: "SND305_Click", 419: "SND329_flag_1", 420: "SND329_flag_2", 454: "SND341_UpClickMirror",
    455: "SND342_DownMirror", 456: "SND343_LampaLight", 488: "SND361_openedBall",
    489: "SND362_closedBall", 490: "SND363_differentBalls", 491: "SND364_matchBalls",
    492: "SND365_movingBalls", 507: "SND380_moveCamera", 508: "SND381_winHit",
    510: "SND383_noWinHit", 511: "SND384_startAnimation", 512: "SND385_clickOnBook",
    513: "SND386_rotateBooks", 517: "SND390_ClickOnBtn", 576: "SND335_aquarium3_2",
    579: "SND413_FinalGame_levelAnim", 591: "SND425_cards_clicks", 592: "SND426_cards_trueClick",
    636: "SND448_shedDoor_CLICK", 641: "SND453_propeller_samolet", 642: "SND454_game_pharm_mind",
    643: "SND455_fountain_mozaik", 644: "SND456_swimming_glass",
}

# Per-object sounds of one scene: consecutive identifiers, one label, a running index.
FAMILIES = [
    (range(61, 77), "SND54_cableCar_HO_", 1),
    (range(79, 92), "SND85_kitchenHO_", 1),
    (range(92, 105), "SND86_kitchenHO2_", 1),
    (range(136, 140), "SND90_door_", 1),
    (range(171, 174), "SND113_WhiteAnimation_", 1),
    (range(196, 199), "SND134_ClickEnter_", 1),
    (range(268, 280), "SND214_riverHO_", 1),
    (range(280, 291), "SND215_riverHO2_", 1),
    (range(422, 434), "SND331_hillHO1_", 1),
    (range(434, 446), "SND332_hillHO2_", 1),
    (range(465, 480), "SND352_islandHO1_", 1),
    (range(540, 552), "SND193_boysWardHO2_", 1),
    (range(562, 574), "SND192_boysWardHO_", 1),
    (range(585, 588), "SND422_basementBW_", 1),
    (range(595, 607), "SND429_houseCaveHO_1_", 1),
    (range(607, 619), "SND430_houseCaveHO_2_", 1),
]

NUMBERED = re.compile(r"SND(\d+)[a-z]?_[A-Za-z0-9_]+")


def fail(message):
    sys.exit(f"make_sound_constants: {message}")


def name_number(name):
    match = NUMBERED.fullmatch(name)
    return int(match.group(1)) if match else None


def given_rows():
    rows = {}

    def put(number, name):
        if number in SND_MISSING or not 0 <= number <= SND_LAST:
            fail(f"SND{number} cannot have a row")
        if rows.get(number, name) != name:
            fail(f"SND{number} given twice: {rows[number]!r} and {name!r}")
        rows[number] = name

    for number, name in PLAIN:
        put(number, name)
    for number, name in NAMED.items():
        put(number, name)
    for ids, label, first in FAMILIES:
        for index, number in enumerate(ids, first):
            put(number, f"{label}{index}")
    return rows


def fill(rows):
    """Numbered names for the rows nobody names one by one: the numbers that are
    still free (the highest one among them) spread in order over those rows, so
    every new number is used and a few are used twice."""
    open_ids = [n for n in range(SND_LAST + 1) if n not in SND_MISSING and n not in rows]
    used = {name_number(name) for name in rows.values()} - {None}
    free = [n for n in range(1, NUMBERED_HIGHEST + 1) if n not in used]
    wanted = NUMBERED_DISTINCT - len(used)
    if wanted < 1 or wanted > len(free) or wanted > len(open_ids):
        fail(f"cannot reach {NUMBERED_DISTINCT} numbers: {len(used)} given, "
             f"{len(free)} free, {len(open_ids)} rows to fill")
    numbers = free[:wanted - 1] + [NUMBERED_HIGHEST]
    chosen = [numbers[i * wanted // len(open_ids)] for i in range(len(open_ids))]
    # No made-up name may share its identifier's number; swapping with a neighbour keeps every number in use.
    for i, ident in enumerate(open_ids):
        if chosen[i] != ident:
            continue
        for j in (i + 1, i - 1):
            if 0 <= j < len(open_ids) and chosen[j] != ident and chosen[i] != open_ids[j]:
                chosen[i], chosen[j] = chosen[j], chosen[i]
                break
        else:
            fail(f"SND{ident}: no neighbour to swap with")
    for ident, number in zip(open_ids, chosen):
        rows[ident] = f"SND{number}_sample{ident}"


def check(snd):
    ids = sorted(snd)
    expected = [n for n in range(SND_LAST + 1) if n not in SND_MISSING]
    if ids != expected:
        fail("SND identifiers are not SND0..SND%d without %s" % (SND_LAST, sorted(SND_MISSING)))
    if len(snd) + len(BG) != 691 or len(BG) != BG_COUNT:
        fail(f"{len(snd) + len(BG)} rows, not 691")
    plain = {n for n, name in snd.items() if name_number(name) is None}
    if plain != {n for n, _ in PLAIN}:
        fail(f"plain rows differ: {sorted(plain ^ {n for n, _ in PLAIN})}")
    numbered = {n: name_number(name) for n, name in snd.items() if n not in plain}
    if len(numbered) != NUMBERED_ROWS:
        fail(f"{len(numbered)} numbered rows, not {NUMBERED_ROWS}")
    if len(set(numbered.values())) != NUMBERED_DISTINCT:
        fail(f"{len(set(numbered.values()))} different numbers, not {NUMBERED_DISTINCT}")
    if max(numbered.values()) != NUMBERED_HIGHEST:
        fail(f"highest number {max(numbered.values())}, not {NUMBERED_HIGHEST}")
    same = {n for n, number in numbered.items() if n == number}
    if same != SAME_NUMBER:
        fail(f"identifier and name agree in {sorted(same)}, not {sorted(SAME_NUMBER)}")
    by_name = {}
    for n, name in snd.items():
        by_name.setdefault(name, set()).add(n)
    pairs = [ids for ids in by_name.values() if len(ids) > 1]
    if sorted(map(sorted, pairs)) != sorted(map(sorted, SAME_NAME_PAIRS)):
        fail(f"rows sharing a name: {sorted(map(sorted, pairs))}")
    lettered = [n for n, name in snd.items() if re.match(r"SND\d+[a-z]", name)]
    if lettered != [209]:
        fail(f"names with a letter after the number: {lettered}")


def main():
    snd = given_rows()
    fill(snd)
    check(snd)
    lines = [
        "// Generated by scripts/make_sound_constants.py; edit the script, not this file.",
        "// SOUND_ROW(identifier, sound name), one line a row.",
    ]
    lines += [f'SOUND_ROW(SND{n}, "{snd[n]}")' for n in sorted(snd)]
    lines += [f'SOUND_ROW(BG{i}, "{name}")' for i, name in enumerate(BG, 1)]
    OUT.write_text("\n".join(lines) + "\n")
    print(f"wrote {OUT} ({len(lines) - 2} rows)")


if __name__ == "__main__":
    main()
