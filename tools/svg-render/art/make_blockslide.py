#!/usr/bin/env python3
"""Paints the block-slide board: the pieces (bars, square, rooms, bamboo rooms, cloud),
their highlight overlays and selection frames, the four slide arrows, the heroine's
top-down frames, the goal marker, petals and the four chapter pictures.

    python3 make_blockslide.py [OUT_DIR]     (default: resources/Image/blockslide)

One cell is 256 units. A piece of n cells along its length is n x 256 long, so the board
builder's sizing (tile width x n / picture width) gives it exactly n cells. Every piece
keeps a 6-unit margin inside its cells, so neighbours show a thin gap of paper between them.
The board is seen from above, so the heroine is drawn from above too: her vertical mirror
(walking up) is then the same figure walking the other way.
"""

import math
import os
import re
import sys

sys.dont_write_bytecode = True   # no caches beside the scripts

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import motifs as m  # noqa: E402
from svgkit import INK, PaintedSvg, Tone, flower_d, leaf_d, many_dots, mix, petal_d, rng_for  # noqa: E402

CELL = 256
LW = 6          # outline in the sprite canvas (4 design px at the size drawn)
DW = 3          # half-weight detail lines
GAP = 6         # paper margin inside the cell edge
HANJI_LIGHT, HANJI, HANJI_AGED, HANJI_SHADOW = "#fbf6ea", "#f4ead5", "#eadcbe", "#d9c7a1"
HIGHLIGHT = "#fffaf0"
WOOD, WOOD_LIGHT, WOOD_DARK = "#8a5a3b", "#a87550", "#6b4329"
BAMBOO, BAMBOO_JOINT, BAMBOO_LIGHT = "#5f8f3e", "#3f6b2a", "#9cc46a"
GOLD, GOLD_LIGHT, SEAL = "#e0a526", "#f6d36b", "#b8322a"
BRASS = "#b88a3a"
CLOUD, CLOUD_SHADOW = "#fbf6ea", "#c3cfdb"
JACKET, SKIRT, HAIR, SKIN = "#f2c14e", "#c8323c", "#2e2220", "#f6d9bf"


def P(x, y):
    return "%.1f %.1f" % (x, y)


def shadow(s, cx, cy, rx, ry):
    s.ellipse(cx, cy, rx, ry, fill=INK, opacity=0.18)


# ---- rooms -------------------------------------------------------------------
# The room picture is drawn with its opening at the bottom; the board turns it.

DOOR0, DOOR1 = 80, 176       # the doorway: the middle 96 units of the bottom wall
WALL = 24           # the same wall thickness as the rooms of the sliding board


def wall_d(o=GAP, t=WALL):
    a, b = o, CELL - o
    return ("M %d %d L %d %d L %d %d L %d %d L %d %d L %d %d L %d %d L %d %d L %d %d L %d %d L %d %d "
            "L %d %d Z" % (DOOR0, b, a, b, a, a, b, a, b, b, DOOR1, b, DOOR1, b - t, b - t, b - t,
                           b - t, a + t, a + t, a + t, a + t, b - t, DOOR0, b - t))


def floor(s, fill_mid=HANJI_LIGHT, fill_edge=HANJI_AGED):
    # no outline of its own: the walls outline the room, and the doorway stays open
    s.rect(GAP, GAP, CELL - 2 * GAP, CELL - 2 * GAP, rx=10,
           fill=s.radial(CELL / 2, CELL / 2, 150, [(0, fill_mid), (0.7, HANJI), (1, fill_edge)]))
    # ondol floor papers: faint seams
    s.path("M 30 100 L 226 100 M 30 170 L 226 170 M 128 30 L 128 100 M 90 100 L 90 170 M 170 170 "
           "L 170 226", stroke=HANJI_SHADOW, width=DW, opacity=0.8)


def doorway(s):
    """The open side: the floor runs out to the cell edge between two dark posts."""
    s.path("M %d %d L %d %d" % (DOOR0 + 8, CELL - GAP - 4, DOOR1 - 8, CELL - GAP - 4), stroke=HANJI_SHADOW,
           width=DW)
    for x in (DOOR0 - 14, DOOR1 - 8):
        s.rect(x, CELL - GAP - WALL - 8, 22, WALL + 8, fill=WOOD_DARK, stroke=INK, width=DW, rx=3)


