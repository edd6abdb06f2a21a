"""The story player's own pictures: the chapter overlays (a book-page frame over the cut
scene, the chapter's season in its corners), the text box, the skip and next marks and the
story's win pop-up. Drawn 1:1 on the 1920 x 1080 canvas; no words (the labels carry them).
"""

import math

import story_kit as k
from story_kit import (DETAIL, GOLD, GOLD_LIGHT, HIGHLIGHT, INK, LINE, P, PAPER, PAPER_AGED, PAPER_LIGHT,
                       PAPER_SHADOW, WOOD, WOOD_DARK, WOOD_LIGHT, m, mix)

W, H = 1920, 1080


def corner_motif(s, rng, chapter, x, y, flip):
    """The chapter's season, small, in a top corner of the page frame."""
    f = flip
    if chapter == 1:
        m.forsythia(s, rng, x, y, 300, 20 if f > 0 else 160, blooms=12, droop=0.3)
    elif chapter == 2:
        s.path(k.many_lines([(x + f * (40 + i * 36), y + 20 + (i % 2) * 20, x + f * (52 + i * 36), y + 90 + (i % 2) * 20)
                             for i in range(7)]), stroke="#4f7391", width=LINE, opacity=0.7)
        s.path(" ".join(k.leaf_d(x + f * 20, y + 10, 120, (15 if f > 0 else 165) + j * 22 * f, 0.16)
                        for j in range(3)), fill="#5f8f3e", stroke=INK)
    elif chapter == 3:
        m.lotus_leaf(s, x + f * 110, y + 70, 70, "#6fa860")
        m.dragonfly(s, x + f * 240, y + 60, 30, 70 * f)
    elif chapter == 4:
        m.blossom_branch(s, [(x, y), (x + f * 140, y + 30), (x + f * 280, y + 10)], "#5a3a2a", "#f3c1cf", "#d97a93",
                         rng, flowers=8, size=16, width=9)
    elif chapter == 5:
        m.blossom_branch(s, [(x, y), (x + f * 160, y + 50), (x + f * 300, y + 30)], "#6b4a3a", "#f8dbe6", "#c2427a",
                         rng, flowers=9, size=16, width=9)
    elif chapter == 6:
        m.snow(s, rng, 16, "#fbf6ea", 4, 9, 1.0, box=(min(x, x + f * 320), y, max(x, x + f * 320), y + 140))
        s.path(k.many_dots([(x + f * (60 + i * 60), y + 40 + (i % 2) * 50, 7) for i in range(5)]), fill="#fbf6ea",
               stroke="#6f93b8", width=DETAIL)
    elif chapter == 7:
        s.path(" ".join(k.maple_leaf_d(x + f * (60 + i * 70), y + 40 + (i % 2) * 40, 30, i * 20) for i in range(4)),
               fill="#c8552b", stroke=INK, width=DETAIL)
    elif chapter == 8:
        s.circle(x + f * 140, y + 80, 50, fill="#d6452f", stroke=INK)
        s.path("M %s L %s L %s" % (P(x + f * 10, y + 10), P(x + f * 240, y + 20), P(x + f * 300, y + 120)),
               stroke="#3a1518", width=10)
    elif chapter == 9:
        s.circle(x + f * 120, y + 70, 46, fill="#e0a526", stroke=INK)
        m.crane_flying(s, x + f * 260, y + 60, 60, flip=f)


def chapter_overlay(chapter):
    def draw():
        s = k.Svg(W, H, k.Tone())
        rng = k.rng_for("overlay%d" % chapter)
        sky, ground, accent, dusk = k.PALETTE["c%d" % chapter]
        band = mix(accent, PAPER_AGED, 0.55)
        # a frame of page paper round the picture, open in the middle
        d = ("M -10 -10 L 1930 -10 L 1930 1090 L -10 1090 Z "
             "M 44 40 L 44 1040 L 1876 1040 L 1876 40 Z")
        s.path(d, fill=PAPER_AGED, extra='fill-rule="evenodd"')
        s.rect(44, 40, 1832, 1000, stroke=INK, width=LINE, rx=10)
        s.rect(24, 20, 1872, 1040, stroke=band, width=8, rx=16)
        s.rect(24, 20, 1872, 1040, stroke=INK, width=DETAIL, rx=16)
        # the book's binding at the left edge
        s.rect(0, 0, 24, H, fill=s.linear(0, 0, 24, 0, [(0, INK, 0.5), (1, INK, 0.1)]))
        # corner fillets
        for cx, cy in ((44, 40), (1876, 40), (44, 1040), (1876, 1040)):
            s.circle(cx, cy, 14, fill=band, stroke=INK, width=DETAIL)
        corner_motif(s, rng, chapter, 60, 56, 1)
        corner_motif(s, rng, chapter, 1860, 56, -1)
        return s
    return draw


