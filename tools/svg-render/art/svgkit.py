"""Small helpers that write SVG the engine's rasteriser draws (nanosvg through SDL2_image):
paths, basic shapes, linear and radial gradients in percentages. No text, filters, masks,
clip paths, <use> or <image>."""

import math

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
