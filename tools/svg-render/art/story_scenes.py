"""The story pages: one function per background picture of resources/Image/pictures.tsv.

Every page is 1920 x 1080 in its chapter's palette (STYLE.md). The story's text box covers
the bottom quarter and the figures stand at the sides, so each page keeps its subject in
the upper middle and its quiet parts low and at the edges.
"""

import math

import story_kit as k
from story_kit import DETAIL, GOLD, GOLD_LIGHT, H, HIGHLIGHT, INK, LINE, P, W, WOOD, WOOD_DARK, WOOD_LIGHT, m, mix

SCENES = {}


def scene(fn):
    SCENES[fn.__name__] = fn
    return fn


def sky(s, top, bottom, mid=None):
    stops = [(0, top), (1, bottom)] if mid is None else [(0, top), (0.55, mid), (1, bottom)]
    m.sky(s, stops)


# ---- chapter 1: first spring morning --------------------------------------

@scene
def c1room():
    s, rng = k.page(), k.rng_for("c1room")
    r = k.Room(back=(560, 230, 1360, 660))
    r.paint(s, "#f6edd6", "#e9c98a", "#8a6a4a", floor_far="#cfa866")
    r.floor_squares(s, 6, 4, "#b08a4e", 0.55)
    # the back wall: three paper doors glowing with dawn, rooms sliding behind them
    k.panel_row(s, r.back, 3, 3, 5, "#fbf3de", WOOD, glow="#f8d890")
    k.ghost_rooms(s, rng, (600, 270, 1320, 620), 6, INK, 0.2)
    k.panel_row(s, k.sub_quad(r.left, 0.18, 0.92, 0.1, 0.95), 2, 2, 5, "#f1e4c6", WOOD_DARK, glow="#f8d890")
    k.panel_row(s, k.sub_quad(r.right, 0.08, 0.82, 0.1, 0.95), 2, 2, 5, "#f1e4c6", WOOD_DARK, glow="#f8d890")
    k.ghost_rooms(s, rng, (1500, 220, 1880, 700), 3, INK, 0.16)
    r.beams(s, WOOD_LIGHT, 2)
    # a folded quilt and a forsythia spray in a jar
    s.path("M 760 760 L 1160 760 L 1210 830 L 710 830 Z", fill="#c8323c", stroke=INK)
    s.path("M 710 830 L 1210 830 L 1210 860 L 710 860 Z", fill="#9c2a30", stroke=INK)
    s.path("M 800 790 L 1120 790", stroke="#f2c14e", width=DETAIL + 2)
    s.path("M 1380 700 Q 1350 760 1370 800 L 1450 800 Q 1470 760 1440 700 Z", fill="#7f9a8c", stroke=INK)
    m.forsythia(s, rng, 1410, 700, 260, -120, blooms=10, droop=0.7)
    m.forsythia(s, rng, 1410, 700, 220, -60, blooms=9, droop=0.7)
    s.path(k.poly_d(r.back), fill=s.radial(960, 440, 600, [(0, "#fff6dc", 0.35), (1, "#fff6dc", 0)]))
    k.finish(s, rng)
    return s


@scene
def c1hall():
    s, rng = k.page(), k.rng_for("c1hall")
    r = k.Room(back=(840, 360, 1080, 560), vp=(960, 450))
    r.paint(s, "#f1e4c6", "#d8b277", "#7a5a3e", side_shade=0.08, floor_far="#a88a5e")
    r.boards(s, 9, "#8a6a3e", 0.55)
    # door frames receding down the corridor, each room at its own height
    for i, t in enumerate((0.18, 0.36, 0.52, 0.66, 0.78, 0.88)):
        x0 = 0 + (840 - 0) * t
        x1 = W + (1080 - W) * t
        top = k.lerp(r.left[0], (840, 360), t)[1] + (18 if i % 2 else -14) * (1 - t)
        bot = k.lerp(r.left[3], (840, 560), t)[1] + (10 if i % 2 else -8) * (1 - t)
        wid = 26 * (1 - t) + 6
        d = "M %s L %s L %s L %s" % (P(x0, bot), P(x0, top), P(x1, top), P(x1, bot))
        s.path(d, stroke=INK, width=wid + 2 * LINE)
        s.path(d, stroke=WOOD if i % 2 else WOOD_LIGHT, width=wid)
    # a lattice window on the left wall: pine and soft clouds outside
    win = k.sub_quad(r.left, 0.25, 0.7, 0.18, 0.62)
    s.path(k.poly_d(win), fill=s.linear(0, 200, 0, 600, [(0, "#dfe9d8"), (1, "#f4ead5")]), stroke=INK)
    xs = [p[0] for p in win]
    ys = [p[1] for p in win]
    m.cloud(s, min(xs) + 60, min(ys) + 150, 170, 60, "#fbf6ea", bumps=3)
    m.pine(s, min(xs) + 150, max(ys) - 30, 300, 0.1, "#5f8a5a", "#9a5a3c", rng)
    s.path(k.quad_grid(win, 4, 5), stroke=WOOD_DARK, width=DETAIL + 2)
    s.path(k.poly_d(win), stroke=WOOD_DARK, width=18)
    s.path(k.poly_d(win), stroke=INK, width=LINE)
    k.panel_row(s, k.sub_quad(r.right, 0.2, 0.7, 0.1, 0.96), 2, 2, 5, "#fbf3de", WOOD_DARK, glow="#f8d890")
    # light at the far end
    s.circle(960, 460, 240, fill=s.radial(960, 460, 240, [(0, "#fff6dc", 0.8), (1, "#fff6dc", 0)]))
    r.beams(s, WOOD, 3)
    k.finish(s, rng)
    return s


@scene
def c1gate():
    s, rng = k.page(), k.rng_for("c1gate")
    sky(s, "#dfe9d8", "#f4ead5")
    # the far wall with the moon gate
    s.rect(-10, 150, W + 20, 560, fill="#eadcbe", stroke=INK)
    s.path("M -10 150 L 1930 150 L 1930 110 Q 960 70 -10 110 Z", fill="#5d5a60", stroke=INK)
    k.moon_gate(s, 960, 420, 230, "#eadcbe", WOOD, GOLD_LIGHT)
    k.gate_view(s, 960, 420, 229, 0.15, "#e9d58a")
    k.gate_view(s, 960, 420, 229, 0.5, "#cdbf6a")
    s.path("M 930 520 L 990 520 L 1060 646 L 860 646 Z", fill="#f8e6b0", stroke=INK, width=DETAIL)
    # a wooden floor running up to it
    s.path("M -10 700 L 1930 700 L 1930 1090 L -10 1090 Z",
           fill=s.linear(0, 700, 0, 1080, [(0, "#b08a5e"), (1, "#d8b277")]), stroke=INK)
    segs = []
    for i in range(-8, 9):
        segs.append((960 + i * 90, 700, 960 + i * 260, 1090))
    s.path(k.many_lines(segs), stroke="#8a6a3e", width=DETAIL, opacity=0.6)
    s.path("M 760 700 L 1160 700 L 1400 1090 L 520 1090 Z", fill=GOLD_LIGHT, opacity=0.3)
    # forsythia spilling through and around the gate
    for x, y, a in ((760, 300, 200), (800, 240, 160), (1160, 300, -20), (1120, 230, 20), (960, 200, 110)):
        m.forsythia(s, rng, x, y, 260, a, blooms=11, droop=0.6)
    for x, a in ((150, -70), (220, -110), (1700, -70), (1770, -110)):
        m.forsythia(s, rng, x, 720, 300, a, blooms=12, droop=0.7)
    k.finish(s, rng)
    return s


# ---- chapter 2: monsoon rain ------------------------------------------------

def open_room(s, x, y, w, h, floor, wood, door_gap=0.36, depth=0.5):
    """A roofless room seen from above and in front: its floor and low walls with a doorway
    in the front wall."""
    dx, dy = w * depth * 0.3, h * depth
    back = [(x + dx, y - dy), (x + w - dx, y - dy)]
    fl = [back[0], back[1], (x + w, y), (x, y)]
    s.path(k.poly_d(fl), fill=floor, stroke=INK)
    # back and side walls as thick wooden rails
    d = "M %s L %s L %s L %s" % (P(x, y), P(*back[0]), P(*back[1]), P(x + w, y))
    s.path(d, stroke=INK, width=18 + 2 * LINE)
    s.path(d, stroke=wood, width=18)
    g0, g1 = x + w * (0.5 - door_gap / 2), x + w * (0.5 + door_gap / 2)
    d = "M %s L %s M %s L %s" % (P(x, y), P(g0, y), P(g1, y), P(x + w, y))
    s.path(d, stroke=INK, width=22 + 2 * LINE)
    s.path(d, stroke=mix(wood, "#ffffff", 0.15), width=22)
    return fl


@scene
def c2rain():
    s, rng = k.page(), k.rng_for("c2rain")
    sky(s, "#9aabb8", "#d6dcd6", "#bccbd4")
    m.mountains(s, rng, 440, 170, 7, "#a9b8c0", stroke=INK, opacity=0.9)
    m.cloud_band(s, rng, 120, "#8496a6", 6, hmin=70, hmax=120, opacity=0.95, avoid_board=False)
    m.ground(s, 470, 20, "#8fa89a", "#7f9a8c", rng)
    for row, (y, w, n) in enumerate(((560, 300, 6), (740, 420, 5), (990, 600, 4))):
        x0 = (W - n * w) / 2 + (row % 2) * w * 0.25 - w * 0.125
        for i in range(n):
            x = x0 + i * w + 10
            fl = open_room(s, x, y, w - 20, w * 0.55, "#d9d0ba", WOOD)
            cx = (fl[0][0] + fl[2][0]) / 2
            cy = (fl[0][1] + fl[2][1]) / 2
            if (i + row) % 2 == 0:
                k.puddle(s, cx + rng.uniform(-w * 0.15, w * 0.15), cy, w * 0.2, w * 0.05, "#c6d3da")
    m.rain(s, rng, 260, "#4f7391", slant=0.16, opacity=0.6)
    k.finish(s, rng, vig="#10141e")
    return s


