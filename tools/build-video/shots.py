"""The shots of the three videos: what each shot shows (an SVG page drawn with the story
kit, the story's own pictures and figures laid on it) and how the camera moves over it.

Times are video times in seconds, from resources/Movie/storyboard.md. A camera is a
16:9 rectangle (x, y, width) on the 1920 x 1080 page; each shot eases from its first
camera to its second.
"""

import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "svg-render", "art"))
sys.dont_write_bytecode = True

import story_figures as fig  # noqa: E402
import story_kit as k  # noqa: E402
import story_scenes as sc  # noqa: E402
from story_kit import DETAIL, GOLD, GOLD_LIGHT, HIGHLIGHT, INK, LINE, P, WOOD, WOOD_DARK, WOOD_LIGHT, m, mix  # noqa: E402

W, H = 1920, 1080


# ---- composing pictures ------------------------------------------------------

def compose(base, layers=(), after=None):
    """One page: the base picture (an Svg) with figure pictures laid on it. Each layer is
    (Svg, x, y, scale, flip); ids of each layer get their own prefix."""
    defs = [base.defs and "".join(base.defs) or ""]
    body = ["".join(base.body)]
    for i, (svg, x, y, scale, flip) in enumerate(layers):
        pre = "L%d" % i
        d = "".join(svg.defs)
        b = "".join(svg.body)
        d = re.sub(r'id="', 'id="%s' % pre, d)
        b = re.sub(r"url\(#", "url(#%s" % pre, b)
        defs.append(d)
        sx = -scale if flip else scale
        ox = x + (svg.w * scale if flip else 0)
        body.append('<g transform="translate(%s,%s) scale(%s,%s)">%s</g>' % (k.fmt(float(ox)), k.fmt(float(y)),
                                                                           k.fmt(float(sx)), k.fmt(float(scale)), b))
    if after is not None:
        pre = "A"
        d = re.sub(r'id="', 'id="%s' % pre, "".join(after.defs))
        b = re.sub(r"url\(#", "url(#%s" % pre, "".join(after.body))
        defs.append(d)
        body.append(b)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n<defs>%s</defs>\n'
            '%s\n</svg>\n' % (base.w, base.h, base.w, base.h, "".join(defs), "\n".join(body)))


def overlay_page():
    return k.Svg(W, H, k.Tone())


# ---- pages of the videos --------------------------------------------------------

def grove_page(name, light="dawn", gate=None, cottage=None, mist=True):
    """The bamboo grove by Grandmother's cottage, at dawn, afternoon, sunrise or night.
    gate: (cx, cy, r, ajar) draws the moon gate among the stems; cottage: (x, y, scale)."""
    s, rng = k.page(), k.rng_for(name)
    skies = {
        "dawn": ("#c9b8d8", "#f8dcb0", "#f2c89a"),
        "afternoon": ("#cfe3e8", "#f4ead5", "#e9eed8"),
        "sunrise": ("#f2b88a", "#f8e0b8", "#f6d8a8"),
        "night": ("#1e2440", "#3d4677", "#2e3558"),
        "dusk": ("#8f7aa3", "#e8c0a0", "#c8a0b0"),
    }[light]
    s.rect(0, 0, W, H, fill=s.linear(0, 0, 0, H, [(0, skies[0]), (0.6, skies[2]), (1, skies[1])]))
    night = light == "night"
    if light in ("dawn", "sunrise"):
        m.glow_disk(s, 1500, 300, 70, "#f8b060", "#ffe0a0", glow_r=3)
    if night:
        m.glow_disk(s, 1500, 200, 70, "#f4f0ea", "#c9cfe6", glow_r=2.5)
        stars = [(rng.uniform(0, W), rng.uniform(0, 500), rng.uniform(1.5, 3)) for _ in range(50)]
        s.path(k.many_dots(stars), fill="#f6d36b", opacity=0.7)
    far = "#5d6c8a" if night else "#cdbfd0" if light != "afternoon" else "#b9cfc4"
    m.mountains(s, rng, 560, 160, 6, far, opacity=0.9)
    stalk = "#3d5443" if night else "#7fa46a"
    leaf = "#2d4433" if night else "#5a8a50"
    ground_top, ground_bottom = ("#2e3a40", "#232c34") if night else ("#b7c890", "#98ae70")
    m.ground(s, 700, 20, ground_top, ground_bottom, rng)
    for x in range(-20, W + 60, 90):
        if gate and abs(x - gate[0]) < gate[2] + 60:
            continue
        if cottage and abs(x - cottage[0]) < 300 * cottage[2]:
            continue
        m.bamboo(s, x + rng.uniform(-20, 20), 760, -30, 30 * rng.uniform(0.8, 1.1), stalk, leaf, rng, leaves=2,
                 lean=rng.uniform(-12, 12))
    if gate:
        cx, cy, r, ajar = gate
        light_col = "#8a7a50" if night else GOLD_LIGHT
        k.moon_gate(s, cx, cy, r, "#eadcbe", WOOD_DARK, light_col, open_amount=ajar)
    if cottage:
        x, y, sc_ = cottage
        k.cottage(s, x, y, sc_, roof="#8a7a5a" if night else "#c9a35a", wall="#6a6a78" if night else "#efe2c4",
                  paper="#f6d36b" if night else k.PAPER_LIGHT, smoke_on=True)
    if mist:
        m.cloud_band(s, rng, 720, "#fbf6ea" if not night else "#5d6c8a", 5, opacity=0.55, avoid_board=False)
    if not night:
        s.path("M 860 1090 Q 920 900 980 760 L 1040 760 Q 1100 900 1180 1090 Z", fill="#e0c898", stroke=INK,
               opacity=0.9)
    k.finish(s, rng, vig="#0a0c18" if night else "#1b1420", vig_base=0.4 if night else 0.2, dark=night)
    return s


