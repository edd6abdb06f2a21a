"""The room-sliding board: floor, walls of every kind, little and lock walls, linked pairs,
blocked cells, clouds, goal, portal, edge marker, direction arrows, loading cover.
Every room picture is a 256 x 256 canvas; an unturned wall has its single doorway at the
bottom."""

import math

from svgkit import (INK, PAPER, PAPER_AGED, PAPER_LIGHT, PAPER_SHADOW, SEAL, GOLD, GOLD_LIGHT, SW,
                    SW_HALF, Svg, arc_path, blob, circle, ellipse, f, line, path, poly, rect)

O0, O1 = 6, 250          # outer edge of the frame
T = 24                   # beam thickness
I0, I1 = O0 + T, O1 - T  # inner edge
G0, G1 = 80, 176         # doorway: the middle 96 units of a side

WOOD = ("#a87550", "#8a5a3b", "#6b4329")
BAMBOO = ("#9cc46a", "#5f8f3e", "#3f6b2a")
STONE = ("#93a6b3", "#6d7f8c", "#52616c")

SIDES = ("top", "right", "bottom", "left")


def _stations(open_side=None):
    """Stations clockwise round the frame, each (outer point, inner point, side of the
    segment that leaves it, is the segment a doorway gap)."""
    tl = ((O0, O0), (I0, I0))
    tr = ((O1, O0), (I1, I0))
    br = ((O1, O1), (I1, I1))
    bl = ((O0, O1), (I0, I1))
    if open_side == "right":
        tr = ((256, O0), (256, I0))
        br = ((256, O1), (256, I1))
    if open_side == "left":
        tl = ((0, O0), (0, I0))
        bl = ((0, O1), (0, I1))
    st = [
        (tl, "top"), (((G0, O0), (G0, I0)), "topgap"), (((G1, O0), (G1, I0)), "top"),
        (tr, "right"), (((O1, G0), (I1, G0)), "rightgap"), (((O1, G1), (I1, G1)), "right"),
        (br, "bottom"), (((G1, O1), (G1, I1)), "bottomgap"), (((G0, O1), (G0, I1)), "bottom"),
        (bl, "left"), (((O0, G1), (I0, G1)), "leftgap"), (((O0, G0), (I0, G0)), "left"),
    ]
    return st


def frame_pieces(gaps, open_side=None):
    """Polygons of the wall frame with doorways on the sides in gaps; open_side removes a
    whole side (the inner side of a linked pair), the beams running to the canvas edge."""
    st = _stations(open_side)
    n = len(st)

    def is_gap(k):
        kind = st[k][1]
        side = kind.replace("gap", "")
        if open_side and side == open_side:
            return True
        return kind.endswith("gap") and side in gaps

    # Start just after a gap so every run is contiguous.
    start = next(k for k in range(n) if is_gap(k))
    pieces = []
    run = []
    for step in range(1, n + 1):
        k = (start + step) % n
        run.append(st[k][0])
        if is_gap(k):
            if len(run) >= 2:
                pieces.append(run)
            run = []
    out = []
    for run in pieces:
        outer = [p[0] for p in run]
        inner = [p[1] for p in reversed(run)]
        out.append(outer + inner)
    return out


def _beam_axes(gaps, open_side=None):
    """Centre lines of the beams (for grain, joints and grooves), skipping doorway gaps."""
    mid0, mid1 = O0 + T / 2, O1 - T / 2
    x_end = 256 if open_side == "right" else mid1
    x_start = 0 if open_side == "left" else mid0
    segs = []

    def side(a, b, fixed, horizontal, name):
        if name in gaps:
            parts = [(a, G0), (G1, b)]
        else:
            parts = [(a, b)]
        for s0, s1 in parts:
            if horizontal:
                segs.append(((s0, fixed), (s1, fixed)))
            else:
                segs.append(((fixed, s0), (fixed, s1)))

    side(x_start, x_end, mid0, True, "top")
    side(x_start, x_end, mid1, True, "bottom")
    if open_side != "left":
        side(mid0, mid1, mid0, False, "left")
    if open_side != "right":
        side(mid0, mid1, mid1, False, "right")
    return segs


