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
    # The bar's middle, under the content area, belongs to the content: a minigame that hides the
    # inventory leaves the window's bottom middle to its own picture and its replay panel there.
    shape("PanelBar", [rect(0, 650, 350, 150, "#2a2230", 0.92), rect(0, 650, 350, 4, "#c8a96e")])
    shape("PanelBarRight", [rect(890, 650, 390, 150, "#2a2230", 0.92), rect(890, 650, 390, 4, "#c8a96e")])
    shape("PanelBarMiddle", [rect(0, 0, 540, 150, "#2a2230", 0.92), rect(0, 0, 540, 4, "#c8a96e")])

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
    # "inventory" (the background and the button) up over frames 1.."hide", to stand on that edge
    # in the bar's middle, which the hidden inventory leaves open, and down again after.
    button("ReplayButton", 160, 50, "#3a4e7a", "RESET", 18)
    shape("ReplayBkg", [rect(0, 0, 220, 80, "#2a2230", 0.9, "#c8a96e", 12)])
    out.append('  <clip class="ReplayInventory"><child symbol="ReplayBkg" name="bkg"/>'
               '<child symbol="ReplayButton" name="btnReplay" x="30" y="15"/></clip>')
    out.append('  <clip class="replayAnim" frames="16"><label name="hide" frame="8"/>'
               '<action frame="8" do="stop"/><action frame="16" do="stop"/>'
               '<child symbol="ReplayInventory" name="inventory">'
               '<key frame="1" x="40" y="0" tween="linear"/><key frame="8" x="40" y="-80" tween="linear"/>'
               '<key frame="9" x="40" y="-80" tween="linear"/><key frame="16" x="40" y="0"/></child></clip>')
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
    bar = ['<clip class="InventoryBar"><child symbol="PanelBarMiddle" name="barMiddle" y="-40"/>'
           '<child symbol="InventorySlots" name="slots"/>',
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
    anim.append('<child symbol="PanelBarMiddle" name="barMiddle" y="-40" from="20" to="40"/>')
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
               '<child symbol="PanelBar" name="bar"/><child symbol="PanelBarRight" name="barRight"/>'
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
        ("mgLock", [rect(20, 60, 120, 96, "#a8842c", 1, "#2a1f18", 10),
                    '<ellipse x="40" y="4" width="80" height="100" line="#6a6a7a" thickness="12"/>']),
        ("mgAquarium", [rect(0, 0, 160, 160, "#17506e", 1, "#2a1f18", 12), rect(78, 0, 4, 50, "#d9c79a"),
                        '<circle x="80" y="70" r="24" fill="#c9ccd1" line="#5d6168" thickness="3"/>',
                        rect(40, 110, 80, 20, "#c0392b", 1, "#5a1a12"), rect(40, 90, 14, 24, "#c0392b"),
                        rect(106, 90, 14, 24, "#c0392b")]),
        ("mgClock", ['<circle x="80" y="80" r="74" fill="#2b2430" line="#c8a96e" thickness="4"/>',
                     '<circle x="80" y="80" r="58" line="#c0392b" thickness="10"/>',
                     '<circle x="80" y="80" r="40" line="#d68910" thickness="10"/>',
                     '<polygon points="80,2 88,14 72,14" fill="#f2c14e"/>']),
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
# A low bubble for a narrow gap: the journal's, between its Close and the panel's buttons.
LOW_BUBBLE_TAILS = {"up-long": "40,2 72,2 44,-57"}
LOW_BUBBLES = [("mc_tutorial_05", "up-long")]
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
    out.append('  <shape class="LowBubbleFace"><rect x="0" y="0" width="280" height="84" radius="12" fill="#f7efd9" '
               'alpha="0.97" line="#6b4f2a" thickness="3"/></shape>')
    out.append('  <shape class="LowBubblePatternFace"><rect x="0" y="0" width="256" height="54" fill="#000000" '
               'alpha="0"/></shape>')
    out.append('  <clip class="LowBubblePattern"><child symbol="LowBubblePatternFace"/></clip>')
    out.append('  <text class="LowBubbleMain" font="DejaVu Sans" size="14" color="#2a1f18" width="256" height="20" '
               'multiline="true" wordWrap="true"> </text>')
    out.append('  <text class="LowBubbleHelp" font="DejaVu Sans" size="12" color="#6b4f2a" width="256" height="18" '
               'align="right" italic="true"> </text>')
    for side, points in LOW_BUBBLE_TAILS.items():
        out.append('  <shape class="BubbleTail_%s"><polygon points="%s" fill="#f7efd9" line="#6b4f2a" thickness="3"/>'
                   '</shape>' % (side, points))
    for name, side in LOW_BUBBLES:
        out.append('  <clip class="%s"><child symbol="BubbleTail_%s" name="tail"/><child symbol="LowBubbleFace" '
                   'name="face"/><child symbol="LowBubblePattern" name="_textPattern" x="12" y="5"/>'
                   '<child symbol="LowBubbleMain" name="text" x="12" y="5"/>'
                   '<child symbol="LowBubbleHelp" name="text_click" x="12" y="62"/></clip>' % (name, side))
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


LOCK_WALLS = Path(__file__).resolve().parent.parent / "src/puzzleAdventure/minigames/lock/LockWalls.h"
LOCK_RING = (604, 399)
LOCK_SET_COLOURS = {1: "#b0894a", 2: "#4a86b0", 3: "#6aa048", 4: "#9a5ab8", 5: "#c0507a", 6: "#e0a030", 7: "#8a8a8a"}


def lock_walls(header=LOCK_WALLS):
    """The lock maze's wall tables as the code has them: set number -> list of quads, each a list
    of four (x, y) corners (the ring's relative to its centre)."""
    text = Path(header).read_text()
    tables = {}
    for m in re.finditer(r"POLYGONS(\d)\s*=\s*\{\{(.*?)\}\};", text, re.S):
        rows = []
        for row in re.findall(r"\{([^{}]*)\}", m.group(2)):
            v = [int(n) for n in re.findall(r"-?\d+", row)]
            rows.append([(v[i], v[i + 1]) for i in range(0, 8, 2)])
        tables[int(m.group(1))] = rows
    return tables


def lock(path):
    """The maze lock "mgLock", drawn for 1280 x 800 from the wall tables of LockWalls.h: the
    maze's sets 1, 2, 3 and 5 in a colour each, the exit's walls (set 7) faint, the ring
    "wallRound" about its centre (turning from 0 to 110 degrees over "act_1", the block of set 6
    beside it from then on), the five hint lights "hint1".."hint5" (lit at "initial", dark at
    "final", each numbered), the lock's five parts "part1".."part5" (a numbered bolt that slides
    open over "act_1"), the keyhole "doorContainer2", the way out (an arrow), the way back and the library
    symbols of the chain: "fixedArrow", "nexus1", "nexus2" and "arrow", each drawn 30 px above its origin, where
    the body's shape lies."""
    walls = lock_walls()
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by scripts/make_sample_art.py from the lock\'s wall tables (LockWalls.h). -->',
           '<package name="mgLock" root="MgLockScene">']
    add = out.append

    def quads(rows, colour, alpha=1.0, turn=0.0):
        prims = []
        for q in rows:
            pts = q
            if turn:
                a = math.radians(turn)
                pts = [(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)) for x, y in q]
            prims.append('<polygon points="%s" fill="%s" alpha="%g"/>' % (" ".join("%g,%g" % (round(x, 2), round(y, 2)) for x, y in pts), colour, alpha))
        return "".join(prims)

    add('  <shape class="LockBackdrop"><rect x="0" y="0" width="1280" height="800" fill="#1d1a22"/>'
        '<rect x="240" y="120" width="850" height="575" radius="16" fill="#2c2733" line="#c8a96e" thickness="3"/></shape>')
    for n in (1, 2, 3, 5):
        add('  <shape class="LockWalls%d">%s</shape>' % (n, quads(walls[n], LOCK_SET_COLOURS[n])))
    add('  <shape class="LockWalls7">%s</shape>' % quads(walls[7], LOCK_SET_COLOURS[7], 0.45))
    add('  <clip class="LockMaze"><child symbol="LockWalls1"/><child symbol="LockWalls2"/><child symbol="LockWalls3"/>'
        '<child symbol="LockWalls5"/><child symbol="LockWalls7"/></clip>')
    # The way out: an arrow at the right edge, no word to translate.
    add('  <shape class="LockExitArrow"><polygon points="0,8 34,8 34,0 52,14 34,28 34,20 0,20" fill="#f2c14e"/></shape>')
    # The ring, drawn about its centre; set 6 stands in the room, so its block is placed back by the centre.
    add('  <shape class="LockRing">%s<circle x="0" y="0" r="6" fill="#f2c14e"/></shape>' % quads(walls[4], LOCK_SET_COLOURS[4]))
    cx, cy = LOCK_RING
    add('  <shape class="LockBlock">%s</shape>' % quads([[(x - cx, y - cy) for x, y in q] for q in walls[6]], LOCK_SET_COLOURS[6]))
    turn_end = 28
    add('  <clip class="LockWallRound" frames="%d"><label name="initial" frame="1"/><label name="act_1" frame="2"/>'
        '<label name="final" frame="%d"/>'
        '<child symbol="LockRing" name="ring" from="1" to="%d"><key frame="1" rotation="0"/><key frame="2" rotation="0" tween="linear"/>'
        '<key frame="%d" rotation="110"/><key frame="%d" rotation="110"/></child>'
        '<child symbol="LockBlock" name="block" from="2" to="%d"/>'
        '<action frame="1" do="stop"/><action frame="%d" do="stop"/></clip>'
        % (turn_end + 1, turn_end + 1, turn_end + 1, turn_end, turn_end + 1, turn_end + 1, turn_end + 1))
    # The hint lights: lit with their number at "initial", dark at "final".
    for i in range(1, 6):
        add('  <shape class="LockHintOn%d"><circle x="0" y="0" r="18" fill="#f7e14a" line="#fff6b0" thickness="3"/></shape>' % i)
        add('  <shape class="LockHintOff%d"><circle x="0" y="0" r="18" fill="#3a3540" line="#6a6470" thickness="2"/></shape>' % i)
        add('  <text class="LockHintNumber%d" font="DejaVu Sans" size="18" color="#1d1a22" width="36" height="24" align="center" bold="true">%d</text>' % (i, i))
        add('  <text class="LockHintNumberDark%d" font="DejaVu Sans" size="18" color="#8a8490" width="36" height="24" align="center" bold="true">%d</text>' % (i, i))
        add('  <clip class="LockHint%d" frames="2"><label name="initial" frame="1"/><label name="final" frame="2"/>'
            '<child symbol="LockHintOn%d" name="on" from="1" to="1"/><child symbol="LockHintNumber%d" x="-18" y="-12" from="1" to="1"/>'
            '<child symbol="LockHintOff%d" name="off" from="2" to="2"/><child symbol="LockHintNumberDark%d" x="-18" y="-12" from="2" to="2"/>'
            '<action frame="1" do="stop"/><action frame="2" do="stop"/></clip>' % (i, i, i, i, i))
    # The parts: a numbered bolt in its socket, shut (red) until it slides open (green).
    slide = 12
    for i in range(1, 6):
        add('  <shape class="LockPartSocket%d"><rect x="0" y="0" width="60" height="34" radius="6" fill="#3b3f45" line="#1b1d20" thickness="2"/></shape>' % i)
        add('  <shape class="LockPartShut%d"><rect x="4" y="5" width="30" height="24" radius="4" fill="#c0392b"/></shape>' % i)
        add('  <shape class="LockPartOpen%d"><rect x="4" y="5" width="30" height="24" radius="4" fill="#3f9a3a"/></shape>' % i)
        add('  <text class="LockPartNumber%d" font="DejaVu Sans" size="16" color="#ffffff" width="30" height="22" align="center" bold="true">%d</text>' % (i, i))
        add('  <clip class="LockPart%d" frames="%d"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="%d"/>'
            '<child symbol="LockPartSocket%d" name="socket"/>'
            '<child symbol="LockPartShut%d" name="bolt" from="1" to="%d"><key frame="1" x="0"/><key frame="2" x="0" tween="linear"/><key frame="%d" x="22"/></child>'
            '<child symbol="LockPartOpen%d" name="boltOpen" x="22" from="%d" to="%d"/>'
            '<child symbol="LockPartNumber%d" name="number" from="1" to="%d"><key frame="1" x="4" y="6"/><key frame="2" x="4" y="6" tween="linear"/><key frame="%d" x="26" y="6"/></child>'
            '<action frame="1" do="stop"/><action frame="%d" do="stop"/></clip>'
            % (i, slide + 2, slide + 2, i, i, slide + 1, slide + 1, i, slide + 2, slide + 2, i, slide + 2, slide + 1, slide + 2))
    # The keyhole: empty, then the small golden key in it.
    add('  <shape class="LockKeyholePlate"><rect x="0" y="0" width="110" height="80" radius="10" fill="#a8842c" line="#2a1f18" thickness="3"/>'
        '<circle x="55" y="30" r="9" fill="#1b1410"/><polygon points="50,34 60,34 63,60 47,60" fill="#1b1410"/></shape>')
    add('  <shape class="LockKeyholeKey"><circle x="55" y="30" r="12" fill="#f2c14e" line="#2a1f18" thickness="2"/>'
        '<rect x="51" y="36" width="8" height="30" fill="#f2c14e" line="#2a1f18" thickness="1"/></shape>')
    add('  <clip class="LockKeyhole" frames="2"><label name="initial" frame="1"/><label name="used" frame="2"/>'
        '<child symbol="LockKeyholePlate" name="face"/><child symbol="LockKeyholeKey" name="key" from="2" to="2"/>'
        '<action frame="1" do="stop"/><action frame="2" do="stop"/></clip>')
    # The chain: the anchor, the two kinds of link and the head, each 30 px above its origin.
    add('  <shape class="LockAnchorFace"><circle x="0" y="-30" r="10" fill="#c8a96e" line="#2a1f18" thickness="2"/></shape>')
    add('  <clip class="fixedArrow"><child symbol="LockAnchorFace"/></clip>')
    add('  <shape class="LockLinkA"><rect x="-15" y="-33" width="30" height="6" radius="3" fill="#c0c4cc" line="#4a4e56" thickness="1"/></shape>')
    add('  <shape class="LockLinkB"><rect x="-15" y="-33" width="30" height="6" radius="3" fill="#8a8e96" line="#3a3e46" thickness="1"/></shape>')
    add('  <clip class="nexus1"><child symbol="LockLinkA"/></clip>')
    add('  <clip class="nexus2"><child symbol="LockLinkB"/></clip>')
    add('  <shape class="LockHeadFace"><circle x="0" y="-30" r="7" fill="#e74c3c" line="#ffffff" thickness="2"/>'
        '<circle x="0" y="-30" r="2" fill="#ffffff"/></shape>')
    add('  <clip class="arrow"><child symbol="LockHeadFace"/></clip>')
    add('  <shape class="LockBackFace"><polygon points="30,0 60,0 60,50 80,50 45,85 10,50 30,50" fill="#799fad" alpha="0.85" line="#101010" thickness="2"/></shape>')
    add('  <clip class="LockBack"><child symbol="LockBackFace" name="face"/></clip>')
    # The backdrop is the room clip's own, so that a release anywhere over the scene is one on
    # the room clip.
    room = ['<child symbol="LockBackdrop" name="backdrop"/>', '<child symbol="LockMaze" name="maze"/>',
            '<child symbol="LockExitArrow" name="exitArrow" x="1000" y="410"/>',
            '<child symbol="LockWallRound" name="wallRound" x="%d" y="%d"/>' % LOCK_RING]
    # The lights down the left, the parts down the right, clear of the message bar above.
    room += ['<child symbol="LockHint%d" name="hint%d" x="205" y="%d"/>' % (i, i, 135 + 46 * (i - 1)) for i in range(1, 6)]
    room += ['<child symbol="LockPart%d" name="part%d" x="1082" y="%d"/>' % (i, i, 425 + 48 * (i - 1)) for i in range(1, 6)]
    room += ['<child symbol="LockKeyhole" name="doorContainer2" x="160" y="360"/>',
             '<child symbol="LockBack" name="back" x="150" y="520"/>']
    add('  <clip class="MgLockRoom">%s</clip>' % "".join(room))
    add('  <clip class="MgLockScene"><child symbol="MgLockRoom" name="room"/></clip>')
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
BOOK_SHELF_LAYOUT = Path(__file__).resolve().parent.parent / "src/puzzleAdventure/minigames/bookShelf/BookShelfLayout.h"
DIE_COLOURS = ["#c0392b", "#d68910", "#229954", "#2471a3", "#7d3c98", "#17a589"]


def book_shelf_tables(header=BOOK_SHELF_LAYOUT):
    """The book shelf's tables as the code has them: the start net (4 rows of 4), the goal's
    column, row and face, the board's place, the cell's side and the room clip's place."""
    text = Path(header).read_text()
    body = re.search(r"START_COMBINATION\s*=\s*\{\{(.*?)\}\};", text, re.S).group(1)
    net = [[int(v) for v in re.findall(r"-?\d+", row)] for row in re.findall(r"\{([^{}]*)\}", body)]

    def number(name):
        return float(re.search(name + r"\s*=\s*([\d.]+);", text).group(1))

    return (net, int(number("WIN_COLUMN")), int(number("WIN_ROW")), int(number("WIN_FACE")), number("FIELD_X"),
            number("FIELD_Y"), number("CELL"), number("ROOM_X"), number("ROOM_Y"))


