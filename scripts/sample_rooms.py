#!/usr/bin/env python3
"""Whitebox art of the sample's story rooms, from their descriptions and their room files.

scripts/sample_rooms.xml describes each room in a line: its title, its decorative clips and, where
the layout will not do, where a clip stands; a room whose package is drawn elsewhere gets the clips
of its room file that the package lacks; "clip" names a clip that the code finds by name but the room
file does not hold, with its frame labels; "text" a clip in an item's picture holding the text
fields that the code fills; "slow" the states of an item that play over several frames (an opening that a
click must not close at once); "frames" the labels an item's picture has besides its states. Everything else comes from the room file that
the room list names: a clip for each hot spot (the way to another room, a close-up, a minigame or
a scene), for each stated item with a frame label per state, and for each decorative clip. So a
room is added by writing its room file and its line here, not code. A scene ("scene") is told
whole by its description: its objects, silhouettes and clips (labels, stops, parts, nested
clips), its way back and its backdrop.

    scripts/sample_rooms.py [content folder]      (make_sample_art.py runs it too)
"""

import hashlib
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path
from xml.sax.saxutils import escape

WIDTH, HEIGHT = 1280, 800
# What shows of a 1280 × 800 scene: the middle 1024 columns and the bottom 768 rows.
SHOWN_X, SHOWN_Y, SHOWN_W = 128, 32, 1024
# The items' grid starts below what the game lays over the top of every scene: the message bar
# and, at the top right, the tutorial's skip button under it (to the scene's y 131).
ITEMS_TOP = 132
BUTTON_CLASSES = ("LocationButton", "MinigameButton", "CloseLocationButton")
BEGIN_CLIPS, END_CLIPS = "  <!-- story clips: written by scripts/sample_rooms.py -->", "  <!-- end of story clips -->"
BEGIN_CHILDREN, END_CHILDREN = "<!-- story children: written by scripts/sample_rooms.py -->", "<!-- end of story children -->"


def words(name):
    """"toDiningRoom" -> "To dining room", "toBagPF" -> "Bag", "seatLock" -> "seat lock"."""
    text = re.sub(r"(PF|MG|HO\d*)$", "", name)
    lead = text.startswith("to") and len(text) > 2 and text[2].isupper()
    text = re.sub(r"^to", "", text) if lead else text
    text = re.sub(r"([a-z])([A-Z0-9])", r"\1 \2", text).replace("_", " ").lower()
    if lead and not re.search(r"(PF|MG|HO\d*)$", name):
        return "To " + text
    return text[:1].upper() + text[1:]


def hue(name, light):
    """A colour of its own for each name, the same on every run."""
    h = int(hashlib.md5(name.encode()).hexdigest()[:6], 16)
    r, g, b = ((h >> 16) & 255, (h >> 8) & 255, h & 255)
    k = 0.35 if not light else 0.75
    base = 40 if not light else 90
    return "#%02x%02x%02x" % tuple(int(base + c * k * 0.6) for c in (r, g, b))


def config_documents(content):
    """Every document the configuration names, base game and chapter: name -> file."""
    config = ET.parse(content / "config.xml").getroot()
    docs = {}
    for xml in config.iter("xml"):
        docs.setdefault(xml.get("name"), content / xml.get("url"))
    return docs


def room_entries(content):
    entries = {}
    for rooms in (content / "basegame/xml/gameConfig.xml", content / "Brimwald/xml/gameConfig.xml"):
        if not rooms.exists():
            continue
        for entry in ET.parse(rooms).getroot():
            if entry.get("id"):
                entries.setdefault(entry.get("id"), entry.get("swfPath"))
    return entries


def clips_of(room_file):
    """The room file's clips: (clip name, kind, state labels, automatic flags)."""
    out = []
    for group in ET.parse(room_file).getroot():
        for item in group.findall("item"):
            name = item.get("movName") or item.get("name")
            name = "back" if name == "BACK" else name  # as the engine binds it
            cls = item.get("class", "").rsplit(".", 1)[-1]
            if cls in BUTTON_CLASSES:
                target = item.findtext("target", "")
                out.append((name, "button", [target], []))
                continue
            states = item.findall("state")
            out.append((name, "item", [s.get("label") for s in states],
                        [s.get("executeAutomatical") == "true" for s in states]))
    return out