@scene
def c2bamboo():
    s, rng = k.page(), k.rng_for("c2bamboo")
    sky(s, "#a9bac6", "#c6d3d0")
    s.rect(-10, 0, W + 20, H, fill=s.linear(0, 0, 0, H, [(0, "#46584e"), (1, "#2f3d36")]), opacity=0.55)
    far = [x for x in range(-20, W + 40, 70)]
    for x in far:
        m.bamboo(s, x + rng.uniform(-15, 15), 1090, -30, 24, "#6d8f6a", "#4f7050", rng, leaves=1,
                 lean=rng.uniform(-8, 8))
    s.rect(-10, 0, W + 20, H, fill="#bccbd4", opacity=0.35)
    # the room: two walls of close bamboo with dark gaps, a floor of wet boards
    s.path("M 380 760 L 1540 760 L 1800 1090 L 120 1090 Z",
           fill=s.linear(0, 760, 0, 1080, [(0, "#7f8a7a"), (1, "#a7a58e")]), stroke=INK)
    k.puddle(s, 900, 900, 220, 34, "#c6d3da")
    k.puddle(s, 1330, 1010, 150, 24, "#c6d3da")
    for x in (30, 95, 160, 225, 290, 350, 1570, 1630, 1690, 1755, 1820, 1885):
        m.bamboo(s, x, 1090, -30, 52, "#5f8f3e", "#3f6b2a", rng, leaves=2, lean=rng.uniform(-6, 6))
    m.rain(s, rng, 230, "#4f7391", slant=0.08, opacity=0.6)
    k.drops(s, rng, [420 + i * 110 for i in range(10)], 120, 700)
    k.finish(s, rng, vig="#10141e", vig_base=0.28)
    return s


@scene
def c2porch():
    s, rng = k.page(), k.rng_for("c2porch")
    sky(s, "#c3d0d8", "#e4e6dc")
    m.mountains(s, rng, 560, 160, 7, "#b2c0c6", opacity=0.8)
    m.ground(s, 600, 25, "#9db3a3", "#84a08e", rng)
    for x in (1380, 1460, 1540, 1620):
        m.bamboo(s, x, 700, 140, 26, "#7fa46a", "#5a8a50", rng, leaves=2, lean=rng.uniform(-10, 10))
    k.stones(s, rng, [(560, 690, 70), (760, 720, 55), (980, 700, 60), (1200, 730, 50)], "#8e9a98", "#d7e0e0")
    k.puddle(s, 860, 760, 160, 22, "#c6d3da")
    # the porch (maru) in front, its boards wet and shining
    s.path("M -20 800 L 1940 800 L 1940 1090 L -20 1090 Z",
           fill=s.linear(0, 800, 0, 1080, [(0, "#a67b52"), (1, "#c89a68")]), stroke=INK)
    s.path(k.many_lines([(-20 + i * 160, 800, -320 + i * 200, 1090) for i in range(16)]), stroke=WOOD_DARK,
           width=DETAIL, opacity=0.6)
    s.path("M -20 800 L 1940 800", stroke=WOOD_DARK, width=16)
    k.shine(s, 700, 900, 260, 12)
    k.shine(s, 1300, 960, 200, 10)
    for x in (120, 1800):
        s.rect(x - 22, 120, 44, 700, fill=WOOD, stroke=INK)
    k.eaves(s, 90)
    k.drops(s, rng, [200 + i * 120 for i in range(14)], 170, 560)
    m.rain(s, rng, 60, "#4f7391", slant=0.05, opacity=0.35)
    k.finish(s, rng)
    return s


# ---- chapter 3: early summer ----------------------------------------------

def pond_water(s, pts, top, bottom):
    ys = [p[1] for p in pts]
    s.path(k.poly_d(pts), fill=s.linear(0, min(ys), 0, max(ys), [(0, top), (1, bottom)]), stroke=INK)


@scene
def c3pond():
    s, rng = k.page(), k.rng_for("c3pond")
    sky(s, "#bfe0e0", "#eef2dc", "#d6ecea")
    m.cloud(s, 160, 260, 420, 140, "#fbf6ea", bumps=3)
    m.cloud(s, 1380, 230, 440, 150, "#fbf6ea", bumps=3)
    m.mountains(s, rng, 480, 200, 7, "#a6d0b4", stroke=INK, peaky=0.5)
    m.ground(s, 500, 20, "#9cc98a", "#8fbf7f", rng)
    for row, (y, w, n) in enumerate(((620, 330, 6), (860, 470, 4), (1140, 640, 3))):
        x0 = (W - n * w) / 2 + (row % 2) * w * 0.2 - w * 0.1
        for i in range(n):
            x = x0 + i * w + 12
            ww = w - 24
            dx, dy = ww * 0.1, ww * 0.18
            fl = [(x + dx, y - dy), (x + ww - dx, y - dy), (x + ww, y), (x, y)]
            pond_water(s, fl, "#8fd0c4", "#5fb0a2")
            d = "M %s L %s L %s L %s" % (P(x, y), P(*fl[0]), P(*fl[1]), P(x + ww, y))
            s.path(d, stroke=INK, width=16 + 2 * LINE)
            s.path(d, stroke=WOOD, width=16)
            g0, g1 = x + ww * 0.32, x + ww * 0.68
            d = "M %s L %s M %s L %s" % (P(x, y), P(g0, y), P(g1, y), P(x + ww, y))
            s.path(d, stroke=INK, width=20 + 2 * LINE)
            s.path(d, stroke=WOOD_LIGHT, width=20)
            cx, cy = x + ww / 2, y - dy / 2
            m.lotus_leaf(s, cx - ww * 0.2, cy, ww * 0.09, "#6fa860")
            if (i + row) % 2:
                m.lotus_flower(s, cx + ww * 0.15, cy - 6, ww * 0.06)
    for x, y, a in ((520, 380, 20), (1320, 330, -30), (1000, 440, 60)):
        m.dragonfly(s, x, y, 40, a)
    k.finish(s, rng)
    return s


@scene
def c3lotus():
    s, rng = k.page(), k.rng_for("c3lotus")
    s.rect(0, 0, W, H, fill=s.linear(0, 0, 0, H, [(0, "#b9ddd6"), (0.5, "#7fbfb2"), (1, "#5a9e91")]))
    ripples = []
    for _ in range(26):
        x, y = rng.uniform(0, W), rng.uniform(60, H)
        ln = rng.uniform(60, 180)
        ripples.append((x, y, x + ln, y))
    s.path(k.many_lines(ripples), stroke="#d6ecea", width=DETAIL, opacity=0.7)
    for x, y, r in ((180, 260, 150), (1700, 200, 170), (260, 900, 210), (1650, 940, 230), (1500, 560, 120)):
        m.lotus_leaf(s, x, y, r, "#6fa860")
    m.lotus_flower(s, 1560, 520, 70)
    s.path("M 1560 520 l 0 60", stroke="#4f7a3a", width=LINE)
    # the torn leaf, alone in the middle, one piece drifting away
    cx, cy, r = 900, 470, 210
    s.ellipse(cx + 12, cy + 20, r * 1.02, r * 0.46, fill=INK, opacity=0.12)
    s.path("M %s A %s 0 1 1 %s L %s L %s L %s Z" % (P(cx + r * 0.3, cy - r * 0.42), P(r, r * 0.45),
                                                    P(cx - r * 0.1, cy - r * 0.44), P(cx - 10, cy - 60),
                                                    P(cx + 40, cy - 90), P(cx, cy)),
           fill="#7fb06a", stroke=INK)
    veins = " ".join("M %s L %s" % (P(cx, cy), P(cx + math.cos(math.radians(a)) * r * 0.85,
                                                  cy + math.sin(math.radians(a)) * r * 0.38))
                     for a in range(20, 330, 40))
    s.path(veins, stroke="#5a8a4a", width=DETAIL)
    s.path("M 1180 330 L 1290 300 L 1260 380 Z", fill="#7fb06a", stroke=INK)
    s.path("M 1160 400 q 40 -14 80 0 M 1200 430 q 30 -10 60 0", stroke="#d6ecea", width=DETAIL)
    s.circle(820, 520, 10, fill="#d6ecea", stroke=INK, width=DETAIL)
    m.dragonfly(s, 640, 300, 38, -20)
    k.finish(s, rng, vig_base=0.3)
    return s


@scene
def c3bridge():
    s, rng = k.page(), k.rng_for("c3bridge")
    sky(s, "#cfe8e4", "#f2f0d8")
    m.glow_disk(s, 1560, 170, 60, "#f8e0a0", "#fff6dc")
    far = m.mountains(s, rng, 440, 220, 7, "#a6d0b4", stroke=INK, peaky=0.5)
    m.mountain_shading(s, far, "#6ea886", 0.5, depth=120)
    # the room's far wall: a paper screen row
    k.panel_row(s, [(200, 330), (1720, 330), (1720, 560), (200, 560)], 6, 2, 3, "#fbf3de", WOOD, glow="#f8e6b0")
    pond_water(s, [(-10, 560), (W + 10, 560), (W + 10, 1090), (-10, 1090)], "#9fd6cc", "#5fb0a2")
    s.path(k.many_lines([(200 + i * 150, 620 + (i % 3) * 120, 300 + i * 150, 620 + (i % 3) * 120)
                         for i in range(10)]), stroke="#d6ecea", width=DETAIL)
    # the arched bridge
    arch = "M 260 860 Q 960 300 1660 860 L 1660 900 Q 960 380 260 900 Z"
    s.path(arch, fill=WOOD, stroke=INK)
    s.path("M 300 860 Q 960 290 1620 860", stroke=WOOD_LIGHT, width=10)
    posts = []
    for i in range(9):
        t = (i + 0.5) / 9
        x = 260 + 1400 * t
        y = (1 - t) ** 2 * 860 + 2 * (1 - t) * t * 300 + t * t * 860
        posts.append((x, y, x, y - 80))
    s.path(k.many_lines(posts), stroke=INK, width=12 + 2 * LINE)
    s.path(k.many_lines(posts), stroke=WOOD_DARK, width=12)
    rail = "M %s " % P(posts[0][2], posts[0][3]) + " ".join("L %s" % P(p[2], p[3]) for p in posts[1:])
    s.path(rail, stroke=INK, width=14 + 2 * LINE)
    s.path(rail, stroke=WOOD_LIGHT, width=14)
    s.path("M 260 900 Q 960 1300 1660 900", stroke=WOOD, width=LINE, opacity=0.35)
    for x, y, r in ((160, 980, 90), (420, 1040, 70), (1500, 1000, 80), (1760, 960, 95)):
        m.lotus_leaf(s, x, y, r, "#6fa860")
    m.lotus_flower(s, 1640, 950, 46)
    m.dragonfly(s, 1200, 450, 36, 30)
    k.finish(s, rng)
    return s


# ---- chapter 4: plum blossoms ---------------------------------------------

def doors_wall(s, rng, y0, y1, n, paper, wood, talismans=True):
    w = W / n
    for i in range(n):
        q = [(i * w + 20, y0), ((i + 1) * w - 20, y0), ((i + 1) * w - 20, y1), (i * w + 20, y1)]
        k.paper_screen(s, q, 3, 6, paper, wood, frame=14)
        if talismans:
            m.talisman(s, i * w + w / 2, y0 + 90 + (i % 2) * 40, 70, 190, rng.uniform(-6, 6))