def book_shelf(path):
    """The book shelf minigame "mgBookShelf", drawn for 1280 x 800 from BookShelfLayout.h: the
    shelf with its container "bookShelfContainer" (where the plates and the die go), the two plate
    places "plateAnim1"/"plateAnim2" and the die's place "cubeAnim", the hit area "helpHit", the
    board "gameField" of 3 x 3 cells with the goal drawn on its cell (the face to bring up), the
    die "dice" (frame n: face n on top, a colour and a number each; its four sides "border0".."3"
    at its edges, its rolling picture "anim"), the arrow symbol "direction" (one cell, a frame
    label a way), the final animation "finalAnim", the letter part "letterPart3" and the way back."""
    net, win_c, win_r, win_face, fx, fy, cell, room_x, room_y = book_shelf_tables()
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by scripts/make_sample_art.py from the book shelf\'s tables (BookShelfLayout.h). -->',
           '<package name="mgBookShelf" root="MgBookShelfScene">']
    add = out.append
    add('  <shape class="ShelfShade"><rect x="0" y="0" width="1280" height="800" fill="#000000" alpha="0.6"/></shape>')
    add('  <shape class="ShelfCase"><rect x="2" y="2" width="376" height="456" radius="10" fill="#6b4a2b" line="#2a1a0e" thickness="4"/>'
        '<rect x="20" y="150" width="340" height="14" fill="#3e2a17"/><rect x="20" y="300" width="340" height="14" fill="#3e2a17"/></shape>')
    add('  <text class="ShelfCaption" font="DejaVu Sans" size="20" color="#ffffff" width="380" height="28" align="center">Book shelf</text>')
    add('  <shape class="ShelfSlotFace"><rect x="0" y="0" width="380" height="290" fill="#ffffff" alpha="0.01"/></shape>')
    add('  <shape class="ShelfSlotDone"><rect x="1.5" y="1.5" width="377" height="287" fill="#ffffff" alpha="0.01" line="#f2c14e" thickness="3"/></shape>')
    add('  <clip class="ShelfContainer" frames="2"><label name="initial" frame="1"/><label name="used" frame="2"/>'
        '<child symbol="ShelfSlotFace" name="face" from="1" to="1"/><child symbol="ShelfSlotDone" name="faceDone" from="2" to="2"/>'
        '<action frame="1" do="stop"/><action frame="2" do="stop"/></clip>')
    # Each place on the shelf: an empty outline with its name, then the thing sliding in, then in place.
    for cls, caption, colour in (("ShelfPlate1", "Plate 1", "#c8a96e"), ("ShelfPlate2", "Plate 2", "#9aa0a8"), ("ShelfCube", "Die", "#f4ecd8")):
        add('  <shape class="%sEmpty"><rect x="0" y="0" width="120" height="90" radius="8" line="#f2c14e" thickness="2" fill="#2a1a0e" alpha="0.6"/></shape>' % cls)
        add('  <shape class="%sFull"><rect x="0" y="0" width="120" height="90" radius="8" fill="%s" line="#2a1a0e" thickness="3"/></shape>' % (cls, colour))
        add('  <text class="%sCaption" font="DejaVu Sans" size="15" color="#ffffff" width="120" height="22" align="center">%s</text>' % (cls, caption))
        add('  <text class="%sCaptionDark" font="DejaVu Sans" size="15" color="#2a1f18" width="120" height="22" align="center" bold="true">%s</text>' % (cls, caption))
        add('  <clip class="%s" frames="8"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="8"/>'
            '<child symbol="%sEmpty" name="empty" from="1" to="1"/><child symbol="%sCaption" name="label" y="34" from="1" to="1"/>'
            '<child symbol="%sFull" name="full" from="2" to="8"><key frame="2" y="-60" alpha="0" tween="linear"/><key frame="7" y="0" alpha="1"/></child>'
            '<child symbol="%sCaptionDark" name="labelFull" y="34" from="8" to="8"/>'
            '<action frame="1" do="stop"/><action frame="8" do="stop"/></clip>' % (cls, cls, cls, cls, cls))
    # The hit area over the shelf: a small sign whose colour follows what is in place.
    hit_colours = ["#7d3c98", "#8e44ad", "#2471a3", "#17a589", "#d68910", "#3f7a3a"]
    labels = ["initial", "act_1", "act_2", "act_3", "act_4", "final"]
    hit = ""
    for i, colour in enumerate(hit_colours):
        add('  <shape class="ShelfHelp%d"><rect x="0" y="0" width="150" height="44" radius="10" fill="%s" line="#ffffff" thickness="2"/></shape>' % (i, colour))
        hit += '<child symbol="ShelfHelp%d" name="face%d" from="%d" to="%d"/>' % (i, i, i + 1, i + 1)
    add('  <text class="ShelfHelpCaption" font="DejaVu Sans" size="16" color="#ffffff" width="150" height="24" align="center">Look closer</text>')
    add('  <clip class="ShelfHelpHit" frames="6">%s%s<child symbol="ShelfHelpCaption" name="label" y="10"/>%s</clip>'
        % ("".join('<label name="%s" frame="%d"/>' % (l, i + 1) for i, l in enumerate(labels)), hit,
           "".join('<action frame="%d" do="stop"/>' % (i + 1) for i in range(6))))
    # The board: nine cells, the goal's cell marked with the face to bring up.
    cells = ""
    for c in range(3):
        for r in range(3):
            fill = "#3a2f25" if (c + r) % 2 else "#4a3c2f"
            cells += '<rect x="%g" y="%g" width="%g" height="%g" fill="%s" line="#1a140e" thickness="2"/>' % (c * cell, r * cell, cell, cell, fill)
    add('  <shape class="ShelfBoardBack">%s<rect x="%g" y="%g" width="%g" height="%g" line="#f2c14e" thickness="5"/></shape>'
        % (cells, win_c * cell + 4, win_r * cell + 4, cell - 8, cell - 8))
    add('  <text class="ShelfGoalNumber" font="DejaVu Sans" size="44" color="#f2c14e" width="%g" height="56" align="center" bold="true">%d</text>' % (cell, win_face))
    add('  <text class="ShelfGoalCaption" font="DejaVu Sans" size="18" color="#f2c14e" width="%g" height="26" align="center">Goal: %d on top in the gold cell</text>' % (3 * cell + 100, win_face))
    # The die: a colour and a number for each face on top, the side faces small at its edges.
    half = cell / 2
    add('  <shape class="DieBody"><rect x="1.5" y="1.5" width="%g" height="%g" radius="12" fill="#f4ecd8" line="#2a1f18" thickness="3"/></shape>' % (cell - 3, cell - 3))
    faces = ""
    for n in range(1, 7):
        add('  <shape class="DieTop%d"><rect x="%g" y="%g" width="%g" height="%g" radius="10" fill="%s"/></shape>'
            % (n, 22, 22, cell - 44, cell - 44, DIE_COLOURS[n - 1]))
        add('  <text class="DieNumber%d" font="DejaVu Sans" size="36" color="#ffffff" width="%g" height="46" align="center" bold="true">%d</text>' % (n, cell, n))
        add('  <text class="DieSide%d" font="DejaVu Sans" size="13" color="%s" width="22" height="18" align="center" bold="true">%d</text>' % (n, DIE_COLOURS[n - 1], n))
        faces += ('<child symbol="DieTop%d" name="top%d" from="%d" to="%d"/><child symbol="DieNumber%d" name="number%d" y="%g" from="%d" to="%d"/>'
                  % (n, n, n, n, n, n, half - 23, n, n))
    sides = "".join('<child symbol="DieSide%d" name="n%d" from="%d" to="%d"/>' % (n, n, n, n) for n in range(1, 7))
    add('  <clip class="DieBorder" frames="6">%s%s</clip>' % (sides, "".join('<action frame="%d" do="stop"/>' % n for n in range(1, 7))))
    add('  <shape class="DieRoll"><rect x="4" y="4" width="%g" height="%g" radius="10" fill="#ffffff" alpha="0.35"/></shape>' % (cell - 8, cell - 8))
    add('  <clip class="DieAnim" frames="5"><child symbol="DieRoll" name="roll" from="2" to="5"/>%s</clip>'
        % "".join('<action frame="%d" do="stop"/>' % n for n in range(1, 6)))
    add('  <clip class="ShelfDie" frames="6"><child symbol="DieBody" name="body"/>%s'
        '<child symbol="DieBorder" name="border0" x="%g" y="2"/><child symbol="DieBorder" name="border1" x="%g" y="%g"/>'
        '<child symbol="DieBorder" name="border2" x="2" y="%g"/><child symbol="DieBorder" name="border3" x="%g" y="%g"/>'
        '<child symbol="DieAnim" name="anim"/>%s</clip>'
        % (faces, half - 11, half - 11, cell - 20, half - 9, cell - 24, half - 9, "".join('<action frame="%d" do="stop"/>' % n for n in range(1, 7))))
    add('  <clip class="ShelfBoard"><child symbol="ShelfBoardBack" name="back"/><child symbol="ShelfGoalNumber" name="goal" x="%g" y="%g"/>'
        '<child symbol="ShelfDie" name="dice" x="%g" y="%g"/></clip>' % (win_c * cell, win_r * cell + half - 28, 2 * cell, 2 * cell))
    # The arrow tile, one cell: a frame a way.
    arrows = {"left": "%g,%g %g,%g %g,%g" % (18, half, 62, half - 30, 62, half + 30),
              "right": "%g,%g %g,%g %g,%g" % (cell - 18, half, cell - 62, half - 30, cell - 62, half + 30),
              "up": "%g,%g %g,%g %g,%g" % (half, 18, half - 30, 62, half + 30, 62),
              "down": "%g,%g %g,%g %g,%g" % (half, cell - 18, half - 30, cell - 62, half + 30, cell - 62)}
    parts = ""
    for i, (way, points) in enumerate(arrows.items()):
        add('  <shape class="ShelfArrow_%s"><rect x="1" y="1" width="%g" height="%g" radius="8" fill="#f2c14e" alpha="0.25" line="#f2c14e" thickness="2"/>'
            '<polygon points="%s" fill="#f2c14e"/></shape>' % (way, cell - 2, cell - 2, points))
        parts += '<label name="%s" frame="%d"/><child symbol="ShelfArrow_%s" name="arrow" from="%d" to="%d"/><action frame="%d" do="stop"/>' % (way, i + 1, way, i + 1, i + 1, i + 1)
    add('  <clip class="direction" frames="4">%s</clip>' % parts)
    # The compartment that hides the letter part: shut, then sliding down and away, then gone.
    add('  <shape class="ShelfCover"><rect x="1.5" y="1.5" width="137" height="117" radius="6" fill="#4a321c" line="#2a1a0e" thickness="3"/>'
        '<circle x="70" y="60" r="8" fill="#c8a96e"/></shape>')
    add('  <text class="ShelfCoverCaption" font="DejaVu Sans" size="14" color="#f2c14e" width="140" height="20" align="center">Locked</text>')
    add('  <clip class="ShelfFinal" frames="10"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="10"/>'
        '<child symbol="ShelfCover" name="face" from="1" to="9"><key frame="2" y="0" alpha="1" tween="linear"/><key frame="9" y="40" alpha="0"/></child>'
        '<child symbol="ShelfCoverCaption" name="label" y="84" from="1" to="1"/>'
        '<action frame="1" do="stop"/><action frame="10" do="stop"/></clip>')
    add('  <shape class="ShelfLetterFace"><rect x="0" y="0" width="120" height="80" fill="#f4ecd8" line="#2a1f18" thickness="2"/>'
        '<rect x="14" y="18" width="90" height="6" fill="#8a7a66"/><rect x="14" y="36" width="70" height="6" fill="#8a7a66"/></shape>')
    add('  <text class="ShelfLetterCaption" font="DejaVu Sans" size="14" color="#ffffff" width="120" height="20" align="center">Letter part</text>')
    add('  <clip class="ShelfLetter"><child symbol="ShelfLetterFace" name="face"/><child symbol="ShelfLetterCaption" name="label" y="84"/></clip>')
    add('  <shape class="ShelfBackFace"><polygon points="30,0 60,0 60,50 80,50 45,85 10,50 30,50" fill="#799fad" alpha="0.85" line="#101010" thickness="2"/></shape>')
    add('  <text class="ShelfBackCaption" font="DejaVu Sans" size="15" color="#ffffff" width="90" height="23" align="center">Back</text>')
    add('  <clip class="ShelfBack"><child symbol="ShelfBackFace" name="face"/><child symbol="ShelfBackCaption" name="label" y="88"/></clip>')
    sx, sy = 60, 100
    add('  <clip class="MgBookShelfRoom"><child symbol="ShelfCase" name="case" x="%g" y="%g"/>'
        '<child symbol="ShelfCaption" name="caption" x="%g" y="%g"/>'
        '<child symbol="ShelfPlate1" name="plateAnim1" x="%g" y="%g"/>'
        '<child symbol="ShelfPlate2" name="plateAnim2" x="%g" y="%g"/>'
        '<child symbol="ShelfCube" name="cubeAnim" x="%g" y="%g"/>'
        '<child symbol="ShelfContainer" name="bookShelfContainer" x="%g" y="%g"/>'
        '<child symbol="ShelfBoard" name="gameField" x="%g" y="%g"/>'
        '<child symbol="ShelfGoalCaption" name="goalCaption" x="%g" y="%g"/>'
        '<child symbol="ShelfLetter" name="letterPart3" x="%g" y="%g"/>'
        '<child symbol="ShelfFinal" name="finalAnim" x="%g" y="%g"/>'
        '<child symbol="ShelfHelpHit" name="helpHit" x="%g" y="%g"/>'
        '<child symbol="ShelfBack" name="back" x="780" y="473"/></clip>'
        % (sx, sy, sx, sy - 34, sx + 30, sy + 40, sx + 230, sy + 40, sx + 130, sy + 185, sx, sy,
           fx, fy, fx - 50, fy + 3 * cell + 20, sx + 230, sy + 320, sx + 220, sy + 315, sx + 30, sy + 340))
    add('  <clip class="MgBookShelfScene"><child symbol="ShelfShade" name="shade"/><child symbol="MgBookShelfRoom" name="room" x="%g" y="%g"/></clip>'
        % (room_x, room_y))
    add('</package>')
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(out) + "\n")


FRAMES_LAYOUT = Path(__file__).resolve().parent.parent / "src/puzzleAdventure/minigames/frames/FramesLayout.h"
FRAME_COLOURS = ["#c0392b", "#229954", "#2471a3"]
FRAME_LETTERS = ["Q", "A", "K"]


def frames_tables(header=FRAMES_LAYOUT):
    """The frames' tables as the code has them: the start and solved layouts (3 rows of 3
    states), the container's place, the anchors' spacing, the frame's side and the room clip's
    place."""
    text = Path(header).read_text()

    def layout(name):
        body = re.search(name + r"\s*=\s*\{\{(.*?)\}\};", text, re.S).group(1)
        return [[int(v) for v in re.findall(r"-?\d+", row)] for row in re.findall(r"\{([^{}]*)\}", body)]

    def number(name):
        return float(re.search(name + r"\s*=\s*(-?[\d.]+);", text).group(1))

    return (layout("START_STATES"), layout("WIN_STATES"), number("CONTAINER_X"), number("CONTAINER_Y"), number("CELL"),
            number("FRAME"), number("ROOM_X"), number("ROOM_Y"))


