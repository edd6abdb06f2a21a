"""Drawing kit of the story pictures: the pages of the cut scenes, their figures and the
story player's own interface. It paints with the board backgrounds' writer and motifs
(svgkit.PaintedSvg, motifs) so story pages and boards share one hand, and adds what only
the story needs: rooms seen from inside, paper screens, moon gates, paper boxes and the
book-page finish.

Only what the game's rasteriser draws: paths, shapes, linear and radial gradients in user
space. No text, filters, masks, clip paths, <use> or <image>.
"""

import math
import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))


sys.path.insert(0, HERE)
import motifs as m  # noqa: E402
from svgkit import PaintedSvg as Svg  # noqa: E402
from svgkit import (DETAIL, HIGHLIGHT, INK, LINE, P, Tone, flower_d, fmt, leaf_d, many_dots,  # noqa: E402,F401
                    many_lines, mix, petal_d, ridge, rng_for, smooth_closed_to_bottom)

W, H = 1920, 1080
PAPER_LIGHT = "#fbf6ea"
PAPER = "#f4ead5"
PAPER_AGED = "#eadcbe"
PAPER_SHADOW = "#d9c7a1"
SEAL = "#b8322a"
GOLD = "#e0a526"
GOLD_LIGHT = "#f6d36b"
WOOD = "#8a5a3b"
WOOD_LIGHT = "#a87550"
WOOD_DARK = "#6b4329"

# sky / far, ground / mid, accent, dusk: the chapter table of STYLE.md
PALETTE = {
    "c1": ("#dfe9d8", "#b7cf9a", "#f2c14e", "#a9b79a"),
    "c2": ("#bccbd4", "#7f9a8c", "#4f7391", "#5d6c78"),
    "c3": ("#d6ecea", "#8fbf7f", "#2aa198", "#7aa39b"),
    "c4": ("#f3e1e4", "#c9b6a8", "#d97a93", "#a88a94"),
    "c5": ("#f8e6ee", "#cfd8a8", "#c2427a", "#a77c90"),
    "c6": ("#e6eef5", "#f7f9fb", "#6f93b8", "#8e9db0"),
    "c7": ("#f3e0c2", "#d9a066", "#c8552b", "#9c6a4a"),
    "c8": ("#5a1e22", "#3a1518", "#d6452f", "#240b0e"),
    "c9": ("#f6e3bf", "#b8a4c9", "#e0a526", "#8f7aa3"),
    "b1": ("#c9cfe6", "#7f89b5", "#f6d36b", "#4d5687"),
    "b2": ("#f1d2b0", "#8c5a6a", "#e4572e", "#5e3446"),
    "b3": ("#d7e3cf", "#5d7d62", "#8fbf7f", "#3d5443"),
    "d1": ("#f4ead5", WOOD, "#f2c14e", "#d9c7a1"),
    "d2": ("#f4ead5", WOOD, "#d97a93", "#d9c7a1"),
    "d3": ("#f4ead5", WOOD, "#6f93b8", "#d9c7a1"),
    "d4": ("#f4ead5", WOOD, "#c8552b", "#d9c7a1"),
}


def page(w=W, h=H):
    return Svg(w, h, Tone())


# ---- small geometry --------------------------------------------------------

def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def quad_point(q, u, v):
    """Point of a quad (top-left, top-right, bottom-right, bottom-left) at (u, v)."""
    top = lerp(q[0], q[1], u)
    bot = lerp(q[3], q[2], u)
    return lerp(top, bot, v)


def poly_d(pts):
    return "M " + " L ".join(P(*p) for p in pts) + " Z"


def quad_grid(q, cols, rows, u0=0.0, u1=1.0, v0=0.0, v1=1.0):
    """Lines of a grid inside a quad, as one path."""
    segs = []
    for i in range(1, cols):
        u = u0 + (u1 - u0) * i / cols
        a, b = quad_point(q, u, v0), quad_point(q, u, v1)
        segs.append((a[0], a[1], b[0], b[1]))
    for j in range(1, rows):
        v = v0 + (v1 - v0) * j / rows
        a, b = quad_point(q, u0, v), quad_point(q, u1, v)
        segs.append((a[0], a[1], b[0], b[1]))
    return many_lines(segs)