def draw_frame(svg, gaps, kind="wood", variant=0, open_side=None):
    light, mid, dark = {"wood": WOOD, "bamboo": BAMBOO, "stone": STONE}[kind]
    fill = svg.linear([("0%", light), ("100%", dark)], x1="0%", y1="0%", x2="100%", y2="100%")
    for side in SIDES:
        if side in gaps and side != open_side:
            lit_doorway(svg, side)
    pieces = frame_pieces(gaps, open_side)
    for pts in pieces:
        svg.add(poly(pts, fill=fill))
    for side in SIDES:
        if side in gaps and side != open_side:
            door_posts(svg, side, dark)
    axes = _beam_axes(gaps, open_side)
    if kind == "wood":
        # grain: one half-weight line along each beam, set off the centre
        for (x0, y0), (x1, y1) in axes:
            if y0 == y1:
                svg.add(line(x0 + 10, y0 + 4, x1 - 10, y1 + 4, stroke=dark, sw=SW_HALF, opacity=0.8))
            else:
                svg.add(line(x0 + 4, y0 + 10, x1 + 4, y1 - 10, stroke=dark, sw=SW_HALF, opacity=0.8))
        if variant == 1:
            # dancheong corner blocks: a paper square with a red dot at each closed corner
            for cx, cy in ((O0 + T / 2, O0 + T / 2), (O1 - T / 2, O0 + T / 2),
                           (O0 + T / 2, O1 - T / 2), (O1 - T / 2, O1 - T / 2)):
                if open_side == "right" and cx > 128:
                    continue
                if open_side == "left" and cx < 128:
                    continue
                svg.add(rect(cx - 11, cy - 11, 22, 22, rx=3, fill=PAPER_AGED, sw=SW_HALF))
                svg.add(circle(cx, cy, 5, fill=SEAL, stroke=None))
        else:
            # a pine knot on the top beam, else on a closed side beam (never in a doorway
            # or on the open side of a linked pair)
            if "top" not in gaps:
                svg.add(ellipse(100, O0 + T / 2, 9, 5, fill=dark, stroke=None))
            elif "left" not in gaps and open_side != "left":
                svg.add(ellipse(O0 + T / 2, 100, 5, 9, fill=dark, stroke=None))
            elif "right" not in gaps and open_side != "right":
                svg.add(ellipse(O1 - T / 2, 100, 5, 9, fill=dark, stroke=None))
    elif kind == "bamboo":
        # joints every 44 units across the beams, and a light stripe along them
        for (x0, y0), (x1, y1) in axes:
            if y0 == y1:
                svg.add(line(x0 + 6, y0 - 5, x1 - 6, y1 - 5, stroke=light, sw=SW_HALF, opacity=0.9))
                a, b = sorted((x0, x1))
                x = a + 22
                while x < b - 10:
                    svg.add(line(x, y0 - T / 2 + 3, x, y0 + T / 2 - 3, stroke=dark, sw=SW_HALF))
                    x += 44
            else:
                svg.add(line(x0 - 5, y0 + 6, x1 - 5, y1 - 6, stroke=light, sw=SW_HALF, opacity=0.9))
                a, b = sorted((y0, y1))
                y = a + 22
                while y < b - 10:
                    svg.add(line(x0 - T / 2 + 3, y, x0 + T / 2 - 3, y, stroke=dark, sw=SW_HALF))
                    y += 44
        # two bamboo leaves at the top-left corner
        svg.add(path("M18,18 Q44,2 66,14 Q42,26 18,18 Z", fill=BAMBOO[1], sw=SW_HALF))
        svg.add(path("M18,18 Q8,42 18,64 Q28,40 18,18 Z", fill=BAMBOO[0], sw=SW_HALF))
    elif kind == "stone":
        # rail groove along every beam
        for (x0, y0), (x1, y1) in axes:
            svg.add(line(x0, y0, x1, y1, stroke=dark, sw=SW_HALF))
        for (x0, y0), (x1, y1) in axes:
            svg.add(line(x0, y0 + 2 if y0 == y1 else y0, x1, y1 + 2 if y0 == y1 else y1,
                         stroke=light, sw=1.5, opacity=0.7))


LIT = "#ffe08a"          # warm light of an open doorway


def _turn_bottom(side):
    """Degrees (clockwise on screen, as SVG turns) that take the bottom side to side."""
    return {"bottom": 0, "left": 90, "top": 180, "right": 270}[side]


def lit_doorway(svg, side):
    """The floor running out through an open doorway in warm light, to the canvas edge, so
    two open doorways facing each other make one lit passage across the cell border."""
    glow = svg.linear([("0%", PAPER_LIGHT), ("55%", LIT), ("100%", GOLD_LIGHT)])
    svg.open_group(f"rotate({_turn_bottom(side)} 128 128)")
    # the light spilling onto the room's own floor, then the lit gap itself
    spill = svg.radial([("0%", GOLD_LIGHT, 0.75), ("100%", GOLD_LIGHT, 0)])
    # (kept within the band a little wall covers, so a shut doorway shows no light)
    svg.add(ellipse(128, I1 + 8, 64, 22, fill=spill, stroke=None))
    svg.add(rect(G0, I1 - 4, G1 - G0, 256 - (I1 - 4), fill=glow, stroke=None))
    # a threshold stone line across the outer edge and two gold light rays
    svg.add(line(G0 + 4, O1 - 1, G1 - 4, O1 - 1, stroke=GOLD, sw=SW_HALF, opacity=0.9))
    svg.close_group()


def door_posts(svg, side, dark):
    """Square ink-outlined posts at both ends of a doorway: the gap reads as a door."""
    svg.open_group(f"rotate({_turn_bottom(side)} 128 128)")
    for x in (G0 - 10, G1 - 4):
        svg.add(rect(x, I1 - 6, 14, O1 - I1 + 8, rx=3, fill=dark, sw=SW_HALF + 1))
    svg.close_group()


def wall(gaps, kind="wood", variant=0, as_svg=False, prefix=""):
    svg = Svg(256, 256, prefix)
    draw_frame(svg, gaps, kind, variant)
    return svg if as_svg else svg.text()


