#!/usr/bin/env python3
"""Paints the board backgrounds: one series per story chapter (bg_c1_a ...) and per
bonus chapter (bg_b1_a ...). Letter a is the stage at three stars; every lost star
steps one letter on, so b and c paint the same place darker and stormier.

    python3 make_backgrounds.py [OUT_DIR [CHAPTER ...]]   (default: resources/Image/backgrounds)
"""

import os
import sys

sys.dont_write_bytecode = True   # no caches beside the scripts

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import motifs as m  # noqa: E402
from svgkit import DETAIL, INK, LINE, PaintedSvg, Tone, mix, rng_for  # noqa: E402

W, H = m.W, m.H
VARIANTS = "abc"

# How far each variant leans toward its chapter's storm colour, and how much it dims.
STEP = [(0.0, 0.0), (0.3, 0.08), (0.55, 0.2)]


# Set by the block-slide chapter pictures: paint the calm page (letter a) in this
# (amount, dim) light instead of the variant's own.
PAGE_TONE = None


def new_page(storm, v, steps=None):
    amount, dim = PAGE_TONE or (steps or STEP)[v]
    return PaintedSvg(W, H, Tone(storm, amount, dim))


def storm_sky(s, rng, v, col, count=6):
    """Clouds that gather over the top of the page as stars are lost."""
    if v == 0:
        return
    m.cloud_band(s, rng, 90, col, count, hmin=60, hmax=110, opacity=0.75 if v == 1 else 0.92)
    if v == 2:
        m.cloud_band(s, rng, 170, mix(col, "#000000", 0.15), count - 1, hmin=50, hmax=90,
                     opacity=0.8)


def finish(s, rng, v, grain="#6b4a2a", edge="#6b4a2a", vig="#1b1420", vig_base=0.18):
    m.paper_grain(s, rng, grain)
    m.vignette(s, vig, vig_base + 0.14 * v)
    m.frame_edge(s, edge, 0.35)


# ---- story chapters --------------------------------------------------------
# Colours follow the chapter table of resources/Image/STYLE.md: sky, ground, accent
# and the dusk colour that the last variant leans toward.

def flakes(s, rng, count, rmin=3, rmax=8, box=(0, 0, W, H)):
    dots = [(rng.uniform(box[0], box[2]), rng.uniform(box[1], box[3]), rng.uniform(rmin, rmax))
            for _ in range(count)]
    s.path(m.many_dots(dots), fill="#fbf6ea", stroke="#c3cfdb", width=DETAIL)


def c1(v):
    """First spring morning: thawing hills, forsythia, a farmhouse, a pine, soft clouds."""
    s = new_page("#a9b79a", v)
    rng, ex = rng_for("c1"), rng_for("c1-storm")
    m.sky(s, [(0, "#dfe9d8"), (0.6, "#f4ead5"), (1, "#eef0d8")])
    m.glow_disk(s, 1560, 170, 58, "#f8d890", "#fff6dc")
    m.cloud_band(s, rng, 120, "#fbf6ea", 5, opacity=0.9)
    far = m.mountains(s, rng, 560, 230, 8, "#cddcc6", opacity=0.85)
    m.mountain_shading(s, far, "#9bb093", 0.45)
    m.mountains(s, rng, 670, 140, 10, "#b7cf9a", stroke=INK)
    m.ground(s, 885, 55, "#c4d8a2", "#9cba78", rng)
    m.hanok(s, 170, 905, 360, 300, "#5d5a60", "#efe2c4", "#7a4e2e", "#fbf3de", rng)
    m.pine(s, 1790, 1010, 520, -0.18, "#5f8a5a", "#9a5a3c", rng, flip=1)
    m.forsythia(s, rng, -10, 30, 480, 12, blooms=18, droop=0.2)
    m.forsythia(s, rng, -10, 150, 330, 30, blooms=12, droop=0.2)
    for x, a in ((430, -150), (470, -110), (520, -70), (1420, -130), (1470, -95), (1520, -60)):
        m.forsythia(s, rng, x, 1080, 230, a, blooms=9, droop=0.8)
    m.birds(s, rng, 3, (1250, 120, 1450, 200))
    shoots = []
    for k in range(18):
        x = 640 + k * 40 + rng.uniform(-10, 10)
        shoots.append("M %.0f 1060 q 6 -30 18 -44 M %.0f 1062 q -4 -22 -14 -32" % (x, x + 8))
    s.path(" ".join(shoots), stroke="#6f9a4e", width=LINE)
    storm_sky(s, ex, v, "#b8c0b8")
    if v == 2:
        m.rain(s, ex, 90, "#4f7391", slant=0.1, opacity=0.45)
        m.wind(s, ex, 8, "#fbf6ea", 0.5)
    finish(s, rng, v)
    return s