def sub_quad(q, u0, u1, v0, v1):
    return [quad_point(q, u0, v0), quad_point(q, u1, v0), quad_point(q, u1, v1), quad_point(q, u0, v1)]


# ---- rooms seen from inside -----------------------------------------------

class Room:
    """A one-point view into a room: back wall box, side walls to the page edges, floor and
    ceiling. Quads run top-left, top-right, bottom-right, bottom-left."""

    def __init__(self, back=(600, 250, 1320, 650), vp=None):
        self.x0, self.y0, self.x1, self.y1 = back
        self.vp = vp or ((self.x0 + self.x1) / 2, (self.y0 + self.y1) / 2 - 20)
        vx, vy = self.vp

        def out(px, py, edge_x):
            k = (edge_x - vx) / (px - vx)
            return (edge_x, vy + (py - vy) * k)

        self.left = [out(self.x0, self.y0, 0), (self.x0, self.y0), (self.x0, self.y1), out(self.x0, self.y1, 0)]
        self.right = [(self.x1, self.y0), out(self.x1, self.y0, W), out(self.x1, self.y1, W), (self.x1, self.y1)]
        self.back = [(self.x0, self.y0), (self.x1, self.y0), (self.x1, self.y1), (self.x0, self.y1)]
        self.floor = [(self.x0, self.y1), (self.x1, self.y1), self.right[2], self.left[3]]
        self.ceiling = [self.left[0], self.right[1], (self.x1, self.y0), (self.x0, self.y0)]

    def paint(self, s, wall, floor, ceiling, side_shade=0.12, floor_far=None):
        """Flat shell: ceiling, side walls a shade darker than the back, floor getting lighter
        toward the viewer."""
        # the whole page in the ceiling's colour first, so no seam between the planes shows
        s.rect(-10, -10, W + 20, H + 20, fill=ceiling)
        s.path(poly_d(self.ceiling), fill=ceiling, stroke=INK)
        s.path(poly_d(self.left), fill=mix(wall, INK, side_shade), stroke=INK)
        s.path(poly_d(self.right), fill=mix(wall, INK, side_shade), stroke=INK)
        s.path(poly_d(self.back), fill=wall, stroke=INK)
        y_far, y_near = self.y1, self.left[3][1]
        s.path(poly_d(self.floor),
               fill=s.linear(0, y_far, 0, y_near, [(0, floor_far or mix(floor, INK, 0.15)), (1, floor)]),
               stroke=INK)
        # the floor below the side walls' foot reaches the page bottom
        s.path(poly_d([self.left[3], self.right[2], (W, H + 10), (0, H + 10)]), fill=floor)

    def boards(self, s, n, col, opacity=0.6):
        """Floor boards running toward the back wall."""
        segs = []
        for i in range(1, n):
            u = i / n
            a = lerp(self.floor[3], self.floor[2], u)
            b = lerp(self.floor[0], self.floor[1], u)
            k = (H + 10 - b[1]) / max(1, a[1] - b[1])
            a2 = (b[0] + (a[0] - b[0]) * k, H + 10)
            segs.append((b[0], b[1], a2[0], a2[1]))
        s.path(many_lines(segs), stroke=col, width=DETAIL, opacity=opacity)

    def floor_squares(self, s, cols, rows, col, opacity=0.5):
        """Oiled-paper floor (jangpan): a grid of squares."""
        q = [self.floor[0], self.floor[1], self.floor[2], self.floor[3]]
        s.path(quad_grid(q, cols, rows), stroke=col, width=DETAIL, opacity=opacity)

    def beams(self, s, col, n=3):
        for i in range(n):
            v = (i + 0.5) / n
            a = quad_point(self.ceiling, 0, 1 - v)
            b = quad_point(self.ceiling, 1, 1 - v)
            s.path("M %s L %s" % (P(*a), P(*b)), stroke=INK, width=22 + 2 * LINE - i * 4)
            s.path("M %s L %s" % (P(*a), P(*b)), stroke=col, width=22 - i * 4)