def room(s):
    floor(s)
    s.path(wall_d(), fill=s.linear(0, 0, CELL, CELL, [(0, WOOD_LIGHT), (1, WOOD_DARK)]),
           stroke=INK, width=LW)
    grain = ("M 40 18 L 120 18 M 150 20 L 220 20 M 18 60 L 18 130 M 20 160 L 20 220 M 238 50 L 238 120 "
             "M 236 150 L 236 210 M 30 240 L 66 240 M 190 240 L 226 240")
    s.path(grain, stroke=WOOD_DARK, width=DW, opacity=0.8)
    doorway(s)
    s.path("M 18 16 L 60 16", stroke=HIGHLIGHT, width=DW, opacity=0.6)


def bamboo_pole(s, x0, y0, x1, y1, w, joints=3):
    """One bamboo pole between two points, with joints (half weight)."""
    horiz = abs(x1 - x0) > abs(y1 - y0)
    if horiz:
        s.rect(min(x0, x1), y0 - w / 2, abs(x1 - x0), w, rx=w / 2,
               fill=s.linear(0, y0 - w / 2, 0, y0 + w / 2,
                             [(0, BAMBOO_LIGHT), (0.5, BAMBOO), (1, BAMBOO_JOINT)]),
               stroke=INK, width=LW)
        d = " ".join("M %s l 0 %.1f" % (P(min(x0, x1) + abs(x1 - x0) * (k + 1) / (joints + 1), y0 - w / 2 + 2), w - 4)
                     for k in range(joints))
    else:
        s.rect(x0 - w / 2, min(y0, y1), w, abs(y1 - y0), rx=w / 2,
               fill=s.linear(x0 - w / 2, 0, x0 + w / 2, 0,
                             [(0, BAMBOO_LIGHT), (0.5, BAMBOO), (1, BAMBOO_JOINT)]),
               stroke=INK, width=LW)
        d = " ".join("M %s l %.1f 0" % (P(x0 - w / 2 + 2, min(y0, y1) + abs(y1 - y0) * (k + 1) / (joints + 1)), w - 4)
                     for k in range(joints))
    if joints:
        s.path(d, stroke=BAMBOO_JOINT, width=DW)


def bamboo_room(s, variant):
    """A room walled with bamboo: it never moves. Four variants so a board of them is lively."""
    rng = rng_for("bamboo%d" % variant)
    if variant == 3:
        floor(s, fill_mid="#efe4c4", fill_edge="#dccb9c")
        weave = " ".join("M 34 %d L 222 %d" % (y, y) for y in range(44, 226, 18))
        s.path(weave, stroke="#c9b27a", width=DW, opacity=0.7)
    else:
        floor(s)
    w = 24 if variant != 2 else 20
    o = GAP + w / 2
    b = CELL - GAP - w / 2
    bamboo_pole(s, o, o, o, b, w, joints=3)
    bamboo_pole(s, b, o, b, b, w, joints=3)
    bamboo_pole(s, o - 4, o, b + 4, o, w, joints=2)
    bamboo_pole(s, o - 4, b, DOOR0, b, w, joints=0)
    bamboo_pole(s, DOOR1, b, b + 4, b, w, joints=0)

    if variant == 2:
        # a second, thinner row inside
        bamboo_pole(s, o + 22, o + 20, o + 22, b - 20, 14, joints=2)
        bamboo_pole(s, b - 22, o + 20, b - 22, b - 20, 14, joints=2)
    # lashings at the corners
    ties = " ".join("M %s l 10 10 M %s l 10 -10" % (P(x - 5, y - 5), P(x - 5, y + 5))
                    for x, y in ((o, o), (b, o), (o, b), (b, b)))
    s.path(ties, stroke="#a8783a", width=DW + 1)
    if variant in (1, 2):
        cx, cy = (o + 6, o + 6) if variant == 1 else (b - 6, o + 6)
        sign = 1 if variant == 1 else -1
        leaves = " ".join(leaf_d(cx, cy, 58, a, 0.2) for a in (20 * sign + (0 if sign > 0 else 180),
                                                                 50 * sign + (0 if sign > 0 else 180),
                                                                 75 * sign + (0 if sign > 0 else 180)))
        s.path(leaves, fill="#6fa04a", stroke=INK, width=DW)
    if variant == 0:
        # a bamboo shoot on the floor
        s.path("M 150 190 q 8 -36 22 -50 q -2 30 -8 50 Z", fill="#9cc46a", stroke=INK, width=DW)
    _ = rng


# ---- bars and the square -----------------------------------------------------

