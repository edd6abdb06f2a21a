"""The in-game interface: move digits, stars and their burst, pop-up panels and buttons,
speed button and the little running Tisa, speech bubble, weather particles, tutorial hints.
Drawn at their native size on the 1920 x 1080 canvas (outline 4)."""

import math

import board
import pieces
from svgkit import (INK, PAPER, PAPER_AGED, PAPER_LIGHT, PAPER_SHADOW, SEAL, GOLD, GOLD_LIGHT, Svg, arc_path,
                    blob, circle, ellipse, f, line, path, poly, rect, star_points)

SW = 4
WOOD = ("#a87550", "#8a5a3b", "#6b4329")
INDIGO = "#3d4e8a"

DIGITS = {
    0: "M36,16 C14,16 14,80 36,80 C58,80 58,16 36,16 Z",
    1: "M24,28 L40,14 L40,82",
    2: "M16,32 C16,10 58,10 56,34 C54,52 30,62 16,82 L58,82",
    3: "M16,22 C30,10 58,14 54,34 C52,46 40,48 32,48 C46,48 58,54 56,68 C54,88 24,90 14,76",
    4: "M46,82 L46,14 L12,62 L60,62",
    5: "M56,16 L22,16 L18,44 C30,36 56,38 56,60 C56,84 26,90 14,76",
    6: "M52,16 C30,12 16,36 16,58 C16,78 28,84 38,84 C52,84 58,74 58,64 C58,50 48,42 36,42 C26,42 18,50 16,58",
    7: "M14,16 L58,16 L30,84",
    8: "M36,46 C18,46 18,14 36,14 C54,14 54,46 36,46 C14,46 14,84 36,84 C58,84 58,46 36,46 Z",
    9: "M56,38 C56,24 46,14 36,14 C22,14 16,26 16,36 C16,50 26,58 38,58 C48,58 56,50 56,38 C56,66 46,84 22,84",
}


def digit(n):
    svg = Svg(72, 96)
    d = DIGITS[n]
    svg.add(path(d, stroke=PAPER_LIGHT, sw=22))
    svg.add(path(d, stroke=INK, sw=12))
    return svg.text()


def digit_none():
    svg = Svg(72, 96)
    for col, w in ((PAPER_LIGHT, 20), (INK, 10)):
        svg.add(circle(36, 48, 24, stroke=col, sw=w))
    svg.add(path("M12,80 L60,16", stroke=PAPER_LIGHT, sw=22))
    svg.add(path("M12,80 L60,16", stroke=SEAL, sw=12))
    return svg.text()


def _star(svg, cx, cy, r, fill=None, sw=SW):
    g = fill or svg.radial([("0%", "#fff3c4"), ("55%", GOLD_LIGHT), ("100%", GOLD)], cx="40%", cy="35%", r="70%")
    svg.add(poly(star_points(cx, cy, r, r * 0.48), fill=g, sw=sw))
    svg.add(poly(star_points(cx - r * 0.12, cy - r * 0.14, r * 0.34, r * 0.16), fill="#fffaf0", stroke=None,
                 opacity=0.6))


def star_display():
    svg = Svg(128, 128)
    _star(svg, 64, 68, 54)
    return svg.text()


def star_slot(size=128):
    svg = Svg(size, size)
    s = size / 128
    svg.add(poly(star_points(64 * s, 68 * s, 54 * s, 26 * s), fill=PAPER_SHADOW, stroke=INK, sw=SW, opacity=0.7))
    return svg.text()