def frames_minigame(path):
    """The frames minigame "mgFrames", drawn for 1280 x 800 from FramesLayout.h: the container
    "gameContainer" with its mask "rastrMask" (the board only), the 25 anchors "p0".."p24", the
    nine frames "f0".."f8" on their start cells and the spare "fAnim" (frame n: state n, a colour
    and a letter), the twelve shift buttons "b0".."b11" (an arrow each, beside the line they
    shift), the column indicators "dirAnimQ"/"dirAnimA"/"dirAnimK" (lit on frame 10), the goal
    beside the board, the reward's animation "finalAnim", the item "cache", the statuette
    "oscar" and the way back."""
    start, win, cx, cy, cell, side, room_x, room_y = frames_tables()
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by scripts/make_sample_art.py from the frames\' tables (FramesLayout.h). -->',
           '<package name="mgFrames" root="MgFramesScene">']
    add = out.append
    add('  <shape class="FramesShade"><rect x="0" y="0" width="1280" height="800" fill="#000000" alpha="0.6"/></shape>')
    add('  <shape class="FramesCase"><rect x="%g" y="%g" width="%g" height="%g" radius="14" fill="#3b2f3f" line="#c8a96e" thickness="4"/></shape>'
        % (cx + cell - 80, cy + cell - 100, 3 * cell + 160, 3 * cell + 180))
    margin = (cell - side) / 2
    faces = ""
    for n in range(1, 10):
        colour, letter = FRAME_COLOURS[(n - 1) % 3], FRAME_LETTERS[(n - 1) // 3]
        add('  <shape class="FrameFace%d"><rect x="%g" y="%g" width="%g" height="%g" radius="8" fill="%s" line="#f4ecd8" thickness="3"/></shape>'
            % (n, margin, margin, side, side, colour))
        add('  <text class="FrameLetter%d" font="DejaVu Sans" size="56" color="#ffffff" width="%g" height="70" align="center" bold="true">%s</text>'
            % (n, cell, letter))
        faces += '<child symbol="FrameFace%d" name="face%d" from="%d" to="%d"/><child symbol="FrameLetter%d" name="letter%d" y="%g" from="%d" to="%d"/>' % (
            n, n, n, n, n, n, cell / 2 - 35, n, n)
    add('  <clip class="FrameTile" frames="9">%s%s</clip>' % (faces, "".join('<action frame="%d" do="stop"/>' % n for n in range(1, 10))))
    add('  <shape class="FramesAnchor"><rect x="0" y="0" width="2" height="2" fill="#ffffff" alpha="0"/></shape>')
    add('  <shape class="FramesBoardBack"><rect x="%g" y="%g" width="%g" height="%g" fill="#15121a"/></shape>' % (cell, cell, 3 * cell, 3 * cell))
    add('  <shape class="FramesMaskShape"><rect x="%g" y="%g" width="%g" height="%g" fill="#ffffff"/></shape>' % (cell, cell, 3 * cell, 3 * cell))
    anchors = "".join('<child symbol="FramesAnchor" name="p%d" x="%g" y="%g"/>' % (5 * r + c, c * cell, r * cell)
                      for r in range(5) for c in range(5))
    tiles = "".join('<child symbol="FrameTile" name="f%d" x="%g" y="%g"/>' % (3 * r + c, (c + 1) * cell, (r + 1) * cell)
                    for r in range(3) for c in range(3))
    add('  <clip class="FramesContainer"><child symbol="FramesBoardBack" name="back"/>%s%s'
        '<child symbol="FrameTile" name="fAnim" x="-200" y="-200"/><child symbol="FramesMaskShape" name="rastrMask"/></clip>' % (anchors, tiles))
    # The shift buttons: an arrow beside each row and column, pointing the way it shifts.
    bw, bh = 50, 60
    arrows = {"left": "6,30 44,6 44,54", "right": "44,30 6,6 6,54", "up": "30,6 6,44 54,44", "down": "30,54 6,16 54,16"}
    for way, points in arrows.items():
        w, h = (bw, bh) if way in ("left", "right") else (bh, bw)
        add('  <shape class="FramesBtn_%s"><rect x="0" y="0" width="%g" height="%g" radius="8" fill="#5a4a66" line="#c8a96e" thickness="2"/>'
            '<polygon points="%s" fill="#f2c14e"/></shape>' % (way, w, h, points))
        add('  <clip class="FramesButton_%s"><child symbol="FramesBtn_%s" name="face"/></clip>' % (way, way))
    bx, by = cx + cell, cy + cell  # the board's corner in the room clip
    buttons = []
    for i in range(12):
        kind, line = divmod(i, 3)
        if kind == 0:
            x, y, way = bx - bw - 10, by + line * cell + (cell - bh) / 2, "left"
        elif kind == 1:
            x, y, way = bx + 3 * cell + 10, by + line * cell + (cell - bh) / 2, "right"
        elif kind == 2:
            x, y, way = bx + line * cell + (cell - bh) / 2, by - bw - 10, "up"
        else:
            x, y, way = bx + line * cell + (cell - bh) / 2, by + 3 * cell + 10, "down"
        buttons.append('<child symbol="FramesButton_%s" name="b%d" x="%g" y="%g"/>' % (way, i, x, y))
    # The column indicators: the column's letter, lit once the column is finished.
    indicators = []
    add('  <shape class="FramesIndOff"><rect x="0" y="0" width="80" height="36" radius="8" fill="#4a4250" line="#9a8fa3" thickness="2"/></shape>')
    add('  <shape class="FramesIndOn"><rect x="0" y="0" width="80" height="36" radius="8" fill="#3f9a3a" line="#f2c14e" thickness="3"/></shape>')
    for c, letter in enumerate(FRAME_LETTERS):
        add('  <text class="FramesIndLetter%s" font="DejaVu Sans" size="22" color="#ffffff" width="80" height="30" align="center" bold="true">%s</text>' % (letter, letter))
        add('  <clip class="FramesIndicator%s" frames="10"><child symbol="FramesIndOff" name="off" from="1" to="9"/>'
            '<child symbol="FramesIndOn" name="on" from="10" to="10"/><child symbol="FramesIndLetter%s" name="letter" y="3"/>'
            '<action frame="1" do="stop"/><action frame="10" do="stop"/></clip>' % (letter, letter))
        indicators.append('<child symbol="FramesIndicator%s" name="dirAnim%s" x="%g" y="%g"/>'
                          % (letter, letter, bx + c * cell + (cell - 80) / 2, by - bw - 60))
    # The goal: the solved layout, small, beside the board.
    small = 44
    goal = ""
    for r in range(3):
        for c in range(3):
            n = win[r][c]
            goal += '<rect x="%g" y="%g" width="%g" height="%g" radius="4" fill="%s" line="#f4ecd8" thickness="1"/>' % (
                c * small, r * small, small - 4, small - 4, FRAME_COLOURS[(n - 1) % 3])
    add('  <shape class="FramesGoalTiles"><rect x="-12" y="-44" width="%g" height="%g" radius="8" fill="#2b2430" line="#c8a96e" thickness="2"/>%s</shape>'
        % (3 * small + 20, 3 * small + 56, goal))
    add('  <text class="FramesGoalCaption" font="DejaVu Sans" size="16" color="#f2c14e" width="%g" height="24" align="center">Goal</text>' % (3 * small))
    letters = "".join('<child symbol="FramesGoalLetter%d" x="%g" y="%g"/>' % (3 * r + c, c * small, r * small + 6) for r in range(3) for c in range(3))
    for r in range(3):
        for c in range(3):
            add('  <text class="FramesGoalLetter%d" font="DejaVu Sans" size="20" color="#ffffff" width="%g" height="28" align="center" bold="true">%s</text>'
                % (3 * r + c, small - 4, FRAME_LETTERS[(win[r][c] - 1) // 3]))
    add('  <clip class="FramesGoal"><child symbol="FramesGoalTiles" name="tiles"/><child symbol="FramesGoalCaption" name="caption" y="-38"/>%s</clip>' % letters)
    # The reward's niche: shut over the statuette, then sliding down and away, then gone.
    add('  <shape class="FramesNiche"><rect x="1.5" y="1.5" width="117" height="177" radius="8" fill="#4a3c52" line="#c8a96e" thickness="3"/>'
        '<circle x="60" y="90" r="10" fill="#c8a96e"/></shape>')
    add('  <text class="FramesNicheCaption" font="DejaVu Sans" size="14" color="#f2c14e" width="120" height="20" align="center">Locked</text>')
    add('  <clip class="FramesFinal" frames="10"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="10"/>'
        '<child symbol="FramesNiche" name="face" from="1" to="9"><key frame="2" y="0" alpha="1" tween="linear"/><key frame="9" y="60" alpha="0"/></child>'
        '<child symbol="FramesNicheCaption" name="label" y="120" from="1" to="1"/>'
        '<action frame="1" do="stop"/><action frame="10" do="stop"/></clip>')
    add('  <shape class="FramesCacheFace"><rect x="0" y="0" width="4" height="4" fill="#ffffff" alpha="0"/></shape>')
    add('  <clip class="FramesCache" frames="2"><label name="initial" frame="1"/><label name="final" frame="2"/>'
        '<child symbol="FramesCacheFace" name="face"/><action frame="1" do="stop"/><action frame="2" do="stop"/></clip>')
    add('  <shape class="FramesOscarFace"><polygon points="40,0 56,18 50,40 60,120 70,130 10,130 20,120 30,40 24,18" fill="#d4ac0d" line="#7d6608" thickness="3"/></shape>')
    add('  <text class="FramesOscarCaption" font="DejaVu Sans" size="14" color="#ffffff" width="80" height="20" align="center">Statuette</text>')
    add('  <clip class="FramesOscar"><child symbol="FramesOscarFace" name="face"/><child symbol="FramesOscarCaption" name="label" y="134"/></clip>')
    add('  <shape class="FramesBackFace"><polygon points="30,0 60,0 60,50 80,50 45,85 10,50 30,50" fill="#799fad" alpha="0.85" line="#101010" thickness="2"/></shape>')
    add('  <text class="FramesBackCaption" font="DejaVu Sans" size="15" color="#ffffff" width="90" height="23" align="center">Back</text>')
    add('  <clip class="FramesBack"><child symbol="FramesBackFace" name="face"/><child symbol="FramesBackCaption" name="label" y="88"/></clip>')
    add('  <clip class="MgFramesRoom"><child symbol="FramesCase" name="case"/>'
        '<child symbol="FramesContainer" name="gameContainer" x="%g" y="%g"/>%s%s'
        '<child symbol="FramesGoal" name="goal" x="%g" y="%g"/>'
        '<child symbol="FramesCache" name="cache" x="0" y="0"/>'
        '<child symbol="FramesOscar" name="oscar" x="%g" y="%g"/>'
        '<child symbol="FramesFinal" name="finalAnim" x="%g" y="%g"/>'
        '<child symbol="FramesBack" name="back" x="60" y="473"/></clip>'
        % (cx, cy, "".join(buttons), "".join(indicators), bx + 3 * cell + 110, by + 44, bx + 3 * cell + 150,
           by + 3 * cell - 135, bx + 3 * cell + 130, by + 3 * cell - 150))
    add('  <clip class="MgFramesScene"><child symbol="FramesShade" name="shade"/><child symbol="MgFramesRoom" name="room" x="%g" y="%g"/></clip>'
        % (room_x, room_y))
    add('</package>')
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(out) + "\n")


BRAIN_LAYOUT = Path(__file__).resolve().parent.parent / "src/puzzleAdventure/minigames/tycoonBrain/BrainLayout.h"
BRAIN_BANDS = ["#2e4a7d", "#3f7a8c", "#4f9a6a", "#b5a34a", "#b5664a"]
BRAIN_FIXED = {"mgTycoonBrain": "TYCOON_FIXED", "mgActressBrain": "ACTRESS_FIXED", "mgBoyBrain": None, "mgPharmaBrain": None}


def brain_tables(header=BRAIN_LAYOUT):
    """The brain strips' tables as the code has them: the strips' count, width and x, the start
    y of each first copy, the fixed strips of each minigame and the room clip's place."""
    text = Path(header).read_text()

    def number(name):
        return float(re.search(name + r"\s*=\s*(-?[\d.]+);", text).group(1))

    starts = [int(v) for v in re.findall(r"-?\d+", re.search(r"START_Y\s*=\s*\{\{(.*?)\}\};", text, re.S).group(1))]
    fixed = {}
    for mg, const in BRAIN_FIXED.items():
        fixed[mg] = re.findall(r'"(img\d+)"', re.search(const + r"\s*=\s*\{\{(.*?)\}\};", text, re.S).group(1)) if const else []
    return (int(number("STRIPS")), number("STRIP_WIDTH"), number("STRIPS_X"), starts, fixed, number("ROOM_X"),
            number("ROOM_Y"))


def brain_strips(minigames):
    """The four brain minigames "mgTycoonBrain", "mgActressBrain", "mgBoyBrain", "mgPharmaBrain",
    drawn for 1280 x 800 from the tables of BrainLayout.h: one picture (coloured bands behind a
    brain of two tones with its folds) cut into ten strips, each strip twice ("img" + n + "_1" and
    "_2", 485 px high, its copies placed at their start y), seen through the window from y 160 to
    645 (the rest masked); the strip numbers above the window, a padlock over each strip the
    minigame fixes, the final animation "finalAnim" and the way back (its help tells the goal)."""
    count, width, x0, starts, fixed, room_x, room_y = brain_tables()
    top, height = 160, 485
    total = count * width
    cx, cy, rx, ry = total / 2, height / 2, total * 0.4, height * 0.36

    def slice_of(ellipse, left):
        """The part of an ellipse (cx, cy, rx, ry) between x left and left + width, as a polygon in
        the strip's own coordinates; none when the strip misses it."""
        ex, ey, erx, ery = ellipse
        lo, hi = max(left, ex - erx), min(left + width, ex + erx)
        if hi - lo < 1:
            return None
        xs = [lo + (hi - lo) * k / 12 for k in range(13)]
        half = [ery * math.sqrt(max(0.0, 1 - ((x - ex) / erx) ** 2)) for x in xs]
        upper = ["%.1f,%.1f" % (x - left, ey - h) for x, h in zip(xs, half)]
        lower = ["%.1f,%.1f" % (x - left, ey + h) for x, h in reversed(list(zip(xs, half)))]
        return " ".join(upper + lower)

    for mg, fixed_strips in fixed.items():
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<!-- Generated by scripts/make_sample_art.py from the brain strips\' tables (BrainLayout.h). -->',
               '<package name="%s" root="%sScene">' % (mg, mg)]
        add = out.append
        add('  <shape class="BrainShade"><rect x="0" y="0" width="1280" height="800" fill="#000000" alpha="0.6"/></shape>')
        add('  <shape class="BrainCase"><rect x="%g" y="%g" width="%g" height="%g" radius="18" fill="#3a2f45" line="#1a1020" thickness="4"/></shape>'
            % (x0 - 40, top - 80, total + 80, height + 120))
        add('  <shape class="BrainWindow"><rect x="%g" y="%g" width="%g" height="%g" fill="#ffffff"/></shape>' % (x0, top, total, height))
        add('  <shape class="BrainFrame"><rect x="%g" y="%g" width="%g" height="%g" line="#f2c14e" thickness="4"/></shape>' % (x0 - 2, top - 2, total + 4, height + 4))
        copies = []
        for n in range(1, count + 1):
            left = (n - 1) * width
            prims = []
            band = height / len(BRAIN_BANDS)
            for k, colour in enumerate(BRAIN_BANDS):
                prims.append('<rect x="0" y="%g" width="%g" height="%g" fill="%s"/>' % (k * band, width, band + 0.5, colour))
            for ellipse, colour in (((cx, cy, rx, ry), "#e58fb4"), ((cx, cy - ry * 0.25, rx * 0.7, ry * 0.45), "#f3b6cf")):
                poly = slice_of(ellipse, left)
                if poly:
                    prims.append('<polygon points="%s" fill="%s" line="#7a2e52" thickness="3"/>' % (poly, colour))
            # The folds: the brain's middle line and three small arcs, as thin bars.
            prims.append('<rect x="0" y="%g" width="%g" height="4" fill="#ffffff" alpha="0.8"/>' % (cy + ry * 0.45, width))
            if abs(left + width / 2 - cx) < width:
                prims.append('<rect x="%g" y="%g" width="6" height="%g" fill="#7a2e52"/>' % (cx - left - 3, cy - ry, 2 * ry))
            add('  <shape class="BrainStripFace%d">%s<rect x="0" y="0" width="%g" height="%g" line="#20152a" thickness="1" lineAlpha="0.5"/></shape>'
                % (n, "".join(prims), width, height))
            add('  <clip class="BrainStrip%d"><child symbol="BrainStripFace%d" name="face"/></clip>' % (n, n))
            for copy, y in ((1, starts[n - 1]), (2, starts[n - 1] + height if starts[n - 1] + height <= top + height else starts[n - 1] - height)):
                copies.append('<child symbol="BrainStrip%d" name="img%d_%d" x="%g" y="%d"/>' % (n, n, copy, x0 + left, y))
        add('  <clip class="BrainStrips">%s</clip>' % "".join(copies))
        marks = []
        for n in range(1, count + 1):
            add('  <text class="BrainNumber%d" font="DejaVu Sans" size="20" color="#ffffff" width="%g" height="28" align="center" bold="true">%d</text>' % (n, width, n))
            marks.append('<child symbol="BrainNumber%d" name="number%d" x="%g" y="%g"/>' % (n, n, x0 + (n - 1) * width, top - 34))
        add('  <shape class="BrainLockFace"><rect x="-11" y="-2" width="22" height="16" radius="3" fill="#c8c8c8" line="#202020" thickness="2"/>'
            '<rect x="-7" y="-12" width="14" height="12" radius="6" line="#c8c8c8" thickness="3"/></shape>')
        add('  <clip class="BrainLock"><child symbol="BrainLockFace"/></clip>')
        for name in fixed_strips:
            n = int(name[3:])
            marks.append('<child symbol="BrainLock" name="lock%d" x="%g" y="%g"/>' % (n, x0 + (n - 0.5) * width, top + height + 22))
        add('  <shape class="BrainTreated"><rect x="0" y="0" width="%g" height="%g" fill="#ffffff" alpha="0.5"/></shape>' % (total, height))
        add('  <text class="BrainTreatedCaption" font="DejaVu Sans" size="30" color="#1a1020" width="%g" height="40" align="center" bold="true">Treated</text>' % total)
        add('  <clip class="BrainFinal" frames="12"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="12"/>'
            '<child symbol="BrainTreated" name="face" from="2" to="12"><key frame="2" alpha="0" tween="linear"/><key frame="11" alpha="1"/></child>'
            '<child symbol="BrainTreatedCaption" name="label" y="%g" from="2" to="12"/>'
            '<action frame="1" do="stop"/><action frame="12" do="stop"/></clip>' % (height / 2 - 20))
        add('  <shape class="BrainBackFace"><polygon points="30,0 60,0 60,50 80,50 45,85 10,50 30,50" fill="#799fad" alpha="0.85" line="#101010" thickness="2"/></shape>')
        add('  <text class="BrainBackCaption" font="DejaVu Sans" size="15" color="#ffffff" width="90" height="23" align="center">Back</text>')
        add('  <clip class="BrainBack"><child symbol="BrainBackFace" name="face"/><child symbol="BrainBackCaption" name="label" y="88"/></clip>')
        add('  <clip class="%sRoom"><child symbol="BrainCase" name="case"/>'
            '<child symbol="BrainWindow" name="stripsMask" masks="strips"/><child symbol="BrainStrips" name="strips"/>'
            '<child symbol="BrainFrame" name="frame"/>%s'
            '<child symbol="BrainFinal" name="finalAnim" x="%g" y="%g"/>'
            '<child symbol="BrainBack" name="back" x="-10" y="473"/></clip>'
            % (mg, "".join(marks), x0, top))
        add('  <clip class="%sScene"><child symbol="BrainShade" name="shade"/><child symbol="%sRoom" name="room" x="%g" y="%g"/></clip>'
            % (mg, mg, room_x, room_y))
        add('</package>')
        path = minigames / mg / "package.xml"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("\n".join(out) + "\n")


WINDVANE_LAYOUT = Path(__file__).resolve().parent.parent / "src/puzzleAdventure/minigames/windvane/WindvaneLayout.h"
WINDVANE_COLOURS = ["#c0392b", "#d35400", "#d68910", "#b7950b", "#7d8c1a", "#229954", "#17a589", "#148f9c",
                    "#2471a3", "#2e4fa3", "#5b3fa3", "#7d3c98", "#a33f86", "#a33f5b", "#6e6e6e"]


def windvane_tables(header=WINDVANE_LAYOUT):
    """The windvane's tables as the code has them: each vane's layout place, the crossings that
    light it, and the room clip's place."""
    text = Path(header).read_text()

    def number(name):
        return float(re.search(name + r"\s*=\s*(-?[\d.]+);", text).group(1))

    body = re.search(r"LAYOUT\s*=\s*\{\{(.*?)\}\};", text, re.S).group(1)
    layout = [tuple(float(v) for v in re.findall(r"-?[\d.]+", row)) for row in re.findall(r"\{([^{}]*)\}", body)]
    values = [int(v) for v in re.findall(r"\d+", re.search(r"VALUE\s*=\s*\{\{(.*?)\}\};", text, re.S).group(1))]
    return layout, values, number("ROOM_X"), number("ROOM_Y")


def windvane(path):
    """The windvane minigame "mgWindvane", drawn for 1280 x 800 from the tables of
    WindvaneLayout.h: the field "gameField0" with its fifteen vanes "dynamicItem0".."14" at their
    layout places (a colour each, the number of crossings it needs written on it, frame 1 unlit,
    frame 2 lit in green), each with its turning blade "flugel_D"; the container "linesContent"
    beside the field for the ring lines ("milkyWay") and the rods ("rod"); the broken mechanism
    "brokenHit" (mended on its state "final") and the way back."""
    layout, values, room_x, room_y = windvane_tables()
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by scripts/make_sample_art.py from the windvane\'s tables (WindvaneLayout.h). -->',
           '<package name="mgWindvane" root="MgWindvaneScene">']
    add = out.append
    add('  <shape class="VaneShade"><rect x="0" y="0" width="1280" height="800" fill="#000000" alpha="0.6"/></shape>')
    add('  <shape class="VaneSky"><rect x="0" y="0" width="1024" height="650" fill="#1b2a44"/>'
        '<rect x="0" y="640" width="1024" height="128" fill="#2b2233"/></shape>')
    add('  <shape class="milkyWay"><rect x="0" y="-4" width="100" height="8" fill="#7fe0ff" alpha="0.35"/>'
        '<rect x="0" y="-1.5" width="100" height="3" fill="#e8fbff"/></shape>')
    add('  <shape class="rod"><rect x="0" y="-2" width="100" height="4" fill="#8a6a3b"/></shape>')
    add('  <shape class="VaneBlade"><polygon points="0,0 26,-5 26,5" fill="#f0e6c8" line="#101010" thickness="1"/>'
        '<polygon points="0,0 -26,-5 -26,5" fill="#f0e6c8" line="#101010" thickness="1"/></shape>')
    add('  <clip class="VaneFlugel" frames="8"><child symbol="VaneBlade" name="blade"><key frame="1" rotation="0" tween="linear"/>'
        '<key frame="8" rotation="157"/></child></clip>')
    for i, colour in enumerate(WINDVANE_COLOURS):
        add('  <shape class="VaneFace%d_1"><circle x="0" y="0" r="30" fill="%s" line="#101010" thickness="3"/>'
            '<circle x="0" y="0" r="19" fill="#1b2a44"/></shape>' % (i, colour))
        add('  <shape class="VaneFace%d_2"><circle x="0" y="0" r="30" fill="%s" line="#00ff2a" thickness="6"/>'
            '<circle x="0" y="0" r="19" fill="#0c5a1a"/></shape>' % (i, colour))
        add('  <text class="VaneValue%d" font="DejaVu Sans" size="20" color="#ffffff" width="40" height="28" align="center" bold="true">%d</text>'
            % (i, values[i]))
        add('  <clip class="WindVane%d" frames="2"><child symbol="VaneFace%d_1" name="face" from="1" to="1"/>'
            '<child symbol="VaneFace%d_2" name="faceLit" from="2" to="2"/>'
            '<child symbol="VaneFlugel" name="flugel_D" y="-44"/>'
            '<child symbol="VaneValue%d" name="value" x="-20" y="-14"/>'
            '<action frame="1" do="stop"/><action frame="2" do="stop"/></clip>' % (i, i, i, i))
    vanes = "".join('<child symbol="WindVane%d" name="dynamicItem%d" x="%g" y="%g"/>' % (i, i, x, y)
                    for i, (x, y) in enumerate(layout))
    add('  <clip class="VaneField">%s</clip>' % vanes)
    add('  <clip class="VaneLines"/>')
    add('  <shape class="VaneBroken"><rect x="0" y="0" width="180" height="70" radius="10" fill="#6e3b2b" line="#f2c14e" thickness="3"/>'
        '<polygon points="40,10 70,60 100,15 130,58" line="#1a1020" thickness="4"/></shape>')
    add('  <shape class="VaneMended"><rect x="0" y="0" width="180" height="70" radius="10" fill="#3f7a3a" line="#f2c14e" thickness="3" alpha="0.6"/></shape>')
    add('  <text class="VaneBrokenCaption" font="DejaVu Sans" size="15" color="#ffffff" width="180" height="22" align="center">Mechanism</text>')
    add('  <clip class="VaneMechanism" frames="2"><label name="initial" frame="1"/><label name="final" frame="2"/>'
        '<child symbol="VaneBroken" name="face" from="1" to="1"/><child symbol="VaneMended" name="faceMended" from="2" to="2"/>'
        '<child symbol="VaneBrokenCaption" name="label" y="72"/><action frame="1" do="stop"/><action frame="2" do="stop"/></clip>')
    add('  <shape class="VaneBackFace"><polygon points="30,0 60,0 60,50 80,50 45,85 10,50 30,50" fill="#799fad" alpha="0.85" line="#101010" thickness="2"/></shape>')
    add('  <text class="VaneBackCaption" font="DejaVu Sans" size="15" color="#ffffff" width="90" height="23" align="center">Back</text>')
    add('  <clip class="VaneBack"><child symbol="VaneBackFace" name="face"/><child symbol="VaneBackCaption" name="label" y="88"/></clip>')
    add('  <clip class="MgWindvaneRoom"><child symbol="VaneSky" name="sky"/>'
        '<child symbol="VaneMechanism" name="brokenHit" x="10" y="72"/>'
        '<child symbol="VaneLines" name="linesContent"/><child symbol="VaneField" name="gameField0"/>'
        '<child symbol="VaneBack" name="back" x="10" y="473"/></clip>')
    add('  <clip class="MgWindvaneScene"><child symbol="VaneShade" name="shade"/><child symbol="MgWindvaneRoom" name="room" x="%g" y="%g"/></clip>'
        % (room_x, room_y))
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

FROGS_LAYOUT = Path(__file__).resolve().parent.parent / "src/puzzleAdventure/minigames/frogs/FrogsLayout.h"


FROGS_COLOURS = [("Red", "#d0392b"), ("Yellow", "#e5b718"), ("Green", "#2e9e4f"), ("Blue", "#2f6fd0")]


def frogs_tables(header=FROGS_LAYOUT):
    """The frogs' tables as the code has them: the blocked cells, the start and target cells
    (column, row), the row scale and the board's geometry."""
    text = Path(header).read_text()

    def cells(name):
        body = re.search(name + r"\s*=\s*\{\{(.*?)\}\};", text, re.S).group(1)
        return [tuple(int(v) for v in re.findall(r"-?\d+", c)) for c in re.findall(r"\{([^{}]*)\}", body)]

    def number(name):
        return float(re.search(name + r"\s*=\s*([\d.]+);", text).group(1))

    geometry = {k: number(k) for k in ("COEFFICIENT_OF_RESIZING", "BOARD_CENTER_X", "NEAR_ROW_Y", "NEAR_ROW_WIDTH",
                                       "NEAR_ROW_GAP", "ROOM_X", "ROOM_Y")}
    return cells("BUSY_CELLS"), cells("FROGS_START"), cells("FROGS_WIN"), geometry


def frogs_rows(g, count=12):
    """Each row's left end, y and length, near row last: a row further back is scaled down."""
    rows = [None] * count
    y = g["NEAR_ROW_Y"]
    for r in range(count - 1, -1, -1):
        scale = g["COEFFICIENT_OF_RESIZING"] ** (count - 1 - r)
        width = g["NEAR_ROW_WIDTH"] * scale
        rows[r] = (g["BOARD_CENTER_X"] - width / 2, y, width, scale)
        y -= g["NEAR_ROW_GAP"] * scale
    return rows


def frogs(path):
    """The frogs minigame "mgFrogs", drawn for 1280 x 800 from the tables of FrogsLayout.h: the
    board in perspective with its blocked bar, the row clips "line1".."line12" the code reads the
    cells from, each frog's target as a ring of its colour and number, the frogs "sphere1".."sphere4"
    (a colour and a number each) on their start cells, their shines, the four arrows with their
    click areas in "arrowsHits", the figures' place "containerDoubleFrogs", the start and final
    animations and the way back."""
    busy, starts, wins, g = frogs_tables()
    rows = frogs_rows(g)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by scripts/make_sample_art.py from the frogs\' tables (FrogsLayout.h). -->',
           '<package name="mgFrogs" root="MgFrogsScene">']
    add = out.append

    def point(c, r):
        x, y, w, _ = rows[r]
        return x + w / 11 * c, y

    add('  <shape class="FrogsShade"><rect x="0" y="0" width="1280" height="800" fill="#000000" alpha="0.6"/></shape>')
    far, near = rows[0], rows[11]
    pad_far, pad_near = far[2] / 22 + 14, near[2] / 22 + 14
    board = ['<polygon points="%g,%g %g,%g %g,%g %g,%g" fill="#5b4a36" line="#2b2118" thickness="4"/>'
             % (far[0] - pad_far, far[1] - 30 * far[3], far[0] + far[2] + pad_far, far[1] - 30 * far[3],
                near[0] + near[2] + pad_near, near[1] + 30, near[0] - pad_near, near[1] + 30)]
    for r, (x, y, w, scale) in enumerate(rows):
        cw, ch = w / 11 - 4 * scale, g["NEAR_ROW_GAP"] * scale - 4 * scale
        for c in range(12):
            cx, cy = point(c, r)
            fill = "#222222" if (c, r) in busy else ("#8fbf6a" if (c + r) % 2 else "#7aa95a")
            board.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>'
                         % (cx - cw / 2, cy - ch + 6 * scale, cw, ch, fill))
    for i, (c, r) in enumerate(wins):
        cx, cy = point(c, r)
        scale = rows[r][3]
        board.append('<ellipse x="%g" y="%g" width="%g" height="%g" line="%s" thickness="5"/>'
                     % (cx - 26 * scale, cy - 34 * scale, 52 * scale, 36 * scale, FROGS_COLOURS[i][1]))
    add('  <shape class="FrogsBoard">%s</shape>' % "".join(board))
    for i, (c, r) in enumerate(wins):
        cx, cy = point(c, r)
        scale = rows[r][3]
        add('  <text class="FrogsTargetNumber%d" font="DejaVu Sans" size="%d" color="%s" width="40" height="26" align="center" bold="true">%d</text>'
            % (i + 1, round(18 * scale), FROGS_COLOURS[i][1], i + 1))
    add('  <shape class="FrogsRowLine"><rect x="0" y="0" width="1" height="1" fill="#000000" alpha="0.01"/></shape>')
    for r, (x, y, w, _) in enumerate(rows):
        add('  <shape class="FrogsRow%d"><rect x="0" y="0" width="%g" height="1" fill="#000000" alpha="0.01"/></shape>' % (r + 1, w))
        add('  <clip class="FrogsLine%d"><child symbol="FrogsRow%d"/></clip>' % (r + 1, r + 1))
    # A frog: a body of its colour with eyes and its number, standing on its cell's point.
    for i, (name, colour) in enumerate(FROGS_COLOURS):
        add('  <shape class="FrogBody%d"><ellipse x="-26" y="-44" width="52" height="40" fill="%s" line="#1b1d20" thickness="3"/>'
            '<circle x="-12" y="-44" r="8" fill="#ffffff" line="#1b1d20" thickness="2"/><circle x="12" y="-44" r="8" fill="#ffffff" line="#1b1d20" thickness="2"/>'
            '<circle x="-12" y="-44" r="3" fill="#000000"/><circle x="12" y="-44" r="3" fill="#000000"/></shape>' % (i + 1, colour))
        add('  <text class="FrogNumber%d" font="DejaVu Sans" size="20" color="#ffffff" width="40" height="26" align="center" bold="true">%d</text>' % (i + 1, i + 1))
        add('  <clip class="Frog%d"><child symbol="FrogBody%d" name="body" scaleX="0.85" scaleY="0.85"/><child symbol="FrogNumber%d" name="number" x="-20" y="-34"/></clip>'
            % (i + 1, i + 1, i + 1))
        add('  <shape class="FrogShine%d"><ellipse x="-31" y="-45" width="62" height="48" fill="#fff6a0" alpha="0.55" line="#ffffff" thickness="3"/></shape>' % (i + 1))
        add('  <clip class="FrogShineClip%d"><child symbol="FrogShine%d"/></clip>' % (i + 1, i + 1))
    # The arrows: a pad right of the board; frames 2 to 10 show the press.
    pad_x, pad_y, step = 905, 420, 78
    arrows = [("arrow1", -1, 0), ("arrow2", 1, 0), ("arrow3", 0, 1), ("arrow4", 0, -1)]
    pad = []
    hits = []
    for name, dx, dy in arrows:
        ax, ay = pad_x + dx * step, pad_y + dy * step
        if dx:
            tip = '%g,0 0,-28 0,-12 %g,-12 %g,12 0,12 0,28' % (32 * dx, -30 * dx, -30 * dx)
        else:
            tip = '0,%g -28,0 -12,0 -12,%g 12,%g 12,0 28,0' % (32 * dy, -30 * dy, -30 * dy)
        for frame, fill in ((1, "#c8a96e"), (2, "#f2e6a0")):
            add('  <shape class="FrogsArrowFace_%s_%d"><circle x="0" y="0" r="36" fill="#3b3f45" line="#1b1d20" thickness="3"/>'
                '<polygon points="%s" fill="%s" line="#1b1d20" thickness="2"/></shape>' % (name, frame, tip, fill))
        add('  <clip class="FrogsArrow_%s" frames="10"><child symbol="FrogsArrowFace_%s_1" name="face" from="1" to="1"/>'
            '<child symbol="FrogsArrowFace_%s_2" name="pressed" from="2" to="10"/><action frame="10" do="stop"/></clip>'
            % (name, name, name))
        pad.append('<child symbol="FrogsArrow_%s" name="%s" x="%g" y="%g"/>' % (name, name, ax, ay))
        hits.append('<child symbol="FrogsArrowHit" name="%shit" x="%g" y="%g"/>' % (name, ax, ay))
    add('  <shape class="FrogsArrowHitArea"><circle x="0" y="0" r="38" fill="#ffffff"/></shape>')
    add('  <clip class="FrogsArrowHitInner"><child symbol="FrogsArrowHitArea"/></clip>')
    add('  <clip class="FrogsArrowHit"><child symbol="FrogsArrowHitInner" name="hit"/></clip>')
    add('  <shape class="FrogsPadLit"><circle x="%g" y="%g" r="%g" line="#f2c14e" thickness="3"/></shape>' % (pad_x, pad_y, step + 44))
    add('  <clip class="FrogsArrowsHits" frames="2"><child symbol="FrogsPadLit" name="lit" from="2" to="2"/>%s'
        '<action frame="1" do="stop"/><action frame="2" do="stop"/></clip>' % "".join(hits))
    # The figures' place: the near row's cells from the yellow frog to the blue one.
    (c1, r1), (c2, r2) = starts[1], starts[3]
    x1, y1 = point(c1, r1)
    x2, _ = point(c2, r2)
    cw = rows[11][2] / 11
    add('  <shape class="FrogsPlace"><rect x="0" y="0" width="%g" height="70" radius="10" fill="#f2c14e" alpha="0.35" line="#f2c14e" thickness="3"/></shape>' % (x2 - x1 + cw))
    add('  <text class="FrogsPlaceCaption" font="DejaVu Sans" size="14" color="#ffffff" width="%g" height="22" align="center">Figures</text>' % (x2 - x1 + cw))
    add('  <clip class="FrogsContainer" frames="2"><label name="initial" frame="1"/><label name="used" frame="2"/>'
        '<child symbol="FrogsPlace" name="face" from="1" to="1"/><child symbol="FrogsPlaceCaption" name="label" y="24" from="1" to="1"/>'
        '<action frame="1" do="stop"/><action frame="2" do="stop"/></clip>')
    add('  <shape class="FrogsArrival"><circle x="0" y="0" r="40" fill="#fff6a0" alpha="0.8"/></shape>')
    add('  <clip class="FrogsStart" frames="12"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="12"/>'
        '<child symbol="FrogsArrival" name="yellow" from="2" to="11"><key frame="2" x="%g" y="%g" alpha="0" tween="linear"/><key frame="11" x="%g" y="%g" alpha="1"/></child>'
        '<child symbol="FrogsArrival" name="blue" from="2" to="11"><key frame="2" x="%g" y="%g" alpha="0" tween="linear"/><key frame="11" x="%g" y="%g" alpha="1"/></child>'
        '<action frame="1" do="stop"/><action frame="12" do="stop"/></clip>'
        % (x1, y1 - 24, x1, y1 - 24, point(*starts[3])[0], y1 - 24, point(*starts[3])[0], y1 - 24))
    add('  <shape class="FrogsSolved"><rect x="0" y="0" width="320" height="70" radius="12" fill="#3f7a3a" line="#1c2b22" thickness="3"/></shape>')
    add('  <text class="FrogsSolvedCaption" font="DejaVu Sans" size="26" color="#ffffff" width="320" height="36" align="center" bold="true">Solved</text>')
    add('  <clip class="FrogsFinal" frames="10"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="10"/>'
        '<child symbol="FrogsSolved" name="face" from="2" to="10"><key frame="2" alpha="0" tween="linear"/><key frame="9" alpha="1"/></child>'
        '<child symbol="FrogsSolvedCaption" name="label" y="16" from="2" to="10"/>'
        '<action frame="1" do="stop"/><action frame="10" do="stop"/></clip>')
    add('  <shape class="FrogsBackFace"><polygon points="30,0 60,0 60,50 80,50 45,85 10,50 30,50" fill="#799fad" alpha="0.85" line="#101010" thickness="2"/></shape>')
    add('  <text class="FrogsBackCaption" font="DejaVu Sans" size="15" color="#ffffff" width="90" height="23" align="center">Back</text>')
    add('  <clip class="FrogsBack"><child symbol="FrogsBackFace" name="face"/><child symbol="FrogsBackCaption" name="label" y="88"/></clip>')
    room = ['<child symbol="FrogsBoard" name="board"/>']
    for i, (c, r) in enumerate(wins):
        cx, cy = point(c, r)
        room.append('<child symbol="FrogsTargetNumber%d" name="target%d" x="%g" y="%g"/>' % (i + 1, i + 1, cx - 20, cy - 8 * rows[r][3]))
    for r, (x, y, _, _) in enumerate(rows):
        room.append('<child symbol="FrogsLine%d" name="line%d" x="%g" y="%g"/>' % (r + 1, r + 1, x, y))
    for i, (name, _) in enumerate(FROGS_COLOURS):
        cx, cy = point(*wins[i])
        scale = rows[wins[i][1]][3]
        room.append('<child symbol="FrogShineClip%d" name="shine%s" x="%g" y="%g" scaleX="%g" scaleY="%g"/>'
                    % (i + 1, name, cx, cy, scale, scale))
    for i, (c, r) in enumerate(starts):
        cx, cy = point(c, r)
        room.append('<child symbol="Frog%d" name="sphere%d" x="%g" y="%g"/>' % (i + 1, i + 1, cx, cy))
    room += pad
    room.append('<child symbol="FrogsArrowsHits" name="arrowsHits"/>')
    room.append('<child symbol="FrogsContainer" name="containerDoubleFrogs" x="%g" y="%g"/>' % (x1 - cw / 2, y1 - 50))
    room.append('<child symbol="FrogsStart" name="startAnim"/>')
    room.append('<child symbol="FrogsFinal" name="finalAnim" x="%g" y="60"/>' % (g["BOARD_CENTER_X"] - 160))
    room.append('<child symbol="FrogsBack" name="back" x="40" y="473"/>')
    add('  <clip class="MgFrogsRoom">%s</clip>' % "".join(room))
    add('  <clip class="MgFrogsScene"><child symbol="FrogsShade" name="shade"/><child symbol="MgFrogsRoom" name="room" x="%g" y="%g"/></clip>'
        % (g["ROOM_X"], g["ROOM_Y"]))
    add('</package>')
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(out) + "\n")


