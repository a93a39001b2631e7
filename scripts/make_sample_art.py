#!/usr/bin/env python3
"""Writes the generated art and sounds of the sample content (run once; the
results are committed). Pure standard library: PNG through zlib, WAV by hand."""

import math
import struct
import re
import sys
import wave
import zlib
import xml.etree.ElementTree as ET
from pathlib import Path


def write_png(path, width, height, rows):
    """rows: list of bytes, RGBA, one per line. Each line uses the Sub filter,
    so flat runs compress to almost nothing."""
    raw = bytearray()
    for row in rows:
        raw.append(1)
        prev = [0, 0, 0, 0]
        for x in range(width):
            px = row[x * 4:x * 4 + 4]
            raw.extend((px[i] - prev[i]) & 0xFF for i in range(4))
            prev = px
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    Path(path).write_bytes(png)


def background(path):
    w, h = 1280, 800
    rows = []
    for y in range(h):
        if y < 560:  # sky: dusk blue to pale orange
            t = y / 559
            c = (int(40 + 200 * t), int(60 + 120 * t), int(120 + 40 * t), 255)
        else:  # ground
            c = (46, 64, 40, 255) if (y // 40) % 2 == 0 else (52, 72, 44, 255)
        rows.append(bytes(c) * w)
    write_png(path, w, h, rows)


def star(path):
    """A five-pointed star, anti-aliased, on a transparent square."""
    size = 64
    cx = cy = size / 2
    pts = []
    for i in range(10):
        r = 30 if i % 2 == 0 else 13
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))

    def inside(x, y):
        hit = False
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit

    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            n = sum(inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4) for sx in range(4) for sy in range(4))
            a = n * 255 // 16
            row.extend((255, 204, 51, a) if a else (0, 0, 0, 0))
        rows.append(bytes(row))
    write_png(path, size, size, rows)


def publisher_picture(path):
    """The publisher's emblem that its splash logotype shows on top: a gold ring
    around a diamond, on a transparent 480 x 300 picture."""
    w, h = 480, 300
    cx, cy = w / 2, h / 2
    rows = []
    for y in range(h):
        row = bytearray()
        for x in range(w):
            dx, dy = (x + 0.5 - cx) / 220, (y + 0.5 - cy) / 140
            r = math.hypot(dx, dy)
            if 0.82 <= r <= 1.0:
                row.extend((242, 193, 78, 255))
            elif abs(x + 0.5 - cx) / 90 + abs(y + 0.5 - cy) / 90 <= 1:
                row.extend((58, 110, 165, 255))
            else:
                row.extend((0, 0, 0, 0))
        rows.append(bytes(row))
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    write_png(path, w, h, rows)


def click(path):
    rate = 22050
    frames = bytearray()
    for i in range(int(rate * 0.04)):
        env = math.exp(-i / (rate * 0.008))
        frames.append(int(128 + 100 * env * math.sin(2 * math.pi * 1800 * i / rate)))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def game_panel(path):
    """The game panel's whitebox: every child and frame label the panel looks for, drawn for
    1280 x 800 (the panel scales it to the layout). German has its own menu and guide clips."""
    out = []

    def shape(cls, prims):
        out.append('  <shape class="%s">%s</shape>' % (cls, "".join(prims)))

    def rect(x, y, w, h, fill, alpha=1.0, line=None, radius=0):
        extra = ' radius="%g"' % radius if radius else ""
        stroke = ' line="%s" thickness="2"' % line if line else ""
        return '<rect x="%g" y="%g" width="%g" height="%g"%s fill="%s" alpha="%g"%s/>' % (
            x, y, w, h, extra, fill, alpha, stroke)

    def text(cls, caption, size, width, height, color="#f0e6c8", align="center"):
        out.append('  <text class="%s" font="DejaVu Sans" size="%d" color="%s" width="%d" height="%d" align="%s">%s</text>'
                   % (cls, size, color, width, height, align, caption))

    def hit(cls, w, h):
        shape(cls + "Area", [rect(0, 0, w, h, "#000000", 0)])
        out.append('  <clip class="%s"><child symbol="%sArea"/></clip>' % (cls, cls))

    def button(cls, w, h, fill, caption=None, size=16, extra=""):
        """Labels "up", "over", "down" and "dis", two frames each, and a "hit" zone."""
        faces = {"up": fill, "over": "#f2c14e", "down": "#8a6a2a", "dis": "#5a5a5a"}
        for state, colour in faces.items():
            shape("%s_%s" % (cls, state), [rect(0, 0, w, h, colour, 1, "#2a1f18", 8)])
        hit(cls + "Hit", w, h)
        body = ['<clip class="%s" frames="8">' % cls]
        for i, state in enumerate(faces):
            body.append('<label name="%s" frame="%d"/>' % (state, 2 * i + 1))
            body.append('<action frame="%d" do="stop"/>' % (2 * i + 2))
            body.append('<child symbol="%s_%s" name="face" from="%d" to="%d"/>' % (cls, state, 2 * i + 1, 2 * i + 2))
        if caption is not None:
            # Room for the font's whole height, descenders included.
            field = 24 if size <= 16 else size + 10
            text(cls + "Caption", caption, size, w, field)
            body.append('<child symbol="%sCaption" name="text" y="%g"/>' % (cls, h / 2 - field / 2))
        body.append(extra)
        body.append('<child symbol="%sHit" name="hit" depth="100"/>' % cls)
        body.append("</clip>")
        out.append("  " + "".join(body))

    out.append('<?xml version="1.0" encoding="UTF-8"?>')
    out.append("<!-- Written by scripts/make_sample_art.py: the game panel's whitebox, drawn for 1280 x 800.")
    out.append('     "hidingContent" holds the controls; the content clip "inventoryAnim" has one show and one')
    out.append("     hide segment per kind of content; the back button lies outside the controls. -->")
    out.append('<package name="gamePanel">')
    shape("PanelBar", [rect(0, 650, 1280, 150, "#2a2230", 0.92), rect(0, 650, 1280, 4, "#c8a96e")])

    # Journal: the button with its glow and tooltip, and the opening animation with its "hit".
    shape("BookGlow", [rect(-6, -6, 112, 92, "#f2c14e", 0.4, None, 10)])
    out.append('  <clip class="BookEffect"><child symbol="BookGlow"/></clip>')
    text("BookTip", "JOURNAL", 16, 100, 24)
    button("BookButton", 100, 80, "#6b4f2a",
           extra='<child symbol="BookEffect" name="book_effect" depth="-1"/><child symbol="BookTip" name="text" y="-28"/>')
    hit("BookOpeningHit", 100, 80)
    shape("BookOpeningPage", [rect(0, 0, 100, 80, "#efe6cf", 1, "#2a1f18")])
    out.append('  <clip class="BookOpening" frames="10"><label name="middle" frame="5"/>'
               '<child symbol="BookOpeningPage" name="page"/><child symbol="BookOpeningHit" name="hit"/></clip>')
    # Guide: English and French share "folder", German has "folder_de".
    # Two lines: the guide's name breaks in every language.
    text("FolderTip", "GUIDE", 16, 100, 44)
    button("FolderButton", 100, 80, "#3a6ea5", extra='<child symbol="FolderTip" name="text" y="-48"/>')
    text("FolderTipDe", "LÖSUNGSBUCH", 16, 120, 44)
    button("FolderButtonDe", 100, 80, "#3a6ea5", extra='<child symbol="FolderTipDe" name="text" x="-10" y="-48"/>')
    out.extend(brain_device())
    button("MenuButton", 100, 60, "#7a2a2a", "MENU", 18)
    button("MenuButtonDe", 100, 60, "#7a2a2a", "MENÜ", 18)
    # The skip button's charge: a bar under its caption that fills over the mask's frames; its
    # clip "skip" flashes once from "show" when the charge is complete.
    shape("SkipChargeBar", [rect(0, 0, 160, 6, "#f2c14e")])
    out.append('  <clip class="SkipChargeMask" frames="20"><child symbol="SkipChargeBar" name="bar">'
               '<key frame="1" x="0" y="0" scaleX="0.05" tween="linear"/><key frame="20" x="0" y="0" scaleX="1"/>'
               '</child><action frame="1" do="stop"/></clip>')
    out.append('  <clip class="SkipCharge" frames="6"><label name="show" frame="2"/><action frame="1" do="stop"/>'
               '<action frame="6" do="stop"/><child symbol="SkipChargeMask" name="_mask">'
               '<key frame="1" y="44" alpha="1"/><key frame="2" y="44" alpha="0.3" tween="linear"/>'
               '<key frame="6" y="44" alpha="1"/>'
               '</child></clip>')
    button("SkipButton", 160, 50, "#3a6e3a", "SKIP", 18, '<child symbol="SkipCharge" name="skip"/>')
    out.append('  <clip class="SkipHolder"><child symbol="SkipButton" name="skip"/></clip>')
    # The minigames' replay panel "replayAnim": placed at the window's bottom edge, it slides its
    # "inventory" (the background and the button) up over frames 1.."hide", to stand just above
    # the panel's bar (which lies over the minigame), and down again after.
    button("ReplayButton", 160, 50, "#3a4e7a", "RESET", 18)
    shape("ReplayBkg", [rect(0, 0, 220, 80, "#2a2230", 0.9, "#c8a96e", 12)])
    out.append('  <clip class="ReplayInventory"><child symbol="ReplayBkg" name="bkg"/>'
               '<child symbol="ReplayButton" name="btnReplay" x="30" y="15"/></clip>')
    out.append('  <clip class="replayAnim" frames="16"><label name="hide" frame="8"/>'
               '<action frame="8" do="stop"/><action frame="16" do="stop"/>'
               '<child symbol="ReplayInventory" name="inventory">'
               '<key frame="1" x="40" y="0" tween="linear"/><key frame="8" x="40" y="-236" tween="linear"/>'
               '<key frame="9" x="40" y="-236" tween="linear"/><key frame="16" x="40" y="0"/></child></clip>')
    # A folded map drawn, not written: the button reads the same in every language, and its
    # tooltip "fieldMap" names it in the player's.
    shape("MapButtonIcon", ['<polygon points="17,22 35,16 55,22 73,16 73,60 55,66 35,60 17,66" fill="#e8d9b0" line="#2a1f18" thickness="2"/>',
                            rect(34, 17, 2, 43, "#2a1f18"), rect(54, 23, 2, 43, "#2a1f18")])
    button("MapButton", 90, 80, "#2a6e6e", extra='<child symbol="MapButtonIcon" name="icon"/>')
    text("MapTip", "Map", 16, 160, 24)

    # Hint mirror: background (mirror or shield) with the recharge display, button and caption.
    # Short enough that the caption below stays above the screen's bottom edge.
    shape("HintMirrorFace", [rect(0, 0, 110, 100, "#9fc4d8", 1, "#2a1f18", 50)])
    shape("HintShieldFace", [rect(0, 0, 110, 100, "#6a6a6a", 1, "#2a1f18", 12)])
    shape("HintRechargeBar", [rect(0, 0, 110, 8, "#f2c14e")])
    out.append('  <clip class="HintRecharge" frames="45"><child symbol="HintRechargeBar" name="bar">'
               '<key frame="1" x="0" y="0" scaleX="0.02" tween="linear"/><key frame="45" x="0" y="0" scaleX="1"/>'
               '</child><action frame="1" do="stop"/></clip>')
    # Each look is a short segment that stops on its last frame, as played art does.
    out.append('  <clip class="HintBackground" frames="4"><label name="state_mirror" frame="1"/>'
               '<label name="state_shield" frame="3"/><action frame="2" do="stop"/><action frame="4" do="stop"/>'
               '<child symbol="HintMirrorFace" name="face" from="1" to="2"/>'
               '<child symbol="HintShieldFace" name="face" from="3" to="4"/>'
               '<child symbol="HintRecharge" name="mc_hint_appear" y="100" depth="10"/></clip>')
    button("HintMirrorButton", 80, 80, "#cfe3ee")
    text("HintCaptionText", "Hint", 16, 90, 24, "#ffffff")
    text("HintQuestionText", "?", 20, 90, 28, "#ffffff")
    out.append('  <clip class="HintCaption"><child symbol="HintCaptionText" name="txt"/></clip>')
    out.append('  <clip class="HintCounter" frames="2"><label name="hint" frame="1"/><label name="question" frame="2"/>'
               '<action frame="1" do="stop"/><action frame="2" do="stop"/>'
               '<child symbol="HintCaption" name="caption" from="1" to="1"/>'
               '<child symbol="HintQuestionText" name="question" from="2" to="2"/></clip>')
    out.append('  <clip class="HintClip"><child symbol="HintBackground" name="bkg"/>'
               '<child symbol="HintMirrorButton" name="btnMirror" x="15" y="15"/>'
               '<child symbol="HintCounter" name="hintCounter" x="10" y="108"/></clip>')

    # The hint marker, a ring that pulses where the hint points (centred on its own origin), and
    # the direction arrow: one stopped frame per direction word, its "content" pulsing, and a
    # "hit" zone that the direction "back" makes clickable.
    shape("HintMarkerRing", ['<circle x="0" y="0" r="34" line="#fff2a8" thickness="5" lineAlpha="0.95"/>',
                             '<circle x="0" y="0" r="22" fill="#fff2a8" alpha="0.25"/>'])
    out.append('  <clip class="mc_itemHO_hint_eff_01" frames="12"><child symbol="HintMarkerRing" name="ring">'
               '<key frame="1" scaleX="0.8" scaleY="0.8" tween="linear"/><key frame="6" scaleX="1.15" scaleY="1.15" tween="linear"/>'
               '<key frame="12" scaleX="0.8" scaleY="0.8"/></child></clip>')
    shape("HintArrowShape", ['<polygon points="-30,-14 10,-14 10,-30 40,0 10,30 10,14 -30,14" fill="#fff2a8" alpha="0.9"'
                             ' line="#2a1f18" thickness="2"/>'])
    out.append('  <clip class="HintArrowPulse" frames="10"><child symbol="HintArrowShape" name="arrow">'
               '<key frame="1" x="0" y="0" tween="linear"/><key frame="5" x="10" y="0" tween="linear"/><key frame="10" x="0" y="0"/>'
               '</child></clip>')
    hit("HintArrowHit", 90, 70)
    directions = [("back", 90), ("forward", -90), ("left", 180), ("right", 0), ("leftDown", 135), ("rightUp", -45)]
    arrow = ['<clip class="mc_navigationHintEffect_01" frames="%d">' % len(directions)]
    for i, (word, angle) in enumerate(directions):
        arrow.append('<label name="%s" frame="%d"/><action frame="%d" do="stop"/>' % (word, i + 1, i + 1))
        arrow.append('<child symbol="HintArrowPulse" name="content" from="%d" to="%d" rotation="%d"/>' % (i + 1, i + 1, angle))
    arrow.append('<child symbol="HintArrowHit" name="hit" x="-45" y="-35"/></clip>')
    out.append("  " + "".join(arrow))

    # The content clip: the inventory segment holds the lock box, the goals banner and the slots.
    states = ["up", "over", "down", "dis"]
    for tick, colour in (("checked", "#c8a96e"), ("unchecked", "#4a4a4a")):
        shape("LockFace_" + tick, [rect(0, 0, 30, 30, colour, 1, "#2a1f18", 4)])
    hit("LockHit", 30, 30)
    lock = ['<clip class="LockBox" frames="8">']
    for i, (tick, state) in enumerate((t, s) for t in ("unchecked", "checked") for s in states):
        lock.append('<label name="%s_%s" frame="%d"/><action frame="%d" do="stop"/>' % (state, tick, i + 1, i + 1))
        lock.append('<child symbol="LockFace_%s" name="face" from="%d" to="%d"/>' % (tick, i + 1, i + 1))
    lock.append('<child symbol="LockHit" name="hit" depth="100"/></clip>')
    out.append("  " + "".join(lock))
    goals_banner_and_tutorial(out, Path(path).parent.parent / "tutorial/package.xml")
    shape("InventorySlots", [rect(40 + 54 * i, 10, 50, 70, "#3b2e25", 1, "#c8a96e", 6) for i in range(10)])
    # The bar's own children: the caption, ten slot placeholders (the bar puts a slot picture
    # in each), the page buttons and the hint highlight, which pulses over a slot.
    text("InventoryCaption", "INVENTORY", 12, 120, 18)
    out.append('  <clip class="InventorySlotPlaceholder"/>')
    button("InventoryPrev", 40, 18, "#a8842c", "&lt;", 14)
    button("InventoryNext", 40, 18, "#a8842c", "&gt;", 14)
    shape("InventoryHintGlow", [rect(-3, -3, 56, 76, "#fff2a8", 0.55, "#ffe14d", 8)])
    out.append('  <clip class="InventoryHint" frames="12"><child symbol="InventoryHintGlow" name="glow">'
               '<key frame="1" alpha="1" tween="linear"/><key frame="6" alpha="0.4" tween="linear"/><key frame="12" alpha="1"/>'
               '</child></clip>')
    bar = ['<clip class="InventoryBar"><child symbol="InventorySlots" name="slots"/>',
           '<child symbol="InventoryCaption" name="text" x="230" y="-14"/>']
    for i in range(10):
        bar.append('<child symbol="InventorySlotPlaceholder" name="item_%d" x="%d" y="10"/>' % (i, 40 + 54 * i))
    # The page buttons sit above the first and the last slot.
    bar.append('<child symbol="InventoryPrev" name="btnPrev" x="45" y="-12"/>')
    bar.append('<child symbol="InventoryNext" name="btnNext" x="531" y="-12"/>')
    bar.append('<child symbol="InventoryHint" name="hint" x="40" y="10"/>')
    bar.append('<child symbol="LockBox" name="chbLockPanel" y="30"/><child symbol="GoalsBanner" name="goalsAnim" x="80" y="-60"/></clip>')
    out.append("  " + "".join(bar))
    segments = [("show", 1), ("hide", 10), ("hiddenObj_show", 20), ("hiddenObj_hide", 25),
                ("hiddenObjShapes_show", 28), ("hiddenObjShapes_hide", 31),
                ("hiddenObjSecond_show", 34), ("hiddenObjSecond_hide", 37)]
    anim = ['<clip class="InventoryAnim" frames="40">']
    for name, frame in segments:
        anim.append('<label name="%s" frame="%d"/>' % (name, frame))
    # Each show segment stops on its last frame; each hide segment on its own last frame.
    for frame in (9, 19, 24, 27, 30, 33, 36, 40):
        anim.append('<action frame="%d" do="stop"/>' % frame)
    anim.append('<child symbol="InventoryBar" name="inventory" from="1" to="19"/>')
    hidden_objects_list(out, shape, rect, text)
    anim.append('<child symbol="HiddenList" name="inventory" from="20" to="27"/>')
    anim.append('<child symbol="HiddenListFace" name="list" from="28" to="40"/>')
    silhouette_list(out, shape, rect, text)
    anim.append('<child symbol="ShapesList" name="inventory" from="28" to="33"/>')
    reverse_inventory(out, shape, rect, text)
    anim.append('<child symbol="ReverseInventory" name="inventory" from="34" to="40"/></clip>')
    out.append("  " + "".join(anim))

    out.append('  <clip class="PanelHidingContent">'
               '<child symbol="PanelBar" name="bar"/>'
               '<child symbol="BookOpening" name="book_opening_anim" x="20" y="705"/>'
               '<child symbol="BookButton" name="book" x="20" y="705"/>'
               '<child symbol="FolderButton" name="folder" x="130" y="705"/>'
               '<child symbol="FolderButtonDe" name="folder_de" x="130" y="705"/>'
               '<child symbol="PowerButton" name="power" x="240" y="705"/>'
               '<child symbol="InventoryAnim" name="inventoryAnim" x="350" y="690"/>'
               '<child symbol="SkipHolder" name="show_skip" x="1060" y="590"/>'
               '<child symbol="MapButton" name="mapBtn" x="930" y="705"/>'
               '<child symbol="MapTip" name="fieldMap" x="895" y="672"/>'
               '<child symbol="HintClip" name="hint" x="1040" y="662"/>'
               '<child symbol="MenuButton" name="menu" x="1165" y="720"/>'
               '<child symbol="MenuButtonDe" name="menu_de" x="1165" y="720"/></clip>')
    # An arrow without words, the same in every language.
    shape("BackArrow", [rect(0, 0, 100, 56, "#d8c7a0", 0.9, "#2a1f18", 10),
                        '<polygon points="14,28 40,8 40,20 84,20 84,36 40,36 40,48" fill="#2a1f18"/>'])
    out.append('  <clip class="BackButton"><child symbol="BackArrow" name="face"/></clip>')
    out.append('  <clip class="dlg_gamePanel"><child symbol="PanelHidingContent" name="hidingContent"/>'
               '<child symbol="BackButton" name="btnIngameBacktrack" x="20" y="638"/></clip>')
    # The message bar: drawn by the game window over everything, taking no clicks. It fades in
    # over "show".."shown" and out over "hide".."hidden"; the bar writes each line into
    # "animHintText.hintText" and centres the field on the panel's height.
    shape("HintPanelFace", [rect(160, 0, 960, 70, "#2a2230", 0.85, "#c8a96e", 10)])
    text("HintPanelText", "", 18, 920, 28, "#ffffff", "left")
    out.append('  <clip class="HintPanelTextHolder"><child symbol="HintPanelText" name="hintText" x="180" y="21"/></clip>')
    out.append('  <clip class="mc_hint_panel" frames="12"><label name="show" frame="1"/><label name="shown" frame="5"/>'
               '<label name="hide" frame="7"/><label name="hidden" frame="12"/>'
               '<action frame="5" do="stop"/><action frame="12" do="stop"/>'
               '<child symbol="HintPanelFace" name="face">'
               '<key frame="1" alpha="0" tween="linear"/><key frame="5" alpha="1"/><key frame="7" alpha="1" tween="linear"/>'
               '<key frame="11" alpha="0"/><key frame="12" alpha="0"/></child>'
               '<child symbol="HintPanelTextHolder" name="animHintText">'
               '<key frame="1" alpha="0" tween="linear"/><key frame="5" alpha="1"/><key frame="7" alpha="1" tween="linear"/>'
               '<key frame="11" alpha="0"/><key frame="12" alpha="0"/></child></clip>')
    minigame_help(out, shape, rect, text, button)
    out.append("</package>")
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_text("\n".join(out) + "\n", encoding="utf-8")