@scene
def c4plum():
    s, rng = k.page(), k.rng_for("c4plum")
    sky(s, "#f3e1e4", "#eadcd2")
    s.rect(-10, 150, W + 20, 700, fill="#e6d3c8", stroke=INK)
    doors_wall(s, rng, 260, 800, 5, "#f8eee2", WOOD_DARK)
    s.path("M -20 800 L 1940 800 L 1940 1090 L -20 1090 Z",
           fill=s.linear(0, 800, 0, 1080, [(0, "#a88a6e"), (1, "#c9b6a8")]), stroke=INK)
    k.eaves(s, 90, roof="#6a5a64", tile_col="#8e7d88")
    m.blossom_branch(s, [(-20, 210), (300, 180), (520, 250), (760, 200), (980, 240)], "#5a3a2a", "#f3c1cf",
                     "#d97a93", rng, flowers=22, size=18)
    m.blossom_branch(s, [(1940, 200), (1650, 230), (1420, 190), (1200, 260)], "#5a3a2a", "#f3c1cf",
                     "#d97a93", rng, flowers=18, size=18)
    m.falling_petals(s, rng, 40, "#f3c1cf", box=(0, 200, W, 1000), size=12, avoid_board=False)
    k.finish(s, rng)
    return s


@scene
def c4study():
    s, rng = k.page(), k.rng_for("c4study")
    r = k.Room(back=(520, 200, 1400, 640))
    r.paint(s, "#efe2cc", "#d9b98a", "#6b4f3e", floor_far="#b8946a")
    r.floor_squares(s, 6, 3, "#a07a4e", 0.5)
    # a lattice window, shelves with scrolls
    k.paper_screen(s, [(1020, 260), (1340, 260), (1340, 520), (1020, 520)], 4, 4, "#fbf0e4", WOOD_DARK,
                   glow="#f3c1cf")
    m.blossom_branch(s, [(1340, 300), (1230, 340), (1120, 320)], "#5a3a2a", "#f3c1cf", "#d97a93", rng,
                     flowers=8, size=14, width=8)
    # a hanging scroll of a mountain painting on the left wall, a seal-red cushion
    scroll = k.sub_quad(r.left, 0.35, 0.62, 0.12, 0.72)
    s.path(k.poly_d(scroll), fill="#f4ead5", stroke=INK)
    inner = k.sub_quad(scroll, 0.12, 0.88, 0.1, 0.86)
    s.path(k.poly_d(inner), fill="#e8ddc4", stroke=INK, width=DETAIL)
    a, b = k.quad_point(inner, 0.05, 0.85), k.quad_point(inner, 0.95, 0.85)
    pk1, pk2 = k.quad_point(inner, 0.35, 0.3), k.quad_point(inner, 0.7, 0.45)
    s.path("M %s L %s L %s L %s L %s Z" % (P(*a), P(*pk1), P(*k.quad_point(inner, 0.52, 0.6)), P(*pk2), P(*b)),
           fill="#8fa89a", stroke=INK, width=DETAIL)
    for v in (0.0, 1.0):
        p0, p1 = k.quad_point(scroll, -0.05, v), k.quad_point(scroll, 1.05, v)
        s.path("M %s L %s" % (P(*p0), P(*p1)), stroke=INK, width=14 + 2 * LINE)
        s.path("M %s L %s" % (P(*p0), P(*p1)), stroke=WOOD_DARK, width=14)
    s.path("M 1460 940 L 1700 940 L 1760 1010 L 1400 1010 Z", fill="#b8322a", stroke=INK)
    s.rect(580, 250, 360, 360, fill=WOOD, stroke=INK)
    for i in range(3):
        y = 270 + i * 115
        s.rect(600, y, 320, 100, fill=WOOD_DARK, stroke=INK)
        for j in range(4):
            s.circle(640 + j * 75, y + 70, 24, fill="#efe2c4", stroke=INK)
            s.circle(640 + j * 75, y + 70, 8, fill=WOOD_LIGHT)
    # the low desk with ink stone, brush and a talisman lying like a letter
    s.path("M 560 700 L 1360 700 L 1420 790 L 500 790 Z", fill="#7a4a30", stroke=INK)
    s.path("M 500 790 L 1420 790 L 1420 820 L 500 820 Z", fill=WOOD_DARK, stroke=INK)
    s.path("M 540 820 L 580 820 L 580 930 L 540 930 Z M 1340 820 L 1380 820 L 1380 930 L 1340 930 Z",
           fill=WOOD_DARK, stroke=INK)
    s.path("M 640 715 L 780 715 L 800 770 L 620 770 Z", fill="#3e3a40", stroke=INK)
    s.ellipse(705, 735, 45, 12, fill="#1f1c22")
    s.path("M 840 760 L 1000 712", stroke=INK, width=12 + 2 * LINE)
    s.path("M 840 760 L 960 724", stroke="#c9a35a", width=12)
    s.path("M 960 724 L 1000 712", stroke=INK, width=16)
    s.group_open("translate(1150,745) rotate(-78) scale(1,0.45)")
    m.talisman(s, 0, -110, 90, 240, 0, string=False)
    s.group_close()
    s.circle(1150, 520, 330, fill=s.radial(1150, 520, 330, [(0, "#fff0d0", 0.35), (1, "#fff0d0", 0)]))
    k.finish(s, rng)
    return s


@scene
def c4window():
    s, rng = k.page(), k.rng_for("c4window")
    s.rect(0, 0, W, H, fill=s.linear(0, 0, 0, H, [(0, "#8a6a70"), (1, "#5e4650")]))
    s.rect(300, 80, 1320, 760, fill=WOOD_DARK, stroke=INK)
    q = [(360, 130), (1560, 130), (1560, 780), (360, 780)]
    s.path(k.poly_d(q), fill=s.linear(0, 130, 0, 780, [(0, "#f3c7a8"), (0.6, "#e8a0a8"), (1, "#a88a94")]),
           stroke=INK)
    s.circle(1160, 560, 120, fill="#f8d8b0", opacity=0.8)
    m.blossom_branch(s, [(1580, 240), (1300, 300), (1050, 260), (850, 330)], "#4a3028", "#f3c1cf", "#d97a93",
                     rng, flowers=20, size=20)
    # the lattice (open in the middle: the window stands half open)
    s.path(k.quad_grid([(360, 130), (760, 130), (760, 780), (360, 780)], 3, 6), stroke=WOOD, width=10)
    s.path(k.quad_grid([(1160, 130), (1560, 130), (1560, 780), (1160, 780)], 3, 6), stroke=WOOD, width=10)
    for x0, x1 in ((360, 760), (1160, 1560)):
        s.rect(x0, 130, x1 - x0, 650, fill="#f8eee2", opacity=0.55)
        s.rect(x0, 130, x1 - x0, 650, stroke=WOOD, width=18)
        s.rect(x0, 130, x1 - x0, 650, stroke=INK, width=LINE)
    s.path("M 240 780 L 1680 780 L 1740 860 L 180 860 Z", fill=WOOD_LIGHT, stroke=INK)
    ps = " ".join(k.petal_d(rng.uniform(300, 1620), rng.uniform(795, 850), rng.uniform(10, 15),
                            rng.uniform(0, 360)) for _ in range(22))
    s.path(ps, fill="#f3c1cf", stroke=INK, width=DETAIL)
    m.falling_petals(s, rng, 10, "#f3c1cf", box=(760, 200, 1160, 760), size=12, avoid_board=False)
    k.finish(s, rng, vig_base=0.3)
    return s


# ---- chapter 5: cherry and azalea -----------------------------------------

@scene
def c5blossom():
    s, rng = k.page(), k.rng_for("c5blossom")
    sky(s, "#f8e6ee", "#f4ead5")
    m.mountains(s, rng, 520, 160, 7, "#e8d6e0", opacity=0.9)
    m.ground(s, 560, 20, "#dfe4b8", "#cfd8a8", rng)
    for x, h in ((230, 560), (1690, 600), (960, 420)):
        m.tree_round(s, x, 640, h, "#6b4a3a", "#f3c9d8", rng, dots=16, dot_col="#fbf6ea", blossoms=True)
    for row, (y, w, n) in enumerate(((760, 380, 5), (1010, 520, 4))):
        x0 = (W - n * w) / 2 + (row % 2) * w * 0.25 - w * 0.12
        for i in range(n):
            open_room(s, x0 + i * w + 12, y, w - 24, w * 0.5, "#f2e6d6", WOOD)
    for x, y, r in ((620, 300, 80), (1320, 260, 70)):
        k.cloud_ring(s, x, y, r)
    ps = " ".join(m.flower_d(rng.uniform(0, W), rng.uniform(880, 1070), rng.uniform(10, 14), 0)
                  for _ in range(10))
    s.path(ps, fill="#c2427a", stroke=INK, width=DETAIL)
    m.falling_petals(s, rng, 50, "#f3c1cf", box=(0, 0, W, 1000), size=12, avoid_board=False)
    k.finish(s, rng)
    return s


@scene
def c5lantern():
    s, rng = k.page(), k.rng_for("c5lantern")
    r = k.Room(back=(540, 240, 1380, 640))
    r.paint(s, "#8a6a6e", "#6e5054", "#3e2a2e", side_shade=0.2, floor_far="#4e3438")
    r.floor_squares(s, 6, 3, "#3e2a2e", 0.5)
    k.panel_row(s, r.back, 4, 2, 4, "#a88a8a", "#4e3438")
    r.beams(s, "#5a3e3a", 2)
    for x, y, rr in ((420, 330, 60), (700, 400, 50), (960, 320, 70), (1220, 410, 50), (1500, 330, 60),
                     (820, 560, 36), (1100, 570, 36)):
        s.path("M %s L %s" % (P(x, -10), P(x, y - rr * 1.9)), stroke=INK, width=DETAIL)
        m.lantern(s, x, y, rr, body="#e07a5a", glow="#ffc07a")
    ps = " ".join(k.petal_d(rng.uniform(100, 1820), rng.uniform(720, 1060), rng.uniform(12, 18),
                            rng.uniform(0, 360)) for _ in range(40))
    s.path(ps, fill="#c2427a", stroke=INK, width=DETAIL)
    k.finish(s, rng, vig_base=0.35, dark=True)
    return s


