"""Painted motifs shared by the backgrounds and the block-slide chapter pictures.

Each motif draws into a PaintedSvg and keeps its shape count small: strokes of one kind
(rain, snow, needles, tile lines) are gathered into one path.
"""

import math

from svgkit import (DETAIL, HIGHLIGHT, INK, LINE, P, fmt, cloud_curl, cloud_d, flower_d, leaf_d, many_dots,
                    many_lines, mix, petal_d, ridge, smooth_closed_to_bottom)

W, H = 1920, 1080
# The board window (1400 x 660) sits in the middle; detail belongs outside it.
BOARD = (260, 210, 1660, 870)


def sky(s, stops, y0=0, y1=H):
    s.rect(0, 0, W, H, fill=s.linear(0, y0, 0, y1, stops))


def glow_disk(s, cx, cy, r, col, glow, glow_r=3.0, outline=True):
    s.circle(cx, cy, r * glow_r, fill=s.radial(cx, cy, r * glow_r,
                                                [(0, glow, 0.85), (0.4, glow, 0.4), (1, glow, 0)]))
    s.circle(cx, cy, r, fill=col, stroke=INK if outline else None)


def mountains(s, rng, base, amp, n, fill, stroke=None, opacity=None, x0=-60, x1=W + 60,
              peaky=0.0, bottom=H, mist=HIGHLIGHT, mist_opacity=0.38):
    """A ridge closed down to the bottom, with a band of mist along its foot so the next
    layer in front stands off it (mist=None for none)."""
    pts = ridge(rng, x0, x1, base, amp, n, peaky)
    s.path(smooth_closed_to_bottom(pts, bottom), fill=fill, stroke=stroke, opacity=opacity)
    if mist:
        top, low = base - amp * 0.45, base + amp * 0.35
        s.rect(-10, top, W + 20, low - top,
               fill=s.linear(0, top, 0, low, [(0, mist, 0), (0.35, mist, mist_opacity * 0.6), (0.65, mist, mist_opacity), (1, mist, 0)]))
    return pts


def mountain_shading(s, pts, col, opacity=0.35, depth=90):
    """Soft folk-painting ridge strokes fanning down from each peak (a point higher than
    both its neighbours), longer on the side of the longer slope."""
    segs = []
    for i in range(1, len(pts) - 1):
        x, y = pts[i]
        if not (y < pts[i - 1][1] and y < pts[i + 1][1]):
            continue
        left = x - pts[i - 1][0]
        right = pts[i + 1][0] - x
        for k in (-1.0, -0.45, 0.45, 1.0):
            reach = (left if k < 0 else right) / max(left, right, 1)
            segs.append("M %s q %s %s" % (P(x + k * 10, y + 18), P(k * 34 * reach, depth * 0.45),
                                          P(k * 70 * reach, depth * (0.6 + 0.4 * reach))))
    s.path(" ".join(segs), fill=None, stroke=col, width=DETAIL, opacity=opacity)


def cloud(s, x, y, w, h, fill, curl=True, opacity=None, bumps=4, stroke=INK):
    s.path(cloud_d(x, y, w, h, bumps), fill=fill, stroke=stroke, opacity=opacity)
    if curl:
        s.path(cloud_curl(x, y, w, h), fill=None, stroke=stroke, opacity=opacity)


def cloud_band(s, rng, y, fill, count, x0=-100, x1=W + 100, hmin=50, hmax=90, opacity=None,
               avoid_board=True):
    """A row of clouds; over the board window they are kept thin and faint."""
    for i in range(count):
        w = rng.uniform(220, 420)
        x = x0 + (x1 - x0 - w) * (i + rng.uniform(0.1, 0.9)) / count
        h = rng.uniform(hmin, hmax)
        op = opacity
        if avoid_board and BOARD[0] - 100 < x + w / 2 < BOARD[2] + 100 and BOARD[1] < y < BOARD[3]:
            op = (opacity or 1.0) * 0.45
        cloud(s, x, y + rng.uniform(-20, 20), w, h, fill, opacity=op, bumps=rng.choice([3, 4, 5]))


def ground(s, y, amp, fill_top, fill_bottom, rng, n=6, stroke=INK):
    pts = ridge(rng, -40, W + 40, y, amp, n)
    s.path(smooth_closed_to_bottom(pts, H + 10),
           fill=s.linear(0, y - amp, 0, H, [(0, fill_top), (1, fill_bottom)]), stroke=stroke)
    return pts