def star_explode(k):
    """0 swell, 1 flash, 2 crack, 3 shards fly, 4 shards fade over the empty slot, 5 empty slot."""
    svg = Svg(128, 128)
    if k >= 3:
        svg.add(poly(star_points(64, 68, 54, 26), fill=PAPER_SHADOW, stroke=INK, sw=SW, opacity=0.7))
    if k <= 2:
        if k == 1:
            g = svg.radial([("0%", "#ffffff", 0.9), ("100%", GOLD_LIGHT, 0)])
            svg.add(circle(64, 66, 62, fill=g, stroke=None))
        _star(svg, 64, 68, 54 if k != 1 else 58)
        if k == 2:
            svg.add(path("M64,30 L58,58 L72,72 L60,100", stroke=INK, sw=3))
            svg.add(path("M30,60 L52,64", stroke=INK, sw=3))
    if k in (3, 4):
        d = 34 if k == 3 else 48
        a_op = 1.0 if k == 3 else 0.45
        for i in range(5):
            a = math.radians(-90 + i * 72)
            cx, cy = 64 + d * math.cos(a), 68 + d * math.sin(a)
            pts = [(cx + 14 * math.cos(a), cy + 14 * math.sin(a)),
                   (cx + 10 * math.cos(a + 2.2), cy + 10 * math.sin(a + 2.2)),
                   (cx + 10 * math.cos(a - 2.2), cy + 10 * math.sin(a - 2.2))]
            svg.add(poly(pts, fill=GOLD_LIGHT, sw=3, opacity=a_op))
    return svg.text()


def star_win():
    svg = Svg(160, 160)
    g = svg.radial([("0%", GOLD_LIGHT, 0.7), ("100%", GOLD_LIGHT, 0)])
    svg.add(circle(80, 84, 78, fill=g, stroke=None))
    _star(svg, 80, 86, 66)
    return svg.text()


# The x of the ornaments near the ribbon's two ends (the title's label spans its middle).
RIBBON_ENDS = (240, 720)


def _ribbon(svg, color, dark):
    svg.add(poly([(170, 70), (230, 70), (210, 110), (230, 150), (150, 150)], fill=dark, sw=SW))
    svg.add(poly([(790, 70), (730, 70), (750, 110), (730, 150), (810, 150)], fill=dark, sw=SW))
    g = svg.linear([("0%", color), ("100%", dark)])
    svg.add(path("M210,40 L750,40 Q770,90 750,140 L210,140 Q190,90 210,40 Z", fill=g, sw=SW))


def panel(kind):
    svg = Svg(960, 640)
    svg.add(rect(40, 70, 880, 550, rx=36, fill=WOOD[1], sw=SW))
    face = svg.radial([("0%", PAPER_LIGHT), ("80%", PAPER), ("100%", PAPER_AGED)], cx="50%", cy="40%", r="70%")
    svg.add(rect(60, 90, 840, 510, rx=24, fill=face, sw=SW))
    # corner clouds
    for cx, cy in ((110, 560), (850, 560)):
        blob(svg, [(cx, cy, 22), (cx - 24, cy + 6, 16), (cx + 24, cy + 6, 16)], PAPER_LIGHT, sw=SW / 2)
    if kind == "win":
        _ribbon(svg, GOLD_LIGHT, GOLD)
        # the title is written across the ribbon's middle: its ornaments keep to the ends
        for x in RIBBON_ENDS:
            svg.add(poly(star_points(x, 90, 20, 9), fill="#fff3c4", sw=3))
        # three star slots where the pop-up's stars appear
        for x, y in ((300, 290), (480, 260), (660, 290)):
            svg.add(poly(star_points(x, y, 70, 34), fill=PAPER_SHADOW, stroke=INK, sw=SW, opacity=0.6))
    elif kind == "lose":
        _ribbon(svg, "#d9584e", SEAL)
        # a talisman torn in two, its halves at the ribbon's ends on either side of the title
        left, right = RIBBON_ENDS
        dx = left - 466
        svg.add(poly([(452 + dx, 52), (478 + dx, 52), (474 + dx, 92), (480 + dx, 128), (452 + dx, 128)],
                     fill="#f2d36b", sw=3, extra=f'transform="rotate(-8 {left} 90)"'))
        svg.add(circle(left, 72, 6, fill="none", stroke=SEAL, sw=3))
        dx = right - 498
        svg.add(poly([(484 + dx, 52), (510 + dx, 52), (510 + dx, 128), (486 + dx, 128), (490 + dx, 92)],
                     fill="#f2d36b", sw=3, extra=f'transform="rotate(10 {right} 90)"'))
        # a crying cloud on the face
        blob(svg, [(480, 300, 70), (410, 312, 50), (550, 312, 50), (446, 262, 44), (520, 258, 46)], "#dfe6ee",
             sw=SW)
        svg.add(path("M436,296 Q450,284 464,296", stroke=INK, sw=SW))
        svg.add(path("M496,296 Q510,284 524,296", stroke=INK, sw=SW))
        for x in (450, 510):
            svg.add(path(f"M{x},312 Q{x - 8},336 {x},344 Q{x + 8},336 {x},312 Z", fill="#8fc2e6", sw=3))
    else:
        _ribbon(svg, "#5a6cab", INDIGO)
        # a pause sign at each end of the ribbon, clear of the title
        for end in RIBBON_ENDS:
            for x in (end - 14, end + 2):
                svg.add(rect(x, 68, 12, 44, rx=5, fill=PAPER_LIGHT, sw=3))
        # the face stays clear: the pause screen shows the chapter's picture there
    return svg.text()