def minigame_help(out, shape, rect, text, button):
    """The minigame instruction dialog "mcHelpMg", drawn for 1280 x 800: a shade that takes the
    taps meant for the minigame beneath, a panel, the picture "image" (a stopped frame per
    minigame id, its unlabelled first frame for any other) with the instruction lines "text_0" to
    "text_2" below the picture, and the close button "btn_close" with its caption."""
    shape("HelpMgShade", [rect(0, 0, 1280, 800, "#000000", 0.5)])
    out.append('  <clip class="HelpMgShadeZone"><child symbol="HelpMgShade"/></clip>')
    shape("HelpMgPanel", [rect(0, 0, 680, 460, "#2a2230", 0.95, "#c8a96e", 18)])
    text("HelpMgLine", "", 18, 600, 28, "#ffffff", "left")
    pictures = [
        ("", [rect(0, 0, 160, 160, "#6a6a6a", 1, "#2a1f18", 12)]),
        ("mgClock", ['<circle x="80" y="80" r="76" fill="#e8dcb8" line="#2a1f18" thickness="4"/>',
                     rect(76, 20, 8, 64, "#2a1f18"), rect(76, 76, 50, 8, "#2a1f18")]),
        ("mgLock", [rect(20, 60, 120, 96, "#a8842c", 1, "#2a1f18", 10),
                    '<ellipse x="40" y="4" width="80" height="100" line="#6a6a7a" thickness="12"/>']),
    ]
    image = ['<clip class="HelpMgImage" frames="%d">' % len(pictures)]
    for i, (label, prims) in enumerate(pictures):
        frame = i + 1
        shape("HelpMgPicture%d" % frame, prims)
        if label:
            image.append('<label name="%s" frame="%d"/>' % (label, frame))
        image.append('<action frame="%d" do="stop"/>' % frame)
        image.append('<child symbol="HelpMgPicture%d" name="picture" x="220" from="%d" to="%d"/>' % (frame, frame, frame))
    for line in range(3):
        image.append('<child symbol="HelpMgLine" name="text_%d" y="%d"/>' % (line, 190 + 36 * line))
    image.append("</clip>")
    out.append("  " + "".join(image))
    button("HelpMgClose", 200, 50, "#3a6e3a", "CLOSE", 18)
    out.append('  <clip class="mcHelpMg"><child symbol="HelpMgShadeZone" name="shade"/>'
               '<child symbol="HelpMgPanel" name="panel" x="300" y="150"/>'
               '<child symbol="HelpMgImage" name="image" x="340" y="180"/>'
               '<child symbol="HelpMgClose" name="btn_close" x="540" y="530"/></clip>')