BIRD_FEEDING_LAYOUT = Path(__file__).resolve().parent.parent / "src/puzzleAdventure/minigames/birdFeeding/BirdFeedingLayout.h"


BIRD_COLOURS = {1: "#f1c40f", 2: "#e67e22", 3: "#3498db", 4: "#8e44ad"}


def bird_feeding_tables(header=BIRD_FEEDING_LAYOUT):
    """The bird feeding's tables as the code has them: each bird's kind, the feeder's seats and
    the art's geometry."""
    text = Path(header).read_text()
    kinds = [int(v) for v in re.search(r"BIRDS_START\s*=\s*\{(.*?)\};", text, re.S).group(1).split(",")]
    body = re.search(r"FEEDERS_LOCAL_POINTS\s*=\s*\{\{(.*?)\}\};", text, re.S).group(1)
    seats = [tuple(float(v) for v in re.findall(r"-?[\d.]+", c)) for c in re.findall(r"\{([^{}]*)\}", body)]
    geometry = {k: float(re.search(k + r"\s*=\s*([\d.]+);", text).group(1))
                for k in ("SCALES_X", "SCALES_Y", "FEEDER1_X", "FEEDER2_X", "FEEDER_Y", "BRANCH_X", "BRANCH_Y",
                          "BRANCH_STEP", "ROOM_X", "ROOM_Y")}
    return kinds, seats, geometry


def bird_feeding(path):
    """The bird feeding minigame "mgBirdFeeding", drawn for 1280 x 800 from the tables of
    BirdFeedingLayout.h: the branch with the eleven birds "bird1".."bird11" (a colour, a size and
    its weight each; frame 1 resting, 2 selected, 3 flying), the beam "scales" on its stand
    "partScales", the feeders "feeder1" and "feeder2" hung under the beam's ends by their rods,
    each with its nine seats on two trays and its click area "hit", the food's place
    "birdFeedingContainer", the start and final animations, the reward "guard" and the way back."""
    kinds, seats, g = bird_feeding_tables()
    width = abs(g["FEEDER1_X"] - g["FEEDER2_X"])
    drop = g["FEEDER_Y"] - g["SCALES_Y"]
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by scripts/make_sample_art.py from the bird feeding\'s tables (BirdFeedingLayout.h). -->',
           '<package name="mgBirdFeeding" root="MgBirdFeedingScene">']
    add = out.append
    add('  <shape class="BirdShade"><rect x="0" y="0" width="1280" height="800" fill="#000000" alpha="0.6"/></shape>')
    add('  <shape class="BirdSky"><rect x="20" y="10" width="984" height="600" radius="16" fill="#cfe8f3" line="#5b7f8f" thickness="3"/>'
        '<rect x="20" y="%g" width="984" height="14" fill="#6b4a2b"/></shape>' % (g["BRANCH_Y"] + 2))
    # The birds: feet on their point, bigger and darker by weight, the weight written on them.
    for kind, colour in BIRD_COLOURS.items():
        w, h = 34 + 8 * kind, 28 + 5 * kind
        body = ('<ellipse x="%g" y="%g" width="%g" height="%g" fill="%s" line="#1b1d20" thickness="2"/>'
                '<circle x="%g" y="%g" r="4" fill="#ffffff"/><circle x="%g" y="%g" r="2" fill="#000000"/>'
                '<polygon points="%g,%g %g,%g %g,%g" fill="#f39c12" line="#1b1d20" thickness="1"/>'
                % (-w / 2, -h - 4, w, h, colour, -w / 2 + 8, -h + 4, -w / 2 + 8, -h + 4,
                   -w / 2 - 8, -h / 2 - 6, -w / 2 + 2, -h / 2 - 10, -w / 2 + 2, -h / 2 - 2))
        add('  <shape class="BirdBody%d_1">%s</shape>' % (kind, body))
        add('  <shape class="BirdBody%d_2"><ellipse x="%g" y="%g" width="%g" height="%g" fill="#ffffff" alpha="0.8"/>%s'
            '<ellipse x="%g" y="%g" width="%g" height="%g" line="#ffffff" thickness="4"/></shape>'
            % (kind, -w / 2 - 8, -h - 12, w + 16, h + 16, body, -w / 2 - 8, -h - 12, w + 16, h + 16))
        add('  <shape class="BirdBody%d_3">%s<polygon points="-4,%g 10,%g 18,%g" fill="%s" line="#1b1d20" thickness="2"/></shape>'
            % (kind, body, -h / 2 - 4, -h - 26, -h / 2 - 4, colour))
        add('  <text class="BirdWeight%d" font="DejaVu Sans" size="16" color="#ffffff" width="30" height="22" align="center" bold="true">%d</text>' % (kind, kind))
        add('  <clip class="Bird%d" frames="3"><child symbol="BirdBody%d_1" name="rest" from="1" to="1"/>'
            '<child symbol="BirdBody%d_2" name="selected" from="2" to="2"/><child symbol="BirdBody%d_3" name="flying" from="3" to="3"/>'
            '<child symbol="BirdWeight%d" name="weight" x="-15" y="%g"/>'
            '<action frame="1" do="stop"/><action frame="2" do="stop"/><action frame="3" do="stop"/></clip>'
            % (kind, kind, kind, kind, kind, -(28 + 5 * kind) / 2 - 15))
    # The beam, its stand and pivot, the feeders with their rods up to the beam's ends.
    add('  <shape class="BirdBeam"><rect x="%g" y="-6" width="%g" height="12" radius="6" fill="#8a5a2b" line="#3b2616" thickness="2"/>'
        '<circle x="%g" y="0" r="7" fill="#3b2616"/><circle x="%g" y="0" r="7" fill="#3b2616"/></shape>' % (-width / 2, width, -width / 2, width / 2))
    add('  <clip class="BirdScales"><child symbol="BirdBeam" name="beam"/></clip>')
    add('  <shape class="BirdStand"><rect x="-12" y="0" width="24" height="%g" fill="#6e747c" line="#2b2e33" thickness="2"/>'
        '<rect x="-60" y="%g" width="120" height="16" radius="4" fill="#6e747c" line="#2b2e33" thickness="2"/>'
        '<circle x="0" y="0" r="16" fill="#c8a96e" line="#2b2e33" thickness="3"/></shape>' % (330, 330))
    add('  <clip class="BirdPartScales"><child symbol="BirdStand" name="stand"/></clip>')
    xs = [x for x, _ in seats]
    lo, hi = min(xs) - 30, max(xs) + 30
    top = [x for x, y in seats if y < 50]
    add('  <shape class="BirdFeederFace"><polygon points="-100,0 0,%g 100,0" line="#3b2616" thickness="3"/>'
        '<rect x="%g" y="0" width="%g" height="12" radius="5" fill="#b5835a" line="#3b2616" thickness="2"/>'
        '<rect x="%g" y="12" width="3" height="158" fill="#3b2616"/><rect x="%g" y="12" width="3" height="158" fill="#3b2616"/>'
        '<rect x="%g" y="170" width="%g" height="12" radius="5" fill="#b5835a" line="#3b2616" thickness="2"/></shape>'
        % (-drop, min(top) - 30, max(top) - min(top) + 60, min(top) - 20, max(top) + 17, lo, hi - lo))
    add('  <shape class="BirdFeederArea"><rect x="%g" y="-70" width="%g" height="260" fill="#ffffff" alpha="0.01"/></shape>' % (lo, hi - lo))
    add('  <clip class="BirdFeederHit"><child symbol="BirdFeederArea"/></clip>')
    add('  <clip class="BirdFeeder"><child symbol="BirdFeederFace" name="face"/><child symbol="BirdFeederHit" name="hit"/></clip>')
    # The food's place, the seeds falling into the feeders, the birds' thanks, the guard.
    add('  <shape class="BirdFoodPlace"><rect x="0" y="0" width="160" height="70" radius="10" fill="#f2c14e" alpha="0.45" line="#8a5a2b" thickness="3"/></shape>')
    add('  <text class="BirdFoodCaption" font="DejaVu Sans" size="15" color="#3b2616" width="160" height="22" align="center">Food</text>')
    add('  <clip class="BirdContainer" frames="2"><label name="initial" frame="1"/><label name="used" frame="2"/>'
        '<child symbol="BirdFoodPlace" name="face" from="1" to="1"/><child symbol="BirdFoodCaption" name="label" y="24" from="1" to="1"/>'
        '<action frame="1" do="stop"/><action frame="2" do="stop"/></clip>')
    seeds = "".join('<circle x="%g" y="%g" r="4" fill="#8a5a2b"/>' % (fx + x, g["FEEDER_Y"] + (2 if y < 50 else 172))
                    for fx in (g["FEEDER1_X"], g["FEEDER2_X"]) for x, y in seeds_points(seats))
    add('  <shape class="BirdSeeds">%s</shape>' % seeds)
    add('  <clip class="BirdStart" frames="12"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="12"/>'
        '<child symbol="BirdSeeds" name="seeds" from="2" to="11"><key frame="2" y="-40" alpha="0" tween="linear"/><key frame="11" y="0" alpha="1"/></child>'
        '<action frame="1" do="stop"/><action frame="12" do="stop"/></clip>')
    add('  <shape class="BirdThanks"><rect x="0" y="0" width="360" height="64" radius="12" fill="#3f7a3a" line="#1c2b22" thickness="3"/></shape>')
    add('  <text class="BirdThanksCaption" font="DejaVu Sans" size="24" color="#ffffff" width="360" height="34" align="center" bold="true">Balanced</text>')
    add('  <clip class="BirdFinal" frames="10"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="10"/>'
        '<child symbol="BirdThanks" name="face" from="2" to="10"><key frame="2" alpha="0" tween="linear"/><key frame="9" alpha="1"/></child>'
        '<child symbol="BirdThanksCaption" name="label" y="15" from="2" to="10"/>'
        '<action frame="1" do="stop"/><action frame="10" do="stop"/></clip>')
    add('  <shape class="BirdGuardFace"><polygon points="0,-22 20,-12 16,14 0,24 -16,14 -20,-12" fill="#c0c0d0" line="#2b2e33" thickness="3"/>'
        '<circle x="0" y="0" r="6" fill="#2b2e33"/></shape>')
    add('  <clip class="BirdGuard"><child symbol="BirdGuardFace" name="face"/></clip>')
    add('  <shape class="BirdBackFace"><polygon points="30,0 60,0 60,50 80,50 45,85 10,50 30,50" fill="#799fad" alpha="0.85" line="#101010" thickness="2"/></shape>')
    add('  <text class="BirdBackCaption" font="DejaVu Sans" size="15" color="#ffffff" width="90" height="23" align="center">Back</text>')
    add('  <clip class="BirdBack"><child symbol="BirdBackFace" name="face"/><child symbol="BirdBackCaption" name="label" y="88"/></clip>')
    room = ['<child symbol="BirdSky" name="sky"/>',
            '<child symbol="BirdGuard" name="guard" x="%g" y="%g"/>' % (g["SCALES_X"], g["SCALES_Y"]),
            '<child symbol="BirdScales" name="scales" x="%g" y="%g"/>' % (g["SCALES_X"], g["SCALES_Y"]),
            '<child symbol="BirdPartScales" name="partScales" x="%g" y="%g"/>' % (g["SCALES_X"], g["SCALES_Y"]),
            '<child symbol="BirdFeeder" name="feeder1" x="%g" y="%g"/>' % (g["FEEDER1_X"], g["FEEDER_Y"]),
            '<child symbol="BirdFeeder" name="feeder2" x="%g" y="%g"/>' % (g["FEEDER2_X"], g["FEEDER_Y"])]
    for i, kind in enumerate(kinds):
        room.append('<child symbol="Bird%d" name="bird%d" x="%g" y="%g"/>' % (kind, i + 1, g["BRANCH_X"] + g["BRANCH_STEP"] * i, g["BRANCH_Y"]))
    room.append('<child symbol="BirdContainer" name="birdFeedingContainer" x="%g" y="520"/>' % (g["SCALES_X"] - 80))
    room.append('<child symbol="BirdStart" name="startAnim"/>')
    room.append('<child symbol="BirdFinal" name="finalAnim" x="%g" y="110"/>' % (g["SCALES_X"] - 180))
    room.append('<child symbol="BirdBack" name="back" x="40" y="473"/>')
    add('  <clip class="MgBirdFeedingRoom">%s</clip>' % "".join(room))
    add('  <clip class="MgBirdFeedingScene"><child symbol="BirdShade" name="shade"/><child symbol="MgBirdFeedingRoom" name="room" x="%g" y="%g"/></clip>'
        % (g["ROOM_X"], g["ROOM_Y"]))
    add('</package>')
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(out) + "\n")