def button(kind):
    svg = Svg(160, 160)
    svg.add(circle(80, 84, 70, fill=WOOD[1], sw=SW))
    face = svg.radial([("0%", PAPER_LIGHT), ("100%", PAPER_AGED)], cx="40%", cy="35%", r="70%")
    svg.add(circle(80, 80, 58, fill=face, sw=SW))
    if kind == "restart":
        svg.add(path(arc_path(80, 80, 30, -60, 230), stroke=INK, sw=12))
        svg.add(poly([(96, 34), (118, 52), (92, 62)], fill=INK, stroke=INK, sw=4))
    elif kind == "next":
        svg.add(poly([(50, 68), (86, 68), (86, 48), (118, 80), (86, 112), (86, 92), (50, 92)], fill=INK, sw=SW))
    elif kind == "menu":
        for x, y in ((52, 52), (84, 52), (52, 84), (84, 84)):
            svg.add(rect(x, y, 24, 24, rx=4, fill=INK, stroke=INK, sw=SW))
    elif kind == "resume":
        svg.add(poly([(62, 46), (116, 80), (62, 114)], fill=INK, sw=SW))
    return svg.text()


def speed_button(level):
    """A pill button; the left third stays free for the running Tisa, the chevrons say how fast."""
    svg = Svg(200, 120)
    color = ("#8fbf7f", "#f2c14e", "#e4572e")[level]
    svg.add(rect(6, 14, 188, 96, rx=48, fill=WOOD[1], sw=SW))
    face = svg.linear([("0%", PAPER_LIGHT), ("100%", PAPER_AGED)])
    svg.add(rect(16, 22, 168, 80, rx=40, fill=face, sw=SW))
    svg.add(rect(96, 30, 80, 64, rx=32, fill=color, sw=SW))
    n = level + 1
    x0 = 138 - (n - 1) * 7
    for i in range(n):
        x = x0 + i * 14
        svg.add(path(f"M{x - 6},48 L{x + 6},62 L{x - 6},76", stroke=INK, sw=6))
    return svg.text()


def runner(mode, k):
    """The little Tisa on the speed button, running to the right (the side art mirrored)."""
    svg = Svg(128, 128)
    if mode == "idle":
        inner = pieces.tisa("down", k, "idle", as_svg=True, prefix="t").inner()
        svg.add(f'<g transform="scale(0.5)">{inner}</g>')
        return svg.text()
    walk_mode = "run" if mode in ("run", "leave") else "walk"
    inner = pieces.tisa("side", k, walk_mode, as_svg=True, prefix="t").inner()
    lean = -10 if walk_mode == "run" else 0
    if walk_mode == "run":
        for i, y in enumerate((52, 68, 84)):
            svg.add(line(4 + i * 4, y, 26 + i * 4, y, stroke=INK, sw=3, opacity=0.6))
    svg.add(f'<g transform="translate(128 0) scale(-0.5 0.5) rotate({lean} 128 216)">{inner}</g>')
    if mode == "leave":
        # the little puff she kicks up as she leaves in a huff
        blob(svg, [(18, 112, 8 + k * 2), (30, 116, 6 + k)], "#e8e0d0", sw=2)
    return svg.text()