@scene
def c5hill():
    s, rng = k.page(), k.rng_for("c5hill")
    sky(s, "#e9eef2", "#f8e6ee")
    m.cloud(s, 1300, 240, 480, 120, "#fbf6ea", bumps=4)
    m.mountains(s, rng, 560, 120, 6, "#e0d8e4", opacity=0.9)
    s.path("M -20 720 Q 500 430 1100 560 Q 1500 640 1940 600 L 1940 1090 L -20 1090 Z",
           fill=s.linear(0, 450, 0, H, [(0, "#f3c9d8"), (1, "#d9a0b8")]), stroke=INK)
    ps = " ".join(k.petal_d(rng.uniform(0, W), rng.uniform(600, 1070), rng.uniform(10, 16),
                            rng.uniform(0, 360)) for _ in range(70))
    s.path(ps, fill="#f8dbe6", stroke=INK, width=DETAIL, opacity=0.9)
    k.grass_tufts(s, rng, (0, 640, W, 1060), 40, "#8a9a5a", lean=38, height=60)
    m.wind(s, rng, 8, "#fbf6ea", 0.7)
    m.tree_round(s, 560, 560, 300, "#6b4a3a", "#f3c9d8", rng, dots=8, dot_col="#fbf6ea", blossoms=True)
    m.falling_petals(s, rng, 40, "#f3c1cf", box=(560, 100, W, 900), size=12, avoid_board=False)
    k.finish(s, rng)
    return s


# ---- chapter 6: snow ------------------------------------------------------

@scene
def c6snow():
    s, rng = k.page(), k.rng_for("c6snow")
    sky(s, "#d6e2ec", "#f7f9fb")
    far = m.mountains(s, rng, 480, 200, 7, "#cfdceb", stroke=INK, peaky=0.4)
    m.mountain_shading(s, far, "#8ea8c4", 0.5, depth=110)
    m.ground(s, 520, 16, "#f7f9fb", "#dfe8f1", rng)
    for row, (y, w, n) in enumerate(((650, 360, 5), (900, 500, 4), (1180, 680, 3))):
        x0 = (W - n * w) / 2 + (row % 2) * w * 0.2 - w * 0.1
        for i in range(n):
            x = x0 + i * w + 12
            ww = w - 24
            fl = open_room(s, x, y, ww, ww * 0.5, "#f3f6fa", "#5f8f3e" if (i + row) % 2 else WOOD)
            s.path(k.poly_d([fl[0], fl[1], (fl[1][0] + 20, fl[1][1] + 30), (fl[0][0] - 20, fl[0][1] + 30)]),
                   fill="#c3d3e3", opacity=0.6)
            k.snow_cap(s, fl[0][0], fl[1][0], fl[0][1] - 8, h=16)
            k.snow_cap(s, x, x + ww * 0.32, y - 10, h=18)
            k.snow_cap(s, x + ww * 0.68, x + ww, y - 10, h=18)
    m.snow(s, rng, 140, "#fbf6ea", 3, 8, 0.95)
    k.finish(s, rng, vig="#203040")
    return s


@scene
def c6pine():
    s, rng = k.page(), k.rng_for("c6pine")
    sky(s, "#c9d6e4", "#f7f9fb")
    m.mountains(s, rng, 520, 180, 6, "#d3dfec", stroke=INK)
    s.path("M -20 640 Q 960 600 1940 650 L 1940 1090 L -20 1090 Z",
           fill=s.linear(0, 600, 0, H, [(0, "#f7f9fb"), (1, "#dfe8f1")]), stroke=INK)
    # a closed door in a short stretch of wall
    s.rect(980, 250, 620, 430, fill="#e6ded0", stroke=INK)
    k.snow_cap(s, 960, 1620, 250, h=30)
    k.paper_screen(s, [(1160, 330), (1420, 330), (1420, 680), (1160, 680)], 2, 5, "#f4ead5", WOOD_DARK, frame=18)
    s.rect(1270, 470, 40, 70, fill=WOOD_DARK, stroke=INK)
    m.pine(s, 700, 720, 600, 0.08, "#4f7a58", "#8a5a3c", rng)
    for x, y, w in ((520, 350, 200), (760, 260, 180), (590, 470, 220), (840, 420, 170), (690, 180, 150)):
        k.snow_cap(s, x - w / 2, x + w / 2, y, h=22)
    # footprints from the left that stop halfway to the door
    fp = []
    for i in range(7):
        x = 80 + i * 120
        y = 1010 - i * 48 + (12 if i % 2 else -12)
        fp.append((x, y, 16 - i))
    s.path(" ".join("M %s a %s 0 1 0 %s a %s 0 1 0 %s" % (P(x - r, y), P(r, r * 0.55), P(2 * r, 0),
                                                          P(r, r * 0.55), P(-2 * r, 0)) for x, y, r in fp),
           fill="#b8c8da", stroke=INK, width=DETAIL)
    m.snow(s, rng, 110, "#fbf6ea", 3, 8, 0.95)
    k.finish(s, rng, vig="#203040")
    return s


def crane(s, x, y, size, flip, point_to=None):
    """A red-crowned crane standing in snow, facing right (flip -1: left): white body, black
    neck and tail plumes, a small red crown. point_to: the tip of one wing raised toward it."""
    f = flip

    def X(dx):
        return x + dx * size * f

    def Y(dy):
        return y + dy * size
    s.path("M %s L %s M %s L %s" % (P(X(-14), Y(-200)), P(X(-24), Y(0)), P(X(16), Y(-200)), P(X(22), Y(0))),
           stroke=INK, width=LINE + 2)
    s.path("M %s l %s M %s l %s" % (P(X(-24), Y(0)), P(-20 * f, 4), P(X(22), Y(0)), P(24 * f, 4)), stroke=INK,
           width=LINE)
    # body and the black plumes of the tail
    s.path("M %s Q %s %s Q %s %s Q %s %s Z" % (P(X(-150), Y(-250)), P(X(-110), Y(-350)), P(X(30), Y(-330)),
                                               P(X(110), Y(-300)), P(X(90), Y(-230)), P(X(-40), Y(-170)),
                                               P(X(-150), Y(-250))), fill="#fbf6ea", stroke=INK)
    s.path("M %s Q %s %s Q %s %s Q %s %s Z" % (P(X(-150), Y(-250)), P(X(-200), Y(-230)), P(X(-190), Y(-180)),
                                               P(X(-140), Y(-200)), P(X(-100), Y(-215)), P(X(-120), Y(-240)),
                                               P(X(-150), Y(-250))), fill=INK, stroke=INK)
    s.path("M %s Q %s %s" % (P(X(-80), Y(-300)), P(X(0), Y(-280)), P(X(60), Y(-290))), stroke="#c3cfdb",
           width=DETAIL)
    # the neck: black, curving up to the head
    neck = "M %s Q %s %s Q %s %s" % (P(X(80), Y(-290)), P(X(140), Y(-360)), P(X(110), Y(-450)),
                                     P(X(90), Y(-520)), P(X(130), Y(-560)))
    s.path(neck, stroke=INK, width=34 + 2 * LINE)
    s.path(neck, stroke="#2e2a2c", width=34)
    s.ellipse(X(140), Y(-566), 30 * size, 22 * size, fill="#fbf6ea", stroke=INK)
    s.ellipse(X(134), Y(-584), 14 * size, 8 * size, fill="#c8323c", stroke=INK, width=DETAIL)
    s.circle(X(150), Y(-566), 5 * size, fill=INK)
    s.path("M %s L %s L %s Z" % (P(X(166), Y(-572)), P(X(226), Y(-556)), P(X(166), Y(-558))), fill="#c9b27a",
           stroke=INK, width=DETAIL)
    if point_to:
        px, py = point_to
        bx, by = X(20), Y(-300)
        s.path("M %s Q %s %s L %s Q %s %s Z" % (P(bx - 40 * f, by + 20), P((bx + px) / 2, py - 30), P(px, py),
                                               P(px - 60 * f, py + 40), P((bx + px) / 2, by + 10),
                                               P(bx + 40 * f, by + 40)), fill="#fbf6ea", stroke=INK)
        s.path("M %s L %s L %s Z" % (P(px, py), P(px - 70 * f, py + 46), P(px - 90 * f, py + 16)), fill=INK,
               stroke=INK)
        s.path("M %s L %s M %s L %s" % (P(bx + 60 * f, by - 10), P(px - 120 * f, py + 20), P(bx + 60 * f, by + 20),
                                         P(px - 120 * f, py + 44)), stroke="#c3cfdb", width=DETAIL)


@scene
def c6crane():
    s, rng = k.page(), k.rng_for("c6crane")
    sky(s, "#dde7f0", "#f7f9fb")
    m.mountains(s, rng, 520, 160, 6, "#d3dfec", stroke=INK)
    s.path("M -20 660 Q 960 620 1940 670 L 1940 1090 L -20 1090 Z",
           fill=s.linear(0, 620, 0, H, [(0, "#f7f9fb"), (1, "#dde6f0")]), stroke=INK)
    s.rect(1380, 330, 360, 360, fill="#e6ded0", stroke=INK)
    k.snow_cap(s, 1360, 1760, 330, h=26)
    k.paper_screen(s, [(1460, 400), (1660, 400), (1660, 690), (1460, 690)], 2, 4, "#f4ead5", WOOD_DARK, frame=16)
    s.ellipse(700, 800, 170, 26, fill="#9fb4cc", opacity=0.5)
    s.ellipse(1200, 820, 170, 26, fill="#9fb4cc", opacity=0.5)
    crane(s, 700, 800, 1.0, 1)
    crane(s, 1200, 820, 0.95, -1, point_to=(1450, 470))
    m.snow(s, rng, 90, "#fbf6ea", 3, 7, 0.95)
    k.finish(s, rng, vig="#203040")
    return s


# ---- chapter 7: autumn maple ----------------------------------------------

def persimmon_string(s, x, y0, y1, n=6):
    s.path("M %s L %s" % (P(x, y0), P(x, y1)), stroke=INK, width=DETAIL)
    dots = [(x, y0 + (y1 - y0) * (i + 0.5) / n, 15) for i in range(n)]
    s.path(k.many_dots(dots), fill="#e0702e", stroke=INK, width=DETAIL)


@scene
def c7maple():
    s, rng = k.page(), k.rng_for("c7maple")
    r = k.Room(back=(520, 240, 1400, 640))
    r.paint(s, "#f3e4cc", "#d9a066", "#6b4a30", floor_far="#b07a4a")
    k.panel_row(s, r.back, 4, 2, 4, "#fbf0dc", WOOD, glow="#f8c890")
    k.panel_row(s, k.sub_quad(r.left, 0.2, 0.9, 0.1, 0.95), 2, 2, 4, "#f1e0c2", WOOD_DARK)
    k.panel_row(s, k.sub_quad(r.right, 0.1, 0.8, 0.1, 0.95), 2, 2, 4, "#f1e0c2", WOOD_DARK)
    r.beams(s, WOOD_LIGHT, 2)
    for x in (640, 740, 1180, 1280):
        persimmon_string(s, x, 230, 460)
    k.maple_scatter(s, rng, 90, "#c8552b", (0, 660, W, 1080), size=24)
    k.maple_scatter(s, rng, 40, "#e08a2e", (0, 680, W, 1080), size=20)
    k.maple_scatter(s, rng, 10, "#c8552b", (500, 200, 1400, 640), size=16)
    k.finish(s, rng)
    return s