def text(cls, words_, size, colour, width, align="center", bold=False, lines=1):
    """A text field; with `lines` above 1 it wraps its words onto that many lines."""
    b = ' bold="true"' if bold else ""
    wrap = ' multiline="true" wordWrap="true"' if lines > 1 else ""
    height = size + 8 if lines == 1 else lines * (size + 4) + 6
    return (f'  <text class="{cls}" font="DejaVu Sans" size="{size}" color="{colour}" width="{width}" '
            f'height="{height}" align="{align}"{b}{wrap}>{escape(words_)}</text>\n')


KINDS = (("pf", "close-up"), ("mg", "minigame"), ("ho", "scene"))


def button_symbols(prefix, name, target=""):
    """A hot spot: a face (a box says what it opens), its caption and a hit zone at alpha 0.01."""
    ways = name.startswith("to") and not re.search(r"(PF|MG|HO\d*)$", name) or name == "back"
    face = hue(name, True)
    if ways:
        shape = f'<polygon points="0,30 130,30 130,10 160,45 130,80 130,60 0,60" fill="{face}" alpha="0.85" line="#101010" thickness="2"/>'
        if name == "back":
            shape = f'<polygon points="30,0 60,0 60,50 80,50 45,85 10,50 30,50" fill="{face}" alpha="0.85" line="#101010" thickness="2"/>'
    else:
        shape = f'<rect x="0" y="0" width="160" height="90" radius="10" fill="{face}" line="#101010" thickness="3"/>'
    s = f'  <shape class="{prefix}Face_{name}">{shape}</shape>\n'
    kind = next((k for p, k in KINDS if target.startswith(p)), "")
    inner = ""
    if not ways and kind:
        s += text(f"{prefix}Kind_{name}", kind, 13, "#101010", 160)
        inner = f'<child symbol="{prefix}Kind_{name}" name="kind" y="34"/>'
    # Two lines under the face for a long name only: a taller caption would catch the pointer
    # over whatever lies below it.
    caption = words(name)
    s += text(f"{prefix}Caption_{name}", caption, 15, "#ffffff", 160, lines=2 if len(caption) > 16 else 1)
    s += f'  <shape class="{prefix}HitArea_{name}"><rect x="0" y="0" width="160" height="90" fill="#000000" alpha="0.01"/></shape>\n'
    s += f'  <clip class="{prefix}HitZone_{name}"><child symbol="{prefix}HitArea_{name}"/></clip>\n'
    s += (f'  <clip class="{prefix}_{name}"><child symbol="{prefix}Face_{name}" name="face"/>{inner}'
          f'<child symbol="{prefix}Caption_{name}" name="label" y="94"/>'
          f'<child symbol="{prefix}HitZone_{name}" name="hit"/></clip>\n')
    return s


def field_symbols(prefix, name, fields):
    """An item's text holders: per holder a clip of its name with its empty text fields, which
    the code fills; returned with the children that place them under the item's caption."""
    s, children, y = "", "", 28
    for holder, texts in fields:
        inner = ""
        for j, field in enumerate(texts):
            # A sentence of the tables wraps onto three lines in every language.
            s += text(f"{prefix}Text_{name}_{holder}_{field}", " ", 10, "#f0f0f0", 150, lines=3)
            inner += f'<child symbol="{prefix}Text_{name}_{holder}_{field}" name="{field}" y="{j * FIELD_STEP}"/>'
        s += f'  <clip class="{prefix}Holder_{name}_{holder}">{inner}</clip>\n'
        children += f'<child symbol="{prefix}Holder_{name}_{holder}" name="{holder}" y="{y}"/>'
        y += len(texts) * FIELD_STEP
    return s, children


FIELD_STEP = 44  # three wrapped lines of a text holder's field


FIELDS = {}  # (room id, item) -> [(holder clip, [text fields])], from the descriptions
SLOW = {}  # (room id, item) -> the states that play over four frames, from the descriptions