def floor(as_svg=False, prefix=""):
    svg = Svg(256, 256, prefix)
    g = svg.radial([("0%", PAPER_LIGHT), ("70%", PAPER), ("100%", PAPER_AGED)], cx="45%", cy="40%", r="70%")
    svg.add(rect(4, 4, 248, 248, rx=12, fill=g, stroke=PAPER_SHADOW, sw=SW_HALF))
    # faint hanji fibres
    for (x0, y0, x1, y1) in ((52, 70, 96, 64), (150, 180, 196, 188), (170, 60, 200, 74), (60, 190, 84, 176)):
        svg.add(line(x0, y0, x1, y1, stroke=PAPER_SHADOW, sw=2, opacity=0.6))
    return svg if as_svg else svg.text()


def little_wall(as_svg=False, prefix=""):
    """A shut door across the bottom doorway (unturned = closes Down): a thick dark wood
    frame with an inked lattice, wider than the doorway's posts, so the lit gap is gone."""
    svg = Svg(256, 256, prefix)
    x0, x1, y0, y1 = G0 - 14, G1 + 14, I1 - 14, 255
    dark = svg.linear([("0%", WOOD[2]), ("100%", "#4a2e1e")])
    svg.add(rect(x0, y0, x1 - x0, y1 - y0, rx=4, fill=dark, stroke=INK, sw=SW))
    px0, px1, py0, py1 = x0 + 9, x1 - 9, y0 + 8, y1 - 8
    svg.add(rect(px0, py0, px1 - px0, py1 - py0, rx=2, fill="#a08a63", stroke=INK, sw=SW_HALF))
    # the lattice: ink bars, thick enough to read at 85 px
    for k in range(1, 5):
        x = px0 + (px1 - px0) * k / 5
        svg.add(line(x, py0, x, py1, stroke=INK, sw=SW_HALF + 1))
    svg.add(line(px0, (py0 + py1) / 2, px1, (py0 + py1) / 2, stroke=INK, sw=SW_HALF + 1))
    # iron pulls at both ends
    for x in (x0 + 4, x1 - 4):
        svg.add(circle(x, (y0 + y1) / 2, 4, fill=INK, stroke=None))
    return svg if as_svg else svg.text()


def lock_wall(stage=0):
    """Heavy wood with a red talisman seal across the bottom doorway. stage 0 = locked,
    1 = seal glows, 2 = seal torn, 3 = door fading, 4 = nearly gone."""
    svg = Svg(256, 256)
    alpha = {0: 1.0, 1: 1.0, 2: 1.0, 3: 0.55, 4: 0.15}[stage]
    y0, y1 = I1 - 20, 255
    wood = svg.linear([("0%", WOOD[1]), ("100%", WOOD[2])])
    svg.add(rect(G0 - 14, y0, G1 - G0 + 28, y1 - y0, rx=4, fill=wood, sw=SW, opacity=alpha))
    for x in (G0 + 8, G1 - 8):
        svg.add(line(x, y0 + 4, x, y1 - 4, stroke=INK, sw=SW_HALF, opacity=alpha))
    cy = (y0 + y1) / 2
    if stage <= 1:
        svg.add(rect(112, y0 - 16, 32, y1 - y0 + 22, rx=2, fill="#f2d36b", sw=SW_HALF))
        svg.add(circle(128, cy, 9, fill="none", stroke=SEAL, sw=SW_HALF + 1))
        svg.add(line(128, y0 - 4, 128, cy - 9, stroke=SEAL, sw=SW_HALF))
        svg.add(line(128, cy + 9, 128, y1 + 4, stroke=SEAL, sw=SW_HALF))
        if stage == 1:
            # the seal glows before it tears
            g = svg.radial([("0%", "#fffaf0", 0.95), ("40%", GOLD_LIGHT, 0.8), ("100%", GOLD_LIGHT, 0)])
            svg.add(circle(128, cy, 44, fill=g, stroke=None))
            for a in (200, 240, 300, 340):
                r0, r1 = 30, 48
                ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
                svg.add(line(128 + r0 * ca, cy + r0 * sa, 128 + r1 * ca, cy + r1 * sa, stroke=GOLD, sw=SW_HALF))
    elif stage == 2:
        # torn in two halves that spring apart
        svg.add(path(f"M104,{f(y0 - 14)} L126,{f(y0 - 10)} L120,{f(cy)} L128,{f(y1 + 8)} L106,{f(y1 + 6)} Z",
                     fill="#f2d36b", sw=SW_HALF, extra='transform="rotate(-12 112 %s)"' % f(cy)))
        svg.add(path(f"M130,{f(y0 - 10)} L152,{f(y0 - 14)} L150,{f(y1 + 6)} L132,{f(y1 + 8)} L138,{f(cy)} Z",
                     fill="#f2d36b", sw=SW_HALF, extra='transform="rotate(14 144 %s)"' % f(cy)))
        for (x, y) in ((96, y0 - 22), (164, y0 - 20), (128, y0 - 30)):
            svg.add(circle(x, y, 4, fill=GOLD_LIGHT, stroke=None))
    return svg.text()