def pine(s, x, y, h, lean, leaf, trunk, rng, flip=1):
    """A folk pine: bent red-brown trunk, flat layered clumps of needles."""
    top = (x + lean * h * flip, y - h)
    mid = (x + lean * h * 0.2 * flip - 30 * flip, y - h * 0.5)
    tw = h * 0.05
    d = ("M %s C %s %s %s L %s C %s %s %s Z" %
         (P(x - tw, y), P(mid[0] - tw, mid[1] + 60), P(mid[0] - tw * 0.6, mid[1] - 40),
          P(top[0] - tw * 0.3, top[1]), P(top[0] + tw * 0.3, top[1]),
          P(mid[0] + tw * 0.6, mid[1] - 40), P(mid[0] + tw, mid[1] + 60), P(x + tw, y)))
    s.path(d, fill=trunk, stroke=INK)
    # bark marks
    marks = []
    for k in range(5):
        t = 0.15 + k * 0.17
        bx = x + (top[0] - x) * t + rng.uniform(-4, 4)
        by = y + (top[1] - y) * t
        marks.append("M %s l %s" % (P(bx - tw * 0.5, by), P(tw * 0.7, -8)))
    s.path(" ".join(marks), stroke=INK, width=LINE, opacity=0.6)
    clumps = []
    for k in range(5):
        t = 0.45 + k * 0.13
        cx = x + (top[0] - x) * t + (rng.uniform(40, 110) * (1 if k % 2 else -1)) * flip
        cy = y + (top[1] - y) * t
        cw = h * rng.uniform(0.28, 0.42) * (1.15 - t * 0.5)
        clumps.append((cx, cy, cw))
    clumps.append((top[0], top[1] + 10, h * 0.22))
    for cx, cy, cw in clumps:
        ch = cw * 0.32
        d = ("M %s Q %s %s Q %s %s Z" %
             (P(cx - cw / 2, cy), P(cx - cw * 0.2, cy - ch * 1.6), P(cx + cw * 0.05, cy - ch * 0.9),
              P(cx + cw * 0.45, cy - ch * 1.5), P(cx + cw / 2, cy)))
        # branch to the clump
        s.path("M %s Q %s %s" % (P(x + (top[0] - x) * 0.5, cy + 20), P(cx, cy + 24), P(cx, cy)),
               stroke=trunk, width=10)
        s.path(d, fill=leaf, stroke=INK)
    needles = []
    for cx, cy, cw in clumps:
        for j in range(5):
            nx = cx - cw * 0.35 + j * cw * 0.17
            needles.append("M %s l %s" % (P(nx, cy - 4), P(6, -cw * 0.12)))
    s.path(" ".join(needles), stroke=mix(leaf, "#ffffff", 0.35), width=DETAIL)


def bamboo(s, x, y0, y1, w, stalk, leaf, rng, leaves=3, lean=0.0):
    """One bamboo stalk from the ground y0 up to y1 with knots and leaf sprays."""
    top_x = x + lean
    d = "M %s L %s L %s L %s Z" % (P(x - w / 2, y0), P(top_x - w / 2 * 0.8, y1),
                                   P(top_x + w / 2 * 0.8, y1), P(x + w / 2, y0))
    s.path(d, fill=s.linear(x - w / 2, 0, x + w / 2, 0,
                            [(0, mix(stalk, "#ffffff", 0.25)), (0.6, stalk), (1, mix(stalk, "#000000", 0.25))]),
           stroke=INK)
    knots = []
    seg = rng.uniform(90, 130)
    yy = y0 - seg
    while yy > y1 + 30:
        t = (y0 - yy) / (y0 - y1)
        cx = x + lean * t
        knots.append("M %s q %s %s" % (P(cx - w / 2, yy), P(w / 2, 7), P(w, 0)))
        yy -= seg
    s.path(" ".join(knots), stroke=INK)
    spray = []
    for k in range(leaves):
        t = rng.uniform(0.35, 0.95)
        ly = y0 + (y1 - y0) * t
        lx = x + lean * t
        side = rng.choice([-1, 1])
        base_ang = 180 if side < 0 else 0
        for j in range(4):
            ang = base_ang + side * rng.uniform(10, 60) + (15 if side < 0 else -15)
            spray.append(leaf_d(lx, ly, rng.uniform(70, 120), ang, 0.16))
    if spray:
        s.path(" ".join(spray), fill=leaf, stroke=INK)


def hanok(s, x, y, w, h, roof, wall, post, paper, rng, tiles=True):
    """A hanok house front: stone footing, wooden posts, paper doors, curved roof.
    (x, y) is the middle of the footing's bottom edge."""
    fh = h * 0.12
    s.rect(x - w / 2, y - fh, w, fh, fill="#b8ad9c", stroke=INK)
    wh = h * 0.45
    wy = y - fh - wh
    s.rect(x - w * 0.44, wy, w * 0.88, wh, fill=wall, stroke=INK)
    bays = 4
    posts = []
    doors = []
    bw = w * 0.88 / bays
    for i in range(bays + 1):
        px = x - w * 0.44 + i * bw
        posts.append("M %s L %s" % (P(px, wy), P(px, wy + wh)))
    s.path(" ".join(posts), stroke=post, width=10)
    lattice = []
    for i in range(bays):
        dx = x - w * 0.44 + i * bw + bw * 0.15
        doors.append((dx, wy + wh * 0.12, bw * 0.7, wh * 0.8))
    for dx, dy, dw, dh in doors:
        s.rect(dx, dy, dw, dh, fill=paper, stroke=INK)
        for k in range(1, 3):
            lattice.append("M %s L %s" % (P(dx + dw * k / 3, dy), P(dx + dw * k / 3, dy + dh)))
        for k in range(1, 4):
            lattice.append("M %s L %s" % (P(dx, dy + dh * k / 4), P(dx + dw, dy + dh * k / 4)))
    s.path(" ".join(lattice), stroke=post, width=DETAIL, opacity=0.8)
    # roof with upturned eaves
    ry = wy
    rh = h * 0.43
    ex = w * 0.62
    d = ("M %s Q %s %s L %s Q %s %s Q %s %s L %s Q %s %s Z" %
         (P(x - ex, ry - rh * 0.35), P(x - ex * 0.7, ry + 6), P(x - ex * 0.35, ry + 4),
          P(x + ex * 0.35, ry + 4), P(x + ex * 0.7, ry + 6), P(x + ex, ry - rh * 0.35),
          P(x + ex * 0.75, ry - rh * 0.2), P(x + ex * 0.55, ry - rh * 0.75),
          P(x - ex * 0.55, ry - rh * 0.75), P(x - ex * 0.75, ry - rh * 0.2), P(x - ex, ry - rh * 0.35)))
    s.path(d, fill=roof, stroke=INK)
    s.rect(x - ex * 0.6, ry - rh * 0.85, ex * 1.2, rh * 0.14, fill=mix(roof, "#000000", 0.25),
           stroke=INK, rx=6)
    if tiles:
        lines = []
        for i in range(1, 14):
            t = i / 14
            tx = x - ex * 0.55 + ex * 1.1 * t
            bx = x - ex * 0.8 + ex * 1.6 * t
            lines.append("M %s L %s" % (P(tx, ry - rh * 0.72), P(bx, ry - 2)))
        s.path(" ".join(lines), stroke=mix(roof, "#ffffff", 0.25), width=DETAIL)


