#!/usr/bin/env python3
"""Writes the lock maze's seven wall tables (src/puzzleAdventure/minigames/lock/LockWalls.h).

The maze stands upright in the lock's room clip; the chain's head is led through it from the top
left (279, 204) to the right edge. Each set is a list of convex quadrilaterals whose corners run
clockwise on the screen (y down). The walls are laid out as thick bars and ring sectors and then
cut into pieces until each set holds its count of rows. The art script draws the maze from the
header this writes, so the picture and the walls cannot drift apart.

The way through, as the position rules of the minigame expect it:
  set 1: lane A along the top, lane B back to the left, lane C to the right into the ring's
         opening at -134 degrees (the build zone x 460..535, y 285..360);
  set 4: the ring about (604, 399): a rim with openings at -134 and 50 degrees, an inner rim with
         openings at the same angles and a hub; turned by 110 degrees its openings face 156 and
         -24 degrees, the left passage and the way up to set 5;
  set 2: from the ring's opening at 50 degrees right along an upper corridor, down at the right
         and back to the left along a lower lane;
  set 3: the lower lane on to a shaft that climbs to the left passage, which ends at the ring;
  set 5: the curved passage from the ring's right side to the exit at the right;
  set 6: one block beside the ring;  set 7: the walls that close the exit behind the head.

    python3 scripts/make_lock_maze.py          # rewrites the header
"""

import math
import sys
from pathlib import Path

HEADER = Path(__file__).resolve().parent.parent / "src/puzzleAdventure/minigames/lock/LockWalls.h"
COUNTS = {1: 71, 2: 65, 3: 113, 4: 135, 5: 14, 6: 1, 7: 7}


def area2(q):
    """Twice the signed area in screen coordinates: positive when the corners run clockwise."""
    s = 0
    for i in range(4):
        x1, y1 = q[i]
        x2, y2 = q[(i + 1) % 4]
        s += x1 * y2 - x2 * y1
    return s