def hidden_objects_list(out, shape, rect, text):
    """The find-list's art inside the panel's content clip: the counter texts and thirteen
    captions "items.items.caption0".."caption12" (four columns of three, the final item's
    caption over the middle). Each caption fades in over "animShow", glows over "highlight"
    and fades out over "animHide", whose last frame shows the field again for its next text.
    Ten empty slot clips over the captions serve the fragments list, which hides the captions."""
    # Dark, for the list's light caption colours (mint, white, pale yellow); the glow behind a
    # highlighted caption too.
    shape("HiddenListFace", [rect(0, 0, 580, 90, "#231c2a", 1, "#c8a96e", 8)])
    # The counter's labels take two lines in French and German.
    out.append('  <text class="HiddenListLeft" font="DejaVu Sans" size="12" color="#f0e6c8" width="100" height="32" '
               'align="center" multiline="true" wordWrap="true"></text>')
    text("HiddenListCount", "", 22, 96, 30, "#f0e6c8")
    out.append('  <text class="HiddenListFinal" font="DejaVu Sans" size="12" color="#f2c14e" width="100" height="32" '
               'align="center" multiline="true" wordWrap="true"></text>')
    text("HiddenCaptionText", "", 12, 115, 18, "#f0e6c8")
    text("HiddenFinalCaptionText", "", 14, 200, 22, "#f0e6c8")
    shape("HiddenCaptionGlow", [rect(0, -2, 115, 22, "#3e3048", 1, "#f2c14e", 6)])
    for cls, field in (("HiddenCaptionContainer", "HiddenCaptionText"),
                       ("HiddenFinalCaptionContainer", "HiddenFinalCaptionText")):
        out.append('  <clip class="%s"><child symbol="%s" name="caption"/></clip>' % (cls, field))
    for cls, container in (("HiddenCaption", "HiddenCaptionContainer"), ("HiddenFinalCaption", "HiddenFinalCaptionContainer")):
        out.append('  <clip class="%s" frames="16"><label name="animShow" frame="1"/><label name="highlight" frame="5"/>'
                   '<label name="animHide" frame="11"/>'
                   '<action frame="4" do="stop"/><action frame="10" do="stop"/><action frame="16" do="stop"/>'
                   '<child symbol="HiddenCaptionGlow" name="glow" from="5" to="10"/>'
                   '<child symbol="%s" name="captionContainer">'
                   '<key frame="1" alpha="0" tween="linear"/><key frame="4" alpha="1"/><key frame="11" alpha="1" tween="linear"/>'
                   '<key frame="15" alpha="0"/><key frame="16" alpha="1"/></child></clip>' % (cls, container))
    captions = ['<clip class="HiddenCaptions">']
    for i in range(12):
        captions.append('<child symbol="HiddenCaption" name="caption%d" x="%d" y="%d"/>' % (i, 110 + 118 * (i % 4), 8 + 26 * (i // 4)))
    captions.append('<child symbol="HiddenFinalCaption" name="caption12" x="280" y="34"/></clip>')
    out.append("  " + "".join(captions))
    out.append('  <clip class="HiddenCaptionsHolder"><child symbol="HiddenCaptions" name="items"/></clip>')
    # The fragments list shows its silhouettes in this layout, over the captions it hides: ten
    # slots "slot_0".."slot_9" that draw nothing of their own, so the find-list looks the same.
    out.append('  <clip class="HiddenListSlot"/>')
    body = ['<clip class="HiddenList"><child symbol="HiddenListFace" name="face"/>'
            '<child symbol="HiddenListLeft" name="itemsLeft" x="2" y="1"/>'
            '<child symbol="HiddenListCount" name="itemsLeftCount" x="4" y="30"/>'
            '<child symbol="HiddenListFinal" name="finalItem" x="2" y="58"/>'
            '<child symbol="HiddenCaptionsHolder" name="items"/>']
    for i in range(10):
        body.append('<child symbol="HiddenListSlot" name="slot_%d" x="%d" y="45"/>' % (i, 134 + 46 * i))
    body.append("</clip>")
    out.append("  " + "".join(body))


# The inventory items of the sample's rules, each with its picture colour. The medallion is a
# special item: its "anim" child shows what it holds, by the frame labels "empty" and "finish".
INVENTORY_ITEMS = [("key", "#d9a83a"), ("rope", "#b08850"), ("lamp", "#e6d37a"), ("coin", "#e8c547"),
                   ("plumbLine", "#8aa0b8"), ("medallion", "#c0c0d0"), ("gem", "#3aa0d0"),
                   ("bookRed", "#b03a3a"), ("bookBlue", "#3a5ab0"), ("pestle", "#9a9a8a"), ("herbs", "#5a9a3a"),
                   ("berries", "#7a2a7a"), ("salve", "#6aa04a"), ("dye", "#a03a8a"), ("doorHook", "#8a8a9a")]


def _rect(x, y, w, h, fill, alpha=1.0, line=None, radius=0):
    extra = ' radius="%g"' % radius if radius else ""
    stroke = ' line="%s" thickness="2"' % line if line else ""
    return '<rect x="%g" y="%g" width="%g" height="%g"%s fill="%s" alpha="%g"%s/>' % (
        x, y, w, h, extra, fill, alpha, stroke)


# Each inventory item's own drawing in a 200 x 200 square: the item dialog shows it as it is,
# the slot and the cursor scaled down.
ITEM_PICTURES = {
    "key": ['<circle x="60" y="100" r="34" fill="#d9a83a" line="#6b5a1e" thickness="3"/>',
            '<circle x="60" y="100" r="14" fill="#2a2230"/>', _rect(92, 92, 90, 16, "#d9a83a", 1, "#6b5a1e"),
            _rect(150, 108, 12, 26, "#d9a83a"), _rect(168, 108, 12, 18, "#d9a83a")],
    "coin": ['<circle x="100" y="100" r="60" fill="#e8c547" line="#8a6d12" thickness="4"/>',
             '<circle x="100" y="100" r="40" fill="#d4b03a"/>'],
    "lamp": ['<polygon points="60,30 140,30 156,100 44,100" fill="#e6d37a" line="#6b5a1e" thickness="3"/>',
             _rect(94, 100, 12, 60, "#6b5a1e"), _rect(56, 160, 88, 16, "#6b5a1e")],
    "rope": ['<ellipse x="30" y="40" width="140" height="120" fill="#a0784a" line="#5a3b22" thickness="4"/>',
             '<ellipse x="55" y="62" width="90" height="76" fill="#8a6438" line="#5a3b22" thickness="3"/>',
             '<ellipse x="80" y="84" width="40" height="32" fill="#2a2230"/>'],
    "plumbLine": [_rect(96, 20, 8, 120, "#a0784a", 1, "#5a3b22"),
                  '<circle x="100" y="152" r="26" fill="#e8c547" line="#8a6d12" thickness="3"/>'],
    "medallion": ['<circle x="100" y="100" r="64" fill="#c0c0d0" line="#5a5a6a" thickness="4"/>',
                  '<circle x="100" y="100" r="28" fill="#2a2230" line="#5a5a6a" thickness="3"/>', _rect(92, 20, 16, 20, "#c0c0d0")],
    "gem": ['<polygon points="100,36 156,84 100,168 44,84" fill="#3aa0d0" line="#1d5a7a" thickness="3"/>',
            '<polygon points="100,36 124,84 100,168 76,84" fill="#6cc0e8"/>'],
    "bookRed": [_rect(60, 30, 80, 140, "#b03a3a", 1, "#4a1620", 4), _rect(70, 40, 8, 120, "#e0c0c0")],
    "bookBlue": [_rect(60, 30, 80, 140, "#3a5ab0", 1, "#16204a", 4), _rect(70, 40, 8, 120, "#c0c8e0")],
    "pestle": [_rect(90, 30, 20, 110, "#9a9a8a", 1, "#4a4a3a"),
               '<ellipse x="70" y="130" width="60" height="40" fill="#9a9a8a" line="#4a4a3a" thickness="3"/>'],
    "herbs": ['<ellipse x="50" y="60" width="40" height="90" fill="#5a9a3a" line="#2a4a1a" thickness="3"/>',
              '<ellipse x="110" y="60" width="40" height="90" fill="#5a9a3a" line="#2a4a1a" thickness="3"/>',
              _rect(96, 100, 8, 80, "#2a4a1a")],
    "berries": ['<circle x="80" y="90" r="24" fill="#7a2a7a" line="#3a103a" thickness="3"/>',
                '<circle x="124" y="100" r="24" fill="#7a2a7a" line="#3a103a" thickness="3"/>',
                '<circle x="100" y="136" r="24" fill="#7a2a7a" line="#3a103a" thickness="3"/>'],
    "salve": [_rect(50, 80, 100, 80, "#c8c8b8", 1, "#4a4a3a", 10),
              '<ellipse x="56" y="70" width="88" height="24" fill="#6aa04a" line="#2a4a1a" thickness="3"/>'],
    "dye": [_rect(70, 50, 60, 120, "#a03a8a", 1, "#4a103a", 12), _rect(84, 30, 32, 24, "#6a4a2a")],
    "doorHook": [_rect(92, 20, 16, 90, "#8a8a9a", 1, "#3a3a4a"),
                 '<ellipse x="56" y="100" width="88" height="70" line="#8a8a9a" thickness="12"/>'],
}


def inventory_items(path):
    """The slot symbol "items" of the package "inventoryItems": the frame "empty", then per item
    its picture (label = the item's name, with an "anim" child that pops it in) and its picture
    on the cursor ("mouse_" + name, a little smaller); a "caption" for items without a picture
    and the name tooltip "itemDescription" with its field "txtName" on every frame."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by scripts/make_sample_art.py: the inventory slot pictures. -->',
           '<package name="inventoryItems">']
    out.append('  <text class="SlotCaption" font="DejaVu Sans" size="10" color="#2a1f18" width="50" height="16" align="center"> </text>')
    out.append('  <text class="SlotTipName" font="DejaVu Sans" size="20" color="#77ffee" width="160" height="28" align="center"> </text>')
    out.append('  <shape class="SlotTipBack"><rect x="-80" y="0" width="160" height="28" radius="6" fill="#1c1410" alpha="0.8"/></shape>')
    out.append('  <clip class="SlotTip"><child symbol="SlotTipBack" name="back"/><child symbol="SlotTipName" name="txtName" x="-80"/></clip>')
    frames = 1 + 2 * len(INVENTORY_ITEMS)
    body = ['<clip class="items" frames="%d">' % frames, '<label name="empty" frame="1"/>',
            '<child symbol="SlotCaption" name="caption" y="27" from="1" to="1"/>']
    for i, (name, colour) in enumerate(INVENTORY_ITEMS):
        shown, carried = 2 + 2 * i, 3 + 2 * i
        # The item's own drawing: 50 x 50 in the slot, 40 x 40 on the cursor and in its flight.
        out.append('  <shape class="ItemDrawing_%s">%s</shape>' % (name, "".join(ITEM_PICTURES[name])))
        out.append('  <clip class="Item_%s"><child symbol="ItemDrawing_%s" y="10" scaleX="0.25" scaleY="0.25"/></clip>'
                   % (name, name))
        out.append('  <clip class="ItemMouse_%s"><child symbol="ItemDrawing_%s" scaleX="0.2" scaleY="0.2"/></clip>'
                   % (name, name))
        if name == "medallion":
            out.append('  <shape class="MedallionEmpty"><circle x="25" y="35" r="14" line="#2a1f18" thickness="3"/></shape>')
            out.append('  <shape class="MedallionFull"><circle x="25" y="35" r="14" fill="#3aa0d0" line="#2a1f18" thickness="3"/></shape>')
            out.append('  <clip class="Anim_medallion" frames="2"><label name="empty" frame="1"/><label name="finish" frame="2"/>'
                       '<child symbol="MedallionEmpty" name="face" from="1" to="1"/><child symbol="MedallionFull" name="face" from="2" to="2"/>'
                       '<action frame="1" do="stop"/><action frame="2" do="stop"/></clip>')
        else:
            out.append('  <clip class="Anim_%s" frames="8"><child symbol="Item_%s" name="face">'
                       '<key frame="1" scaleX="0.4" scaleY="0.4" x="15" y="21" tween="linear"/><key frame="8" scaleX="1" scaleY="1" x="0" y="0"/>'
                       '</child><action frame="8" do="stop"/></clip>' % (name, name))
        body.append('<label name="%s" frame="%d"/>' % (name, shown))
        body.append('<label name="mouse_%s" frame="%d"/>' % (name, carried))
        body.append('<child symbol="Anim_%s" name="anim" from="%d" to="%d"/>' % (name, shown, shown))
        body.append('<child symbol="ItemMouse_%s" name="cursor" from="%d" to="%d"/>' % (name, carried, carried))
    body.append('<child symbol="SlotTip" name="itemDescription" x="25" y="-34" from="1" to="%d"/>' % frames)
    for f in range(1, frames + 1):
        body.append('<action frame="%d" do="stop"/>' % f)
    body.append('</clip>')
    out.append("  " + "".join(body))
    # The bonus chapter's slots ("bw_" before the symbol) show the same pictures.
    out.append("  " + "".join(body).replace('<clip class="items"', '<clip class="bw_items"', 1))
    out.append("</package>")
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_text("\n".join(out) + "\n", encoding="utf-8")


def item_info(path, items):
    """The item information dialog's whitebox, drawn for 1280 x 800: a shade, the panel with the
    display name "perfect", the picture clip "image" (an unlabelled first frame for an item without
    a picture, then one labelled frame per item; each picture lies on a transparent square, so a
    tap beside the drawing is no tap on the picture), the praise "txt", the corner button
    "btnClose" and "btnClose2", whose caption comes from the string table. The picture's centre
    is the layout point (510, 360) moved by the safe area's offset (128, 16)."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- Written by scripts/make_sample_art.py: the item information dialog's whitebox, drawn for",
           '     1280 x 800. "image" has one frame per item name, its first frame stands for an item without',
           "     a picture; the texts are the art's defaults, the dialog and the string table replace them. -->",
           '<package name="itemInfo">']

    def rect(x, y, w, h, fill, alpha=1.0, line=None, radius=0):
        extra = ' radius="%g"' % radius if radius else ""
        stroke = ' line="%s" thickness="2"' % line if line else ""
        return '<rect x="%g" y="%g" width="%g" height="%g"%s fill="%s" alpha="%g"%s/>' % (
            x, y, w, h, extra, fill, alpha, stroke)

    def shape(cls, prims):
        out.append('  <shape class="%s">%s</shape>' % (cls, "".join(prims)))

    def text(cls, caption, size, width, height, color="#f0e6c8", extra="", align="center"):
        out.append('  <text class="%s" font="DejaVu Sans" size="%d" color="%s" width="%d" height="%d" align="%s"%s>%s</text>'
                   % (cls, size, color, width, height, align, extra, caption))

    def button(cls, w, h, fill, inner):
        faces = {"up": fill, "over": "#f2c14e", "down": "#8a6a2a", "dis": "#5a5a5a"}
        for state, colour in faces.items():
            shape("%s_%s" % (cls, state), [rect(0, 0, w, h, colour, 1, "#2a1f18", 8)])
        shape(cls + "HitArea", [rect(0, 0, w, h, "#000000", 0)])
        out.append('  <clip class="%sHit"><child symbol="%sHitArea"/></clip>' % (cls, cls))
        body = ['<clip class="%s" frames="8">' % cls]
        for i, state in enumerate(faces):
            body.append('<label name="%s" frame="%d"/><action frame="%d" do="stop"/>' % (state, 2 * i + 1, 2 * i + 2))
            body.append('<child symbol="%s_%s" name="face" from="%d" to="%d"/>' % (cls, state, 2 * i + 1, 2 * i + 2))
        body.append(inner)
        body.append('<child symbol="%sHit" name="hit" depth="100"/></clip>' % cls)
        out.append("  " + "".join(body))

    # No corner tag of its own: the dialog stands over a room, whose own tag stays readable.
    shape("ItemInfoShade", [rect(0, 0, 1280, 800, "#000000", 0.45)])
    # A clip, so that the shade takes the taps meant for the scene beneath.
    out.append('  <clip class="ItemInfoShadeZone"><child symbol="ItemInfoShade"/></clip>')
    # Opaque: the room's hot spots must not show through the item's picture.
    shape("ItemInfoPanel", [rect(0, 0, 520, 490, "#2a2230", 1, "#c8a96e", 18)])
    text("ItemInfoPerfect", "Item", 26, 480, 36, "#f2c14e", ' bold="true"')
    text("ItemInfoTxt", "Well found!", 20, 480, 60, "#ffffff", ' multiline="true" wordWrap="true"')

    shape("ItemInfoNoPicture", [rect(0, 0, 200, 200, "#000000", 0), rect(50, 50, 100, 100, "#6a6a6a", 1, "#2a1f18", 12)])
    text("ItemInfoNoPictureMark", "?", 48, 100, 60, "#f0e6c8")
    image = ['<clip class="ItemInfoImage" frames="%d">' % (len(items) + 1), '<action frame="1" do="stop"/>',
             '<child symbol="ItemInfoNoPicture" name="picture" from="1" to="1"/>',
             '<child symbol="ItemInfoNoPictureMark" name="mark" x="50" y="70" from="1" to="1"/>']
    for i, name in enumerate(items):
        frame = i + 2
        shape("ItemInfoPicture_" + name, [rect(0, 0, 200, 200, "#000000", 0)] + ITEM_PICTURES[name])
        image.append('<label name="%s" frame="%d"/><action frame="%d" do="stop"/>' % (name, frame, frame))
        image.append('<child symbol="ItemInfoPicture_%s" name="picture" from="%d" to="%d"/>' % (name, frame, frame))
    image.append("</clip>")
    out.append("  " + "".join(image))

    text("ItemInfoCloseMark", "X", 20, 44, 28, "#f0e6c8", ' bold="true"')
    button("ItemInfoCloseButton", 44, 44, "#7a2a2a", '<child symbol="ItemInfoCloseMark" name="mark" y="8"/>')
    text("ItemInfoContinueCaption", "CONTINUE", 18, 200, 24)
    button("ItemInfoContinueButton", 200, 50, "#3a6e3a", '<child symbol="ItemInfoContinueCaption" name="text" y="13"/>')

    # The chapter's dialog is the same one under its own name.
    for symbol in ("dlg_itemInfo", "bw_dlg_itemInfo"):
        out.append('  <clip class="%s">'
                   '<child symbol="ItemInfoShadeZone" name="shade"/>'
                   '<child symbol="ItemInfoPanel" name="panel" x="378" y="130"/>'
                   '<child symbol="ItemInfoPerfect" name="perfect" x="398" y="160"/>'
                   '<child symbol="ItemInfoImage" name="image" x="538" y="276"/>'
                   '<child symbol="ItemInfoTxt" name="txt" x="398" y="484"/>'
                   '<child symbol="ItemInfoCloseButton" name="btnClose" x="842" y="142"/>'
                   '<child symbol="ItemInfoContinueButton" name="btnClose2" x="538" y="552"/></clip>' % symbol)
    out.append("</package>")
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_text("\n".join(out) + "\n", encoding="utf-8")

# The tutorial's bubbles by the side their tail leaves from; the events file gives each bubble
# the clip whose tail points at its target. The tail is the clip's child "tail".
BUBBLE_TAILS = {"down-left": "40,148 72,148 40,185", "down-right": "248,148 280,148 280,185",
                "left-low": "2,96 2,128 -35,125", "up-left": "40,2 72,2 40,-35",
                # Down and to the left past a neighbour: the journal's, beside the back button.
                "down-long": "20,148 50,148 -10,230"}
TUTORIAL_BUBBLES = [("mc_tutorial_03", "down-left"), ("mc_tutorial_04", "down-right"), ("mc_tutorial_07", "down-left"),
                    ("mc_tutorial_08", "left-low"), ("mc_tutorial_10", "down-right"), ("mc_tutorial_11", "up-left"),
                    ("mc_tutorial_12", "down-left"), ("mc_tutorial_14", "down-long")]


def goals_banner_and_tutorial(panel_out, tutorial_path):
    """The goals banner of the game panel (its symbols join the panel's lines) and the package
    "tutorial": a bubble per clip the tutorial events name, with its main text, help line and
    text box, and the skip button. The banner's first frame is hidden; it slides in over
    "initial", shows each further goal from "act_2", rests before "act_2_1" and goes out from
    "act_3" to "final"."""
    def key(frame, **values):
        return '<key frame="%d"%s/>' % (frame, "".join(' %s="%g"' % kv for kv in values.items()))

    panel_out.append('  <shape class="GoalsBannerFace"><rect x="0" y="0" width="400" height="56" radius="8" '
                     'fill="#2a2230" alpha="0.9" line="#c8a96e" thickness="2"/></shape>')
    panel_out.append('  <shape class="GoalsBannerShieldFace"><rect x="0" y="0" width="400" height="56" '
                     'fill="#000000" alpha="1"/></shape>')
    panel_out.append('  <clip class="GoalsBannerShield"><child symbol="GoalsBannerShieldFace"/></clip>')
    panel_out.append('  <text class="GoalsBannerCaption" font="DejaVu Sans" size="13" color="#f2c14e" width="390" '
                     'height="20" align="center" bold="true"> </text>')
    panel_out.append('  <text class="GoalsBannerGoal" font="DejaVu Sans" size="16" color="#f0e6c8" width="390" '
                     'height="26" align="center"> </text>')
    panel_out.append('  <clip class="GoalsBannerTexts"><child symbol="GoalsBannerCaption" name="text1" x="5" y="4"/>'
                     '<child symbol="GoalsBannerGoal" name="text" x="5" y="24"/></clip>')
    fade = key(1, alpha=0) + key(2, alpha=0, y=20).replace("/>", ' tween="linear"/>') + key(12, alpha=1, y=0) + \
        key(66, alpha=1, y=0).replace("/>", ' tween="linear"/>') + key(90, alpha=0, y=20)
    panel_out.append('  <clip class="GoalsBanner" frames="90"><label name="initial" frame="1"/>'
                     '<label name="act_2" frame="41"/><label name="act_2_1" frame="61"/>'
                     '<label name="act_3" frame="66"/><label name="final" frame="90"/>'
                     '<child symbol="GoalsBannerFace" name="face">%s</child>'
                     '<child symbol="GoalsBannerTexts" name="text">%s</child>'
                     '<child symbol="GoalsBannerShield" name="shieldText" masks="text"/></clip>' % (fade, fade))

    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- Written by scripts/make_sample_art.py: the tutorial's bubbles, drawn for 1280 x 800, and",
           "     its skip button. -->",
           '<package name="tutorial">',
           '  <shape class="BubbleFace"><rect x="0" y="0" width="320" height="150" radius="14" fill="#f7efd9" '
           'alpha="0.97" line="#6b4f2a" thickness="3"/></shape>',
           '  <shape class="BubblePatternFace"><rect x="0" y="0" width="290" height="96" fill="#000000" alpha="0"/></shape>',
           '  <clip class="BubblePattern"><child symbol="BubblePatternFace"/></clip>',
           '  <text class="BubbleMain" font="DejaVu Sans" size="16" color="#2a1f18" width="290" height="24" '
           'multiline="true" wordWrap="true"> </text>',
           '  <text class="BubbleHelp" font="DejaVu Sans" size="13" color="#6b4f2a" width="290" height="20" '
           'align="right" italic="true"> </text>']
    for side, points in BUBBLE_TAILS.items():
        out.append('  <shape class="BubbleTail_%s"><polygon points="%s" fill="#f7efd9" line="#6b4f2a" thickness="3"/>'
                   '</shape>' % (side, points))
    for name, side in TUTORIAL_BUBBLES:
        out.append('  <clip class="%s"><child symbol="BubbleTail_%s" name="tail"/><child symbol="BubbleFace" name="face"/>'
                   '<child symbol="BubblePattern" name="_textPattern" x="15" y="12"/>'
                   '<child symbol="BubbleMain" name="text" x="15" y="12"/>'
                   '<child symbol="BubbleHelp" name="text_click" x="15" y="118"/></clip>' % (name, side))
    faces = {"up": "#7a3a3a", "over": "#a34a4a", "down": "#5a2a2a", "dis": "#5a5a5a"}
    for state, colour in faces.items():
        out.append('  <shape class="SkipTutorial_%s"><rect x="0" y="0" width="200" height="40" radius="8" fill="%s" '
                   'alpha="1" line="#2a1f18" thickness="2"/></shape>' % (state, colour))
    out.append('  <shape class="SkipTutorialHitArea"><rect x="0" y="0" width="200" height="40" fill="#000000" '
               'alpha="0"/></shape>')
    out.append('  <clip class="SkipTutorialHit"><child symbol="SkipTutorialHitArea"/></clip>')
    out.append('  <text class="SkipTutorialCaption" font="DejaVu Sans" size="14" color="#ffffff" width="200" '
               'height="22" align="center"> </text>')
    body = ['<clip class="btn_skipTutorial" frames="8">']
    for i, state in enumerate(faces):
        body.append('<label name="%s" frame="%d"/><action frame="%d" do="stop"/>' % (state, 2 * i + 1, 2 * i + 2))
        body.append('<child symbol="SkipTutorial_%s" name="face" from="%d" to="%d"/>' % (state, 2 * i + 1, 2 * i + 2))
    body.append('<child symbol="SkipTutorialCaption" name="text" y="9"/>'
                '<child symbol="SkipTutorialHit" name="hit" depth="100"/></clip>')
    out.append("  " + "".join(body))
    out.append("</package>")
    Path(tutorial_path).parent.mkdir(parents=True, exist_ok=True)
    Path(tutorial_path).write_text("\n".join(out) + "\n", encoding="utf-8")


def brain_device():
    """The brain device's art: the panel's button (returned as manifest lines for the panel's
    package) with its five powers, device animation, liquid and tooltip. The rooms of its story,
    the tycoon's ward and his mind, are rooms of scripts/sample_rooms.xml."""

    def rect(x, y, w, h, fill, alpha=1.0, line=None, radius=0):
        extra = ' radius="%g"' % radius if radius else ""
        stroke = ' line="%s" thickness="2"' % line if line else ""
        return '<rect x="%g" y="%g" width="%g" height="%g"%s fill="%s" alpha="%g"%s/>' % (
            x, y, w, h, extra, fill, alpha, stroke)

    def circle(x, y, r, fill, line="#1a1020"):
        return '<circle x="%g" y="%g" r="%g" fill="%s" line="%s" thickness="2"/>' % (x, y, r, fill, line)

    def text(cls, caption, size, width, height, color="#ffffff", align="center", extra=""):
        return ('<text class="%s" font="DejaVu Sans" size="%d" color="%s" width="%d" height="%d" align="%s"%s>%s</text>'
                % (cls, size, color, width, height, align, extra, caption))

    # --- the panel's button: "up", "over", "down", "dis" and its own roll-out "out" ---
    panel = []
    faces = {"up": "#5b3a8a", "over": "#f2c14e", "down": "#8a6a2a", "dis": "#5a5a5a", "out": "#4b2a7a"}
    for state, colour in faces.items():
        panel.append('  <shape class="PowerButton_%s">%s</shape>' % (state, rect(0, 0, 100, 80, colour, 1, "#2a1f18", 8)))
    panel.append('  <shape class="PowerButtonHitArea">%s</shape>' % rect(0, 0, 100, 80, "#000000", 0))
    panel.append('  <clip class="PowerButtonHit"><child symbol="PowerButtonHitArea"/></clip>')
    # A power: "enabled" still, "attention" a pulse that the button loops, "disabled" greyed.
    panel.append('  <shape class="PowerDot">%s</shape>' % circle(7, 7, 7, "#7fe0ff"))
    panel.append('  <shape class="PowerDotOff">%s</shape>' % circle(7, 7, 7, "#6a6a6a"))
    panel.append('  <clip class="PowerSlot" frames="6"><label name="enabled" frame="1"/><label name="attention" frame="2"/>'
                 '<label name="disabled" frame="6"/><action frame="1" do="stop"/><action frame="6" do="stop"/>'
                 '<child symbol="PowerDot" name="dot" from="1" to="5"><key frame="1" alpha="1"/>'
                 '<key frame="2" alpha="0.3" tween="linear"/><key frame="5" alpha="1"/></child>'
                 '<child symbol="PowerDotOff" name="dot" from="6" to="6"/></clip>')
    panel.append('  <shape class="PowerBrainGlow">%s</shape>' % circle(50, 36, 22, "#ff7fd0"))
    panel.append('  <clip class="PowerActiveBrain" frames="8"><child symbol="PowerBrainGlow" name="glow">'
                 '<key frame="1" alpha="0.2" tween="linear"/><key frame="4" alpha="0.9" tween="linear"/>'
                 '<key frame="8" alpha="0.2"/></child></clip>')
    panel.append('  <shape class="PowerLiquidFill">%s</shape>' % rect(0, 0, 80, 10, "#3aa0c8", 0.8))
    panel.append('  <clip class="PowerLiquid" frames="8"><child symbol="PowerLiquidFill" name="fill">'
                 '<key frame="1" x="0" y="10" tween="linear"/><key frame="8" x="0" y="0"/></child>'
                 '<action frame="8" do="stop"/></clip>')
    panel.append("  " + text("PowerTip", "DEVICE", 16, 120, 24, "#f0e6c8"))
    body = ['  <clip class="PowerButton" frames="10">']
    for i, state in enumerate(faces):
        body.append('<label name="%s" frame="%d"/><action frame="%d" do="stop"/>' % (state, 2 * i + 1, 2 * i + 2))
        body.append('<child symbol="PowerButton_%s" name="face" from="%d" to="%d"/>' % (state, 2 * i + 1, 2 * i + 2))
    body.append('<child symbol="PowerLiquid" name="liquid" x="10" y="58" depth="5"/>')
    body.append('<child symbol="PowerActiveBrain" name="activeBrain" depth="6"/>')
    for n in range(1, 6):
        body.append('<child symbol="PowerSlot" name="power%d" x="%d" y="6" depth="%d"/>' % (n, 4 + 19 * (n - 1), 6 + n))
    body.append('<child symbol="PowerTip" name="text" x="-10" y="-28" depth="20"/>')
    body.append('<child symbol="PowerButtonHit" name="hit" depth="100"/>')
    body.append("</clip>")
    panel.append("".join(body))

    return panel


def cutscenes(rooms):
    """The scenes between rooms, drawn for 1280 x 800 below `rooms`: the transit "stairs" (its
    "location_anim" climbs in 25 frames, then its "back" leads on to the landing), the talking
    cutscene "memory" (its room clip is the labelled timeline: "startAnim", then A and B with
    their "_skip" parts, then Z; a caption band "text" and the two buttons) and the captioned
    timeline "newsreel" (labels line1, line2, line2_skip and end over 150 frames)."""

    def rect(x, y, w, h, fill, alpha=1.0, line=None):
        stroke = ' line="%s" thickness="2"' % line if line else ""
        return '<rect x="%g" y="%g" width="%g" height="%g" fill="%s" alpha="%g"%s/>' % (x, y, w, h, fill, alpha, stroke)

    def text(cls, caption, size, width, height, color="#ffffff", align="center"):
        return ('<text class="%s" font="DejaVu Sans" size="%d" color="%s" width="%d" height="%d" align="%s">%s</text>'
                % (cls, size, color, width, height, align, caption))

    def write(name, lines):
        Path(rooms / name).mkdir(parents=True, exist_ok=True)
        Path(rooms / name / "package.xml").write_text("\n".join(lines) + "\n", encoding="utf-8")

    def buttons(prefix):
        """The click-to-continue and skip buttons and the caption band, as symbols and children."""
        symbols = ['<shape class="%sButtonFace">%s</shape>' % (prefix, rect(0, 0, 160, 48, "#3a6e3a", 1, "#1a2a1a")),
                   text(prefix + "ContinueText", "CONTINUE", 16, 160, 24),
                   text(prefix + "SkipText", "SKIP", 16, 160, 24),
                   '<clip class="%sContinue"><child symbol="%sButtonFace"/><child symbol="%sContinueText" y="12"/></clip>'
                   % (prefix, prefix, prefix),
                   '<clip class="%sSkip"><child symbol="%sButtonFace"/><child symbol="%sSkipText" y="12"/></clip>'
                   % (prefix, prefix, prefix),
                   '<shape class="%sBand">%s</shape>' % (prefix, rect(0, 0, 1024, 75, "#000000", 0.6)),
                   text(prefix + "Message", " ", 20, 980, 30, "#ffffff", "left"),
                   '<clip class="%sCaption"><child symbol="%sBand"/><child symbol="%sMessage" name="message" x="20"/></clip>'
                   % (prefix, prefix, prefix)]
        children = ('<child symbol="%sCaption" name="text" x="128" y="650" depth="50"/>'
                    '<child symbol="%sContinue" name="btnClickToContinue" x="800" y="560" depth="51"/>'
                    '<child symbol="%sSkip" name="btnSkip" x="980" y="560" depth="52"/>' % (prefix, prefix, prefix))
        return symbols, children

    # --- the transit: a figure climbs the flight of stairs ---
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Written by scripts/make_sample_art.py: the stairs, a transit: the climb plays once, then the",
             '     way on ("back") leads to the landing. -->',
             '<package name="stairs" root="StairsTransitScene">',
             '  <shape class="StairsTransitBackdrop">%s%s<polygon points="300,700 300,620 500,620 500,540 700,540 '
             '700,460 900,460 900,380 1100,380 1100,700" fill="#4d4a5e"/></shape>'
             % (rect(0, 0, 1280, 800, "#2e3248"), rect(0, 700, 1280, 100, "#23263a")),
             "  " + text("StairsTransitName", "stairs", 14, 400, 22, "#c8cce0", "left"),
             '  <shape class="StairsClimber">%s</shape>' % rect(-20, -80, 40, 80, "#e6d37a", 1, "#2a1f18"),
             '  <clip class="StairsClimb" frames="25"><child symbol="StairsClimber" name="climber">'
             '<key frame="1" x="320" y="620" tween="linear"/><key frame="25" x="1060" y="380"/></child></clip>',
             '  <shape class="StairsWayOn">%s</shape>' % rect(0, 0, 120, 60, "#000000", 0.01),
             '  <clip class="StairsWayOnZone"><child symbol="StairsWayOn"/></clip>',
             '  <clip class="StairsTransitRoom"><child symbol="StairsClimb" name="location_anim"/>'
             '<child symbol="StairsWayOnZone" name="back" x="1040" y="300"/></clip>',
             '  <clip class="StairsTransitScene"><child symbol="StairsTransitBackdrop" name="background"/>'
             '<child symbol="StairsTransitRoom" name="room"/><child symbol="StairsTransitName" name="screenName" '
             'x="150" y="40"/></clip>',
             "</package>"]
    write("stairs", lines)

    # --- the talking cutscene: its room clip is the timeline ---
    symbols, children = buttons("Memory")
    labels = [("startAnim", 1), ("A", 13), ("A_skip", 50), ("B", 63), ("B_skip", 100), ("Z", 113)]
    timeline = ['<clip class="MemoryRoom" frames="125">']
    timeline += ['<label name="%s" frame="%d"/>' % l for l in labels]
    timeline.append('<child symbol="MemoryFigure" name="figure"><key frame="1" x="500" y="300" alpha="0" '
                    'tween="linear"/><key frame="13" x="500" y="300" alpha="1" tween="linear"/>'
                    '<key frame="113" x="700" y="300" alpha="1" tween="linear"/><key frame="125" x="700" y="300" alpha="0"/></child>')
    timeline.append('<child symbol="MemoryVideo" name="video"/>')
    timeline.append(children + "</clip>")
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Written by scripts/make_sample_art.py: a memory of the hallway, a talking cutscene. -->",
             '<package name="memory" root="MemoryScene">',
             '  <shape class="MemoryBackdrop">%s%s</shape>' % (rect(0, 0, 1280, 800, "#3a2a20"),
                                                               rect(300, 120, 680, 480, "#5a4030", 1, "#2a1f18")),
             "  " + text("MemoryName", "memory", 14, 400, 22, "#e0d8c0", "left"),
             '  <shape class="MemoryFigure">%s</shape>' % rect(0, 0, 80, 200, "#d0b090", 1, "#2a1f18"),
             '  <clip class="MemoryVideo"/>']
    lines += ["  " + x for x in symbols]
    lines.append("  " + "".join(timeline))
    lines.append('  <clip class="MemoryScene"><child symbol="MemoryBackdrop" name="background"/>'
                 '<child symbol="MemoryRoom" name="room"/><child symbol="MemoryName" name="screenName" x="150" y="40"/>'
                 '</clip>')
    lines.append("</package>")
    write("memory", lines)

    # --- the captioned timeline ---
    symbols, children = buttons("News")
    timeline = ['<clip class="NewsRoom" frames="150">']
    timeline += ['<label name="%s" frame="%d"/>' % l for l in [("line1", 10), ("line2", 50), ("line2_skip", 100),
                                                                ("end", 120)]]
    timeline.append('<child symbol="NewsReel" name="reel"><key frame="1" x="340" y="160" rotation="0" tween="linear"/>'
                    '<key frame="150" x="340" y="160" rotation="0"/></child>')
    timeline.append(children + "</clip>")
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Written by scripts/make_sample_art.py: an old newsreel, a timeline played as a video. -->",
             '<package name="newsreel" root="NewsScene">',
             '  <shape class="NewsBackdrop">%s</shape>' % rect(0, 0, 1280, 800, "#101010"),
             "  " + text("NewsName", "newsreel", 14, 400, 22, "#c0c0c0", "left"),
             '  <shape class="NewsReel">%s</shape>' % rect(0, 0, 600, 400, "#707070", 1, "#202020")]
    lines += ["  " + x for x in symbols]
    lines.append("  " + "".join(timeline))
    lines.append('  <clip class="NewsScene"><child symbol="NewsBackdrop" name="background"/>'
                 '<child symbol="NewsRoom" name="room"/><child symbol="NewsName" name="screenName" x="150" y="40"/>'
                 '</clip>')
    lines.append("</package>")
    write("newsreel", lines)