def linked(which, door, variant):
    """Half of a linked pair drawn side by side: which = 'first' (left room, open to the
    right) or 'second' (right room, open to the left); door = the side with the doorway."""
    svg = Svg(256, 256)
    open_side = "right" if which == "first" else "left"
    gaps = {door}
    draw_frame(svg, gaps, "wood", variant, open_side=open_side)
    # brass clasps where the two rooms meet, on the top and bottom beams
    x = 256 - 12 if which == "first" else 0
    for y in (O0 - 3, O1 - T - 3):
        svg.add(rect(x, y, 12, T + 6, rx=2, fill=GOLD, sw=SW_HALF))
    return svg.text()


def x_wall(variant):
    svg = Svg(256, 256)
    g = svg.linear([("0%", "#5a4a40"), ("100%", "#33261f")], x1="0%", y1="0%", x2="100%", y2="100%")
    svg.add(rect(O0, O0, O1 - O0, O1 - O0, rx=14, fill=g))
    if variant == 0:
        # rocks and a little pine
        svg.add(path("M40,214 Q52,160 96,156 Q132,150 146,190 Q152,214 138,220 L48,222 Z", fill="#8c8378"))
        svg.add(path("M60,178 Q78,168 96,172", stroke="#c9c0b2", sw=SW_HALF))
        svg.add(path("M132,222 Q140,176 178,170 Q214,172 218,214 L214,222 Z", fill="#7a7166"))
        # a twisted pine with flat clouds of needles, as folk painters draw it
        svg.add(path("M120,160 Q108,128 126,108 Q144,88 128,60", stroke=INK, sw=16))
        svg.add(path("M120,160 Q108,128 126,108 Q144,88 128,60", stroke="#7a4a2c", sw=8))
        svg.add(path("M126,108 Q150,100 170,96", stroke=INK, sw=10))
        svg.add(path("M126,108 Q150,100 170,96", stroke="#7a4a2c", sw=4))
        for cx, cy, rx, ry in ((128, 56, 40, 16), (170, 92, 34, 13), (92, 110, 36, 14)):
            svg.add(ellipse(cx, cy, rx, ry, fill="#3f6b2a"))
            svg.add(path(f"M{cx - rx + 12},{cy + 2} Q{cx},{cy - ry + 4} {cx + rx - 12},{cy + 2}",
                         stroke="#6f9a4a", sw=SW_HALF))
    else:
        # crossed poles bound with a straw rope and paper strips (a closed way)
        for a in (45, -45):
            svg.add(rect(118, 20, 20, 216, rx=6, fill=WOOD[1], extra=f'transform="rotate({a} 128 128)"'))
        svg.add(path("M56,112 Q128,136 200,112", stroke="#d9c08a", sw=12))
        svg.add(path("M56,112 Q128,136 200,112", stroke=INK, sw=SW_HALF, extra='stroke-dasharray="0"'))
        for x, y in ((84, 122), (128, 130), (172, 122)):
            svg.add(poly([(x - 7, y), (x + 7, y), (x + 3, y + 18), (x + 9, y + 34), (x - 7, y + 34), (x - 3, y + 18)],
                         fill=PAPER_LIGHT, sw=SW_HALF))
    return svg.text()


CLOUD_LOBES = {
    0: [(128, 150, 70), (72, 156, 48), (186, 156, 48), (98, 104, 50), (160, 100, 54), (128, 196, 46),
        (56, 196, 34), (200, 196, 34), (128, 70, 34)],
    1: [(128, 128, 74), (62, 132, 46), (194, 124, 50), (92, 80, 44), (168, 74, 46), (84, 186, 48),
        (172, 188, 50), (128, 204, 40), (214, 178, 30), (40, 176, 30)],
}


def cloud(variant, phase=0):
    """An auspicious cloud covering the whole cell; phase 1..3 drifts the lobes (isMoving)."""
    svg = Svg(256, 256)
    lobes = []
    for i, (x, y, r) in enumerate(CLOUD_LOBES[variant]):
        if phase:
            a = phase * math.pi / 2 + i * 1.3
            x += 6 * math.cos(a)
            y += 4 * math.sin(a)
            r += 2 * math.sin(a + 1)
        lobes.append((x, y, r))
    # blue-grey shadow below, then the cloud
    blob(svg, [(x + 4, y + 8, r) for x, y, r in lobes], "#c3cfdb", outline=None)
    blob(svg, lobes, PAPER_LIGHT)
    # the spiral curls of the folk-painting cloud, on three lobes
    for (x, y, r), turn in zip(lobes[1:4], (0, 1, 0)):
        svg.add(path(spiral(x, y + r * 0.15, r * 0.55, 1.6, clockwise=bool(turn)), stroke="#8fa3b8", sw=SW_HALF + 1))
    return svg.text()


def spiral(cx, cy, r, turns, clockwise=True):
    """An open spiral from radius r inwards, as a polyline path."""
    pts = []
    steps = int(turns * 24)
    for i in range(steps + 1):
        t = i / steps
        a = (1 if clockwise else -1) * t * turns * 2 * math.pi + math.pi / 2
        rr = r * (1 - 0.8 * t)
        pts.append((cx + rr * math.cos(a), cy - rr * math.sin(a)))
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts)