def paper_screen(s, q, cols, rows, paper, wood, glow=None, frame=16, lattice=DETAIL + 1,
                 glow_opacity=0.55):
    """A sliding paper door / wall panel in a quad: paper (glowing if given), a wood frame
    and a thin lattice."""
    s.path(poly_d(q), fill=paper, stroke=INK)
    if glow:
        xs = [p[0] for p in q]
        ys = [p[1] for p in q]
        cx, cy = sum(xs) / 4, sum(ys) / 4
        r = max(max(xs) - min(xs), max(ys) - min(ys)) * 0.7
        s.path(poly_d(q), fill=s.radial(cx, cy, r, [(0, glow, glow_opacity), (1, glow, 0)]))
    s.path(quad_grid(q, cols, rows), stroke=wood, width=lattice)
    s.path(poly_d(q), stroke=wood, width=frame)
    s.path(poly_d(q), stroke=INK, width=LINE)


def panel_row(s, q, n, cols, rows, paper, wood, glow=None, post=14):
    """n paper screens side by side across a quad, with posts between them."""
    for i in range(n):
        paper_screen(s, sub_quad(q, i / n + 0.012, (i + 1) / n - 0.012, 0.02, 0.98), cols, rows, paper, wood,
                     glow=glow, frame=8)
    segs = []
    for i in range(n + 1):
        a, b = quad_point(q, i / n, 0), quad_point(q, i / n, 1)
        segs.append((a[0], a[1], b[0], b[1]))
    s.path(many_lines(segs), stroke=INK, width=post + 2 * LINE)
    s.path(many_lines(segs), stroke=wood, width=post)


def ghost_rooms(s, rng, box, count, col, opacity=0.22):
    """Outlines of other rooms sliding behind a paper wall: squares with a doorway gap."""
    x0, y0, x1, y1 = box
    d = []
    for _ in range(count):
        size = rng.uniform(90, 170)
        x = rng.uniform(x0, x1 - size)
        y = rng.uniform(y0, y1 - size)
        side = rng.randrange(4)
        pts = [(x, y), (x + size, y), (x + size, y + size), (x, y + size)]
        # open polyline leaving a doorway on one side
        a = pts[side]
        b = pts[(side + 1) % 4]
        g0 = lerp(a, b, 0.5 - 0.18)
        g1 = lerp(a, b, 0.5 + 0.18)
        seq = [g1, b, pts[(side + 2) % 4], pts[(side + 3) % 4], a, g0]
        d.append("M " + " L ".join(P(*p) for p in seq))
    s.path(" ".join(d), stroke=col, width=LINE + 2, opacity=opacity)
    # motion streaks beside them
    streaks = []
    for _ in range(count):
        x = rng.uniform(x0, x1 - 120)
        y = rng.uniform(y0, y1)
        streaks.append((x, y, x + rng.uniform(60, 140), y))
    s.path(many_lines(streaks), stroke=col, width=DETAIL, opacity=opacity * 0.8)


def moon_gate(s, cx, cy, r, wall, wood, light, wall_box=None, open_amount=1.0):
    """A round moon gate: a plastered wall with a round opening framed in wood, gold light
    inside."""
    if wall_box:
        x0, y0, x1, y1 = wall_box
        s.rect(x0, y0, x1 - x0, y1 - y0, fill=wall, stroke=INK)
    s.circle(cx, cy, r * 1.9, fill=s.radial(cx, cy, r * 1.9, [(0, light, 0.55), (0.6, light, 0.2), (1, light, 0)]))
    s.circle(cx, cy, r + 26, fill=wood, stroke=INK)
    s.circle(cx, cy, r, fill=s.radial(cx, cy - r * 0.2, r * 1.1,
                                      [(0, "#fff6d8"), (0.5, GOLD_LIGHT), (1, GOLD)]), stroke=INK)
    s.circle(cx, cy, r + 13, stroke=mix(wood, "#000000", 0.25), width=DETAIL)
    if open_amount < 1.0:
        # two wooden leaves left ajar
        w = r * (1 - open_amount)
        s.path("M %s A %s 0 0 1 %s L %s Z" % (P(cx, cy - r), P(r, r), P(cx - w, cy + r * 0.99), P(cx, cy + r)),
               fill=wood, stroke=INK)
    # light spilling onto the ground
    s.ellipse(cx, cy + r + 30, r * 1.3, r * 0.18, fill=light, opacity=0.5)