# --- generated blocks in packages written by hand or by another function ---


def write_marked_block(path, begin, end, lines):
    """Replaces the lines from the one starting with `begin` to the one starting with `end` by
    `lines` (which start and end with those markers), or puts them before the package's end the
    first time; the rest of the package stays as it is."""
    text = Path(path).read_text(encoding="utf-8")
    at = text.find(begin)
    if at >= 0:
        stop = text.index(end, at)
        stop = text.index("\n", stop) + 1
        text = text[:at] + "\n".join(lines) + "\n" + text[stop:]
    else:
        at = text.rindex("</package>")
        text = text[:at] + "\n".join(lines) + "\n" + text[at:]
    Path(path).write_text(text, encoding="utf-8")


# --- the find-list scene's developer panel "mcItemsInfo", in the shared package "game" ---

ITEMS_INFO_BEGIN = "  <!-- mcItemsInfo: written by scripts/make_sample_art.py -->"
ITEMS_INFO_END = "  <!-- end of mcItemsInfo -->"


def items_info_panel(path):
    """The developer panel of the find-list scenes: a 400 x 66 plate with the selected object's
    name "txt_id" and display name "txt_display_name", kept clear of the plate's top, which
    the scene's margin above the screen cuts off."""
    block = [ITEMS_INFO_BEGIN,
             '  <shape class="ItemsInfoPlate"><rect x="0" y="0" width="400" height="66" radius="6" fill="#f4ecd8"'
             ' alpha="0.92" line="#23263a" thickness="2"/></shape>',
             '  <text class="ItemsInfoId" font="DejaVu Sans" size="14" color="#23263a" width="380" height="22"'
             ' align="center" bold="true">ITEM=</text>',
             '  <text class="ItemsInfoName" font="DejaVu Sans" size="14" color="#23263a" width="380" height="22"'
             ' align="center" bold="true">-</text>',
             '  <clip class="mcItemsInfo"><child symbol="ItemsInfoPlate" name="plate"/>'
             '<child symbol="ItemsInfoId" name="txt_id" x="10" y="16"/>'
             '<child symbol="ItemsInfoName" name="txt_display_name" x="10" y="40"/></clip>',
             ITEMS_INFO_END]
    write_marked_block(path, ITEMS_INFO_BEGIN, ITEMS_INFO_END, block)