def talisman(s, x, y, w, h, ang, paper="#f2cf55", mark="#c2312a", string=True):
    """A paper talisman (bujeok) hanging at (x, y), turned by ang degrees."""
    s.group_open("translate(%s) rotate(%s)" % (P(x, y).replace(" ", ","), ang))
    if string:
        s.path("M 0 %s L 0 0" % (-h * 0.35), stroke=INK, width=DETAIL)
    s.rect(-w / 2, 0, w, h, fill=paper, stroke=INK)
    # the seal pattern: an inner border, a sun ring at the top, a winding stroke down the
    # middle with short ribs (nothing that reads as a letter)
    d = "M %s L %s L %s L %s Z" % (P(-w * 0.36, h * 0.05), P(w * 0.36, h * 0.05),
                                   P(w * 0.36, h * 0.95), P(-w * 0.36, h * 0.95))
    d += " M %s a %s 0 1 0 %s a %s 0 1 0 %s" % (P(-w * 0.16, h * 0.18), P(w * 0.16, w * 0.16),
                                               P(w * 0.32, 0), P(w * 0.16, w * 0.16), P(-w * 0.32, 0))
    d += " M %s" % P(0, h * 0.28)
    for k in range(4):
        side = 1 if k % 2 == 0 else -1
        d += " q %s %s" % (P(w * 0.3 * side, h * 0.08), P(0, h * 0.16))
    for k in range(3):
        y = h * (0.36 + k * 0.16)
        d += " M %s l %s" % (P(-w * 0.26, y), P(w * 0.12, 0))
        s.path(d, stroke=mark, width=DETAIL + 1)
    s.group_close()


def blossom_branch(s, pts, wood, petal, heart, rng, flowers=14, size=16, width=12):
    """A branch along pts (a polyline) with five-petal blossoms along it."""
    d = "M %s" % P(*pts[0])
    for i in range(1, len(pts)):
        d += " L %s" % P(*pts[i])
    s.path(d, stroke=INK, width=width + 2 * LINE)
    s.path(d, stroke=wood, width=width)
    fl = []
    hearts = []
    for k in range(flowers):
        i = rng.randrange(1, len(pts))
        t = rng.random()
        x = pts[i - 1][0] + (pts[i][0] - pts[i - 1][0]) * t + rng.uniform(-22, 22)
        y = pts[i - 1][1] + (pts[i][1] - pts[i - 1][1]) * t + rng.uniform(-22, 22)
        r = size * rng.uniform(0.8, 1.2)
        fl.append(flower_d(x, y, r, rng.uniform(0, 72)))
        hearts.append((x, y, r * 0.25))
    s.path(" ".join(fl), fill=petal, stroke=INK, width=DETAIL)
    s.path(many_dots(hearts), fill=heart)


def falling_petals(s, rng, count, col, box=(0, 0, W, H), size=10, opacity=0.9, avoid_board=True):
    ps = []
    while len(ps) < count:
        x = rng.uniform(box[0], box[2])
        y = rng.uniform(box[1], box[3])
        if avoid_board and BOARD[0] + 60 < x < BOARD[2] - 60 and BOARD[1] + 40 < y < BOARD[3] - 40:
            if rng.random() < 0.8:
                continue
        ps.append(petal_d(x, y, size * rng.uniform(0.7, 1.3), rng.uniform(0, 360)))
    s.path(" ".join(ps), fill=col, stroke=INK, width=2, opacity=opacity)


def rain(s, rng, count, col, slant=0.18, length=(40, 80), opacity=0.5, width=DETAIL):
    segs = []
    for _ in range(count):
        x = rng.uniform(-100, W + 50)
        y = rng.uniform(-50, H)
        ln = rng.uniform(*length)
        segs.append((x, y, x + ln * slant, y + ln))
    s.path(many_lines(segs), stroke=col, width=width, opacity=opacity)