def chest(s, n):
    """A horizontal bar of n cells: a long wooden chest (bandaji) seen from above."""
    L = n * CELL
    x0, y0, x1, y1 = GAP, GAP + 10, L - GAP, CELL - GAP - 10
    shadow(s, L / 2, CELL - GAP - 4, L / 2 - 20, 12)
    s.rect(x0, y0, x1 - x0, y1 - y0, rx=14,
           fill=s.linear(0, y0, 0, y1, [(0, WOOD_LIGHT), (1, WOOD_DARK)]), stroke=INK, width=LW)
    # the lid's rim
    s.rect(x0 + 18, y0 + 18, x1 - x0 - 36, y1 - y0 - 36, rx=8, fill=None, stroke=WOOD_DARK, width=DW)
    grain = []
    for k in range(n * 3):
        gx = x0 + 40 + k * (x1 - x0 - 80) / max(1, n * 3 - 1)
        grain.append("M %.1f %d q 20 %d 0 %d" % (gx, y0 + 34, 30, 140))
    s.path(" ".join(grain), stroke=WOOD_DARK, width=DW, opacity=0.5)
    # brass fittings: corner plates and one butterfly lock in every cell
    plates = []
    for x, y, sx, sy in ((x0, y0, 1, 1), (x1, y0, -1, 1), (x0, y1, 1, -1), (x1, y1, -1, -1)):
        plates.append("M %s l %d 0 l %d %d l %d %d l 0 %d Z" % (P(x + 4 * sx, y + 4 * sy), 40 * sx,
                                                                 -14 * sx, 14 * sy, -12 * sx, 12 * sy, -26 * sy))
    s.path(" ".join(plates), fill=BRASS, stroke=INK, width=DW)
    for k in range(n):
        cx = k * CELL + CELL / 2
        cy = CELL / 2
        s.path("M %s q 22 -30 40 0 q -18 30 -40 0 q -22 -30 -40 0 q 18 30 40 0 Z" % P(cx, cy),
               fill=BRASS, stroke=INK, width=DW)
        s.circle(cx, cy, 7, fill=GOLD_LIGHT, stroke=INK, width=DW)
    s.path("M %s L %s" % (P(x0 + 30, y0 + 8), P(x0 + 30 + min(200, L * 0.25), y0 + 8)), stroke=HIGHLIGHT,
           width=DW, opacity=0.6)


def bar(n, vertical):
    L = n * CELL
    if not vertical:
        s = PaintedSvg(L, CELL)
        chest(s, n)
        return s
    s = PaintedSvg(CELL, L)
    # the same chest turned a quarter: its top edge becomes the left, so the light stays top-left
    s.group_open("translate(0,%d) rotate(-90)" % L)
    chest(s, n)
    s.group_close()
    return s


def square():
    """The 2 x 2 square: a stone platform of sauce jars (jangdokdae) seen from above."""
    S = 2 * CELL
    s = PaintedSvg(S, S)
    shadow(s, S / 2, S - GAP - 6, S / 2 - 30, 14)
    s.rect(GAP, GAP, S - 2 * GAP, S - 2 * GAP, rx=26,
           fill=s.linear(0, 0, S, S, [(0, "#c9bfae"), (1, "#9c907e")]), stroke=INK, width=LW)
    stones = ("M 60 20 L 60 120 M 20 200 L 150 200 M 300 20 L 300 90 M 380 140 L 492 140 M 200 360 "
              "L 200 492 M 20 330 L 120 330 M 330 420 L 492 420 M 420 300 L 420 420")
    s.path(stones, stroke="#857a6a", width=DW)
    for cx, cy, r in ((150, 150, 92), (362, 150, 84), (150, 362, 84), (362, 362, 92)):
        shadow(s, cx + 8, cy + 10, r, r * 0.9)
        s.circle(cx, cy, r, fill=s.radial(cx - r * 0.35, cy - r * 0.35, r * 1.5,
                                          [(0, "#9a5a3a"), (1, "#5a3322")]), stroke=INK, width=LW)
        s.circle(cx, cy, r * 0.62, fill=s.radial(cx - r * 0.2, cy - r * 0.2, r * 0.8,
                                                 [(0, "#7a4a32"), (1, "#4a2a1c")]), stroke=INK, width=DW)
        s.circle(cx, cy, r * 0.16, fill="#3b2a20", stroke=INK, width=DW)
        s.path("M %s q %.1f %.1f %.1f %.1f" % (P(cx - r * 0.7, cy - r * 0.25), r * 0.15, -r * 0.45,
                                               r * 0.55, -r * 0.5), stroke=HIGHLIGHT, width=DW + 2,
               opacity=0.55)
    return s


# ---- cloud -------------------------------------------------------------------