# --- the miss penalty of the hidden-object scenes: its two clips in the "game" package ---

PENALTY_BEGIN = "  <!-- The miss penalty (written by scripts/make_sample_art.py, penalty_cursor): "
PENALTY_END = "  <!-- End of the miss penalty. -->"


def penalty_cursor(path):
    """The miss penalty's clips in the "game" package: "mc_cursor_crash_dark_bkg",
    a full-screen shade that darkens and lightens again, and "mc_cursor_crash", an arrow cursor whose
    four shards fall apart and come together again. Both have the segments "default_cursor_disappear"
    (frames 1-12) and "default_cursor_appear" (frames 13-24)."""
    labels = '<label name="default_cursor_disappear" frame="1"/><label name="default_cursor_appear" frame="13"/>'
    shards = [("PenaltyShardTip", "0,0 0,12 9,9", -14, 34, -40),
              ("PenaltyShardSide", "0,12 0,24 6,18 9,9", -6, 46, 25),
              ("PenaltyShardWing", "9,9 6,18 10,17 18,17", 12, 38, 60),
              ("PenaltyShardTail", "6,18 10,28 14,26 10,17", 4, 52, -20)]
    lines = [PENALTY_BEGIN + "a shade over the scene, and the arrow crumbling and coming together. -->",
             '  <shape class="PenaltyShade"><rect x="0" y="0" width="1280" height="800" fill="#000000"/></shape>',
             '  <clip class="mc_cursor_crash_dark_bkg" frames="24">' + labels +
             '<child symbol="PenaltyShade" name="shade"><key frame="1" alpha="0" tween="linear"/>'
             '<key frame="12" alpha="0.55"/><key frame="13" alpha="0.55" tween="linear"/>'
             '<key frame="24" alpha="0"/></child></clip>']
    children = []
    for cls, points, dx, dy, turn in shards:
        lines.append('  <shape class="%s"><polygon points="%s" fill="#ffffff" line="#000000" thickness="1"/></shape>'
                     % (cls, points))
        children.append('<child symbol="%s"><key frame="1" x="0" y="0" rotation="0" alpha="1" tween="linear"/>'
                        '<key frame="12" x="%d" y="%d" rotation="%d" alpha="0"/>'
                        '<key frame="13" x="%d" y="%d" rotation="%d" alpha="0" tween="linear"/>'
                        '<key frame="24" x="0" y="0" rotation="0" alpha="1"/></child>'
                        % (cls, dx, dy, turn, dx, dy, turn))
    lines.append('  <clip class="mc_cursor_crash" frames="24">' + labels + "".join(children) + "</clip>")
    lines.append(PENALTY_END)
    write_marked_block(path, PENALTY_BEGIN, PENALTY_END, lines)


# --- the silhouette scene: its panel list and its silhouettes; the storeroom off the landing is a
#     scene of scripts/sample_rooms.xml ---

def silhouette_list(out, shape, rect, text):
    """The silhouette list inside the panel's content clip: the caption "caption", the count
    "counter", a strip "bkg" behind the ten slots "slot_0".."slot_9", each a frame drawn round
    its origin (a silhouette is put at the origin)."""
    out.append('  <text class="ShapesListCaption" font="DejaVu Sans" size="12" color="#f0e6c8" width="100" height="32" '
               'align="center" multiline="true" wordWrap="true"></text>')
    text("ShapesListCount", "", 22, 96, 30, "#f0e6c8")
    shape("ShapesListStrip", [rect(104, 4, 470, 82, "#d8ccb0", 1, None, 6)])
    out.append('  <clip class="ShapesListBkg"><child symbol="ShapesListStrip"/></clip>')
    shape("ShapesSlotFrame", [rect(-21, -21, 42, 42, "#efe6cf", 1, "#8a7a5a", 4)])
    out.append('  <clip class="ShapesSlot"><child symbol="ShapesSlotFrame" name="frame"/></clip>')
    body = ['<clip class="ShapesList"><child symbol="ShapesListBkg" name="bkg"/>',
            '<child symbol="ShapesListCaption" name="caption" x="2" y="1"/>',
            '<child symbol="ShapesListCount" name="counter" x="4" y="30"/>']
    for i in range(10):
        body.append('<child symbol="ShapesSlot" name="slot_%d" x="%d" y="45"/>' % (i, 128 + 46 * i))
    body.append("</clip>")
    out.append("  " + "".join(body))


