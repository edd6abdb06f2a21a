#!/usr/bin/env python3
"""Draws the menus: the main menu's painting and title picture (and its all-stars variant
Image/title_YT2560), the chapter selects' desks, page frames, cover pages and locks, stage
buttons, stars and stamps, pop-up panels and plates, the ink and blood splashes, the
gallery frames, credit cards, badges, control pictures and the loading screens' figures,
with their animation controllers in Anim/menus. No words in any picture: every word is a
label. Writes its rows of resources/Image/manifest.tsv and keeps the others.

    tools/svg-render/art/menus.py [RESOURCES_DIR]"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import pieces  # noqa: E402
from svgkit import (INK, PAPER, PAPER_AGED, PAPER_LIGHT, PAPER_SHADOW, SEAL, GOLD, GOLD_LIGHT, Svg,  # noqa: E402
                    blob, circle, ellipse, line, path, poly, rect, star_points, f)

SW = 4
WOOD = ("#a87550", "#8a5a3b", "#6b4329")
HEADER = "path\tslot\tsize\tnote"
OURS = ("Image/menus/", "Image/title_YT2560", "Anim/menus/")


# ------------------------------------------------------------------ shared pieces

def cloud(svg, cx, cy, s, fill=PAPER_LIGHT, sw=SW, shade="#c3cfdb"):
    """The five-lobed auspicious cloud of folk painting."""
    lobes = [(0, 0, 1.0), (-1.15, 0.25, 0.72), (1.15, 0.25, 0.72), (-0.55, -0.55, 0.68), (0.6, -0.5, 0.62)]
    if shade:
        blob(svg, [(cx + dx * s + s * 0.12, cy + dy * s + s * 0.16, r * s) for dx, dy, r in lobes], shade, outline=None)
    blob(svg, [(cx + dx * s, cy + dy * s, r * s) for dx, dy, r in lobes], fill, sw=sw)
    svg.add(path(f"M{f(cx - 0.6 * s)},{f(cy + 0.1 * s)} q{f(0.3 * s)},{f(-0.35 * s)} {f(0.6 * s)},0", stroke=INK, sw=sw / 2))


def mountains(svg, base, color, peaks, sw=SW, w=1920):
    d = f"M0,{base}"
    for x, y in peaks:
        d += f" L{x},{y}"
    d += f" L{w},{base} L{w},1080 L0,1080 Z"
    svg.add(path(d, fill=color, sw=sw))


def pine(svg, x, y, s, needle="#4f7a4a", trunk=WOOD[2]):
    svg.add(path(f"M{x},{y} C{x - 6 * s},{y - 60 * s} {x + 10 * s},{y - 120 * s} {x - 4 * s},{y - 190 * s}",
                 stroke=trunk, sw=14 * s))
    svg.add(path(f"M{x},{y} C{x - 6 * s},{y - 60 * s} {x + 10 * s},{y - 120 * s} {x - 4 * s},{y - 190 * s}",
                 stroke=INK, sw=3, opacity=0.5))
    for dx, dy, r in ((-40, -150, 46), (30, -185, 40), (-10, -215, 34), (45, -120, 36), (-55, -100, 30)):
        svg.add(ellipse(x + dx * s, y + dy * s, r * s * 1.5, r * s * 0.62, fill=needle, sw=SW))


def paper_grain(svg, w, h, n=40, seed=3, color=PAPER_SHADOW):
    rnd = random.Random(seed)
    for _ in range(n):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        svg.add(path(f"M{f(x)},{f(y)} q{f(rnd.uniform(10, 30))},{f(rnd.uniform(-6, 6))} {f(rnd.uniform(30, 60))},0",
                     stroke=color, sw=1.5, opacity=0.35))


def plate(w, h, face=(PAPER_LIGHT, PAPER_AGED), rim=WOOD[1], r=None, inset=8):
    svg = Svg(w, h)
    r = r if r is not None else min(h / 2 - 4, 30)
    svg.add(rect(4, 6, w - 8, h - 10, rx=r, fill=rim, sw=SW))
    g = svg.linear([("0%", face[0]), ("100%", face[1])])
    svg.add(rect(4 + inset, 6 + inset - 2, w - 8 - 2 * inset, h - 10 - 2 * inset, rx=max(2, r - inset), fill=g, sw=SW / 2))
    svg.add(rect(4 + inset + 10, 6 + inset + 2, w * 0.35, 5, rx=2.5, fill=PAPER_LIGHT, stroke=None, opacity=0.6))
    return svg


def panel(w, h, band=WOOD[1], band_light=WOOD[0], motif=None):
    """A hanji card with a 12-unit wood border, a header band and cloud corners."""
    svg = Svg(w, h)
    svg.add(rect(6, 6, w - 12, h - 12, rx=34, fill=WOOD[1], sw=SW))
    face = svg.radial([("0%", PAPER_LIGHT), ("80%", PAPER), ("100%", PAPER_AGED)], cx="50%", cy="40%", r="75%")
    svg.add(rect(20, 20, w - 40, h - 40, rx=24, fill=face, sw=SW))
    g = svg.linear([("0%", band_light), ("100%", band)])
    svg.add(path(f"M{w * 0.3},{26} L{w * 0.7},{26} Q{w * 0.72},{64} {w * 0.7},{100} L{w * 0.3},{100} Q{w * 0.28},{64} {w * 0.3},{26} Z",
                 fill=g, sw=SW, opacity=0.0))
    for cx, cy in ((70, h - 64), (w - 70, h - 64), (70, 70), (w - 70, 70)):
        blob(svg, [(cx, cy, 20), (cx - 22, cy + 6, 14), (cx + 22, cy + 6, 14)], PAPER_LIGHT, sw=SW / 2)
    # a thin inner band of aged paper
    svg.add(rect(40, 40, w - 80, h - 80, rx=16, fill="none", stroke=PAPER_SHADOW, sw=2))
    if motif:
        motif(svg)
    return svg.text()


# ------------------------------------------------------------------ big paintings

def menu_bg():
    """The main menu: dawn over the house of sliding rooms, far ridges, pines and clouds,
    a path on the left where Tisa walks."""
    svg = Svg(1920, 1080)
    sky = svg.linear([("0%", "#f6e3bf"), ("55%", "#f4ead5"), ("100%", "#dfe9d8")])
    svg.add(rect(0, 0, 1920, 1080, fill=sky, stroke=None))
    svg.add(circle(1500, 240, 120, fill="#f6d36b", sw=SW, opacity=0.85))
    svg.add(circle(1500, 240, 160, fill="#f6d36b", stroke=None, opacity=0.18))
    mountains(svg, 700, "#cdd8c6", [(0, 560), (180, 430), (330, 520), (520, 380), (700, 500), (900, 420), (1100, 540),
                                    (1320, 400), (1540, 520), (1760, 430), (1920, 500)])
    mountains(svg, 800, "#b7cf9a", [(0, 690), (260, 600), (480, 680), (760, 590), (1040, 700), (1300, 620),
                                    (1600, 700), (1920, 630)])
    # the floating house of rooms on the right, behind the menu plates
    for i, (x, y, s) in enumerate(((1120, 560, 1.0), (1290, 500, 0.9), (1450, 590, 1.05), (1620, 520, 0.85),
                                   (1240, 690, 0.95), (1420, 740, 0.9))):
        w = 170 * s
        svg.add(rect(x, y, w, w, rx=8, fill=WOOD[1], sw=SW, opacity=0.55))
        svg.add(rect(x + 14 * s, y + 14 * s, w - 28 * s, w - 28 * s, rx=4, fill=PAPER, stroke=None, opacity=0.55))
    mountains(svg, 900, "#8fb47a", [(0, 860), (300, 800), (640, 880), (980, 820), (1400, 900), (1920, 830)])
    # ground and path
    ground = svg.linear([("0%", "#9cc46a"), ("100%", "#6a9a3a")])
    svg.add(path("M0,860 Q500,800 960,870 T1920,850 L1920,1080 L0,1080 Z", fill=ground, sw=SW))
    svg.add(path("M120,1080 Q300,920 430,880 Q560,860 740,1080 Z", fill="#eadcbe", sw=SW))
    for x, y in ((260, 990), (420, 930), (600, 1010)):
        svg.add(ellipse(x, y, 26, 9, fill=PAPER_SHADOW, sw=2))
    pine(svg, 90, 900, 1.6)
    pine(svg, 980, 900, 1.2)
    # forsythia sprays
    rnd = random.Random(7)
    for bx, by in ((760, 900), (40, 980)):
        for i in range(7):
            a = -150 + i * 22
            ex = bx + 120 * math.cos(math.radians(a))
            ey = by + 120 * math.sin(math.radians(a))
            svg.add(path(f"M{bx},{by} Q{(bx + ex) / 2},{(by + ey) / 2 - 20} {f(ex)},{f(ey)}", stroke=WOOD[2], sw=4))
            for k in range(3):
                t = 0.4 + k * 0.25
                svg.add(circle(bx + (ex - bx) * t, by + (ey - by) * t - 6, 7, fill="#f2c14e", sw=2))
    for cx, cy, s in ((300, 170, 60), (760, 110, 44), (1180, 200, 52), (1800, 130, 40)):
        cloud(svg, cx, cy, s)
    paper_grain(svg, 1920, 1080, 70)
    return svg.text()


def select_bg(kind):
    """A desk of hanji with a chapter list's motif at the edges."""
    palettes = {"story": ("#f4ead5", "#eadcbe", "#b7cf9a"), "bonus": ("#e6e4f0", "#c9cfe6", "#7f89b5"),
                "block": ("#f3e6d2", "#e3cfb0", WOOD[0])}
    top, bottom, accent = palettes[kind]
    svg = Svg(1920, 1080)
    g = svg.linear([("0%", top), ("100%", bottom)])
    svg.add(rect(0, 0, 1920, 1080, fill=g, stroke=None))
    # a lattice band at the top and the bottom (the paper door's frame)
    for y0 in (0, 1000):
        svg.add(rect(-10, y0, 1940, 80, fill=WOOD[1], sw=SW))
        for x in range(0, 1920, 120):
            svg.add(rect(x + 10, y0 + 14, 100, 52, rx=4, fill=PAPER_AGED, sw=2))
    if kind == "story":
        for cx, cy, s in ((160, 220, 50), (1780, 260, 44), (200, 900, 40), (1740, 880, 48)):
            cloud(svg, cx, cy, s)
        # pine at the corners
        svg.add(path("M0,930 C120,860 200,900 300,840", stroke=WOOD[2], sw=10))
        for x, y in ((120, 870), (230, 850), (300, 830)):
            svg.add(ellipse(x, y - 20, 60, 24, fill="#5f8f3e", sw=SW))
    elif kind == "bonus":
        svg.add(circle(1760, 220, 90, fill="#f6d36b", sw=SW))
        svg.add(circle(1760, 220, 130, fill="#f6d36b", stroke=None, opacity=0.2))
        for cx, cy, s in ((200, 240, 44), (1650, 900, 46)):
            cloud(svg, cx, cy, s, fill="#eef0f8")
        for x, y in ((180, 880), (300, 900), (240, 820)):
            svg.add(ellipse(x, y, 40, 50, fill="#e4572e", sw=SW))
            svg.add(rect(x - 14, y - 60, 28, 12, rx=3, fill=WOOD[2], sw=2))
    else:
        rnd = random.Random(5)
        for i in range(9):
            x, y = rnd.uniform(60, 260) if i % 2 else rnd.uniform(1660, 1860), rnd.uniform(180, 900)
            s = rnd.uniform(40, 80)
            svg.add(rect(x, y, s, s, rx=6, fill=rnd.choice(("#f2c14e", "#d97a93", "#6f93b8", "#c8552b")), sw=SW,
                         opacity=0.45, extra=f'transform="rotate({f(rnd.uniform(-20, 20))} {f(x + s / 2)} {f(y + s / 2)})"'))
    paper_grain(svg, 1920, 1080, 60, seed=11)
    return svg.text()