def porch_page():
    """Tisa and Grandmother on the porch shelling beans (shot 1 of the prologue ends here)."""
    s = grove_page("porch", "dawn", cottage=(960, 760, 1.6))
    return s


def grass_page(name, night=False):
    s, rng = k.page(), k.rng_for(name)
    s.rect(0, 0, W, H, fill=s.linear(0, 0, 0, H, [(0, "#dfe9d8"), (1, "#f4ead5")]))
    for x in range(-20, W + 60, 70):
        m.bamboo(s, x + rng.uniform(-15, 15), 700, -30, 26, "#9cb48a", "#7f9f70", rng, leaves=1)
    s.rect(0, 0, W, H, fill="#f4ead5", opacity=0.35)
    s.path("M -20 760 Q 960 700 1940 760 L 1940 1090 L -20 1090 Z", fill="#a7b878", stroke=INK)
    return s, rng


def tall_grass(s, rng, y0, y1, count, col="#8a9a4a", light="#b7c06a"):
    blades = []
    for _ in range(count):
        x = rng.uniform(-20, W + 20)
        h = rng.uniform(y1 - y0 - 120, y1 - y0)
        lean = rng.uniform(-60, 60)
        blades.append("M %s q %s %s %s %s" % (P(x - 10, y1 + 20), k.fmt(lean * 0.3), k.fmt(-h * 0.6),
                                              k.fmt(lean), k.fmt(-h)) + " L %s Z" % P(x + 10, y1 + 20))
    s.path(" ".join(blades[: count // 2]), fill=light, stroke=INK, width=DETAIL)
    s.path(" ".join(blades[count // 2:]), fill=col, stroke=INK, width=DETAIL)


def fox_tails_only(s, x, y, n, scale=1.0, dark=False):
    """Tails flickering between stems: the white-tipped tails, no fox."""
    fur, cream = ("#a86a2e", "#d8d0c0") if dark else ("#e08a2e", "#fbf6ea")
    for i in range(n):
        ang = -120 + i * (60 / max(1, n - 1)) if n > 1 else -90
        length = 260 * scale
        s.path(k.leaf_d(x + i * 40 * scale, y, length, ang, 0.26), fill=fur, stroke=INK)
        a = math.radians(ang)
        sx, sy = x + i * 40 * scale + math.cos(a) * length * 0.7, y + math.sin(a) * length * 0.7
        s.path(k.leaf_d(sx, sy, length * 0.3, ang, 0.55), fill=cream, stroke=INK)


def rooms_layer(s, rng, size, gap, cols, rows, cx, cy, wall, paper, slide_row=None, slide_col=None,
                stuck=None, streak=GOLD_LIGHT, opacity=None):
    """One plane of rooms in rows and columns round (cx, cy); one row slid sideways and one
    column slid down, with gold streaks behind them; `stuck` is the bamboo room (r, c)."""
    step = size + gap
    x0 = cx - cols * step / 2 + gap / 2
    y0 = cy - rows * step / 2 + gap / 2
    for r in range(rows):
        for c in range(cols):
            dx = step * 0.45 if r == slide_row else 0
            dy = step * 0.4 if c == slide_col else 0
            x, y = x0 + c * step + dx, y0 + r * step + dy
            if r == slide_row:
                s.path(k.many_lines([(x - step * 0.5, y + size * f, x - gap * 0.4, y + size * f) for f in (0.3, 0.7)]),
                       stroke=streak, width=LINE + 2, opacity=0.8)
            if c == slide_col:
                s.path(k.many_lines([(x + size * f, y - step * 0.45, x + size * f, y - gap * 0.4) for f in (0.3, 0.7)]),
                       stroke=streak, width=LINE + 2, opacity=0.8)
            still = stuck == (r, c)
            s.rect(x, y, size, size, fill=paper, stroke=INK, opacity=opacity)
            door = ("down", "right", "up", "left")[(r * 5 + c * 3) % 4]
            k.paper_room(s, x, y, size, "none", "#5f8f3e" if still else wall, door=door)
            if still:
                joints = k.many_lines([(x, y + size * j / 4, x + size * 0.12, y + size * j / 4) for j in range(1, 4)] +
                                      [(x + size * 0.88, y + size * j / 4, x + size, y + size * j / 4)
                                       for j in range(1, 4)])
                s.path(joints, stroke="#3f6b2a", width=LINE)


def rooms_grid_page(name):
    """The house from inside: rooms of hanji and wood in rows and columns, planes of them
    going back into the dark, sliding past one another; one bamboo room stands still."""
    s, rng = k.page(), k.rng_for(name)
    s.rect(0, 0, W, H, fill=s.radial(960, 520, 1150, [(0, "#5a4030"), (1, "#1e140e")]))
    # far plane, dim and small
    rooms_layer(s, rng, 70, 26, 20, 11, 980, 520, "#6b4a36", "#8a7458", slide_row=4, slide_col=12)
    s.rect(0, 0, W, H, fill="#2e2018", opacity=0.45)
    # middle plane
    rooms_layer(s, rng, 120, 40, 12, 7, 940, 540, "#7a5438", "#c8b48e", slide_row=2, slide_col=3)
    s.rect(0, 0, W, H, fill="#2e2018", opacity=0.12)
    # near plane: big rooms at the sides, the lit middle open to the view
    step = 300
    for r, c in ((0, 0), (1, 0), (2, 0), (0, 5), (1, 5), (2, 5), (3, 1), (3, 4)):
        x, y = 30 + c * (step + 40) - (40 if c == 0 else 0), 40 + r * (step - 20) + (120 if c == 5 else 0)
        if r == 3:
            y = 860
        s.rect(x, y, step - 40, step - 40, fill=s.radial(x + 130, y + 130, 200, [(0, "#fbf6ea"), (1, "#e8d8b4")]),
               stroke=INK)
        k.paper_room(s, x, y, step - 40, "none", WOOD, door=("right", "left")[c > 2] if r < 3 else "up")
    # the bamboo room standing still in the middle plane, picked out in light
    s.circle(940, 540, 260, fill=s.radial(940, 540, 260, [(0, "#f8d890", 0.45), (1, "#f8d890", 0)]))
    x, y = 880, 480
    s.rect(x, y, 120, 120, fill="#fbf6ea", stroke=INK)
    k.paper_room(s, x, y, 120, "none", "#5f8f3e", door="down")
    s.path(k.many_lines([(x, y + 30 * j, x + 14, y + 30 * j) for j in range(1, 4)] +
                        [(x + 106, y + 30 * j, x + 120, y + 30 * j) for j in range(1, 4)]), stroke="#3f6b2a",
           width=DETAIL + 1)
    k.finish(s, rng, vig="#0a0604", vig_base=0.45, dark=True)
    return s


def dark_doorway_page(name, tails=3):
    """Two gold eyes and the tails in a dark doorway; Hodu's grin."""
    s, rng = k.page(), k.rng_for(name)
    s.rect(0, 0, W, H, fill="#4a3428")
    k.panel_row(s, [(0, 80), (560, 80), (560, 1000), (0, 1000)], 2, 2, 6, "#8a6a50", WOOD_DARK)
    k.panel_row(s, [(1360, 80), (1920, 80), (1920, 1000), (1360, 1000)], 2, 2, 6, "#8a6a50", WOOD_DARK)
    s.rect(560, 80, 800, 920, fill="#120c0a", stroke=INK)
    s.rect(540, 60, 840, 40, fill=WOOD, stroke=INK)
    for x in (540, 1340):
        s.rect(x, 60, 40, 960, fill=WOOD, stroke=INK)
    s.path("M -20 1000 L 1940 1000 L 1940 1090 L -20 1090 Z", fill="#6b4a30", stroke=INK)
    fox_tails_only(s, 820, 860, tails, 1.2, dark=True)
    for x in (860, 1060):
        s.circle(x, 480, 70, fill=s.radial(x, 480, 70, [(0, GOLD_LIGHT, 0.6), (1, GOLD_LIGHT, 0)]))
        s.path("M %s Q %s %s Q %s %s Z" % (P(x - 50, 480), P(x, 440), P(x + 50, 480), P(x, 500), P(x - 50, 480)),
               fill=GOLD_LIGHT, stroke=INK)
        s.ellipse(x, 478, 8, 18, fill=INK)
    s.path("M 880 600 Q 960 660 1040 600", stroke="#fbf6ea", width=LINE + 2)
    s.path("M 900 606 l 8 16 l 8 -12 M 1010 606 l -8 16 l -8 -12", stroke="#fbf6ea", width=DETAIL)
    k.finish(s, rng, vig="#0a0604", vig_base=0.5, dark=True)
    return s


def gate_close_page(name):
    """Tisa close in front of the gate, a hand on the wood: the grove dim, the gate big."""
    s, rng = k.page(), k.rng_for(name)
    s.rect(0, 0, W, H, fill=s.linear(0, 0, 0, H, [(0, "#4d5a50"), (1, "#2f3a34")]))
    for x in (60, 170, 1750, 1860):
        m.bamboo(s, x, 1090, -30, 50, "#4f6f4a", "#3f5a3a", rng, leaves=1)
    k.moon_gate(s, 1180, 520, 380, "#eadcbe", WOOD_DARK, "#c8a860")
    return s


def inside_dark_page(name):
    """Inside: the round gate has slid shut like a paper door; darkness and one lamp."""
    s, rng = k.page(), k.rng_for(name)
    s.rect(0, 0, W, H, fill="#1e1610")
    s.circle(960, 480, 360, fill="#3a2c20", stroke=INK)
    s.circle(960, 480, 330, fill="#8a7458", stroke=INK)
    s.path(k.quad_grid([(630, 150), (1290, 150), (1290, 810), (630, 810)], 6, 6), stroke="#3a2c20", width=8)
    s.circle(960, 480, 330, stroke="#3a2c20", width=18)
    s.circle(960, 480, 330, stroke=INK, width=LINE)
    s.path("M -20 860 L 1940 860 L 1940 1090 L -20 1090 Z", fill="#3a281c", stroke=INK)
    # the oil lamp
    s.circle(1560, 700, 420, fill=s.radial(1560, 700, 420, [(0, "#f8c070", 0.5), (1, "#f8c070", 0)]))
    s.rect(1540, 720, 40, 160, fill=WOOD_DARK, stroke=INK)
    s.ellipse(1560, 720, 60, 16, fill=WOOD, stroke=INK)
    s.path("M 1560 712 q -14 -30 0 -56 q 14 26 0 56 Z", fill="#f6d36b", stroke=INK)
    k.finish(s, rng, vig="#000000", vig_base=0.5, dark=True)
    return s


def title_card_page(name, ajar=1.0):
    """The moon gate brush-drawn on hanji paper (the title's words are the subtitle); ajar below
    1 draws its leaves nearly shut with that share of the opening left."""
    s, rng = k.page(), k.rng_for(name)
    s.rect(0, 0, W, H, fill=s.radial(960, 500, 1100, [(0, k.PAPER_LIGHT), (1, k.PAPER)]))
    s.circle(960, 470, 420, fill=s.radial(960, 470, 420, [(0, GOLD_LIGHT, 0.5), (1, GOLD_LIGHT, 0)]))
    s.circle(960, 470, 270, fill=s.radial(960, 420, 300, [(0, "#fff6d8"), (1, "#f6e3a8")]))
    if ajar < 1.0:
        # two round leaves nearly shut, gold light through the gap between them
        g = 270 * ajar * 0.5
        h = math.sqrt(270 * 270 - g * g)
        leaf = mix(WOOD, k.PAPER, 0.45)
        s.path("M %s A %s 0 1 0 %s Z" % (P(960 - g, 470 - h), P(270, 270), P(960 - g, 470 + h)), fill=leaf,
               stroke=INK, width=DETAIL + 2)
        s.path("M %s A %s 0 1 1 %s Z" % (P(960 + g, 470 - h), P(270, 270), P(960 + g, 470 + h)), fill=leaf,
               stroke=INK, width=DETAIL + 2)
        s.rect(960 - g - 4, 470 - h, 2 * g + 8, 2 * h, fill=GOLD_LIGHT, opacity=0.35)
    # brush ring: a heavy stroke and a lighter second pass, open at the top like a brush lift
    s.path(k.arc_d(960, 470, 300, -80, 250), stroke=INK, width=26)
    s.path(k.arc_d(960, 470, 300, -70, 200), stroke=mix(INK, k.PAPER, 0.5), width=8)
    s.path("M 560 800 Q 960 760 1360 800", stroke=INK, width=14)
    s.path("M 640 830 Q 960 808 1280 830", stroke=mix(INK, k.PAPER, 0.5), width=6)
    for x, a in ((560, -40), (1370, 40)):
        m.bamboo(s, x, 830, 360, 18, "#7fa46a", "#5a8a50", rng, leaves=2, lean=a * 0.3)
    s.circle(1440, 860, 30, fill=k.SEAL, stroke=INK, width=DETAIL)
    s.rect(1426, 846, 28, 28, stroke=k.PAPER_LIGHT, width=DETAIL)
    m.paper_grain(s, rng, "#7a5a3a", count=120)
    return s


def drawer_page(name):
    """Grandmother's hands taking a faded talisman out of a drawer."""
    s, rng = k.page(), k.rng_for(name)
    s.rect(0, 0, W, H, fill=s.linear(0, 0, 0, H, [(0, "#6b4a30"), (1, "#4a3020")]))
    s.rect(260, 120, 1400, 520, fill=WOOD, stroke=INK)
    s.path(k.many_lines([(260, 300, 1660, 300), (260, 470, 1660, 470)]), stroke=WOOD_DARK, width=LINE + 2)
    for x in (560, 1360):
        s.circle(x, 210, 16, fill=GOLD, stroke=INK)
    # the open drawer
    s.path("M 300 560 L 1620 560 L 1700 900 L 220 900 Z", fill=WOOD_LIGHT, stroke=INK)
    s.path("M 340 580 L 1580 580 L 1640 860 L 280 860 Z", fill="#5a3a24", stroke=INK)
    s.path("M 220 900 L 1700 900 L 1700 1000 L 220 1000 Z", fill=WOOD, stroke=INK)
    s.circle(960, 950, 20, fill=GOLD, stroke=INK)
    # the talisman, faded, lifted by two hands
    s.group_open("translate(960,430) rotate(-8)")
    m.talisman(s, 0, 0, 200, 480, 0, paper="#e8d8a8", mark="#b86a5a", string=False)
    s.group_close()
    for x, y, flip in ((800, 560, 1), (1150, 520, -1)):
        sleeve = "M %s Q %s %s" % (P(x - 260 * flip, y + 520), P(x - 200 * flip, y + 200), P(x - 30 * flip, y + 20))
        s.path(sleeve, stroke=INK, width=110 + 2 * LINE)
        s.path(sleeve, stroke="#f4f0ea", width=110)
        s.ellipse(x, y, 70, 50, fill=fig.SKIN, stroke=INK)
        s.path("M %s l %s M %s l %s" % (P(x - 30, y - 20), P(20 * flip, -30), P(x, y - 30), P(20 * flip, -34)),
               stroke=INK, width=DETAIL)
    k.finish(s, rng, vig_base=0.4, dark=True)
    return s


def chorong_eyes(s, x, y):
    for dx in (-50, 50):
        s.circle(x + dx, y, 60, fill=s.radial(x + dx, y, 60, [(0, GOLD_LIGHT, 0.7), (1, GOLD_LIGHT, 0)]))
        s.path("M %s Q %s %s Q %s %s Z" % (P(x + dx - 26, y), P(x + dx, y - 26), P(x + dx + 26, y),
                                           P(x + dx, y - 8), P(x + dx - 26, y)), fill=GOLD_LIGHT, stroke=INK)


# ---- the three videos -----------------------------------------------------------
# Each shot: (start, end, page, camera from, camera to). A page is a function that returns
# the finished SVG text; pages shared by several shots are drawn once.

def with_figures(page_fn, figures, after=None):
    def draw():
        base = page_fn()
        return compose(base, figures, after() if after else None)
    return draw


def tisa(pose="stand"):
    return fig.tisa_pose(pose)


def rooms_grid_page_fn(name):
    return lambda: rooms_grid_page(name).text()


def grass_front(name):
    s, rng = overlay_page(), k.rng_for(name + "front")
    tall_grass(s, rng, 700, 1080, 90)
    return s


def tails_ahead(name, n, x=1500, y=760, scale=1.0):
    s, rng = overlay_page(), k.rng_for(name + "tails")
    fox_tails_only(s, x, y, n, scale)
    for bx in (x - 80, x + 120):
        m.bamboo(s, bx, 1090, -30, 40, "#6f9a5a", "#4f7a44", rng, leaves=1)
    return s


def night_cottage(name, eyes=False, tails=0):
    def draw():
        s = grove_page(name, "night", cottage=(760, 860, 1.5))
        extra = overlay_page()
        if eyes:
            chorong_eyes(extra, 1460, 560)
        if tails:
            fox_tails_only(extra, 1540, 820, tails, 0.9)
        return compose(s, [], extra)
    return draw


PROLOGUE = {
    "length": 72.0,
    "music": "music/_Audio_main_sad_ver",
    "fade_to_paper": 3.0,
    "shots": [
        (0.0, 9.0, with_figures(lambda: grove_page("p1", "dawn", cottage=(1000, 880, 1.5)),
                                [(tisa(), 1300, 720, 0.3, False), (fig.grandmother(), 1420, 700, 0.32, True)]),
         (240, 0, 1440), (320, 300, 1600)),
        (9.0, 18.5, with_figures(lambda: grove_page("p2", "afternoon", cottage=(560, 900, 1.6)),
                                 [(fig.grandmother(), 330, 560, 0.45, False), (tisa("wave"), 1300, 640, 0.42, True)]),
         (0, 100, 1600), (320, 140, 1600)),
        (18.5, 25.0, with_figures(lambda: grass_page("p3")[0], [(fig.fox(), 1060, 420, 0.6, True)],
                                  after=lambda: grass_front("p3")),
         (160, 90, 1760), (760, 360, 1280)),
        (25.0, 30.0, with_figures(lambda: grove_page("p4", "afternoon", mist=False),
                                  [(tisa("run"), 360, 440, 0.6, False)], after=lambda: tails_ahead("p4", 3)),
         (0, 200, 1500), (420, 200, 1500)),
        (30.0, 36.0, with_figures(lambda: grove_page("p5", "dusk", gate=(960, 520, 230, 1.0)), [],
                                  after=lambda: tails_ahead("p5", 3, x=1150, y=760, scale=0.7)),
         (0, 0, 1920), (480, 200, 1280)),
        (36.0, 42.0, with_figures(lambda: gate_close_page("p6"), [(tisa(), 160, 240, 0.82, False)]),
         (0, 60, 1760), (80, 140, 1440)),
        (42.0, 48.5, with_figures(lambda: inside_dark_page("p7"), [(tisa(), 700, 300, 0.7, False)]),
         (320, 180, 1280), (0, 0, 1920)),
        (48.5, 55.0, rooms_grid_page_fn("p8"), (0, 0, 1600), (320, 180, 1600)),
        (55.0, 61.0, lambda: dark_doorway_page("p9", 3).text(), (160, 90, 1600), (480, 210, 1280)),
        (61.0, 72.0, lambda: title_card_page("p10").text(), (240, 120, 1440), (0, 0, 1920)),
    ],
}


EPILOGUE = {
    "length": 68.0,
    "music": "music/title",
    "fade_to_paper": 3.0,
    "shots": [
        (0.0, 8.0, with_figures(lambda: grove_page("e1", "sunrise", gate=(960, 500, 230, 1.0)),
                                [(tisa(), 830, 560, 0.36, False)]),
         (480, 240, 1280), (0, 0, 1920)),
        (8.0, 13.0, with_figures(lambda: grove_page("e2", "sunrise", cottage=(1300, 760, 1.2)),
                                 [(tisa("run"), 520, 520, 0.5, True)]),
         (0, 120, 1600), (320, 160, 1600)),
        (13.0, 19.0, with_figures(lambda: grove_page("e3", "sunrise", cottage=(900, 980, 2.2)),
                                  [(fig.grandmother("ladle"), 720, 380, 0.62, False)]),
         (160, 90, 1600), (440, 200, 1280)),
        (19.0, 25.5, with_figures(lambda: grove_page("e4", "sunrise", cottage=(900, 980, 2.2)),
                                  [(fig.grandmother(), 880, 380, 0.62, False), (tisa("wave"), 560, 480, 0.55, False)]),
         (200, 100, 1600), (360, 160, 1440)),
        (25.5, 32.0, with_figures(lambda: grove_page("e5", "afternoon"),
                                  [(fig.grandmother(), 300, 300, 0.72, False)]),
         (0, 80, 1600), (320, 120, 1600)),
        (32.0, 37.5, with_figures(lambda: grove_page("e6", "afternoon", cottage=(1300, 880, 1.6)),
                                  [(tisa("wow"), 600, 200, 0.85, False)]),
         (240, 120, 1600), (480, 200, 1280)),
        (37.5, 44.5, lambda: drawer_page("e7").text(), (0, 0, 1920), (400, 160, 1280)),
        (44.5, 51.0, night_cottage("e8", eyes=True), (0, 100, 1600), (320, 160, 1440)),
        (51.0, 57.5, night_cottage("e9", tails=4), (320, 0, 1600), (160, 120, 1600)),
        (57.5, 68.0, lambda: title_card_page("e10", ajar=0.12).text(), (240, 120, 1440), (0, 0, 1920)),
    ],
}


OPENING = {
    "length": 30.0,
    "music": "music/_Audio_Title_BGM",
    "fade_to_paper": 0.0,
    "shots": [
        (0.0, 6.0, with_figures(lambda: grove_page("o1", "dawn", cottage=(1000, 880, 1.5)), []),
         (0, 0, 1920), (320, 240, 1440)),
        (6.0, 11.0, with_figures(lambda: grove_page("o2", "dusk", gate=(960, 520, 230, 1.0)), [],
                                 after=lambda: tails_ahead("o2", 3, x=1150, y=760, scale=0.7)),
         (160, 90, 1600), (480, 210, 1280)),
        (11.0, 16.0, rooms_grid_page_fn("o3"), (320, 180, 1600), (0, 0, 1600)),
        (16.0, 21.0, lambda: compose(sc.c5blossom(), [(fig.fox(), 1150, 420, 0.6, True)]),
         (0, 0, 1600), (320, 180, 1600)),
        (21.0, 25.0, lambda: dark_doorway_page("o5", 3).text(), (320, 180, 1280), (160, 90, 1600)),
        (25.0, 30.0, lambda: title_card_page("o6").text(), (160, 90, 1600), (0, 0, 1920)),
    ],
}

VIDEOS = {"opening": OPENING, "prologue": PROLOGUE, "epilogue": EPILOGUE}