def cloud_shape(cx, cy, r, puff=0.0, stretch=1.0):
    """The five-lobed auspicious cloud as one outline path."""
    lobes = [(-0.55, 0.05, 0.42), (-0.2, -0.32, 0.46), (0.28, -0.3, 0.44), (0.6, 0.08, 0.38),
             (0.05, 0.3, 0.5)]
    d = []
    for k, (lx, ly, lr) in enumerate(lobes):
        rr = r * lr * (1 + puff * math.sin(k * 1.7 + 1))
        x = cx + lx * r * stretch
        y = cy + ly * r
        d.append("M %s a %.1f %.1f 0 1 0 %.1f 0 a %.1f %.1f 0 1 0 %.1f 0" %
                 (P(x - rr, y), rr, rr, 2 * rr, rr, rr, -2 * rr))
    return " ".join(d)


def cloud_frame(puff=0.0, stretch=1.0, dx=0.0, trails=0):
    s = PaintedSvg(CELL, CELL)
    cx, cy, r = CELL / 2 + dx, CELL / 2 + 6, 104
    shadow(s, CELL / 2, 216, 86, 14)
    d = cloud_shape(cx, cy, r, puff, stretch)
    # a double-weight ink under the fill leaves one outline around the whole cloud
    s.path(d, fill=CLOUD, stroke=INK, width=2 * LW)
    s.path(d, fill=s.linear(0, cy - r, 0, cy + r, [(0, CLOUD), (0.65, CLOUD), (1, CLOUD_SHADOW)]))
    curls = ("M %s q 18 -26 40 -6 q 10 14 -6 20 M %s q 14 -20 34 -6 q 8 12 -6 16" %
             (P(cx - 62 * stretch, cy + 14), P(cx + 20 * stretch, cy - 18)))
    s.path(curls, stroke=INK, width=DW)
    s.path("M %s q 20 -22 48 -18" % P(cx - 50 * stretch, cy - 40), stroke=HIGHLIGHT, width=DW + 2,
           opacity=0.7)
    for k in range(trails):
        y = cy - 30 + k * 34
        s.path("M %s l %.1f 0" % (P(cx + r * stretch * 0.9 + 8, y), 26 + 10 * k), stroke=CLOUD_SHADOW,
               width=LW)
    return s


# ---- highlight overlays and selection frames --------------------------------

def overlay(w, h, room_shape=False):
    """What flashes over a piece when it is chosen and then fades: a warm paper-white wash
    with a gold rim. Half transparent, so the piece shows through even at full strength."""
    s = PaintedSvg(w, h)
    if room_shape:
        s.path(wall_d(), fill=GOLD_LIGHT, stroke=GOLD, width=LW, opacity=0.75)
        s.rect(GAP + WALL, GAP + WALL, CELL - 2 * (GAP + WALL), CELL - 2 * (GAP + WALL) + WALL,
               fill=HIGHLIGHT, opacity=0.45)
    else:
        s.rect(GAP, GAP, w - 2 * GAP, h - 2 * GAP, rx=16, fill=s.radial(w / 2, h / 2, max(w, h) * 0.6,
               [(0, HIGHLIGHT, 0.55), (1, GOLD_LIGHT, 0.65)]), stroke=GOLD, width=LW)
    return s


def select_frame(w, h):
    """The selection frame: a gold brush border with ink corner ticks, clear inside."""
    s = PaintedSvg(w, h)
    s.rect(3, 3, w - 6, h - 6, rx=18, fill=None, stroke=INK, width=LW + 8)
    s.rect(3, 3, w - 6, h - 6, rx=18, fill=None, stroke=GOLD_LIGHT, width=8)
    ticks = []
    k = 44
    for x, y, sx, sy in ((3, 3, 1, 1), (w - 3, 3, -1, 1), (3, h - 3, 1, -1), (w - 3, h - 3, -1, -1)):
        ticks.append("M %s l %d 0 M %s l 0 %d" % (P(x, y + 14 * sy), k * sx, P(x + 14 * sx, y), k * sy))
    s.path(" ".join(ticks), stroke=SEAL, width=LW)
    return s


def arrow(direction):
    """A seal-red brush arrow on a paper disc (128 x 128), pointing one way."""
    s = PaintedSvg(128, 128)
    s.circle(64, 66, 54, fill=INK, opacity=0.18)
    s.circle(64, 62, 54, fill=s.radial(48, 44, 80, [(0, HANJI_LIGHT), (1, HANJI_AGED)]), stroke=INK,
             width=LW)
    ang = {"left": 180, "right": 0, "up": -90, "down": 90}[direction]
    s.group_open("translate(64,62) rotate(%d)" % ang)
    s.path("M -30 -9 L 6 -9 L 6 -26 L 34 0 L 6 26 L 6 9 L -30 9 Q -36 0 -30 -9 Z", fill=SEAL,
           stroke=INK, width=LW)
    s.path("M -22 -3 L 4 -3", stroke=HIGHLIGHT, width=DW, opacity=0.6)
    s.group_close()
    return s