def title(all_stars=False):
    """The title picture: the house of sliding rooms floating on clouds, one room sliding,
    Tisa's lit doorway. The all-stars variant: night sky, gold rooms, the house full of stars."""
    svg = Svg(900, 640)
    if all_stars:
        sky = svg.radial([("0%", "#3d4e8a"), ("100%", "#1f2547")], cx="50%", cy="35%", r="70%")
    else:
        sky = svg.radial([("0%", "#fbf6ea"), ("100%", "#f6e3bf")], cx="50%", cy="35%", r="70%")
    svg.add(path("M60,40 L840,40 Q880,40 880,80 L880,560 Q880,600 840,600 L60,600 Q20,600 20,560 L20,80 Q20,40 60,40 Z",
                 fill=sky, sw=SW, opacity=0.95))
    if all_stars:
        rnd = random.Random(9)
        for _ in range(26):
            x, y, r = rnd.uniform(60, 840), rnd.uniform(60, 330), rnd.uniform(5, 11)
            svg.add(poly(star_points(x, y, r, r * 0.45), fill=GOLD_LIGHT, sw=2))
    else:
        svg.add(circle(690, 160, 70, fill=GOLD_LIGHT, sw=SW, opacity=0.8))
    cloud(svg, 200, 520, 70, fill="#fff6e0" if not all_stars else "#d8dcf0")
    cloud(svg, 640, 540, 80, fill="#fff6e0" if not all_stars else "#d8dcf0")
    # the rooms: a 3 x 2 block with one room sliding out
    wall = (GOLD_LIGHT, GOLD, "#b07d16") if all_stars else WOOD
    rooms = [(300, 250), (420, 250), (540, 250), (300, 370), (420, 370)]
    for i, (x, y) in enumerate(rooms):
        g = svg.linear([("0%", wall[0]), ("100%", wall[2])])
        svg.add(rect(x, y, 116, 116, rx=8, fill=g, sw=SW))
        floor = "#fff3c4" if (all_stars or i == 4) else PAPER
        svg.add(rect(x + 14, y + 14, 88, 88, rx=4, fill=floor, sw=SW / 2))
        svg.add(rect(x + 40, y + 100, 36, 16, fill=floor, stroke=None))
    # the sliding room, with motion streaks
    sx, sy = 600, 385
    for k, op in ((60, 0.2), (36, 0.35)):
        svg.add(rect(sx - k, sy, 116, 116, rx=8, fill="none", stroke=wall[1], sw=SW, opacity=op))
    g = svg.linear([("0%", wall[0]), ("100%", wall[2])])
    svg.add(rect(sx, sy, 116, 116, rx=8, fill=g, sw=SW))
    svg.add(rect(sx + 14, sy + 14, 88, 88, rx=4, fill=PAPER_LIGHT, sw=SW / 2))
    # Tisa standing in the lit room, small
    inner = pieces.tisa("down", 0, "idle", as_svg=True, prefix="tt").inner()
    svg.add(f'<g transform="translate(428 374) scale(0.39)">{inner}</g>')
    # the goal gate glowing at the far right
    svg.add(circle(780, 300, 46, fill=GOLD_LIGHT if not all_stars else "#fff3c4", sw=SW))
    svg.add(circle(780, 300, 30, fill="#fffaf0", stroke=None, opacity=0.8))
    if all_stars:
        for x, y in ((330, 230), (470, 220), (610, 230)):
            svg.add(poly(star_points(x, y, 18, 8), fill=GOLD_LIGHT, sw=3))
    return svg.text()