def silhouettes(path):
    """The package "shapesForHO": the symbol "allHOShapes", one stopped frame per silhouette,
    labelled by its shape id; each a dark outline in a 40 x 40 box round the origin."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by scripts/make_sample_art.py: the silhouettes of the silhouette scenes. -->',
           '<package name="shapesForHO" root="allHOShapes">']
    # The scenes' silhouettes of the room descriptions, in the order written.
    import sample_rooms
    descriptions = ET.parse(Path(sample_rooms.__file__).with_name("sample_rooms.xml")).getroot()
    shapes = [(shape_id, [sample_rooms.outline_markup(o, "#23202a")]) for shape_id, o in sample_rooms.silhouettes(descriptions)]
    body = ['<clip class="allHOShapes" frames="%d">' % len(shapes)]
    for i, (shape_id, prims) in enumerate(shapes):
        frame = i + 1
        out.append('  <shape class="Silhouette_%s">%s</shape>' % (shape_id, "".join(prims)))
        body.append('<label name="%s" frame="%d"/><action frame="%d" do="stop"/>' % (shape_id, frame, frame))
        body.append('<child symbol="Silhouette_%s" name="shape" from="%d" to="%d"/>' % (shape_id, frame, frame))
    body.append("</clip>")
    out.append("  " + "".join(body))
    out.append("</package>")
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_text("\n".join(out) + "\n", encoding="utf-8")


# --- end of the silhouette scene ---


# --- the find-list variants behind the study's three hot spots: the puzzles-only scenes'
#     instruction "puzzlesField" of the package "gamePanel"; the cellar, the workshop and the
#     cupboard are scenes of scripts/sample_rooms.xml ---

PUZZLES_FIELD_BEGIN = "  <!-- puzzlesField: written by scripts/make_sample_art.py -->"
PUZZLES_FIELD_END = "  <!-- end of puzzlesField -->"


def puzzles_field(path):
    """The puzzles-only scenes' instruction in the package "gamePanel": the text "txt" over the
    list, drawn above the symbol's origin, which the scene puts at (140, 85) of the list. The
    package is written by `game_panel`."""
    block = [PUZZLES_FIELD_BEGIN,
             '  <text class="PuzzlesFieldText" font="DejaVu Sans" size="16" color="#f0e6c8" width="420" height="50"'
             ' align="center" multiline="true" wordWrap="true"> </text>',
             '  <clip class="puzzlesField"><child symbol="PuzzlesFieldText" name="txt" y="-65"/></clip>',
             PUZZLES_FIELD_END]
    write_marked_block(path, PUZZLES_FIELD_BEGIN, PUZZLES_FIELD_END, block)


def find_list_variants(packages):
    puzzles_field(packages / "gamePanel/package.xml")

# --- end of the find-list variants ---


# --- the reverse hidden-object scenes: their inventory in the panel and its slot pictures; the
# garden (two visits) and the shelf (the simpler kind) are scenes of scripts/sample_rooms.xml ---

REVERSE_OBJECTS = [("arrow", "#b04a2a"), ("bell", "#d0b040"), ("boot", "#5a3a1a"), ("cup", "#e0e0d0"),
                   ("drum", "#a04a3a"), ("fork", "#b0b0b8"), ("globe", "#3a7ab0"), ("horn", "#e0c040"),
                   ("jug", "#6a8a4a"), ("kettle", "#4a4a5a"), ("lampshade", "#f0e0a0"), ("bulb", "#f8f0c0"),
                   ("bird", "#3a9a8a"), ("clock", "#c0a040"), ("plate", "#e8e8f0"), ("spoon", "#a0a0b0")]


def reverse_inventory(out, shape, rect, text):
    """The hidden-object inventory "ReverseInventory" at "hiddenObjSecond_show": the caption
    "text", the background "bkg", ten slot placeholders "item_0" to "item_9", the page buttons
    and the highlight "hint" (the inventory bar's own symbols, which the panel draws already)."""
    shape("ReverseInventoryFace", [rect(0, 0, 580, 90, "#2e3a2a", 1, "#c8a96e", 8)])
    out.append('  <clip class="ReverseInventoryBkg"><child symbol="ReverseInventoryFace" name="face"/></clip>')
    text("ReverseInventoryCaption", "HIDDEN OBJECTS INVENTORY", 12, 220, 18)
    inv = ['<clip class="ReverseInventory"><child symbol="ReverseInventoryBkg" name="bkg"/>',
           '<child symbol="InventorySlots" name="slots"/>',
           '<child symbol="ReverseInventoryCaption" name="text" x="180" y="-14"/>']
    for i in range(10):
        inv.append('<child symbol="InventorySlotPlaceholder" name="item_%d" x="%d" y="10"/>' % (i, 40 + 54 * i))
    inv.append('<child symbol="InventoryPrev" name="btnPrev" x="45" y="-12"/>')
    inv.append('<child symbol="InventoryNext" name="btnNext" x="531" y="-12"/>')
    inv.append('<child symbol="InventoryHint" name="hint" x="40" y="10"/></clip>')
    out.append("  " + "".join(inv))


REVERSE_SLOTS_BEGIN = "  <!-- itemsHO: written by scripts/make_sample_art.py -->"
REVERSE_SLOTS_END = "  <!-- end of itemsHO -->"


def reverse_slot_pictures(path):
    """The slot symbol "itemsHO" of the reverse scenes' inventory, in the package
    "inventoryItems": the frame "empty" with its "caption", then per object its picture (label
    = its id) and its picture on the cursor ("mouse_" + id); the tooltip on every frame."""
    block = [REVERSE_SLOTS_BEGIN]
    frames = 1 + 2 * len(REVERSE_OBJECTS)
    body = ['<clip class="itemsHO" frames="%d">' % frames, '<label name="empty" frame="1"/>',
            '<child symbol="SlotCaption" name="caption" y="27" from="1" to="1"/>']
    for i, (name, colour) in enumerate(REVERSE_OBJECTS):
        shown, carried = 2 + 2 * i, 3 + 2 * i
        block.append('  <shape class="HOItem_%s"><rect x="5" y="10" width="40" height="50" radius="14" fill="%s" line="#2a1f18" thickness="2"/></shape>'
                     % (name, colour))
        block.append('  <text class="HOItemWord_%s" font="DejaVu Sans" size="9" color="#1a1410" width="50" height="14" align="center">%s</text>'
                     % (name, name.capitalize()))
        block.append('  <clip class="HOItemFace_%s"><child symbol="HOItem_%s" name="face"/><child symbol="HOItemWord_%s" name="word" y="28"/></clip>'
                     % (name, name, name))
        body.append('<label name="%s" frame="%d"/><label name="mouse_%s" frame="%d"/>' % (name, shown, name, carried))
        body.append('<child symbol="HOItemFace_%s" name="anim" from="%d" to="%d"/>' % (name, shown, shown))
        body.append('<child symbol="HOItemFace_%s" name="cursor" from="%d" to="%d"/>' % (name, carried, carried))
    body.append('<child symbol="SlotTip" name="itemDescription" x="25" y="-34" from="1" to="%d"/>' % frames)
    for f in range(1, frames + 1):
        body.append('<action frame="%d" do="stop"/>' % f)
    body.append('</clip>')
    block.append("  " + "".join(body))
    block.append(REVERSE_SLOTS_END)
    write_marked_block(path, REVERSE_SLOTS_BEGIN, REVERSE_SLOTS_END, block)



BOMB_LAYOUT = Path(__file__).resolve().parent.parent / "src/puzzleAdventure/minigames/bomb/BombLayout.h"
BOMB_COLOURS = ["#c0392b", "#d68910", "#b7950b", "#229954", "#17a589", "#2471a3", "#7d3c98", "#839192"]


def bomb_tables(header=BOMB_LAYOUT):
    """The bomb's tables as the code has them: the final places (column, row, orientation), the
    start cells (column, row), the field's place, the cell's side and the room clip's place."""
    text = Path(header).read_text()

    def block(name):
        body = re.search(name + r"\s*=\s*\{\{(.*?)\}\};", text, re.S).group(1)
        return [tuple(int(v) for v in re.findall(r"-?\d+", row)) for row in re.findall(r"\{([^{}]*)\}", body)]

    def number(name):
        return float(re.search(name + r"\s*=\s*([\d.]+);", text).group(1))

    return (block("FIN_POSITIONS"), block("START_CELLS"), number("FIELD_X"), number("FIELD_Y"), number("CELL"),
            number("ROOM_X"), number("ROOM_Y"))


def bomb(path):
    """The bomb minigame "mgBomb", drawn for 1280 x 800 from the tables of BombLayout.h: the field
    "gameContainer" with its eight plates "item0".."item7" (a colour and a number each, an arrow
    that shows which way the plate stands, lit on frame 2), placed on their start cells at 180
    degrees; the cover "coverAnim" that the weld opens, the seam "bombContainer", the goal beside
    the field (each plate's number on its final cell, its arrow as it must stand), the final
    animation "finalAnim" and the way back."""
    finals, starts, fx, fy, cell, room_x, room_y = bomb_tables()
    half = cell / 2
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by scripts/make_sample_art.py from the bomb\'s tables (BombLayout.h). -->',
           '<package name="mgBomb" root="MgBombScene">']
    add = out.append
    add('  <shape class="BombShade"><rect x="0" y="0" width="1280" height="800" fill="#000000" alpha="0.6"/></shape>')
    add('  <shape class="BombCase"><rect x="%g" y="%g" width="%g" height="%g" radius="18" fill="#3b3f45" line="#1b1d20" thickness="4"/></shape>'
        % (fx - 40, fy - 40, 3 * cell + 80, 3 * cell + 80))
    add('  <shape class="BombFieldBack"><rect x="0" y="0" width="%g" height="%g" fill="#15181c"/></shape>' % (3 * cell, 3 * cell))
    arrow = '<polygon points="0,%g %g,%g %g,%g" fill="#ffffff" alpha="0.9"/>' % (-half + 8, 10, -half + 22, -10, -half + 22)
    for i, colour in enumerate(BOMB_COLOURS):
        for frame, ring in ((1, "#1b1d20"), (2, "#ffffff")):
            add('  <shape class="BombPlateFace%d_%d"><rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>'
                '<rect x="%g" y="%g" width="%g" height="%g" radius="6" line="%s" thickness="%d"/>%s</shape>'
                % (i, frame, -half, -half, cell, cell, colour, -half + 6, -half + 6, cell - 12, cell - 12, ring,
                   2 if frame == 1 else 5, arrow))
        add('  <text class="BombPlateNumber%d" font="DejaVu Sans" size="40" color="#ffffff" width="%g" height="52" align="center" bold="true">%d</text>'
            % (i, cell, i))
        add('  <clip class="BombPlate%d" frames="2"><child symbol="BombPlateFace%d_1" name="face" from="1" to="1"/>'
            '<child symbol="BombPlateFace%d_2" name="faceLit" from="2" to="2"/>'
            '<child symbol="BombPlateNumber%d" name="number" x="%g" y="-26"/>'
            '<action frame="1" do="stop"/><action frame="2" do="stop"/></clip>' % (i, i, i, i, -half))
    plates = "".join('<child symbol="BombPlate%d" name="item%d" x="%g" y="%g" rotation="180"/>'
                     % (i, i, half + cell * c, half + cell * r) for i, (c, r) in enumerate(starts))
    add('  <clip class="BombField"><child symbol="BombFieldBack" name="back"/>%s</clip>' % plates)
    # The goal: a small field with each plate on its final cell, standing as it must.
    small = 40
    add('  <shape class="BombGoalBack"><rect x="-10" y="-40" width="%g" height="%g" radius="8" fill="#2b2430" line="#c8a96e" thickness="2"/></shape>'
        % (3 * small + 20, 3 * small + 50))
    add('  <text class="BombGoalCaption" font="DejaVu Sans" size="16" color="#f2c14e" width="%g" height="24" align="center">Goal</text>' % (3 * small))
    goal = []
    for i, (c, r, o) in enumerate(finals):
        add('  <shape class="BombGoalFace%d"><rect x="-19" y="-19" width="38" height="38" fill="%s"/>'
            '<polygon points="0,-17 5,-10 -5,-10" fill="#ffffff"/></shape>' % (i, BOMB_COLOURS[i]))
        add('  <text class="BombGoalNumber%d" font="DejaVu Sans" size="18" color="#ffffff" width="38" height="24" align="center" bold="true">%d</text>' % (i, i))
        add('  <clip class="BombGoalPlate%d"><child symbol="BombGoalFace%d"/><child symbol="BombGoalNumber%d" x="-19" y="-11"/></clip>' % (i, i, i))
        goal.append('<child symbol="BombGoalPlate%d" name="goal%d" x="%g" y="%g" rotation="%d"/>'
                    % (i, i, small / 2 + small * c, small / 2 + small * r, o))
    add('  <clip class="BombGoal"><child symbol="BombGoalBack"/><child symbol="BombGoalCaption" y="-34"/>%s</clip>' % "".join(goal))
    # The cover over the field: shut, then sliding up and away, then gone.
    add('  <shape class="BombCoverFace"><rect x="0" y="0" width="%g" height="%g" radius="8" fill="#6e747c" line="#2b2e33" thickness="3"/>'
        '<rect x="%g" y="%g" width="120" height="16" fill="#9aa0a8"/></shape>' % (3 * cell, 3 * cell, 1.5 * cell - 60, 1.5 * cell - 8))
    add('  <text class="BombCoverCaption" font="DejaVu Sans" size="18" color="#ffffff" width="%g" height="26" align="center">Welded shut</text>' % (3 * cell))
    add('  <clip class="BombCover" frames="8"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="8"/>'
        '<child symbol="BombCoverFace" name="face" from="1" to="7"><key frame="2" y="0" alpha="1" tween="linear"/><key frame="7" y="-%g" alpha="0"/></child>'
        '<child symbol="BombCoverCaption" name="label" y="20" from="1" to="1"/>'
        '<action frame="1" do="stop"/><action frame="8" do="stop"/></clip>' % (3 * cell))
    add('  <shape class="BombSeamFace"><rect x="0" y="0" width="160" height="50" radius="8" fill="#8a5a2b" line="#f2c14e" thickness="2"/></shape>')
    add('  <shape class="BombSeamDone"><rect x="0" y="0" width="160" height="50" radius="8" fill="#3f7a3a" line="#f2c14e" thickness="2"/></shape>')
    add('  <text class="BombSeamCaption" font="DejaVu Sans" size="15" color="#ffffff" width="160" height="22" align="center">Seam</text>')
    add('  <clip class="BombSeam" frames="2"><label name="initial" frame="1"/><label name="used" frame="2"/>'
        '<child symbol="BombSeamFace" name="face" from="1" to="1"/><child symbol="BombSeamDone" name="faceDone" from="2" to="2"/>'
        '<child symbol="BombSeamCaption" name="label" y="14"/><action frame="1" do="stop"/><action frame="2" do="stop"/></clip>')
    add('  <shape class="BombDefused"><rect x="0" y="0" width="%g" height="70" radius="12" fill="#3f7a3a" line="#1c2b22" thickness="3"/></shape>' % (3 * cell))
    add('  <text class="BombDefusedCaption" font="DejaVu Sans" size="26" color="#ffffff" width="%g" height="36" align="center" bold="true">Defused</text>' % (3 * cell))
    add('  <clip class="BombFinal" frames="10"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="10"/>'
        '<child symbol="BombDefused" name="face" from="2" to="10"><key frame="2" alpha="0" tween="linear"/><key frame="9" alpha="1"/></child>'
        '<child symbol="BombDefusedCaption" name="label" y="16" from="2" to="10"/>'
        '<action frame="1" do="stop"/><action frame="10" do="stop"/></clip>')
    add('  <shape class="BombBackFace"><polygon points="30,0 60,0 60,50 80,50 45,85 10,50 30,50" fill="#799fad" alpha="0.85" line="#101010" thickness="2"/></shape>')
    add('  <text class="BombBackCaption" font="DejaVu Sans" size="15" color="#ffffff" width="90" height="23" align="center">Back</text>')
    add('  <clip class="BombBack"><child symbol="BombBackFace" name="face"/><child symbol="BombBackCaption" name="label" y="88"/></clip>')
    # The minigame lowers its way back by half its height while the bar is hidden; lowered, the
    # arrow and its caption end above the panel (its top at y 646 of the room).
    add('  <clip class="MgBombRoom"><child symbol="BombCase" name="case"/>'
        '<child symbol="BombField" name="gameContainer" x="%g" y="%g"/>'
        '<child symbol="BombGoal" name="goal" x="%g" y="%g"/>'
        '<child symbol="BombCover" name="coverAnim" x="%g" y="%g"/>'
        '<child symbol="BombSeam" name="bombContainer" x="%g" y="%g"/>'
        '<child symbol="BombFinal" name="finalAnim" x="%g" y="%g"/>'
        '<child symbol="BombBack" name="back" x="40" y="440"/></clip>'
        % (fx, fy, fx + 3 * cell + 90, fy + 40, fx, fy, fx + 1.5 * cell - 80, fy + 3 * cell + 45, fx, fy + 1.5 * cell - 35))
    # The scene is drawn for 1280 x 800 like a room's; its room stands at the layout's window
    # (128, 32), inside which the field keeps the place the plates' cell offsets expect.
    add('  <clip class="MgBombScene"><child symbol="BombShade" name="shade"/><child symbol="MgBombRoom" name="room" x="%g" y="%g"/></clip>'
        % (room_x, room_y))
    add('</package>')
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(out) + "\n")