def speech_bubble():
    svg = Svg(360, 180)
    svg.add(path("M40,20 L320,20 Q344,20 344,44 L344,116 Q344,140 320,140 L120,140 L70,172 L84,140 L40,140 "
                 "Q16,140 16,116 L16,44 Q16,20 40,20 Z", fill=PAPER_LIGHT, sw=SW))
    svg.add(path("M36,36 Q30,44 30,60", stroke=PAPER_SHADOW, sw=3))
    return svg.text()


def snow(k):
    svg = Svg(32, 32)
    r = (12, 9, 6)[k]
    if k == 2:
        svg.add(circle(16, 16, r, fill=PAPER_LIGHT, stroke="#c3cfdb", sw=2))
        return svg.text()
    for i in range(6 if k == 0 else 4):
        a = math.radians(i * (60 if k == 0 else 45) + 90)
        x, y = 16 + r * math.cos(a), 16 + r * math.sin(a)
        svg.add(line(16 - (x - 16), 16 - (y - 16), x, y, stroke="#c3cfdb", sw=5))
        svg.add(line(16 - (x - 16), 16 - (y - 16), x, y, stroke=PAPER_LIGHT, sw=2.5))
    svg.add(circle(16, 16, 3, fill=PAPER_LIGHT, stroke=None))
    return svg.text()


def rain(k):
    svg = Svg(16, 64)
    if k == 0:
        g = svg.linear([("0%", "#4f7391", 0), ("100%", "#4f7391", 0.8)])
        svg.add(path("M10,2 L6,60", stroke=g, sw=3))
    else:
        svg.add(path("M2,58 Q8,46 14,58", stroke="#4f7391", sw=2.5, opacity=0.7))
        svg.add(circle(5, 50, 1.6, fill="#4f7391", stroke=None, opacity=0.7))
        svg.add(circle(11, 48, 1.6, fill="#4f7391", stroke=None, opacity=0.7))
    return svg.text()


def _hand(svg, x, y, press=False, scale=1.0):
    """A pointing hand, the index fingertip at (x, y): the index finger straight up, the
    other three fingers curled into the palm (their knuckles show), the thumb across."""
    s = (1.2 if press else 1.3) * scale
    svg.open_group(f"translate({f(x)} {f(y)}) scale({f(s)})")
    skin, shade = "#f6d9bf", "#e3b99a"
    # the index finger
    svg.add(path("M-11,44 L-11,11 A11,11 0 0 1 11,11 L11,44 Z", fill=skin, sw=5))
    # the fist: palm with three curled fingers stacked on its right
    svg.add(path("M-16,40 Q-20,80 -8,100 L30,100 Q44,92 44,74 L44,46 Q44,36 34,36 L10,36 Z", fill=skin, sw=5))
    for k, yy in enumerate((40, 56, 72)):
        svg.add(path(f"M10,{yy} L34,{yy} Q46,{yy} 46,{yy + 8} Q46,{yy + 16} 34,{yy + 16} L12,{yy + 16}",
                     fill=skin, sw=4))
        svg.add(line(14, yy + 10, 24, yy + 10, stroke=shade, sw=3))
    # the thumb folded across the curled fingers, its tip to the right
    svg.add(path("M-16,64 Q-18,84 2,86 L26,84 Q34,82 32,76 Q30,70 22,72 L4,72 Q-4,70 -10,58 Z", fill=skin,
                 sw=4))
    svg.add(path("M20,74 Q26,76 26,80", stroke=shade, sw=2.5))
    # the sleeve's cuff
    svg.add(rect(-14, 98, 58, 22, rx=8, fill=SEAL, sw=5))
    svg.close_group()


def tutorial_slide(k):
    """Press the room and drag it one cell: 0 hover, 1 press, 2 drag half, 3 drag full."""
    svg = Svg(256, 256)
    x = (100, 100, 134, 168)[k]
    # the way to drag, drawn above the hand
    svg.add(path("M88,52 L196,52", stroke=PAPER_LIGHT, sw=16, opacity=0.9))
    svg.add(path("M88,52 L196,52", stroke=SEAL, sw=8, opacity=0.5 if k < 2 else 0.9))
    svg.add(poly([(224, 52), (194, 32), (194, 72)], fill=SEAL, sw=SW, opacity=0.6 if k < 2 else 1.0))
    if k >= 1:
        svg.add(circle(x, 100, 18 + (k == 1) * 4, stroke=GOLD, sw=6, opacity=0.8))
    _hand(svg, x, 100 + (0 if k else -10), press=k >= 1)
    return svg.text()