# ---- the heroine, seen from above --------------------------------------------
# Figure inside x 48..208, y 32..216 of the 256 canvas. Her face is toward the viewer's
# bottom in the front frames and toward the left in the side frames.

def tisa_front(step, goal=None, blink=False, bob=0):
    """Walking down the screen (facing the viewer's bottom). step: -1, 0, 1 (which foot
    leads); bob lifts the body (not the feet) on the passing frames."""
    s = PaintedSvg(CELL, CELL)
    cx = 128
    shadow(s, cx, 200, 58, 14)
    # feet peeking below the skirt: the leading foot well out, the other tucked back
    for side in (-1, 1):
        fy = 196 + (16 if step == side else 0) - (10 if step == -side else 0)
        s.ellipse(cx + side * 20, fy, 11, 14, fill="#5a3a2e", stroke=INK, width=LW)
    s.group_open("translate(0 %d)" % bob)
    # the skirt: a wide bell seen from above, its hem swinging with the legs
    sway = 10 * step
    s.path("M %s Q %s %s Q %s %s Q %s %s Z" % (P(cx - 40, 120), P(cx - 66 + sway, 186), P(cx + sway, 196),
                                                P(cx + 66 + sway, 186), P(cx + 40, 120), P(cx, 110), P(cx - 40, 120)),
           fill=s.linear(0, 110, 0, 200, [(0, "#d8484f"), (1, "#a8282f")]), stroke=INK, width=LW)
    s.path("M %s q %d 30 %d 60 M %s q %d 30 %d 56" % (P(cx - 14, 132), -6 + sway, -10 + sway,
                                                      P(cx + 14, 132), 6 + sway, 10 + sway),
           stroke="#8c1f26", width=DW)
    # arms swinging
    for side in (-1, 1):
        swing = 18 * step * side
        s.path("M %s q %d %d %d %d" % (P(cx + side * 36, 104), side * 14, 20 + swing, side * 10, 40 + swing),
               stroke=INK, width=18 + 2 * LW)
        s.path("M %s q %d %d %d %d" % (P(cx + side * 36, 104), side * 14, 20 + swing, side * 10, 40 + swing),
               stroke=JACKET, width=18)
        s.circle(cx + side * 46, 146 + swing, 9, fill=SKIN, stroke=INK, width=DW)
    # jacket (jeogori) with the red ribbon tie
    s.path("M %s Q %s %s L %s Q %s %s Z" % (P(cx - 44, 124), P(cx - 48, 92), P(cx, 88),
                                            P(cx, 88), P(cx + 48, 92), P(cx + 44, 124)),
           fill=s.linear(0, 86, 0, 126, [(0, "#f8d478"), (1, JACKET)]), stroke=INK, width=LW)
    s.path("M %s l -16 22 M %s l 14 26" % (P(cx, 108), P(cx, 108)), stroke=SKIRT, width=LW + 1)
    # the braid, drawn after the head below: it falls over her right shoulder
    # head: mostly hair from above, the face a crescent toward the bottom
    s.circle(cx, 64, 40, fill=HAIR, stroke=INK, width=LW)
    s.path("M %s Q %s %s Q %s %s Q %s %s Z" % (P(cx - 36, 74), P(cx - 30, 104), P(cx, 104),
                                               P(cx + 30, 104), P(cx + 36, 74), P(cx, 86), P(cx - 36, 74)),
           fill=SKIN, stroke=INK, width=LW)
    s.path(many_dots([(cx - 24, 98, 5), (cx + 24, 98, 5)]), fill="#f0a0a0", opacity=0.8)
    if blink:
        s.path("M %s l 10 0 M %s l 10 0" % (P(cx - 20, 92), P(cx + 10, 92)), stroke=INK, width=DW + 1)
    else:
        s.path(many_dots([(cx - 14, 92, 5), (cx + 14, 92, 5)]), fill=INK)
    s.path("M %s q 8 -14 22 -16" % P(cx - 26, 46), stroke=HIGHLIGHT, width=DW + 1, opacity=0.5)
    braid = "M %s q %d 20 %d 44" % (P(cx + 30, 72), 16 + 6 * step, 14 + 12 * step)
    s.path(braid, stroke=INK, width=14 + 2 * LW)
    s.path(braid, stroke=HAIR, width=14)
    bx, by = cx + 44 + 12 * step, 118
    s.path("M %s l -12 10 l 24 0 Z" % P(bx, by), fill=SKIRT, stroke=INK, width=DW)
    s.group_close()
    if goal:
        _sparkles(s, goal)
    return s