def c2(v):
    """Monsoon rain: a bamboo grove in a grey-blue downpour, eaves dripping."""
    s = new_page("#5d6c78", v)
    rng, ex = rng_for("c2"), rng_for("c2-storm")
    m.sky(s, [(0, "#a9bac6"), (0.5, "#bccbd4"), (1, "#d6dcd6")])
    m.cloud_band(s, rng, 110, "#9aabb8", 6, hmin=70, hmax=120, opacity=0.9)
    far = m.mountains(s, rng, 600, 200, 7, "#b2c0c6", opacity=0.8)
    m.mountain_shading(s, far, "#7f8f98", 0.45)
    m.mountains(s, rng, 700, 120, 9, "#98ada4", stroke=INK, opacity=0.95)
    m.ground(s, 900, 40, "#8fa89a", "#7f9a8c", rng)
    s.ellipse(700, 985, 210, 26, fill="#c6d3da", stroke=INK)
    s.ellipse(1250, 1020, 160, 20, fill="#c6d3da", stroke=INK)
    s.path("M 560 985 l 60 0 M 760 992 l 90 0 M 1190 1022 l 70 0", stroke="#fbf6ea", width=DETAIL)
    for x, lean in ((40, 10), (120, -14), (205, 8), (1715, -6), (1800, 12), (1885, -10)):
        m.bamboo(s, x, 1090, -20, 34, "#7fa46a", "#5a8a50", rng, leaves=3, lean=lean)
    s.path("M -20 150 Q 260 210 520 120 L 540 150 Q 260 250 -20 190 Z", fill="#55585f", stroke=INK)
    tiles = " ".join("M %d %d l 10 36" % (30 + k * 46, 168 - k * 3 + (k * k) // 16) for k in range(11))
    s.path(tiles, stroke="#80838c", width=DETAIL)
    drops = " ".join("M %d %d q 9 14 0 20 q -9 -6 0 -20 Z" % (60 + k * 46, 232 + (k % 3) * 30)
                     for k in range(10))
    s.path(drops, fill="#dfe9ee", stroke=INK, width=DETAIL)
    m.rain(s, rng, 170 + 90 * v, "#4f7391", slant=0.14 + 0.08 * v, opacity=0.6)
    storm_sky(s, ex, v, "#7d8a96")
    if v == 2:
        s.path("M 1500 40 L 1460 160 L 1500 150 L 1440 300", stroke="#fbf0c0", width=8, opacity=0.9)
    finish(s, rng, v, vig="#10141e")
    return s


def c3(v):
    """Early summer: jade peaks over a lotus pond, dragonflies, tall white clouds."""
    s = new_page("#7aa39b", v)
    rng, ex = rng_for("c3"), rng_for("c3-storm")
    m.sky(s, [(0, "#bfe0e0"), (0.5, "#d6ecea"), (1, "#eef2dc")])
    for x, y, w in ((100, 330, 420), (1400, 300, 460)):
        m.cloud(s, x, y, w, 150, "#fbf6ea", bumps=3)
    far = m.mountains(s, rng, 620, 300, 7, "#a6d0b4", stroke=INK, peaky=0.6)
    m.mountain_shading(s, far, "#6ea886", 0.5, depth=140)
    m.mountains(s, rng, 760, 130, 9, "#8fbf7f", stroke=INK)
    m.ground(s, 890, 30, "#9cc98a", "#7db06e", rng)
    # the pond across the bottom, jade water kept a step lighter than the portal teal
    s.path("M -20 960 Q 480 900 960 930 T 1940 950 L 1940 1090 L -20 1090 Z",
           fill=s.linear(0, 910, 0, 1080, [(0, "#9fd6cc"), (1, "#6fbcae")]), stroke=INK)
    s.path("M 300 1000 l 90 0 M 860 985 l 120 0 M 1300 1030 l 80 0", stroke="#fbf6ea", width=DETAIL)
    m.pine(s, 120, 1010, 470, 0.16, "#4f8a58", "#92563a", rng, flip=1)
    for x, y, r in ((300, 1040, 70), (470, 1000, 50), (1480, 1030, 75), (1650, 990, 55),
                    (1800, 1050, 80)):
        m.lotus_leaf(s, x, y, r, "#6fa860")
    for x, y, r in ((380, 990, 38), (1560, 980, 42)):
        m.lotus_flower(s, x, y, r)
    s.path("M 380 990 l 0 50 M 1560 980 l 0 60", stroke="#4f7a3a", width=LINE)
    for x, y, a in ((600, 880, 20), (1350, 860, -30), (1720, 760, 60)):
        m.dragonfly(s, x, y, 34, a)
    m.birds(s, rng, 4, (820, 120, 1100, 200))
    if v >= 1:
        for x, y, w in ((700, 260, 560), (1100, 230, 520)):
            m.cloud(s, x, y, w, 170, "#8e98a4", bumps=4, opacity=0.85 if v == 1 else 0.95)
    storm_sky(s, ex, v, "#8a98a0")
    if v == 2:
        m.rain(s, ex, 170, "#4f7391", slant=0.3, opacity=0.55)
        s.path("M 1010 200 L 980 300 L 1020 295 L 960 430", stroke="#fbf0c0", width=8)
    finish(s, rng, v)
    return s


def c4(v):
    """Plum blossoms: gnarled plum branches by a palace wall, petals drifting."""
    s = new_page("#a88a94", v)
    rng, ex = rng_for("c4"), rng_for("c4-storm")
    m.sky(s, [(0, "#ecd2d8"), (0.55, "#f3e1e4"), (1, "#f4ead5")])
    m.glow_disk(s, 1500, 200, 60, "#fbeee6", "#fffaf0")
    far = m.mountains(s, rng, 600, 180, 8, "#dcc8cc", opacity=0.85)
    m.mountain_shading(s, far, "#b89aa4", 0.35)
    m.mountains(s, rng, 740, 100, 10, "#cdbcb4", stroke=INK)
    # palace halls behind the wall: only their roofs and upper walls show
    m.hanok(s, 330, 900, 520, 330, "#5a5660", "#e8d8c0", "#8a3f2e", "#f4ead5", rng)
    m.hanok(s, 1560, 900, 460, 300, "#5a5660", "#e8d8c0", "#8a3f2e", "#f4ead5", rng)
    s.rect(-10, 860, W + 20, 120, fill="#d8c6ae", stroke=INK)
    s.path("M -20 860 L %d 860 L %d 830 L -20 830 Z" % (W + 20, W + 20), fill="#5a5660", stroke=INK)
    s.path(" ".join("M %d 832 l 0 26" % x for x in range(0, W, 40)), stroke="#8a8590", width=DETAIL)
    s.path(" ".join("M %d 890 l 30 30 l -30 30 l -30 -30 Z" % x for x in range(80, W, 160)),
           stroke="#a4785a", width=DETAIL)
    m.ground(s, 990, 14, "#c9b6a8", "#b09c8c", rng)
    # gnarled plum branches: from the top-left corner and rising at the right
    m.blossom_branch(s, [(-20, 60), (120, 140), (200, 100), (330, 190), (420, 150), (560, 230)],
                     "#4e3a34", "#f3c1cf", "#d97a93", rng, flowers=20, size=17, width=16)
    m.blossom_branch(s, [(120, 140), (150, 260), (90, 380)], "#4e3a34", "#f3c1cf", "#d97a93", rng,
                     flowers=8, size=15, width=10)
    m.blossom_branch(s, [(1930, 1000), (1800, 820), (1840, 640), (1740, 500), (1780, 360)],
                     "#4e3a34", "#f3c1cf", "#d97a93", rng, flowers=22, size=18, width=18)
    m.blossom_branch(s, [(1800, 820), (1680, 760), (1620, 640)], "#4e3a34", "#d97a93", "#fbf6ea",
                     rng, flowers=9, size=15, width=10)
    m.blossom_branch(s, [(-20, 980), (90, 900), (160, 940), (260, 860)], "#4e3a34", "#d97a93",
                     "#fbf6ea", rng, flowers=10, size=16, width=12)
    m.magpie(s, 1745, 505, 70, flip=-1)
    m.magpie(s, 420, 150, 60, flip=1)
    tufts = " ".join("M %d 1075 q 4 -22 14 -30 M %d 1075 q -2 -18 -10 -24" % (x, x + 6)
                     for x in range(340, 1600, 70))
    s.path(tufts, stroke="#9a8672", width=DETAIL)
    m.falling_petals(s, rng, 40 + 30 * v, "#f3c1cf", size=11)
    storm_sky(s, ex, v, "#a898a4")
    if v >= 1:
        m.wind(s, ex, 6 + 6 * v, "#fbf6ea", 0.45)
    finish(s, rng, v, vig="#1e1020")
    return s


def c5(v):
    """Cherry and azalea: blossom trees over a stream with stepping stones."""
    s = new_page("#a77c90", v)
    rng, ex = rng_for("c5"), rng_for("c5-storm")
    m.sky(s, [(0, "#f1d6e2"), (0.45, "#f8e6ee"), (1, "#f4ead5")])
    m.cloud_band(s, rng, 130, "#fbf6ea", 5, opacity=0.85)
    far = m.mountains(s, rng, 580, 220, 7, "#e0c6d4", opacity=0.85)
    m.mountain_shading(s, far, "#b48aa4", 0.35)
    hills = m.mountains(s, rng, 720, 150, 9, "#cfd8a8", stroke=INK)
    patches = []
    for x, y in hills:
        if m.BOARD[0] + 80 < x < m.BOARD[2] - 80:
            continue
        for k in range(5):
            patches.append(m.flower_d(x + rng.uniform(-60, 60), y + rng.uniform(20, 90), 12,
                                      rng.uniform(0, 72)))
    if patches:
        s.path(" ".join(patches), fill="#c2427a", stroke=INK, width=DETAIL)
    m.ground(s, 900, 30, "#c2cf98", "#a6b67c", rng)
    s.path("M -20 1000 Q 400 930 800 990 T 1500 970 T 1960 1000 L 1960 1090 L -20 1090 Z",
           fill=s.linear(0, 940, 0, 1080, [(0, "#c6dde0"), (1, "#9ec4cc")]), stroke=INK)
    for x, y in ((560, 1010), (680, 1035), (820, 1010), (960, 1030)):
        s.ellipse(x, y, 44, 18, fill="#cbbfac", stroke=INK)
    s.path("M 300 1040 l 60 0 M 1200 1050 l 80 0 M 1550 1020 l 50 0", stroke="#fbf6ea", width=DETAIL)
    for x, h in ((110, 640), (1820, 600)):
        m.tree_round(s, x, 1000, h, "#5f3f36", "#f3c1cf", rng, dots=24, dot_col="#fbf6ea", blossoms=True)
    for x in (380, 1560):
        s.path(" ".join(m.flower_d(x + rng.uniform(-90, 90), 950 + rng.uniform(-40, 30), 14,
                                   rng.uniform(0, 72)) for _ in range(16)),
               fill="#c2427a", stroke=INK, width=DETAIL)
    m.blossom_branch(s, [(1960, 40), (1760, 90), (1600, 60), (1480, 120)], "#5f3f36", "#f8dde6",
                     "#c2427a", rng, flowers=14, size=15)
    m.falling_petals(s, rng, 26 + 30 * v, "#f3c1cf", size=10)
    m.falling_petals(s, rng, 10 + 10 * v, "#d97a93", size=9)
    storm_sky(s, ex, v, "#b49aac")
    if v == 2:
        m.rain(s, ex, 120, "#4f7391", slant=0.2, opacity=0.45)
    finish(s, rng, v, vig="#1c1026")
    return s


def c6(v):
    """Snow: white peaks, snow-laden pines, cranes by a quiet house, falling snow."""
    s = new_page("#8e9db0", v)
    rng, ex = rng_for("c6"), rng_for("c6-storm")
    m.sky(s, [(0, "#d4e0ec"), (0.6, "#e6eef5"), (1, "#f7f9fb")])
    m.glow_disk(s, 1500, 200, 56, "#f7f9fb", "#ffffff")
    far = m.mountains(s, rng, 600, 300, 7, "#eef3f8", stroke=INK, peaky=0.5)
    m.mountain_shading(s, far, "#9fb4c8", 0.6, depth=150)
    m.mountains(s, rng, 740, 120, 9, "#dde6ef", stroke=INK)
    m.ground(s, 900, 30, "#f7f9fb", "#e2e9f0", rng)
    s.path("M 600 1000 Q 900 960 1200 1010", stroke="#c3cfdb", width=LINE)
    m.hanok(s, 200, 930, 360, 300, "#f7f9fb", "#e6d6bb", "#6d4a35", "#f7efdc", rng, tiles=False)
    m.pine(s, 1780, 1040, 520, -0.15, "#4d6e5e", "#7c4e38", rng, flip=1)
    s.path("M 1640 700 q 60 -40 140 -10 M 1700 610 q 50 -30 110 -5 M 1620 820 q 70 -40 150 -5",
           stroke="#fbf6ea", width=12)
    m.crane_standing(s, 1460, 1030, 150, flip=-1)
    m.crane_standing(s, 520, 1040, 130, flip=1)
    m.crane_flying(s, 360, 200, 90, flip=1)
    flakes(s, rng, 130 + 110 * v, rmax=7 + 2 * v)
    storm_sky(s, ex, v, "#b4c0cc")
    if v >= 1:
        m.wind(s, ex, 8 * v, "#fbf6ea", 0.7)
    finish(s, rng, v, vig="#0f1828")
    return s


def c7(v):
    """Autumn maple: red maples, a persimmon tree, gold fields under a harvest moon."""
    s = new_page("#9c6a4a", v)
    rng, ex = rng_for("c7"), rng_for("c7-storm")
    m.sky(s, [(0, "#eccfa8"), (0.55, "#f3e0c2"), (1, "#f4ead5")])
    m.glow_disk(s, 1560, 210, 80, "#f6dc96", "#fff2cc")
    far = m.mountains(s, rng, 620, 220, 8, "#e4bf98", opacity=0.85)
    m.mountain_shading(s, far, "#b88a62", 0.4)
    m.mountains(s, rng, 740, 140, 9, "#d9a066", stroke=INK)
    m.ground(s, 890, 30, "#e2c07a", "#cfa45a", rng)
    rows = " ".join("M -20 %d Q 960 %d 1940 %d" % (930 + k * 34, 905 + k * 34, 930 + k * 34)
                    for k in range(5))
    s.path(rows, stroke="#b08040", width=DETAIL, opacity=0.8)
    m.tree_round(s, 150, 1020, 640, "#5a3a2c", "#c8552b", rng, dots=0)
    m.tree_round(s, 1800, 1030, 600, "#5a3a2c", "#8a8a44", rng, dots=18, dot_col="#e9852a")
    m.hanok(s, 480, 910, 300, 250, "#5a4e4a", "#ecd4ae", "#7a4a2e", "#f8ecd4", rng)
    m.leaves_scatter(s, rng, 34 + 25 * v, "#c8552b", (0, 0, W, H), size=17)
    m.leaves_scatter(s, rng, 16 + 10 * v, "#e0a526", (0, 0, W, H), size=15)
    m.birds(s, rng, 5, (760, 140, 1160, 230))
    storm_sky(s, ex, v, "#a88c7a")
    if v >= 1:
        m.wind(s, ex, 7 * v, "#fbf6ea", 0.5)
    finish(s, rng, v, vig="#20100c")
    return s


def dead_pine(s, x, flip, col="#2a1012"):
    """A dead pine, bare and bent, its crown reaching over the top of the page."""
    d = ("M %d 1090 Q %d 700 %d 300 Q %d 220 %d 150 L %d 162 Q %d 236 %d 320 Q %d 700 %d 1090 Z" %
         (x - 30, x - 10, x + 40 * flip, x + 60 * flip, x + 120 * flip, x + 128 * flip,
          x + 80 * flip, x + 60 * flip, x + 20, x + 30))
    s.path(d, fill=col, stroke=INK)
    twigs = ("M %d 460 q %d -40 %d -120 l %d -30 M %d 640 q %d -30 %d -80 M %d 330 q %d -60 %d -170" %
             (x + 30 * flip, 90 * flip, 170 * flip, 40 * flip, x + 10 * flip, -80 * flip, -150 * flip,
              x + 50 * flip, -40 * flip, -90 * flip))
    s.path(twigs, stroke=INK, width=12 + 2 * LINE)
    s.path(twigs, stroke=col, width=12)


def c8(v):
    """Dark red night: a red moon over black peaks, dead pines strung with talismans."""
    # already a night page: its steps are gentler so the red moon stays visible
    s = new_page("#240b0e", v, [(0.0, 0.0), (0.22, 0.04), (0.4, 0.1)])
    rng, ex = rng_for("c8"), rng_for("c8-storm")
    m.sky(s, [(0, "#3c1216"), (0.5, "#5a1e22"), (1, "#3a1518")])
    m.glow_disk(s, 1480, 120, 62, "#d6452f", "#d6452f")
    m.cloud_band(s, rng, 110, "#6a2428", 6, hmin=60, hmax=100, opacity=0.9)
    m.mountains(s, rng, 520, 200, 9, "#4e1c20", opacity=0.8, mist="#8a3a34", mist_opacity=0.35)
    far = m.mountains(s, rng, 600, 260, 7, "#46181c", stroke=INK, peaky=0.5, mist="#7a2e2c", mist_opacity=0.4)
    m.mountain_shading(s, far, "#7a2a2a", 0.5, depth=130)
    m.mountains(s, rng, 760, 140, 10, "#3a1518", stroke=INK, mist="#6a2428", mist_opacity=0.45)
    m.ground(s, 900, 40, "#341416", "#1e0a0c", rng)
    dead_pine(s, 110, 1)
    dead_pine(s, 1810, -1)
    # the rope hangs above the board window, from one dead pine to the other
    s.path("M 230 92 Q 960 172 1690 92", stroke="#c8b090", width=LINE)
    for k in range(11):
        t = (k + 0.5) / 11
        x = 230 + 1460 * t
        y = 92 + 160 * t * (1 - t) + 3
        if v == 2 and k in (2, 6, 7):
            continue   # torn away by the wind
        m.talisman(s, x, y, 30, 68, ex.uniform(-12, 12) * (1 + v), paper="#d8bc5c", mark="#b8322a")
    for x, y in ((420, 1000), (1500, 1010)):
        s.ellipse(x, y, 110, 40, fill="#4a2426", stroke=INK)
        s.path("M %d %d q 20 -14 40 0 q 12 16 -10 22 q -26 4 -30 -22 Z" % (x - 30, y - 12),
               fill="#b8322a")
    embers = [(rng.uniform(0, W), rng.uniform(600, 1080), rng.uniform(2, 5)) for _ in range(50)]
    s.path(m.many_dots([e for e in embers if not (m.BOARD[0] < e[0] < m.BOARD[2] and e[1] < 870)]),
           fill="#d6452f", opacity=0.85)
    storm_sky(s, ex, v, "#2a0c10")
    if v >= 1:
        m.rain(s, ex, 60 * v, "#d6452f", slant=0.25, opacity=0.35)
    finish(s, rng, v, grain="#2a0c10", edge="#2a0c10", vig="#1e0709", vig_base=0.12)
    return s


def c9(v):
    """Dawn after the night: sun and moon over violet ridges, cranes, the path home."""
    s = new_page("#8f7aa3", v)
    rng, ex = rng_for("c9"), rng_for("c9-storm")
    m.sky(s, [(0, "#cbb8d4"), (0.35, "#ecd4c8"), (0.65, "#f6e3bf"), (1, "#f4ead5")])
    m.glow_disk(s, 960, 150, 74, "#eeba4a", "#f6d36b", glow_r=3.2)
    m.glow_disk(s, 1620, 170, 46, "#fbf6ea", "#fffaf0", glow_r=2.0)
    for i, (base, col) in enumerate(((560, "#d2c4dc"), (640, "#c4b2d2"), (720, "#b8a4c9"))):
        pts = m.mountains(s, rng, base, 170 - i * 30, 8 + i, col, stroke=INK if i == 2 else None,
                          opacity=0.95)
    m.mountain_shading(s, pts, "#7c6a98", 0.4)
    m.ground(s, 880, 30, "#c8c08a", "#a6a070", rng)
    # the way home winds from the front of the page to the lit village on the left
    s.path("M 760 1090 Q 700 1010 560 985 Q 420 962 330 952 L 352 940 Q 470 944 610 960 "
           "Q 860 990 1000 1090 Z", fill=s.linear(0, 940, 0, 1090, [(0, "#d9c7a1"), (1, "#c9b089")]),
           stroke=INK)
    s.path("M 820 1080 Q 760 1020 640 996 M 520 972 Q 450 962 400 956", stroke="#a8906a", width=DETAIL,
           opacity=0.8)
    pebbles = [(700 + rng.uniform(-60, 120), rng.uniform(1010, 1070), rng.uniform(3, 6)) for _ in range(8)]
    s.path(m.many_dots(pebbles), fill="#a8906a", opacity=0.8)
    for x in (160, 1760):
        m.hanok(s, x, 930, 320, 260, "#5a5470", "#f2dcb6", "#7a4a2e", "#f6d36b", rng)
    m.pine(s, 420, 1060, 400, 0.1, "#4f6f62", "#8a5238", rng)
    m.pine(s, 1500, 1060, 360, -0.1, "#4f6f62", "#8a5238", rng)
    for x, y, sz, f in ((1280, 110, 64, 1), (1400, 150, 52, 1), (560, 120, 58, -1)):
        m.crane_flying(s, x, y, sz, flip=f)
    if v >= 1:
        m.cloud(s, 720, 150, 420, 100, "#a898b4", opacity=0.85 if v == 1 else 0.95)
        if v == 2:
            m.cloud(s, 1000, 185, 380, 90, "#9a8aa8", opacity=0.95)
    storm_sky(s, ex, v, "#a898b8")
    if v == 2:
        m.wind(s, ex, 10, "#fbf6ea", 0.45)
    finish(s, rng, v, vig="#101028")
    return s


# ---- bonus chapters ----------------------------------------------------------

def b1(v):
    """Bonus 1: a moonlit garden: the full moon and its rabbit, a pavilion by a pond."""
    s = new_page("#4d5687", v)
    rng, ex = rng_for("b1"), rng_for("b1-storm")
    m.sky(s, [(0, "#aab2d6"), (0.6, "#c9cfe6"), (1, "#d8dcec")])
    m.snow(s, rng, 70, "#fffaf0", 1.5, 3.5, 0.9, box=(0, 0, W, 480))
    m.glow_disk(s, 1540, 230, 110, "#f6d36b", "#fff2c0", glow_r=2.4)
    m.rabbit(s, 1520, 300, 62, "#d8ac44", flip=1, stroke="#b88a2e", mortar=True)
    m.cloud_band(s, rng, 120, "#e4e8f4", 4, x1=1300, opacity=0.85)
    far = m.mountains(s, rng, 640, 200, 8, "#a4acd0", opacity=0.9)
    m.mountain_shading(s, far, "#6f78a8", 0.4)
    m.mountains(s, rng, 760, 110, 9, "#7f89b5", stroke=INK)
    s.rect(-10, 860, W + 20, 240, fill=s.linear(0, 860, 0, 1080, [(0, "#9aa4cc"), (1, "#7f89b5")]),
           stroke=INK)
    s.path(" ".join("M %d %d l %d 0" % (1460 + (k % 3) * 24, 890 + k * 22, 170 - k * 14)
                    for k in range(8)), stroke="#f6d36b", width=LINE, opacity=0.7)
    # pavilion (jeongja) on the left bank
    s.path("M -20 850 L 520 850 Q 640 900 600 1000 Q 560 1090 400 1090 L -20 1090 Z", fill="#93a88e",
           stroke=INK)
    s.path("M 60 900 L 360 900 L 340 870 L 80 870 Z", fill="#b8ad9c", stroke=INK)
    s.path("M 110 870 L 110 720 M 310 870 L 310 720 M 210 870 L 210 720", stroke="#7a4e2e", width=12)
    s.path("M 20 730 Q 120 700 210 640 Q 300 700 400 730 Q 300 720 210 700 Q 120 720 20 730 Z",
           fill="#4d5270", stroke=INK)
    s.path("M 205 640 l 5 -30 l 5 30", fill="#4d5270", stroke=INK)
    m.pine(s, 1820, 1040, 480, -0.14, "#4f6a72", "#7c4e38", rng)
    m.rabbit(s, 470, 975, 60, "#fbf6ea", flip=1)
    s.path(" ".join("M %d 1090 q %d -100 %d -%d" % (x, rng.randint(-20, 20), rng.randint(-30, 30),
                                                   rng.randint(120, 200))
                    for x in list(range(0, 200, 24)) + list(range(1600, 1760, 24))),
           stroke="#5a648e", width=LINE)
    storm_sky(s, ex, v, "#6e76a0")
    if v == 2:
        m.rain(s, ex, 140, "#4f7391", slant=0.2, opacity=0.5)
    finish(s, rng, v, vig="#06081a", vig_base=0.22)
    return s


def b2(v):
    """Bonus 2: the lantern festival: strings of paper lanterns over roofs and a river."""
    s = new_page("#5e3446", v)
    rng, ex = rng_for("b2"), rng_for("b2-storm")
    m.sky(s, [(0, "#d8a890"), (0.5, "#f1d2b0"), (1, "#f4e0c4")])
    m.cloud_band(s, rng, 190, "#f8e4cc", 4, opacity=0.8)
    far = m.mountains(s, rng, 640, 180, 8, "#c8a0a0", opacity=0.9)
    m.mountain_shading(s, far, "#9a6a74", 0.4)
    for x in (140, 420, 1500, 1780):
        m.hanok(s, x, 880, 300, 240, "#5a3a48", "#e8cfae", "#6a3a2e", "#f6d36b", rng, tiles=True)
    s.rect(-10, 880, W + 20, 220, fill=s.linear(0, 880, 0, 1080, [(0, "#a88090"), (1, "#8c5a6a")]),
           stroke=INK)
    s.path(" ".join("M %d %d l %d 0" % (rng.randint(0, W), rng.randint(910, 1070), rng.randint(40, 120))
                    for _ in range(16)), stroke="#f6d36b", width=DETAIL, opacity=0.8)
    # two strings of lanterns sagging across the top
    for y0, sag, n, r in ((30, 60, 9, 30), (0, 45, 6, 24)):
        s.path("M -20 %d Q 960 %d 1940 %d" % (y0, y0 + sag * 2, y0), stroke=INK, width=DETAIL)
        for k in range(n):
            t = (k + 0.5) / n
            x = -20 + 1960 * t
            y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + sag * 2) + t * t * y0
            m.lantern(s, x, y + r * 1.9, r, body="#e4572e" if k % 2 == 0 else "#f6d36b")
    for x, y in ((300, 990), (620, 1040), (1300, 1030), (1620, 980), (1800, 1050)):
        m.lantern(s, x, y, 26)
    storm_sky(s, ex, v, "#7a5a68")
    if v >= 1:
        m.wind(s, ex, 6 * v, "#fbf6ea", 0.45)
    if v == 2:
        m.rain(s, ex, 110, "#4f7391", slant=0.25, opacity=0.5)
    finish(s, rng, v, vig="#1c0a12")
    return s


def b3(v):
    """Bonus 3: deep mountain: steep peaks, waterfalls, pines, a tiger on the rocks."""
    s = new_page("#3d5443", v)
    rng, ex = rng_for("b3"), rng_for("b3-storm")
    m.sky(s, [(0, "#c4d6bc"), (0.5, "#d7e3cf"), (1, "#e6ecd8")])
    far = m.mountains(s, rng, 620, 360, 6, "#b4c8ae", stroke=None, peaky=0.9, opacity=0.9)
    m.mountain_shading(s, far, "#7f9a80", 0.5, depth=170)
    m.cloud_band(s, rng, 180, "#f4f6ec", 4, opacity=0.8)
    near = m.mountains(s, rng, 760, 300, 5, "#8fb08a", stroke=INK, peaky=0.8)
    m.mountain_shading(s, near, "#5d7d62", 0.6, depth=160)
    m.waterfall(s, 170, 520, 900, 54)
    m.waterfall(s, 1760, 470, 880, 46)
    m.ground(s, 900, 40, "#6f8f70", "#5d7d62", rng)
    m.cloud_band(s, rng, 975, "#f4f6ec", 5, opacity=0.9, avoid_board=False)
    for x, h, lean in ((80, 460, 0.15), (1860, 520, -0.14)):
        m.pine(s, x, 1060, h, lean, "#4f7a52", "#8a5238", rng)
    s.path("M 1200 1090 L 1260 990 Q 1420 950 1600 990 L 1680 1090 Z", fill="#8a8478", stroke=INK)
    m.tiger(s, 1430, 990, 110, flip=1)
    moss = m.many_dots([(rng.uniform(1240, 1660), rng.uniform(1000, 1080), rng.uniform(4, 9))
                        for _ in range(18)])
    s.path(moss, fill="#8fbf7f", stroke=INK, width=DETAIL)
    storm_sky(s, ex, v, "#5d7064")
    if v == 2:
        m.rain(s, ex, 150, "#4f7391", slant=0.2, opacity=0.55)
        s.path("M 1200 40 L 1170 140 L 1210 135 L 1150 260", stroke="#fbf0c0", width=7)
    finish(s, rng, v, vig="#08120a")
    return s


CHAPTERS = [("c1", c1), ("c2", c2), ("c3", c3), ("c4", c4), ("c5", c5), ("c6", c6),
            ("c7", c7), ("c8", c8), ("c9", c9), ("b1", b1), ("b2", b2), ("b3", b3)]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                             "..", "..", "..", "resources", "Image", "backgrounds")
    only = sys.argv[2:] or None
    for key, fn in CHAPTERS:
        if only and key not in only:
            continue
        for v, letter in enumerate(VARIANTS):
            s = fn(v)
            name = "bg_%s_%s" % (key, letter)
            s.save(os.path.join(out, name + ".svg"))
            print("%s %d shapes" % (name, s.shapes))


if __name__ == "__main__":
    main()