# ------------------------------------------------------------------ select pieces

def page_frame():
    """A scroll-mounting frame round a chapter picture (transparent window 1040 x 560 in
    the middle of 1180 x 700)."""
    svg = Svg(1180, 700)
    ox, oy, w, h = 70, 70, 1040, 560
    # the frame as four wood strips with mulberry-paper edges
    g = svg.linear([("0%", WOOD[0]), ("100%", WOOD[2])])
    d = (f"M20,30 Q20,16 34,16 L1146,16 Q1160,16 1160,30 L1160,670 Q1160,684 1146,684 L34,684 Q20,684 20,670 Z "
         f"M{ox},{oy} L{ox},{oy + h} L{ox + w},{oy + h} L{ox + w},{oy} Z")
    svg.add(path(d, fill=g, sw=SW, extra='fill-rule="evenodd"'))
    svg.add(rect(ox - 12, oy - 12, w + 24, h + 24, rx=6, fill="none", stroke=PAPER_AGED, sw=10))
    svg.add(rect(ox, oy, w, h, fill="none", stroke=INK, sw=SW))
    # dancheong corners
    for cx, cy in ((46, 44), (1134, 44), (46, 656), (1134, 656)):
        svg.add(circle(cx, cy, 16, fill="#2aa198", sw=3))
        svg.add(circle(cx, cy, 7, fill=SEAL, sw=2))
    return svg.text()


def page_lock():
    """Over a locked chapter: an ink wash with a big bronze lock and a red seal cord."""
    svg = Svg(1040, 560)
    svg.add(rect(0, 0, 1040, 560, fill="#3b2a20", stroke=None, opacity=0.45))
    svg.add(path("M460,250 L460,200 A60,60 0 0 1 580,200 L580,250", stroke=INK, sw=26))
    svg.add(path("M460,250 L460,200 A60,60 0 0 1 580,200 L580,250", stroke="#b08a3a", sw=16))
    g = svg.linear([("0%", GOLD_LIGHT), ("100%", "#a8741a")])
    svg.add(rect(420, 240, 200, 150, rx=22, fill=g, sw=SW))
    svg.add(circle(520, 300, 18, fill=INK, stroke=None))
    svg.add(poly([(510, 304), (530, 304), (536, 350), (504, 350)], fill=INK, stroke=None))
    svg.add(path("M420,330 C360,360 330,420 300,470", stroke=SEAL, sw=8))
    svg.add(path("M620,330 C680,360 710,420 740,470", stroke=SEAL, sw=8))
    return svg.text()