def eaves(s, y, roof="#55585f", tile_col="#80838c", rafter="#8a5a3b", curve=40):
    """The edge of a tiled roof across the top of the page, seen from under the porch."""
    s.path("M -20 -20 L 1940 -20 L 1940 %s Q 960 %s -20 %s Z" % (y + curve, y - curve, y + curve),
           fill=roof, stroke=INK)
    tiles = " ".join("M %s l 6 %s" % (P(20 + k * 48, y - curve * 0.3 - 30 + abs(k - 20) ** 2 * 0.1), 34)
                     for k in range(40))
    s.path(tiles, stroke=tile_col, width=DETAIL)
    s.path("M -20 %s Q 960 %s 1940 %s L 1940 %s Q 960 %s -20 %s Z"
           % (y + curve, y - curve, y + curve, y + curve + 26, y - curve + 26, y + curve + 26),
           fill=rafter, stroke=INK)


def drops(s, rng, xs, y0, y1, col="#dfe9ee"):
    d = []
    for x in xs:
        for _ in range(2):
            y = rng.uniform(y0, y1)
            d.append("M %s q 9 14 0 20 q -9 -6 0 -20 Z" % P(x, y))
    s.path(" ".join(d), fill=col, stroke=INK, width=DETAIL)


def stones(s, rng, pts, col, light):
    for x, y, r in pts:
        s.ellipse(x, y, r, r * 0.45, fill=col, stroke=INK)
        s.ellipse(x - r * 0.3, y - r * 0.15, r * 0.35, r * 0.1, fill=light, opacity=0.6)


def shine(s, x, y, w, h):
    s.ellipse(x, y, w, h, fill=HIGHLIGHT, opacity=0.55)


def puddle(s, x, y, rx, ry, water, rim=INK):
    s.ellipse(x, y, rx, ry, fill=water, stroke=rim)
    s.path("M %s l %s M %s l %s" % (P(x - rx * 0.5, y - ry * 0.2), P(rx * 0.5, 0),
                                     P(x - rx * 0.1, y + ry * 0.25), P(rx * 0.4, 0)),
           stroke=HIGHLIGHT, width=DETAIL, opacity=0.8)


def cloud_ring(s, cx, cy, r, col="#2aa198", inner="#9fe3d6"):
    """A portal: a ring of swirling teal cloud."""
    s.circle(cx, cy, r * 1.5, fill=s.radial(cx, cy, r * 1.5, [(0, inner, 0.5), (1, inner, 0)]))
    s.circle(cx, cy, r, fill=None, stroke=INK, width=r * 0.42 + 2 * LINE)
    s.circle(cx, cy, r, fill=None, stroke=col, width=r * 0.42)
    s.circle(cx, cy, r * 0.79, fill=inner, opacity=0.55)
    sw = []
    for k in range(5):
        a = math.radians(k * 72)
        x, y = cx + math.cos(a) * r, cy + math.sin(a) * r
        a2 = a + 0.9
        x2, y2 = cx + math.cos(a2) * r * 0.9, cy + math.sin(a2) * r * 0.9
        sw.append("M %s Q %s %s" % (P(x, y), P(cx + math.cos(a + 0.45) * r * 1.15, cy + math.sin(a + 0.45) * r * 1.15),
                                    P(x2, y2)))
    s.path(" ".join(sw), stroke=inner, width=DETAIL + 1)