def tisa_side(step, bob=0):
    """Walking left along the screen, seen from above (mirrored by the game to walk right)."""
    s = PaintedSvg(CELL, CELL)
    cy = 128
    shadow(s, 132, 196, 60, 14)
    # feet: one reaching forward, one pushing back, in turn
    for k in (-1, 1):
        fx = 120 + k * 32 * step if step else 120 + k * 4
        s.ellipse(fx - 8, 176 + k * 10, 14, 9, fill="#5a3a2e", stroke=INK, width=LW)
    s.group_open("translate(0 %d)" % bob)
    # skirt bell, trailing a little behind, its hem swinging with the legs
    s.path("M %s Q %s %s Q %s %s Q %s %s Z" % (P(104, 96), P(80 - 8 * step, 150), P(100 - 10 * step, 188),
                                                P(150 - 6 * step, 196), P(176 + 8 * step, 150 + 6 * step),
                                                P(150, 100), P(104, 96)),
           fill=s.linear(0, 96, 0, 196, [(0, "#d8484f"), (1, "#a8282f")]), stroke=INK, width=LW)
    s.path("M 118 116 q -10 30 -6 62 M 140 114 q 6 30 2 64", stroke="#8c1f26", width=DW)
    # the near arm swinging
    swing = 22 * step
    s.path("M %s q %d 16 %d 36" % (P(124, 100), -10 - swing, -16 - swing), stroke=INK, width=18 + 2 * LW)
    s.path("M %s q %d 16 %d 36" % (P(124, 100), -10 - swing, -16 - swing), stroke=JACKET, width=18)
    s.circle(108 - swing, 138, 9, fill=SKIN, stroke=INK, width=DW)
    # jacket
    s.path("M 100 112 Q 96 80 128 76 Q 160 80 158 112 Q 130 122 100 112 Z",
           fill=s.linear(0, 76, 0, 120, [(0, "#f8d478"), (1, JACKET)]), stroke=INK, width=LW)
    s.path("M 110 96 l -14 10 M 110 96 l -8 18", stroke=SKIRT, width=LW)
    # braid trailing behind her (to the right), swinging
    s.path("M %s q 40 %d 70 %d" % (P(150, 58), 6 + 14 * step, -4 - 16 * step), stroke=INK, width=16 + 2 * LW)
    s.path("M %s q 40 %d 70 %d" % (P(150, 58), 6 + 14 * step, -4 - 16 * step), stroke=HAIR, width=16)
    s.path("M %s l 14 -12 l 0 24 Z" % P(218, 54 - 16 * step), fill=SKIRT, stroke=INK, width=DW)
    # head, face toward the left
    s.circle(130, 56, 40, fill=HAIR, stroke=INK, width=LW)
    s.path("M 104 26 Q 80 40 84 58 L 78 64 L 86 68 Q 90 86 112 88 Q 124 58 104 26 Z", fill=SKIN,
           stroke=INK, width=LW)
    s.circle(98, 54, 5, fill=INK)
    s.circle(96, 70, 5, fill="#f0a0a0", opacity=0.8)
    s.path("M 120 28 q 14 -8 28 -4", stroke=HIGHLIGHT, width=DW + 1, opacity=0.5)
    s.group_close()
    return s


def _sparkles(s, k):
    """Gold sparkles around her for the goal animation (k grows 1..5)."""
    rng = rng_for("spark%d" % k)
    d = []
    for i in range(3 + k):
        a = math.radians(i * 360 / (3 + k) + k * 17)
        r = 64 + 7 * k
        x, y = 128 + math.cos(a) * r * 0.9, 120 + math.sin(a) * r * 0.8
        sz = 10 + rng.uniform(0, 8)
        d.append("M %s L %s L %s L %s L %s L %s L %s L %s Z" %
                 (P(x, y - sz), P(x + sz * 0.25, y - sz * 0.25), P(x + sz, y), P(x + sz * 0.25, y + sz * 0.25),
                  P(x, y + sz), P(x - sz * 0.25, y + sz * 0.25), P(x - sz, y), P(x - sz * 0.25, y - sz * 0.25)))
    s.path(" ".join(d), fill=GOLD_LIGHT, stroke=INK, width=DW)


# ---- goal marker -------------------------------------------------------------