def tutorial_double(k):
    """Press twice quickly: 0 up, 1 first press, 2 up, 3 second press with two rings."""
    svg = Svg(256, 256)
    down = k in (1, 3)
    if down:
        svg.add(circle(128, 100, 24, stroke=GOLD, sw=6, opacity=0.9))
    if k == 3:
        svg.add(circle(128, 100, 40, stroke=GOLD, sw=5, opacity=0.6))
    if k == 2:
        svg.add(circle(128, 100, 34, stroke=GOLD, sw=4, opacity=0.4))
    _hand(svg, 128, 100 + (0 if down else -16), press=down)
    return svg.text()


def _embed(svg, other, x, y, size, turn=0):
    """Draws a 256-unit board picture (an Svg) at (x, y), size units across, turned
    counter-clockwise by turn degrees as the board turns it."""
    k = size / 256
    rot = f" rotate({-turn} 128 128)" if turn else ""
    svg.add(f'<g transform="translate({f(x)} {f(y)}) scale({f(k)}){rot}">{other.inner()}</g>')


_ids = [0]


def _room(svg, x, y, size, gaps, turn=0, little=None, tisa=True):
    """A room as the board draws it: tray, floor, wall with its lit doorways, little wall
    (turned to the side it closes), Tisa."""
    def pre():
        _ids[0] += 1
        return f"e{_ids[0]}_"
    _embed(svg, board.tray_cell(as_svg=True, prefix=pre()), x, y, size)
    _embed(svg, board.floor(as_svg=True, prefix=pre()), x, y, size)
    _embed(svg, board.wall(gaps, as_svg=True, prefix=pre()), x, y, size, turn)
    if little is not None:
        _embed(svg, board.little_wall(as_svg=True, prefix=pre()), x, y, size, little)
    if tisa:
        _embed(svg, pieces.tisa("down", 0, "idle", as_svg=True, prefix=pre()), x, y, size)


def _arrow_right(svg, x0, x1, y):
    svg.add(path(f"M{x0},{y} L{x1 - 20},{y}", stroke=INK, sw=18))
    svg.add(path(f"M{x0},{y} L{x1 - 20},{y}", stroke=SEAL, sw=10))
    svg.add(poly([(x1, y), (x1 - 26, y - 20), (x1 - 26, y + 20)], fill=SEAL, sw=SW))


def tutorial_panel(kind):
    svg = Svg(480, 270)
    svg.add(rect(8, 8, 464, 254, rx=24, fill=PAPER_LIGHT, stroke=WOOD[1], sw=8))
    svg.add(rect(20, 20, 440, 230, rx=16, fill="none", stroke=INK, sw=SW))
    if kind == "slide":
        # before: Tisa's room beside an empty place of the board; after: slid into it
        size = 86
        y = 74
        _room(svg, 34, y, size, {"right"})
        _embed(svg, board.tray_cell(as_svg=True, prefix="s1_"), 34 + size, y, size)
        _arrow_right(svg, 214, 266, y + size / 2)
        _embed(svg, board.tray_cell(as_svg=True, prefix="s2_"), 274, y, size)
        _room(svg, 274 + size, y, size, {"right"})
        # the drag: a hand on the first room, a gold trail toward the empty place
        svg.add(path(f"M78,{y + 64} L{34 + size * 1.6},{y + 64}", stroke=GOLD, sw=6, opacity=0.85))
        svg.add(poly([(34 + size * 1.6 + 14, y + 64), (34 + size * 1.6, y + 54), (34 + size * 1.6, y + 74)],
                     fill=GOLD, stroke=None))
        _hand(svg, 78, y + 60, press=True, scale=0.62)
    else:
        # before: doorway down open, the little wall on the right; a double press swaps them
        size = 150
        y = 60
        _room(svg, 40, y, size, {"bottom"}, little=90)
        _arrow_right(svg, 202, 278, y + size / 2)
        _room(svg, 290, y, size, {"right"}, little=0)
        for r in (14, 24):
            svg.add(circle(96, y + 100, r, stroke=GOLD, sw=5))
        _hand(svg, 96, y + 100, press=True, scale=0.62)
        # two presses: two small marks beside the arrow
        for k, cx in enumerate((228, 250)):
            svg.add(circle(cx, y + size / 2 - 36, 8, fill=GOLD, sw=3))
    return svg.text()