def page_cover(kind):
    """The prologue, epilogue and cover pages (1040 x 560)."""
    svg = Svg(1040, 560)
    if kind == "prologue":
        sky = svg.linear([("0%", "#e6eef5"), ("100%", "#f6e3bf")])
        svg.add(rect(0, 0, 1040, 560, fill=sky, stroke=None))
        mountains(svg, 460, "#b8a4c9", [(0, 380), (200, 300), (420, 380), (640, 280), (880, 370), (1040, 320)], w=1040)
        # grandmother's house and the path away from it
        svg.add(poly([(120, 380), (330, 380), (300, 320), (150, 320)], fill="#6b4329", sw=SW))
        svg.add(rect(150, 380, 150, 90, fill=PAPER, sw=SW))
        svg.add(rect(200, 400, 50, 70, fill="#f6d36b", sw=SW / 2))
        svg.add(path("M0,560 L0,470 Q400,430 1040,480 L1040,560 Z", fill="#b7cf9a", sw=SW))
        svg.add(path("M250,470 Q520,450 700,560", stroke=PAPER_AGED, sw=40))
        inner = pieces.tisa("up", 1, "walk", as_svg=True, prefix="pp").inner()
        svg.add(f'<g transform="translate(560 350) scale(0.62)">{inner}</g>')
        cloud(svg, 820, 120, 50)
        cloud(svg, 420, 90, 36)
    elif kind == "epilogue":
        sky = svg.linear([("0%", "#f6d36b"), ("60%", "#f6e3bf"), ("100%", "#fbf6ea")])
        svg.add(rect(0, 0, 1040, 560, fill=sky, stroke=None))
        svg.add(circle(300, 180, 80, fill="#e4572e", sw=SW))
        svg.add(path("M760,110 A70,70 0 1 0 760,250 A90,90 0 0 1 760,110 Z", fill="#fbf6ea", sw=SW))
        mountains(svg, 470, "#8f7aa3", [(0, 400), (240, 320), (520, 410), (760, 300), (1040, 380)], w=1040)
        for x, y in ((480, 160), (560, 200), (640, 150)):
            svg.add(path(f"M{x - 30},{y} Q{x - 12},{y - 18} {x},{y} Q{x + 12},{y - 18} {x + 30},{y}", stroke=INK, sw=SW))
        svg.add(path("M0,560 L0,480 Q500,440 1040,490 L1040,560 Z", fill="#dfe9d8", sw=SW))
        inner = pieces.tisa("down", 0, "idle", as_svg=True, prefix="ee").inner()
        svg.add(f'<g transform="translate(440 330) scale(0.7)">{inner}</g>')
    elif kind == "bonus":
        sky = svg.linear([("0%", "#4d5687"), ("100%", "#c9cfe6")])
        svg.add(rect(0, 0, 1040, 560, fill=sky, stroke=None))
        svg.add(circle(760, 180, 110, fill="#f6d36b", sw=SW))
        svg.add(ellipse(740, 190, 30, 40, fill="#eadcbe", sw=SW / 2, opacity=0.7))
        rnd = random.Random(4)
        for _ in range(20):
            x, y, r = rnd.uniform(30, 1000), rnd.uniform(20, 260), rnd.uniform(3, 7)
            svg.add(poly(star_points(x, y, r, r * 0.45), fill=PAPER_LIGHT, stroke=None))
        mountains(svg, 470, "#7f89b5", [(0, 420), (260, 360), (520, 430), (800, 350), (1040, 410)], w=1040)
        svg.add(path("M0,560 L0,470 Q500,440 1040,480 L1040,560 Z", fill="#4d5687", sw=SW))
        inner = pieces.fox("side", 0, "idle") if False else None
        fox = pieces.fox("side", 1, "walk")
        body = fox[fox.index(">") + 1: fox.rindex("</svg>")]
        svg.add(f'<g transform="translate(560 540) scale(-0.9 0.9) translate(-128 -230)">{body}</g>')
        svg.add(f'<g transform="translate(300 330) scale(0.62)">{pieces.tisa("side", 2, "walk", as_svg=True, prefix="bb").inner()}</g>')
    else:  # block-slide cover: a paper box diorama
        g = svg.linear([("0%", "#f3e6d2"), ("100%", "#e3cfb0")])
        svg.add(rect(0, 0, 1040, 560, fill=g, stroke=None))
        svg.add(poly([(220, 160), (820, 160), (900, 240), (140, 240)], fill=WOOD[0], sw=SW))
        svg.add(rect(140, 240, 760, 260, fill=WOOD[1], sw=SW))
        cols = ("#f2c14e", "#d97a93", "#6f93b8", "#c8552b")
        for i, (x, y, w, h) in enumerate(((170, 260, 220, 100), (410, 260, 100, 220), (530, 260, 340, 100),
                                          (530, 380, 160, 100), (710, 380, 160, 100), (170, 380, 220, 100))):
            svg.add(rect(x, y, w, h, rx=10, fill=cols[i % 4], sw=SW))
            svg.add(rect(x + 10, y + 8, w * 0.4, 8, rx=4, fill=PAPER_LIGHT, stroke=None, opacity=0.6))
        inner = pieces.tisa("down", 0, "idle", as_svg=True, prefix="kk").inner()
        svg.add(f'<g transform="translate(600 280) scale(0.36)">{inner}</g>')
        for x in (100, 960):
            svg.add(poly(star_points(x, 90, 28, 12), fill=GOLD_LIGHT, sw=3))
    return svg.text()


def ribbon(w=860, h=120, color=("#f6d36b", GOLD)):
    svg = Svg(w, h)
    svg.add(poly([(10, 28), (90, 28), (70, h / 2), (90, h - 18), (10, h - 18), (34, h / 2)], fill=WOOD[2], sw=SW))
    svg.add(poly([(w - 10, 28), (w - 90, 28), (w - 70, h / 2), (w - 90, h - 18), (w - 10, h - 18), (w - 34, h / 2)],
                 fill=WOOD[2], sw=SW))
    g = svg.linear([("0%", PAPER_LIGHT), ("100%", PAPER_AGED)])
    svg.add(path(f"M70,12 L{w - 70},12 Q{w - 50},{h / 2} {w - 70},{h - 10} L70,{h - 10} Q50,{h / 2} 70,12 Z", fill=g, sw=SW))
    svg.add(path(f"M84,22 L{w - 84},22", stroke=color[1], sw=3, opacity=0.7))
    svg.add(path(f"M84,{h - 20} L{w - 84},{h - 20}", stroke=color[1], sw=3, opacity=0.7))
    return svg.text()


def round_button(kind, size=130):
    svg = Svg(size, size)
    c = size / 2
    svg.add(circle(c, c + 3, c - 6, fill=WOOD[1], sw=SW))
    face = svg.radial([("0%", PAPER_LIGHT), ("100%", PAPER_AGED)], cx="40%", cy="35%", r="70%")
    svg.add(circle(c, c, c - 16, fill=face, sw=SW))
    s = size / 130
    if kind == "home":
        svg.add(poly([(c - 30 * s, c), (c, c - 28 * s), (c + 30 * s, c)], fill=SEAL, sw=SW))
        svg.add(rect(c - 22 * s, c, 44 * s, 28 * s, fill=PAPER_LIGHT, sw=SW))
        svg.add(rect(c - 7 * s, c + 8 * s, 14 * s, 20 * s, fill=WOOD[1], sw=2))
    return svg.text()


def arrow(direction, w=120, h=210):
    svg = Svg(w, h)
    pts = [(w - 24, 20), (26, h / 2), (w - 24, h - 20), (w - 44, h / 2)]
    if direction == "right":
        pts = [(w - x, y) for x, y in pts]
    svg.add(poly(pts, fill=PAPER_LIGHT, sw=SW + 2))
    inner = [(x * 0.8 + w * 0.1, (y - h / 2) * 0.7 + h / 2) for x, y in pts]
    svg.add(poly(inner, fill="#f4d8c8", stroke=None, opacity=0.8))
    return svg.text()


def small_arrow(direction):
    return arrow(direction, 70, 80)


def star_small(size=78):
    svg = Svg(size, size)
    c = size / 2
    svg.add(poly(star_points(c, c + 2, c - 4, (c - 4) * 0.45), fill=GOLD, sw=SW))
    svg.add(poly(star_points(c - 2, c, (c - 4) * 0.6, (c - 4) * 0.27), fill=GOLD_LIGHT, stroke=None))
    return svg.text()


