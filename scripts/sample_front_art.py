#!/usr/bin/env python3
"""Writes the art of the front end's extras: the achievements list with its 21 cells, the
award pop-up with its medals, the credits and end titles, and the high-score list.
Run by make_sample_art.py, or alone: scripts/sample_front_art.py [content/sample/packages]."""

import sys
from pathlib import Path

CELLS = 21
# A medal colour per achievement, so each award shows a medal of its own.
MEDAL_COLOURS = ["#d9a83a", "#c0c0d0", "#b87333", "#7a7a7a", "#e8c547", "#3aa0d0", "#2a6fb0",
                 "#5a9a3a", "#7a7a7a", "#a03a8a", "#7a2a7a", "#d06a3a", "#3ab08a", "#e0d040",
                 "#6a4a2a", "#b03a3a", "#d08ab0", "#3a3ab0", "#8ad03a", "#7a7a7a", "#3ad0d0"]


def button(prefix, width, height, caption):
    """A captioned button of the framework: frames up, over, down, dis; "text" and "hit"."""
    out = []
    for state, fill in (("Up", "#3a6ea5"), ("Over", "#4f8fd1"), ("Down", "#274b73"), ("Dis", "#7a7a7a")):
        out.append('  <shape class="%s%s"><rect x="0" y="0" width="%d" height="%d" radius="12" fill="%s" '
                   'line="#1d3752" thickness="2"/></shape>' % (prefix, state, width, height, fill))
    out.append('  <shape class="%sHitArea"><rect x="0" y="0" width="%d" height="%d" fill="#000000" alpha="0"/></shape>'
               % (prefix, width, height))
    out.append('  <clip class="%sHit" frames="1"><child symbol="%sHitArea"/></clip>' % (prefix, prefix))
    out.append('  <text class="%sCaption" font="DejaVu Sans" size="20" color="#ffffff" width="%d" height="30" '
               'align="center" bold="true">%s</text>' % (prefix, width, caption))
    out.append('  <clip class="%s" frames="8">' % prefix)
    for i, label in enumerate(("up", "over", "down", "dis")):
        out.append('    <label name="%s" frame="%d"/>' % (label, 2 * i + 1))
    for i, state in enumerate(("Up", "Over", "Down", "Dis")):
        out.append('    <child symbol="%s%s" name="bg" from="%d" to="%d"/>' % (prefix, state, 2 * i + 1, 2 * i + 2))
    out.append('    <child symbol="%sCaption" name="text" x="0" y="%d"/>' % (prefix, (height - 30) // 2))
    out.append('    <child symbol="%sHit" name="hit"/>' % prefix)
    for frame in (2, 4, 6, 8):
        out.append('    <action frame="%d" do="stop"/>' % frame)
    out.append('  </clip>')
    return out


def achievements(path):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Written by scripts/sample_front_art.py. The achievements list "dlg_achievements": the scroll list',
           '     "items" ("list" with "viewportMask" and "scrollableContent" holding the cells "achievement0" ..',
           '     "achievement20", and the bar "scroll"), the description "message" over its "back", "btnClose" and',
           '     the decorations "plasesContainer", "downLimit", "upLimit". A cell: frames up, over, down, dis,',
           '     the name "text", the pointer area "hit" and the unlock animation "anim". The award pop-up',
           '     "dlg_achievementMessage": 50 frames of its own; the medal clip "medal" (one label "a_" + id a',
           '     medal), "mcAchievementName.achievementName" and "mcAwarded.awarded". -->',
           '<package name="achievements">',
           '  <shape class="AchShade"><rect x="0" y="0" width="1280" height="800" fill="#000000" alpha="0.5"/></shape>',
           '  <clip class="AchShadeZone" frames="1"><child symbol="AchShade"/></clip>',
           '  <shape class="AchPanel"><rect x="0" y="0" width="800" height="700" radius="18" fill="#1f2f47" '
           'line="#c9a45c" thickness="3"/></shape>',
           '  <text class="AchCaption" font="DejaVu Sans" size="30" color="#c9a45c" width="760" height="42" '
           'align="center" bold="true">ACHIEVEMENTS</text>']
    out += button("AchClose", 200, 50, "CLOSE")
    # A cell: lit, pointed at, pressed, and the unearned look.
    for state, fill, alpha in (("Up", "#3a5675", 1), ("Over", "#4f8fd1", 1), ("Down", "#274b73", 1),
                               ("Dis", "#2b3440", 0.6)):
        out.append('  <shape class="AchCell%s"><rect x="0" y="0" width="200" height="80" radius="10" fill="%s" '
                   'alpha="%g" line="#c9a45c" thickness="2"/></shape>' % (state, fill, alpha))
    out.append('  <shape class="AchCellHitArea"><rect x="0" y="0" width="200" height="80" fill="#000000" alpha="0"/></shape>')
    out.append('  <clip class="AchCellHit" frames="1"><child symbol="AchCellHitArea"/></clip>')
    out.append('  <text class="AchCellText" font="DejaVu Sans" size="15" color="#ffffff" width="180" height="60" '
               'align="center" multiline="true" wordWrap="true"> </text>')
    # The unlock animation: a ring that widens and fades over ten frames.
    for f in range(10):
        out.append('  <shape class="AchRing%d"><rect x="%d" y="%d" width="%d" height="%d" radius="12" '
                   'fill="#ffe680" alpha="%.2f"/></shape>' % (f, -2 * f, -2 * f, 200 + 4 * f, 80 + 4 * f, 0.8 - 0.07 * f))
    out.append('  <clip class="AchUnlock" frames="10">')
    for f in range(10):
        out.append('    <child symbol="AchRing%d" name="ring" from="%d" to="%d"/>' % (f, f + 1, f + 1))
    out.append('  </clip>')
    out.append('  <clip class="AchCell" frames="8">')
    for i, label in enumerate(("up", "over", "down", "dis")):
        out.append('    <label name="%s" frame="%d"/>' % (label, 2 * i + 1))
    for i, state in enumerate(("Up", "Over", "Down", "Dis")):
        out.append('    <child symbol="AchCell%s" name="bg" from="%d" to="%d"/>' % (state, 2 * i + 1, 2 * i + 2))
    out.append('    <child symbol="AchUnlock" name="anim"/>')
    out.append('    <child symbol="AchCellText" name="text" x="10" y="10"/>')
    out.append('    <child symbol="AchCellHit" name="hit"/>')
    for frame in (2, 4, 6, 8):
        out.append('    <action frame="%d" do="stop"/>' % frame)
    out.append('  </clip>')
    # Three columns; 21 cells make seven rows, more than the viewport shows.
    out.append('  <clip class="AchCells" frames="1">')
    for i in range(CELLS):
        out.append('    <child symbol="AchCell" name="achievement%d" x="%d" y="%d"/>' % (i, (i % 3) * 215, (i // 3) * 92))
    out.append('  </clip>')
    out.append('  <shape class="AchViewport"><rect x="0" y="0" width="630" height="360" fill="#000000"/></shape>')
    out.append('  <clip class="AchList" frames="1">')
    out.append('    <child symbol="AchCells" name="scrollableContent"/>')
    out.append('    <child symbol="AchViewport" name="viewportMask"/>')
    out.append('  </clip>')
    # The scroll bar: track, knob, arrows.
    out.append('  <shape class="AchTrackTall"><rect x="-4" y="0" width="8" height="280" radius="4" fill="#0d1826"/></shape>')
    out.append('  <clip class="AchTrack" frames="1"><child symbol="AchTrackTall"/></clip>')
    out.append('  <shape class="AchKnobUp"><rect x="-8" y="-8" width="16" height="16" radius="8" fill="#e0e0e0" '
               'line="#1d3752" thickness="2"/></shape>')
    for name, symbol in (("AchKnob", "AchKnobUp"),):
        out.append('  <clip class="%s" frames="8">' % name)
        for i, label in enumerate(("up", "over", "down", "dis")):
            out.append('    <label name="%s" frame="%d"/>' % (label, 2 * i + 1))
        out.append('    <child symbol="%s" name="bg"/>' % symbol)
        for frame in (2, 4, 6, 8):
            out.append('    <action frame="%d" do="stop"/>' % frame)
        out.append('  </clip>')
    out.append('  <shape class="AchArrowUp"><rect x="0" y="0" width="28" height="28" radius="6" fill="#3a6ea5" '
               'line="#1d3752" thickness="2"/></shape>')
    out.append('  <shape class="AchArrowDis"><rect x="0" y="0" width="28" height="28" radius="6" fill="#7a7a7a" '
               'line="#4a4a4a" thickness="2"/></shape>')
    out.append('  <clip class="AchArrow" frames="8">')
    for i, label in enumerate(("up", "over", "down", "dis")):
        out.append('    <label name="%s" frame="%d"/>' % (label, 2 * i + 1))
    out.append('    <child symbol="AchArrowUp" name="bg" from="1" to="6"/>')
    out.append('    <child symbol="AchArrowDis" name="bg" from="7" to="8"/>')
    for frame in (2, 4, 6, 8):
        out.append('    <action frame="%d" do="stop"/>' % frame)
    out.append('  </clip>')
    out.append('  <clip class="AchScrollBar" frames="1">')
    out.append('    <child symbol="AchTrack" name="track" x="14" y="0"/>')
    out.append('    <child symbol="AchKnob" name="btnSlider" x="14" y="0"/>')
    out.append('    <child symbol="AchArrow" name="btnDec" x="0" y="-40"/>')
    out.append('    <child symbol="AchArrow" name="btnInc" x="0" y="292"/>')
    out.append('  </clip>')
    out.append('  <clip class="AchItems" frames="1">')
    out.append('    <child symbol="AchList" name="list"/>')
    out.append('    <child symbol="AchScrollBar" name="scroll" x="650" y="40"/>')
    out.append('  </clip>')
    out.append('  <shape class="AchLimit"><rect x="0" y="0" width="660" height="6" fill="#c9a45c" alpha="0.7"/></shape>')
    out.append('  <clip class="AchLimitClip" frames="1"><child symbol="AchLimit"/></clip>')
    out.append('  <shape class="AchPlaces"><rect x="0" y="0" width="660" height="2" fill="#c9a45c" alpha="0"/></shape>')
    out.append('  <clip class="AchPlacesClip" frames="1"><child symbol="AchPlaces"/></clip>')
    out.append('  <shape class="AchBack"><rect x="0" y="0" width="700" height="70" radius="10" fill="#0d1826"/></shape>')
    out.append('  <text class="AchMessage" font="DejaVu Sans" size="17" color="#ffffff" width="680" height="50" '
               'align="center" multiline="true" wordWrap="true"> </text>')
    out.append('  <clip class="dlg_achievements" frames="1">')
    out.append('    <child symbol="AchShadeZone" name="shade"/>')
    out.append('    <child symbol="AchPanel" name="panel" x="240" y="50"/>')
    out.append('    <child symbol="AchCaption" name="txtCaption" x="260" y="70"/>')
    out.append('    <child symbol="AchItems" name="items" x="300" y="140"/>')
    out.append('    <child symbol="AchPlacesClip" name="plasesContainer" x="300" y="138"/>')
    out.append('    <child symbol="AchLimitClip" name="upLimit" x="300" y="134"/>')
    out.append('    <child symbol="AchLimitClip" name="downLimit" x="300" y="500"/>')
    out.append('    <child symbol="AchBack" name="back" x="290" y="540"/>')
    out.append('    <child symbol="AchMessage" name="message" x="300" y="550"/>')
    out.append('    <child symbol="AchClose" name="btnClose" x="540" y="650"/>')
    out.append('  </clip>')

    # The pop-up: a panel with the medal, the "awarded" line and the achievement's name.
    out.append('  <shape class="PopPanel"><rect x="0" y="0" width="620" height="180" radius="16" fill="#1f2f47" '
               'line="#c9a45c" thickness="3"/></shape>')
    out.append('  <clip class="PopPanelClip" frames="1"><child symbol="PopPanel"/></clip>')
    out.append('  <text class="PopAwarded" font="DejaVu Sans" size="22" color="#c9a45c" width="420" height="32" '
               'align="left" bold="true">ACHIEVEMENT</text>')
    out.append('  <text class="PopName" font="DejaVu Sans" size="26" color="#ffffff" width="420" height="70" '
               'align="left" multiline="true" wordWrap="true"> </text>')
    out.append('  <clip class="PopAwardedBox" frames="1"><child symbol="PopAwarded" name="awarded"/></clip>')
    out.append('  <clip class="PopNameBox" frames="1"><child symbol="PopName" name="achievementName"/></clip>')
    out.append('  <text class="MedalNumber" font="DejaVu Sans" size="40" color="#1f2f47" width="140" height="50" '
               'align="center" bold="true">0</text>')
    for i, colour in enumerate(MEDAL_COLOURS):
        out.append('  <shape class="Medal%d"><circle x="70" y="70" r="64" fill="%s" line="#6b5a1e" thickness="4"/>'
                   '<circle x="70" y="70" r="46" fill="#ffffff" alpha="0.25"/></shape>' % (i, colour))
        out.append('  <text class="MedalText%d" font="DejaVu Sans" size="40" color="#1f2f47" width="140" height="50" '
                   'align="center" bold="true">%d</text>' % (i, i))
    out.append('  <clip class="PopMedal" frames="%d">' % CELLS)
    for i in range(CELLS):
        out.append('    <label name="a_%d" frame="%d"/>' % (i, i + 1))
    for i in range(CELLS):
        out.append('    <child symbol="Medal%d" name="face" from="%d" to="%d"/>' % (i, i + 1, i + 1))
        out.append('    <child symbol="MedalText%d" name="number" y="45" from="%d" to="%d"/>' % (i, i + 1, i + 1))
    out.append('    <action frame="1" do="stop"/>')
    out.append('  </clip>')
    out.append('  <clip class="dlg_achievementMessage" frames="50">')
    out.append('    <child symbol="PopPanelClip" name="panel" x="640" y="30"/>')
    out.append('    <child symbol="PopMedal" name="medal" x="660" y="50"/>')
    out.append('    <child symbol="PopAwardedBox" name="mcAwarded" x="820" y="56"/>')
    out.append('    <child symbol="PopNameBox" name="mcAchievementName" x="820" y="100"/>')
    out.append('  </clip>')
    out.append('</package>')
    Path(path).write_text("\n".join(out) + "\n", encoding="utf-8")


def credits(path):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Written by scripts/sample_front_art.py. The credits "dlg_credits" / "dlg_credits_SE" and the end',
           '     titles "dlg_credits_2" / "dlg_titres_SE": "btnClose", the viewport "titlesContainer" and the hidden',
           '     clip "titles" (the game\'s name "logo.txtNameGame", the banner "BrimwaldBannerInstance" with a frame',
           '     per language, the text "txtCredits" and the picture "bear"); the end titles also play',
           '     "screenshots". The high-score list "mcHighScoresDlg" with "btnClose" and the list "listHS" of rows',
           '     "mcHSListItem" ("itemId", "userName", "gameTime"). -->',
           '<package name="credits">',
           '  <shape class="CrBack"><rect x="0" y="0" width="1280" height="800" fill="#0d1826"/></shape>',
           '  <clip class="CrBackZone" frames="1"><child symbol="CrBack"/></clip>',
           '  <shape class="CrFrame"><rect x="0" y="0" width="640" height="620" radius="18" fill="#1f2f47" '
           'line="#c9a45c" thickness="3"/></shape>',
           '  <shape class="CrViewport"><rect x="0" y="0" width="600" height="580" fill="#000000" alpha="0"/></shape>',
           '  <clip class="CrViewportClip" frames="1"><child symbol="CrViewport" name="area"/></clip>',
           '  <text class="CrText" font="DejaVu Sans" size="18" color="#ffffff" width="600" height="40" align="center" '
           'multiline="true" wordWrap="true"> </text>',
           '  <text class="CrName" font="DejaVu Sans" size="34" color="#c9a45c" width="600" height="50" align="center" '
           'bold="true"> </text>',
           '  <clip class="CrLogo" frames="1"><child symbol="CrName" name="txtNameGame"/></clip>',
           '  <shape class="CrBear"><circle x="300" y="60" r="56" fill="#8a6438" line="#5a3b22" thickness="4"/>'
           '<circle x="256" y="14" r="18" fill="#8a6438"/><circle x="344" y="14" r="18" fill="#8a6438"/>'
           '<circle x="300" y="76" r="14" fill="#2a2230"/></shape>']
    for i, (colour, word) in enumerate((("#3a6ea5", "EN"), ("#3a5ab0", "FR"), ("#b03a3a", "DE"))):
        out.append('  <shape class="CrBanner%d"><rect x="0" y="0" width="120" height="40" radius="6" fill="%s"/></shape>'
                   % (i, colour))
        out.append('  <text class="CrBannerText%d" font="DejaVu Sans" size="18" color="#ffffff" width="120" height="30" '
                   'align="center" bold="true">%s</text>' % (i, word))
    out.append('  <clip class="CrBanner" frames="3">')
    for i in range(3):
        out.append('    <child symbol="CrBanner%d" name="bg" from="%d" to="%d"/>' % (i, i + 1, i + 1))
        out.append('    <child symbol="CrBannerText%d" name="word" y="6" from="%d" to="%d"/>' % (i, i + 1, i + 1))
    out.append('    <action frame="1" do="stop"/>')
    out.append('  </clip>')
    out.append('  <clip class="CrTitles" frames="1">')
    out.append('    <child symbol="CrLogo" name="logo" x="0" y="0"/>')
    out.append('    <child symbol="CrBanner" name="BrimwaldBannerInstance" x="240" y="60"/>')
    out.append('    <child symbol="CrText" name="txtCredits" x="0" y="120"/>')
    out.append('    <child symbol="CrBear" name="bear" x="0" y="200"/>')
    out.append('  </clip>')
    # The end titles' pictures: four coloured stills, 25 frames each, playing by themselves.
    shots = (("#3a6ea5", "#1f2f47"), ("#5a9a3a", "#2a4a1a"), ("#b03a3a", "#4a1620"), ("#a03a8a", "#4a103a"))
    for i, (fill, line) in enumerate(shots):
        out.append('  <shape class="CrShot%d"><rect x="0" y="0" width="240" height="160" radius="8" fill="%s" '
                   'line="%s" thickness="3"/></shape>' % (i, fill, line))
    out.append('  <clip class="CrScreenshots" frames="100">')
    for i in range(len(shots)):
        out.append('    <child symbol="CrShot%d" name="shot" x="20" y="300" from="%d" to="%d"/>' % (i, 25 * i + 1, 25 * i + 25))
    out.append('  </clip>')
    out += button("CrClose", 200, 50, "CLOSE")
    for symbol, titles in (("dlg_credits", False), ("dlg_credits_SE", False), ("dlg_credits_2", True),
                           ("dlg_titres_SE", True)):
        out.append('  <clip class="%s" frames="1">' % symbol)
        out.append('    <child symbol="CrBackZone" name="back"/>')
        out.append('    <child symbol="CrFrame" name="frame" x="320" y="60"/>')
        out.append('    <child symbol="CrViewportClip" name="titlesContainer" x="340" y="80"/>')
        out.append('    <child symbol="CrTitles" name="titles" x="340" y="80"/>')
        if titles:
            out.append('    <child symbol="CrScreenshots" name="screenshots"/>')
        out.append('    <child symbol="CrClose" name="btnClose" x="540" y="706"/>')
        out.append('  </clip>')

    # The high-score list.
    out.append('  <shape class="HsPanel"><rect x="0" y="0" width="640" height="520" radius="18" fill="#1f2f47" '
               'line="#c9a45c" thickness="3"/></shape>')
    out.append('  <text class="HsCaption" font="DejaVu Sans" size="30" color="#c9a45c" width="600" height="42" '
               'align="center" bold="true">HIGH SCORES</text>')
    out.append('  <shape class="HsRowBack"><rect x="0" y="0" width="520" height="44" fill="#2b3f55"/></shape>')
    out.append('  <text class="HsCell" font="DejaVu Sans" size="20" color="#ffffff" width="200" height="30" '
               'align="left"> </text>')
    out.append('  <clip class="mcHSListItem" frames="16">')
    for i, label in enumerate(("up_unchecked", "over_unchecked", "down_unchecked", "dis_unchecked", "up_checked", "over_checked",
                                   "down_checked", "dis_checked")):
        out.append('    <label name="%s" frame="%d"/>' % (label, 2 * i + 1))
    out.append('    <child symbol="HsRowBack" name="bg"/>')
    out.append('    <child symbol="HsCell" name="itemId" x="10" y="7"/>')
    out.append('    <child symbol="HsCell" name="userName" x="80" y="7"/>')
    out.append('    <child symbol="HsCell" name="gameTime" x="380" y="7"/>')
    for frame in range(2, 17, 2):
        out.append('    <action frame="%d" do="stop"/>' % frame)
    out.append('  </clip>')
    out.append('  <clip class="HsRows" frames="1"/>')
    out.append('  <shape class="HsViewport"><rect x="0" y="0" width="520" height="300" fill="#000000"/></shape>')
    out.append('  <clip class="HsList" frames="1">')
    out.append('    <child symbol="HsRows" name="scrollableContent"/>')
    out.append('    <child symbol="HsViewport" name="viewportMask"/>')
    out.append('  </clip>')
    out.append('  <clip class="mcHighScoresDlg" frames="1">')
    out.append('    <child symbol="CrBackZone" name="back"/>')
    out.append('    <child symbol="HsPanel" name="panel" x="320" y="140"/>')
    out.append('    <child symbol="HsCaption" name="txtCaption" x="340" y="160"/>')
    out.append('    <child symbol="HsList" name="listHS" x="380" y="230"/>')
    out.append('    <child symbol="CrClose" name="btnClose" x="540" y="570"/>')
    out.append('  </clip>')
    out.append('</package>')
    Path(path).write_text("\n".join(out) + "\n", encoding="utf-8")


def extras(path):
    """The extras menu "dlg_extras": "txtCaption", the help, options, credits, forum and close
    buttons, the two gated buttons with their "_dis" forms on the same spot, and the buttons of
    the achievements and the two galleries; and the minigame replay "dlg_minigames"."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Written by scripts/sample_front_art.py. The extras menu "dlg_extras" and the minigame replay '
           '"dlg_minigames". -->',
           '<package name="extras">',
           '  <shape class="ExBack"><rect x="0" y="0" width="1280" height="800" fill="#0d1826" alpha="0.6"/></shape>',
           '  <shape class="ExPanel"><rect x="0" y="0" width="760" height="640" radius="18" fill="#1f2f47" '
           'line="#c9a45c" thickness="3"/></shape>',
           '  <text class="ExCaption" font="DejaVu Sans" size="32" color="#c9a45c" width="720" height="46" '
           'align="center" bold="true"> </text>']
    out += button("ExButton", 320, 54, " ")
    # The two gated buttons name their lock too, longer than a column holds in every language.
    out += button("ExWideButton", 700, 54, " ")
    out.append('  <clip class="dlg_extras" frames="1">')
    out.append('    <child symbol="ExBack" name="back"/>')
    out.append('    <child symbol="ExPanel" name="panel" x="260" y="80"/>')
    out.append('    <child symbol="ExCaption" name="txtCaption" x="280" y="100"/>')
    for i, name in enumerate(["btnPlayExtra", "btnMinigames"]):
        for form in (name, name + "_dis"):
            out.append('    <child symbol="ExWideButton" name="%s" x="290" y="%d"/>' % (form, 170 + 74 * i))
    left = ["btnAchievements", "btnConcepts", "btnCollectableItems"]
    right = ["btnExtrasHelp", "btnExtrasOptions", "btnExtrasCredits", "btnForum"]
    for i, name in enumerate(left):
        out.append('    <child symbol="ExButton" name="%s" x="290" y="%d"/>' % (name, 318 + 74 * i))
    for i, name in enumerate(right):
        out.append('    <child symbol="ExButton" name="%s" x="670" y="%d"/>' % (name, 318 + 74 * i))
    out.append('    <child symbol="ExButton" name="btnClose" x="670" y="614"/>')
    out.append('  </clip>')
    # The minigame replay "dlg_minigames": "txtCaption", "btn0" .. "btn5" and "btnClose"; a
    # replayed minigame's view goes over it.
    out.append('  <text class="MgScreenName" font="DejaVu Sans" size="14" color="#8fa6c1" width="400" height="22" '
               'align="left">dlg_minigames</text>')
    out.append('  <clip class="dlg_minigames" frames="1">')
    out.append('    <child symbol="ExBack" name="back"/>')
    out.append('    <child symbol="MgScreenName" name="screenName" x="150" y="24"/>')
    out.append('    <child symbol="ExPanel" name="panel" x="260" y="80"/>')
    out.append('    <child symbol="ExCaption" name="txtCaption" x="280" y="100"/>')
    for i in range(6):
        out.append('    <child symbol="ExButton" name="btn%d" x="%d" y="%d"/>' % (i, 290 + 380 * (i % 2), 200 + 96 * (i // 2)))
    out.append('    <child symbol="ExButton" name="btnClose" x="480" y="614"/>')
    out.append('  </clip>')
    out.append('</package>')
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_text("\n".join(out) + "\n", encoding="utf-8")


CONCEPTS = ["#3a6ea5", "#5a9a3a", "#b03a3a", "#c9a45c"]


def concepts(path):
    """The concept-art gallery "ConceptsDlg": "images" with a picture a frame, "btnPrev",
    "btnNext" and "btnClose"."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Written by scripts/sample_front_art.py. The concept-art gallery "ConceptsDlg". -->',
           '<package name="ConceptsDlg">',
           '  <shape class="CoBack"><rect x="0" y="0" width="1280" height="800" fill="#0d1826"/></shape>']
    for i, colour in enumerate(CONCEPTS):
        out.append('  <shape class="CoPicture%d"><rect x="0" y="0" width="800" height="500" radius="10" fill="%s" '
                   'line="#c9a45c" thickness="4"/><circle x="%d" y="250" r="80" fill="#ffffff" alpha="0.5"/></shape>'
                   % (i, colour, 160 + 160 * i))
    out.append('  <clip class="CoImages" frames="%d">' % len(CONCEPTS))
    for i in range(len(CONCEPTS)):
        out.append('    <child symbol="CoPicture%d" name="picture" from="%d" to="%d"/>' % (i, i + 1, i + 1))
    out.append('    <action frame="1" do="stop"/>')
    out.append('  </clip>')
    out += button("CoButton", 160, 50, " ")
    out.append('  <clip class="ConceptsDlg" frames="1">')
    out.append('    <child symbol="CoBack" name="back"/>')
    out.append('    <child symbol="CoImages" name="images" x="240" y="90"/>')
    out.append('    <child symbol="CoButton" name="btnPrev" x="240" y="640"/>')
    out.append('    <child symbol="CoButton" name="btnClose" x="560" y="640"/>')
    out.append('    <child symbol="CoButton" name="btnNext" x="880" y="640"/>')
    out.append('  </clip>')
    out.append('</package>')
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_text("\n".join(out) + "\n", encoding="utf-8")


def collectables(path):
    """The collectables gallery "dlg_collectableItems": the scrolling list "items" ("list" with
    "viewportMask" and "scrollableContent" holding "cell_0" .. "cell_30", frame 1 not found and 2
    found, and the bar "scroll"), "message", "message2", "record_txt", "btnClose" and the
    decorations "plasesContainer", "downLimit" and "upLimit"."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Written by scripts/sample_front_art.py. The collectables gallery "dlg_collectableItems". -->',
           '<package name="collectableItems">',
           '  <shape class="ClBack"><rect x="0" y="0" width="1280" height="800" fill="#0d1826"/></shape>',
           '  <shape class="ClPanel"><rect x="0" y="0" width="760" height="660" radius="18" fill="#1f2f47" '
           'line="#c9a45c" thickness="3"/></shape>',
           '  <shape class="ClCellDim"><rect x="0" y="0" width="110" height="80" radius="8" fill="#2a3a52" '
           'line="#4a5a72" thickness="2"/></shape>',
           '  <shape class="ClCellLit"><rect x="0" y="0" width="110" height="80" radius="8" fill="#c9a45c" '
           'line="#f0d890" thickness="2"/><rect x="50" y="12" width="10" height="56" radius="4" fill="#6a4a2a"/></shape>',
           '  <clip class="ClCell" frames="2">',
           '    <child symbol="ClCellDim" name="bg" from="1" to="1"/>',
           '    <child symbol="ClCellLit" name="bg" from="2" to="2"/>',
           '    <action frame="1" do="stop"/>',
           '    <action frame="2" do="stop"/>',
           '  </clip>',
           '  <clip class="ClCells" frames="1">']
    for i in range(31):
        out.append('    <child symbol="ClCell" name="cell_%d" x="%d" y="%d"/>' % (i, (i % 5) * 122, (i // 5) * 92))
    out.append('  </clip>')
    out.append('  <shape class="ClViewport"><rect x="0" y="0" width="610" height="360" fill="#000000"/></shape>')
    out.append('  <clip class="ClList" frames="1">')
    out.append('    <child symbol="ClCells" name="scrollableContent"/>')
    out.append('    <child symbol="ClViewport" name="viewportMask"/>')
    out.append('  </clip>')
    out.append('  <shape class="ClTrackTall"><rect x="-4" y="0" width="8" height="280" radius="4" fill="#0d1826"/></shape>')
    out.append('  <clip class="ClTrack" frames="1"><child symbol="ClTrackTall"/></clip>')
    out.append('  <shape class="ClKnobUp"><rect x="-8" y="-8" width="16" height="16" radius="8" fill="#e0e0e0" '
               'line="#1d3752" thickness="2"/></shape>')
    for name, symbol in (("ClKnob", "ClKnobUp"), ("ClArrow", "ClArrowUp")):
        if name == "ClArrow":
            out.append('  <shape class="ClArrowUp"><rect x="0" y="0" width="28" height="28" radius="6" fill="#3a6ea5" '
                       'line="#1d3752" thickness="2"/></shape>')
        out.append('  <clip class="%s" frames="8">' % name)
        for i, label in enumerate(("up", "over", "down", "dis")):
            out.append('    <label name="%s" frame="%d"/>' % (label, 2 * i + 1))
        out.append('    <child symbol="%s" name="bg"/>' % symbol)
        for frame in (2, 4, 6, 8):
            out.append('    <action frame="%d" do="stop"/>' % frame)
        out.append('  </clip>')
    out.append('  <clip class="ClScrollBar" frames="1">')
    out.append('    <child symbol="ClTrack" name="track" x="14" y="0"/>')
    out.append('    <child symbol="ClKnob" name="btnSlider" x="14" y="0"/>')
    out.append('    <child symbol="ClArrow" name="btnDec" x="0" y="-40"/>')
    out.append('    <child symbol="ClArrow" name="btnInc" x="0" y="292"/>')
    out.append('  </clip>')
    out.append('  <clip class="ClItems" frames="1">')
    out.append('    <child symbol="ClList" name="list"/>')
    out.append('    <child symbol="ClScrollBar" name="scroll" x="630" y="40"/>')
    out.append('  </clip>')
    out.append('  <shape class="ClLimit"><rect x="0" y="0" width="660" height="6" fill="#c9a45c" alpha="0.7"/></shape>')
    out.append('  <clip class="ClLimitClip" frames="1"><child symbol="ClLimit"/></clip>')
    out.append('  <text class="ClName" font="DejaVu Sans" size="22" color="#c9a45c" width="680" height="32" '
               'align="center" bold="true"> </text>')
    out.append('  <text class="ClText" font="DejaVu Sans" size="17" color="#ffffff" width="680" height="28" '
               'align="center"> </text>')
    out += button("ClClose", 200, 50, " ")
    out.append('  <clip class="dlg_collectableItems" frames="1">')
    out.append('    <child symbol="ClBack" name="back"/>')
    out.append('    <child symbol="ClPanel" name="panel" x="260" y="60"/>')
    out.append('    <child symbol="ClText" name="record_txt" x="300" y="80"/>')
    out.append('    <child symbol="ClItems" name="items" x="320" y="130"/>')
    out.append('    <child symbol="ClLimitClip" name="plasesContainer" x="310" y="126"/>')
    out.append('    <child symbol="ClLimitClip" name="upLimit" x="310" y="120"/>')
    out.append('    <child symbol="ClLimitClip" name="downLimit" x="310" y="494"/>')
    out.append('    <child symbol="ClName" name="message" x="300" y="520"/>')
    out.append('    <child symbol="ClText" name="message2" x="300" y="558"/>')
    out.append('    <child symbol="ClClose" name="btnClose" x="540" y="640"/>')
    out.append('  </clip>')
    out.append('</package>')
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_text("\n".join(out) + "\n", encoding="utf-8")


def main(packages):
    achievements(Path(packages) / "achievements/package.xml")
    credits(Path(packages) / "credits/package.xml")
    extras(Path(packages) / "extras/package.xml")
    concepts(Path(packages) / "ConceptsDlg/package.xml")
    collectables(Path(packages) / "collectableItems/package.xml")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "content/sample/packages")