def build(out):
    rows = []

    def put(name, text, slot, size, note=""):
        out(f"Image/ui/{name}.svg", text)
        rows.append((f"Image/ui/{name}.svg", slot, size, note))

    for n in range(10):
        put(f"digit_{n}", digit(n), f"IngameUI.numberSprites[{n}]", "72x96", "brush numeral with paper halo")
    put("digit_none", digit_none(), "IngameUI.numberSprites[10]", "72x96", "no move left before the next star")
    put("star", star_display(), "IngameUI.star3 / star2 picture", "128x128", "display star; controller Anim/ui/star")
    for k in range(6):
        put(f"star_explode_{k}", star_explode(k), "Anim/ui/star Explode frame", "128x128",
            "doExplode burst; last frame is the empty slot")
    put("star_win", star_win(), "IngameUI.stars[0..2]", "160x160", "a star of the win pop-up")
    put("star_slot", star_slot(160), "win pop-up star slot", "160x160", "empty slot behind a win star")
    put("popup_win", panel("win"), "IngameUI.winPopup panel", "960x640",
        "star slots centred at (300,290) (480,260) (660,290); buttons go on the band y 440..580")
    put("popup_lose", panel("lose"), "IngameUI.losePopup panel", "960x640", "buttons go on the band y 440..580")
    put("popup_pause", panel("pause"), "IngameUI.pausePopup panel", "960x640",
        "pauseBG chapter picture can sit inside x 60..900 y 160..430")
    for kind in ("restart", "next", "menu", "resume"):
        put(f"btn_{kind}", button(kind), f"pop-up button {kind}", "160x160", "")
    for lv, nm in enumerate(("Nomal", "Faster", "Fastest")):
        put(f"speed_{lv}", speed_button(lv), f"IngameUI.SpeedSprites[{lv}]", "200x120",
            f"speed {nm}; the left third is free for the running Tisa")
    for k in range(2):
        put(f"runner/idle_{k}", runner("idle", k), "Anim/ui/speed_runner Idle", "128x128", "")
    for k in range(4):
        put(f"runner/walk_{k}", runner("walk", k), "Anim/ui/speed_runner RightWalk", "128x128", "faces right")
        put(f"runner/run_{k}", runner("run", k), "Anim/ui/speed_runner RightRun", "128x128", "faces right")
        put(f"runner/leave_{k}", runner("leave", k), "Anim/ui/speed_runner Move", "128x128",
            "runs off the button in a huff")
    put("speech_bubble", speech_bubble(), "IngameUI.objSpeech", "360x180", "text label inside x 40..320 y 30..130")
    for k in range(3):
        put(f"particles/snow_{k}", snow(k), "SpriteDataBase.snowParticle flake", "32x32", "")
    for k in range(2):
        put(f"particles/rain_{k}", rain(k), "SpriteDataBase.rainParticle " + ("streak" if k == 0 else "splash"),
            "16x64", "")
    for k in range(4):
        put(f"tutorial/slide_{k}", tutorial_slide(k), "IngameData.tutorialObj hint frame (C1S1)", "256x256",
            "controller Anim/ui/tutorial_slide")
        put(f"tutorial/double_{k}", tutorial_double(k), "IngameData.tutorialObj2 hint frame (C2S1)", "256x256",
            "controller Anim/ui/tutorial_double")
    put("tutorial/panel_slide", tutorial_panel("slide"), "C1S1 hint panel (TutorialObject)", "480x270",
        "slide the heroine's room one cell")
    put("tutorial/panel_double", tutorial_panel("double"), "C2S1 hint panel (TutorialObject)", "480x270",
        "press the room twice to swap its doorways")
    return rows