def stars_row(n):
    svg = Svg(150, 50)
    for i in range(3):
        x = 25 + i * 50
        on = i < n
        svg.add(poly(star_points(x, 27, 21, 9.5), fill=GOLD if on else PAPER_SHADOW, sw=3, opacity=1 if on else 0.7))
        if on:
            svg.add(poly(star_points(x - 1, 25, 12, 5.4), fill=GOLD_LIGHT, stroke=None))
    return svg.text()


def stage_button():
    svg = Svg(210, 170)
    svg.add(rect(6, 8, 198, 156, rx=22, fill=WOOD[1], sw=SW))
    g = svg.linear([("0%", PAPER_LIGHT), ("100%", PAPER)])
    svg.add(rect(18, 18, 174, 134, rx=14, fill=g, sw=SW / 2))
    # a tiny doorway at the bottom, like a room
    svg.add(rect(84, 146, 42, 10, fill=PAPER, stroke=None))
    for x, y in ((34, 34), (176, 34)):
        svg.add(circle(x, y, 5, fill=SEAL, stroke=None, opacity=0.7))
    return svg.text()


def stage_lock(size=104):
    svg = Svg(size, size)
    s = size / 104
    svg.add(path(f"M{32 * s},{48 * s} L{32 * s},{34 * s} A{20 * s},{20 * s} 0 0 1 {72 * s},{34 * s} L{72 * s},{48 * s}",
                 stroke=INK, sw=14 * s))
    svg.add(path(f"M{32 * s},{48 * s} L{32 * s},{34 * s} A{20 * s},{20 * s} 0 0 1 {72 * s},{34 * s} L{72 * s},{48 * s}",
                 stroke="#b08a3a", sw=7 * s))
    g = svg.linear([("0%", GOLD_LIGHT), ("100%", "#a8741a")])
    svg.add(rect(20 * s, 46 * s, 64 * s, 50 * s, rx=10 * s, fill=g, sw=SW))
    svg.add(circle(52 * s, 66 * s, 7 * s, fill=INK, stroke=None))
    svg.add(rect(49 * s, 68 * s, 6 * s, 16 * s, fill=INK, stroke=None))
    return svg.text()


def dojang(size=96, cleared=False):
    """A red seal stamp: a square of seal red with a carved pattern (no letters)."""
    svg = Svg(size, size)
    s = size / 96
    svg.open_group(f"rotate(-8 {size / 2} {size / 2})")
    svg.add(rect(10 * s, 10 * s, 76 * s, 76 * s, rx=10 * s, fill=SEAL, stroke="#7e1c16", sw=3))
    svg.add(rect(18 * s, 18 * s, 60 * s, 60 * s, rx=6 * s, fill="none", stroke="#f4d8c8", sw=4 * s))
    if cleared:
        svg.add(poly(star_points(48 * s, 50 * s, 22 * s, 10 * s), fill="#f4d8c8", stroke=None))
    else:
        svg.add(path(f"M30,{f(48 * s)} L{f(42 * s)},{f(60 * s)} L{f(66 * s)},{f(34 * s)}".replace("M30", f"M{f(30 * s)}"),
                     stroke="#f4d8c8", sw=8 * s))
    # worn edges of the ink
    for x, y in ((14, 30), (80, 62), (40, 84)):
        svg.add(circle(x * s, y * s, 4 * s, fill=PAPER_LIGHT, stroke=None, opacity=0.8))
    svg.close_group()
    return svg.text()


def ink(k):
    """An ink splash spreading under the pointer (four frames)."""
    svg = Svg(200, 200)
    rnd = random.Random(20)
    r = (30, 52, 70, 80)[k]
    op = (0.85, 0.7, 0.45, 0.2)[k]
    pts = []
    for i in range(16):
        a = i / 16 * 2 * math.pi
        rr = r * (0.75 + 0.45 * rnd.random())
        pts.append((100 + rr * math.cos(a), 100 + rr * math.sin(a)))
    svg.add(poly(pts, fill=INK, stroke=None, opacity=op))
    for i in range(6):
        a = rnd.uniform(0, 2 * math.pi)
        d = r + 8 + rnd.uniform(0, 14)
        svg.add(circle(100 + d * math.cos(a), 100 + d * math.sin(a), rnd.uniform(3, 8), fill=INK, stroke=None, opacity=op))
    return svg.text()


def blood(k):
    """A splash of the red night: five shapes, each its own spread of drops."""
    svg = Svg(420, 420)
    rnd = random.Random(100 + k)
    pts = []
    n = 20
    for i in range(n):
        a = i / n * 2 * math.pi
        rr = 110 * (0.6 + 0.5 * rnd.random()) if i % 2 else 80 * (0.7 + 0.3 * rnd.random())
        pts.append((210 + rr * math.cos(a), 210 + rr * math.sin(a)))
    g = svg.radial([("0%", "#d6452f"), ("100%", "#7e1c16")], cx="45%", cy="40%", r="60%")
    # a smooth blot: quadratic curves through the midpoints, the points as controls
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = f"M{f(mids[-1][0])},{f(mids[-1][1])}"
    for i in range(n):
        d += f" Q{f(pts[i][0])},{f(pts[i][1])} {f(mids[i][0])},{f(mids[i][1])}"
    svg.add(path(d + " Z", fill=g, stroke="#4a0f0c", sw=3, opacity=0.9))
    for i in range(9):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(130, 190)
        r = rnd.uniform(5, 16)
        svg.add(circle(210 + d * math.cos(a), 210 + d * math.sin(a), r, fill="#9e2430", stroke="#4a0f0c", sw=2, opacity=0.9))
    svg.add(ellipse(180, 180, 30, 14, fill="#f4a39a", stroke=None, opacity=0.45))
    return svg.text()


def counter_plate():
    svg = plate(400, 112, r=50)
    return svg.text()


def need_plate():
    svg = Svg(460, 200)
    svg.add(rect(6, 6, 448, 188, rx=26, fill=WOOD[2], sw=SW, opacity=0.92))
    svg.add(rect(18, 18, 424, 164, rx=18, fill="#fbf6ea", sw=SW / 2, opacity=0.95))
    svg.add(path("M40,100 L420,100", stroke=PAPER_SHADOW, sw=2))
    return svg.text()


def badge():
    svg = Svg(64, 64)
    svg.add(circle(32, 33, 26, fill=SEAL, sw=SW))
    svg.add(poly(star_points(32, 34, 15, 7), fill=GOLD_LIGHT, stroke=None))
    return svg.text()


def speed_plate():
    svg = plate(220, 140, r=40)
    return svg.text()