def snow(s, rng, count, col="#ffffff", rmin=3, rmax=8, opacity=0.9, box=(0, 0, W, H)):
    dots = [(rng.uniform(box[0], box[2]), rng.uniform(box[1], box[3]), rng.uniform(rmin, rmax))
            for _ in range(count)]
    s.path(many_dots(dots), fill=col, opacity=opacity)


def wind(s, rng, count, col, opacity=0.4):
    ws = []
    for _ in range(count):
        x = rng.uniform(-100, W)
        y = rng.uniform(0, H)
        ln = rng.uniform(160, 340)
        ws.append("M %s q %s %s q %s %s" % (P(x, y), P(ln * 0.5, -18), P(ln, 0),
                                           P(ln * 0.15, 6), P(ln * 0.05, 22)))
    s.path(" ".join(ws), stroke=col, width=LINE, opacity=opacity)


def waves(s, y, rows, col_top, col_bottom, fill_back, rng, amp=26, period=120):
    """Folk-painting sea: rows of scalloped crests, each row a filled band."""
    for r in range(rows):
        yy = y + r * amp * 1.6
        col = mix(col_top, col_bottom, r / max(1, rows - 1))
        d = "M %s" % P(-40, H + 10)
        x = -40 - (r % 2) * period / 2
        d += " L %s" % P(x, yy)
        while x < W + 40:
            d += " q %s %s %s %s" % (fmt_pair(period * 0.25, -amp), fmt_pair(period * 0.5, 0),
                                     fmt_pair(period * 0.25, amp * 0.6), fmt_pair(period * 0.5, 0))
            x += period
        d += " L %s Z" % P(W + 40, H + 10)
        s.path(d, fill=col, stroke=INK)
    foam = []
    for r in range(rows):
        yy = y + r * amp * 1.6
        x = -40 - (r % 2) * period / 2
        while x < W + 40:
            foam.append("M %s q %s %s" % (P(x + period * 0.12, yy - amp * 0.2),
                                          P(period * 0.12, -amp * 0.55), P(period * 0.3, -amp * 0.5)))
            x += period
    s.path(" ".join(foam), stroke=fill_back, width=DETAIL, opacity=0.8)


def fmt_pair(a, b):
    return P(a, b)


def maple_d(x, y, r, ang):
    pts = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.45
        a = math.radians(ang + k * 36 - 90)
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    return "M " + " L ".join(P(*p) for p in pts) + " Z"


def leaves_scatter(s, rng, count, col, box, size=18, opacity=1.0, avoid_board=True):
    ls = []
    while len(ls) < count:
        x = rng.uniform(box[0], box[2])
        y = rng.uniform(box[1], box[3])
        if avoid_board and BOARD[0] + 60 < x < BOARD[2] - 60 and BOARD[1] + 40 < y < BOARD[3] - 40:
            if rng.random() < 0.85:
                continue
        ls.append(maple_d(x, y, size * rng.uniform(0.7, 1.3), rng.uniform(0, 72)))
    s.path(" ".join(ls), fill=col, stroke=INK, width=DETAIL, opacity=opacity)


def tree_round(s, x, y, h, trunk, crown, rng, dots=None, dot_col=None, blossoms=False):
    """A round-crowned folk tree (persimmon, maple) with optional fruit dots."""
    s.path("M %s Q %s %s L %s L %s Q %s %s Z" %
           (P(x - h * 0.05, y), P(x - h * 0.02, y - h * 0.4), P(x - h * 0.08, y - h * 0.6),
            P(x + h * 0.08, y - h * 0.6), P(x + h * 0.02, y - h * 0.4), P(x + h * 0.06, y),
            P(x + h * 0.05, y)), fill=trunk, stroke=INK)
    cx, cy = x, y - h * 0.7
    lobes = []
    for k in range(7):
        a = math.radians(k * 360 / 7 + rng.uniform(-12, 12))
        lobes.append((cx + math.cos(a) * h * 0.25, cy + math.sin(a) * h * 0.18, h * rng.uniform(0.17, 0.22)))
    d = " ".join("M %s a %s 0 1 0 %s a %s 0 1 0 %s" % (P(lx - r, ly), P(r, r), P(2 * r, 0),
                                                       P(r, r), P(-2 * r, 0)) for lx, ly, r in lobes)
    d += " M %s a %s 0 1 0 %s a %s 0 1 0 %s" % (P(cx - h * 0.26, cy), P(h * 0.26, h * 0.26),
                                               P(h * 0.52, 0), P(h * 0.26, h * 0.26), P(-h * 0.52, 0))
    # the stroke at double weight under a plain fill leaves only the outer silhouette outlined
    s.path(d, fill=crown, stroke=INK, width=2 * LINE)
    s.path(d, fill=crown, stroke=None)
    if dots:
        fr = [(cx + rng.uniform(-h * 0.35, h * 0.35), cy + rng.uniform(-h * 0.22, h * 0.22), h * 0.035)
              for _ in range(dots)]
        if blossoms:
            s.path(" ".join(flower_d(fx, fy, r * 0.9, rng.uniform(0, 72)) for fx, fy, r in fr),
                   fill=dot_col, stroke=INK, width=DETAIL)
        else:
            s.path(many_dots(fr), fill=dot_col, stroke=INK, width=DETAIL)