DOOR_LOCK_LAYOUT = Path(__file__).resolve().parent.parent / "src/puzzleAdventure/minigames/doorLock/DoorLockLayout.h"
# Where the picture stands in the 1280 x 800 scene and its scale: the layout's window is at
# (128, 32), so a picture point (x, y) shows at (74 + 0.8 x, 8 + 0.8 y) of the layout.
DOOR_LOCK_PICTURE = (202, 40, 0.8)
DOOR_LOCK_COLOURS = ["#c0392b", "#d68910", "#229954", "#2471a3", "#7d3c98", "#17a589", "#b03a6e"]


def door_lock_tables(header=DOOR_LOCK_LAYOUT):
    """The door lock's tables as the code has them: each piece's squares ([row, column] from its
    anchor), its start (row, column, width, height), its winning anchor, the grid's geometry."""
    text = Path(header).read_text()

    def body(name):
        return re.search(name + r"\s*=\s*\{\{(.*?)\}\};", text, re.S).group(1)

    def number(name):
        return int(re.search(r"\b" + name + r"\s*=\s*(\d+);", text).group(1))

    shapes = []
    for count, squares in re.findall(r"\{(\d+),\s*\{\{(.*?\})\}\}\}", body("SHAPES")):
        pairs = [tuple(int(v) for v in p) for p in re.findall(r"\{(-?\d+),\s*(-?\d+)\}", squares)]
        shapes.append(pairs[:int(count)])
    starts = [tuple(int(v) for v in re.findall(r"-?\d+", row)) for row in re.findall(r"\{([^{}]*)\}", body("START_POSITION"))]
    wins = [tuple(int(v) for v in re.findall(r"-?\d+", row)) for row in re.findall(r"\{([^{}]*)\}", body("WIN_POSITION"))]
    return (shapes, starts, wins, number("SIZE_SQUARE"), number("FIELD_X"), number("FIELD_Y"), number("ROWS"),
            number("COLUMNS"))


def door_lock(path):
    """The door lock minigame "mgDoorLock", drawn for 1280 x 800 from the tables of
    DoorLockLayout.h, its room at four fifths near the layout's window: the grid of 5 x 7
    squares (its three lower rows, the ones to fill, lighter), the seven pieces "figure1".."figure7"
    in "figuresContaner" at their start cells, each a colour and its number, with its child
    "image"; the drag copies "figureCursor1".."figureCursor7" in "figuresContanerCursor", a tenth
    larger; the goal beside the grid (each piece's colour and number on its winning cells), the
    final animation "finalAnim" (the lock opening) and the way back."""
    shapes, starts, wins, side, fx, fy, rows, columns = door_lock_tables()
    lift = side + 10  # the copy's square: the piece raised a little towards the player
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by scripts/make_sample_art.py from the door lock\'s tables (DoorLockLayout.h). -->',
           '<package name="mgDoorLock" root="MgDoorLockScene">']
    add = out.append
    add('  <shape class="LockShade"><rect x="0" y="0" width="1280" height="800" fill="#000000" alpha="0.6"/></shape>')
    cells = []
    for r in range(rows):
        for c in range(columns):
            fill = "#4a4f57" if r >= rows - 3 else "#2c3036"
            cells.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s" line="#15171a" thickness="2"/>'
                         % (fx + c * side, fy + r * side, side, side, fill))
    add('  <shape class="LockCase"><rect x="%d" y="%d" width="%d" height="%d" radius="18" fill="#6b5a3e" line="#2a2218" thickness="4"/>%s'
        '<rect x="%d" y="%d" width="%d" height="4" fill="#f2c14e"/></shape>'
        % (fx - 24, fy - 24, columns * side + 48, rows * side + 48, "".join(cells), fx, fy + (rows - 3) * side - 2, columns * side))
    for i, squares in enumerate(shapes):
        n = i + 1
        colour = DOOR_LOCK_COLOURS[i]
        face = "".join('<rect x="%d" y="%d" width="%d" height="%d" radius="6" fill="%s" line="#101010" thickness="3"/>'
                       % (c * side + 2, r * side + 2, side - 4, side - 4, colour) for r, c in squares)
        add('  <shape class="LockPieceFace%d">%s</shape>' % (n, face))
        big = "".join('<rect x="%d" y="%d" width="%d" height="%d" radius="7" fill="%s" line="#ffffff" thickness="3"/>'
                      % (c * lift + 2, r * lift + 2, lift - 4, lift - 4, colour) for r, c in squares)
        add('  <shape class="LockCopyFace%d">%s</shape>' % (n, big))
        r0, c0 = squares[0]
        add('  <text class="LockPieceNumber%d" font="DejaVu Sans" size="40" color="#ffffff" width="%d" height="52" align="center" bold="true">%d</text>'
            % (n, side, n))
        add('  <text class="LockCopyNumber%d" font="DejaVu Sans" size="44" color="#ffffff" width="%d" height="56" align="center" bold="true">%d</text>'
            % (n, lift, n))
        add('  <clip class="LockPieceImage%d"><child symbol="LockPieceFace%d" name="face"/>'
            '<child symbol="LockPieceNumber%d" name="number" x="%d" y="%d"/></clip>' % (n, n, n, c0 * side, r0 * side + side / 2 - 26))
        add('  <clip class="LockPiece%d"><child symbol="LockPieceImage%d" name="image"/></clip>' % (n, n))
        add('  <clip class="LockCopy%d"><child symbol="LockCopyFace%d" name="face"/>'
            '<child symbol="LockCopyNumber%d" name="number" x="%d" y="%d"/></clip>' % (n, n, n, c0 * lift, r0 * lift + lift / 2 - 28))
    pieces = "".join('<child symbol="LockPiece%d" name="figure%d" x="%d" y="%d"/>'
                     % (i + 1, i + 1, fx + side * start[1], fy + side * start[0]) for i, start in enumerate(starts))
    copies = "".join('<child symbol="LockCopy%d" name="figureCursor%d" x="%d" y="%d"/>'
                     % (i + 1, i + 1, fx + side * start[1] - 5 * start[2], fy + side * start[0] - 5 * start[3])
                     for i, start in enumerate(starts))
    add('  <clip class="LockPieces">%s</clip>' % pieces)
    add('  <clip class="LockCopies">%s</clip>' % copies)
    # The goal: the three lower rows small, each piece's colour and number on its winning cells.
    small = 28
    goal = ['<rect x="-8" y="-8" width="%d" height="%d" radius="8" fill="#2b2430" line="#f2c14e" thickness="2"/>'
            % (columns * small + 16, 3 * small + 16)]
    for i, squares in enumerate(shapes):
        wr, wc = wins[i]
        for r, c in squares:
            goal.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s" line="#101010" thickness="1"/>'
                        % ((wc + c) * small, (wr + r - (rows - 3)) * small, small, small, DOOR_LOCK_COLOURS[i]))
    add('  <shape class="LockGoalFace">%s</shape>' % "".join(goal))
    numbers = []
    for i, squares in enumerate(shapes):
        wr, wc = wins[i]
        r, c = squares[0]
        add('  <text class="LockGoalNumber%d" font="DejaVu Sans" size="14" color="#ffffff" width="%d" height="20" align="center" bold="true">%d</text>'
            % (i + 1, small, i + 1))
        numbers.append('<child symbol="LockGoalNumber%d" x="%d" y="%d"/>' % (i + 1, (wc + c) * small, (wr + r - (rows - 3)) * small + 4))
    add('  <clip class="LockGoal"><child symbol="LockGoalFace"/>%s</clip>' % "".join(numbers))
    # The final animation: the lock's bolt slides back and the grid lights green.
    add('  <shape class="LockOpenGlow"><rect x="0" y="0" width="%d" height="%d" radius="10" fill="#3f7a3a" alpha="0.55"/></shape>'
        % (columns * side, 3 * side))
    add('  <shape class="LockBolt"><rect x="0" y="0" width="44" height="36" radius="8" fill="#c9ced6" line="#2b2e33" thickness="3"/></shape>')
    add('  <clip class="LockFinal" frames="10"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="10"/>'
        '<child symbol="LockOpenGlow" name="glow" from="2" to="10"><key frame="2" y="%d" alpha="0" tween="linear"/><key frame="9" y="%d" alpha="1"/></child>'
        '<child symbol="LockBolt" name="bolt" from="1" to="10"><key frame="1" x="%d" y="%d"/><key frame="2" x="%d" y="%d" tween="linear"/><key frame="9" x="%d" y="%d"/></child>'
        '<action frame="1" do="stop"/><action frame="10" do="stop"/></clip>'
        % ((rows - 3) * side, (rows - 3) * side, columns * side + 2, rows * side / 2 - 18, columns * side + 2,
           rows * side / 2 - 18, columns * side + 40, rows * side / 2 - 18))
    add('  <shape class="LockBackFace"><polygon points="30,0 60,0 60,50 80,50 45,85 10,50 30,50" fill="#799fad" alpha="0.85" line="#101010" thickness="2"/></shape>')
    add('  <clip class="LockBack"><child symbol="LockBackFace" name="face"/></clip>')
    add('  <clip class="MgDoorLockRoom"><child symbol="LockCase" name="case"/>'
        '<child symbol="LockGoal" name="goal" x="20" y="%d"/>'
        '<child symbol="LockPieces" name="figuresContaner"/>'
        '<child symbol="LockCopies" name="figuresContanerCursor"/>'
        '<child symbol="LockFinal" name="finalAnim" x="%d" y="%d"/>'
        '<child symbol="LockBack" name="back" x="-55" y="527"/></clip>'
        % (fy + (rows - 3) * side + 8, fx, fy))
    # The grid of 102-pixel squares is shown at four fifths, high enough that the replay button
    # under it and the panel stay clear of its lowest row.
    add('  <clip class="MgDoorLockScene"><child symbol="LockShade" name="shade"/>'
        '<child symbol="MgDoorLockRoom" name="room" x="%g" y="%g" scaleX="%g" scaleY="%g"/></clip>'
        % (DOOR_LOCK_PICTURE[0], DOOR_LOCK_PICTURE[1], DOOR_LOCK_PICTURE[2], DOOR_LOCK_PICTURE[2]))
    add('</package>')
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(out) + "\n")


LAMPS_LOGIC = Path(__file__).resolve().parent.parent / "src/Brimwald/script/minigames/lamps/LampsLogic.h"
LAMP_PICTURE_COLOURS = ["#e74c3c", "#f39c12", "#f4d03f", "#58d68d", "#5dade2"]


def lamps_tables(header=LAMPS_LOGIC):
    """The lamps' tables as the code has them: each lamp's pictures by position (100: skipped)
    and its winning picture."""
    text = Path(header).read_text()
    frames = re.search(r"ALL_FRAMES\s*=\s*\{\{(.*?)\}\};", text, re.S).group(1)
    rows = [[int(v) for v in re.findall(r"\d+", row)] for row in re.findall(r"\{([^{}]*)\}", frames)]
    win = [int(v) for v in re.findall(r"\d+", re.search(r"WIN_COMB\s*=\s*\{([^}]*)\}", text).group(1))]
    return rows, win