def item_symbols(prefix, name, labels, automatic, fields=(), slow=(), loop=False):
    """A stated item: a frame label per state (four frames for one that plays on by itself or
    that the description calls slow), a face of its own colour that lightens state by state,
    its name and its state in words, and the clips holding text fields that the code fills;
    a looping one plays its labels on and on."""
    frames, spans = 0, []
    for i, auto in enumerate(automatic or [False]):
        length = 4 if auto or (i < len(labels) and labels[i] in slow) else 1
        spans.append((frames + 1, frames + length))
        frames += length
    labels = labels or ["initial"]
    # An item whose picture holds texts stands taller, to show them whole under its name.
    height = 90 if not fields else 60 + sum(len(texts) for _, texts in fields) * FIELD_STEP
    s = text(f"{prefix}Caption_{name}", words(name), 14, "#ffffff", 150, lines=2)
    s += f'  <shape class="{prefix}HitArea_{name}"><rect x="0" y="0" width="150" height="{height}" fill="#000000" alpha="0.01"/></shape>\n'
    s += f'  <clip class="{prefix}HitZone_{name}"><child symbol="{prefix}HitArea_{name}"/></clip>\n'
    body = ""
    for i, (label, (first, last)) in enumerate(zip(labels, spans)):
        shade = hue(name + label, i > 0)
        s += f'  <shape class="{prefix}Face_{name}_{i}"><rect x="0" y="0" width="150" height="{height}" radius="6" fill="{shade}" line="#f0f0f0" thickness="2"/></shape>\n'
        s += text(f"{prefix}State_{name}_{i}", "state " + label.replace("_", " "), 12, "#f0f0f0", 150)
        body += (f'<label name="{label}" frame="{first}"/>'
                 f'<child symbol="{prefix}Face_{name}_{i}" name="face{i}" from="{first}" to="{last}"/>'
                 f'<child symbol="{prefix}State_{name}_{i}" name="state{i}" y="{height - 30}" from="{first}" to="{last}"/>'
                 + ("" if loop else f'<action frame="{last}" do="stop"/>'))
    holders, placed = field_symbols(prefix, name, fields)
    s += holders
    s += (f'  <clip class="{prefix}_{name}" frames="{frames}">{body}'
          f'<child symbol="{prefix}Caption_{name}" name="label" y="8"/>{placed}'
          f'<child symbol="{prefix}HitZone_{name}" name="hit"/></clip>\n')
    return s


def decor_symbols(prefix, name):
    return (f'  <shape class="{prefix}Decor_{name}"><rect x="0" y="0" width="110" height="60" fill="{hue(name, False)}" alpha="0.7"/></shape>\n'
            + text(f"{prefix}DecorCaption_{name}", words(name), 12, "#d0d0d0", 110)
            + f'  <clip class="{prefix}_{name}"><child symbol="{prefix}Decor_{name}" name="face"/>'
              f'<child symbol="{prefix}DecorCaption_{name}" name="label" y="20"/></clip>\n')