FINAL_GAME_LOGIC = Path(__file__).resolve().parent.parent / "src/Brimwald/script/minigames/finalgame/game/GameLogic.cpp"


def final_game_tables(source=FINAL_GAME_LOGIC):
    """The final game's levels as the code has them: per level its lamps [(clip, row, column)]
    and its mirrors [(clip, kind, start row, start column)]."""
    text = source.read_text()
    levels = []
    for block in re.split(r'\{\d,\s*"\w+LevelContainer",', text)[1:]:
        lamps = [(c, int(x), int(y)) for c, x, y in re.findall(r'\{"(lamp\d)", \{(\d+), (\d+)\}\}', block)]
        mirrors = [(c, k, int(x), int(y)) for k, c, x, y in
                   re.findall(r'K::(\w+), "(\w+)", \{\d+, \d+\}, \{(\d+), (\d+)\}', block)]
        levels.append((lamps, mirrors))
    return levels


def final_game(path):
    """The chapter's final game "mgFinalgame", drawn for 1280 x 800 from the levels of
    GameLogic.cpp, its room at the layout's window (128, 32): "grid" at (212, -18) holds the 64
    drop areas "d0".."d63" (squares of two cells at their cells' drawing points, 21.25 px a cell)
    and every level's mirror clip (a diamond of five cells with its faces, a "hitMirror" of the
    diamond's box); "firstLevelContainer".."thirdLevelContainer" hold the lamps (frame 1 unlit,
    2 lit); "coverMask" frames the field and marks the laser of each level (frame = level);
    "finalLevelAnim" flashes over the field; the container "diamondsContainer", the unused
    "finalAnim" and the way back. The room is scaled by 0.84 to end above the panel."""
    step, gx, gy = 21.25, 212, -18
    levels = final_game_tables()
    starts = [(21, 0, 0, 1), (6, 9, 1, 0), (4, 25, 1, 0)]
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by scripts/make_sample_art.py from the final game\'s levels (GameLogic.cpp). -->',
           '<package name="mgFinalgame" root="MgFinalgameScene">']
    add = out.append
    add('  <shape class="FinalShade"><rect x="0" y="0" width="1280" height="800" fill="#000000" alpha="0.7"/></shape>')
    add('  <shape class="FinalBoard"><rect x="0" y="0" width="1024" height="768" fill="#141a24"/></shape>')
    # The diamond of drop areas, drawn faintly so that the player sees where mirrors go.
    spots = "".join('<circle x="%g" y="%g" r="5" fill="#3c4a5e"/>' % (gx + step * (20 - 2 * (k // 8) + 2 * (k % 8)),
                                                                     gy + step * (6 + 2 * (k // 8) + 2 * (k % 8)))
                    for k in range(64))
    add('  <shape class="FinalSpots">%s</shape>' % spots)
    add('  <shape class="FinalArea"><rect x="%g" y="%g" width="%g" height="%g" fill="#ffffff" alpha="0.2"/></shape>'
        % (-step, -step, 2 * step, 2 * step))
    half = 2.5 * step
    faces = {"Mirror": ("#b8c8d8", ""), "GlassBottom": ("#7fd6e8", "bottom"), "HalfMirror": ("#e8c77f", "right"),
             "GlassLeft": ("#a8e87f", "left"), "HalfMirrorRight": ("#e87fb8", "top")}
    for kind, (colour, glass) in faces.items():
        line = {"bottom": (-step, step, step * 1.5, step), "right": (step, -step, step, step * 1.5),
                "left": (-step, -step, -step, step * 1.5), "top": (-step * 1.5, -step, step, -step)}.get(glass)
        extra = ('<polygon points="%g,%g %g,%g %g,%g %g,%g" fill="#ffffff" alpha="0.8"/>'
                 % (line[0] - 3, line[1] - 3, line[2] + 3, line[1] - 3, line[2] + 3, line[3] + 3, line[0] - 3, line[3] + 3)
                 if line else "")
        # Kept inside the diamond's box with its outline: the drop test reads the clip's bounds.
        edge = half - 3
        add('  <shape class="FinalMirror%s"><polygon points="0,%g %g,0 0,%g %g,0" fill="%s" alpha="0.85" line="#0b0f14" thickness="3"/>'
            '<polygon points="0,%g %g,0 0,%g %g,0" fill="#2b3544"/>%s</shape>'
            % (kind, -edge, edge, edge, -edge, colour, -step, step, step, -step, extra))
    # The diamond takes the presses (neighbours' boxes overlap, their diamonds do not); its box
    # is the one the drop test measures.
    add('  <shape class="FinalMirrorHit"><polygon points="0,%g %g,0 0,%g %g,0" fill="#000000" alpha="0.01"/></shape>'
        % (-half, half, half, -half))
    add('  <clip class="FinalMirrorHitZone"><child symbol="FinalMirrorHit" name="area"/></clip>')
    grid = ['<child symbol="FinalArea" name="d%d" x="%g" y="%g"/>'
            % (k, step * (20 - 2 * (k // 8) + 2 * (k % 8)), step * (6 + 2 * (k // 8) + 2 * (k % 8))) for k in range(64)]
    for lamps, mirrors in levels:
        for clip, kind, row, col in mirrors:
            add('  <clip class="Final_%s"><child symbol="FinalMirror%s" name="face"/><child symbol="FinalMirrorHitZone" name="hitMirror"/></clip>'
                % (clip, kind))
            grid.append('<child symbol="Final_%s" name="%s" x="%g" y="%g"/>' % (clip, clip, step * col, step * row))
    add('  <clip class="FinalGrid">%s</clip>' % "".join(grid))
    add('  <shape class="FinalLampOff"><circle x="0" y="0" r="12" fill="#4a4a52" line="#101010" thickness="3"/></shape>')
    add('  <shape class="FinalLampOn"><circle x="0" y="0" r="15" fill="#ffe14a" line="#fff6c0" thickness="4"/></shape>')
    add('  <clip class="FinalLamp" frames="2"><child symbol="FinalLampOff" name="off" from="1" to="1"/>'
        '<child symbol="FinalLampOn" name="on" from="2" to="2"/><action frame="1" do="stop"/><action frame="2" do="stop"/></clip>')
    names = ["firstLevelContainer", "secondLevelContainer", "thirdLevelContainer"]
    boxes = []
    for number, (lamps, _) in enumerate(levels):
        add('  <clip class="Final_%s">%s</clip>' % (names[number], "".join(
            '<child symbol="FinalLamp" name="%s" x="%g" y="%g"/>' % (clip, step * col, step * row) for clip, row, col in lamps)))
        boxes.append('<child symbol="Final_%s" name="%s" x="%g" y="%g"/>' % (names[number], names[number], gx, gy))
    # The field's frame with each level's caption and laser.
    cover = []
    for number, (row, col, dr, dc) in enumerate(starts, start=1):
        add('  <text class="FinalLevelCaption%d" font="DejaVu Sans" size="20" color="#f2c14e" width="160" height="28">Level %d</text>'
            % (number, number))
        add('  <shape class="FinalLaser%d"><rect x="%g" y="%g" width="24" height="24" radius="4" fill="#d23728" line="#ffffff" thickness="2"/></shape>'
            % (number, gx + step * col - 12 - 10 * dc, gy + step * row - 12 - 10 * dr))
        cover.append('<child symbol="FinalLevelCaption%d" name="caption" x="24" y="20" from="%d" to="%d"/>'
                     '<child symbol="FinalLaser%d" name="laser" from="%d" to="%d"/>' % (number, number, number, number, number, number))
    add('  <clip class="FinalCover" frames="3">%s<action frame="1" do="stop"/><action frame="2" do="stop"/><action frame="3" do="stop"/></clip>'
        % "".join(cover))
    add('  <shape class="FinalFlash"><rect x="0" y="0" width="1024" height="768" fill="#ffffff" alpha="0.5"/></shape>')
    add('  <clip class="FinalLevelAnim" frames="10"><child symbol="FinalFlash" name="flash" from="2" to="9">'
        '<key frame="2" alpha="1" tween="linear"/><key frame="9" alpha="0"/></child><action frame="1" do="stop"/></clip>')
    add('  <shape class="FinalDiamondsEmpty"><rect x="0" y="0" width="150" height="60" radius="10" fill="#2b3544" line="#9fb3c8" thickness="3"/></shape>')
    add('  <shape class="FinalDiamondsFull"><rect x="0" y="0" width="150" height="60" radius="10" fill="#2b3544" line="#9fb3c8" thickness="3"/>'
        '<polygon points="40,30 55,15 70,30 55,45" fill="#bfefff"/><polygon points="80,30 95,15 110,30 95,45" fill="#bfefff"/></shape>')
    add('  <text class="FinalDiamondsCaption" font="DejaVu Sans" size="14" color="#ffffff" width="150" height="20" align="center">Diamonds</text>')
    add('  <clip class="FinalDiamonds" frames="2"><label name="initial" frame="1"/><label name="used" frame="2"/>'
        '<child symbol="FinalDiamondsEmpty" name="face" from="1" to="1"/><child symbol="FinalDiamondsFull" name="faceDone" from="2" to="2"/>'
        '<child symbol="FinalDiamondsCaption" name="label" y="64"/><action frame="1" do="stop"/><action frame="2" do="stop"/></clip>')
    add('  <clip class="FinalAnim" frames="3"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="3"/>'
        '<action frame="1" do="stop"/><action frame="3" do="stop"/></clip>')
    add('  <shape class="FinalBackFace"><polygon points="30,0 60,0 60,50 80,50 45,85 10,50 30,50" fill="#799fad" alpha="0.85" line="#101010" thickness="2"/></shape>')
    add('  <text class="FinalBackCaption" font="DejaVu Sans" size="15" color="#ffffff" width="90" height="23" align="center">Back</text>')
    add('  <clip class="FinalBack"><child symbol="FinalBackFace" name="face"/><child symbol="FinalBackCaption" name="label" y="88"/></clip>')
    add('  <clip class="MgFinalgameRoom"><child symbol="FinalBoard" name="board"/><child symbol="FinalSpots" name="spots"/>'
        '%s<child symbol="FinalGrid" name="grid" x="%g" y="%g"/><child symbol="FinalCover" name="coverMask"/>'
        '<child symbol="FinalLevelAnim" name="finalLevelAnim"/>'
        '<child symbol="FinalDiamonds" name="diamondsContainer" x="24" y="120"/>'
        '<child symbol="FinalAnim" name="finalAnim"/>'
        '<child symbol="FinalBack" name="back" x="40" y="440"/></clip>' % ("".join(boxes), gx, gy))
    # The field reaches row 36 (y 747); the room is drawn smaller so that it ends above the panel.
    add('  <clip class="MgFinalgameScene"><child symbol="FinalShade" name="shade"/>'
        '<child symbol="MgFinalgameRoom" name="room" x="210" y="32" scaleX="0.84" scaleY="0.84"/></clip>')
    add('</package>')
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(out) + "\n")


def seeds_points(seats):
    """A few seeds beside every seat of a feeder, on its tray."""
    return [(x + dx, y) for x, y in seats for dx in (-14, 14)]


AQUARIUM_LAYOUT = Path(__file__).resolve().parent.parent / "src/puzzleAdventure/minigames/aquarium/AquariumLayout.h"


# The aquarium's scene, in the room's pixels: it reaches from x -2558 (the camera's last scroll)
# to 1280. The bodies' shapes are these tables: each drawn once hidden, as the "rect" and
# "circle" clips the code reads, and once as the picture the player sees.
AQ_LEFT, AQ_WIDTH = -2558, 3838


# The floor's top: what lies below it the game panel covers.
AQ_FLOOR = 640


AQ_GROUND = [("rect", -639, AQ_FLOOR + 15, 3838, 30, 0)]


AQ_TERRAIN = [("rect", -2578, 400, 40, 800, 0), ("rect", 1300, 400, 40, 800, 0), ("rect", -639, -20, 3838, 40, 0),
              ("circle", 380, AQ_FLOOR, 45), ("rect", -350, AQ_FLOOR - 35, 140, 70, 0), ("rect", -600, 480, 170, 36, -6),
              ("circle", -1000, AQ_FLOOR + 5, 70), ("rect", -1600, AQ_FLOOR - 70, 60, 140, 20),
              ("circle", -2150, AQ_FLOOR + 10, 55)]


# The magnet: the clip "magnetto" stands at its start, on the ledge; its shapes around its origin.
AQ_MAGNET_AT = (-600, 450)


AQ_MAGNET = [("rect", 0, 0, 80, 20, 0), ("rect", -33, -22, 14, 24, 0), ("rect", 33, -22, 14, 24, 0)]


# The geysers 1 to 11: the nozzle on the floor, the way the jet blows and its push area beside it.
AQ_GEYSERS = [(900, "right"), (520, "left"), (180, "right"), (-180, "left"), (-470, "right"), (-800, "left"),
              (-1150, "right"), (-1420, "left"), (-1780, "right"), (-2000, "left"), (-2260, "right")]


AQ_PUSH_W, AQ_PUSH_TOP = 170, AQ_FLOOR - 180


AQ_WIN = (-2400, 250, 220, AQ_FLOOR - 250)


AQ_BACK = (150, 470)


def aquarium_tables(header=AQUARIUM_LAYOUT):
    """The numbers the code holds: the coin's radius and start (pixels), the camera's reach."""
    text = Path(header).read_text()

    def number(name):
        return float(re.search(name + r"\s*=\s*(-?[\d.]+);", text).group(1))

    return (number("COIN_RADIUS"), number("COIN_START_X") * number("METERS"),
            number("COIN_START_Y") * number("METERS"), number("MAX_SCROLL"))


def aquarium(path):
    """The aquarium minigame "mgAquarium", a scene wider than the screen: the fish, the octopus,
    the lamp's door and the cache with the polish, the rope's two holders and the rope; then the
    water to the left with its terrain, the ground, eleven geysers (their shells seen, their
    push areas hidden), the magnet on its ledge, the win zone with the cache at the far left,
    the coin and the light in front. Its shapes come from the tables above and AquariumLayout.h."""
    radius, coin_x, coin_y, max_scroll = aquarium_tables()
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by scripts/make_sample_art.py from the aquarium\'s tables (AquariumLayout.h and the script). -->',
           '<package name="mgAquarium" root="MgAquariumScene">']
    add = out.append

    def turned(cx, cy, w, h, rot):
        a = math.radians(rot)
        pts = []
        for dx, dy in ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)):
            pts.append("%g,%g" % (round(cx + dx * math.cos(a) - dy * math.sin(a), 2),
                                  round(cy + dx * math.sin(a) + dy * math.cos(a), 2)))
        return " ".join(pts)

    def drawn(pieces, fill, line, dx=0, dy=0):
        parts = []
        for p in pieces:
            if p[0] == "rect":
                parts.append('<polygon points="%s" fill="%s" line="%s" thickness="2"/>'
                             % (turned(p[1] - dx, p[2] - dy, p[3], p[4], p[5]), fill, line))
            else:
                parts.append('<circle x="%g" y="%g" r="%g" fill="%s" line="%s" thickness="2"/>'
                             % (p[1] - dx, p[2] - dy, p[3], fill, line))
        return "".join(parts)

    def shapes(pieces, dx=0, dy=0):
        kids = []
        for p in pieces:
            if p[0] == "rect":
                kids.append('<child symbol="AqRect" name="rect" x="%g" y="%g" scaleX="%g" scaleY="%g" rotation="%g"/>'
                            % (p[1] - dx, p[2] - dy, p[3] / 100, p[4] / 100, p[5]))
            else:
                kids.append('<child symbol="AqCircle" name="circle" x="%g" y="%g" scaleX="%g" scaleY="%g"/>'
                            % (p[1] - dx, p[2] - dy, p[3] / 50, p[3] / 50))
        return "".join(kids)

    def text(cls, words, size=15, width=160, color="#ffffff", height=None):
        add('  <text class="%s" font="DejaVu Sans" size="%d" color="%s" width="%d" height="%d" align="center" '
            'multiline="true" wordWrap="true">%s</text>' % (cls, size, color, width, height or size * 3, words))

    def hit(cls, w, h):
        add('  <shape class="%sHitArea"><rect x="0" y="0" width="%g" height="%g" fill="#000000" alpha="0.01"/></shape>' % (cls, w, h))
        add('  <clip class="%sHit"><child symbol="%sHitArea"/></clip>' % (cls, cls))

    def stated(cls, w, h, states, caption, extra="", see_through=()):
        """A whitebox item: per state a face of its own colour and what it shows in words; a state
        that plays on by itself lasts four frames."""
        text(cls + "Caption", caption, 14, w)
        hit(cls, w, h)
        frames, body, frame = 0, [], 1
        for i, (label, colour, words, slow) in enumerate(states):
            last = frame + (3 if slow else 0)
            add('  <shape class="%sFace%d"><rect x="0" y="0" width="%g" height="%g" radius="8" fill="%s" alpha="%g" line="#f0f0f0" thickness="2"/></shape>'
                % (cls, i, w, h, colour, 0.2 if label in see_through else 1))
            text("%sState%d" % (cls, i), words, 12, w)
            body.append('<label name="%s" frame="%d"/><child symbol="%sFace%d" name="face%d" from="%d" to="%d"/>'
                        '<child symbol="%sState%d" name="state%d" y="%g" from="%d" to="%d"/><action frame="%d" do="stop"/>'
                        % (label, frame, cls, i, i, frame, last, cls, i, i, h - 40, frame, last, last))
            frame = last + 1
        frames = frame - 1
        add('  <clip class="%s" frames="%d">%s<child symbol="%sCaption" name="label" y="6"/>%s<child symbol="%sHit" name="hit"/></clip>'
            % (cls, frames, "".join(body), cls, extra, cls))

    # Hidden shape clips of the bodies: a 100 x 100 square and a disc of radius 50, sized by scale.
    add('  <shape class="AqBox100"><rect x="-50" y="-50" width="100" height="100" fill="#ff00ff" alpha="0.4"/></shape>')
    add('  <shape class="AqDisc100"><circle x="0" y="0" r="50" fill="#ff00ff" alpha="0.4"/></shape>')
    add('  <clip class="AqRect"><child symbol="AqBox100"/></clip>')
    add('  <clip class="AqCircle"><child symbol="AqDisc100"/></clip>')
    add('  <clip class="AqTerrain">%s</clip>' % shapes(AQ_TERRAIN))
    add('  <clip class="AqGround">%s</clip>' % shapes(AQ_GROUND))
    add('  <clip class="AqMagnetto">%s</clip>' % shapes(AQ_MAGNET))
    # What the player sees of them.
    add('  <shape class="AqWater"><rect x="%g" y="0" width="%g" height="800" fill="#17506e"/>'
        '<rect x="%g" y="0" width="%g" height="140" fill="#2f7ea3" alpha="0.5"/></shape>' % (AQ_LEFT, AQ_WIDTH, AQ_LEFT, AQ_WIDTH))
    add('  <shape class="AqTerrainArt">%s</shape>' % drawn(AQ_TERRAIN, "#6b5d4a", "#2e281f"))
    add('  <shape class="AqGroundArt">%s</shape>' % drawn(AQ_GROUND, "#c2a56b", "#7a6438"))
    # The geysers: a push area and a nozzle (hidden), a shell that erupts over 15 frames.
    add('  <shape class="AqPushArea"><rect x="0" y="0" width="%g" height="%g" fill="#ffffff" alpha="0.15"/></shape>'
        % (AQ_PUSH_W, AQ_FLOOR - AQ_PUSH_TOP))
    add('  <clip class="AqPushRect"><child symbol="AqPushArea"/></clip>')
    add('  <shape class="AqNozzleDot"><circle x="0" y="0" r="4" fill="#ffffff"/></shape>')
    add('  <clip class="AqNozzle"><child symbol="AqNozzleDot"/></clip>')
    add('  <shape class="AqShellFace"><polygon points="-34,0 34,0 22,-26 -22,-26" fill="#d8c9b0" line="#6b5d4a" thickness="2"/></shape>')
    add('  <shape class="AqJet"><rect x="-8" y="-120" width="16" height="120" radius="8" fill="#e8f6ff" alpha="0.7"/></shape>')
    add('  <shape class="AqArrowLeft"><polygon points="-30,-40 -10,-50 -10,-30" fill="#e8f6ff"/></shape>')
    add('  <shape class="AqArrowRight"><polygon points="30,-40 10,-50 10,-30" fill="#e8f6ff"/></shape>')
    for k, (x, way) in enumerate(AQ_GEYSERS, 1):
        area_x = -AQ_PUSH_W if way == "left" else 0
        nozzle_x = -20 if way == "left" else 20
        add('  <clip class="AqGeyzer%d"><child symbol="AqPushRect" name="rect" x="%g" y="%g"/>'
            '<child symbol="AqNozzle" name="%s" x="%g" y="-30"/></clip>' % (k, area_x, AQ_PUSH_TOP - AQ_FLOOR, way, nozzle_x))
        arrow = "AqArrowLeft" if way == "left" else "AqArrowRight"
        add('  <clip class="AqShell%d" frames="15"><child symbol="AqShellFace" name="face"/><child symbol="%s" name="way"/>'
            '<child symbol="AqJet" name="jet" from="2" to="15"><key frame="2" scaleY="0.2" alpha="1" tween="linear"/>'
            '<key frame="8" scaleY="1.6" alpha="0.9" tween="linear"/><key frame="15" scaleY="0.4" alpha="0"/></child>'
            '<action frame="1" do="stop"/><action frame="15" do="stop"/></clip>' % (k, arrow))
    # The win zone, with the cache that opens in it.
    wx, wy, ww, wh = AQ_WIN
    add('  <shape class="AqWinFace"><rect x="0" y="0" width="%g" height="%g" radius="10" fill="#f2c14e" alpha="0.18" line="#f2c14e" thickness="3"/></shape>' % (ww, wh))
    text("AqWinCaption", "Bring the magnet here", 16, int(ww))
    add('  <clip class="AqWinArea"><child symbol="AqWinFace" name="face"/><child symbol="AqWinCaption" name="label" y="12"/></clip>')
    stated("AqCache", 180, 130, [("initial", "#5a4630", "The cache, shut", False),
                                 ("final", "#3f7a3a", "Open: the magnet", True)], "Cache")
    # The bodies' pictures, in "assetsCont": the magnet, the coin with its rope, the handle.
    add('  <shape class="AqMagnetFace">%s</shape>' % drawn(AQ_MAGNET, "#c0392b", "#5a1a12"))
    text("AqMagnetCaption", "N  S", 11, 80, "#ffffff", 16)
    add('  <clip class="AqMagnetSkin"><child symbol="AqMagnetFace" name="face"/><child symbol="AqMagnetCaption" name="label" x="-40" y="-8"/></clip>')
    add('  <shape class="AqCoinFace"><circle x="0" y="0" r="%g" fill="#c9ccd1" line="#5d6168" thickness="3"/>'
        '<circle x="0" y="0" r="%g" fill="#b3b7be"/></shape>' % (radius, radius * 0.65))
    text("AqCoinCaption", "Ni", 18, 40, "#2a2d33", 24)
    add('  <shape class="AqRopeLine"><rect x="-2" y="-100" width="4" height="100" fill="#d9c79a"/></shape>')
    add('  <clip class="AqRope"><child symbol="AqRopeLine" name="line"/></clip>')
    hit("AqCoin", 2 * radius, 2 * radius)
    add('  <clip class="AqCoinSkin"><child symbol="AqRope" name="rope" y="%g"/><child symbol="AqCoinFace" name="face"/>'
        '<child symbol="AqCoinCaption" name="label" x="-20" y="-12"/><child symbol="AqCoinHit" name="hit" x="%g" y="%g"/></clip>'
        % (-radius, -radius, -radius))
    add('  <shape class="AqHandleFace"><rect x="-10" y="-40" width="20" height="40" fill="#d9c79a"/></shape>')
    add('  <clip class="AqHandle"><child symbol="AqHandleFace"/></clip>')
    # The jets' bubble, as the particles look it up by name in the loaded packages.
    add('  <shape class="AqBubble"><circle x="0" y="0" r="7" fill="#ffffff" alpha="0.8"/></shape>')
    add('  <clip class="bubble_mc"><child symbol="AqBubble"/></clip>')
    add('  <clip class="AqAssets"><child symbol="AqMagnetSkin" name="skinMagnet" x="%g" y="%g"/>'
        '<child symbol="AqCoinSkin" name="skinCoin" x="%g" y="%g"/><child symbol="AqHandle" name="skinHandle" x="%g" y="%g"/></clip>'
        % (AQ_MAGNET_AT[0], AQ_MAGNET_AT[1], coin_x, coin_y, coin_x, coin_y - radius))
    # The light in front, fixed on the screen.
    add('  <shape class="AqLightRays"><polygon points="200,0 320,0 520,800 260,800" fill="#ffffff" alpha="0.06"/>'
        '<polygon points="760,0 840,0 1060,800 880,800" fill="#ffffff" alpha="0.05"/></shape>')
    add('  <clip class="AqLight"><child symbol="AqLightRays" name="rays"/></clip>')
    # The first stage's items, in view before the scene scrolls.
    stated("AqFish", 150, 110, [("initial", "#2f6f8f", "Hungry fish: give it the toy fish", False),
                                ("act_1", "#3f8faf", "Playing", True), ("final", "#17506e", "", False)], "Fish")
    stated("AqOctopus", 150, 130, [("initial", "#6f2f6f", "Octopus: give it its toy", False),
                                   ("act_1", "#8f4f8f", "Playing", True), ("final", "#17506e", "", False)], "Octopus")
    stated("AqCacheDoor", 150, 110, [("initial", "#5a4630", "Cache door, shut fast", False),
                                     ("act_1", "#6a5640", "Half open", False), ("final", "#3a2a1a", "Open", False)], "Cache door")
    add('  <shape class="AqJarFace"><rect x="0" y="0" width="46" height="40" radius="6" fill="#9ad0e0" line="#2e6070" thickness="2"/></shape>')
    add('  <clip class="AqJar"><child symbol="AqJarFace"/></clip>')
    stated("AqDoor", 160, 170, [("initial", "#3a3a44", "A dark door", False),
                                ("act_1", "#4a4a58", "An empty lamp socket", False),
                                ("act_2", "#e6d37a", "The lamp shines", True), ("act_3", "#d6c36a", "The door swings", True),
                                ("final", "#8a7a3a", "Open", False)], "Lamp door",
           '<child symbol="AqJar" name="banka" x="100" y="60"/>')
    stated("AqDoor2", 160, 46, [("initial", "#3a3a44", "", False), ("act_1", "#5a5a68", "Creaks", True),
                                ("final", "#6a6a78", "", False)], "Hinge")
    stated("AqCachePolish", 130, 100, [("initial", "#4a3a2a", "A locked box", False), ("act_1", "#6a5a3a", "Opening", True),
                                       ("final", "#8a7a4a", "", False)], "Polish box", see_through=("final",))
    stated("AqPolish", 70, 60, [("initial", "#a03a8a", "", False)], "Polish")
    stated("AqHolderString", 90, 70, [("initial", "#4a4a58", "Hook: a string?", False), ("used", "#3f7a3a", "String", False)], "Hook")
    stated("AqHolderCoin", 90, 70, [("initial", "#4a4a58", "Loop: a coin?", False), ("used", "#3f7a3a", "Coin", False)], "Loop")
    stated("AqRopeAnim", 60, 110, [("initial", "#5a4630", "No rope", False), ("act_1", "#d9c79a", "Rope", False),
                                   ("act_2", "#c9b78a", "Lowering", True), ("final", "#b9a77a", "Down", False)], "Rope")
    add('  <shape class="AqBackFace"><polygon points="30,0 60,0 60,50 80,50 45,85 10,50 30,50" fill="#799fad" alpha="0.85" line="#101010" thickness="2"/></shape>')
    add('  <text class="AqBackCaption" font="DejaVu Sans" size="15" color="#ffffff" width="90" height="23" align="center">Back</text>')
    hit("AqBack", 90, 110)
    add('  <clip class="AqBack"><child symbol="AqBackFace" name="face"/><child symbol="AqBackCaption" name="label" y="88"/>'
        '<child symbol="AqBackHit" name="hit"/></clip>')
    kids = ['<child symbol="AqWater" name="water"/>', '<child symbol="AqGroundArt" name="groundArt"/>',
            '<child symbol="AqTerrainArt" name="terrainArt"/>',
            '<child symbol="AqTerrain" name="terrain"/>', '<child symbol="AqGround" name="ground"/>',
            '<child symbol="AqWinArea" name="winArea" x="%g" y="%g"/>' % (wx, wy),
            '<child symbol="AqCache" name="cache" x="%g" y="%g"/>' % (wx + 20, wy + wh - 150)]
    for k, (x, way) in enumerate(AQ_GEYSERS, 1):
        kids.append('<child symbol="AqGeyzer%d" name="geyzer%d" x="%g" y="%g"/>' % (k, k, x, AQ_FLOOR))
        kids.append('<child symbol="AqShell%d" name="shell%d" x="%g" y="%g"/>' % (k, k, x, AQ_FLOOR))
    kids += ['<child symbol="AqFish" name="fishAnim" x="150" y="200"/>',
             '<child symbol="AqOctopus" name="octopusAnim" x="960" y="180"/>',
             '<child symbol="AqCacheDoor" name="cacheDoor" x="300" y="500"/>',
             '<child symbol="AqDoor" name="doorAnim" x="720" y="180"/>',
             '<child symbol="AqDoor2" name="doorAnim2" x="720" y="360"/>',
             '<child symbol="AqPolish" name="polish" x="510" y="440"/>',
             '<child symbol="AqCachePolish" name="cachePolish" x="480" y="420"/>',
             '<child symbol="AqHolderString" name="aquariumContainer2" x="470" y="150"/>',
             '<child symbol="AqHolderCoin" name="aquariumContainer" x="570" y="250"/>',
             '<child symbol="AqRopeAnim" name="ropeAnim" x="%g" y="140"/>' % (coin_x - radius),
             '<child symbol="AqMagnetto" name="magnetto" x="%g" y="%g"/>' % AQ_MAGNET_AT,
             '<child symbol="AqAssets" name="assetsCont"/>',
             '<child symbol="AqLight" name="lightAnim"/>',
             '<child symbol="AqBack" name="back" x="%g" y="%g"/>' % AQ_BACK]
    add('  <clip class="MgAquariumRoom">%s</clip>' % "".join(kids))
    # Drawn for 1280 x 800 like a room; the room starts unscrolled at the scene's origin.
    add('  <clip class="MgAquariumScene"><child symbol="MgAquariumRoom" name="room"/></clip>')
    add('</package>')
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(out) + "\n")


NUMBERS_MG = Path(__file__).resolve().parent.parent / "src/puzzleAdventure/minigames/numbers/NumbersMG.h"


NUMBERS_WORLD = Path(__file__).resolve().parent.parent / "src/puzzleAdventure/minigames/numbers/PhysicalWorld.h"


def numbers_tables(mg=NUMBERS_MG, world=NUMBERS_WORLD):
    """The numbers' tables as the code has them: the start layout (number, chain, position, state
    by tile), the two sets' tiles (chain, position), and the chains' geometry."""
    mg_text, world_text = Path(mg).read_text(), Path(world).read_text()

    def block(text, name):
        body = re.search(name + r"\s*=\s*\{\{?(.*?)\}\}?;", text, re.S).group(1)
        return [tuple(int(v) for v in re.findall(r"-?\d+", row)) for row in re.findall(r"\{([^{}]*)\}", body)]

    def number(name):
        return int(re.search(name + r"\s*=\s*(\d+)", world_text).group(1))

    chains = [int(v) for v in re.search(r"CHAIN_X\s*=\s*\{([^}]*)\}", world_text).group(1).split(",")]
    geometry = {name: number(name) for name in ("CEILING_Y", "LINK_WIDTH", "LINK_HEIGHT", "TILE_SIZE", "FIRST_LINK_Y",
                                                "FIRST_TILE_Y", "CHAIN_STEP")}
    return (block(mg_text, "startPositions"), block(mg_text, "GLASSES_GROUP_1"), block(mg_text, "GLASSES_GROUP_2"),
            chains, geometry)


def numbers(path):
    """The numbers minigame "mgNumbers" of the swimming pool, drawn for 1280 x 800 from the tables
    of NumbersMG.h and PhysicalWorld.h: the ceiling line, the 24 links "l0".."l23" and tiles
    "t0".."t23" where their bodies start (each tile a "glass" of 25 frames, frame n its number with
    a bar under it so that upside down shows, frame 25 the empty glass of a number in flight, over
    a "light" lit on frame 2), the two flying copies, the two containers below the chains that take
    the sets, their fades "alphaAnim1" and "alphaAnim2", the "cache", the final animation and the
    way back. The room clip stands at the scene's origin, where the physics measures."""
    starts, group1, group2, chains, g = numbers_tables()
    size, half = g["TILE_SIZE"], g["TILE_SIZE"] / 2
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by scripts/make_sample_art.py from the numbers\' tables (NumbersMG.h, PhysicalWorld.h). -->',
           '<package name="mgNumbers" root="MgNumbersScene">']
    add = out.append
    add('  <shape class="NumWater"><rect x="0" y="0" width="1280" height="800" fill="#123b57"/>'
        '<rect x="0" y="650" width="1280" height="150" fill="#0d2c41"/></shape>')
    add('  <shape class="NumCeiling"><rect x="0" y="%g" width="1280" height="6" fill="#c9d6df"/></shape>' % (g["CEILING_Y"] - 3))
    add('  <shape class="NumLinkFace"><rect x="%g" y="%g" width="%g" height="%g" radius="2" fill="#b0b8bf" line="#5b646b" thickness="1"/></shape>'
        % (-g["LINK_WIDTH"] / 2, -g["LINK_HEIGHT"] / 2, g["LINK_WIDTH"], g["LINK_HEIGHT"]))
    add('  <clip class="NumLink"><child symbol="NumLinkFace" name="face"/></clip>')
    add('  <shape class="NumGlassFace"><rect x="%g" y="%g" width="%g" height="%g" radius="10" fill="#bfe7f5" alpha="0.9" line="#e9f7fc" thickness="3"/></shape>'
        % (-half, -half, size, size))
    add('  <shape class="NumGlassBar"><rect x="-24" y="30" width="48" height="7" radius="3" fill="#0b2a3a"/></shape>')
    frames = []
    for n in range(1, 25):
        # The number's box no wider than two digits: a turning tile resamples the whole box.
        add('  <text class="NumGlassNumber%d" font="DejaVu Sans" size="50" color="#0b2a3a" width="90" height="64" align="center" bold="true">%d</text>'
            % (n, n))
        add('  <clip class="NumGlassFrame%d"><child symbol="NumGlassFace"/><child symbol="NumGlassNumber%d" x="-45" y="-38"/>'
            '<child symbol="NumGlassBar"/></clip>' % (n, n))
        frames.append('<child symbol="NumGlassFrame%d" name="face" from="%d" to="%d"/>' % (n, n, n))
    frames.append('<child symbol="NumGlassFace" name="face" from="25" to="25"/>')
    add('  <clip class="NumGlass" frames="25">%s<action frame="1" do="stop"/></clip>' % "".join(frames))
    add('  <shape class="NumLightOn"><rect x="%g" y="%g" width="%g" height="%g" radius="14" fill="#ffd84a" line="#fff3b0" thickness="4"/></shape>'
        % (-half - 8, -half - 8, size + 16, size + 16))
    add('  <clip class="NumLight" frames="2"><child symbol="NumLightOn" name="face" from="2" to="2"/>'
        '<action frame="1" do="stop"/><action frame="2" do="stop"/></clip>')
    add('  <clip class="NumTile"><child symbol="NumLight" name="light"/><child symbol="NumGlass" name="glass"/></clip>')
    # A container in a top corner, beside the outer chains and clear of the message bar (the
    # panel covers the scene's bottom): the hooks waiting for a set, then the hooks filled.
    for state, colour in (("Empty", "#f2c14e"), ("Full", "#3f7a3a")):
        add('  <shape class="NumHooks%s"><rect x="0" y="0" width="90" height="48" radius="8" fill="#1c4a66" line="%s" thickness="3"/>'
            '%s</shape>' % (state, colour, "".join('<rect x="%d" y="14" width="20" height="24" radius="3" line="#e9f7fc" thickness="2"/>'
                                                  '<rect x="%d" y="6" width="4" height="9" fill="#c9d6df"/>' % (9 + 26 * i, 17 + 26 * i)
                                                  for i in range(3))))
    add('  <clip class="NumHooks" frames="2"><label name="initial" frame="1"/><label name="used" frame="2"/>'
        '<child symbol="NumHooksEmpty" name="face" from="1" to="1"/><child symbol="NumHooksFull" name="faceDone" from="2" to="2"/>'
        '<action frame="1" do="stop"/><action frame="2" do="stop"/></clip>')
    # The fades' timers: as long as the tiles' fade-in (1.5 s at 25 frames a second), drawing nothing.
    add('  <shape class="NumNothing"><rect x="0" y="0" width="2" height="2" fill="#000000" alpha="0.01"/></shape>')
    add('  <clip class="NumFade" frames="40"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="40"/>'
        '<child symbol="NumNothing"/><action frame="1" do="stop"/><action frame="40" do="stop"/></clip>')
    add('  <clip class="NumCache" frames="3"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="3"/>'
        '<child symbol="NumNothing"/><action frame="1" do="stop"/><action frame="2" do="stop"/><action frame="3" do="stop"/></clip>')
    add('  <shape class="NumSolved"><rect x="0" y="0" width="360" height="90" radius="16" fill="#3f7a3a" line="#e9f7fc" thickness="3"/>'
        '<polygon points="130,45 160,72 230,18 240,28 160,88 120,55" fill="#ffffff"/></shape>')
    add('  <clip class="NumFinal" frames="12"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="12"/>'
        '<child symbol="NumSolved" name="face" from="2" to="12"><key frame="2" alpha="0" tween="linear"/><key frame="11" alpha="1"/></child>'
        '<action frame="1" do="stop"/><action frame="12" do="stop"/></clip>')
    add('  <shape class="NumBackFace"><polygon points="12,0 28,0 28,34 40,34 20,60 0,34 12,34" fill="#799fad" alpha="0.85" line="#101010" thickness="2"/></shape>')
    add('  <clip class="NumBack"><child symbol="NumBackFace" name="face"/></clip>')
    children = ['<child symbol="NumCeiling" name="ceiling"/>',
                '<child symbol="NumHooks" name="activateCont" x="%g" y="34"/>' % (chains[0] - half - 45),
                '<child symbol="NumHooks" name="activateCont2" x="%g" y="34"/>' % (chains[-1] + 7)]
    for k, (number, chain, position, state) in enumerate(starts):
        x = chains[chain]
        children.append('<child symbol="NumLink" name="l%d" x="%g" y="%g"/>' % (k, x, g["FIRST_LINK_Y"] + g["CHAIN_STEP"] * position))
        children.append('<child symbol="NumTile" name="t%d" x="%g" y="%g"/>' % (k, x, g["FIRST_TILE_Y"] + g["CHAIN_STEP"] * position))
    children += ['<child symbol="NumTile" name="anim1" x="640" y="400"/>', '<child symbol="NumTile" name="anim2" x="640" y="400"/>',
                 '<child symbol="NumFade" name="alphaAnim1"/>', '<child symbol="NumFade" name="alphaAnim2"/>',
                 '<child symbol="NumCache" name="cache"/>', '<child symbol="NumFinal" name="finalAnim" x="460" y="300"/>',
                 '<child symbol="NumBack" name="back" x="%g" y="585"/>' % (chains[0] - half - 45)]
    add('  <clip class="MgNumbersRoom">%s</clip>' % "".join(children))
    add('  <clip class="MgNumbersScene"><child symbol="NumWater" name="shade"/><child symbol="MgNumbersRoom" name="room"/></clip>')


CLOCK_LAYOUT = Path(__file__).resolve().parent.parent / "src/puzzleAdventure/minigames/clock/ClockLayout.h"


CLOCK_COLOURS = ["#839192", "#7d3c98", "#2471a3", "#d68910", "#c0392b"]


def clock_tables(header=CLOCK_LAYOUT):
    """The clock's tables as the code has them: the rings' start angles and radii, the clock's
    centre, the grip's side and the room clip's place."""
    text = Path(header).read_text()

    def row(name):
        return [int(v) for v in re.findall(r"-?\d+", re.search(name + r"\s*=\s*\{\{(.*?)\}\};", text, re.S).group(1))]

    def number(name):
        return float(re.search(name + r"\s*=\s*([\d.]+);", text).group(1))

    return (row("START_POSITIONS"), row("RING_RADII"), number("CLOCK_X"), number("CLOCK_Y"), number("GRIP"),
            number("ROOM_X"), number("ROOM_Y"))


def clock(path):
    """The clock minigame "mgClock", drawn for 1280 x 800 from the tables of ClockLayout.h: the
    clock "clock" with its five rings "part0".."part4" about its centre (each a coloured circle
    "bkgPart" with its number and a mark, green on frame 2 when the mark stands within 15 degrees
    of 12 o'clock; rings 3 and 4 with a round grip "hit" on the mark), the goal mark at 12 o'clock,
    the bolt; the case's screws "clockContainer1", the gap for the parts "clockContainer2", the
    cover "clockAnim1" that the screwdriver takes off, the parts "clockAnim2" going in, and the
    way back."""
    starts, radii, cx, cy, grip, room_x, room_y = clock_tables()
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by scripts/make_sample_art.py from the clock\'s tables (ClockLayout.h). -->',
           '<package name="mgClock" root="MgClockScene">']
    add = out.append
    outer = radii[-1] + 30
    add('  <shape class="ClockShade"><rect x="0" y="0" width="1280" height="800" fill="#000000" alpha="0.6"/></shape>')
    add('  <shape class="ClockCase"><circle x="0" y="0" r="%g" fill="#2b2430" line="#c8a96e" thickness="6"/>'
        '<polygon points="0,%g 14,%g -14,%g" fill="#f2c14e"/></shape>' % (outer, -outer + 4, -outer - 22, -outer - 22))
    add('  <text class="ClockTwelve" font="DejaVu Sans" size="22" color="#f2c14e" width="60" height="30" align="center" bold="true">12</text>')
    for n, r in enumerate(radii):
        for frame, colour in ((1, CLOCK_COLOURS[n]), (2, "#3f9a3a")):
            add('  <shape class="ClockRing%d_%d"><circle x="0" y="0" r="%g" line="%s" thickness="22"/>'
                '<polygon points="0,%g 10,%g -10,%g" fill="#ffffff"/></shape>' % (n, frame, r, colour, -r - 10, -r + 8, -r + 8))
        add('  <text class="ClockRingNumber%d" font="DejaVu Sans" size="15" color="#ffffff" width="24" height="20" align="center" bold="true">%d</text>' % (n, n))
        add('  <clip class="ClockPicture%d" frames="2"><child symbol="ClockRing%d_1" name="face" from="1" to="1"/>'
            '<child symbol="ClockRing%d_2" name="faceLit" from="2" to="2"/>'
            '<child symbol="ClockRingNumber%d" name="number" x="%g" y="%g"/>'
            '<action frame="1" do="stop"/><action frame="2" do="stop"/></clip>' % (n, n, n, n, r * 0.7 - 12, r * 0.7 - 10))
        children = '<child symbol="ClockPicture%d" name="bkgPart"/>' % n
        if n >= 3:
            add('  <shape class="ClockGripFace%d"><circle x="0" y="%g" r="%g" fill="%s" line="#ffffff" thickness="3"/></shape>'
                % (n, -r, grip / 2, CLOCK_COLOURS[n]))
            add('  <clip class="ClockGrip%d"><child symbol="ClockGripFace%d"/></clip>' % (n, n))
            children += '<child symbol="ClockGrip%d" name="hit"/>' % n
        add('  <clip class="ClockPart%d">%s</clip>' % (n, children))
    add('  <shape class="ClockBoltFace"><circle x="0" y="0" r="16" fill="#c8a96e" line="#2a1f18" thickness="3"/></shape>')
    add('  <clip class="ClockBolt"><child symbol="ClockBoltFace"/></clip>')
    parts = "".join('<child symbol="ClockPart%d" name="part%d"/>' % (n, n) for n in range(len(radii)))
    add('  <clip class="ClockFace"><child symbol="ClockCase" name="case"/><child symbol="ClockTwelve" name="twelve" x="-30" y="%g"/>'
        '%s<child symbol="ClockBolt" name="bolt"/></clip>' % (-outer - 56, parts))
    # The case's cover, held by two screws; the screwdriver takes it off.
    add('  <shape class="ClockCoverFace"><circle x="0" y="0" r="%g" fill="#6e747c" line="#2b2e33" thickness="4"/></shape>' % outer)
    add('  <text class="ClockCoverCaption" font="DejaVu Sans" size="20" color="#ffffff" width="300" height="30" align="center">Screwed shut</text>')
    add('  <clip class="ClockCover" frames="8"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="8"/>'
        '<child symbol="ClockCoverFace" name="face" from="1" to="7"><key frame="2" alpha="1" tween="linear"/><key frame="7" alpha="0"/></child>'
        '<child symbol="ClockCoverCaption" name="label" x="-150" y="-15" from="1" to="1"/>'
        '<action frame="1" do="stop"/><action frame="8" do="stop"/></clip>')
    add('  <shape class="ClockScrewsFace"><rect x="0" y="0" width="710" height="44" radius="10" fill="#8a5a2b" line="#f2c14e" thickness="2"/>'
        '<circle x="36" y="22" r="14" fill="#c8c8c8" line="#2a1f18" thickness="3"/><circle x="671" y="22" r="14" fill="#c8c8c8" line="#2a1f18" thickness="3"/></shape>')
    add('  <shape class="ClockScrewsDone"><rect x="0" y="0" width="710" height="44" radius="10" fill="#3f7a3a" line="#f2c14e" thickness="2"/></shape>')
    add('  <text class="ClockScrewsCaption" font="DejaVu Sans" size="15" color="#ffffff" width="710" height="22" align="center">Screws</text>')
    add('  <clip class="ClockScrews" frames="2"><label name="initial" frame="1"/><label name="used" frame="2"/>'
        '<child symbol="ClockScrewsFace" name="face" from="1" to="1"/><child symbol="ClockScrewsDone" name="faceDone" from="2" to="2"/>'
        '<child symbol="ClockScrewsCaption" name="label" y="11"/><action frame="1" do="stop"/><action frame="2" do="stop"/></clip>')
    add('  <shape class="ClockGapFace"><rect x="-70" y="-30" width="140" height="60" radius="8" fill="#15181c" line="#f2c14e" thickness="2"/></shape>')
    add('  <text class="ClockGapCaption" font="DejaVu Sans" size="14" color="#ffffff" width="140" height="20" align="center">Parts missing</text>')
    add('  <clip class="ClockGap" frames="2"><label name="initial" frame="1"/><label name="used" frame="2"/>'
        '<child symbol="ClockGapFace" name="face" from="1" to="1"/><child symbol="ClockGapCaption" name="label" x="-70" y="-10" from="1" to="1"/>'
        '<action frame="1" do="stop"/><action frame="2" do="stop"/></clip>')
    add('  <shape class="ClockPartsFace"><circle x="0" y="0" r="%g" line="#d68910" thickness="22"/><circle x="0" y="0" r="%g" line="#c0392b" thickness="22"/></shape>'
        % (radii[3], radii[4]))
    add('  <clip class="ClockParts" frames="8"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="8"/>'
        '<child symbol="ClockPartsFace" name="face" from="2" to="7"><key frame="2" alpha="0" tween="linear"/><key frame="7" alpha="1"/></child>'
        '<action frame="1" do="stop"/><action frame="8" do="stop"/></clip>')
    add('  <shape class="ClockBackFace"><polygon points="30,0 60,0 60,50 80,50 45,85 10,50 30,50" fill="#799fad" alpha="0.85" line="#101010" thickness="2"/></shape>')
    add('  <text class="ClockBackCaption" font="DejaVu Sans" size="15" color="#ffffff" width="90" height="23" align="center">Back</text>')
    add('  <clip class="ClockBack"><child symbol="ClockBackFace" name="face"/><child symbol="ClockBackCaption" name="label" y="88"/></clip>')
    # The minigame lowers its way back by half its height while the bar is hidden; lowered, the
    # arrow and its caption end above the panel (its top at y 646 of the room).
    add('  <clip class="MgClockRoom"><child symbol="ClockFace" name="clock" x="%g" y="%g"/>'
        '<child symbol="ClockParts" name="clockAnim2" x="%g" y="%g"/>'
        '<child symbol="ClockCover" name="clockAnim1" x="%g" y="%g"/>'
        '<child symbol="ClockGap" name="clockContainer2" x="%g" y="%g"/>'
        '<child symbol="ClockScrews" name="clockContainer1" x="270" y="102"/>'
        '<child symbol="ClockBack" name="back" x="40" y="440"/></clip>'
        % (cx, cy, cx, cy, cx, cy, cx, cy))
    add('  <clip class="MgClockScene"><child symbol="ClockShade" name="shade"/><child symbol="MgClockRoom" name="room" x="%g" y="%g"/></clip>'
        % (room_x, room_y))
    add('</package>')
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(out) + "\n")


PLANE_MG = Path(__file__).resolve().parent.parent / "src/Brimwald/script/minigames/plane/PlaneMG.h"


PLANE_LOGIC = Path(__file__).resolve().parent.parent / "src/Brimwald/script/minigames/plane/game/GameLogic.cpp"


PLANE_COLOURS = ["#c0392b", "#d68910", "#b7950b", "#229954", "#17a589", "#2471a3", "#7d3c98", "#b03a6e"]


def plane_tables(mg=PLANE_MG, logic=PLANE_LOGIC):
    """The plane's tables as the code has them: each cylinder item and the slider it reveals, and
    the sliders' start places."""
    cylinders = re.findall(r'\{"(cyl\d)",\s*"slider(\d)"\}', Path(mg).read_text())
    starts = [int(v) for v in re.search(r"positions\[NUM_SLIDERS\]\s*=\s*\{([^}]*)\}", Path(logic).read_text()).group(1).split(",")]
    return [(name, int(k)) for name, k in cylinders], starts


def plane(path):
    """The lake's plane minigame "mgPlane", drawn for 1280 x 800, its room at the layout's window
    (128, 32): the eight sliders "slider0".."slider7" (their number and colour, a track "limiter"
    of eight marked places, the last one the goal, and a knob "gadget"); the four containers on the
    right ("propellerContainer1", "CylContainer1".."CylContainer3", frame 2 once used), the parts
    set into them ("propeller", "cyl1".."cyl3", shown from "act_1"), the remark holder "planeHint"
    and the way back. Which cylinder shows which slider comes from the code's table."""
    cylinders, starts = plane_tables()
    track, place = 420, 60
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by scripts/make_sample_art.py from the plane\'s tables (PlaneMG.h, GameLogic.cpp). -->',
           '<package name="mgPlane" root="MgPlaneScene">']
    add = out.append
    add('  <shape class="PlaneShade"><rect x="0" y="0" width="1280" height="800" fill="#000000" alpha="0.6"/></shape>')
    add('  <shape class="PlaneBoard"><rect x="20" y="20" width="984" height="600" radius="18" fill="#3b4a56" line="#1b2228" thickness="4"/></shape>')
    # The track is exactly its length wide: the kit measures it for the places.
    add('  <shape class="PlaneTrack"><rect x="0" y="0" width="%d" height="16" fill="#1c2329"/></shape>' % track)
    ticks = "".join('<rect x="%d" y="-6" width="2" height="28" fill="#cfd8dc"/>' % (p * place - 1) for p in range(8))
    add('  <shape class="PlaneTicks">%s<rect x="%d" y="-8" width="12" height="32" fill="#f2c14e"/></shape>' % (ticks, track - 6))
    for p in range(8):
        add('  <text class="PlacePlane%d" font="DejaVu Sans" size="13" color="#cfd8dc" width="20" height="18" align="center">%d</text>' % (p, p))
    places = "".join('<child symbol="PlacePlane%d" x="%d" y="22"/>' % (p, p * place - 10) for p in range(8))
    for k, colour in enumerate(PLANE_COLOURS):
        add('  <shape class="PlaneKnobFace%d"><rect x="-16" y="-12" width="32" height="40" radius="6" fill="%s" line="#ffffff" thickness="3"/></shape>' % (k, colour))
        add('  <text class="PlaneKnobNumber%d" font="DejaVu Sans" size="18" color="#ffffff" width="32" height="24" align="center" bold="true">%d</text>' % (k, k))
        add('  <clip class="PlaneKnob%d"><child symbol="PlaneKnobFace%d" name="face"/><child symbol="PlaneKnobNumber%d" name="label" x="-16" y="-4"/></clip>' % (k, k, k))
        add('  <text class="PlaneSliderNumber%d" font="DejaVu Sans" size="20" color="%s" width="40" height="28" align="center" bold="true">%d</text>' % (k, colour, k))
        add('  <clip class="PlaneSlider%d"><child symbol="PlaneSliderNumber%d" name="number" x="-56" y="-6"/>'
            '<child symbol="PlaneTrack" name="limiter"/><child symbol="PlaneTicks" name="ticks"/>%s<child symbol="PlaneKnob%d" name="gadget" x="%d"/></clip>'
            % (k, k, places, k, starts[k] * place))
    # Words stay off the picture: a cylinder's slot shows its slider's number and colour, the
    # propeller's a drawn propeller. The slots keep clear of the panel's map button at the
    # room's right edge.
    slots = [("propellerContainer1", "propeller", "", "#ecf0f1")] + [
        ("CylContainer%d" % (i + 1), name, str(k), PLANE_COLOURS[k]) for i, (name, k) in enumerate(cylinders)]
    parts = []
    for i, (box, item, caption, colour) in enumerate(slots):
        add('  <shape class="PlaneSlotFace%d"><rect x="0" y="0" width="230" height="80" radius="10" fill="#263238" line="%s" thickness="3"/></shape>' % (i, colour))
        add('  <shape class="PlaneSlotUsed%d"><rect x="0" y="0" width="230" height="80" radius="10" fill="#2e4a36" line="%s" thickness="3"/></shape>' % (i, colour))
        if caption:
            add('  <text class="PlaneSlotCaption%d" font="DejaVu Sans" size="20" color="%s" width="230" height="26" align="center" bold="true">%s</text>' % (i, colour, caption))
        else:
            add('  <shape class="PlaneSlotCaption%d"><polygon points="115,8 123,30 145,38 123,46 115,68 107,46 85,38 107,30" fill="%s" line="#101010" thickness="2"/></shape>' % (i, colour))
        add('  <clip class="PlaneSlot%d" frames="2"><label name="initial" frame="1"/><label name="used" frame="2"/>'
            '<child symbol="PlaneSlotFace%d" name="face" from="1" to="1"/><child symbol="PlaneSlotUsed%d" name="faceUsed" from="2" to="2"/>'
            '<child symbol="PlaneSlotCaption%d" name="label" y="%d"/><action frame="1" do="stop"/><action frame="2" do="stop"/></clip>' % (i, i, i, i, 6 if caption else 0))
        add('  <shape class="PlanePartFace%d"><circle x="195" y="40" r="18" fill="%s" line="#ffffff" thickness="3"/></shape>' % (i, colour))
        add('  <clip class="PlanePart%d" frames="8"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="8"/>'
            '<child symbol="PlanePartFace%d" name="face" from="2" to="8"><key frame="2" alpha="0" tween="linear"/><key frame="7" alpha="1"/></child>'
            '<action frame="1" do="stop"/><action frame="8" do="stop"/></clip>' % (i, i))
        parts.append('<child symbol="PlaneSlot%d" name="%s" x="680" y="%d"/><child symbol="PlanePart%d" name="%s" x="680" y="%d"/>'
                     % (i, box, 120 + 110 * i, i, item, 120 + 110 * i))
    add('  <shape class="PlaneHintFace"><rect x="0" y="0" width="230" height="30" radius="6" fill="#263238" alpha="0.5"/></shape>')
    add('  <clip class="PlaneHint" frames="5"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="act_2" frame="3"/>'
        '<label name="act_3" frame="4"/><label name="final" frame="5"/><child symbol="PlaneHintFace" name="face"/>'
        + "".join('<action frame="%d" do="stop"/>' % f for f in range(1, 6)) + '</clip>')
    add('  <shape class="PlaneBackFace"><polygon points="30,0 60,0 60,50 80,50 45,85 10,50 30,50" fill="#799fad" alpha="0.85" line="#101010" thickness="2"/></shape>')
    add('  <clip class="PlaneBack"><child symbol="PlaneBackFace" name="face"/></clip>')
    # The rows stay above the panel's replay button, which rises into the room's bottom middle
    # once the plane is armed.
    sliders = "".join('<child symbol="PlaneSlider%d" name="slider%d" x="200" y="%d"/>' % (k, k, 90 + 58 * k) for k in range(8))
    add('  <clip class="MgPlaneRoom"><child symbol="PlaneBoard" name="board"/>%s%s'
        '<child symbol="PlaneHint" name="planeHint" x="680" y="560"/><child symbol="PlaneBack" name="back" x="40" y="440"/></clip>'
        % (sliders, "".join(parts)))
    add('  <clip class="MgPlaneScene"><child symbol="PlaneShade" name="shade"/><child symbol="MgPlaneRoom" name="room" x="128" y="32"/></clip>')
    add('</package>')
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(out) + "\n")


