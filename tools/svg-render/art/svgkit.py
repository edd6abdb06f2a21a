"""Small helpers that write SVG the engine's rasteriser draws (nanosvg through SDL2_image):
paths, basic shapes, linear and radial gradients (percentages or user space). No text,
filters, masks, clip paths, <use> or <image>.

Two writers share this module: `Svg` for the board, piece and interface sprites (gradients in
percentages, free functions make the shapes) and `PaintedSvg` for the painted backgrounds and
block-slide pictures (user-space gradients, every colour through a `Tone`, so one layout can be
painted again darker or stormier for the next background variant)."""

import math
import random

INK = "#3b2a20"
PAPER_LIGHT = "#fbf6ea"
PAPER = "#f4ead5"
PAPER_AGED = "#eadcbe"
PAPER_SHADOW = "#d9c7a1"
SEAL = "#b8322a"
GOLD = "#e0a526"
GOLD_LIGHT = "#f6d36b"

# One outline weight on screen: 6 units in the 256 sprite canvas, 4 in pictures drawn 1:1.
SW = 6
SW_HALF = 3


def f(v):
    """Compact number text."""
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return str(v)


class Svg:
    def __init__(self, width, height, prefix=""):
        self.prefix = prefix
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, stem):
        self._ids += 1
        return f"{self.prefix}{stem}{self._ids}"

    def linear(self, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
        gid = self._id("l")
        s = "".join(
            f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{f(a)}"' if a is not None else "") + "/>"
            for o, c, a in _norm(stops))
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx="50%", cy="50%", r="50%", fx=None, fy=None):
        gid = self._id("r")
        s = "".join(
            f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{f(a)}"' if a is not None else "") + "/>"
            for o, c, a in _norm(stops))
        focus = ""
        if fx is not None:
            focus = f' fx="{fx}" fy="{fy}"'
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{focus}>{s}</radialGradient>')
        return f"url(#{gid})"

    def add(self, text):
        self.body.append(text)

    def group(self, transform, fn):
        """Draws what fn adds inside a transformed group."""
        self.body.append(f'<g transform="{transform}">')
        fn()
        self.body.append("</g>")

    def open_group(self, transform):
        self.body.append(f'<g transform="{transform}">')

    def close_group(self):
        self.body.append("</g>")

    def inner(self):
        """The drawing as a group body, to embed in a bigger picture (ids need a prefix)."""
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return defs + "".join(self.body)

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">{defs}' + "".join(self.body) + "</svg>\n")


def _norm(stops):
    out = []
    for s in stops:
        if len(s) == 2:
            out.append((s[0], s[1], None))
        else:
            out.append(s)
    return out


def style(fill="none", stroke=INK, sw=SW, opacity=None, extra=""):
    parts = [f'fill="{fill}"']
    if stroke:
        parts.append(f'stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"')
    else:
        parts.append('stroke="none"')
    if opacity is not None:
        parts.append(f'opacity="{f(opacity)}"')
    if extra:
        parts.append(extra)
    return " ".join(parts)


def path(d, **kw):
    return f'<path d="{d}" {style(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {style(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {style(**kw)}/>'


def rect(x, y, w, h, rx=0, **kw):
    r = f' rx="{f(rx)}"' if rx else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} {style(**kw)}/>'


def poly(points, closed=True, **kw):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    tag = "polygon" if closed else "polyline"
    return f'<{tag} points="{pts}" {style(**kw)}/>'


def line(x1, y1, x2, y2, **kw):
    kw.setdefault("fill", "none")
    return f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" {style(**kw)}/>'


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arc_path(cx, cy, r, a0, a1):
    """An open circular arc from angle a0 to a1 (degrees, clockwise on screen)."""
    x0 = cx + r * math.cos(math.radians(a0))
    y0 = cy + r * math.sin(math.radians(a0))
    x1 = cx + r * math.cos(math.radians(a1))
    y1 = cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{f(x0)},{f(y0)} A{f(r)},{f(r)} 0 {large} {sweep} {f(x1)},{f(y1)}"


def blob(svg, circles, fill, outline=INK, sw=SW):
    """A union of circles with one clean outline: strokes first (double width, half hidden),
    then the fills on top."""
    if outline:
        for cx, cy, r in circles:
            svg.add(circle(cx, cy, r, fill=outline, stroke=outline, sw=sw * 2))
    for cx, cy, r in circles:
        svg.add(circle(cx, cy, r, fill=fill, stroke=None))


def shadow(svg, cx=128, cy=218, rx=62, ry=12):
    svg.add(ellipse(cx, cy, rx, ry, fill=INK, stroke=None, opacity=0.18))


# ---- painted pictures (backgrounds, block-slide) -------------------------