def textbox():
    """Dark ink under a paper rim, so white, yellow, red, cyan and green lines read."""
    s = k.Svg(1760, 280, k.Tone())
    s.rect(4, 4, 1752, 272, rx=30, fill=WOOD, stroke=INK)
    s.rect(14, 14, 1732, 252, rx=24, fill=PAPER_AGED, stroke=INK, width=DETAIL)
    s.rect(26, 26, 1708, 228, rx=18, fill=s.linear(0, 26, 0, 254, [(0, "#3e3028", 0.92), (1, "#2a201a", 0.92)]),
           stroke=INK, width=DETAIL)
    s.path("M 60 40 L 1700 40", stroke=HIGHLIGHT, width=DETAIL, opacity=0.25)
    for x in (40, 1720):
        s.circle(x, 140, 8, fill=GOLD, stroke=INK, width=DETAIL)
    return s


def skip_button():
    """Round paper disc with a wood rim: two forward triangles to a bar (skip to the end)."""
    s = k.Svg(160, 160, k.Tone())
    s.circle(80, 84, 72, fill=INK, opacity=0.18)
    s.circle(80, 78, 72, fill=WOOD, stroke=INK, width=LINE)
    s.circle(80, 78, 58, fill=s.linear(0, 20, 0, 136, [(0, PAPER_LIGHT), (1, PAPER)]), stroke=INK, width=DETAIL)
    s.path("M 40 52 L 72 78 L 40 104 Z M 74 52 L 106 78 L 74 104 Z", fill=INK, stroke=INK, width=LINE)
    s.rect(110, 52, 10, 52, fill=INK, rx=3)
    s.ellipse(58, 44, 18, 8, fill=HIGHLIGHT, opacity=0.6)
    return s


def next_mark():
    """The page corner that shows a line is complete: a turned-up paper corner with a gold
    brush arrow."""
    s = k.Svg(96, 96, k.Tone())
    s.path("M 8 88 L 88 88 L 88 8 Z", fill=PAPER_SHADOW, stroke=INK, width=LINE)
    s.path("M 88 8 L 40 56 L 88 88 Z", fill=PAPER_LIGHT, stroke=INK, width=LINE)
    s.path("M 50 60 L 72 60 L 72 38", stroke=GOLD, width=8)
    s.path("M 62 46 L 72 38 L 80 48", stroke=GOLD, width=6)
    return s


def win_popup():
    """Hanji card in a wood border; a gold ribbon header with three star slots."""
    s = k.Svg(960, 640, k.Tone())
    s.rect(20, 40, 920, 590, rx=28, fill=INK, opacity=0.18)
    s.rect(10, 30, 920, 590, rx=28, fill=WOOD, stroke=INK, width=LINE)
    s.rect(22, 42, 896, 566, rx=20, fill=PAPER_AGED, stroke=INK, width=DETAIL)
    s.rect(34, 54, 872, 542, rx=14, fill=s.linear(0, 54, 0, 596, [(0, PAPER_LIGHT), (1, PAPER)]), stroke=INK,
           width=DETAIL)
    # the gold ribbon across the top with its folded tails
    s.path("M 110 40 L 40 70 L 80 110 L 40 150 L 160 150 Z", fill=mix(GOLD, INK, 0.25), stroke=INK, width=LINE)
    s.path("M 850 40 L 920 70 L 880 110 L 920 150 L 800 150 Z", fill=mix(GOLD, INK, 0.25), stroke=INK, width=LINE)
    s.path("M 120 10 L 840 10 L 820 160 L 140 160 Z", fill=s.linear(0, 10, 0, 160, [(0, GOLD_LIGHT), (1, GOLD)]),
           stroke=INK, width=LINE)
    s.path("M 150 30 L 810 30", stroke=HIGHLIGHT, width=DETAIL, opacity=0.6)
    for cx in (330, 480, 630):
        cy = 86 if cx == 480 else 96
        r = 52 if cx == 480 else 44
        s.path(k.poly_d(k_star(cx, cy, r, r * 0.45)), fill=PAPER_SHADOW, stroke=INK, width=LINE)
    # a brush-drawn cloud motif low on the card, quiet behind the buttons
    m.cloud(s, 330, 560, 300, 60, PAPER_AGED, bumps=4, opacity=0.8)
    return s


def k_star(cx, cy, r_out, r_in, n=5):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


UI = {}
for _c in range(1, 10):
    UI["ui_chapter_%d" % _c] = (chapter_overlay(_c), "1920x1080", "StorySceneCtrl.chapterBG[%d]" % (_c - 1),
                                "page frame over the cut scene of chapter %d; transparent inside" % _c)
UI["ui_textbox"] = (textbox, "1760x280", "StorySceneCtrl.subTitleBG",
                    "the text box; its fill fraction reveals it from the left; dark so every line colour reads")
UI["ui_skip"] = (skip_button, "160x160", "story scene Btn_Skip", "round skip button: two triangles to a bar")
UI["ui_next"] = (next_mark, "96x96", "story scene line-complete mark", "turned page corner shown when a line is complete")
UI["ui_win_popup"] = (win_popup, "960x640", "StorySceneCtrl.winPopup panel",
                      "win pop-up of a closing story: gold ribbon, three star slots (stars drawn over them)")