MAP_FLAG = Path(__file__).resolve().parent.parent / "src/Brimwald/script/minigames/map/Flag.h"


# Where the holes lie on the map (room coordinates); the pairs of the drawing-order table stand
# close, the second of each pair lower, nearer the eye.
MAP_HOLES = [(120, 150), (300, 120), (470, 160), (620, 130), (160, 300), (380, 260), (320, 175),
             (520, 300), (560, 340), (250, 420), (450, 430), (130, 470), (620, 460), (170, 520), (290, 555)]


MAP_COLOURS = ["#c0392b", "#d68910", "#b7950b", "#229954", "#17a589", "#2471a3", "#7d3c98", "#b03a6e",
               "#6e2c00", "#1abc9c", "#5d6d7e", "#e67e22", "#3498db", "#8e44ad", "#27ae60"]


def map_tables(header=MAP_FLAG):
    """The map's drawing-order pairs as the code has them."""
    body = re.search(r"holesArr\[4\]\[2\]\s*=\s*\{(.*?)\};", Path(header).read_text(), re.S).group(1)
    return [tuple(int(v) for v in pair) for pair in re.findall(r"\{(\d+),\s*(\d+)\}", body)]


def map_minigame(path):
    """The shed's map minigame "mgMap", drawn for 1280 x 800, its room at the layout's window
    (128, 32): the map "mapContainer" (frame 2 once both flag bundles lie on it) with its fifteen
    holes "hole_1".."hole_15" (a numbered ring, its "hit"), the flags' container "flagsContainer"
    standing at the room's origin with the flags "flag_1".."flag_15" in three rows on the right
    (a numbered banner in its own colour, its "hit", the foot "hitFlags" tested against the holes,
    the glow "light" and the name field "txt" that the code fills), the two bundles' animations,
    the final animation and the way back. Holes that the drawing-order table pairs must be in it."""
    pairs = map_tables()
    assert all(1 <= a <= 15 and 1 <= b <= 15 for a, b in pairs)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by scripts/make_sample_art.py from the map\'s tables (Flag.h and MAP_HOLES). -->',
           '<package name="mgMap" root="MgMapScene">']
    add = out.append
    add('  <shape class="MapShade"><rect x="0" y="0" width="1280" height="800" fill="#000000" alpha="0.6"/></shape>')
    # The sheet starts below the message bar's band at the window's top.
    add('  <shape class="MapPaper"><rect x="0" y="0" width="700" height="560" radius="14" fill="#e8d9b0" line="#7a5c2e" thickness="5"/>'
        '<polygon points="40,500 200,320 330,410 520,190 680,360 680,540 40,540" fill="#c9b98a" alpha="0.6"/></shape>')
    add('  <shape class="MapPaperUsed"><rect x="0" y="0" width="700" height="560" radius="14" fill="#efe2bd" line="#3f7a3a" thickness="5"/>'
        '<polygon points="40,500 200,320 330,410 520,190 680,360 680,540 40,540" fill="#c9b98a" alpha="0.6"/></shape>')
    add('  <clip class="MapSheet" frames="2"><label name="initial" frame="1"/><label name="used" frame="2"/>'
        '<child symbol="MapPaper" name="face" from="1" to="1"/><child symbol="MapPaperUsed" name="faceUsed" from="2" to="2"/>'
        '<action frame="1" do="stop"/><action frame="2" do="stop"/></clip>')
    add('  <shape class="MapHoleHit"><circle x="0" y="0" r="16" fill="#3b2a14" line="#7a5c2e" thickness="3"/></shape>')
    add('  <shape class="MapFlagShape"><rect x="-2" y="-62" width="4" height="62" fill="#4a3b2a"/></shape>')
    add('  <shape class="MapFlagFoot"><rect x="-6" y="-6" width="12" height="12" fill="#4a3b2a" alpha="0.01"/></shape>')
    add('  <shape class="MapFlagLight"><circle x="0" y="0" r="24" fill="#f9e79f" alpha="0.75" line="#f1c40f" thickness="3"/></shape>')
    # The part that takes the pointer is a clip of its own: a bare shape takes none.
    add('  <shape class="MapFlagHitArea"><rect x="-8" y="-66" width="52" height="70" fill="#ffffff" alpha="0.01"/></shape>')
    add('  <clip class="MapFlagHit"><child symbol="MapFlagHitArea"/></clip>')
    add('  <text class="MapFlagName" font="DejaVu Sans" size="11" color="#1a1410" width="72" height="16" align="center" bold="true"> </text>')
    add('  <shape class="MapNameBack"><rect x="-36" y="6" width="72" height="16" radius="4" fill="#fdfefe" alpha="0.85"/></shape>')
    for n in range(1, 16):
        colour = MAP_COLOURS[n - 1]
        add('  <text class="MapNumber%d" font="DejaVu Sans" size="15" color="#ffffff" width="36" height="20" align="center" bold="true">%d</text>' % (n, n))
        add('  <text class="MapHoleNumber%d" font="DejaVu Sans" size="13" color="#1a1410" width="30" height="18" align="center" bold="true">%d</text>' % (n, n))
        add('  <clip class="MapHole%d"><child symbol="MapHoleHit" name="hit"/><child symbol="MapHoleNumber%d" name="number" x="-15" y="16"/></clip>' % (n, n))
        add('  <shape class="MapBanner%d"><polygon points="2,-62 40,-62 32,-50 40,-38 2,-38" fill="%s" line="#101010" thickness="2"/></shape>' % (n, colour))
        add('  <clip class="MapFlag%d"><child symbol="MapFlagLight" name="light"/><child symbol="MapFlagShape" name="pole"/>'
            '<child symbol="MapBanner%d" name="banner"/><child symbol="MapNumber%d" name="number" x="3" y="-60"/>'
            '<child symbol="MapNameBack" name="nameBack"/><child symbol="MapFlagName" name="txt" x="-36" y="6"/>'
            '<child symbol="MapFlagFoot" name="hitFlags"/><child symbol="MapFlagHit" name="hit"/></clip>' % (n, n, n))
    flags = "".join('<child symbol="MapFlag%d" name="flag_%d" x="%d" y="%d"/>' % (n, n, 734 + 72 * ((n - 1) % 3), 150 + 105 * ((n - 1) // 3))
                    for n in range(1, 16))
    add('  <clip class="MapFlags">%s</clip>' % flags)
    holes = "".join('<child symbol="MapHole%d" name="hole_%d" x="%d" y="%d"/>' % (n, n, 30 + x, 20 + y) for n, (x, y) in enumerate(MAP_HOLES, start=1))
    add('  <shape class="MapAnimFace"><rect x="0" y="0" width="10" height="10" fill="#ffffff" alpha="0.01"/></shape>')
    add('  <clip class="MapAnim" frames="8"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="8"/>'
        '<child symbol="MapAnimFace" name="face"/><action frame="1" do="stop"/><action frame="8" do="stop"/></clip>')
    add('  <shape class="MapBackFace"><polygon points="30,0 60,0 60,50 80,50 45,85 10,50 30,50" fill="#799fad" alpha="0.85" line="#101010" thickness="2"/></shape>')
    add('  <clip class="MapBack"><child symbol="MapBackFace" name="face"/></clip>')
    # An untouched backdrop under everything: the room takes the pointer's moves and releases
    # wherever the carried flag goes, the used map included.
    add('  <shape class="MapBackdropArea"><rect x="0" y="0" width="1024" height="646" fill="#000000" alpha="0.01"/></shape>')
    add('  <clip class="MapBackdrop"><child symbol="MapBackdropArea"/></clip>')
    add('  <clip class="MgMapRoom"><child symbol="MapBackdrop" name="backdrop"/><child symbol="MapSheet" name="mapContainer" x="30" y="64"/>%s'
        '<child symbol="MapAnim" name="startAnimation1" x="40" y="40"/><child symbol="MapAnim" name="startAnimation2" x="60" y="40"/>'
        '<child symbol="MapAnim" name="finalAnim" x="80" y="40"/><child symbol="MapBack" name="back" x="40" y="440"/>'
        '<child symbol="MapFlags" name="flagsContainer"/></clip>' % holes)
    add('  <clip class="MgMapScene"><child symbol="MapShade" name="shade"/><child symbol="MgMapRoom" name="room" x="128" y="32"/></clip>')
    add('</package>')
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(out) + "\n")


FACES_MG = Path(__file__).resolve().parent.parent / "src/Brimwald/script/minigames/faces/FacesMG.h"


FACES_PANELS = Path(__file__).resolve().parent.parent / "src/Brimwald/script/minigames/faces/AbstractClass.h"


FACES_SCREEN = Path(__file__).resolve().parent.parent / "src/Brimwald/script/minigames/faces/Screen.h"


FACES_COLOURS = ["#c0392b", "#d68910", "#f4d03f", "#229954", "#17a589", "#2471a3", "#7d3c98", "#e8e8e8"]


def faces_tables():
    """The identikit's tables as the code has them: the face parts in face-part order, the target
    frame of each, and each panel's clip, option count and part, in panel order."""
    mg, panels, screen = FACES_MG.read_text(), FACES_PANELS.read_text(), FACES_SCREEN.read_text()
    parts = re.findall(r'"(\w+)"', re.search(r"PART_NAMES\s*=\s*\{([^}]*)\}", screen).group(1))
    win = [int(v) for v in re.findall(r"\d+", re.search(r"WIN_POSITION\s*=\s*\{([^}]*)\}", mg).group(1))]
    full = int(re.search(r"PARTS_VALUE\s*=\s*(\d+)", panels).group(1))
    rows = []
    for clip, count, part in re.findall(r'OptionPanel\("(\w+)",\s*PARTS_VALUE(?:\s*-\s*(\d+))?,\s*"(\w+)"\)', panels):
        rows.append((clip, full - int(count or 0), part))
    return parts, win, rows


# Each part's drawing on the 300 x 340 screen, in the colour of its option; the number beside it.
FACE_PART_SHAPES = {
    "head": ('<ellipse x="50" y="50" width="200" height="260" fill="%s" line="#2a1f18" thickness="3"/>', (135, 300)),
    "ears": ('<circle x="45" y="180" r="28" fill="%s" line="#2a1f18" thickness="3"/>'
             '<circle x="255" y="180" r="28" fill="%s" line="#2a1f18" thickness="3"/>', (10, 150)),
    "eyes": ('<circle x="110" y="150" r="20" fill="#ffffff" line="#2a1f18" thickness="2"/><circle x="110" y="150" r="10" fill="%s"/>'
             '<circle x="190" y="150" r="20" fill="#ffffff" line="#2a1f18" thickness="2"/><circle x="190" y="150" r="10" fill="%s"/>', (135, 120)),
    "nose": ('<polygon points="150,170 130,225 170,225" fill="%s" line="#2a1f18" thickness="2"/>', (180, 195)),
    "hair": ('<rect x="60" y="30" width="180" height="60" radius="28" fill="%s" line="#2a1f18" thickness="3"/>', (135, 40)),
    "beard": ('<polygon points="80,250 220,250 190,320 110,320" fill="%s" line="#2a1f18" thickness="3"/>', (135, 275)),
}


def faces(path):
    """The office's identikit "mgFaces", drawn for 1280 x 800 from the tables of FacesMG.h,
    Screen.h and AbstractClass.h, its room at the layout's window (128, 32): the screen "screen"
    with its six face parts (frame k: the part in colour k and the number k), the goal card with
    the target face, the "controlPanel" with its six panels "hairPanel" .. "headPanel" of buttons
    "btn0".. (frame 1 plain, frame 2 lit; the option's colour and number), the three containers,
    the pieces "head", "eye" and "nose" they reveal, the note "facesHint", the final animation
    "finalAnim", the portrait "proFace" and the way back."""
    parts, win, rows = faces_tables()
    options = {part: count for _, count, part in rows}
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by scripts/make_sample_art.py from the identikit\'s tables (FacesMG.h, Screen.h, AbstractClass.h). -->',
           '<package name="mgFaces" root="MgFacesScene">']
    add = out.append
    add('  <shape class="FacesShade"><rect x="0" y="0" width="1280" height="800" fill="#000000" alpha="0.6"/></shape>')
    add('  <shape class="FacesDesk"><rect x="20" y="20" width="984" height="600" radius="18" fill="#4a4038" line="#2a2218" thickness="4"/></shape>')
    add('  <shape class="FacesScreenBack"><rect x="0" y="0" width="300" height="340" radius="10" fill="#1c2630" line="#8aa0b0" thickness="4"/></shape>')
    order = ["head", "ears", "eyes", "nose", "hair", "beard"]  # drawn back to front
    for part in parts:
        shape, (tx, ty) = FACE_PART_SHAPES[part]
        n = options.get(part, 8)
        body = ['<clip class="FacePart_%s" frames="%d">' % (part, n)]
        for k in range(1, n + 1):
            colour = FACES_COLOURS[k - 1]
            add('  <shape class="FaceShape_%s_%d">%s</shape>' % (part, k, shape.replace("%s", colour)))
            add('  <text class="FaceNumber_%s_%d" font="DejaVu Sans" size="16" color="#ffffff" width="30" height="22" align="center" bold="true">%d</text>'
                % (part, k, k))
            body.append('<child symbol="FaceShape_%s_%d" name="shape" from="%d" to="%d"/>' % (part, k, k, k))
            body.append('<child symbol="FaceNumber_%s_%d" name="number" x="%d" y="%d" from="%d" to="%d"/>' % (part, k, tx, ty, k, k))
        body += ['<action frame="%d" do="stop"/>' % f for f in range(1, n + 1)]
        add('  ' + "".join(body) + '</clip>')
    add('  <clip class="FacesScreen"><child symbol="FacesScreenBack" name="back"/>%s</clip>'
        % "".join('<child symbol="FacePart_%s" name="%s"/>' % (p, p) for p in order if p in parts))
    # The goal: the target face, each part at its target frame, half size.
    goal = "".join('<child symbol="FaceShape_%s_%d" name="%s"/>' % (p, win[parts.index(p)], p) for p in order if p in parts)
    add('  <text class="FacesGoalCaption" font="DejaVu Sans" size="16" color="#f2c14e" width="150" height="24" align="center">Suspect</text>')
    add('  <clip class="FacesGoalFace">%s</clip>' % goal)
    add('  <clip class="FacesGoal"><child symbol="FacesScreenBack" name="back" scaleX="0.5" scaleY="0.5"/>'
        '<child symbol="FacesGoalFace" name="face" scaleX="0.5" scaleY="0.5"/><child symbol="FacesGoalCaption" name="caption" y="-26"/></clip>')
    # The panels: a caption and a row of buttons each, in panel order.
    for k in range(1, max(count for _, count, _ in rows) + 1):
        colour = FACES_COLOURS[k - 1]
        for frame, ring, width in ((1, "#1b1d20", 2), (2, "#ffffff", 5)):
            add('  <shape class="FacesBtnFace%d_%d"><rect x="0" y="0" width="34" height="34" radius="6" fill="%s" line="%s" thickness="%d"/></shape>'
                % (k, frame, colour, ring, width))
        add('  <text class="FacesBtnNumber%d" font="DejaVu Sans" size="16" color="#000000" width="34" height="22" align="center" bold="true">%d</text>' % (k, k))
        add('  <clip class="FacesBtn%d" frames="2"><child symbol="FacesBtnFace%d_1" name="face" from="1" to="1"/>'
            '<child symbol="FacesBtnFace%d_2" name="faceLit" from="2" to="2"/><child symbol="FacesBtnNumber%d" name="number" y="6"/>'
            '<action frame="1" do="stop"/><action frame="2" do="stop"/></clip>' % (k, k, k, k))
    panels = []
    for row, (clip, count, part) in enumerate(rows):
        add('  <text class="FacesPanelCaption_%s" font="DejaVu Sans" size="14" color="#ffffff" width="120" height="20">%s</text>'
            % (part, part.capitalize()))
        buttons = []
        for k in range(1, count + 1):
            buttons.append('<child symbol="FacesBtn%d" name="btn%d" x="%d" y="20"/>' % (k, k - 1, 38 * (k - 1)))
        add('  <clip class="FacesPanel_%s"><child symbol="FacesPanelCaption_%s" name="caption"/>%s</clip>' % (part, part, "".join(buttons)))
        panels.append('<child symbol="FacesPanel_%s" name="%s" y="%d"/>' % (part, clip, 60 * row))
    add('  <clip class="FacesControlPanel">%s</clip>' % "".join(panels))
    # The containers, the pieces they reveal and the note.
    for name, caption in (("facesContainer", "Photo"), ("eyeContainer", "Eye"), ("noseContainer", "Nose")):
        add('  <shape class="FacesSlot_%s"><rect x="0" y="0" width="90" height="60" radius="8" fill="#8a5a2b" line="#f2c14e" thickness="2"/></shape>' % name)
        add('  <shape class="FacesSlotDone_%s"><rect x="0" y="0" width="90" height="60" radius="8" fill="#3f7a3a" line="#f2c14e" thickness="2"/></shape>' % name)
        add('  <text class="FacesSlotCaption_%s" font="DejaVu Sans" size="14" color="#ffffff" width="90" height="20" align="center">%s</text>' % (name, caption))
        add('  <clip class="FacesSlot%s" frames="2"><label name="initial" frame="1"/><label name="used" frame="2"/>'
            '<child symbol="FacesSlot_%s" name="face" from="1" to="1"/><child symbol="FacesSlotDone_%s" name="faceDone" from="2" to="2"/>'
            '<child symbol="FacesSlotCaption_%s" name="label" y="20"/><action frame="1" do="stop"/><action frame="2" do="stop"/></clip>'
            % (name, name, name, name))
    for name, drawing in (("head", '<ellipse x="19" y="0" width="52" height="60" fill="#d7b899" line="#2a1f18" thickness="2"/>'),
                          ("eye", '<circle x="45" y="30" r="22" fill="#ffffff" line="#2a1f18" thickness="2"/><circle x="45" y="30" r="10" fill="#2471a3"/>'),
                          ("nose", '<polygon points="45,6 25,54 65,54" fill="#d7b899" line="#2a1f18" thickness="2"/>')):
        add('  <shape class="FacesPiece_%s">%s</shape>' % (name, drawing))
        add('  <clip class="FacesPiece%s" frames="8"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="8"/>'
            '<child symbol="FacesPiece_%s" name="face" from="2" to="8"><key frame="2" alpha="0" tween="linear"/><key frame="8" alpha="1"/></child>'
            '<action frame="1" do="stop"/><action frame="8" do="stop"/></clip>' % (name.capitalize(), name))
    add('  <shape class="FacesNote"><rect x="0" y="0" width="180" height="90" radius="8" fill="#efe6c8" line="#6a5a3a" thickness="2"/></shape>')
    notes = (("initial", "Three pieces missing"), ("act_1", "More pieces needed"), ("act_2", "The photo is in"),
             ("act_3", "Almost complete"), ("final", "Identikit ready"))
    body = ['<clip class="FacesHintNote" frames="%d"><child symbol="FacesNote" name="face"/>' % len(notes)]
    for f, (label, words) in enumerate(notes, start=1):
        add('  <text class="FacesNoteText_%s" font="DejaVu Sans" size="15" color="#2a1f18" width="170" height="70" align="center" multiline="true" wordWrap="true">%s</text>'
            % (label, words))
        body.append('<label name="%s" frame="%d"/><child symbol="FacesNoteText_%s" name="txt" x="5" y="22" from="%d" to="%d"/><action frame="%d" do="stop"/>'
                    % (label, f, label, f, f, f))
    add('  ' + "".join(body) + '</clip>')
    add('  <shape class="FacesMatch"><rect x="0" y="0" width="300" height="80" radius="12" fill="#3f7a3a" line="#1c2b22" thickness="3"/></shape>')
    add('  <text class="FacesMatchCaption" font="DejaVu Sans" size="26" color="#ffffff" width="300" height="36" align="center" bold="true">Identified</text>')
    add('  <clip class="FacesFinal" frames="10"><label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="10"/>'
        '<child symbol="FacesMatch" name="face" from="2" to="10"><key frame="2" alpha="0" tween="linear"/><key frame="9" alpha="1"/></child>'
        '<child symbol="FacesMatchCaption" name="label" y="22" from="2" to="10"/><action frame="1" do="stop"/><action frame="10" do="stop"/></clip>')
    add('  <shape class="FacesPortrait"><rect x="0" y="0" width="120" height="150" radius="8" fill="#f4ecd8" line="#2a1f18" thickness="3"/></shape>')
    add('  <clip class="FacesProFace"><child symbol="FacesPortrait" name="card"/>'
        '<child symbol="FacesGoalFace" name="face" x="10" y="10" scaleX="0.33" scaleY="0.38"/></clip>')
    add('  <shape class="FacesBackFace"><polygon points="30,0 60,0 60,50 80,50 45,85 10,50 30,50" fill="#799fad" alpha="0.85" line="#101010" thickness="2"/></shape>')
    add('  <text class="FacesBackCaption" font="DejaVu Sans" size="15" color="#ffffff" width="90" height="23" align="center">Back</text>')
    add('  <clip class="FacesBack"><child symbol="FacesBackFace" name="face"/><child symbol="FacesBackCaption" name="label" y="88"/></clip>')
    # Lowered by half its height while the bar is hidden, the way back ends above the panel (y 646).
    # The portrait lies behind the screen, seen once the screen goes; the replay button's panel
    # stands under the containers.
    add('  <clip class="MgFacesRoom"><child symbol="FacesDesk" name="desk"/>'
        '<child symbol="FacesGoal" name="goal" x="60" y="80"/>'
        '<child symbol="FacesHintNote" name="facesHint" x="40" y="300"/>'
        '<child symbol="FacesProFace" name="proFace" x="390" y="150"/>'
        '<child symbol="FacesScreen" name="screen" x="300" y="50"/>'
        '<child symbol="FacesControlPanel" name="controlPanel" x="660" y="50"/>'
        '<child symbol="FacesSlotfacesContainer" name="facesContainer" x="300" y="460"/>'
        '<child symbol="FacesSloteyeContainer" name="eyeContainer" x="405" y="460"/>'
        '<child symbol="FacesSlotnoseContainer" name="noseContainer" x="510" y="460"/>'
        '<child symbol="FacesPieceHead" name="head" x="300" y="395"/>'
        '<child symbol="FacesPieceEye" name="eye" x="405" y="395"/>'
        '<child symbol="FacesPieceNose" name="nose" x="510" y="395"/>'
        '<child symbol="FacesFinal" name="finalAnim" x="300" y="60"/>'
        '<child symbol="FacesBack" name="back" x="40" y="440"/></clip>')
    add('  <clip class="MgFacesScene"><child symbol="FacesShade" name="shade"/><child symbol="MgFacesRoom" name="room" x="128" y="32"/></clip>')
    add('</package>')
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(out) + "\n")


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
    lock(root.parent / "basegame/res/rooms/minigames/mgLock/package.xml")
    door_lock(root.parent / "basegame/res/rooms/minigames/mgDoorLock/package.xml")
    lamps(root.parent / "Brimwald/res/rooms/minigames/mgLamps/package.xml")
    final_game(root.parent / "Brimwald/res/rooms/minigames/mgFinalgame/package.xml")
    import sample_typewriter
    sample_typewriter.typewriter(root.parent / "basegame/res/rooms/minigames/mgTypewriter/package.xml")
    book_shelf(root.parent / "basegame/res/rooms/minigames/mgBookShelf/package.xml")
    frames_minigame(root.parent / "basegame/res/rooms/minigames/mgFrames/package.xml")
    brain_strips(root.parent / "basegame/res/rooms/minigames")
    windvane(root.parent / "basegame/res/rooms/minigames/mgWindvane/package.xml")
    # Last: the story rooms' whitebox, which adds to packages drawn above.
    sample_rooms.main(content)
    frogs(root.parent / "basegame/res/rooms/minigames/mgFrogs/package.xml")
    bird_feeding(root.parent / "basegame/res/rooms/minigames/mgBirdFeeding/package.xml")
    aquarium(root.parent / "basegame/res/rooms/minigames/mgAquarium/package.xml")
    numbers(root.parent / "basegame/res/rooms/minigames/mgNumbers/package.xml")
    clock(root.parent / "basegame/res/rooms/minigames/mgClock/package.xml")
    import sample_codepage
    sample_codepage.code_page(root.parent / "basegame/res/rooms/minigames/mgCodePage/package.xml")
    import sample_bulbs
    sample_bulbs.bulbs(root.parent / "basegame/res/rooms/minigames/mgBulbs/package.xml")
    __import__("sample_fountain").fountain(root.parent / "basegame/res/rooms/minigames/mgFountain/package.xml")
    __import__("sample_gears").gears(root.parent / "Brimwald/res/rooms/minigames/mgGears/package.xml")
    __import__("sample_shed_door").shed_door(root.parent / "Brimwald/res/rooms/minigames/mgShedDoor/package.xml")
    plane(root.parent / "Brimwald/res/rooms/minigames/mgPlane/package.xml")
    map_minigame(root.parent / "Brimwald/res/rooms/minigames/mgMap/package.xml")
    faces(root.parent / "Brimwald/res/rooms/minigames/mgFaces/package.xml")
    __import__("sample_cards").cards(root.parent / "Brimwald/res/rooms/minigames/mgCards/package.xml")
    __import__("sample_books").books(root.parent / "Brimwald/res/rooms/minigames/mgBooks/package.xml")
    __import__("sample_memories").memories(root.parent / "Brimwald/res/rooms/minigames/mgMemories/package.xml")
    __import__("sample_treasure_map").treasure_map(root.parent / "basegame/res/rooms/minigames/mgTreasureMap/package.xml")