@scene
def c7persimmon():
    s, rng = k.page(), k.rng_for("c7persimmon")
    sky(s, "#f0d6b0", "#f8ecd8")
    far = m.mountains(s, rng, 300, 140, 6, "#d9a066", stroke=INK)
    m.mountain_shading(s, far, "#b07a4a", 0.5, depth=80)
    # the courtyard wall with its tiled cap and a wooden gate
    s.rect(-10, 250, W + 20, 360, fill=s.linear(0, 250, 0, 610, [(0, "#ecd8b4"), (1, "#d8c098")]), stroke=INK)
    s.path(k.many_lines([(x, 250, x, 610) for x in range(120, W, 240)]), stroke="#c8a878", width=DETAIL)
    s.path("M -10 250 L 1930 250 L 1930 205 Q 960 180 -10 205 Z", fill="#5e5456", stroke=INK)
    s.path(k.many_lines([(x, 200, x + 8, 246) for x in range(10, W, 44)]), stroke="#7e7478", width=DETAIL)
    s.rect(300, 330, 260, 280, fill=WOOD, stroke=INK)
    s.path("M 430 330 L 430 610", stroke=INK, width=LINE)
    s.path(k.many_dots([(405, 470, 8), (455, 470, 8)]), fill=GOLD, stroke=INK, width=DETAIL)
    s.path("M -20 600 L 1940 600 L 1940 1090 L -20 1090 Z",
           fill=s.linear(0, 600, 0, H, [(0, "#c99a66"), (1, "#dcb482")]), stroke=INK)
    # the persimmon tree: russet leaves, bright fruit with a glint each
    m.tree_round(s, 1450, 660, 640, "#5a3a2a", "#a8583a", rng)
    fruit = [(rng.uniform(1230, 1670), rng.uniform(120, 400), rng.uniform(18, 24)) for _ in range(20)]
    s.path(k.many_dots(fruit), fill="#f08a2e", stroke=INK, width=DETAIL)
    s.path(k.many_dots([(x - r * 0.35, y - r * 0.35, r * 0.25) for x, y, r in fruit]), fill=HIGHLIGHT, opacity=0.7)
    s.path(" ".join("M %s l 0 -10" % P(x, y - r) for x, y, r in fruit), stroke="#3f5a2a", width=LINE)
    # the wrestling ring drawn in the dirt: sand inside a rope edge
    s.ellipse(760, 820, 440, 126, fill="#ead2a0", stroke=INK)
    s.ellipse(760, 820, 410, 108, stroke="#a8804e", width=LINE + 2)
    s.ellipse(760, 820, 396, 100, stroke="#a8804e", width=DETAIL)
    s.path("M 690 820 l 40 -12 M 790 808 l 40 12", stroke="#a8804e", width=DETAIL + 2)
    k.maple_scatter(s, rng, 24, "#c8552b", (0, 620, W, 1060), size=20)
    s.path(k.many_dots([(rng.uniform(1250, 1700), rng.uniform(700, 900), 16) for _ in range(4)]),
           fill="#f08a2e", stroke=INK, width=DETAIL)
    k.finish(s, rng)
    return s


@scene
def c7stairs():
    s, rng = k.page(), k.rng_for("c7stairs")
    s.rect(0, 0, W, H, fill=s.linear(0, 0, 0, H, [(0, "#3a241e"), (1, "#6b4a3a")]))
    # the stairwell's walls, lit red from below toward the far end
    s.path("M -10 -10 L 700 300 L 700 640 L -10 1090 Z",
           fill=s.linear(0, 0, 700, 0, [(0, "#7a563e"), (1, "#a8503a")]), stroke=INK)
    s.path("M 1930 -10 L 1220 300 L 1220 640 L 1930 1090 Z",
           fill=s.linear(1930, 0, 1220, 0, [(0, "#6b4a36"), (1, "#a8503a")]), stroke=INK)
    s.path("M -10 -10 L 700 300 L 1220 300 L 1930 -10 Z", fill="#2a1814", stroke=INK)
    # the way down: far below, a red glow fills the opening
    s.rect(700, 300, 520, 340, fill=s.linear(0, 300, 0, 640, [(0, "#3a1a16"), (0.6, "#c8552b"), (1, "#f08a4a")]),
           stroke=INK)
    s.ellipse(960, 640, 380, 160, fill=s.radial(960, 640, 380, [(0, "#f8a060", 0.8), (1, "#f8a060", 0)]))
    # treads only (the risers face away going down), each with the dark drop at its far edge
    n = 8
    for i in range(n):
        t0, t1 = i / n, (i + 1) / n
        y0 = 1090 - (1090 - 640) * (t0 ** 0.85)
        y1 = 1090 - (1090 - 640) * (t1 ** 0.85)
        xa0, xb0 = -10 + 710 * t0, 1930 - 710 * t0
        xa1, xb1 = -10 + 710 * t1, 1930 - 710 * t1
        col = mix("#c99a66", "#e07a4a", t0)
        s.path(k.poly_d([(xa1, y1), (xb1, y1), (xb0, y0), (xa0, y0)]), fill=col, stroke=INK)
        gap = (y0 - y1) * 0.22
        s.path(k.poly_d([(xa1, y1), (xb1, y1), (xb1, y1 + gap), (xa1, y1 + gap)]), fill="#2a1410", opacity=0.75)
    # the handrail on the left wall, sloping down toward the light
    rail = "M 60 560 L 700 520"
    s.path(rail, stroke=INK, width=22 + 2 * LINE)
    s.path(rail, stroke=WOOD_LIGHT, width=22)
    s.path(k.many_lines([(140 + j * 150, 555 - j * 9, 140 + j * 150, 760 - j * 40) for j in range(4)]), stroke=INK,
           width=10 + 2 * LINE)
    s.path(k.many_lines([(140 + j * 150, 555 - j * 9, 140 + j * 150, 760 - j * 40) for j in range(4)]),
           stroke=WOOD, width=10)
    k.maple_scatter(s, rng, 12, "#c8552b", (200, 760, 1700, 1060), size=20)
    k.finish(s, rng, vig_base=0.4, dark=True)
    return s


# ---- chapter 8: dark red night --------------------------------------------

def smears(s, rng, box, count, col="#b8322a", opacity=0.7):
    d = []
    for _ in range(count):
        x, y = rng.uniform(box[0], box[2]), rng.uniform(box[1], box[3])
        w, h = rng.uniform(40, 110), rng.uniform(10, 22)
        d.append("M %s q %s %s %s %s q %s %s %s %s Z" % (P(x, y), w * 0.5, -h, w, rng.uniform(-20, 30),
                                                         -w * 0.5, h * 1.6, -w, 0))
    s.path(" ".join(d), fill=col, opacity=opacity)


@scene
def c8heart():
    s, rng = k.page(), k.rng_for("c8heart")
    r = k.Room(back=(560, 230, 1360, 650))
    r.paint(s, "#7a3a36", "#3a1518", "#240b0e", side_shade=0.25, floor_far="#240b0e")
    r.floor_squares(s, 5, 3, "#5a1e22", 0.6)
    # a round window in the back wall: the blood-red moon
    s.circle(960, 400, 150, fill="#240b0e", stroke=INK)
    m.glow_disk(s, 960, 400, 110, "#d6452f", "#d6452f", glow_r=1.4)
    s.path(k.quad_grid([(810, 250), (1110, 250), (1110, 550), (810, 550)], 3, 3), stroke="#240b0e", width=10,
           opacity=0.9)
    s.circle(960, 400, 150, stroke="#3a1518", width=24)
    s.circle(960, 400, 150, stroke=INK, width=LINE)
    k.panel_row(s, k.sub_quad(r.left, 0.15, 0.92, 0.1, 0.95), 2, 2, 5, "#8a4a44", "#3a1518")
    k.panel_row(s, k.sub_quad(r.right, 0.08, 0.85, 0.1, 0.95), 2, 2, 5, "#8a4a44", "#3a1518")
    smears(s, rng, (60, 200, 480, 800), 7)
    smears(s, rng, (1440, 200, 1860, 800), 7)
    smears(s, rng, (600, 480, 1320, 620), 4, opacity=0.55)
    s.path(k.poly_d(r.floor), fill=s.radial(960, 700, 500, [(0, "#d6452f", 0.25), (1, "#d6452f", 0)]))
    k.finish(s, rng, grain="#d6452f", vig="#0a0304", vig_base=0.45, edge="#8a3a30", dark=True)
    return s


@scene
def c8corridor():
    s, rng = k.page(), k.rng_for("c8corridor")
    r = k.Room(back=(880, 380, 1040, 560), vp=(960, 460))
    r.paint(s, "#6a2a28", "#4a1c1e", "#240b0e", side_shade=0.2, floor_far="#240b0e")
    r.boards(s, 7, "#240b0e", 0.8)
    s.rect(880, 380, 160, 180, fill=s.radial(960, 470, 140, [(0, "#f08a4a"), (1, "#d6452f")]), stroke=INK)
    s.path(k.poly_d(r.floor), fill=s.radial(960, 600, 700, [(0, "#d6452f", 0.35), (1, "#d6452f", 0)]))
    for i, t in enumerate((0.25, 0.45, 0.62, 0.76, 0.86)):
        x0 = 880 * t
        x1 = W + (1040 - W) * t
        top = k.lerp(r.left[0], (880, 380), t)[1]
        bot = k.lerp(r.left[3], (880, 560), t)[1]
        wid = 24 * (1 - t) + 5
        d = "M %s L %s L %s L %s" % (P(x0, bot), P(x0, top), P(x1, top), P(x1, bot))
        s.path(d, stroke=INK, width=wid + 2 * LINE)
        s.path(d, stroke="#3a1518", width=wid)
    # claw marks on the walls, drops on the floor
    claws = []
    for x, y in ((260, 300), (1580, 360), (420, 600)):
        for j in range(4):
            claws.append("M %s q %s %s" % (P(x + j * 26, y), P(14, 60), P(40, 150)))
    s.path(" ".join(claws), stroke="#1a0708", width=8)
    s.path(" ".join(claws), stroke="#d6452f", width=2, opacity=0.6)
    dr = [(rng.uniform(500, 1420), rng.uniform(700, 1040), rng.uniform(6, 16)) for _ in range(18)]
    s.path(k.many_dots(dr), fill="#b8322a", stroke=INK, width=DETAIL)
    k.finish(s, rng, grain="#d6452f", vig="#0a0304", vig_base=0.5, edge="#8a3a30", dark=True)
    return s