def sound_icon(on):
    svg = Svg(100, 100)
    svg.add(circle(50, 52, 44, fill=WOOD[1], sw=SW))
    face = svg.radial([("0%", PAPER_LIGHT), ("100%", PAPER_AGED)], cx="40%", cy="35%", r="70%")
    svg.add(circle(50, 50, 34, fill=face, sw=SW))
    # a small buk drum speaker shape
    svg.add(poly([(28, 42), (40, 42), (54, 30), (54, 70), (40, 58), (28, 58)], fill=INK if on else "#8a7a6a", sw=2))
    if on:
        svg.add(path("M62,38 Q70,50 62,62", stroke=INK, sw=4))
        svg.add(path("M68,30 Q82,50 68,70", stroke=INK, sw=4))
    else:
        svg.add(line(62, 38, 78, 62, stroke=SEAL, sw=6))
        svg.add(line(78, 38, 62, 62, stroke=SEAL, sw=6))
    return svg.text()


def control_card():
    svg = Svg(430, 560)
    svg.add(rect(6, 6, 418, 548, rx=26, fill=WOOD[0], sw=SW))
    g = svg.linear([("0%", PAPER_LIGHT), ("100%", PAPER)])
    svg.add(rect(18, 18, 394, 524, rx=18, fill=g, sw=SW / 2))
    return svg.text()


def chosen_frame():
    svg = Svg(450, 580)
    svg.add(rect(6, 6, 438, 568, rx=30, fill="none", stroke=GOLD, sw=12))
    svg.add(rect(6, 6, 438, 568, rx=30, fill="none", stroke=INK, sw=3))
    svg.add(poly(star_points(400, 46, 26, 12), fill=GOLD_LIGHT, sw=3))
    return svg.text()


def _mini_board(svg, x0, y0, s=70):
    for r in range(2):
        for c in range(3):
            x, y = x0 + c * s, y0 + r * s
            svg.add(rect(x, y, s - 6, s - 6, rx=6, fill=WOOD[1], sw=3))
            svg.add(rect(x + 8, y + 8, s - 22, s - 22, rx=3, fill=PAPER, sw=1.5))


def _hand(svg, x, y, s=1.0):
    svg.add(path(f"M{x},{y} l{-10 * s},{40 * s} q{4 * s},{26 * s} {30 * s},{28 * s} l{22 * s},0 q{14 * s},{-6 * s} {14 * s},{-22 * s} "
                 f"l0,{-28 * s} q{-4 * s},{-10 * s} {-14 * s},{-4 * s} l{-10 * s},0 l0,{-38 * s} q{-8 * s},{-12 * s} {-16 * s},0 Z",
                 fill="#f6d9bf", sw=SW))


def control_picture(kind):
    """Each scheme at a glance: a small board, the hand and what it does."""
    svg = Svg(380, 260)
    svg.add(rect(4, 4, 372, 252, rx=18, fill="#eadcbe", sw=SW / 2))
    _mini_board(svg, 86, 60)
    if kind == "auto":
        # the pointer hovers, arrows appear round the room
        for dx, dy, rot in ((0, -52, 0), (0, 52, 180), (-52, 0, -90), (52, 0, 90)):
            cx, cy = 187 + dx, 127 + dy
            svg.add(poly([(cx - 12, cy + 8), (cx, cy - 12), (cx + 12, cy + 8)], fill=SEAL, sw=2,
                         extra=f'transform="rotate({rot} {cx} {cy})"'))
        svg.add(path("M250,210 L232,176 L246,178 L238,156", stroke=INK, sw=4, fill="none"))
        svg.add(poly([(260, 190), (276, 226), (266, 224), (262, 236), (256, 234), (258, 222), (248, 224)], fill=PAPER_LIGHT, sw=3))
    elif kind == "click":
        svg.add(circle(187, 127, 30, fill="none", stroke=GOLD, sw=6))
        svg.add(poly([(246, 118), (266, 127), (246, 136)], fill=SEAL, sw=2))
        _hand(svg, 262, 150, 0.8)
        for r in (14, 24):
            svg.add(circle(262, 150, r, fill="none", stroke=SEAL, sw=2, opacity=0.6))
    else:
        svg.add(path("M150,127 L240,127", stroke=SEAL, sw=8, opacity=0.8))
        svg.add(poly([(240, 112), (266, 127), (240, 142)], fill=SEAL, sw=2))
        _hand(svg, 160, 140, 0.8)
    return svg.text()


def thumb_frame():
    svg = Svg(316, 236)
    d = "M4,14 Q4,4 14,4 L302,4 Q312,4 312,14 L312,222 Q312,232 302,232 L14,232 Q4,232 4,222 Z M12,12 L12,224 L304,224 L304,12 Z"
    svg.add(path(d, fill=WOOD[1], sw=SW / 2, extra='fill-rule="evenodd"'))
    return svg.text()


def thumb_paper():
    """A gallery entry whose picture is missing: a blank sheet of hanji with a faint cloud."""
    svg = Svg(300, 220)
    g = svg.linear([("0%", PAPER_LIGHT), ("100%", PAPER_AGED)])
    svg.add(rect(0, 0, 300, 220, fill=g, stroke=None))
    cloud(svg, 150, 100, 34, fill=PAPER, shade=None, sw=2)
    paper_grain(svg, 300, 220, 12, seed=2)
    return svg.text()


def thumb_band():
    svg = Svg(300, 60)
    svg.add(rect(0, 4, 300, 56, fill=INK, stroke=None, opacity=0.7))
    return svg.text()


def viewer_frame():
    svg = Svg(1720, 1000)
    svg.add(rect(6, 6, 1708, 988, rx=30, fill=WOOD[1], sw=SW))
    svg.add(rect(54, 44, 1612, 912, rx=6, fill="#2b211a", sw=SW))
    for cx, cy in ((30, 30), (1690, 30), (30, 970), (1690, 970)):
        svg.add(circle(cx, cy, 14, fill="#2aa198", sw=3))
    return svg.text()


def credit_card():
    svg = Svg(1000, 520)
    svg.add(rect(8, 8, 984, 504, rx=20, fill=PAPER, sw=SW))
    svg.add(rect(24, 24, 952, 472, rx=12, fill="none", stroke=GOLD, sw=3))
    cloud(svg, 84, 456, 26)
    cloud(svg, 930, 62, 22)
    svg.add(path("M300,150 L700,150", stroke=PAPER_SHADOW, sw=2))
    return svg.text()


def quit_door():
    svg = Svg(150, 150)
    svg.add(rect(30, 16, 90, 124, rx=6, fill=WOOD[1], sw=SW))
    svg.add(rect(40, 26, 70, 104, rx=3, fill=PAPER, sw=SW / 2))
    for y in (52, 78, 104):
        svg.add(line(40, y, 110, y, stroke=WOOD[2], sw=2))
    svg.add(line(75, 26, 75, 130, stroke=WOOD[2], sw=2))
    svg.add(poly([(120, 70), (146, 78), (120, 86)], fill=SEAL, sw=2))
    return svg.text()