def birds(s, rng, count, box, col=INK, size=22):
    d = []
    for _ in range(count):
        x = rng.uniform(box[0], box[2])
        y = rng.uniform(box[1], box[3])
        sz = size * rng.uniform(0.7, 1.2)
        d.append("M %s q %s %s q %s %s" % (P(x - sz, y), P(sz * 0.5, -sz * 0.6), P(sz, 0),
                                           P(sz * 0.5, -sz * 0.6), P(sz, 0)))
    s.path(" ".join(d), stroke=col, width=LINE)


def paper_grain(s, rng, col="#7a5a3a", count=260, opacity=0.07):
    """Mulberry paper over the whole page: soft washes where the colour pooled, short fibres
    and a few long curling kozo fibres."""
    for _ in range(5):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(260, 520)
        s.circle(x, y, r, fill=s.radial(x, y, r, [(0, col, opacity * 0.9), (0.6, col, opacity * 0.4),
                                                  (1, col, 0)]))
    segs = []
    for _ in range(count):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        a = rng.uniform(0, math.pi)
        ln = rng.uniform(6, 22)
        segs.append((x, y, x + math.cos(a) * ln, y + math.sin(a) * ln))
    # barely there: fibres of the paper, never scratches on the picture
    s.path(many_lines(segs), stroke=col, width=DETAIL, opacity=opacity * 0.8)
    curls = []
    for _ in range(28):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        a = rng.uniform(0, 2 * math.pi)
        ln = rng.uniform(40, 90)
        curls.append("M %s q %s %s" % (P(x, y), P(math.cos(a + 0.8) * ln * 0.6, math.sin(a + 0.8) * ln * 0.6),
                                       P(math.cos(a) * ln, math.sin(a) * ln)))
    s.path(" ".join(curls), stroke=col, width=1.5, opacity=opacity * 0.9)
    # the light paper showing through: a few pale flecks
    flecks = [(rng.uniform(0, W), rng.uniform(0, H), rng.uniform(2, 5)) for _ in range(40)]
    s.path(many_dots(flecks), fill=HIGHLIGHT, opacity=0.25)


def vignette(s, col, strength):
    if strength <= 0:
        return
    s.rect(0, 0, W, H, fill=s.radial(W / 2, H / 2, 1150,
                                     [(0, col, 0), (0.55, col, 0), (1, col, strength)]))


def frame_edge(s, col, opacity=0.5):
    """A soft painted page edge so the picture reads as a storybook page."""
    s.rect(14, 14, W - 28, H - 28, fill=None, stroke=col, width=LINE, opacity=opacity, rx=18)


def forsythia(s, rng, x, y, length, ang, stem="#8a6a3a", flower="#f2c14e", blooms=14, droop=0.5):
    """An arching forsythia spray: a thin stem bowing down, four-petal yellow stars."""
    a = math.radians(ang)
    ex, ey = x + math.cos(a) * length, y + math.sin(a) * length
    cx, cy = (x + ex) / 2 - math.sin(a) * length * 0.1, (y + ey) / 2 - length * 0.3 * (1 - droop)
    s.path("M %s Q %s %s" % (P(x, y), P(cx, cy), P(ex, ey)), stroke=INK, width=7 + 2 * LINE)
    s.path("M %s Q %s %s" % (P(x, y), P(cx, cy), P(ex, ey)), stroke=stem, width=7)
    fl = []
    for k in range(blooms):
        t = (k + 0.5) / blooms
        bx = (1 - t) ** 2 * x + 2 * (1 - t) * t * cx + t * t * ex + rng.uniform(-12, 12)
        by = (1 - t) ** 2 * y + 2 * (1 - t) * t * cy + t * t * ey + rng.uniform(4, 16)
        fl.append(flower_d(bx, by, rng.uniform(11, 15), rng.uniform(0, 90), petals=4))
    s.path(" ".join(fl), fill=flower, stroke=INK, width=DETAIL)


def lotus_leaf(s, x, y, r, col):
    """A round lotus pad seen a little from above, with its notch and veins."""
    s.path("M %s A %s 0 1 1 %s L %s Z" % (P(x + r * 0.12, y - r * 0.5 * 0.08), P(r, r * 0.45),
                                          P(x - r * 0.12, y - r * 0.04), P(x, y)),
           fill=col, stroke=INK)
    veins = " ".join("M %s L %s" % (P(x, y), P(x + math.cos(math.radians(a)) * r * 0.85,
                                                y + math.sin(math.radians(a)) * r * 0.38))
                     for a in range(20, 340, 50))
    s.path(veins, stroke=mix(col, "#000000", 0.2), width=DETAIL)


def lotus_flower(s, x, y, r, petal="#f3b6c4", tip="#d97a93"):
    d = []
    for a, sc in ((-50, 0.8), (50, 0.8), (-22, 1.0), (22, 1.0), (0, 1.1)):
        ca, sa = math.cos(math.radians(a - 90)), math.sin(math.radians(a - 90))
        tx, ty = x + ca * r * sc, y + sa * r * sc
        nx, ny = -sa * r * 0.3, ca * r * 0.3
        d.append("M %s Q %s %s Q %s %s Z" % (P(x, y), P(x + ca * r * 0.5 + nx, y + sa * r * 0.5 + ny),
                                             P(tx, ty), P(x + ca * r * 0.5 - nx, y + sa * r * 0.5 - ny),
                                             P(x, y)))
    s.path(" ".join(d), fill=s.linear(0, y - r, 0, y, [(0, tip), (1, petal)]), stroke=INK)