def goal(phase=0):
    """The goal gate: a plastered wall under a tiled roof with a round opening full of gold
    light, the light pooling on the floor in front of it; phases 0..2 breathe the light.
    Square-shouldered, so it never reads as the round portal."""
    svg = Svg(256, 256)
    pool = (0.55, 0.7, 0.85)[phase]
    # the gold light on the floor, in front of the gate
    g = svg.radial([("0%", "#fffaf0", pool), ("50%", GOLD_LIGHT, pool * 0.8), ("100%", GOLD_LIGHT, 0)])
    svg.add(ellipse(128, 204, 84 + phase * 4, 26 + phase * 2, fill=g, stroke=None))
    # the wall: plaster over a stone footing
    plaster = svg.linear([("0%", PAPER_LIGHT), ("100%", PAPER_AGED)], x1="0%", y1="0%", x2="100%", y2="100%")
    svg.add(rect(50, 78, 156, 112, rx=4, fill=plaster, stroke=INK, sw=SW))
    svg.add(rect(46, 168, 164, 26, rx=4, fill="#8c8378", stroke=INK, sw=SW))
    svg.add(line(100, 170, 100, 192, stroke=INK, sw=SW_HALF))
    svg.add(line(156, 170, 156, 192, stroke=INK, sw=SW_HALF))
    # the round opening, full of light
    light = svg.radial([("0%", "#fffaf0"), ("60%", GOLD_LIGHT), ("100%", GOLD)], cx="50%", cy="45%", r="60%")
    glow = (40, 42, 44)[phase]
    svg.add(circle(128, 132, glow + 10, fill=WOOD[1], stroke=INK, sw=SW))
    svg.add(circle(128, 132, glow, fill=light, stroke=INK, sw=SW_HALF))
    for i in range(6):
        a = math.radians(i * 60 + 30 + phase * 10)
        svg.add(line(128 + 12 * math.cos(a), 132 + 12 * math.sin(a), 128 + (glow - 8) * math.cos(a),
                     132 + (glow - 8) * math.sin(a), stroke=GOLD, sw=SW_HALF))
    # the light falling out of the opening onto the footing
    svg.add(poly([(100, 160), (156, 160), (176, 194), (80, 194)], fill=GOLD_LIGHT, stroke=None, opacity=0.55))
    # tiled roof with upturned eaves
    svg.add(path("M30,84 Q60,74 70,56 L186,56 Q196,74 226,84 Q204,90 186,86 L70,86 Q52,90 30,84 Z",
                 fill="#52616c", stroke=INK, sw=SW))
    for x in (86, 108, 128, 148, 170):
        svg.add(line(x, 60, x, 84, stroke="#3a464f", sw=SW_HALF))
    svg.add(line(64, 56, 192, 56, stroke=INK, sw=SW))
    return svg.text()


def portal(turn=0.0, warp=None):
    """A ring of swirling teal cloud. turn rotates the swirl (idle); warp 0..5 flares it."""
    svg = Svg(256, 256)
    scale = 1.0
    flash = 0.0
    if warp is not None:
        scale = (1.0, 1.12, 1.25, 1.18, 1.06, 1.0)[warp]
        flash = (0.2, 0.6, 1.0, 0.7, 0.35, 0.1)[warp]
    r = 80 * scale
    g = svg.radial([("0%", "#e8fbf6"), ("55%", "#9fe3d6"), ("100%", "#2aa198")])
    svg.add(circle(128, 128, r, fill=g))
    svg.open_group(f"rotate({f(turn)} 128 128)")
    for k in range(3):
        a0 = k * 120
        # a bold spiral arm from the rim to the eye, light on its leading edge
        pts = []
        for i in range(13):
            t = i / 12
            a = math.radians(a0 + t * 150)
            rr = r * (0.92 - 0.7 * t)
            pts.append((128 + rr * math.cos(a), 128 + rr * math.sin(a)))
        d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts)
        svg.add(path(d, stroke="#1f7d76", sw=SW + 6))
        svg.add(path(d, stroke="#e8fbf6", sw=SW_HALF, opacity=0.8))
        svg.add(path(arc_path(128, 128, r * 0.5, a0 + 60, a0 + 100), stroke="#1f7d76", sw=SW_HALF))
    svg.close_group()
    svg.add(circle(128, 128, r * 0.16, fill="#fffaf0", stroke="#1f7d76", sw=SW_HALF))
    if flash:
        fg = svg.radial([("0%", "#ffffff", flash), ("100%", "#9fe3d6", 0)])
        svg.add(circle(128, 128, r * 1.2, fill=fg, stroke=None))
        for i in range(6):
            a = math.radians(i * 60 + warp * 15)
            d = r * (0.9 + 0.1 * warp)
            svg.add(circle(128 + d * math.cos(a), 128 + d * math.sin(a), 6, fill="#e8fbf6", stroke="#1f7d76",
                           sw=SW_HALF, opacity=max(0.2, 1 - warp * 0.15)))
    return svg.text()


def oneway_marker():
    """Unturned the marker points left-right: one short, bold double-headed brush arrow in
    the middle of the room, well clear of every doorway however it is turned."""
    svg = Svg(256, 256)
    pts = [(70, 128), (104, 96), (104, 116), (152, 116), (152, 96), (186, 128), (152, 160), (152, 140),
           (104, 140), (104, 160)]
    svg.add(poly(pts, fill="none", stroke=PAPER_LIGHT, sw=SW + 8, opacity=0.9))
    svg.add(poly(pts, fill=SEAL, stroke=INK, sw=SW))
    # a dry-brush streak along the shaft
    svg.add(line(112, 124, 146, 124, stroke="#e06a58", sw=SW_HALF, opacity=0.8))
    return svg.text()