def clockwise(q):
    q = [(round(x), round(y)) for x, y in q]
    return q if area2(q) > 0 else [q[0], q[3], q[2], q[1]]


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def bar(p, q, t):
    """A bar of thickness t along p -> q, its thickness to the right of the way (on the screen)."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    n = math.hypot(dx, dy)
    nx, ny = -dy / n * t, dx / n * t
    return clockwise([p, q, (q[0] + nx, q[1] + ny), (p[0] + nx, p[1] + ny)])


def sector(r0, r1, a0, a1):
    """A piece of a ring between radii r0..r1 and angles a0..a1 (degrees, clockwise on screen)."""
    def at(r, a):
        return (r * math.cos(math.radians(a)), r * math.sin(math.radians(a)))
    return clockwise([at(r0, a0), at(r0, a1), at(r1, a1), at(r1, a0)])


def split_rect(r, pieces):
    """An upright rectangle cut along its length into pieces."""
    (x0, y0), (x1, _), (_, y1), _ = r
    out = []
    if x1 - x0 >= y1 - y0:
        for i in range(pieces):
            out.append(rect(round(x0 + (x1 - x0) * i / pieces), y0, round(x0 + (x1 - x0) * (i + 1) / pieces), y1))
    else:
        for i in range(pieces):
            out.append(rect(x0, round(y0 + (y1 - y0) * i / pieces), x1, round(y0 + (y1 - y0) * (i + 1) / pieces)))
    return out


def polyline(points, t, pieces_per_leg):
    out = []
    for (p, q), pieces in zip(zip(points, points[1:]), pieces_per_leg):
        for i in range(pieces):
            a = (p[0] + (q[0] - p[0]) * i / pieces, p[1] + (q[1] - p[1]) * i / pieces)
            b = (p[0] + (q[0] - p[0]) * (i + 1) / pieces, p[1] + (q[1] - p[1]) * (i + 1) / pieces)
            out.append(bar(a, b, t))
    return out


def fill(rows, count, cut):
    """Cuts the longest cuttable rows in two until the set holds `count` rows."""
    rows = list(rows)
    while len(rows) < count:
        best = max((i for i in range(len(rows)) if cut(rows[i])), key=lambda i: length(rows[i]))
        rows[best:best + 1] = halve(rows[best])
    assert len(rows) == count, (len(rows), count)
    return rows


def length(q):
    return max(math.dist(q[0], q[1]), math.dist(q[1], q[2]))


def halve(q):
    a, b, c, d = q
    if math.dist(a, b) >= math.dist(b, c):
        m1 = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        m2 = ((c[0] + d[0]) / 2, (c[1] + d[1]) / 2)
        return [clockwise([a, m1, m2, d]), clockwise([m1, b, c, m2])]
    m1 = ((b[0] + c[0]) / 2, (b[1] + c[1]) / 2)
    m2 = ((d[0] + a[0]) / 2, (d[1] + a[1]) / 2)
    return [clockwise([a, b, m1, m2]), clockwise([m2, m1, c, d])]


def is_upright(q):
    xs = {x for x, _ in q}
    ys = {y for _, y in q}
    return len(xs) == 2 and len(ys) == 2


def set1():
    rows = [rect(287, 213, 367, 221)]                       # lane A's floor, its first bar
    rows += split_rect(rect(367, 213, 527, 221), 2)         # the rest of lane A's floor; the drop at 527..598
    rows.append(rect(264, 140, 272, 440))                   # left border
    rows.append(rect(266, 140, 606, 150))                   # top border (10 px)
    rows.append(rect(272, 221, 287, 229))                   # the pocket under the start
    rows.append(rect(598, 150, 606, 270))                   # right border of lanes A and B
    rows += split_rect(rect(345, 270, 598, 278), 3)         # lane B's floor; the drop at 272..345
    rows.append(rect(455, 360, 463, 432))                   # closes lane C below the ring's build zone
    rows.append(rect(264, 432, 463, 440))                   # bottom border
    # Lane C's baffles: short posts that the head is led around.
    rows += [rect(380, 278, 388, 300), rect(420, 410, 428, 432), rect(330, 380, 338, 432)]
    # Lane A's and lane B's posts.
    rows += [rect(400, 195, 408, 213), rect(480, 195, 488, 213), rect(450, 258, 458, 270), rect(380, 258, 388, 270),
             rect(360, 278, 368, 296), rect(400, 372, 408, 432), rect(440, 340, 448, 432), rect(272, 340, 300, 348)]
    rows.append(clockwise([(272, 412), (292, 432), (280, 432), (272, 424)]))   # a chamfer in lane C's corner
    borders = (rect(264, 140, 272, 440), rect(266, 140, 606, 150))
    body = [r for r in rows[1:]]
    # The borders stay whole: the left one and the top one are single bars.
    return [rows[0]] + fill(body, COUNTS[1] - 1, lambda q: is_upright(q) and length(q) >= 14 and q not in borders)


RING_OPENINGS = (-134.0, 50.0)
RING_OPENING_HALF = 11.0
INNER_OPENING_HALF = 18.0


def arcs_between(openings, half):
    """The angle ranges of a rim outside its openings."""
    edges = sorted((a - half, a + half) for a in openings)
    out = []
    for (s0, e0), (s1, e1) in zip(edges, edges[1:] + [(edges[0][0] + 360, edges[0][1] + 360)]):
        out.append((e0, s1))
    return out


def ring_pieces(r0, r1, ranges, total):
    span = sum(b - a for a, b in ranges)
    out = []
    left = total
    for i, (a, b) in enumerate(ranges):
        n = left if i == len(ranges) - 1 else max(1, round(total * (b - a) / span))
        left -= n
        for k in range(n):
            out.append(sector(r0, r1, a + (b - a) * k / n, a + (b - a) * (k + 1) / n))
    return out


def set4():
    rows = [[(-111, -61), (-125, -61), (-125, -70), (-106, -69)]]     # the lip beside the upper opening
    outer = arcs_between(RING_OPENINGS, RING_OPENING_HALF)
    rows += ring_pieces(120, 132, outer, 72)
    rows += ring_pieces(60, 70, arcs_between(RING_OPENINGS, INNER_OPENING_HALF), 36)
    rows += ring_pieces(10, 25, [(0, 360)], 16)
    # Teeth on the rim, out to 145 px, between the openings.
    teeth = []
    for a, r in ((-60, 145), (-20, 138), (140, 138), (175, 138), (-170, 138), (15, 134), (120, 134), (-110, 134)):
        teeth.append(sector(131, r, a - 3, a + 3))
    rows += teeth
    rows += [sector(70, 120, -80 + 3 * k, -77 + 3 * k) for k in (0,)]               # a spoke on the far side
    rows += [sector(70, 120, 140, 143)]
    assert len(rows) == COUNTS[4], len(rows)
    return rows


def set2():
    rows = []
    rows += polyline([(712, 485), (770, 505), (946, 505)], 8, [3, 8])          # the upper corridor's ceiling
    rows += polyline([(664, 520), (660, 580)], 8, [3])                          # its left end, under the ring
    rows += polyline([(655, 580), (880, 580)], 8, [10])                         # the divider; the turn at 880..946
    rows.append(rect(946, 394, 954, 674))                                       # the right wall
    rows += split_rect(rect(607, 666, 954, 674), 12)                            # the floor
    rows += [rect(905, 505, 913, 530), rect(840, 640, 848, 666), rect(700, 640, 708, 666)]   # posts
    rows += polyline([(946, 640), (930, 666)], 6, [2])                          # a chamfer in the far corner
    return fill(rows, COUNTS[2], lambda q: length(q) >= 20)


def set3():
    rows = []
    rows += split_rect(rect(269, 416, 474, 424), 10)                            # the left passage's ceiling
    rows += split_rect(rect(387, 424, 395, 672), 10)                            # the shaft's left wall
    rows += split_rect(rect(455, 473, 463, 580), 5)                             # the shaft's right wall
    rows += polyline([(455, 465), (482, 468)], 8, [2])                          # the passage's floor to the ring
    rows += polyline([(463, 580), (646, 580)], 8, [10])                         # the lower lane's ceiling
    rows += polyline([(395, 664), (646, 664)], 8, [12])                         # the lower lane's floor
    rows += polyline([(277, 424), (300, 664)], 8, [6])                          # the far left, out of the chain's reach
    rows += polyline([(300, 664), (387, 664)], 8, [4])
    rows += polyline([(560, 640), (572, 664)], 6, [2])                          # a bump in the lane
    rows += polyline([(500, 588), (512, 604)], 6, [2])                          # a snag on the ceiling
    return fill(rows, COUNTS[3], lambda q: length(q) >= 16)


def set5():
    rows = [[(699, 315), (716, 287), (736, 268), (756, 260)]]                   # the curve's first piece
    rows += polyline([(756, 252), (800, 240), (850, 232), (900, 227), (968, 223)], 8, [2, 2, 1, 1])
    rows += polyline([(968, 300), (920, 298), (870, 300), (820, 305), (775, 315)], 8, [1, 2, 2, 2])
    return fill(rows, COUNTS[5], lambda q: length(q) >= 20)


def set6():
    return [[(730, 454), (733, 454), (723, 473), (719, 473)]]


def set7():
    rows = [[(958, 259), (1028, 319), (1020, 323), (957, 269)]]
    rows.append(rect(1056, 187, 1064, 404))
    rows.append(rect(960, 187, 1056, 195))
    rows += polyline([(960, 330), (1056, 330)], 8, [2])
    rows.append(rect(957, 396, 1056, 404))
    rows.append(clockwise([(1028, 319), (1056, 300), (1056, 310), (1032, 326)]))
    return rows


REGIONS = {1: (264, 606, 140, 440), 2: (607, 954, 394, 674), 3: (269, 646, 416, 672), 4: (-138, 132, -133, 132),
           5: (682, 968, 223, 315), 6: (719, 733, 454, 473), 7: (957, 1064, 187, 404)}


def check(table, rows):
    assert len(rows) == COUNTS[table], (table, len(rows))
    x0, x1, y0, y1 = REGIONS[table]
    for q in rows:
        for x, y in q:
            assert x0 <= x <= x1 and y0 <= y <= y1, ("out of its region", table, q)
    for q in rows:
        assert area2(q) > 0, (table, q)
        for i in range(4):
            (ax, ay), (bx, by), (cx, cy) = q[i], q[(i + 1) % 4], q[(i + 2) % 4]
            assert (bx - ax) * (cy - by) - (by - ay) * (cx - bx) > 0, ("not convex", table, q)


def main():
    tables = {1: set1(), 2: set2(), 3: set3(), 4: set4(), 5: set5(), 6: set6(), 7: set7()}
    out = ["#pragma once",
           "// The lock maze's walls, one table per wall set: each row the corners x1, y1 .. x4, y4 of one",
           "// convex quadrilateral in pixels, clockwise on the screen. Set 4 is the ring, relative to its",
           "// centre. Written by scripts/make_lock_maze.py (do not edit by hand); scripts/make_sample_art.py",
           "// draws the maze from this file.",
           "",
           "#include <array>",
           "",
           "namespace puzzleAdventure::minigames::lock {",
           "",
           "using WallRow = std::array<int, 8>;",
           "",
           "// clang-format off"]
    for t in sorted(tables):
        rows = tables[t]
        check(t, rows)
        out.append("inline constexpr std::array<WallRow, %d> POLYGONS%d = {{" % (len(rows), t))
        for q in rows:
            out.append("    {%s}," % ", ".join("%d, %d" % p for p in q))
        out.append("}};")
    out += ["// clang-format on", "", "}  // namespace puzzleAdventure::minigames::lock", ""]
    HEADER.parent.mkdir(parents=True, exist_ok=True)
    HEADER.write_text("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