@scene
def c8beam():
    s, rng = k.page(), k.rng_for("c8beam")
    s.rect(0, 0, W, H, fill=s.linear(0, 0, 0, H, [(0, "#1e0a0c"), (1, "#3a1518")]))
    s.ellipse(960, 820, 900, 300, fill=s.radial(960, 820, 900, [(0, "#d6452f", 0.35), (1, "#d6452f", 0)]))
    # the great ridge beam and its rafters
    rafters = [(x, 0, 960 + (x - 960) * 0.2, 250) for x in range(-200, 2200, 160)]
    s.path(k.many_lines(rafters), stroke="#2a0e10", width=30)
    s.path(k.many_lines(rafters), stroke=INK, width=LINE)
    s.path("M -20 230 Q 960 180 1940 230 L 1940 330 Q 960 280 -20 330 Z", fill="#5a2a20", stroke=INK)
    s.path("M -20 250 Q 960 200 1940 250", stroke="#7a3a2a", width=DETAIL + 2)
    for x in (300, 1620):
        s.rect(x - 40, 320, 80, 760, fill="#3a1a16", stroke=INK)
    # the giant old man asleep beneath it: a long white mound, his head and beard at the left
    s.path("M 420 880 Q 520 560 900 580 Q 1300 560 1500 700 Q 1620 800 1600 900 Z", fill="#d8cfc4", stroke=INK)
    s.path("M 700 640 Q 900 700 1100 640 M 1000 600 Q 1200 680 1400 660", stroke="#b0a498", width=DETAIL)
    s.circle(560, 740, 150, fill="#e8cdb0", stroke=INK)
    s.path("M 430 780 Q 420 930 560 960 Q 700 930 690 780 Q 620 840 560 830 Q 500 840 430 780 Z",
           fill="#f4f0ea", stroke=INK)
    s.path("M 480 720 q 30 16 60 0 M 590 720 q 30 16 60 0", stroke=INK, width=LINE)
    s.path("M 440 640 Q 560 560 680 640 Q 560 610 440 640 Z", fill="#f4f0ea", stroke=INK)
    # slow sleeping breath: three rising puffs
    s.path(k.many_dots([(700 + i * 50, 560 - i * 60, 10 + i * 7) for i in range(3)]), fill="#e8a090",
           stroke=INK, width=DETAIL, opacity=0.7)
    ember = [(rng.uniform(0, W), rng.uniform(300, 1000), rng.uniform(2, 5)) for _ in range(40)]
    s.path(k.many_dots(ember), fill="#f08a4a", opacity=0.7)
    k.finish(s, rng, grain="#d6452f", vig="#0a0304", vig_base=0.45, edge="#8a3a30", dark=True)
    return s


# ---- chapter 9: dawn after the night --------------------------------------

@scene
def c9dawn():
    s, rng = k.page(), k.rng_for("c9dawn")
    r = k.Room(back=(800, 330, 1120, 560), vp=(960, 445))
    r.paint(s, "#d8c8e0", "#e8c890", "#8f7aa3", side_shade=0.1, floor_far="#f6d36b")
    r.boards(s, 8, "#b8905a", 0.5)
    # the last doorway open on the dawn: gold sky, lilac hills, the sun rising
    s.path(k.poly_d(r.back), fill=s.linear(0, 330, 0, 560, [(0, "#f6e3bf"), (1, "#f8d890")]), stroke=INK)
    m.glow_disk(s, 960, 470, 46, "#f8d080", "#fff2c8", glow_r=3)
    s.path("M 800 520 Q 880 470 960 505 Q 1040 460 1120 515 L 1120 560 L 800 560 Z", fill="#b8a4c9", stroke=INK,
           width=DETAIL)
    # the doors on the way there, each slid wide open
    for i, t0 in enumerate((0.12, 0.32, 0.5, 0.65, 0.78)):
        x0 = 800 * t0
        x1 = W + (1120 - W) * t0
        top = k.lerp(r.left[0], (800, 330), t0)[1]
        bot = k.lerp(r.left[3], (800, 560), t0)[1]
        wid = 30 * (1 - t0) + 6
        col = mix(WOOD, GOLD, t0)
        for quad in (r.left, r.right):
            u0, u1 = (t0 - 0.1, t0 - 0.015) if quad is r.left else (1 - t0 + 0.015, 1 - t0 + 0.1)
            if u0 > 0 and u1 < 1:
                k.paper_screen(s, k.sub_quad(quad, u0, u1, 0.05, 0.97), 2, 4, mix("#fbf3de", "#f6d36b", t0),
                               col, frame=max(4, wid * 0.4), lattice=DETAIL)
        d = "M %s L %s L %s L %s" % (P(x0, bot), P(x0, top), P(x1, top), P(x1, bot))
        s.path(d, stroke=INK, width=wid + 2 * LINE)
        s.path(d, stroke=col, width=wid)
    s.path(k.poly_d([(880, 560), (1040, 560), (1400, 1090), (520, 1090)]), fill=GOLD_LIGHT, opacity=0.35)
    s.circle(960, 445, 520, fill=s.radial(960, 445, 520, [(0, "#fff2c8", 0.55), (1, "#fff2c8", 0)]))
    k.finish(s, rng, vig_base=0.15)
    return s


@scene
def c9sunmoon():
    s, rng = k.page(), k.rng_for("c9sunmoon")
    s.rect(0, 0, W, H, fill="#4a3a40")
    # the folding screen: four panels standing in a zigzag
    panels = []
    xs = [120, 560, 960, 1360, 1800]
    for i in range(4):
        up = 70 if i % 2 == 0 else 110
        q = [(xs[i], up), (xs[i + 1], 180 - up + 70), (xs[i + 1], 1010 - up * 0.3), (xs[i], 930 + up * 0.3)]
        panels.append(q)
    for i, q in enumerate(panels):
        s.path(k.poly_d(q), fill="#1f4a5a" if i % 2 else "#214e5e", stroke=INK)
    # over the panels: the five peaks, sun and moon, pines and water (painted across them)
    peaks = "M 140 800 L 330 420 L 470 640 L 700 260 L 960 560 L 1220 260 L 1450 640 L 1590 420 L 1780 800 Z"
    s.path(peaks, fill="#3f7a5a", stroke=INK)
    s.path("M 330 420 L 380 520 L 300 500 Z M 700 260 L 780 380 L 640 360 Z M 1220 260 L 1280 370 L 1150 360 Z"
           " M 1590 420 L 1640 520 L 1560 500 Z", fill="#e8f0e0", stroke=INK, width=DETAIL)
    m.glow_disk(s, 560, 250, 70, "#d6452f", "#f08a4a", glow_r=1.5)
    m.glow_disk(s, 1360, 250, 64, "#f4f0ea", "#fbf6ea", glow_r=1.5)
    m.waves(s, 800, 3, "#6fb0c8", "#2f7a9a", "#fbf6ea", rng, amp=24, period=110)
    for x in (260, 1660):
        m.pine(s, x, 860, 380, 0.1 if x < 960 else -0.1, "#3f7a4a", "#8a3a2a", rng)
    for q in panels:
        s.path(k.poly_d(q), stroke="#b8322a", width=22)
        s.path(k.poly_d(q), stroke=INK, width=LINE)
    m.crane_flying(s, 760, 420, 110)
    m.crane_flying(s, 1040, 360, 90)
    m.crane_flying(s, 1240, 460, 100)
    s.path("M -20 1000 L 1940 1000 L 1940 1090 L -20 1090 Z", fill="#7a5a48", stroke=INK)
    k.finish(s, rng, vig_base=0.25)
    return s


@scene
def c9home():
    s, rng = k.page(), k.rng_for("c9home")
    sky(s, "#f2c89a", "#f6e3bf", "#f8dcb0")
    m.glow_disk(s, 1180, 380, 70, "#f8b060", "#ffe0a0", glow_r=3)
    m.mountains(s, rng, 560, 160, 6, "#d8c0c8", opacity=0.9)
    m.ground(s, 640, 20, "#b7c890", "#98ae70", rng)
    k.cottage(s, 1100, 700, 0.9)
    for x in (660, 730, 800, 1450, 1520, 1590, 1650):
        m.bamboo(s, x, 760, 120, 26, "#7fa46a", "#5a8a50", rng, leaves=2, lean=rng.uniform(-10, 10))
    s.path("M 940 1080 Q 1000 860 1060 720 L 1120 720 Q 1160 860 1260 1080 Z", fill="#e0c898", stroke=INK)
    # the last door of the house, wide open in the foreground
    s.path("M -20 -20 L 1940 -20 L 1940 1100 L 1700 1100 L 1700 110 L 400 110 L 400 1100 L -20 1100 Z",
           fill="#6e4a34", stroke=INK)
    s.rect(400, 110, 1300, 40, fill=WOOD_DARK, stroke=INK)
    for x0, x1 in ((40, 380), (1720, 1900)):
        k.paper_screen(s, [(x0, 150), (x1, 150), (x1, 1060), (x0, 1060)], 2, 6, "#f4ead5", WOOD, glow="#f8d890")
    s.path("M 400 1040 L 1700 1040 L 1760 1100 L 340 1100 Z", fill=WOOD_LIGHT, stroke=INK)
    k.finish(s, rng)
    return s


# ---- bonus 1: moonlit garden ----------------------------------------------

@scene
def b1moon():
    s, rng = k.page(), k.rng_for("b1moon")
    s.rect(0, 0, W, H, fill=s.linear(0, 0, 0, H, [(0, "#4d5687"), (0.7, "#7f89b5"), (1, "#c9cfe6")]))
    m.glow_disk(s, 960, 380, 280, "#f8e8a8", "#f6d36b", glow_r=1.6)
    s.path("M 900 300 q 40 -30 70 10 q 20 40 -20 60 q -40 0 -50 -70 Z", fill="#e8d48a", opacity=0.7)
    m.mountains(s, rng, 760, 160, 7, "#5d6698", stroke=INK)
    m.ground(s, 860, 20, "#6f79a8", "#4d5687", rng)
    grass = []
    for _ in range(120):
        x = rng.uniform(0, W)
        y = rng.uniform(860, 1080)
        h = rng.uniform(60, 140)
        grass.append("M %s q %s %s" % (P(x, y), P(10, -h * 0.6), P(rng.uniform(10, 40), -h)))
    s.path(" ".join(grass), stroke="#d8ddef", width=LINE, opacity=0.85)
    k.finish(s, rng, vig="#101428", vig_base=0.3)
    return s