def dragonfly(s, x, y, size, ang, body="#2aa198", wing="#fbf6ea"):
    s.group_open("translate(%s) rotate(%s)" % (P(x, y).replace(" ", ","), ang))
    wings = " ".join("M 0 %s a %s 0 1 0 %s a %s 0 1 0 %s" %
                     (fmt(float(off)), P(size * 0.55, size * 0.16), P(size * k * 1.1, 0),
                      P(size * 0.55, size * 0.16), P(-size * k * 1.1, 0))
                     for off in (-size * 0.1, size * 0.12) for k in (1, -1))
    s.path(wings, fill=wing, stroke=INK, width=DETAIL, opacity=0.9)
    s.path("M 0 %s L 0 %s" % (fmt(float(-size * 0.35)), fmt(float(size * 0.9))),
           stroke=INK, width=size * 0.14 + 2 * DETAIL)
    s.path("M 0 %s L 0 %s" % (fmt(float(-size * 0.35)), fmt(float(size * 0.9))),
           stroke=body, width=size * 0.14)
    s.group_close()


def crane_flying(s, x, y, size, flip=1, body="#fbf6ea", cap="#c8323c"):
    """A red-crowned crane in flight, facing right (flip -1: left): neck stretched forward,
    wings raised in a V with black flight feathers, legs trailing behind."""
    s.group_open("translate(%s) scale(%s,%s)" % (P(x, y).replace(" ", ","), fmt(size / 100.0 * flip),
                                                 fmt(size / 100.0)))
    w = LINE * 100.0 / size          # keep the outline at one weight whatever the size
    # far wing (behind), then legs, body, neck, head, near wing
    s.path("M 10 -8 Q 20 -60 60 -96 Q 52 -50 34 -10 Z", fill=mix(body, "#c3cfdb", 0.5), stroke=INK, width=w)
    s.path("M 48 -80 Q 56 -90 60 -96 Q 58 -80 52 -66 Z", fill=INK)
    s.path("M -46 4 L -100 10 M -46 8 L -98 18", stroke=INK, width=w)
    s.path("M -50 2 Q -30 -16 10 -14 Q 40 -12 52 -4 Q 30 14 -10 14 Q -40 12 -50 2 Z", fill=body, stroke=INK,
           width=w)
    s.path("M 46 -6 Q 70 -14 92 -22", stroke=INK, width=w + 9)
    s.path("M 46 -6 Q 60 -11 70 -14", stroke=body, width=9)
    s.ellipse(96, -24, 9, 7, fill=INK)
    s.circle(96, -28, 4, fill=cap)
    s.path("M 104 -24 L 124 -20 L 104 -20 Z", fill="#c9b27a", stroke=INK, width=w * 0.6)
    s.path("M -4 -12 Q -14 -70 -50 -100 Q -20 -96 22 -14 Z", fill=body, stroke=INK, width=w)
    s.path("M -50 -100 Q -38 -99 -28 -94 Q -36 -80 -40 -70 Q -44 -86 -50 -100 Z", fill=INK)
    s.path("M -30 -4 Q -40 4 -58 4", stroke=INK, width=w * 0.6)
    s.group_close()


def crane_standing(s, x, y, size, flip=1, body="#fbf6ea", cap="#c8323c"):
    f = flip
    s.path("M %s L %s M %s L %s" % (P(x - 0.05 * size * f, y - 0.55 * size), P(x - 0.08 * size * f, y),
                                    P(x + 0.08 * size * f, y - 0.55 * size), P(x + 0.1 * size * f, y)),
           stroke=INK, width=LINE)
    s.path("M %s Q %s %s Q %s %s Q %s %s Z" % (P(x - 0.35 * size * f, y - 0.62 * size),
                                               P(x - 0.1 * size * f, y - 1.0 * size),
                                               P(x + 0.3 * size * f, y - 0.8 * size),
                                               P(x + 0.25 * size * f, y - 0.5 * size),
                                               P(x, y - 0.5 * size),
                                               P(x - 0.3 * size * f, y - 0.5 * size),
                                               P(x - 0.35 * size * f, y - 0.62 * size)),
           fill=body, stroke=INK)
    s.path("M %s Q %s %s" % (P(x - 0.4 * size * f, y - 0.64 * size), P(x - 0.3 * size * f, y - 0.5 * size),
                             P(x - 0.15 * size * f, y - 0.52 * size)), stroke=INK, width=10)
    s.path("M %s Q %s %s" % (P(x + 0.22 * size * f, y - 0.78 * size), P(x + 0.4 * size * f, y - 1.1 * size),
                             P(x + 0.3 * size * f, y - 1.4 * size)), stroke=INK, width=LINE + 8)
    s.path("M %s Q %s %s" % (P(x + 0.22 * size * f, y - 0.78 * size), P(x + 0.4 * size * f, y - 1.1 * size),
                             P(x + 0.3 * size * f, y - 1.4 * size)), stroke=body, width=8)
    s.circle(x + 0.3 * size * f, y - 1.42 * size, size * 0.06, fill=cap, stroke=INK, width=DETAIL)
    s.path("M %s l %s" % (P(x + 0.34 * size * f, y - 1.4 * size), P(0.2 * size * f, 0.04 * size)),
           stroke=INK, width=LINE)