def loading_ground():
    """The ground the loading figures walk on: soft ink-wash hills and a path, half see-through
    so the sky's fade from black to white shows above and through them."""
    svg = Svg(1920, 420)
    svg.add(path("M0,170 Q300,90 620,150 T1240,120 T1920,150 L1920,420 L0,420 Z", fill="#8f7aa3", stroke=None, opacity=0.35))
    svg.add(path("M0,230 Q420,170 900,220 T1920,200 L1920,420 L0,420 Z", fill="#6a9a3a", sw=SW, opacity=0.8))
    svg.add(path("M0,262 Q960,236 1920,262 L1920,300 Q960,276 0,300 Z", fill="#eadcbe", sw=SW / 2))
    for x in (180, 560, 1400, 1760):
        svg.add(ellipse(x, 250, 22, 7, fill=PAPER_SHADOW, sw=2))
    for x, s_ in ((120, 0.9), (1820, 1.1)):
        pine(svg, x, 240, s_)
    return svg.text()


def tip_card():
    svg = Svg(1300, 230)
    svg.add(rect(6, 6, 1288, 218, rx=28, fill=WOOD[1], sw=SW, opacity=0.95))
    svg.add(rect(18, 18, 1264, 194, rx=20, fill=PAPER_LIGHT, sw=SW / 2))
    svg.add(circle(60, 60, 14, fill=GOLD_LIGHT, sw=3))
    return svg.text()


def falling(k):
    """Tisa falling back to the menu, skirt up, arms out (two frames)."""
    inner = pieces.tisa("down", k, "walk", as_svg=True, prefix=f"fa{k}").inner()
    svg = Svg(256, 256)
    tilt = (-12, 12)[k]
    svg.add(f'<g transform="rotate({tilt} 128 128)">{inner}</g>')
    for i, x in enumerate((70, 128, 186)):
        svg.add(line(x, 10 + i % 2 * 8, x, 40 + i % 2 * 8, stroke=INK, sw=3, opacity=0.5))
    return svg.text()


def box_tisa(k):
    """Tisa carrying a paper box to the paper-box chapters (side view walking right)."""
    inner = pieces.tisa("side", k, "walk", as_svg=True, prefix=f"bx{k}").inner()
    svg = Svg(256, 256)
    svg.add(f'<g transform="translate(256 0) scale(-1 1)">{inner}</g>')
    bob = (0, -4, 0, -4)[k]
    svg.add(rect(150, 96 + bob, 70, 60, rx=6, fill="#f2c14e", sw=SW + 2))
    svg.add(rect(150, 96 + bob, 70, 16, rx=4, fill="#e0a526", sw=3))
    return svg.text()


# ------------------------------------------------------------------ controllers

def controller(comment, params, states, transitions):
    out = ["<AnimatorController>", f"  <!-- {comment} -->"]
    for name, kind, default in params:
        d = f' default="{default}"' if default is not None else ""
        out.append(f'  <Parameter name="{name}" type="{kind}"{d}/>')
    for st in states:
        name, fps, loop, frames = st[:4]
        extra = ' default="true"' if st[4:5] == ("default",) else ""
        out.append(f'  <State name="{name}"{extra} fps="{fps}" loop="{"true" if loop else "false"}">')
        for fr in frames:
            attrs = " ".join(f'{k}="{v}"' for k, v in fr.items())
            out.append(f"    <Frame {attrs}/>")
        for ev in (st[5] if len(st) > 5 else []):
            out.append(f'    <Event frame="{ev[0]}" call="{ev[1]}"/>')
        out.append("  </State>")
    for t in transitions:
        out.append("  " + t)
    out.append("</AnimatorController>")
    return "\n".join(out) + "\n"