def _turned(points, degrees):
    """Points turned clockwise on screen about the canvas centre (as SVG's rotate)."""
    a = math.radians(degrees)
    ca, sa = math.cos(a), math.sin(a)
    return [(128 + (x - 128) * ca - (y - 128) * sa, 128 + (x - 128) * sa + (y - 128) * ca) for x, y in points]


def edge_corner():
    """The board's corner marker. The canvas centre is the board corner: the board turns the
    marker 45 degrees counter-clockwise for the top-left corner (135 bottom-left, -45
    top-right, -135 bottom-right), and turned so it is a gold right angle lying on the tray's
    frame just outside the corner, its arms along the two outer edges. Unturned it is that
    angle turned back: a chevron pointing up, clear of the quarter below the centre between
    the two diagonals (where the board lies once it is turned), so at any size it stays
    outside the board."""
    svg = Svg(256, 256)
    # drawn for the top-left corner (board to the right of and below the centre) ...
    a0, a1, reach = 104, 122, 196
    ang = [(a0, a0), (reach, a0), (reach + 8, (a0 + a1) / 2), (reach, a1), (a1, a1), (a1, reach),
           ((a0 + a1) / 2, reach + 8), (a0, reach)]
    stud = [(a0 - 4, (a0 + a1) / 2), ((a0 + a1) / 2, a0 - 4), (a1 + 4, (a0 + a1) / 2), ((a0 + a1) / 2, a1 + 4)]
    # ... and turned back 45 degrees clockwise
    svg.add(poly(_turned(ang, 45), fill=GOLD, stroke=INK, sw=SW_HALF + 1))
    svg.add(poly(_turned([(a0 + 4, a0 + 3), (reach - 6, a0 + 3)], 45), closed=False, stroke=GOLD_LIGHT,
                 sw=SW_HALF))
    svg.add(poly(_turned(stud, 45), fill=SEAL, stroke=INK, sw=SW_HALF))
    return svg.text()


def tray_cell(as_svg=False, prefix=""):
    """The board tray under one cell: a recessed paper ground, full-bleed so cells join
    without seams. A cell without a room shows it as an empty place of the board."""
    svg = Svg(256, 256, prefix)
    ground = svg.linear([("0%", "#cdb68a"), ("100%", "#bfa77a")], x1="0%", y1="0%", x2="100%", y2="100%")
    svg.add(rect(0, 0, 256, 256, fill=ground, stroke=None))
    inner = svg.radial([("0%", "#e2d2ad"), ("100%", "#d3bf95")], cx="45%", cy="40%", r="70%")
    svg.add(rect(12, 12, 232, 232, rx=14, fill=inner, stroke="#a38b60", sw=SW_HALF))
    # the recess: a soft shade under the top and left rims
    svg.add(path("M16,240 L16,30 Q16,16 30,16 L240,16", stroke=INK, sw=8, opacity=0.1))
    for (x0, y0, x1, y1) in ((60, 84, 98, 78), (150, 176, 190, 184)):
        svg.add(line(x0, y0, x1, y1, stroke="#b39d72", sw=2, opacity=0.7))
    return svg if as_svg else svg.text()


TRAY_OUT, TRAY_IN = 24, 6   # how far the tray's frame reaches outside and inside the board


def _tray_wood(svg):
    return svg.linear([("0%", "#5a3a26"), ("100%", WOOD[2])])


def tray_side():
    """The tray's frame along one cell's outer edge. The canvas centre sits on the middle of
    the edge; unturned it is a top edge (the frame above the centre line)."""
    svg = Svg(256, 256)
    y0, y1 = 128 - TRAY_OUT, 128 + TRAY_IN
    svg.add(rect(0, y0, 256, y1 - y0, fill=_tray_wood(svg), stroke=None))
    svg.add(line(0, y0 + 1.5, 256, y0 + 1.5, stroke=INK, sw=SW_HALF + 1))
    svg.add(line(0, y0 + 10, 256, y0 + 10, stroke=GOLD, sw=SW_HALF, opacity=0.85))
    svg.add(line(0, 128 - 1, 256, 128 - 1, stroke=INK, sw=SW_HALF, opacity=0.6))
    # grain
    svg.add(line(24, y0 + 17, 108, y0 + 17, stroke="#7a5034", sw=2, opacity=0.8))
    svg.add(line(150, y0 + 18, 232, y0 + 18, stroke="#7a5034", sw=2, opacity=0.8))
    return svg.text()