def goal(frame):
    """A round moon-gate seen from above, gold light breathing inside it."""
    s = PaintedSvg(CELL, CELL)
    glow = [0.55, 0.75, 0.95, 0.75][frame]
    s.circle(128, 128, 110, fill=s.radial(128, 128, 110, [(0, GOLD_LIGHT, glow), (0.7, GOLD_LIGHT, glow * 0.4),
                                                          (1, GOLD_LIGHT, 0)]))
    ring = ("M 128 38 a 90 90 0 1 0 0.1 0 Z M 128 62 a 66 66 0 1 1 -0.1 0 Z")
    s.path(ring, fill=s.linear(0, 38, 0, 218, [(0, "#a87550"), (1, "#6b4329")]), stroke=INK, width=LW,
           extra='fill-rule="evenodd"')
    s.circle(128, 128, 66, fill=s.radial(110, 110, 90, [(0, "#fff2c0"), (1, GOLD_LIGHT)]), opacity=0.55 + 0.1 * frame)
    tiles = " ".join("M %s L %s" % (P(128 + math.cos(math.radians(a)) * 68, 128 + math.sin(math.radians(a)) * 68),
                                    P(128 + math.cos(math.radians(a)) * 88, 128 + math.sin(math.radians(a)) * 88))
                     for a in range(0, 360, 30))
    s.path(tiles, stroke=WOOD_DARK, width=DW)
    # a glint that turns round the gate
    a = math.radians(-120 + frame * 90)
    s.path(petal_d(128 + math.cos(a) * 78, 128 + math.sin(a) * 78, 14, frame * 45), fill=HIGHLIGHT,
           stroke=INK, width=DW)
    return s


# ---- petals ------------------------------------------------------------------

PETAL_COLOURS = ["#d97a93", "#f3c1cf", "#d97a93", "#f3c1cf"]


def petal(k):
    s = PaintedSvg(64, 64)
    ang = [0, 25, -30, 60][k]
    size = 34
    # the petal's tip placed so its middle sits on the canvas centre, whatever its turn
    sa, ca = math.sin(math.radians(ang)), math.cos(math.radians(ang))
    tx, ty = 32 - 0.58 * size * sa, 32 + 0.58 * size * ca
    s.path(petal_d(tx, ty, size, ang), fill=PETAL_COLOURS[k], stroke=INK, width=3)
    s.path("M %s l %s" % (P(tx + 0.3 * size * sa, ty - 0.3 * size * ca), P(0.4 * size * sa, -0.4 * size * ca)),
           stroke=HIGHLIGHT, width=2, opacity=0.6)
    return s


def petal_cluster(k):
    """A loose drift of petals (640 x 360) that a petal sprite carries down the screen."""
    s = PaintedSvg(640, 360)
    rng = rng_for("cluster%d" % k)
    d1, d2 = [], []
    for i in range(10):
        x, y = rng.uniform(30, 610), rng.uniform(30, 330)
        (d1 if i % 2 else d2).append(petal_d(x, y, rng.uniform(14, 22), rng.uniform(0, 360)))
    s.path(" ".join(d1), fill="#f3c1cf", stroke=INK, width=3)
    s.path(" ".join(d2), fill="#d97a93", stroke=INK, width=3)
    return s


# ---- chapter pictures --------------------------------------------------------

def diorama_frame(s, accent):
    """A paper diorama's box: cut-paper layers at top and bottom inside a wooden frame."""
    W, H = m.W, m.H
    # scalloped paper layers (the cut edges of the diorama)
    for k, (y, col) in enumerate(((70, "#f4ead5"), (40, "#eadcbe"))):
        d = "M -10 -10 L %d -10 L %d %d" % (W + 10, W + 10, y)
        x = W + 10
        while x > -10:
            d += " q -40 36 -80 0"
            x -= 80
        d += " Z"
        s.path(d, fill=col, stroke=INK)
    for k, (y, col) in enumerate(((1000, "#eadcbe"), (1030, "#d9c7a1"))):
        d = "M -10 %d" % (H + 10)
        d += " L -10 %d" % y
        x = -10
        while x < W + 10:
            d += " q 50 -30 100 0"
            x += 100
        d += " L %d %d Z" % (W + 10, H + 10)
        s.path(d, fill=col, stroke=INK)
    # the wooden box edge
    s.path("M 0 0 L %d 0 L %d %d L 0 %d Z M 28 28 L 28 %d L %d %d L %d 28 Z" %
           (W, W, H, H, H - 28, W - 28, H - 28, W - 28),
           fill=s.linear(0, 0, W, H, [(0, WOOD_LIGHT), (1, WOOD_DARK)]), stroke=INK, extra='fill-rule="evenodd"')
    s.path("M 14 40 L 14 %d M %d 40 L %d %d" % (H - 40, W - 14, W - 14, H - 40), stroke=accent, width=4,
           opacity=0.8)