def build(out):
    rows = []

    def img(name, text, size, note, slot="menus"):
        rel = f"Image/menus/{name}.svg" if not name.startswith("/") else f"Image{name}.svg"
        out(rel, text)
        rows.append((rel, slot, size, note))

    img("menu_bg", menu_bg(), "1920x1080", "main menu background: dawn over the house of sliding rooms, a path for Tisa")
    img("title", title(False), "900x640", "MainMenu.defaultImg: the house of rooms on clouds, one room sliding")
    img("/title_YT2560", title(True), "900x640", "MainMenu title from 323 stars: the house under a starry night, gold rooms")
    for k in ("story", "bonus", "block"):
        img(f"select_bg_{k}", select_bg(k), "1920x1080", f"chapter select background ({k})")
    img("page_frame", page_frame(), "1180x700", "frame over a chapter page's picture (window 1040x560)")
    img("page_lock", page_lock(), "1040x560", "lock overlay of a locked chapter page (the chapter button's first child)")
    for k in ("prologue", "epilogue", "bonus", "block"):
        name = {"bonus": "page_bonus_cover", "block": "page_block_cover"}.get(k, f"page_{k}")
        img(name, page_cover(k), "1040x560", f"{k} page of a chapter select")
    img("ribbon", ribbon(), "860x120", "title ribbon under a chapter page and the select header")
    img("btn_home", round_button("home"), "130x130", "chapter select: back to the main menu")
    img("arrow_left", arrow("left"), "120x210", "previous page (tinted red by ShowPrevNextUI)")
    img("arrow_right", arrow("right"), "120x210", "next page")
    img("arrow_small_left", small_arrow("left"), "70x80", "language picker: previous")
    img("arrow_small_right", small_arrow("right"), "70x80", "language picker: next")
    img("counter_plate", counter_plate(), "400x112", "star counter plate")
    img("star_small", star_small(), "78x78", "star icon of the counters")
    for n in (1, 2, 3):
        img(f"stars_{n}", stars_row(n), "150x50", f"LobbyManager.starSprits[{n - 1}]: {n} star(s) of a stage")
    img("stage_button", stage_button(), "210x170", "stage button of a stage pop-up")
    img("stage_lock", stage_lock(), "104x104", "LobbyManager.LockTargets: lock of a stage button")
    img("dojang", dojang(96), "96x96", "DojangPool.dojang: stamp on a cleared block-slide stage")
    img("dojang_clear", dojang(200, True), "200x200", "ClearDojang: stamp on a cleared chapter's page")
    for k in range(4):
        img(f"ink_{k}", ink(k), "200x200", f"LobbyManager.inkPrefab frame {k}")
    for k in range(5):
        img(f"blood_{k}", blood(k), "420x420", f"ChatperFx.bloodfxlist[{k}]")
    img("popup_stage", panel(1240, 820), "1240x820", "stage pop-up of a chapter")
    img("popup_panel", panel(1160, 820), "1160x820", "settings, paper boxes and credits pop-ups")
    img("popup_wide", panel(1640, 960), "1640x960", "gallery and control pop-ups")
    img("popup_small", panel(860, 480), "860x480", "quit question")
    img("viewer_frame", viewer_frame(), "1720x1000", "gallery: large picture viewer")
    img("btn_plate", plate(540, 104).text(), "540x104", "caption plate of the menu buttons")
    img("tab_plate", plate(300, 84, face=("#f6d36b", "#e0a526")).text(), "300x84", "gallery tabs")
    img("dropdown_plate", plate(420, 84).text(), "420x84", "window size drop-down")
    img("need_plate", need_plate(), "460x200", "bonus chapter star requirement")
    img("badge", badge(), "64x64", "Badge.bonusBadge and Badge.gallaryBadge")
    img("speed_plate", speed_plate(), "220x140", "main menu speed button")
    img("sound_on", sound_icon(True), "100x100", "SoundSetting.onSound")
    img("sound_off", sound_icon(False), "100x100", "SoundSetting.offSound")
    img("control_card", control_card(), "430x560", "a control scheme's card")
    img("chosen_frame", chosen_frame(), "450x580", "MainMenu.autoClick / clickClick / drag: the chosen scheme")
    for k in ("auto", "click", "drag"):
        img(f"control_{k}", control_picture(k), "380x260", f"control help picture: {k}")
    img("thumb_frame", thumb_frame(), "316x236", "gallery thumbnail frame")
    img("thumb_band", thumb_band(), "300x60", "gallery story entry band")
    img("thumb_paper", thumb_paper(), "300x220", "gallery entry whose picture is missing")
    img("credit_card", credit_card(), "1000x520", "Credit.cards")
    img("quit_door", quit_door(), "150x150", "quit question picture")
    img("tip_card", tip_card(), "1300x230", "loading screen tip card")
    img("loading_ground", loading_ground(), "1920x420", "loading screens: the ground the figures walk on")
    for k in range(2):
        img(f"fall_{k}", falling(k), "256x256", f"loading: Tisa falling back to the menu, frame {k}")
    for k in range(4):
        img(f"box_tisa_{k}", box_tisa(k), "256x256", f"loading: Tisa carrying a paper box, frame {k}")

    def anim(name, text, note):
        rel = f"Anim/menus/{name}.xml"
        out(rel, text)
        rows.append((rel, "controller", "", note))

    runner = lambda m, n: [{"image": f"Image/ui/runner/{m}_{i}"} for i in range(n)]
    anim("menu_tisa", controller("Tisa on the main menu: RightWalk walks, RightRun runs.",
                                 [("RightWalk", "bool", "false"), ("RightRun", "bool", "false")],
                                 [("Idle", 4, True, runner("idle", 2), "default"), ("Walk", 8, True, runner("walk", 4)),
                                  ("Run", 10, True, runner("run", 4))],
                                 ['<Transition from="Idle" to="Walk" bool="RightWalk" value="true"/>',
                                  '<Transition from="Walk" to="Run" bool="RightRun" value="true"/>',
                                  '<Transition from="Idle" to="Run" bool="RightRun" value="true"/>',
                                  '<Transition from="Run" to="Walk" bool="RightRun" value="false"/>',
                                  '<Transition from="Walk" to="Idle" bool="RightWalk" value="false"/>']),
         "MainMenu.tisaAim")
    anim("ink", controller("The ink splash under the pointer: it spreads and fades in a second.", [],
                           [("Spread", 4, False, [{"image": f"Image/menus/ink_{k}"} for k in range(4)], "default")], []),
         "LobbyManager.inkPrefab")
    for k in range(5):
        anim(f"blood_{k}", controller("A blood splash: it swells, hangs and fades, then calls Next (the next splash).", [],
                                      [("Splash", 6, False, [{"image": f"Image/menus/blood_{k}", "scale": sc, "alpha": a}
                                                             for sc, a in ((0.3, 0.9), (0.7, 1), (1.0, 1), (1.02, 1),
                                                                           (1.04, 0.9), (1.05, 0.7), (1.06, 0.45),
                                                                           (1.07, 0.2))],
                                        "default", [("end", "Next")])], []),
             f"ChatperFx.bloodfxlist[{k}]")
    # frames carrying no picture keep the splash's own: drop the image attribute from the blood frames
    walk = lambda base, n: [{"image": f"{base}_{i}"} for i in range(n)]
    anim("loading_tisa", controller("Loading screen: Tisa walks (the figure is mirrored to go right).", [],
                                    [("Walk", 8, True, [{"image": f"Image/pieces/tisa/side_walk_{i}"}
                                                        for i in range(4)], "default")], []),
         "LoadingController.animator (03.LoadingScene, 12.LoadingAsync)")
    anim("loading_fox", controller("Loading screen: the fox trots (the figure is mirrored to go right).", [],
                                   [("Walk", 10, True, [{"image": f"Image/pieces/fox/side_walk_{i}"}
                                                        for i in range(4)], "default")], []),
         "LoadingController.animator (11.LoadingSceneBonus)")
    anim("loading_box", controller("Loading screen: Tisa carries a paper box to the right.", [],
                                   [("Walk", 8, True, walk("Image/menus/box_tisa", 4), "default")], []),
         "LoadingController.animator (07.DLCLoadingScene1)")
    anim("loading_fall", controller("Tisa falls back to the menu, turning a little.", [],
                                    [("Fall", 6, True, walk("Image/menus/fall", 2), "default")], []),
         "the loading screens' \"Anim\" object")
    return rows


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(HERE, "../../../resources"))
    written = set()

    def out(rel, text):
        full = os.path.join(root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as fh:
            fh.write(text)
        written.add(rel)

    rows = build(out)
    for folder in ("Image/menus", "Anim/menus"):
        base = os.path.join(root, folder)
        for name in os.listdir(base):
            rel = f"{folder}/{name}"
            if rel not in written and name.endswith((".svg", ".xml")):
                os.remove(os.path.join(base, name))
    manifest = os.path.join(root, "Image", "manifest.tsv")
    kept = []
    with open(manifest, encoding="utf-8") as fh:
        for ln in fh.read().splitlines():
            if ln.strip() and ln != HEADER and not ln.split("\t", 1)[0].startswith(OURS):
                kept.append(ln)
    with open(manifest, "w", encoding="utf-8") as fh:
        fh.write(HEADER + "\n")
        for ln in kept:
            fh.write(ln + "\n")
        for r in rows:
            fh.write("\t".join(r) + "\n")
    print(f"{len(rows)} menu files written, {len(kept)} other rows kept")


if __name__ == "__main__":
    main()