def layout(clips, decor, places):
    """Where each clip stands: ways along the bottom, close-ups and scenes above them, items in
    a grid over the middle, decorative clips top right; a description's place wins."""
    at, ways, spots, items = {}, [], [], []
    for name, kind, _, _ in clips:
        if kind == "button":
            (ways if name == "back" or (name.startswith("to") and not re.search(r"(PF|MG|HO\d*)$", name)) else spots).append(name)
        else:
            items.append(name)
    # Above the game panel, which covers the scene's bottom rows (and below the panel's corner
    # button at the top right).
    for row, names, y in ((0, ways, 500), (1, spots, 370)):
        step = SHOWN_W // max(len(names), 1)
        for i, name in enumerate(names):
            at[name] = (SHOWN_X + 20 + i * min(step, 190), y)
    for i, name in enumerate(items):
        at[name] = (SHOWN_X + 30 + (i % 6) * 165, ITEMS_TOP + (i // 6) * 120)
    for i, name in enumerate(decor):
        at[name] = (SHOWN_X + SHOWN_W - 130, 370 + i * 70)
    at.update(places)
    return at


# A close-up's frame window: x 341 to 941, y 146 to 596.
FRAME_X, FRAME_Y, FRAME_RIGHT, FRAME_BOTTOM = 341, 146, 941, 596
# The way back's clip: its 160 × 90 hit zone with its caption under it.
BACK_W, BACK_H = 160, 118


def inside_frame(x, y):
    """A close-up's way back moved, where it would hang off the frame, to just inside it."""
    return (min(max(x, FRAME_X), FRAME_RIGHT - BACK_W), min(max(y, FRAME_Y), FRAME_BOTTOM - BACK_H))


def whole_package(rid, title, clips, decor, places, backdrop=None):
    prefix = rid[:1].upper() + rid[1:]
    s = '<?xml version="1.0" encoding="UTF-8"?>\n'
    s += (f'<!-- Written by scripts/sample_rooms.py from the room file of "{rid}" and its description: a\n'
          f'     whitebox of the room, named, with a clip for each of its hot spots and items. -->\n')
    s += f'<package name="{rid}" root="{prefix}Scene">\n'
    s += (f'  <shape class="{prefix}Backdrop"><rect x="0" y="0" width="{WIDTH}" height="{HEIGHT}" fill="{backdrop or hue(rid, False)}"/>'
          f'<rect x="0" y="600" width="{WIDTH}" height="200" fill="#000000" alpha="0.25"/></shape>\n')
    s += text(f"{prefix}Name", rid, 14, "#e0e0e0", 400, "left")
    s += text(f"{prefix}Title", title, 30, "#ffffff", 800, bold=True)
    children = ""
    at = layout(clips, decor, places)
    if rid.startswith("pf") and "back" in at:
        at["back"] = inside_frame(*at["back"])
    for name, kind, labels, automatic in clips:
        s += button_symbols(prefix, name, *labels) if kind == "button" else item_symbols(prefix, name, labels, automatic, FIELDS.get((rid, name), ()), SLOW.get((rid, name), ()), kind == "loop")
        x, y = at[name]
        children += f'<child symbol="{prefix}_{name}" name="{name}" x="{x}" y="{y}"/>'
    for name in decor:
        s += decor_symbols(prefix, name)
        x, y = at[name]
        children += f'<child symbol="{prefix}_{name}" name="{name}" x="{x}" y="{y}"/>'
    # A close-up shows over its location, cut to its frame's window (x 341 to 941, y 146 to 596):
    # its backdrop, title and tag go into the picture, so that the location shows round the frame.
    if rid.startswith("pf"):
        s += (f'  <clip class="{prefix}Room"><child symbol="{prefix}Backdrop" name="backdrop"/>{children}'
              f'<child symbol="{prefix}Title" name="title" x="240" y="550"/>'
              f'<child symbol="{prefix}Name" name="screenName" x="800" y="570"/></clip>\n')
        s += f'  <clip class="{prefix}Scene"><child symbol="{prefix}Room" name="room"/></clip>\n'
        return s + "</package>\n"
    s += f'  <clip class="{prefix}Room">{children}</clip>\n'
    s += (f'  <clip class="{prefix}Scene"><child symbol="{prefix}Backdrop" name="background"/>'
          f'<child symbol="{prefix}Title" name="title" x="240" y="70"/>'
          f'<child symbol="{prefix}Room" name="room"/>'
          f'<child symbol="{prefix}Name" name="screenName" x="150" y="40"/></clip>\n')
    return s + "</package>\n"


def add_to_package(path, rid, clips, decor, places):
    """A package drawn elsewhere keeps its own clips; the room file's clips it lacks are added in
    two marked blocks: their symbols, and their places in the room clip."""
    s = path.read_text()
    s = re.sub(r"%s.*?%s\n" % (re.escape(BEGIN_CLIPS), re.escape(END_CLIPS)), "", s, flags=re.S)
    s = re.sub(r"%s.*?%s" % (re.escape(BEGIN_CHILDREN), re.escape(END_CHILDREN)), "", s, flags=re.S)
    root = re.search(r'<package [^>]*root="([^"]+)"', s).group(1)
    scene = re.search(r'<clip class="%s"[^>]*>(.*?)</clip>' % re.escape(root), s, re.S).group(1)
    room_symbol = re.search(r'<child symbol="([^"]+)" name="room"', scene).group(1)
    room = re.search(r'<clip class="%s"[^>]*>(.*?)</clip>' % re.escape(room_symbol), s, re.S).group(1)
    have = set(re.findall(r'name="([^"]+)"', room))
    missing = [c for c in clips if c[0] not in have]
    missing_decor = [d for d in decor if d not in have]
    if missing or missing_decor:
        prefix = "Story" + rid[:1].upper() + rid[1:]
        at = layout(missing, missing_decor, places)
        symbols, children = "", ""
        for name, kind, labels, automatic in missing:
            symbols += button_symbols(prefix, name, *labels) if kind == "button" else item_symbols(prefix, name, labels, automatic, FIELDS.get((rid, name), ()), SLOW.get((rid, name), ()), kind == "loop")
            children += f'<child symbol="{prefix}_{name}" name="{name}" x="{at[name][0]}" y="{at[name][1]}"/>'
        for name in missing_decor:
            symbols += decor_symbols(prefix, name)
            children += f'<child symbol="{prefix}_{name}" name="{name}" x="{at[name][0]}" y="{at[name][1]}"/>'
        start = s.index(f'<clip class="{room_symbol}"')
        line_start = s.rindex("\n", 0, start) + 1
        s = s[:line_start] + BEGIN_CLIPS + "\n" + symbols + END_CLIPS + "\n" + s[line_start:]
        start = s.index(f'<clip class="{room_symbol}"')
        close = s.index("</clip>", start)
        s = s[:close] + BEGIN_CHILDREN + children + END_CHILDREN + s[close:]
    path.write_text(s)


def story_inventory(content, known):
    """The inventory rules' items that have no drawing of their own yet: (name, colour, drawing),
    a tag of the item's own colour in the 200 x 200 square of the item pictures."""
    out = []
    for item in ET.parse(Path(content) / "basegame/xml/inventory.xml").getroot().iter("item"):
        name = item.get("name")
        if not name or name in known:
            continue
        colour = hue(name, True)
        out.append((name, colour, [
            f'<rect x="36" y="50" width="128" height="100" radius="18" fill="{colour}" line="#2a1f18" thickness="4"/>',
            '<circle x="66" y="100" r="12" fill="#2a1f18"/>',
            f'<polygon points="120,70 150,100 120,130" fill="{hue(name, False)}"/>']))
    return out


def clip_symbols(prefix, clip):
    """A scene's clip drawn from its description: its frames, its labels ("name@frame"), the frames
    it stops at, and its parts in order: a "part" is a shape (its markup as written) shown over
    "from".."to" and moved by its keys ("frame:y" or "frame:x=..,alpha=..", a "~" tweens on to
    the next key), a "field" a text (its words, or empty for the code to fill); a nested
    "clip" is drawn the same way and placed by its name. A list name ("PUZZLE=GEAR") names the
    clip's symbol by its part after "="."""
    name = clip.get("name").split("=", 1)[-1].replace("~", "_")
    cls, inner, out = "%s_%s" % (prefix, name), "", []
    for label in clip.get("labels", "").split():
        label, frame = label.split("@")
        inner += '<label name="%s" frame="%s"/>' % (label, frame)
    for frame in clip.get("stops", "").split():
        inner += '<action frame="%s" do="stop"/>' % frame
    for part in clip:
        at = "".join(' %s="%s"' % (k, part.get(k)) for k in ("x", "y", "from", "to", "depth") if part.get(k))
        keys = ""
        for key in part.get("keys", "").split():
            # "frame:y" or "frame:x=..,y=..,alpha=.."; a "~" tweens on to the next key
            frame, values = key.split(":")
            tween = ' tween="linear"' if values.endswith("~") else ""
            values = values.rstrip("~")
            pairs = [v.split("=") for v in values.split(",")] if "=" in values else [("y", values)]
            keys += '<key frame="%s"%s%s/>' % (frame, "".join(' %s="%s"' % (k, v) for k, v in pairs), tween)
        if part.tag == "clip":  # its symbol named under its parent's, so that names may repeat
            out += clip_symbols(cls, part)
            symbol = "%s_%s" % (cls, part.get("name"))
        else:
            symbol = "%s_%s" % (cls, part.get("name"))
            symbol += "_%d" % len(inner) if symbol in "".join(out) else ""  # a name shown twice
            if part.tag == "field":  # words, or an empty text field that the code writes into
                wrap = 'multiline="true" wordWrap="true" ' if part.get("multiline") else ""
                out.append(text(symbol, part.get("words", " "), int(part.get("size", 16)), part.get("colour", "#ffffff"),
                                int(part.get("width", 160)), part.get("align", "center")).rstrip("\n").replace("<text ", "<text " + wrap, 1))
                if part.get("height"):
                    out[-1] = re.sub(r'height="\d+"', 'height="%s"' % part.get("height"), out[-1], count=1)
            else:
                out.append('  <shape class="%s">%s</shape>' % (symbol, "".join(ET.tostring(e, encoding="unicode").strip().replace(" />", "/>") for e in part)))
        inner += ('<child symbol="%s" name="%s"%s>%s</child>' % (symbol, part.get("name"), at, keys) if keys
                  else '<child symbol="%s" name="%s"%s/>' % (symbol, part.get("name"), at))
    frames = ' frames="%s"' % clip.get("frames") if clip.get("frames") else ""
    out.append('  <clip class="%s"%s>%s</clip>' % (cls, frames, inner))
    return out


def outline_markup(outline, fill, k=1.0):
    """A silhouette's primitives (drawn round the origin in a 40 x 40 box), `k` times that size,
    in one colour."""
    out = ""
    for e in outline:
        e = ET.fromstring(ET.tostring(e))
        for key in ("x", "y", "width", "height", "r", "radius"):
            if e.get(key) is not None:
                e.set(key, "%g" % (float(e.get(key)) * k))
        if e.get("points") is not None:
            e.set("points", " ".join("%g,%g" % tuple(float(v) * k for v in pt.split(",")) for pt in e.get("points").split()))
        e.set("fill", fill)
        out += ET.tostring(e, encoding="unicode").strip().replace(" />", "/>")
    return out


def silhouettes(descriptions):
    """Every scene's silhouettes in the order written: (shape id, its outline)."""
    return [(o.get("shape"), o) for scene in descriptions.findall("scene") for o in scene.findall("silhouette")]


def scene_package(scene):
    """A hidden-object scene that is only boxes with words: its backdrop, the screen's name, its
    objects ("object": the list's name, its word and colour, where it lies; "symbol" and a size
    for one drawn apart, such as a fragment; "silhouette": an object drawn as its outline, one
    and a half times the silhouette's size), its clips, its way back, each placed in the order
    written, and a mote of dust, the scene's one decorative loop ("dust_D"); a "backdrop" holds
    the backdrop's shapes where the plain one will not do."""
    name, prefix = scene.get("id"), scene.get("prefix")
    drawn = scene.find("backdrop")
    backdrop = ("".join(ET.tostring(e, encoding="unicode").strip().replace(" />", "/>") for e in drawn) if drawn is not None else
                '<rect x="0" y="0" width="1280" height="800" fill="%s"/><rect x="0" y="620" width="1280" height="180" fill="#2a2018"/>'
                % scene.get("backdrop"))
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- Generated by scripts/make_sample_art.py: %s -->" % scene.get("title"),
           '<package name="%s" root="%sScene">' % (name, name),
           '  <shape class="%sBackdrop">%s</shape>' % (name, backdrop),
           '  <text class="%sName" font="DejaVu Sans" size="14" color="#e0d2b8" width="400" height="22" align="left">%s</text>'
           % (name, name)]
    if scene.find("back") is not None:  # else the location makes its own way back
        out += ['  <shape class="%sBackArrow"><polygon points="10,30 60,0 60,60" fill="#d8c7a0" alpha="0.8" line="#2a1f18" thickness="2"/></shape>' % prefix,
                '  <clip class="%s_BACK"><child symbol="%sBackArrow" name="face"/></clip>' % (prefix, prefix)]
    placed = []
    for o in scene:  # placed in the order written, the later over the earlier
        if o.tag == "clip":
            out += clip_symbols(prefix, o)
            clip_name = o.get("name")
            placed.append('<child symbol="%s_%s" name="%s" x="%s" y="%s"/>'
                          % (prefix, clip_name.split("=", 1)[-1].replace("~", "_"), clip_name, o.get("x", 0), o.get("y", 0)))
        elif o.tag == "back":
            placed.append('<child symbol="%s_BACK" name="back" x="%s" y="%s"/>' % (prefix, o.get("x"), o.get("y")))
        elif o.tag == "silhouette":
            cls = prefix + "_" + o.get("name").split("=", 1)[-1]
            out += ['  <shape class="%sFace">%s</shape>' % (cls, outline_markup(o, o.get("colour"), 1.5)),
                    '  <clip class="%s"><child symbol="%sFace" name="face"/></clip>' % (cls, cls)]
            placed.append('<child symbol="%s" name="%s" x="%s" y="%s"/>' % (cls, o.get("name"), o.get("x"), o.get("y")))
        elif o.tag == "object":
            width, height = int(o.get("width", 60)), int(o.get("height", 44))
            cls = o.get("symbol", prefix) + "_" + o.get("name").split("=", 1)[-1].removesuffix("_TOOL")
            out += ['  <shape class="%sBox"><rect x="0" y="0" width="%d" height="%d" radius="6" fill="%s" line="#1a1410" thickness="2"/></shape>'
                    % (cls, width, height, o.get("colour")),
                    '  <text class="%sWord" font="DejaVu Sans" size="11" color="#1a1410" width="%d" height="16" align="center">%s</text>'
                    % (cls, width, o.get("word")),
                    '  <clip class="%s"><child symbol="%sBox" name="face"/><child symbol="%sWord" name="word" y="%d"/></clip>'
                    % (cls, cls, cls, (height - 16) // 2)]
            placed.append('<child symbol="%s" name="%s" x="%s" y="%s"/>' % (cls, o.get("name"), o.get("x"), o.get("y")))
    out.append('  <shape class="%sMote"><circle x="4" y="4" r="4" fill="#d8c8a8" alpha="0.6"/></shape>' % name)
    out.append('  <clip class="%sMoteLoop" frames="8"><child symbol="%sMote" name="mote">'
               '<key frame="1" y="0" tween="linear"/><key frame="8" y="24"/></child></clip>' % (name, name))
    out.append('  <clip class="%sDust_D"><child symbol="%sMoteLoop" name="loop"/></clip>' % (name, name))
    placed.append('<child symbol="%sDust_D" name="dust_D" x="700" y="60"/>' % name)
    out.append('  <clip class="%sRoom">%s</clip>' % (name, "".join(placed)))
    out.append('  <clip class="%sScene"><child symbol="%sBackdrop" name="background"/><child symbol="%sRoom" name="room"/>'
               '<child symbol="%sName" name="screenName" x="150" y="40"/></clip>' % (name, name, name, name))
    out.append("</package>")
    return "\n".join(out) + "\n"


def main(content):
    content = Path(content)
    docs = config_documents(content)
    entries = room_entries(content)
    descriptions = ET.parse(Path(__file__).with_name("sample_rooms.xml")).getroot()
    for scene in descriptions.findall("scene"):
        sid = scene.get("id")
        if sid not in entries:
            sys.exit(f"sample_rooms.xml: the scene \"{sid}\" is not in a room list")
        package = content / "packages" / (entries[sid][: -len(".zip")] + "/package.xml")
        package.parent.mkdir(parents=True, exist_ok=True)
        package.write_text(scene_package(scene))
    for room in descriptions.findall("room"):
        rid = room.get("id")
        if rid not in entries or rid not in docs:
            sys.exit(f"sample_rooms.xml: \"{rid}\" is not in a room list with its room file")
        package = content / "packages" / (entries[rid][: -len(".zip")] + "/package.xml")
        clips = clips_of(docs[rid])
        # Clips the code finds by name that are no items of the room file (dials, keys): a frame
        # label each, drawn like a stated item; a looping one (a fish on its round) plays its
        # labels on and on, four frames each.
        for clip in room.findall("clip"):
            labels = clip.get("labels").split()
            looping = clip.get("loop") == "true"
            clips.append((clip.get("name"), "loop" if looping else "item", labels, [looping] * len(labels)))
        # Frames an item's picture shows besides its states (the brush resting in a colour).
        for extra in room.findall("frames"):
            for i, (name, kind, labels, automatic) in enumerate(clips):
                if name == extra.get("item") and kind == "item":
                    more = extra.get("labels").split()
                    clips[i] = (name, kind, labels + more, automatic + [False] * len(more))
        decor = [d.get("name") for d in room.findall("decor")]
        places = {p.get("name"): (int(p.get("x")), int(p.get("y"))) for p in room.findall("place")}
        for state in room.findall("slow"):
            SLOW.setdefault((rid, state.get("item")), set()).update(state.get("states").split())
        for field in room.findall("text"):
            FIELDS.setdefault((rid, field.get("item")), []).append((field.get("clip"), field.get("fields", "txt").split()))
        if room.get("drawn") == "elsewhere":
            add_to_package(package, rid, clips, decor, places)
        else:
            package.parent.mkdir(parents=True, exist_ok=True)
            package.write_text(whole_package(rid, room.get("title", rid), clips, decor, places, room.get("backdrop")))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "content/sample")