def tray_corner():
    """The tray's frame round one board corner. The canvas centre sits on the corner;
    unturned it is the top-left corner (the board to the right of and below the centre)."""
    svg = Svg(256, 256)
    o, i, r = 128 - TRAY_OUT, 128 + TRAY_IN + 4, 10
    svg.add(path(f"M{i},{o} L{o + r},{o} Q{o},{o} {o},{o + r} L{o},{i} L{i},{i} Z", fill=_tray_wood(svg),
                 stroke=None))
    svg.add(path(f"M{i},{o + 1.5} L{o + r},{o + 1.5} Q{o + 1.5},{o + 1.5} {o + 1.5},{o + r} L{o + 1.5},{i}",
                 stroke=INK, sw=SW_HALF + 1))
    svg.add(path(f"M{i},{o + 10} L{o + 10},{o + 10} L{o + 10},{i}", stroke=GOLD, sw=SW_HALF, opacity=0.85))
    svg.add(path(f"M{i},127 L127,127 L127,{i}", stroke=INK, sw=SW_HALF, opacity=0.6))
    svg.add(circle(o + 10, o + 10, 5, fill=GOLD, stroke=INK, sw=2))
    return svg.text()


def arrow(direction):
    """A seal-red brush arrow on a paper disc, set near the edge it points to, so all four
    can share the room's centre."""
    svg = Svg(256, 256)
    angle = {"up": 0, "right": 90, "down": 180, "left": 270}[direction]
    svg.open_group(f"rotate({angle} 128 128)")
    svg.add(circle(128, 52, 42, fill=PAPER_LIGHT, stroke=INK, sw=SW, opacity=0.95))
    svg.add(poly([(128, 20), (160, 56), (142, 56), (142, 82), (114, 82), (114, 56), (96, 56)], fill=SEAL,
                 sw=SW_HALF + 1))
    svg.close_group()
    return svg.text()


def loading_cover():
    svg = Svg(1920, 1080)
    g = svg.radial([("0%", PAPER_LIGHT), ("75%", PAPER), ("100%", PAPER_AGED)], cx="50%", cy="45%", r="75%")
    svg.add(rect(0, 0, 1920, 1080, fill=g, stroke=None))
    # border of the storybook page
    svg.add(rect(40, 40, 1840, 1000, rx=24, fill="none", stroke=WOOD[1], sw=10))
    svg.add(rect(56, 56, 1808, 968, rx=18, fill="none", stroke=INK, sw=4))
    # clouds in the corners
    for cx, cy, s in ((260, 230, 1.6), (1660, 850, 1.8), (1600, 220, 1.1), (300, 860, 1.2)):
        lobes = [(cx + x * s, cy + y * s, r * s) for x, y, r in
                 ((0, 0, 60), (-70, 14, 42), (70, 10, 46), (-30, -40, 40), (36, -44, 44))]
        blob(svg, [(x + 5, y + 10, r) for x, y, r in lobes], "#c3cfdb", outline=None)
        blob(svg, lobes, PAPER_LIGHT, sw=4)
        for (x, y, r), turn in zip(lobes[1:4], (0, 1, 0)):
            svg.add(path(spiral(x, y + r * 0.15, r * 0.55, 1.6, clockwise=bool(turn)), stroke="#8fa3b8", sw=4))
    # a pine bough across the top, with flat clouds of needles
    svg.add(path("M640,70 Q820,150 960,120 Q1120,90 1280,150", stroke=INK, sw=22))
    svg.add(path("M640,70 Q820,150 960,120 Q1120,90 1280,150", stroke="#7a4a2c", sw=12))
    for cx, cy, rx, ry in ((760, 110, 70, 24), (930, 96, 84, 28), (1100, 84, 72, 24), (1240, 130, 60, 22)):
        svg.add(ellipse(cx, cy, rx, ry, fill="#3f6b2a", sw=4))
        svg.add(path(f"M{cx - rx + 18},{cy + 4} Q{cx},{cy - ry + 6} {cx + rx - 18},{cy + 4}", stroke="#6f9a4a", sw=3))
    # the studio's seal in the middle: a red square with a paper spiral
    svg.add(rect(900, 480, 120, 120, rx=10, fill=SEAL, sw=4))
    svg.add(path(arc_path(960, 540, 34, 0, 300), stroke=PAPER_LIGHT, sw=8))
    svg.add(path(arc_path(960, 540, 16, 90, 360), stroke=PAPER_LIGHT, sw=6))
    # three loading dots under the seal
    for i, x in enumerate((920, 960, 1000)):
        svg.add(circle(x, 660, 10, fill=(GOLD, WOOD[1], SEAL)[i], stroke=INK, sw=3))
    return svg.text()


