#!/usr/bin/env python3
"""Writes the sample's map packages: content/sample/packages/map/package.xml, the map dialog
"mcMapDlg" (1024 x 768) with its back and forum buttons, its legend, the goals note and one mark
per scene of the base game's room list (not the minigames, close-ups, hidden-object scenes, the
scenes between rooms or developer rooms), laid out on a grid; and
content/sample/packages/gameMap/package.xml, the goal line "goalsTxt" the note lists.
Each mark has the frames "enabledLoc", "currentLoc" and "completedLoc", a "highLight" and
a two-frame "currentLocMarker"; its caption names the room for the player. The popup has one
frame per mark, labelled with its id. Each mind location has an arrow (bright on frame 1, grey
on frame 2) and each pair a pulsing circle round its first mark (held on its first frame until the
map plays it, so the package's own copy stays still).

    python3 scripts/sample_map.py
"""
import os
import re
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONFIG = os.path.join(ROOT, "content/sample/basegame/xml/gameConfig.xml")
CHAPTER_CONFIG = os.path.join(ROOT, "content/sample/Brimwald/xml/gameConfig.xml")
OUT = os.path.join(ROOT, "content/sample/packages/map/package.xml")
GOALS_OUT = os.path.join(ROOT, "content/sample/packages/gameMap/package.xml")
MIND_PAIRS = [("tycoonsMind", "tycoonsMind2"), ("actressesMind", "actressesMind2"),
              ("boysMind", "boysMind2"), ("pharmacistsMind", "pharmacistsMind2")]

SKIP = re.compile(r"^(mg|pf|ho|v[A-Z])|^[A-Z_]+$")


def rooms(config=CONFIG):
    tree = ET.parse(config)
    out = []
    for r in tree.getroot():
        rid, cls = r.get("id"), r.get("class") or ""
        if r.tag not in ("room", "minigame") or not rid or SKIP.match(rid):
            continue
        if "Animated" in cls or "TopSecret" in cls:  # the scenes between rooms
            continue
        out.append(rid)
    return out


def caption(rid):
    """The room's name as the player reads it: "tycoonsWard" gives "Tycoons ward"."""
    words = re.sub(r"([A-Z0-9])", r" \1", rid).lower().split()
    return " ".join(words).capitalize()