def table_top(s, y, col, light):
    """A low wooden table seen from the front-above, filling the lower page."""
    s.path("M -20 %s L 1940 %s L 1940 1100 L -20 1100 Z" % (y, y),
           fill=s.linear(0, y, 0, H, [(0, light), (1, col)]), stroke=INK)
    grain = " ".join("M %s q 300 %s 700 0" % (P(-20 + k * 330, y + 60 + (k % 3) * 90), 14 - (k % 2) * 28)
                     for k in range(7))
    s.path(grain, stroke=mix(col, INK, 0.3), width=DETAIL, opacity=0.5)


def paper_box(s, cx, y, w, h, depth, paper, inside, lid=None, accent=None):
    """An opened paper box on the table: front, sides, the open top showing its inside; a
    lid leaning behind. (cx, y): middle of the front's bottom edge."""
    x0, x1 = cx - w / 2, cx + w / 2
    top = y - h
    dx, dy = depth * 0.35, depth * 0.55
    if lid:
        s.path(poly_d([(x0 + dx - 40, top - dy - 250), (x1 + dx + 40, top - dy - 250),
                       (x1 + dx + 20, top - dy + 10), (x0 + dx - 20, top - dy + 10)]),
               fill=lid, stroke=INK)
        s.path("M %s L %s" % (P(x0 + dx - 30, top - dy - 200), P(x1 + dx + 30, top - dy - 200)),
               stroke=mix(lid, INK, 0.25), width=DETAIL)
    # inside of the box (back wall and floor seen over the front)
    s.path(poly_d([(x0, top), (x0 + dx, top - dy), (x1 + dx, top - dy), (x1, top)]), fill=inside, stroke=INK)
    # right side
    s.path(poly_d([(x1, top), (x1 + dx, top - dy), (x1 + dx, y - dy), (x1, y)]), fill=mix(paper, INK, 0.18),
           stroke=INK)
    # front
    s.path(poly_d([(x0, top), (x1, top), (x1, y), (x0, y)]),
           fill=s.linear(x0, top, x1, y, [(0, mix(paper, "#ffffff", 0.3)), (1, paper)]), stroke=INK)
    # folds on the front
    s.path("M %s L %s M %s L %s" % (P(x0 + 18, top + 18), P(x0 + 60, top + 60), P(x1 - 18, top + 18),
                                     P(x1 - 60, top + 60)), stroke=mix(paper, INK, 0.3), width=DETAIL)
    if accent:
        s.rect(x0, top + h * 0.42, w, h * 0.16, fill=accent, stroke=INK)
    s.ellipse(cx + dx * 0.5, y + 6, w * 0.6, 22, fill=INK, opacity=0.18)
    return (x0, top, x1, y, dx, dy)


def paper_fold(s, pts, col, fold_col=None):
    """A flat paper cut-out with one fold line from its first to its middle point."""
    s.path(poly_d(pts), fill=col, stroke=INK)
    k = len(pts) // 2
    s.path("M %s L %s" % (P(*pts[0]), P(*pts[k])), stroke=fold_col or mix(col, INK, 0.25), width=DETAIL)


def paper_room(s, x, y, size, paper, wood, door="down"):
    """A little folded paper room of the diorama: a square floor with a wall frame and a gap."""
    s.rect(x, y, size, size, fill=paper, stroke=INK)
    t = size * 0.12
    g0, g1 = size * 0.32, size * 0.68
    frame = []
    if door == "down":
        frame = [(x + g0, y + size), (x, y + size), (x, y), (x + size, y), (x + size, y + size), (x + g1, y + size)]
    elif door == "up":
        frame = [(x + g0, y), (x, y), (x, y + size), (x + size, y + size), (x + size, y), (x + g1, y)]
    elif door == "left":
        frame = [(x, y + g0), (x, y), (x + size, y), (x + size, y + size), (x, y + size), (x, y + g1)]
    else:
        frame = [(x + size, y + g0), (x + size, y), (x, y), (x, y + size), (x + size, y + size), (x + size, y + g1)]
    d = "M " + " L ".join(P(*p) for p in frame)
    s.path(d, stroke=INK, width=t + 2 * LINE)
    s.path(d, stroke=wood, width=t)


# ---- outdoor pieces -------------------------------------------------------