def build(out):
    """Writes every board picture; returns manifest rows (path, slot, size, note)."""
    rows = []

    def put(name, text, slot, size, note=""):
        out(f"Image/board/{name}.svg", text)
        rows.append((f"Image/board/{name}.svg", slot, size, note))

    put("room_floor", floor(), "room template: pivot floor", "256x256",
        "paper floor under the walls; walls are transparent inside so the trail reads as frames")
    put("wall_0", wall({"bottom"}, "wood", 0), "SpriteDataBase.wall[0]", "256x256", "plain wall, doorway at the bottom")
    put("wall_1", wall({"bottom"}, "wood", 1), "SpriteDataBase.wall[1]", "256x256",
        "plain wall variant with dancheong corners, doorway at the bottom")
    put("up_right_open", wall({"top", "right"}, "wood", 0), "SpriteDataBase.upRightOpen", "256x256",
        "two doorways: up and right")
    put("up_down", wall({"top", "bottom"}, "wood", 0), "SpriteDataBase.upDown", "256x256", "two doorways: up and down")
    put("sticked_wall", wall({"bottom"}, "bamboo"), "SpriteDataBase.stickedWall", "256x256",
        "stuck room (bamboo), doorway at the bottom")
    put("sticked_up_right_open", wall({"top", "right"}, "bamboo"), "SpriteDataBase.stickedupRightOpen", "256x256",
        "stuck corner: up and right")
    put("sticked_up_down", wall({"top", "bottom"}, "bamboo"), "SpriteDataBase.stickedUpDown", "256x256",
        "stuck straight: up and down")
    put("oneway_wall", wall({"bottom"}, "stone"), "SpriteDataBase.onwayWall", "256x256",
        "one-way room (grooved stone), doorway at the bottom")
    put("oneway_up_right_open", wall({"top", "right"}, "stone"), "SpriteDataBase.oneWayUpRightOpen", "256x256",
        "one-way corner: up and right")
    put("oneway_up_down", wall({"top", "bottom"}, "stone"), "SpriteDataBase.oneWayUpDown", "256x256",
        "one-way straight: up and down")
    put("oneway_marker", oneway_marker(), "room template: onewayMarker", "256x256",
        "unturned points left-right; turned +90 for vertical rooms")
    put("little_wall", little_wall(), "room template: littleWall", "256x256",
        "dark lattice door closing the bottom doorway (rotation 0 = Down)")
    for k in range(5):
        put(f"lock_wall_{k}" if k else "lock_wall", lock_wall(k),
            "room template: lockWall" if k == 0 else "Anim/board/lock_wall Unlock frame", "256x256",
            "locked bottom doorway with talisman seal" if k == 0 else f"unlock frame {k}")
    for which, doors in (("first", ("up", "left", "down")), ("second", ("up", "right", "down"))):
        for door in doors:
            slot = f"SpriteDataBase.link{which.capitalize()}{door.capitalize()}"
            for v in (0, 1):
                put(f"link_{which}_{door}_{v}", linked(which, {"left": "left", "right": "right", "up": "top",
                                                               "down": "bottom"}[door], v),
                    f"{slot}[{v}]", "256x256",
                    f"{'left' if which == 'first' else 'right'} half of a side-by-side pair, doorway {door}")
    put("linked_wall", linked("first", "bottom", 0), "SpriteDataBase.linkedWall", "256x256", "slot not read by code")
    for v in (0, 1):
        put(f"x_wall_{v}", x_wall(v), f"SpriteDataBase.xWall[{v}]", "256x256",
            ("blocked cell: rocks and a pine", "blocked cell: crossed poles and straw rope")[v])
    for v in (0, 1):
        put(f"cloud_{v}", cloud(v), f"SpriteDataBase.cloudWall[{v}]", "256x256",
            f"cloud cover; controller Anim/board/cloud_{v}")
        for p in (1, 2, 3):
            put(f"cloud_{v}_move_{p}", cloud(v, p), f"Anim/board/cloud_{v} Moving frame", "256x256", "")
    put("goal", goal(0), "room template: goal", "256x256", "goal gate (round opening, light on the floor); controller Anim/board/goal")
    for p in (1, 2):
        put(f"goal_{p}", goal(p), "Anim/board/goal Idle frame", "256x256", "")
    for p in range(4):
        put(f"portal_idle_{p}", portal(turn=p * 30), "room template: potal" if p == 0 else "Anim/board/portal Idle frame",
            "256x256", "portal; controller Anim/board/portal" if p == 0 else "")
    for w in range(6):
        put(f"portal_warp_{w}", portal(turn=w * 50, warp=w), "Anim/board/portal Warp frame", "256x256", "")
    put("edge_corner", edge_corner(), "room template: edgeLine", "256x256",
        "corner marker; canvas = one cell (scale of room_floor), centre at the corner cell's (+-w/2, +-h/2); "
        "unturned points up; turned as the board does (45 top-left, 135 bottom-left, -45 top-right, "
        "-135 bottom-right, counter-clockwise) it lies on the tray frame outside the corner")
    put("tray_cell", tray_cell(), "board tray: cell", "256x256",
        "ground under every grid cell, rooms or not; placed and sized like a room (centre on the cell centre, "
        "canvas = one cell), unturned, drawn first")
    put("tray_side", tray_side(), "board tray: side", "256x256",
        "frame along each outer cell edge; canvas = one cell, centre on the middle of the cell's outer edge; "
        "turn (counter-clockwise) 0 top, +90 left, 180 bottom, -90 right; reaches 24 units outside, 6 inside; "
        "over tray_cell, under the rooms")
    put("tray_corner", tray_corner(), "board tray: corner", "256x256",
        "frame round each board corner; canvas = one cell, centre on the board corner; turn 0 top-left, "
        "+90 bottom-left, 180 bottom-right, -90 top-right; over the sides, under the rooms")
    for k, d in enumerate(("up", "down", "right", "left")):
        put(f"arrow_{d}", arrow(d), f"room template: indicators[{k}]", "256x256", f"direction arrow {d}, drawn near its edge")
    put("loading_cover", loading_cover(), "SpriteDataBase.loadingScreen", "1920x1080",
        "covers the board while it is built, then fades out")
    return rows