LINE = 4             # outline weight in design pixels at 1920 x 1080
DETAIL = 2           # inner detail lines are half weight
HIGHLIGHT = "#fffaf0"


def hex_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb_hex(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02x%02x%02x" % (clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    ra, ga, ba = hex_rgb(a)
    rb, gb, bb = hex_rgb(b)
    return rgb_hex(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


class Tone:
    """Colour shift of one variant: blend toward a storm colour, then dim."""

    def __init__(self, storm="#4a4f63", amount=0.0, dim=0.0):
        self.storm = storm
        self.amount = amount
        self.dim = dim

    def __call__(self, c):
        if c in (None, "none"):
            return "none"
        if c == INK:
            # the outline stays ink in every variant; only the light changes
            return INK
        out = mix(c, self.storm, self.amount)
        if self.dim:
            out = mix(out, "#000000", self.dim)
        return out


def fmt(v):
    if isinstance(v, float):
        s = "%.1f" % v
        return s[:-2] if s.endswith(".0") else s
    return str(v)


class PaintedSvg:
    """The writer of the painted 1920 x 1080 pages: user-space gradients, a shape count for
    the budget, and every colour through a Tone (the darker variants of one layout)."""

    def __init__(self, w, h, tone=None):
        self.w, self.h = w, h
        self.tone = tone or Tone()
        self.defs = []
        self.body = []
        self.shapes = 0
        self._gid = 0

    # ---- gradients -------------------------------------------------------
    def _stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1.0
            out.append('<stop offset="%d%%" stop-color="%s" stop-opacity="%s"/>'
                       % (round(off * 100), self.tone(col), fmt(float(op))))
        return "".join(out)

    def linear(self, x1, y1, x2, y2, stops):
        self._gid += 1
        gid = "g%d" % self._gid
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" '
                         'x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def radial(self, cx, cy, r, stops):
        self._gid += 1
        gid = "g%d" % self._gid
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" '
                         'cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>'
                         % (gid, fmt(cx), fmt(cy), fmt(r), fmt(cx), fmt(cy), self._stops(stops)))
        return "url(#%s)" % gid

    # ---- shapes ----------------------------------------------------------
    def _paint(self, fill, stroke, width, opacity, extra):
        a = []
        if fill is None:
            fill = "none"
        a.append('fill="%s"' % (fill if fill.startswith("url(") else self.tone(fill)))
        if stroke:
            a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                     % (self.tone(stroke), fmt(float(width))))
        if opacity is not None and opacity < 1:
            a.append('opacity="%s"' % fmt(round(opacity, 3)))
        if extra:
            a.append(extra)
        return " ".join(a)

    def path(self, d, fill=None, stroke=None, width=LINE, opacity=None, extra=""):
        self.shapes += 1
        self.body.append('<path d="%s" %s/>' % (d, self._paint(fill, stroke, width, opacity, extra)))

    def rect(self, x, y, w, h, fill=None, stroke=None, width=LINE, opacity=None, rx=0, extra=""):
        self.shapes += 1
        r = ' rx="%s"' % fmt(rx) if rx else ""
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>'
                         % (fmt(x), fmt(y), fmt(w), fmt(h), r,
                            self._paint(fill, stroke, width, opacity, extra)))

    def circle(self, cx, cy, r, fill=None, stroke=None, width=LINE, opacity=None, extra=""):
        self.shapes += 1
        self.body.append('<circle cx="%s" cy="%s" r="%s" %s/>'
                         % (fmt(cx), fmt(cy), fmt(r), self._paint(fill, stroke, width, opacity, extra)))

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, width=LINE, opacity=None, extra=""):
        self.shapes += 1
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>'
                         % (fmt(cx), fmt(cy), fmt(rx), fmt(ry),
                            self._paint(fill, stroke, width, opacity, extra)))

    def group_open(self, transform):
        self.body.append('<g transform="%s">' % transform)

    def group_close(self):
        self.body.append("</g>")

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n'
                % (self.w, self.h, self.w, self.h, "\n".join(self.defs), "\n".join(self.body)))

    def save(self, fname):
        with open(fname, "w") as f:
            f.write(self.text())


# ---- path helpers --------------------------------------------------------

def P(x, y):
    return "%s %s" % (fmt(float(x)), fmt(float(y)))


def smooth_closed_to_bottom(points, bottom):
    """A ridge through points (left to right) with soft curves, closed down to bottom."""
    d = "M %s L %s" % (P(points[0][0], bottom), P(*points[0]))
    for i in range(1, len(points)):
        x0, y0 = points[i - 1]
        x1, y1 = points[i]
        mx = (x0 + x1) / 2
        d += " C %s %s %s" % (P(mx, y0), P(mx, y1), P(x1, y1))
    d += " L %s Z" % P(points[-1][0], bottom)
    return d