def grass_tufts(s, rng, box, count, col, lean=0.0, height=40):
    d = []
    for _ in range(count):
        x = rng.uniform(box[0], box[2])
        y = rng.uniform(box[1], box[3])
        for k in (-1, 0, 1):
            hh = height * rng.uniform(0.8, 1.2)
            d.append("M %s q %s %s" % (P(x + k * 6, y), P(lean * 0.3 + k * 4, -hh * 0.6), P(lean + k * 10, -hh)))
    s.path(" ".join(d), stroke=col, width=LINE)


def smoke(s, x, y, h, col="#fbf6ea", opacity=0.8):
    """A chimney's smoke: a soft rising curl of three puffs."""
    for k in range(4):
        r = 22 + k * 12
        s.circle(x + math.sin(k * 1.3) * 30 + k * 18, y - k * h / 4, r, fill=col, stroke=INK, width=DETAIL,
                 opacity=opacity - k * 0.12)


def cottage(s, x, y, scale, roof="#c9a35a", wall="#efe2c4", post=WOOD, paper=PAPER_LIGHT, smoke_on=True):
    """Grandmother's thatched cottage: round straw roof, mud walls, one paper door, a chimney.
    (x, y): middle of the footing's bottom edge."""
    w, h = 420 * scale, 260 * scale
    s.rect(x - w * 0.52, y - h * 0.1, w * 1.04, h * 0.1, fill="#b8ad9c", stroke=INK)
    s.rect(x - w * 0.45, y - h * 0.55, w * 0.9, h * 0.45, fill=wall, stroke=INK)
    s.rect(x - w * 0.12, y - h * 0.5, w * 0.24, h * 0.38, fill=paper, stroke=INK)
    s.path(quad_grid([(x - w * 0.12, y - h * 0.5), (x + w * 0.12, y - h * 0.5), (x + w * 0.12, y - h * 0.12),
                      (x - w * 0.12, y - h * 0.12)], 2, 3), stroke=post, width=DETAIL)
    s.rect(x + w * 0.2, y - h * 0.45, w * 0.16, h * 0.16, fill=paper, stroke=INK)
    s.path("M %s L %s M %s L %s" % (P(x - w * 0.45, y - h * 0.55), P(x - w * 0.45, y - h * 0.1),
                                     P(x + w * 0.45, y - h * 0.55), P(x + w * 0.45, y - h * 0.1)),
           stroke=post, width=10 * scale + 2)
    # chimney (behind the roof's right side)
    s.rect(x + w * 0.3, y - h * 1.05, w * 0.08, h * 0.4, fill="#9a8a78", stroke=INK)
    if smoke_on:
        smoke(s, x + w * 0.34, y - h * 1.12, h * 0.9)
    s.path("M %s Q %s %s Q %s %s Q %s %s Z" % (
        P(x - w * 0.62, y - h * 0.5), P(x - w * 0.55, y - h * 1.05), P(x, y - h * 1.0),
        P(x + w * 0.55, y - h * 1.05), P(x + w * 0.62, y - h * 0.5), P(x, y - h * 0.56), P(x - w * 0.62, y - h * 0.5)),
        fill=s.linear(0, y - h, 0, y - h * 0.5, [(0, mix(roof, "#ffffff", 0.25)), (1, roof)]), stroke=INK)
    straw = " ".join("M %s q %s %s" % (P(x - w * 0.5 + k * w * 0.1, y - h * (0.62 + 0.3 * math.sin(k / 10 * math.pi))),
                                       P(2, h * 0.1), P(-3, h * 0.2)) for k in range(11))
    s.path(straw, stroke=mix(roof, INK, 0.35), width=DETAIL)
    s.path("M %s Q %s %s" % (P(x - w * 0.5, y - h * 0.9), P(x, y - h * 1.15), P(x + w * 0.5, y - h * 0.9)),
           stroke=mix(roof, INK, 0.3), width=DETAIL)


def bamboo_grove(s, rng, xs, y0, y1, stalk, leaf, w=34):
    for x in xs:
        m.bamboo(s, x, y0, y1, w * rng.uniform(0.8, 1.15), stalk, leaf, rng, leaves=3, lean=rng.uniform(-14, 14))