def rabbit(s, x, y, size, col, flip=1, stroke=INK, mortar=False):
    """A sitting rabbit in profile facing right (flip -1: left), ears up; with mortar=True
    it pounds rice cakes in a mortar, as the rabbit in the moon does. (x, y): its base."""
    s.group_open("translate(%s) scale(%s,%s)" % (P(x, y).replace(" ", ","), fmt(size / 100.0 * flip),
                                                 fmt(size / 100.0)))
    w = LINE * 100.0 / size
    s.path("M -20 -96 Q -34 -150 -18 -160 Q -4 -150 -6 -96 Z", fill=col, stroke=stroke, width=w)
    s.path("M -2 -94 Q 4 -150 22 -152 Q 30 -136 10 -92 Z", fill=col, stroke=stroke, width=w)
    s.ellipse(-6, -36, 52, 40, fill=col, stroke=stroke, width=w)
    s.circle(-58, -30, 12, fill=col, stroke=stroke, width=w)
    s.ellipse(10, -84, 30, 26, fill=col, stroke=stroke, width=w)
    s.circle(22, -88, 4, fill=stroke)
    s.ellipse(8, -4, 22, 8, fill=col, stroke=stroke, width=w)
    if mortar:
        s.path("M 28 -60 L 66 -118", stroke=stroke, width=w + 10)
        s.path("M 28 -60 L 66 -118", stroke=col, width=10)
        s.path("M 40 -30 L 96 -30 L 88 0 L 48 0 Z", fill=col, stroke=stroke, width=w)
    s.group_close()


def lantern(s, x, y, r, body="#e4572e", glow="#ffb35a", rib="#8a2a1a"):
    """A round paper lantern hanging from (x, y - r), glowing."""
    s.circle(x, y, r * 2.2, fill=s.radial(x, y, r * 2.2, [(0, glow, 0.55), (1, glow, 0)]))
    s.path("M %s L %s" % (P(x, y - r * 1.9), P(x, y - r * 0.9)), stroke=INK, width=DETAIL)
    s.rect(x - r * 0.45, y - r * 1.05, r * 0.9, r * 0.22, fill="#3b2a20", rx=3)
    s.ellipse(x, y, r, r * 0.85, fill=s.radial(x - r * 0.3, y - r * 0.3, r * 1.3,
                                                [(0, mix(body, "#fff2c0", 0.5)), (1, body)]), stroke=INK)
    s.path("M %s Q %s %s M %s Q %s %s M %s L %s" %
           (P(x - r * 0.5, y - r * 0.72), P(x - r * 0.8, y), P(x - r * 0.5, y + r * 0.72),
            P(x + r * 0.5, y - r * 0.72), P(x + r * 0.8, y), P(x + r * 0.5, y + r * 0.72),
            P(x, y - r * 0.85), P(x, y + r * 0.85)), stroke=rib, width=DETAIL)
    s.rect(x - r * 0.45, y + r * 0.8, r * 0.9, r * 0.2, fill="#3b2a20", rx=3)
    s.path("M %s l 0 %s" % (P(x, y + r), fmt(r * 0.6)), stroke=body, width=LINE)


def waterfall(s, x, top, bottom, w, col="#eef6f4", line="#9cc9d6", rock="#6f7a6c"):
    """A waterfall pouring from a cleft in the rock: dark rock lips on both sides, the water
    widening and paling as it falls, broken streaks, and spray rising where it lands."""
    h = bottom - top
    # the cleft: rock either side of the water
    s.path("M %s Q %s %s L %s L %s Q %s %s Z" % (P(x - w * 1.4, top - 30), P(x - w * 0.5, top - 50),
                                                 P(x - w * 0.45, top), P(x - w * 0.8, bottom - h * 0.3),
                                                 P(x - w * 1.7, bottom - h * 0.2), P(x - w * 1.9, top + h * 0.2),
                                                 P(x - w * 1.4, top - 30)), fill=rock, stroke=INK)
    s.path("M %s Q %s %s L %s L %s Q %s %s Z" % (P(x + w * 1.3, top - 40), P(x + w * 0.5, top - 44),
                                                 P(x + w * 0.45, top), P(x + w * 0.75, bottom - h * 0.35),
                                                 P(x + w * 1.6, bottom - h * 0.25), P(x + w * 1.8, top + h * 0.1),
                                                 P(x + w * 1.3, top - 40)), fill=mix(rock, "#000000", 0.12),
           stroke=INK)
    water = s.linear(0, top, 0, bottom, [(0, line), (0.35, col), (1, HIGHLIGHT)])
    s.path("M %s Q %s %s L %s Q %s %s Z" % (P(x - w * 0.45, top), P(x - w * 0.6, top + h * 0.5),
                                            P(x - w * 0.8, bottom), P(x + w * 0.8, bottom),
                                            P(x + w * 0.6, top + h * 0.5), P(x + w * 0.45, top)),
           fill=water, stroke=INK, width=DETAIL)
    streaks = []
    for k in range(7):
        sx = x - w * 0.35 + k * w * 0.12
        y0 = top + 20 + (k * 37) % 90
        ln = h * (0.25 + 0.08 * (k % 3))
        streaks.append("M %s q %s %s" % (P(sx, y0), P(-3 + k % 2 * 6, ln * 0.5), P(-k * 0.8, ln)))
    s.path(" ".join(streaks), stroke=line, width=DETAIL)
    # spray where it lands
    s.ellipse(x, bottom, w * 1.8, w * 0.6, fill=s.radial(x, bottom, w * 1.8, [(0, HIGHLIGHT, 0.9), (1, HIGHLIGHT, 0)]))
    s.ellipse(x, bottom, w * 1.1, w * 0.25, fill=col, stroke=INK, width=DETAIL)