def ridge(rng, x0, x1, base, amp, n, peaky=0.0):
    """Points of an uneven mountain ridge: peaks and saddles at irregular spacing and height,
    most peaks with a shoulder on one side, so no two slopes mirror each other."""
    step = (x1 - x0) / n
    main = []
    for i in range(n + 1):
        x = x0 + step * i + rng.uniform(-0.4, 0.4) * step * (0 < i < n)
        up = (i % 2 == 1)
        h = amp * (rng.uniform(0.45, 1.0) if up else rng.uniform(0.05, 0.4))
        if up and peaky:
            h *= 1 + peaky * rng.random()
        main.append((x, base - h))
    pts = [main[0]]
    for i in range(1, len(main)):
        (xa, ya), (xb, yb) = main[i - 1], main[i]
        # a shoulder on the slope between a peak and a saddle: steep on one side, long on the other
        if rng.random() < 0.65:
            t = rng.uniform(0.3, 0.6)
            lo, hi = (ya, yb) if ya > yb else (yb, ya)
            pts.append((xa + (xb - xa) * t, hi + (lo - hi) * rng.uniform(0.35, 0.6)))
        pts.append((xb, yb))
    return pts


def cloud_d(x, y, w, h, bumps=4):
    """A folk-painting cloud: round bumps on a flat base, curled at both ends."""
    r = w / (bumps * 2)
    d = "M %s" % P(x, y)
    d += " q %s %s" % (P(-h * 0.45, 0), P(-h * 0.35, -h * 0.45))
    cx = x
    for i in range(bumps):
        rr = r * (1.0 + 0.35 * math.sin(i * 2.1 + bumps))
        d += " A %s 0 0 1 %s" % (P(rr, rr * 0.95), P(cx + 2 * r, y - h * 0.45 - (0.15 * h if i % 2 else 0)))
        cx += 2 * r
    d += " q %s %s" % (P(h * 0.5, h * 0.1), P(h * 0.35, h * 0.45))
    d += " Z"
    return d


def cloud_curl(x, y, w, h):
    """The inner curl stroke of a cloud (drawn as a line, no fill)."""
    return ("M %s q %s %s q %s %s" %
            (P(x + w * 0.2, y - h * 0.05), P(w * 0.12, -h * 0.5), P(w * 0.28, -h * 0.2),
             P(w * 0.1, h * 0.2), P(-w * 0.02, h * 0.2)))


def many_lines(segments):
    return " ".join("M %s L %s" % (P(a, b), P(c, d)) for a, b, c, d in segments)


def many_dots(dots):
    out = []
    for x, y, r in dots:
        out.append("M %s a %s 0 1 0 %s a %s 0 1 0 %s" %
                   (P(x - r, y), P(r, r), P(2 * r, 0), P(r, r), P(-2 * r, 0)))
    return " ".join(out)


def petal_d(x, y, s, ang):
    """One blossom petal: a drop with a notch, turned by ang degrees."""
    ca, sa = math.cos(math.radians(ang)), math.sin(math.radians(ang))
    pts = [(0, 0), (-0.55, -0.6), (-0.35, -1.15), (0, -0.95), (0.35, -1.15), (0.55, -0.6)]
    tp = [(x + (px * ca - py * sa) * s, y + (px * sa + py * ca) * s) for px, py in pts]
    d = "M %s C %s %s %s" % (P(*tp[0]), P(*tp[1]), P(*tp[2]), P(*tp[3]))
    d += " C %s %s %s Z" % (P(*tp[4]), P(*tp[5]), P(*tp[0]))
    return d


def flower_d(x, y, r, ang=0.0, petals=5):
    """A blossom of five petals (plum, cherry) or four (forsythia) as one path."""
    return " ".join(petal_d(x, y, r, ang + k * 360.0 / petals) for k in range(petals))


def leaf_d(x, y, length, ang, width=0.22):
    """A narrow pointed leaf from (x, y) toward ang degrees (bamboo, willow)."""
    ca, sa = math.cos(math.radians(ang)), math.sin(math.radians(ang))
    tx, ty = x + ca * length, y + sa * length
    nx, ny = -sa * length * width, ca * length * width
    mx, my = x + ca * length * 0.4, y + sa * length * 0.4
    return "M %s Q %s %s Q %s %s Z" % (P(x, y), P(mx + nx, my + ny), P(tx, ty),
                                       P(mx - nx, my - ny), P(x, y))


def rng_for(name):
    return random.Random(sum(ord(c) * (i + 7) for i, c in enumerate(name)))