def lamps(path):
    """The chapter's lamps minigame "mgLamps", drawn for 1280 x 800 from the tables of
    LampsLogic.h, its room at the layout's window (128, 32): "gameField" holds the twelve lamps
    "lamp0".."lamp11" in two rows (the black lamps, the odd ones, in dark cases, the white ones in
    light cases), each of six frames, frame 1 unlit and frame p + 1 lit with picture p (a colour and
    its number), and the selector "selector", frame 1 with the black half lit, frame 2 the white;
    and the way back."""
    frames, _ = lamps_tables()
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by scripts/make_sample_art.py from the lamps\' tables (LampsLogic.h). -->',
           '<package name="mgLamps" root="MgLampsScene">']
    add = out.append
    add('  <shape class="LampsShade"><rect x="0" y="0" width="1280" height="800" fill="#000000" alpha="0.6"/></shape>')
    add('  <shape class="LampsBoard"><rect x="150" y="80" width="760" height="440" radius="18" fill="#5b4a36" line="#2a2218" thickness="4"/></shape>')
    for kind, body, ring in (("Black", "#1c1c22", "#8a8a96"), ("White", "#ecebe4", "#4a4a52")):
        add('  <shape class="LampCase%s"><rect x="0" y="0" width="100" height="130" radius="14" fill="%s" line="%s" thickness="4"/></shape>'
            % (kind, body, ring))
    add('  <shape class="LampOff"><circle x="50" y="60" r="34" fill="#3a3a3a" line="#111111" thickness="3"/></shape>')
    for p, colour in enumerate(LAMP_PICTURE_COLOURS, start=1):
        add('  <shape class="LampGlow%d"><circle x="50" y="60" r="38" fill="%s" line="#ffffff" thickness="4"/></shape>' % (p, colour))
        add('  <text class="LampPicture%d" font="DejaVu Sans" size="34" color="#1a1410" width="100" height="44" align="center" bold="true">%d</text>'
            % (p, p))
    for n in range(len(frames)):
        kind = "Black" if n % 2 else "White"
        body = ['<clip class="Lamp%d" frames="6">' % n, '<child symbol="LampCase%s" name="case" from="1" to="6"/>' % kind,
                '<child symbol="LampOff" name="off" from="1" to="1"/>']
        for p in range(1, 6):
            body.append('<child symbol="LampGlow%d" name="glow" from="%d" to="%d"/>' % (p, p + 1, p + 1))
            body.append('<child symbol="LampPicture%d" name="picture" y="38" from="%d" to="%d"/>' % (p, p + 1, p + 1))
        body += ['<action frame="%d" do="stop"/>' % f for f in range(1, 7)]
        body.append('</clip>')
        add('  ' + ''.join(body))
    add('  <shape class="SelectorBack"><rect x="0" y="0" width="200" height="60" radius="30" fill="#2b2430" line="#c8a96e" thickness="3"/></shape>')
    add('  <shape class="SelectorBlack"><circle x="40" y="30" r="24" fill="#1c1c22" line="#f2c14e" thickness="5"/>'
        '<circle x="160" y="30" r="18" fill="#ecebe4" alpha="0.35"/></shape>')
    add('  <shape class="SelectorWhite"><circle x="40" y="30" r="18" fill="#1c1c22" alpha="0.35"/>'
        '<circle x="160" y="30" r="24" fill="#ecebe4" line="#f2c14e" thickness="5"/></shape>')
    add('  <clip class="LampsSelector" frames="2"><child symbol="SelectorBack" name="back" from="1" to="2"/>'
        '<child symbol="SelectorBlack" name="black" from="1" to="1"/><child symbol="SelectorWhite" name="white" from="2" to="2"/>'
        '<action frame="1" do="stop"/><action frame="2" do="stop"/></clip>')
    field = "".join('<child symbol="Lamp%d" name="lamp%d" x="%d" y="%d"/>' % (n, n, 190 + 120 * (n % 6), 100 + 170 * (n // 6))
                    for n in range(len(frames)))
    add('  <clip class="LampsField"><child symbol="LampsBoard" name="board"/>%s'
        '<child symbol="LampsSelector" name="selector" x="430" y="440"/></clip>' % field)
    add('  <shape class="LampsBackFace"><polygon points="30,0 60,0 60,50 80,50 45,85 10,50 30,50" fill="#799fad" alpha="0.85" line="#101010" thickness="2"/></shape>')
    add('  <clip class="LampsBack"><child symbol="LampsBackFace" name="face"/></clip>')
    add('  <clip class="MgLampsRoom"><child symbol="LampsField" name="gameField"/><child symbol="LampsBack" name="back" x="40" y="420"/></clip>')
    add('  <clip class="MgLampsScene"><child symbol="LampsShade" name="shade"/><child symbol="MgLampsRoom" name="room" x="128" y="32"/></clip>')
    add('</package>')
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(out) + "\n")


def journal(path):
    """The journal, drawn for 1280 x 800 and centred in what shows of it: an open book over the
    scene with two tabs ("btn_story", "btn_docs"), the way out ("btnClose", under the book, clear
    of its pages), the play time ("txtTime") and one page turner per tab ("storyPages",
    "docsPages"), each a spread of two page clips with a frame per page id and "EMPTY"; a document
    frame carries "btnShowVideo"."""
    out = []

    def rect(x, y, w, h, fill, alpha=1.0, line=None, radius=0):
        extra = ' radius="%g"' % radius if radius else ""
        stroke = ' line="%s" thickness="2"' % line if line else ""
        return '<rect x="%g" y="%g" width="%g" height="%g"%s fill="%s" alpha="%g"%s/>' % (
            x, y, w, h, extra, fill, alpha, stroke)

    def shape(cls, prims):
        out.append('  <shape class="%s">%s</shape>' % (cls, "".join(prims)))

    def text(cls, caption, size, w, h, color="#2a1f18", align="center"):
        out.append('  <text class="%s" font="DejaVu Sans" size="%d" color="%s" width="%d" height="%d" align="%s">%s</text>'
                   % (cls, size, color, w, h, align, caption))

    def hit(cls, w, h):
        shape(cls + "Area", [rect(0, 0, w, h, "#000000", 0.01)])
        out.append('  <clip class="%s"><child symbol="%sArea"/></clip>' % (cls, cls))

    def button(cls, w, h, fill, caption, size=16, field=None):
        faces = {"up": fill, "over": "#f2c14e", "down": "#8a6a2a", "dis": "#5a5a5a"}
        for state, colour in faces.items():
            shape("%s_%s" % (cls, state), [rect(0, 0, w, h, colour, 1, "#2a1f18", 8)])
        hit(cls + "Hit", w, h)
        field = field or size + 12
        body = ['<clip class="%s" frames="8">' % cls]
        for i, state in enumerate(faces):
            body.append('<label name="%s" frame="%d"/>' % (state, 2 * i + 1))
            body.append('<action frame="%d" do="stop"/>' % (2 * i + 2))
            body.append('<child symbol="%s_%s" name="face" from="%d" to="%d"/>' % (cls, state, 2 * i + 1, 2 * i + 2))
        # Room for the font's whole height, capitals with accents included.
        text(cls + "Caption", caption, size, w, field, "#ffffff")
        body.append('<child symbol="%sCaption" name="text" y="%g"/>' % (cls, h / 2 - field / 2))
        body.append('<child symbol="%sHit" name="hit" depth="100"/>' % cls)
        body.append("</clip>")
        out.append("  " + "".join(body))

    out.append('<?xml version="1.0" encoding="UTF-8"?>')
    out.append("<!-- Written by scripts/make_sample_art.py: the journal, an open book over the scene with its")
    out.append('     tabs, its way out, the play time and a page turner per tab; each page clip has a frame per')
    out.append('     page id and "EMPTY", a document frame its show-video button. -->')
    out.append('<package name="mgBook" root="BookScene">')
    shape("BookShade", [rect(0, 0, 1280, 800, "#000000", 0.6)])
    shape("BookCover", [rect(260, 90, 760, 500, "#5a3a22", 1, "#2a1f18", 16)])
    shape("BookCoverBW", [rect(260, 90, 760, 500, "#2a4a5a", 1, "#1a2a30", 16)])
    out.append('  <clip class="BookBackground" frames="2"><action frame="1" do="stop"/><action frame="2" do="stop"/>'
               '<child symbol="BookCover" from="1" to="1"/><child symbol="BookCoverBW" from="2" to="2"/></clip>')
    shape("PageSheet", [rect(0, 0, 340, 420, "#efe6cf", 1, "#8a6a2a", 4)])
    text("PageText", " ", 15, 300, 300, "#2a1f18", "left")
    text("PageSecond", " ", 13, 300, 80, "#5a2a2a", "left")
    button("ShowVideo", 180, 44, "#3a4e7a", "WATCH")
    stories = ["page%d" % n for n in list(range(1, 9)) + [12, 17, 19, 20, 21, 22, 23, 36]]
    docs = ["vIntro", "vTycoonsWard_01", "vDiary_01"]
    for kind, ids in (("Story", stories), ("Docs", docs)):
        frames = len(ids) + 1
        body = ['<clip class="%sPage" frames="%d">' % (kind, frames),
                '<child symbol="PageSheet" name="sheet" from="1" to="%d"/>' % frames, '<label name="EMPTY" frame="1"/>']
        for i, pid in enumerate(ids):
            f = i + 2
            body.append('<label name="%s" frame="%d"/>' % (pid, f))
            if kind == "Docs":
                body.append('<child symbol="ShowVideo" name="btnShowVideo" x="80" y="360" from="%d" to="%d"/>' % (f, f))
            elif pid == "page1":
                body.append('<child symbol="PageSecond" name="txtPage2" x="20" y="300" from="%d" to="%d"/>' % (f, f))
        body.append('<child symbol="PageText" name="txtPage" x="20" y="20" from="1" to="%d"/>' % frames)
        body += ['<action frame="%d" do="stop"/>' % f for f in range(1, frames + 1)]
        body.append('</clip>')
        out.append("  " + "".join(body))
        out.append('  <clip class="%sSpread"><child symbol="%sPage" name="pageLeft" x="290"/>'
                   '<child symbol="%sPage" name="pageRight" x="650"/></clip>' % (kind, kind, kind))
        button("%sTurnBack" % kind, 60, 40, "#6b4f2a", "1")
        button("%sTurnOn" % kind, 60, 40, "#6b4f2a", "2")
        out.append('  <clip class="%sTurner"><child symbol="%sSpread" name="spinningContent" y="120"/>'
                   '<child symbol="%sTurnBack" name="btnDec" x="290" y="550"/>'
                   '<child symbol="%sTurnOn" name="btnInc" x="930" y="550"/></clip>' % (kind, kind, kind, kind))
    # The journal writes its story tab larger in French (26) and German (20).
    button("TabStory", 160, 44, "#6b4f2a", "STORY", field=38)
    button("TabDocs", 160, 44, "#6b4f2a", "DOCUMENTS")
    text("BookTime", "00:00:00", 16, 160, 24, "#f2c14e")
    shape("BookCloseFace", [rect(0, 0, 200, 56, "#7a3a3a", 1, "#2b1c1c", 10)])
    text("BookCloseCaption", "CLOSE", 16, 200, 24, "#ffffff")
    hit("BookCloseHit", 200, 56)
    out.append('  <clip class="BookClose"><child symbol="BookCloseFace" name="face"/>'
               '<child symbol="BookCloseCaption" name="label" y="16"/><child symbol="BookCloseHit" name="hit"/></clip>')
    out.append('  <clip class="BookRoom"><child symbol="TabStory" name="btn_story" x="428" y="60"/>'
               '<child symbol="TabDocs" name="btn_docs" x="608" y="60"/>'
               '<child symbol="BookClose" name="btnClose" x="540" y="600"/></clip>')
    out.append('  <clip class="BookScene"><child symbol="BookShade" name="shade"/><child symbol="BookBackground" name="bgBW"/>'
               '<child symbol="StoryTurner" name="storyPages"/><child symbol="DocsTurner" name="docsPages"/>'
               '<child symbol="BookRoom" name="room"/><child symbol="BookTime" name="txtTime" x="300" y="616"/></clip>')
    out.append('</package>')
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_text("\n".join(out) + "\n", encoding="utf-8")


def video_player(path):
    """The cutscene player's five symbols: the container, the subtitle box (a dark band of
    1280 x 75 whose first child is the line's text field), the black fader and the continue and
    skip buttons (their art sits inside the symbols so that the player's fixed positions put
    continue at the bottom right and skip at the top right of the picture)."""

    def rect(x, y, w, h, fill, alpha=1.0, line=None, radius=0):
        extra = ' radius="%g"' % radius if radius else ""
        stroke = ' line="%s" thickness="2"' % line if line else ""
        return '<rect x="%g" y="%g" width="%g" height="%g"%s fill="%s" alpha="%g"%s/>' % (
            x, y, w, h, extra, fill, alpha, stroke)

    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- Made by scripts/make_sample_art.py: the cutscene player\'s art. -->',
             '<package name="videoPlayer">',
             '  <clip class="videoContainer" frames="1"/>',
             '  <shape class="VideoSubtitlesBand">%s</shape>' % rect(0, 0, 1280, 75, "#000000", 0.6),
             '  <text class="VideoSubtitlesText" font="DejaVu Sans" size="22" color="#ffffff" width="1100" '
             'height="34" align="center" multiline="true" wordWrap="true"> </text>',
             '  <clip class="videoSubtitles" frames="1"><child symbol="VideoSubtitlesText" name="txt" x="90" y="20"/>'
             '<child symbol="VideoSubtitlesBand" name="band" depth="0"/></clip>',
             '  <shape class="VideoFaderFill">%s</shape>' % rect(-128, -16, 1280, 800, "#000000"),
             '  <clip class="videoFader" frames="1"><child symbol="VideoFaderFill"/></clip>']
    # (symbol, face x, face y, width) inside the symbol.
    for cls, x, y, w in (("btn_continueVideo_01", 1000, 700, 240), ("btn_skipVideo_01", 1000, 0, 150)):
        lines.append('  <shape class="%s_face">%s</shape>' % (cls, rect(0, 0, w, 44, "#2a3f5f", 0.85, "#c9a45c", 10)))
        lines.append('  <text class="%s_text" font="DejaVu Sans" size="20" color="#ffffff" width="%d" height="30" '
                     'align="center">%s</text>' % (cls, w, "TAP TO CONTINUE" if "continue" in cls else "SKIP"))
        lines.append('  <clip class="%s" frames="1"><child symbol="%s_face" name="face" x="%d" y="%d"/>'
                     '<child symbol="%s_text" name="text" x="%d" y="%d"/></clip>' % (cls, cls, x, y, cls, x, y + 8))
    lines.append('</package>')
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")

if __name__ == "__main__":
    root = Path(sys.argv[1] if len(sys.argv) > 1 else "content/sample/packages/sample")
    background(root / "art/background.png")
    star(root / "art/star.png")
    click(root / "sounds/click.wav")
    # Pictures read as plain files, beside the packages.
    content = root.parent.parent
    # The story's items of the rules get a plain drawing each, after the older ones.
    import sample_rooms
    for name, colour, drawing in sample_rooms.story_inventory(content, dict(INVENTORY_ITEMS)):
        INVENTORY_ITEMS.append((name, colour))
        ITEM_PICTURES[name] = drawing
    game_panel(root.parent / "gamePanel/package.xml")
    inventory_items(root.parent / "inventoryItems/package.xml")
    item_info(root.parent / "itemInfo/package.xml", [name for name, _ in INVENTORY_ITEMS])
    items_info_panel(root.parent / "gameEffects/package.xml")
    penalty_cursor(root.parent / "gameEffects/package.xml")
    cutscenes(root.parent / "basegame/res/rooms")
    find_list_variants(root.parent)
    reverse_slot_pictures(root.parent / "inventoryItems/package.xml")
    publisher_picture(content / "res/publisherLogo.png")
    silhouettes(root.parent / "shapesForHO/package.xml")
    import sample_front_art
    sample_front_art.main(root.parent)
    video_player(root.parent / "videoPlayer/package.xml")
    journal(root.parent / "basegame/res/rooms/minigames/book/package.xml")
    bomb(root.parent / "basegame/res/rooms/minigames/mgBomb/package.xml")
    door_lock(root.parent / "basegame/res/rooms/minigames/mgDoorLock/package.xml")
    lamps(root.parent / "Brimwald/res/rooms/minigames/mgLamps/package.xml")
    import sample_typewriter
    sample_typewriter.typewriter(root.parent / "basegame/res/rooms/minigames/mgTypewriter/package.xml")
    import sample_codepage
    sample_codepage.code_page(root.parent / "basegame/res/rooms/minigames/mgCodePage/package.xml")
    import sample_bulbs
    sample_bulbs.bulbs(root.parent / "basegame/res/rooms/minigames/mgBulbs/package.xml")
    # Last: the story rooms' whitebox, which adds to packages drawn above.
    sample_rooms.main(content)