def tiger(s, x, y, size, fur="#d9963e", stripe="#3b2a20", flip=1):
    """A minhwa tiger lying on a rock edge, peering out (x, y: its belly line, middle)."""
    f = flip
    body = ("M %s Q %s %s Q %s %s L %s Q %s %s Z" %
            (P(x - 1.0 * size * f, y), P(x - 0.9 * size * f, y - 0.55 * size), P(x - 0.1 * size * f, y - 0.5 * size),
             P(x + 0.5 * size * f, y - 0.45 * size), P(x + 0.7 * size * f, y - 0.2 * size),
             P(x + 0.75 * size * f, y), P(x, y + 0.05 * size), P(x - 1.0 * size * f, y)))
    s.path(body, fill=fur, stroke=INK)
    hx, hy = x + 0.85 * size * f, y - 0.35 * size
    s.path("M %s q %s %s %s %s M %s q %s %s %s %s" %
           (P(hx - 0.25 * size, hy - 0.25 * size), fmt(0.02 * size), fmt(-0.18 * size), fmt(0.15 * size),
            fmt(-0.05 * size), P(hx + 0.1 * size, hy - 0.3 * size), fmt(0.14 * size), fmt(-0.12 * size),
            fmt(0.16 * size), fmt(0.04 * size)), fill=fur, stroke=INK)
    s.ellipse(hx, hy, 0.32 * size, 0.28 * size, fill=fur, stroke=INK)
    s.ellipse(hx, hy + 0.1 * size, 0.16 * size, 0.1 * size, fill="#fbf6ea", stroke=INK, width=DETAIL)
    s.path(many_dots([(hx - 0.12 * size, hy - 0.06 * size, 0.045 * size),
                      (hx + 0.12 * size, hy - 0.06 * size, 0.045 * size)]), fill="#3b2a20")
    stripes = []
    for k in range(6):
        sx = x - 0.85 * size * f + k * 0.26 * size * f
        stripes.append("M %s q %s %s %s %s" % (P(sx, y - 0.42 * size), fmt(0.08 * size * f),
                                               fmt(0.12 * size), fmt(0.02 * size * f), fmt(0.3 * size)))
    stripes.append("M %s l %s M %s l %s" % (P(hx - 0.2 * size, hy - 0.18 * size), P(0.08 * size, 0.04 * size),
                                            P(hx + 0.2 * size, hy - 0.18 * size), P(-0.08 * size, 0.04 * size)))
    s.path(" ".join(stripes), stroke=stripe, width=LINE + 2)
    # the tail curling up behind
    s.path("M %s q %s %s %s %s" % (P(x - 1.0 * size * f, y - 0.1 * size), fmt(-0.4 * size * f),
                                   fmt(-0.1 * size), fmt(-0.3 * size * f), fmt(-0.7 * size)),
           stroke=INK, width=0.12 * size + 2 * LINE)
    s.path("M %s q %s %s %s %s" % (P(x - 1.0 * size * f, y - 0.1 * size), fmt(-0.4 * size * f),
                                   fmt(-0.1 * size), fmt(-0.3 * size * f), fmt(-0.7 * size)),
           stroke=fur, width=0.12 * size)


def magpie(s, x, y, size, flip=1):
    """A magpie perched, facing right (flip -1: left): black head and back, white belly and
    wing patch, a long tail tilted down behind. (x, y): its feet."""
    s.group_open("translate(%s) scale(%s,%s)" % (P(x, y).replace(" ", ","), fmt(size / 100.0 * flip),
                                                 fmt(size / 100.0)))
    w = LINE * 100.0 / size
    s.path("M -30 -30 L -110 10 L -104 22 L -24 -18 Z", fill="#2c3446", stroke=INK, width=w)
    s.path("M -36 -30 Q -30 -70 10 -72 Q 40 -70 44 -48 Q 40 -10 0 -6 Q -30 -8 -36 -30 Z", fill="#fbf6ea",
           stroke=INK, width=w)
    s.path("M -36 -30 Q -30 -70 10 -72 Q 40 -70 44 -48 Q 20 -50 0 -40 Q -20 -30 -36 -30 Z", fill="#2c3446",
           stroke=INK, width=w)
    s.path("M -24 -40 Q -6 -50 10 -44 Q -4 -34 -24 -34 Z", fill="#fbf6ea", stroke=INK, width=w * 0.6)
    s.circle(36, -62, 15, fill="#2c3446", stroke=INK, width=w)
    s.circle(40, -65, 3, fill="#fbf6ea")
    s.path("M 50 -62 L 66 -58 L 50 -54 Z", fill=INK)
    s.path("M -4 -6 L -8 6 M 8 -6 L 10 6", stroke=INK, width=w)
    s.group_close()