def paper_cut(s, dx=7, dy=9):
    """Give every filled shape of the page a soft offset shadow, so its layers read as cut
    paper standing in a box. The sky and the page-wide washes stay flat."""
    out = []
    for el in s.body:
        flat = (not el.startswith(("<path", "<rect", "<circle", "<ellipse")) or 'fill="none"' in el
                or 'width="1920"' in el or 'opacity="' in el or "url(#" in el)
        if not flat:
            shade = re.sub(r'fill="[^"]*"', 'fill="%s"' % INK, el, count=1)
            shade = re.sub(r' stroke="[^"]*" stroke-width="[^"]*" stroke-linejoin="round" '
                           r'stroke-linecap="round"', "", shade)
            shade = shade.replace("/>", ' opacity="0.16" transform="translate(%d,%d)"/>' % (dx, dy), 1)
            out.append(shade)
            s.shapes += 1
        out.append(el)
    s.body = out


def chapter_picture(k):
    """Block-slide chapter k: the story chapter's motifs, one step darker, as a paper diorama."""
    import make_backgrounds as bg
    source, accent = {1: (bg.c1, "#f2c14e"), 2: (bg.c4, "#d97a93"), 3: (bg.c6, "#6f93b8"),
                      4: (bg.c7, "#c8552b")}[k]
    bg.PAGE_TONE = (0.2, 0.1)   # one step darker than the story page, without its weather
    try:
        s = source(0)
    finally:
        bg.PAGE_TONE = None
    paper_cut(s)
    diorama_frame(s, accent)   # the diorama's layers go on top of the page
    return s


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..", "resources", "Image", "blockslide")
    pics = {}
    pics["room"] = PaintedSvg(CELL, CELL)
    room(pics["room"])
    for k in range(4):
        s = PaintedSvg(CELL, CELL)
        bamboo_room(s, k)
        pics["bamboo_%d" % k] = s
    for n in (2, 3, 4):
        pics["bar_h%d" % n] = bar(n, False)
        pics["bar_v%d" % n] = bar(n, True)
        pics["overlay_h%d" % n] = overlay(n * CELL, CELL)
        pics["overlay_v%d" % n] = overlay(CELL, n * CELL)
        pics["frame_h%d" % n] = select_frame(n * CELL, CELL)
        pics["frame_v%d" % n] = select_frame(CELL, n * CELL)
    pics["square"] = square()
    pics["overlay_square"] = overlay(2 * CELL, 2 * CELL)
    pics["frame_square"] = select_frame(2 * CELL, 2 * CELL)
    pics["overlay_room"] = overlay(CELL, CELL, room_shape=True)
    pics["overlay_cell"] = overlay(CELL, CELL)
    pics["frame_cell"] = select_frame(CELL, CELL)
    for d in ("left", "right", "up", "down"):
        pics["arrow_%s" % d] = arrow(d)
    pics["cloud_idle_0"] = cloud_frame(0.0)
    pics["cloud_idle_1"] = cloud_frame(0.06)
    pics["cloud_move_0"] = cloud_frame(0.0, 1.08, -6, trails=2)
    pics["cloud_move_1"] = cloud_frame(0.08, 1.12, -10, trails=3)
    pics["cloud_move_2"] = cloud_frame(0.04, 1.06, -4, trails=2)
    pics["tisa/idle_0"] = tisa_front(0)
    pics["tisa/idle_1"] = tisa_front(0, blink=True)
    for i, st in enumerate((1, 0, -1, 0)):
        pics["tisa/front_%d" % i] = tisa_front(st, bob=0 if st else -4)
        pics["tisa/side_%d" % i] = tisa_side(st, bob=0 if st else -4)
    for i in range(6):
        pics["tisa/goal_%d" % i] = tisa_front(0, goal=i + 1, blink=(i == 5))
    for i in range(4):
        pics["goal_%d" % i] = goal(i)
        pics["petal_%d" % i] = petal(i)
    for i in range(2):
        pics["petal_cluster_%d" % i] = petal_cluster(i)
    for k in range(1, 5):
        pics["chapter_%d" % k] = chapter_picture(k)
    for name, s in pics.items():
        path = os.path.join(out, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        s.save(path)
        print("%s %d shapes" % (name, s.shapes))


if __name__ == "__main__":
    main()