@scene
def b1mortar():
    s, rng = k.page(), k.rng_for("b1mortar")
    s.rect(0, 0, W, H, fill=s.linear(0, 0, 0, H, [(0, "#3d4677"), (1, "#7f89b5")]))
    m.glow_disk(s, 1500, 230, 130, "#f8e8a8", "#f6d36b", glow_r=2)
    s.path("M 200 1090 Q 260 720 960 700 Q 1660 720 1720 1090 Z", fill="#9aa0b8", stroke=INK)
    s.path("M 360 820 Q 960 760 1560 820", stroke="#c9cfe6", width=DETAIL)
    # the mortar and pestle
    s.path("M 720 560 L 1200 560 L 1140 800 L 780 800 Z", fill="#8a6a58", stroke=INK)
    s.ellipse(960, 560, 240, 44, fill="#6b4a3a", stroke=INK)
    s.ellipse(960, 560, 200, 30, fill="#f4f0ea", stroke=INK)
    s.path("M 840 800 L 1080 800 L 1100 840 L 820 840 Z", fill="#6b4a3a", stroke=INK)
    s.path("M 1100 300 L 980 540", stroke=INK, width=40 + 2 * LINE)
    s.path("M 1100 300 L 980 540", stroke="#a87550", width=40)
    # rice cakes on the stone
    cakes = [(600, 790), (660, 770), (1300, 790), (1350, 815), (1260, 820)]
    for x, y in cakes:
        s.ellipse(x, y, 44, 24, fill="#f4f0ea", stroke=INK)
        s.ellipse(x - 10, y - 8, 14, 6, fill=HIGHLIGHT, opacity=0.7)
    s.ellipse(600, 790, 20, 8, fill="#a7c957", opacity=0.8)
    k.finish(s, rng, vig="#101428", vig_base=0.3)
    return s


# ---- bonus 2: lantern festival --------------------------------------------

@scene
def b2lantern():
    s, rng = k.page(), k.rng_for("b2lantern")
    s.rect(0, 0, W, H, fill=s.linear(0, 0, 0, H, [(0, "#5e3446"), (1, "#8c5a6a")]))
    leaves = []
    for _ in range(70):
        x, y = rng.uniform(-40, W + 40), rng.uniform(-40, 700)
        leaves.append(k.leaf_d(x, y, rng.uniform(60, 110), rng.uniform(0, 360), 0.3))
    s.path(" ".join(leaves), fill="#4a5a3a", stroke=INK, width=DETAIL)
    strings = []
    for y in (200, 380, 560):
        strings.append("M -20 %s Q 960 %s 1940 %s" % (y - 40, y + 90, y - 40))
    s.path(" ".join(strings), stroke=INK, width=DETAIL)
    for row, y in enumerate((200, 380, 560)):
        n = 9
        for i in range(n):
            t = (i + 0.5 + (row % 2) * 0.3) / n
            x = -20 + 1960 * t
            yy = (1 - t) ** 2 * (y - 40) + 2 * (1 - t) * t * (y + 90) + t * t * (y - 40)
            m.lantern(s, x, yy + 50, 34 - row * 4, body="#e4572e", glow="#ffb35a")
    s.path("M -20 880 L 1940 880 L 1940 1090 L -20 1090 Z", fill="#4a2a36", stroke=INK)
    s.ellipse(960, 880, 900, 80, fill="#ffb35a", opacity=0.2)
    k.finish(s, rng, vig="#1a0a14", vig_base=0.3, dark=True)
    return s


@scene
def b2sky():
    s, rng = k.page(), k.rng_for("b2sky")
    s.rect(0, 0, W, H, fill=s.linear(0, 0, 0, H, [(0, "#2a1a36"), (0.7, "#5e3446"), (1, "#8c5a6a")]))
    stars = [(rng.uniform(0, W), rng.uniform(0, 600), rng.uniform(1.5, 3.5)) for _ in range(60)]
    s.path(k.many_dots(stars), fill="#f6d36b", opacity=0.8)
    for i in range(16):
        x = rng.uniform(120, 1800)
        y = rng.uniform(120, 700)
        m.lantern(s, x, y, 20 + (y / 700) * 22, body="#f08a4a", glow="#ffc07a")
    # rooftops along the bottom
    for x, w in ((200, 560), (760, 640), (1400, 620)):
        s.path("M %s Q %s %s L %s Q %s %s Z" % (P(x - w / 2, 900), P(x - w * 0.3, 840), P(x - w * 0.2, 820),
                                                 P(x + w * 0.2, 820), P(x + w * 0.3, 840), P(x + w / 2, 900)),
               fill="#2a1a24", stroke=INK)
        s.rect(x - w * 0.4, 900, w * 0.8, 200, fill="#3a2430", stroke=INK)
        for j in range(3):
            s.rect(x - w * 0.3 + j * w * 0.22, 940, w * 0.14, 100, fill="#ffb35a", stroke=INK, opacity=0.85)
    k.finish(s, rng, vig="#0a0610", vig_base=0.3, dark=True)
    return s


# ---- bonus 3: deep mountain -----------------------------------------------

@scene
def b3peak():
    s, rng = k.page(), k.rng_for("b3peak")
    sky(s, "#c9dccb", "#eef2e4")
    for base, amp, col in ((520, 380, "#a9c4a8"), (700, 420, "#7f9f7f"), (900, 360, "#5d7d62")):
        pts = m.mountains(s, rng, base, amp, 8, col, stroke=INK, peaky=0.9)
        m.mountain_shading(s, pts, mix(col, INK, 0.25), 0.5, depth=160)
        m.cloud_band(s, rng, base - 60, "#fbf6ea", 4, opacity=0.75, avoid_board=False)
    m.waterfall(s, 1180, 380, 860, 70)
    k.stones(s, rng, [(300, 1000, 140), (1560, 1020, 160), (980, 1050, 120)], "#6f8a6a", "#a7c090")
    m.pine(s, 200, 980, 420, 0.15, "#3f6b4a", "#8a5a3c", rng)
    k.finish(s, rng)
    return s


@scene
def b3falls():
    s, rng = k.page(), k.rng_for("b3falls")
    sky(s, "#d7e3cf", "#eef2e4")
    s.path("M -20 -20 L 700 -20 Q 760 400 680 760 L -20 760 Z", fill="#5d7d62", stroke=INK)
    s.path("M 1940 -20 L 1220 -20 Q 1160 400 1240 760 L 1940 760 Z", fill="#4d6d52", stroke=INK)
    m.waterfall(s, 960, -20, 640, 420)
    s.path("M -20 660 Q 960 600 1940 660 L 1940 1090 L -20 1090 Z",
           fill=s.linear(0, 600, 0, H, [(0, "#a9d4cc"), (1, "#6fb0a2")]), stroke=INK)
    m.cloud_band(s, rng, 660, "#fbf6ea", 5, opacity=0.8, avoid_board=False)
    # the flat rock in sunlight and the dried persimmon on it
    s.path("M 560 880 Q 600 780 960 770 Q 1320 780 1360 880 Q 960 940 560 880 Z", fill="#b8b09a", stroke=INK)
    s.ellipse(960, 800, 300, 26, fill="#fff2c8", opacity=0.6)
    s.circle(960, 790, 36, fill="#c86a2a", stroke=INK)
    s.path("M 944 758 l 16 8 l 16 -8 l -16 -6 Z", fill="#5a7a3a", stroke=INK, width=DETAIL)
    s.circle(950, 780, 8, fill=HIGHLIGHT, opacity=0.6)
    s.path(k.poly_d([(1000, -20), (1500, -20), (1100, 800), (900, 800)]), fill="#fff6d8", opacity=0.2)
    k.finish(s, rng)
    return s


# ---- the paper boxes of the block-slide chapters --------------------------

def paper_table(s, rng, wall="#eadcbe"):
    s.rect(0, 0, W, H, fill=s.linear(0, 0, 0, 700, [(0, mix(wall, INK, 0.1)), (1, wall)]))
    k.table_top(s, 700, "#8a5a3b", "#a87550")
    s.circle(960, 300, 700, fill=s.radial(960, 300, 700, [(0, "#fff6dc", 0.45), (1, "#fff6dc", 0)]))


def diorama(s, rng, box, accent, paper="#fbf6ea"):
    """Paper rooms, bars and squares standing up inside an open box."""
    x0, top, x1, y, dx, dy = box
    size = (x1 - x0) / 5.2
    for i in range(4):
        x = x0 + 40 + i * size * 1.18 + dx * 0.5
        yy = top - dy * 0.4 - (i % 2) * 30
        k.paper_room(s, x, yy - size, size, paper, WOOD, door=("down", "right", "up", "left")[i])
    s.rect(x0 + 90 + dx * 0.5, top - dy * 0.4 - size * 1.55, size * 2.1, size * 0.4, fill=accent, stroke=INK, rx=8)
    s.rect(x0 + 60 + size * 3.5, top - dy * 0.4 - size * 2.0, size * 0.4, size * 0.9, fill=mix(accent, INK, 0.2),
           stroke=INK, rx=8)


def paper_bits(s, rng, col, count, box, kind="leaf"):
    d = []
    for _ in range(count):
        x, y = rng.uniform(box[0], box[2]), rng.uniform(box[1], box[3])
        r = rng.uniform(16, 30)
        a = rng.uniform(0, 360)
        if kind == "leaf":
            d.append(k.maple_leaf_d(x, y, r, a))
        elif kind == "petal":
            d.append(k.petal_d(x, y, r * 0.6, a))
        elif kind == "flake":
            for j in range(3):
                aa = math.radians(a + j * 60)
                d.append("M %s L %s" % (P(x - math.cos(aa) * r, y - math.sin(aa) * r),
                                        P(x + math.cos(aa) * r, y + math.sin(aa) * r)))
        else:
            d.append(k.poly_d([(x - r, y), (x, y - r * 0.6), (x + r, y), (x, y + r * 0.6)]))
    if kind == "flake":
        s.path(" ".join(d), stroke="#6f93b8", width=LINE + 2)
    else:
        s.path(" ".join(d), fill=col, stroke=INK, width=DETAIL)


