#!/usr/bin/env python3
"""Writes the sample's map package (content/sample/packages/map/package.xml): the map dialog
"mcMapDlg" with its back button, its legend and one mark per scene of the base game's room list
(not the minigames, close-ups, hidden-object scenes, the scenes between rooms or developer rooms), laid out on a
grid. Each mark has the frames "enabledLoc", "currentLoc" and "completedLoc", a "highLight" and
a two-frame "currentLocMarker"; its caption names the room for the player.

    python3 scripts/sample_map.py
"""
import os
import re
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONFIG = os.path.join(ROOT, "content/sample/basegame/xml/gameConfig.xml")
OUT = os.path.join(ROOT, "content/sample/packages/map/package.xml")

SKIP = re.compile(r"^(mg|pf|ho|v[A-Z])|^[A-Z_]+$")


def rooms():
    tree = ET.parse(CONFIG)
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
    ids = rooms()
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
           '  <text class="MapBackCaption" font="DejaVu Sans" size="18" color="#ffffff" width="140" height="26" align="center">Back</text>',
           '  <clip class="MapBackButton" frames="1"><child symbol="MapBackFace"/><child symbol="MapBackCaption" name="text" y="9"/></clip>',
           '  <clip class="MapPopup" frames="1"/>']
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
    buttons = []
    for i, rid in enumerate(ids):
        x, y = 240 + (i % 7) * 110, 90 + (i // 7) * 80
        buttons.append(f'<child symbol="MapMark_{rid}" name="{rid}" x="{x}" y="{y}"/>')
    out.append('  <clip class="MapButtons">' + "".join(buttons) + "</clip>")
    legend = "".join(f'<child symbol="MapLegend" name="{n}" x="24" y="{120 + k * 30}"/>'
                     for k, n in enumerate(["curentLocation", "locationAvailable", "locationCompleted",
                                            "currentlyObjectives", "locationPatientsMind"]))
    out.append('  <clip class="MapPages" frames="2">' + legend +
               '<child symbol="MapButtons" name="buttons"/><child symbol="MapPopup" name="popup"/>'
               '<action frame="1" do="stop"/></clip>')
    out.append('  <clip class="mcMapDlg"><child symbol="MapBack" name="bg"/><child symbol="MapPages" name="mapPages"/>'
               '<child symbol="MapBackButton" name="back" x="860" y="700"/></clip>')
    out.append("</package>")
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