def main():
    base = rooms()
    chapter = [rid for rid in rooms(CHAPTER_CONFIG) if rid not in base]
    ids = base + chapter
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- Written by scripts/sample_map.py: the in-game map, a mark per scene of the room list. -->",
           '<package name="map" root="mcMapDlg">',
           '  <shape class="MapBack"><rect x="0" y="0" width="1024" height="768" fill="#3b3024"/></shape>',
           '  <text class="MapLegend" font="DejaVu Sans" size="14" color="#f2e3c0" width="180" height="22" align="left"> </text>',
           '  <shape class="MapDotEnabled"><circle x="48" y="16" r="14" fill="#7a7a7a" line="#202020" thickness="2"/></shape>',
           '  <shape class="MapDotCurrent"><circle x="48" y="16" r="14" fill="#e0a030" line="#202020" thickness="2"/></shape>',
           '  <shape class="MapDotCompleted"><circle x="48" y="16" r="14" fill="#3f8a3a" line="#202020" thickness="2"/></shape>',
           '  <shape class="MapRing"><circle x="48" y="16" r="19" line="#ffffff" thickness="2"/></shape>',
           '  <shape class="MapMarker1"><polygon points="40,-14 56,-14 48,-2" fill="#ffffff"/></shape>',
           '  <shape class="MapMarker2"><polygon points="40,-14 56,-14 48,-2" fill="#ff5040"/></shape>',
           '  <shape class="MapMarkHitArea"><rect x="0" y="0" width="96" height="50" fill="#000000" alpha="0.01"/></shape>',
           '  <clip class="MapMarkHit" frames="1"><child symbol="MapMarkHitArea"/></clip>',
           '  <clip class="MapHighLight" frames="1"><child symbol="MapRing"/></clip>',
           '  <clip class="MapMarker" frames="2"><child symbol="MapMarker1" from="1" to="1"/>'
           '<child symbol="MapMarker2" from="2" to="2"/><action frame="1" do="stop"/><action frame="2" do="stop"/></clip>',
           '  <shape class="MapBackFace"><rect x="0" y="0" width="140" height="44" radius="8" fill="#7a3a3a" line="#2b1c1c" thickness="2"/></shape>',
           '  <shape class="MapBackFaceOver"><rect x="0" y="0" width="140" height="44" radius="8" fill="#9a4a4a" line="#2b1c1c" thickness="2"/></shape>',
           '  <shape class="MapBackFaceDown"><rect x="0" y="0" width="140" height="44" radius="8" fill="#5a2a2a" line="#2b1c1c" thickness="2"/></shape>',
           '  <shape class="MapBackFaceDis"><rect x="0" y="0" width="140" height="44" radius="8" fill="#6a6a6a" line="#2b1c1c" thickness="2"/></shape>',
           '  <shape class="MapButtonHitArea"><rect x="0" y="0" width="140" height="44" fill="#000000" alpha="0"/></shape>',
           '  <clip class="MapButtonHit" frames="1"><child symbol="MapButtonHitArea"/></clip>',
           '  <text class="MapBackCaption" font="DejaVu Sans" size="18" color="#ffffff" width="140" height="26" align="center">BACK</text>',
           '  <text class="MapForumCaption" font="DejaVu Sans" size="18" color="#ffffff" width="140" height="26" align="center">FORUM</text>',
           ] + [f'  <clip class="{cls}" frames="8"><label name="up" frame="1"/><label name="over" frame="3"/>'
                '<label name="down" frame="5"/><label name="dis" frame="7"/>'
                '<child symbol="MapBackFace" name="bg" from="1" to="2"/><child symbol="MapBackFaceOver" name="bg" from="3" to="4"/>'
                '<child symbol="MapBackFaceDown" name="bg" from="5" to="6"/><child symbol="MapBackFaceDis" name="bg" from="7" to="8"/>'
                f'<child symbol="{caption}" name="text" y="9"/><child symbol="MapButtonHit" name="hit"/>'
                '<action frame="2" do="stop"/><action frame="4" do="stop"/><action frame="6" do="stop"/><action frame="8" do="stop"/></clip>'
                for cls, caption in (("MapBackButton", "MapBackCaption"), ("MapForumButton", "MapForumCaption"))] + [
           '  <text class="MapTag" font="DejaVu Sans" size="12" color="#b8a98a" width="120" height="18" align="left">mcMapDlg</text>',
           '  <shape class="MapPopupFace"><rect x="1" y="1" width="168" height="38" radius="6" fill="#f2e3c0" line="#3b3024" thickness="2"/></shape>',
           '  <shape class="MapArrowBright"><polygon points="0,0 18,9 0,18" fill="#f0d060" line="#202020" thickness="1"/></shape>',
           '  <shape class="MapArrowGrey"><polygon points="0,0 18,9 0,18" fill="#707070" line="#202020" thickness="1"/></shape>',
           '  <clip class="MapArrow" frames="2"><child symbol="MapArrowBright" from="1" to="1"/>'
           '<child symbol="MapArrowGrey" from="2" to="2"/><action frame="1" do="stop"/><action frame="2" do="stop"/></clip>',
           '  <shape class="MapCircleWide"><circle x="0" y="0" r="30" line="#a0e0ff" thickness="3"/></shape>',
           '  <shape class="MapCircleNarrow"><circle x="0" y="0" r="25" line="#a0e0ff" thickness="3"/></shape>',
           '  <clip class="MapCircle" frames="20"><child symbol="MapCircleWide" from="1" to="10"/>'
           '<child symbol="MapCircleNarrow" from="11" to="20"/><action frame="1" do="stop"/></clip>',
           '  <shape class="MapNoteFace"><rect x="0" y="0" width="200" height="300" radius="6" fill="#e8d9b0" line="#5a4630" thickness="2"/></shape>',
           '  <text class="MapNoteTitle" font="DejaVu Sans" size="15" color="#3b3024" width="180" height="22" align="left" bold="true"> </text>',
           '  <clip class="MapGoalsContainer" frames="1"/>',
           '  <clip class="MapGoalsNote" frames="1"><child symbol="MapNoteFace"/><child symbol="MapNoteTitle" name="goalsTitle" x="10" y="8"/>'
           '<child symbol="MapGoalsContainer" name="goalsContainer" x="10" y="40"/></clip>']
    popup = ['  <clip class="MapPopup" frames="%d"><child symbol="MapPopupFace"/>' % max(1, len(ids))]
    for k, rid in enumerate(ids):
        out.append(f'  <text class="MapPopupText_{rid}" font="DejaVu Sans" size="14" color="#3b3024" width="160" height="22" align="center">{caption(rid)}</text>')
        popup.append(f'<label name="{rid}" frame="{k + 1}"/><child symbol="MapPopupText_{rid}" name="txt" x="5" y="9" from="{k + 1}" to="{k + 1}"/>'
                     f'<action frame="{k + 1}" do="stop"/>')
    out.append("".join(popup) + "</clip>")
    for rid in ids:
        out.append(f'  <text class="MapCaption_{rid}" font="DejaVu Sans" size="11" color="#ffffff" width="96" height="16" align="center">{caption(rid)}</text>')
        out.append(f'  <clip class="MapMark_{rid}" frames="3"><label name="enabledLoc" frame="1"/><label name="currentLoc" frame="2"/>'
                   '<label name="completedLoc" frame="3"/>'
                   '<child symbol="MapDotEnabled" from="1" to="1"/><child symbol="MapDotCurrent" from="2" to="2"/>'
                   '<child symbol="MapDotCompleted" from="3" to="3"/>'
                   f'<child symbol="MapCaption_{rid}" name="caption" y="32"/>'
                   '<child symbol="MapHighLight" name="highLight"/><child symbol="MapMarker" name="currentLocMarker"/>'
                   '<child symbol="MapMarkHit" name="hit"/>'
                   '<action frame="1" do="stop"/><action frame="2" do="stop"/><action frame="3" do="stop"/></clip>')
    places = {}
    for group, cls in ((base, "MapButtons"), (chapter, "MapButtonsChapter")):
        buttons = []
        for i, rid in enumerate(group):
            x, y = 240 + (i % 7) * 110, 90 + (i // 7) * 80
            places[rid] = (x, y)
            buttons.append(f'<child symbol="MapMark_{rid}" name="{rid}" x="{x}" y="{y}"/>')
        out.append(f'  <clip class="{cls}">' + "".join(buttons) + "</clip>")
    pairs = [p for p in MIND_PAIRS if p[0] in places and p[1] in places]
    # An arrow left of each mind location's dot, pointing at it.
    arrows = "".join(f'<child symbol="MapArrow" name="{rid}_arrow" x="{places[rid][0] + 8}" y="{places[rid][1] + 7}"/>'
                     for pair in pairs for rid in pair)
    out.append('  <clip class="MapArrows">' + arrows + "</clip>")
    circles = "".join(f'<child symbol="MapCircle" name="{first}_circle" x="{places[first][0] + 48}" y="{places[first][1] + 16}"/>'
                      for first, _ in pairs)
    out.append('  <clip class="MapCircles">' + circles + "</clip>")
    # Each legend line beside a sample of what it names: the mark's three colours, the ring of a
    # room with work left and the arrow of a mind.
    samples = [("curentLocation", "MapDotCurrent"), ("locationAvailable", "MapDotEnabled"),
               ("locationCompleted", "MapDotCompleted"), ("currentlyObjectives", "MapRing"),
               ("locationPatientsMind", "MapArrow")]
    legend = ""
    for k, (n, mark) in enumerate(samples):
        y = 120 + k * 30
        if mark == "MapArrow":
            legend += f'<child symbol="{mark}" name="{n}_mark" x="24" y="{y + 2}"/>'
        else:  # a mark's shapes stand round (48, 16); at 0.6 that is (28.8, 9.6)
            legend += f'<child symbol="{mark}" name="{n}_mark" x="4" y="{y + 2}" scaleX="0.6" scaleY="0.6"/>'
        legend += f'<child symbol="MapLegend" name="{n}" x="52" y="{y}"/>'
    out.append('  <clip class="MapPages" frames="2">' + legend +
               '<child symbol="MapGoalsNote" name="goalsNote" x="14" y="300"/>'
               '<child symbol="MapArrows" name="arrows" from="1" to="1"/><child symbol="MapButtons" name="buttons" from="1" to="1"/>'
               '<child symbol="MapButtonsChapter" name="buttons" from="2" to="2"/>'
               '<child symbol="MapCircles" name="circles" from="1" to="1"/><child symbol="MapPopup" name="popup"/>'
               '<action frame="1" do="stop"/><action frame="2" do="stop"/></clip>')
    out.append('  <clip class="mcMapDlg"><child symbol="MapBack" name="bg"/><child symbol="MapPages" name="mapPages"/>'
               '<child symbol="MapForumButton" name="btnForum" x="700" y="700"/>'
               '<child symbol="MapBackButton" name="back" x="860" y="700"/>'
               '<child symbol="MapTag" name="screenName" x="8" y="8"/></clip>')
    out.append("</package>")
    write(OUT, out)
    write(GOALS_OUT, ['<?xml version="1.0" encoding="UTF-8"?>',
                      "<!-- Written by scripts/sample_map.py: one line of the map's goals note. -->",
                      '<package name="gameMap" root="goalsTxt">',
                      '  <text class="GoalsLine" font="DejaVu Sans" size="12" color="#3b3024" width="180" height="18" align="left" multiline="true" wordWrap="true"> </text>',
                      '  <clip class="goalsTxt" frames="1"><child symbol="GoalsLine" name="txt"/></clip>',
                      "</package>"])


def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