def paper_tree(s, rng, x, y, h, trunk, crown, flower=None, snow=False):
    """A folded paper tree: a flat trunk and stacked folded triangles (pine) or round cut
    crowns with paper flowers (plum)."""
    s.path(k.poly_d([(x - h * 0.04, y), (x - h * 0.02, y - h * 0.55), (x + h * 0.02, y - h * 0.55),
                     (x + h * 0.04, y)]), fill=trunk, stroke=INK)
    if flower is None:
        for i in range(4):
            w = h * (0.42 - i * 0.08)
            yy = y - h * (0.3 + i * 0.17)
            k.paper_fold(s, [(x, yy - h * 0.26), (x + w, yy), (x, yy + h * 0.03), (x - w, yy)], crown)
            if snow:
                s.path(k.poly_d([(x, yy - h * 0.26), (x + w * 0.5, yy - h * 0.13), (x, yy - h * 0.1),
                                 (x - w * 0.5, yy - h * 0.13)]), fill="#fbf6ea", stroke=INK, width=DETAIL)
    else:
        for cx, cy, r in ((x - h * 0.2, y - h * 0.7, h * 0.18), (x + h * 0.2, y - h * 0.72, h * 0.17),
                          (x, y - h * 0.88, h * 0.2)):
            k.paper_fold(s, [(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], crown)
        fl = " ".join(m.flower_d(x + rng.uniform(-h * 0.35, h * 0.35), y - h * rng.uniform(0.6, 1.0),
                                 h * 0.035, rng.uniform(0, 72)) for _ in range(14))
        s.path(fl, fill=flower, stroke=INK, width=DETAIL)


@scene
def d1paper():
    s, rng = k.page(), k.rng_for("d1paper")
    paper_table(s, rng)
    box = k.paper_box(s, 960, 960, 980, 300, 360, "#f4ead5", "#d9c7a1", lid="#b7cf9a", accent="#f2c14e")
    diorama(s, rng, box, "#b7cf9a")
    paper_bits(s, rng, "#b7cf9a", 6, (200, 780, 1720, 1040), kind="square")
    k.finish(s, rng)
    return s


@scene
def d1spring():
    s, rng = k.page(), k.rng_for("d1spring")
    paper_table(s, rng, wall="#e6eedc")
    # the unfolded sheet, paper hills standing at its back edge
    k.paper_fold(s, [(300, 640), (520, 380), (760, 640)], "#b7cf9a")
    k.paper_fold(s, [(1160, 640), (1420, 340), (1640, 640)], "#a7c47f")
    k.paper_fold(s, [(640, 640), (900, 430), (1200, 640)], "#c9dcae")
    s.path("M 160 960 L 1760 960 L 1640 640 L 280 640 Z", fill="#d6e6bc", stroke=INK)
    s.path("M 280 640 L 1640 640", stroke="#9ab47a", width=DETAIL)
    # a paper stream across it
    s.path("M 240 860 Q 600 780 960 850 Q 1320 920 1700 830 L 1720 880 Q 1320 970 960 900 Q 600 830 220 910 Z",
           fill="#9fc8d8", stroke=INK)
    s.path("M 420 850 l 80 -10 M 1100 890 l 90 6 M 1480 870 l 70 -8", stroke=HIGHLIGHT, width=DETAIL)
    # the little paper cottage
    s.rect(860, 600, 200, 150, fill="#fbf6ea", stroke=INK)
    k.paper_fold(s, [(830, 610), (960, 510), (1090, 610)], "#c8323c")
    s.rect(930, 660, 60, 90, fill="#e8c98a", stroke=INK)
    s.path(k.quad_grid([(930, 660), (990, 660), (990, 750), (930, 750)], 2, 3), stroke=WOOD, width=DETAIL)
    for x, h in ((420, 420), (1500, 460)):
        paper_tree(s, rng, x, 800, h, "#a87550", "#9cc46a")
    # forsythia bushes: folded green paper dotted with yellow four-petal stars
    for x, y, r in ((640, 760, 70), (760, 790, 56), (1180, 770, 66), (1300, 800, 54)):
        k.paper_fold(s, [(x - r, y), (x, y - r * 1.1), (x + r, y), (x, y + r * 0.3)], "#7fa85a")
        fl = " ".join(m.flower_d(x + rng.uniform(-r * 0.7, r * 0.7), y + rng.uniform(-r * 0.8, 0.1 * r), 12,
                                 rng.uniform(0, 90), petals=4) for _ in range(7))
        s.path(fl, fill="#f2c14e", stroke=INK, width=DETAIL)
    paper_bits(s, rng, "#f2c14e", 12, (200, 160, 1720, 520), kind="petal")
    k.finish(s, rng)
    return s


@scene
def d2paper():
    s, rng = k.page(), k.rng_for("d2paper")
    paper_table(s, rng, wall="#f3e1e4")
    box = k.paper_box(s, 960, 960, 980, 300, 360, "#f3c1cf", "#d9a0b0", lid="#d97a93", accent="#fbf6ea")
    diorama(s, rng, box, "#d97a93", paper="#fbf0f2")
    # a sly fox folded from orange paper, peeking over the box's edge
    x0, top = box[0], box[1]
    fx, fy = x0 + 820, top - 10
    k.paper_fold(s, [(fx - 80, fy), (fx - 60, fy - 120), (fx - 20, fy - 60), (fx + 20, fy - 60), (fx + 60, fy - 120),
                     (fx + 80, fy), (fx, fy + 50)], "#e08a2e")
    s.path(k.many_dots([(fx - 30, fy - 20, 7), (fx + 30, fy - 20, 7)]), fill=INK)
    k.paper_fold(s, [(fx + 90, fy + 10), (fx + 200, fy - 110), (fx + 230, fy - 60), (fx + 130, fy + 30)], "#e08a2e")
    s.path(k.poly_d([(fx + 200, fy - 110), (fx + 230, fy - 60), (fx + 196, fy - 70)]), fill="#fbf6ea", stroke=INK)
    paper_bits(s, rng, "#f3c1cf", 14, (160, 760, 1760, 1040), kind="petal")
    k.finish(s, rng)
    return s


@scene
def d2plum():
    s, rng = k.page(), k.rng_for("d2plum")
    paper_table(s, rng, wall="#f3e1e4")
    box = k.paper_box(s, 960, 1000, 760, 200, 280, "#f3c1cf", "#d9a0b0", accent="#fbf6ea")
    # a paper plum tree blooming out of the box: a folded trunk forking into branches, a dome of
    # folded paper blossom clouds dotted with five-petal flowers
    base = box[1] - 30
    trunk = [(930, base), (990, base), (1010, base - 220), (1120, base - 380), (1090, base - 400),
             (985, base - 280), (950, base - 420), (915, base - 415), (935, base - 260), (830, base - 360),
             (805, base - 335), (925, base - 200)]
    k.paper_fold(s, trunk, "#6b4329", "#8a5a3b")
    for cx, cy, r in ((760, base - 420, 120), (960, base - 520, 150), (1160, base - 440, 130),
                      (860, base - 600, 110), (1070, base - 610, 115)):
        k.paper_fold(s, [(cx, cy - r), (cx + r, cy), (cx, cy + r * 0.8), (cx - r, cy)], "#f3c1cf", "#d99aae")
    fl = " ".join(m.flower_d(rng.uniform(660, 1280), rng.uniform(base - 700, base - 330), rng.uniform(16, 24),
                             rng.uniform(0, 72)) for _ in range(26))
    s.path(fl, fill="#d97a93", stroke=INK, width=DETAIL)
    paper_bits(s, rng, "#f3c1cf", 20, (200, 100, 1720, 700), kind="petal")
    k.finish(s, rng)
    return s


@scene
def d3paper():
    s, rng = k.page(), k.rng_for("d3paper")
    paper_table(s, rng, wall="#e6eef5")
    box = k.paper_box(s, 960, 960, 980, 300, 360, "#f7f9fb", "#c3d3e3", lid="#6f93b8", accent="#6f93b8")
    diorama(s, rng, box, "#6f93b8", paper="#f7f9fb")
    x0, top, x1 = box[0], box[1], box[2]
    s.path("M %s Q %s %s Q %s %s L %s Z" % (P(x0, top), P(x0 + 200, top - 60), P(x0 + 400, top - 10),
                                             P(x0 + 600, top - 70), P(x1, top), P(x0, top)),
           fill="#fbf6ea", stroke=INK)
    paper_bits(s, rng, "#fbf6ea", 12, (200, 100, 1720, 500), kind="flake")
    k.finish(s, rng, vig="#203040")
    return s


@scene
def d3snow():
    s, rng = k.page(), k.rng_for("d3snow")
    paper_table(s, rng, wall="#dfe8f1")
    paper_tree(s, rng, 960, 900, 720, "#8a5a3b", "#5f8f6e", snow=True)
    threads = []
    flakes = []
    for i in range(9):
        x = 180 + i * 195 + rng.uniform(-30, 30)
        y = rng.uniform(220, 560)
        threads.append((x, -10, x, y - 34))
        flakes.append((x, y))
    s.path(k.many_lines(threads), stroke=INK, width=DETAIL)
    for x, y in flakes:
        s.circle(x, y, 34, fill="#fbf6ea", stroke=INK)
        d = " ".join("M %s L %s" % (P(x - math.cos(math.radians(a)) * 26, y - math.sin(math.radians(a)) * 26),
                                    P(x + math.cos(math.radians(a)) * 26, y + math.sin(math.radians(a)) * 26))
                     for a in (0, 60, 120))
        s.path(d, stroke="#6f93b8", width=LINE)
    s.path("M 300 900 Q 960 840 1620 900 L 1660 960 L 260 960 Z", fill="#fbf6ea", stroke=INK)
    k.finish(s, rng, vig="#203040")
    return s


@scene
def d4paper():
    s, rng = k.page(), k.rng_for("d4paper")
    paper_table(s, rng, wall="#f3e0c2")
    box = k.paper_box(s, 960, 960, 980, 300, 360, "#e8b070", "#c98a50", lid="#c8552b", accent="#f6d36b")
    diorama(s, rng, box, "#c8552b", paper="#fbf0dc")
    paper_bits(s, rng, "#c8552b", 16, (160, 120, 1760, 1040), kind="leaf")
    paper_bits(s, rng, "#e0a526", 8, (160, 120, 1760, 1040), kind="leaf")
    k.finish(s, rng)
    return s


@scene
def d4maple():
    s, rng = k.page(), k.rng_for("d4maple")
    paper_table(s, rng, wall="#f3e0c2")
    # the whole paper house unfolded: a ring of little rooms round a paper moon gate
    s.path("M 200 980 L 1720 980 L 1560 600 L 360 600 Z", fill="#f4ead5", stroke=INK)
    s.path("M 360 600 L 1560 600 M 280 790 L 1640 790 M 960 600 L 960 980", stroke="#d9c7a1", width=DETAIL)
    for i, (x, y) in enumerate(((420, 700), (560, 640), (1240, 640), (1380, 700), (480, 830), (1320, 830))):
        k.paper_room(s, x, y, 110, "#fbf0dc", WOOD, door=("down", "right", "left", "down", "up", "up")[i])
    s.rect(760, 330, 400, 430, fill="#e6cfa8", stroke=INK)
    k.paper_fold(s, [(740, 330), (960, 250), (1180, 330)], "#c8552b")
    k.moon_gate(s, 960, 560, 130, "#e6cfa8", WOOD, GOLD_LIGHT)
    paper_bits(s, rng, "#c8552b", 14, (160, 100, 1760, 560), kind="leaf")
    paper_bits(s, rng, "#e0a526", 8, (160, 100, 1760, 560), kind="leaf")
    k.finish(s, rng)
    return s