def snow_cap(s, x0, x1, y, col="#fbf6ea", h=22):
    """A soft cushion of snow along a top edge."""
    n = max(2, int((x1 - x0) / 60))
    d = "M %s" % P(x0 - 6, y + 4)
    step = (x1 - x0 + 12) / n
    for i in range(n):
        d += " q %s %s" % (P(step / 2, -h * (0.8 + 0.4 * ((i * 7) % 3) / 2)), P(step, 0))
    d += " q %s %s Z" % (P(-(x1 - x0) / 2, h * 0.5), P(-(x1 - x0 + 12), 0))
    s.path(d, fill=col, stroke=INK)


# ---- finish ----------------------------------------------------------------

def finish(s, rng, grain="#6b4a2a", vig="#1b1420", vig_base=0.2, edge="#6b4a2a", dark=False):
    """The book-page finish: mulberry-paper grain, a soft vignette, the gutter shade on the
    left (the page's binding side) and a painted page edge."""
    m.paper_grain(s, rng, grain, count=120)
    m.vignette(s, vig, vig_base)
    s.rect(0, 0, 90, H, fill=s.linear(0, 0, 90, 0, [(0, "#3b2a20", 0.3 if not dark else 0.45), (1, "#3b2a20", 0)]))
    m.frame_edge(s, edge, 0.35)


def gate_view(s, cx, cy, r, level, col, wave=0.05, stroke=INK):
    """A band of land seen through a round opening: a wavy top at `level` (a fraction of the
    radius below the centre, negative above) closed by the circle's lower arc."""
    y = cy + r * level
    half = math.sqrt(max(1.0, r * r - (y - cy) ** 2))
    xa, xb = cx - half, cx + half
    d = "M %s" % P(xa, y)
    n = 4
    for i in range(n):
        x_next = xa + (xb - xa) * (i + 1) / n
        d += " Q %s %s" % (P((xa + (xb - xa) * (i + 0.5) / n), y - r * wave * (1 if i % 2 == 0 else -0.6)),
                           P(x_next, y))
    d += " A %s 0 0 1 %s Z" % (P(r, r), P(xa, y))
    s.path(d, fill=col, stroke=stroke)


def arc_d(cx, cy, r, a0, a1):
    """An open circular arc from angle a0 to a1 (degrees, clockwise on screen)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return "M %s A %s 0 %d %d %s" % (P(x0, y0), P(r, r), large, sweep, P(x1, y1))


def maple_leaf_d(x, y, r, ang):
    """A maple leaf of five pointed lobes (the top three long, the lower two short), each lobe
    with a tooth on either side, and its stalk; turned by ang degrees."""
    pts = []
    for i, (lobe, reach) in enumerate(((-90, 1.0), (-18, 0.9), (54, 0.55), (126, 0.55), (198, 0.9))):
        a = lobe + ang
        for da, rr in ((-24, 0.66), (-11, 0.84), (0, 1.0), (11, 0.84), (24, 0.66)):
            rad = math.radians(a + da)
            k_ = rr * reach if da else reach
            pts.append((x + math.cos(rad) * r * k_, y + math.sin(rad) * r * k_))
        notch = math.radians(a + 36)
        pts.append((x + math.cos(notch) * r * 0.42, y + math.sin(notch) * r * 0.42))
    stalk = math.radians(90 + ang)
    return poly_d(pts) + " M %s L %s" % (P(x, y), P(x + math.cos(stalk) * r * 0.75, y + math.sin(stalk) * r * 0.75))


def maple_scatter(s, rng, count, col, box, size=18, opacity=None):
    """Maple leaves strewn over a box (x0, y0, x1, y1), as one path."""
    d = " ".join(maple_leaf_d(rng.uniform(box[0], box[2]), rng.uniform(box[1], box[3]),
                              size * rng.uniform(0.75, 1.3), rng.uniform(0, 360)) for _ in range(count))
    s.path(d, fill=col, stroke=INK, width=DETAIL, opacity=opacity)
