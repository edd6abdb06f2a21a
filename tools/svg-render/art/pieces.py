"""Pieces of the room-sliding board as frame sequences: Tisa, monsters B, F and G, the fox,
the talisman. 256 x 256 canvases, feet at y = 216, figures inside x 48..208."""

import math

from svgkit import (INK, PAPER_LIGHT, SEAL, GOLD, GOLD_LIGHT, SW, SW_HALF, Svg, circle, ellipse, f, line, path,
                    poly, rect, shadow, star_points)

SKIN = "#f6d9bf"
HAIR = "#2e2220"
JACKET = ("#f7d474", "#f2c14e", "#d9a22f")
SKIRT = ("#dc4d55", "#c8323c", "#9e2430")
CHEEK = "#ef8a80"

WALK_BOB = (0, -3, 0, -3)      # 3 units up on the passing frames


def _feet_group(svg, y_off, transform):
    svg.open_group(f"translate(0 {f(y_off)}) {transform}")


def _sparkle(svg, x, y, r, color=GOLD_LIGHT):
    svg.add(poly(star_points(x, y, r, r * 0.35, n=4, rot=-90), fill=color, stroke=INK, sw=SW_HALF * 0.8))


# ---------------------------------------------------------------- Tisa

def tisa(view, frame=0, mode="walk", as_svg=False, prefix=""):
    """view: 'down' (front), 'up' (back), 'side' (facing left). mode: walk, idle, clear, run."""
    svg = Svg(256, 256, prefix)
    bob = WALK_BOB[frame % 4] if mode == "walk" else (0, -2)[frame % 2] if mode == "idle" else 0
    if mode == "clear":
        bob = (0, -8, -16, -22, -26, -28)[frame]
    # the shadow stays on the floor and shrinks as she leaves it
    shadow(svg, rx=48 + bob * 0.6)
    if mode == "run":
        bob = (0, -10, 0, -10)[frame % 4]
    skirt = svg.linear([("0%", SKIRT[0]), ("100%", SKIRT[2])])
    jacket = svg.linear([("0%", JACKET[0]), ("100%", JACKET[2])])
    svg.open_group(f"translate(0 {bob})")

    if view in ("down", "up"):
        # feet
        # legs step in turn: the stepping foot lifts, the other stays planted on the floor
        hl = hr = 0
        if mode == "walk":
            (ly, lx), (ry, rx) = (((214, 108), (200, 146)), ((208, 110), (206, 146)), ((200, 110), (214, 148)),
                                  ((206, 110), (208, 146)))[frame % 4]
            hl, hr = ((-8, 6), (0, 0), (6, -8), (0, 0))[frame % 4]
            ly, ry = ly - bob, ry - bob
        elif mode == "clear":
            # in the jump the shoes leave the floor with her, knees tucked
            (ly, lx), (ry, rx) = ((208, 112), (208, 144)) if frame < 2 else ((214, 104), (214, 152))
        else:
            (ly, lx), (ry, rx) = (208, 112), (208, 144)
        for x0, (fx, fy) in ((114, (lx, ly)), (142, (rx, ry))):
            svg.add(path(f"M{x0},190 L{f(fx)},{f(fy - 6)}", stroke=INK, sw=18))
            svg.add(path(f"M{x0},190 L{f(fx)},{f(fy - 6)}", stroke=PAPER_LIGHT, sw=10))
        svg.add(ellipse(lx, ly, 13 if ly >= 208 - bob else 11, 8, fill=SKIRT[2], sw=SW_HALF * 1.4))
        svg.add(ellipse(rx, ry, 13 if ry >= 208 - bob else 11, 8, fill=SKIRT[2], sw=SW_HALF * 1.4))
        # skirt: the hem swings with the legs
        svg.add(path(f"M102,138 C92,160 {78 - hl * 0.5},186 {72 - hl * 0.5},{204 + hl} "
                     f"Q128,{212 + (hl + hr) * 0.5} {184 + hr * 0.5},{204 + hr} C178,186 164,160 154,138 Z",
                     fill=skirt))
        svg.add(path(f"M100,{180 + hl * 0.5} Q128,190 156,{180 + hr * 0.5}", stroke=SKIRT[2], sw=SW_HALF))
        # arms (sleeves) swing
        if mode == "clear":
            la, ra = (-70, 70) if frame >= 1 else (-30, 30)
        elif mode == "walk":
            la, ra = ((24, -24), (0, 0), (-24, 24), (0, 0))[frame % 4]
        else:
            la, ra = (0, 0)
        for sx, a in ((-1, la), (1, ra)):
            shx = 128 + sx * 26
            ang = math.radians(a)
            hx = shx + sx * 14 + math.sin(ang) * 34 * (1 if sx > 0 else 1)
            hy = 122 + math.cos(ang) * 40
            if mode == "clear" and frame >= 1:
                hx = shx + sx * 30
                hy = 70
            svg.add(path(f"M{f(shx)},{f(122)} L{f(hx)},{f(hy)}", stroke=INK, sw=22))
            svg.add(path(f"M{f(shx)},{f(122)} L{f(hx)},{f(hy)}", stroke=JACKET[1], sw=12))
            svg.add(circle(hx, hy + (4 if hy > 100 else -4), 7, fill=SKIN, sw=SW_HALF))
        # jacket
        svg.add(path("M100,118 Q128,110 156,118 L160,148 Q128,156 96,148 Z", fill=jacket))
        if view == "down":
            svg.add(path("M114,116 L128,134 L142,116", stroke=PAPER_LIGHT, sw=5))
            svg.add(path("M114,116 L128,134 L142,116", stroke=INK, sw=1.5))
            # goreum: the red ribbon bow on the chest
            svg.add(path("M128,134 L114,142 L118,132 Z", fill=SEAL, sw=SW_HALF))
            svg.add(path("M128,134 L124,160 L132,158 Z", fill=SEAL, sw=SW_HALF))
        else:
            # braid with its red ribbon, swinging from side to side as she walks
            bs = (10, 0, -10, 0)[frame % 4] if mode == "walk" else 0
            svg.add(path(f"M128,112 Q{124 + bs * 0.4},134 {130 + bs},156", stroke=INK, sw=16))
            svg.add(path(f"M128,112 Q{124 + bs * 0.4},134 {130 + bs},156", stroke=HAIR, sw=9))
            svg.add(path(f"M{122 + bs},156 L{138 + bs},156 L{142 + bs},176 L{130 + bs},168 L{118 + bs},176 Z",
                         fill=SEAL, sw=SW_HALF))
        # head
        svg.add(circle(128, 84, 38, fill=SKIN if view == "down" else HAIR))
        if view == "down":
            svg.add(path("M90,86 Q92,42 128,44 Q164,42 166,86 Q156,66 140,64 Q128,72 112,64 Q98,68 90,86 Z",
                         fill=HAIR))
            if mode == "clear" and frame >= 2:
                svg.add(path("M108,94 Q114,88 120,94", stroke=INK, sw=SW_HALF))
                svg.add(path("M136,94 Q142,88 148,94", stroke=INK, sw=SW_HALF))
                svg.add(path("M118,106 Q128,116 138,106 Z", fill=SEAL, sw=SW_HALF))
            else:
                blink = mode == "idle" and frame == 1
                for ex in (114, 142):
                    if blink:
                        svg.add(line(ex - 5, 95, ex + 5, 95, stroke=INK, sw=SW_HALF))
                    else:
                        svg.add(ellipse(ex, 94, 4.5, 6.5, fill=INK, stroke=None))
                        svg.add(circle(ex - 1.5, 91.5, 1.6, fill="#ffffff", stroke=None))
                svg.add(path("M122,106 Q128,110 134,106", stroke=INK, sw=SW_HALF))
            svg.add(circle(104, 104, 6, fill=CHEEK, stroke=None, opacity=0.55))
            svg.add(circle(152, 104, 6, fill=CHEEK, stroke=None, opacity=0.55))
            # hair ribbon on the side
            svg.add(path("M158,58 L174,48 L172,66 Z", fill=SEAL, sw=SW_HALF))
        else:
            svg.add(path("M100,70 Q128,54 156,70", stroke="#4a3a34", sw=SW_HALF))
            svg.add(path("M158,58 L174,48 L172,66 Z", fill=SEAL, sw=SW_HALF))
    else:
        # side view facing left
        step = ((-26, 22), (-6, 6), (22, -26), (6, -6))[frame % 4] if mode == "walk" else (0, 0)
        lift = ((0, 0), (0, 8), (0, 0), (8, 0))[frame % 4] if mode == "walk" else (0, 0)
        if mode == "run":
            step = ((-30, 26), (-8, 8), (26, -30), (8, -8))[frame % 4]
        # the far leg first, then the near one: legs alternate below the hem
        for (dx, up), col in (((step[1], lift[1]), "#e9dcc6"), ((step[0], lift[0]), PAPER_LIGHT)):
            fy = 208 - bob - up
            svg.add(path(f"M128,188 L{128 + dx},{fy - 6}", stroke=INK, sw=18))
            svg.add(path(f"M128,188 L{128 + dx},{fy - 6}", stroke=col, sw=10))
            svg.add(ellipse(128 + dx - 4, fy, 15, 8, fill=SKIRT[2], sw=SW_HALF * 1.4))
        hem = (8, 0, -8, 0)[frame % 4] if mode in ("walk", "run") else 0
        svg.add(path(f"M108,138 C100,160 {90 + hem * 0.5},186 {86 + hem},{204 - abs(hem) * 0.3} "
                     f"Q128,214 {170 + hem},{204 + abs(hem) * 0.3} C166,186 156,160 148,138 Z", fill=skirt))
        svg.add(path(f"M104,182 Q128,190 {152 + hem * 0.5},182", stroke=SKIRT[2], sw=SW_HALF))
        # braid behind, swinging with each step
        sway = (10, 0, -10, 0)[frame % 4] if mode == "walk" else 0
        svg.add(path(f"M150,96 Q{164 + sway},120 {158 + sway},150", stroke=INK, sw=16))
        svg.add(path(f"M150,96 Q{164 + sway},120 {158 + sway},150", stroke=HAIR, sw=9))
        svg.add(path(f"M{150 + sway},150 L{166 + sway},150 L{170 + sway},170 L{158 + sway},162 L{146 + sway},170 Z",
                     fill=SEAL, sw=SW_HALF))
        svg.add(path("M106,118 Q128,110 150,118 L152,148 Q128,156 104,148 Z", fill=jacket))
        # the near arm swings forward and back
        swing = (-22, 0, 22, 0)[frame % 4] if mode == "walk" else 0
        if mode == "run":
            swing = (-34, 0, 34, 0)[frame % 4]
        hx, hy = 128 + swing, 160
        svg.add(path(f"M128,124 L{hx},{hy}", stroke=INK, sw=22))
        svg.add(path(f"M128,124 L{hx},{hy}", stroke=JACKET[1], sw=12))
        svg.add(circle(hx, hy + 4, 7, fill=SKIN, sw=SW_HALF))
        # head in profile: face on the left
        svg.add(circle(124, 84, 38, fill=SKIN))
        svg.add(path("M124,46 Q166,44 162,92 Q160,112 148,118 Q150,96 138,84 Q130,64 104,62 Q110,48 124,46 Z",
                     fill=HAIR))
        svg.add(path("M104,62 Q96,66 90,78 Q104,70 112,66 Z", fill=HAIR, sw=SW_HALF))
        svg.add(ellipse(104, 94, 4.5, 6.5, fill=INK, stroke=None))
        svg.add(circle(102.5, 91.5, 1.6, fill="#ffffff", stroke=None))
        svg.add(circle(112, 106, 6, fill=CHEEK, stroke=None, opacity=0.55))
        svg.add(path("M92,108 Q98,111 102,108", stroke=INK, sw=SW_HALF))
        svg.add(path("M152,58 L168,46 L168,66 Z", fill=SEAL, sw=SW_HALF))
    svg.close_group()
    if mode == "clear":
        for i in range(frame + 1):
            a = math.radians(i * 72 - 90 + frame * 10)
            r = 70 + frame * 8
            _sparkle(svg, 128 + r * math.cos(a), 120 + r * math.sin(a), 10 + (i % 2) * 4)
    return svg if as_svg else svg.text()


# ---------------------------------------------------------------- Monster B (dokkaebi)

B_BODY = ("#5a6cab", "#3d4e8a", "#2b3866")


def _squash(svg, sx, sy, dy, dx=0):
    svg.open_group(f"translate({f(128 + dx)} {f(216 + dy)}) scale({f(sx)} {f(sy)}) translate(-128 -216)")


def monster_b(mode="idle", frame=0):
    svg = Svg(256, 256)
    shadow(svg, rx=76, ry=13)
    sx, sy, dy, dx = 1, 1, 0, 0
    mouth_open = 0.0
    arms_up = False
    if mode == "idle":
        sy = (1.0, 0.97)[frame]
        sx = (1.0, 1.02)[frame]
    elif mode == "move":
        sx, sy, dy = ((1.08, 0.9, 0), (1.0, 1.0, -8), (0.95, 1.06, -16), (1.0, 1.0, -6))[frame]
    elif mode == "attack":
        sx, sy, dy, dx, mouth_open, arms_up = (
            (1.1, 0.88, 0, 0, 0.2, False), (0.96, 1.08, -10, 0, 1.0, True),
            (1.14, 1.04, -4, 0, 1.0, True), (1.18, 1.08, -2, 0, 0.8, True))[frame]
    _squash(svg, sx, sy, dy, dx)
    body = svg.linear([("0%", B_BODY[0]), ("100%", B_BODY[2])], x1="20%", y1="0%", x2="80%", y2="100%")
    # stubby feet
    for x in (96, 160):
        svg.add(ellipse(x, 210, 20, 10, fill=B_BODY[2]))
    # long horns hooked outward, the dokkaebi's mark
    svg.add(path("M84,108 Q56,92 52,66 Q50,48 62,36 Q66,56 78,70 Q92,86 110,92 Z", fill="#f0e2c0"))
    svg.add(path("M172,108 Q200,92 204,66 Q206,48 194,36 Q190,56 178,70 Q164,86 146,92 Z", fill="#f0e2c0"))
    svg.add(path("M66,70 Q72,80 82,86", stroke="#c9b58a", sw=SW_HALF))
    svg.add(path("M190,70 Q184,80 174,86", stroke="#c9b58a", sw=SW_HALF))
    # arms
    if arms_up:
        svg.add(path("M60,140 Q40,108 48,84", stroke=INK, sw=28))
        svg.add(path("M60,140 Q40,108 48,84", stroke=B_BODY[1], sw=16))
        svg.add(path("M196,140 Q216,108 208,84", stroke=INK, sw=28))
        svg.add(path("M196,140 Q216,108 208,84", stroke=B_BODY[1], sw=16))
        for x in (48, 208):
            svg.add(circle(x, 80, 12, fill=B_BODY[0]))
    else:
        for sgn in (-1, 1):
            x0 = 128 + sgn * 70
            svg.add(path(f"M{x0},150 Q{x0 + sgn * 20},168 {x0 + sgn * 10},188", stroke=INK, sw=28))
            svg.add(path(f"M{x0},150 Q{x0 + sgn * 20},168 {x0 + sgn * 10},188", stroke=B_BODY[1], sw=16))
    # body
    svg.add(path("M128,78 C196,78 214,130 210,168 C206,204 170,212 128,212 C86,212 50,204 46,168 "
                 "C42,130 60,78 128,78 Z", fill=body))
    svg.add(ellipse(128, 176, 48, 28, fill="#6f82c0", stroke=None, opacity=0.8))
    _club(svg, arms_up)
    # tuft of hair between the horns
    svg.add(path("M106,84 Q112,66 120,80 Q128,62 136,80 Q144,66 150,84 Z", fill=B_BODY[2], sw=SW_HALF))
    # brows and eyes
    svg.add(path("M88,114 L118,124", stroke=INK, sw=SW + 2))
    svg.add(path("M168,114 L138,124", stroke=INK, sw=SW + 2))
    blink = mode == "idle" and frame == 1
    for ex in (104, 152):
        if blink:
            svg.add(line(ex - 10, 136, ex + 10, 136, stroke=INK, sw=SW_HALF + 1))
        else:
            svg.add(circle(ex, 136, 13, fill="#ffffff", sw=SW_HALF + 1))
            px = ex
            svg.add(circle(px, 138, 6, fill=INK, stroke=None))
    # mouth with tusks
    mh = 10 + 24 * mouth_open
    svg.add(path(f"M90,158 Q128,{f(158 + mh * 1.6)} 166,158 Q128,{f(166 + mh * 0.2)} 90,158 Z", fill="#7a1f28"))
    svg.add(poly([(100, 162), (106, 140 - mouth_open * 4), (112, 164)], fill="#f0e2c0", sw=SW_HALF))
    svg.add(poly([(144, 164), (150, 140 - mouth_open * 4), (156, 162)], fill="#f0e2c0", sw=SW_HALF))
    svg.close_group()
    if mode == "attack" and frame >= 2:
        # the attack does not know where its victim stands: burst lines on both sides
        for i, y in enumerate((60, 120, 176)):
            svg.add(path(f"M{34 - (i == 1) * 8},{y} l-22,{-8 + i * 8}", stroke=SEAL, sw=SW))
            svg.add(path(f"M{222 + (i == 1) * 8},{y} l22,{-8 + i * 8}", stroke=SEAL, sw=SW))
    return svg.text()


def _club(svg, raised):
    """The dokkaebi's studded club (bangmangi), in its right hand: upright at its side, or
    swung up overhead when it attacks."""
    hx, hy, ang, length = (206, 184, -84, 100) if not raised else (206, 84, -150, 64)
    a = math.radians(ang)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    pts = []
    for t, w in ((0, 7), (0.35, 9), (0.7, 15), (1.0, 15)):
        pts.append((hx + ux * length * t + nx * w, hy + uy * length * t + ny * w))
    for t, w in ((1.0, 15), (0.7, 15), (0.35, 9), (0, 7)):
        pts.append((hx + ux * length * t - nx * w, hy + uy * length * t - ny * w))
    tip = (hx + ux * (length + 12), hy + uy * (length + 12))
    d = (f"M{f(pts[0][0])},{f(pts[0][1])} L{f(pts[1][0])},{f(pts[1][1])} L{f(pts[2][0])},{f(pts[2][1])} "
         f"L{f(pts[3][0])},{f(pts[3][1])} Q{f(tip[0])},{f(tip[1])} {f(pts[4][0])},{f(pts[4][1])} "
         f"L{f(pts[5][0])},{f(pts[5][1])} L{f(pts[6][0])},{f(pts[6][1])} L{f(pts[7][0])},{f(pts[7][1])} Z")
    svg.add(path(d, fill="#9a6a3e"))
    for t, side in ((0.62, 1), (0.78, -1), (0.92, 1), (0.82, 1), (0.68, -1)):
        cx = hx + ux * length * t + nx * 9 * side
        cy = hy + uy * length * t + ny * 9 * side
        svg.add(circle(cx, cy, 4.5, fill="#f0e2c0", sw=2))
    svg.add(circle(hx, hy, 12, fill=B_BODY[0]))


# ---------------------------------------------------------------- Monster F (one-eyed leaf sprite)

F_BODY = ("#8dbb58", "#6a9a3a", "#4b7326")


def monster_f(mode="idle", frame=0):
    svg = Svg(256, 256)
    dy = 0
    sx = sy = 1.0
    puff = False
    if mode == "idle":
        sy, sx = ((1.0, 1.0), (0.95, 1.04))[frame]
    elif mode == "move":
        dy, sx, sy = ((0, 1.1, 0.88), (-18, 0.94, 1.08), (-28, 1.0, 1.0), (-12, 0.96, 1.04))[frame]
    elif mode == "attack":
        puff = True
        sx, sy = ((1.06, 1.06), (1.18, 1.16), (1.12, 1.1))[frame]
    shadow(svg, rx=44 - abs(dy) * 0.4, ry=10)
    _squash(svg, sx, sy, dy)
    body = svg.radial([("0%", F_BODY[0]), ("100%", F_BODY[2])], cx="40%", cy="35%", r="65%")
    # one leaf on a short stem, sprouting from the top of the head (a leafling)
    wob = (0, 8, 12, 5)[frame % 4] if mode == "move" else (0, 3)[frame % 2] if mode == "idle" else -6
    svg.add(path(f"M128,122 Q124,104 {134 + wob * 0.3},90", stroke=INK, sw=12))
    svg.add(path(f"M128,122 Q124,104 {134 + wob * 0.3},90", stroke=F_BODY[2], sw=5))
    bx, by = 134 + wob * 0.3, 90
    tx, ty = 182 + wob, 50 - wob * 0.3
    svg.add(path(f"M{f(bx)},{by} Q{f(bx + 4)},{f(ty - 10)} {f(tx)},{f(ty)} Q{f(tx - 8)},{f(by + 6)} {f(bx)},{by} Z",
                 fill="#a7c957"))
    svg.add(path(f"M{f(bx + 4)},{by - 4} Q{f((bx + tx) / 2)},{f((by + ty) / 2 - 2)} {f(tx - 8)},{f(ty + 6)}",
                 stroke=F_BODY[2], sw=SW_HALF))
    # feet
    for x in (108, 148):
        svg.add(ellipse(x, 212, 14, 8, fill=F_BODY[2]))
    if puff:
        for i in range(10):
            a = math.radians(i * 36)
            svg.add(poly([(128 + 50 * math.cos(a - 0.2), 168 + 50 * math.sin(a - 0.2)),
                          (128 + 66 * math.cos(a), 168 + 66 * math.sin(a)),
                          (128 + 50 * math.cos(a + 0.2), 168 + 50 * math.sin(a + 0.2))], fill=F_BODY[1]))
    svg.add(circle(128, 168, 50, fill=body))
    svg.add(ellipse(110, 146, 14, 8, fill="#ffffff", stroke=None, opacity=0.35))
    # the one big eye
    blink = mode == "idle" and frame == 1
    if blink:
        svg.add(path("M106,164 Q128,176 150,164", stroke=INK, sw=SW))
    else:
        svg.add(circle(128, 162, 22, fill="#ffffff", sw=SW_HALF + 1))
        pr = 12 if puff else 10
        svg.add(circle(130, 164, pr, fill=INK, stroke=None))
        svg.add(circle(126, 159, 3.5, fill="#ffffff", stroke=None))
    if puff:
        svg.add(ellipse(128, 196, 9, 7, fill="#7a1f28", sw=SW_HALF))
    else:
        svg.add(path("M118,196 Q128,202 138,196", stroke=INK, sw=SW_HALF))
    svg.close_group()
    return svg.text()


# ---------------------------------------------------------------- Monster G (hooded ghost)

G_BODY = ("#9a70bd", "#7b4f9e", "#5b3a78")


def monster_g(mode="idle", frame=0):
    svg = Svg(256, 256)
    dy, rise, sleeves_up, lunge = 0, 0, False, 0
    phase = frame
    if mode == "idle":
        dy = (0, -4)[frame]
    elif mode == "move":
        dy = (0, -6, -10, -6)[frame]
    elif mode == "attack":
        dy, sleeves_up, lunge = ((-6, False, 0), (-18, True, 0), (-10, True, 0), (-8, True, 0))[frame]
    shadow(svg, rx=40, ry=9)
    svg.open_group(f"translate({lunge} {dy})")
    body = svg.linear([("0%", G_BODY[0]), ("100%", G_BODY[2])])
    # sleeves
    for sgn in (-1, 1):
        if sleeves_up:
            svg.add(path(f"M{128 + sgn * 30},112 Q{128 + sgn * 70},80 {128 + sgn * 76},50 "
                         f"Q{128 + sgn * 86},78 {128 + sgn * 62},122 Z", fill=G_BODY[1]))
        else:
            svg.add(path(f"M{128 + sgn * 30},112 Q{128 + sgn * 72},118 {128 + sgn * 78},152 "
                         f"Q{128 + sgn * 60},146 {128 + sgn * 38},146 Z", fill=G_BODY[1]))
    # hooded body with a wavy ghost tail
    w = [6 * math.sin(phase * math.pi / 2 + k) for k in range(4)]
    d = (f"M128,30 C166,30 180,70 178,112 C176,148 172,176 170,196 "
         f"Q{158},{212 + w[0]} 148,{200 + w[1]} Q{138},{214 + w[2]} 128,{200 + w[3]} "
         f"Q{118},{214 + w[0]} 108,{200 + w[2]} Q{98},{212 + w[1]} 86,196 "
         f"C84,176 80,148 78,112 C76,70 90,30 128,30 Z")
    svg.add(path(d, fill=body))
    # hood rim and the dark face
    svg.add(path("M92,96 Q128,52 164,96 Q168,140 128,146 Q88,140 92,96 Z", fill="#4e2f6e"))
    svg.add(path("M98,98 Q128,62 158,98 Q160,134 128,138 Q96,134 98,98 Z", fill="#2a1838", stroke=None))
    glow = 1.3 if mode == "attack" and frame >= 1 else 1.0
    for ex in (112, 144):
        g = svg.radial([("0%", "#fffaf0"), ("60%", GOLD_LIGHT), ("100%", GOLD_LIGHT, 0)])
        svg.add(circle(ex, 104, 14 * glow, fill=g, stroke=None))
        svg.add(ellipse(ex, 104, 6 * glow, 8 * glow, fill=GOLD_LIGHT, stroke=INK, sw=SW_HALF))
    if mode == "attack" and frame >= 1:
        svg.add(poly([(108, 122), (116, 130), (124, 122), (132, 130), (140, 122), (148, 130), (144, 134),
                      (112, 134)], fill="#7a1f28", sw=SW_HALF))
    # a paper charm tied on the chest, the ghost's mark
    svg.add(path("M128,146 L120,170 L136,170 Z", fill="#c3cfdb", sw=SW_HALF))
    svg.close_group()
    return svg.text()


# ---------------------------------------------------------------- Fox

FUR = ("#f0a24a", "#e08a2e", "#b9661c")


def _tails(svg, base_x, base_y, spread, wag, direction=1, tips=True):
    for k, a in enumerate((-spread, 0, spread)):
        ang = math.radians(-60 + a + wag * (1 if k % 2 else -1)) if direction == 1 else math.radians(-120 - a - wag)
        ex = base_x + 70 * math.cos(ang)
        ey = base_y + 70 * math.sin(ang)
        cx = base_x + 50 * math.cos(ang + 0.5 * direction)
        cy = base_y + 50 * math.sin(ang + 0.5 * direction)
        svg.add(path(f"M{f(base_x)},{f(base_y)} Q{f(cx)},{f(cy)} {f(ex)},{f(ey)}", stroke=INK, sw=30))
        svg.add(path(f"M{f(base_x)},{f(base_y)} Q{f(cx)},{f(cy)} {f(ex)},{f(ey)}", stroke=FUR[1], sw=18))
        if tips:
            svg.add(circle(ex, ey, 11, fill=PAPER_LIGHT, sw=SW_HALF + 1))


def fox(view, frame=0, mode="walk"):
    svg = Svg(256, 256)
    shadow(svg, rx=64 if view == "side" else 48)
    bob = WALK_BOB[frame % 4] if mode == "walk" else 0
    if mode == "end":
        bob = (0, -6, 0, -6, -10, -14)[frame]
    svg.open_group(f"translate(0 {bob})")
    if view == "side":
        wag = (0, 8, 0, -8)[frame % 4]
        _tails(svg, 176, 160, 18, wag)
        # legs stepping
        steps = ((-10, 10), (0, 0), (10, -10), (0, 0))[frame % 4] if mode == "walk" else (0, 0)
        for i, x in enumerate((100, 116, 156, 172)):
            dx = steps[i % 2]
            svg.add(path(f"M{x},176 L{x + dx},{210 - bob}", stroke=INK, sw=14))
            svg.add(path(f"M{x},176 L{x + dx},{210 - bob}", stroke=FUR[2], sw=6))
        body = svg.linear([("0%", FUR[0]), ("100%", FUR[2])])
        svg.add(ellipse(138, 164, 54, 28, fill=body))
        svg.add(path("M96,168 Q112,186 132,180", stroke=PAPER_LIGHT, sw=8))
        # head facing left
        svg.add(path("M84,112 L92,78 L108,108 Z", fill=FUR[1]))
        svg.add(path("M104,110 L120,82 L126,116 Z", fill=FUR[1]))
        svg.add(path("M88,104 L93,88 L100,104 Z", fill=INK, stroke=None, opacity=0.6))
        svg.add(path("M112,126 C112,104 90,102 78,112 L48,138 Q60,148 82,150 C100,152 112,142 112,126 Z",
                     fill=FUR[1]))
        svg.add(path("M50,138 Q64,150 84,150 Q76,138 60,136 Z", fill=PAPER_LIGHT, sw=SW_HALF))
        svg.add(circle(48, 136, 5, fill=INK, stroke=None))
        svg.add(path("M80,122 Q86,118 92,122", stroke=INK, sw=SW_HALF + 0.5))
    else:
        front = view == "down"
        wag = (0, 10, 0, -10)[frame % 4] if mode in ("walk", "idle") else (0, 14, -14, 14, -14, 0)[frame]
        # tails fan out behind
        # three tails fanning up to the right behind the body
        for k, a in enumerate((-18, -48, -78)):
            ang = math.radians(a + wag * (1 if k % 2 else -0.6))
            bx, by = 146, 190
            ex, ey = bx + 74 * math.cos(ang), by + 74 * math.sin(ang)
            cx, cy = bx + 50 * math.cos(ang + 0.5), by + 50 * math.sin(ang + 0.5)
            svg.add(path(f"M{bx},{by} Q{f(cx)},{f(cy)} {f(ex)},{f(ey)}", stroke=INK, sw=30))
            svg.add(path(f"M{bx},{by} Q{f(cx)},{f(cy)} {f(ex)},{f(ey)}", stroke=FUR[1], sw=18))
            svg.add(circle(ex, ey, 11, fill=PAPER_LIGHT, sw=SW_HALF + 1))
        if mode == "walk":
            fl, fr = ((212, 204), (208, 208), (204, 212), (208, 208))[frame % 4]
        else:
            fl = fr = 208
        for x, y in ((108, fl), (148, fr)):
            svg.add(ellipse(x, y - bob, 13, 9, fill=FUR[2]))
        body = svg.linear([("0%", FUR[0]), ("100%", FUR[2])])
        svg.add(path("M96,200 C92,170 104,140 128,140 C152,140 164,170 160,200 Q128,210 96,200 Z", fill=body))
        if front:
            svg.add(path("M112,150 Q128,196 144,150 Q128,160 112,150 Z", fill=PAPER_LIGHT, sw=SW_HALF))
        # head
        svg.add(path("M96,104 L92,62 L120,90 Z", fill=FUR[1]))
        svg.add(path("M160,104 L164,62 L136,90 Z", fill=FUR[1]))
        svg.add(path("M100,96 L98,74 L112,90 Z", fill=INK, stroke=None, opacity=0.6))
        svg.add(path("M156,96 L158,74 L144,90 Z", fill=INK, stroke=None, opacity=0.6))
        svg.add(path("M128,84 C156,84 168,104 162,120 C156,138 140,146 128,150 C116,146 100,138 94,120 "
                     "C88,104 100,84 128,84 Z", fill=FUR[1]))
        if front:
            # white cheeks and muzzle, a small nose and a closed smile
            svg.add(ellipse(128, 132, 22, 14, fill=PAPER_LIGHT, sw=SW_HALF))
            svg.add(ellipse(128, 124, 6, 4.5, fill=INK, stroke=None))
            svg.add(path("M120,134 Q124,139 128,134 Q132,139 136,134", stroke=INK, sw=SW_HALF - 0.5))
            happy = mode == "end" and frame >= 1
            for ex in (112, 144):
                if happy:
                    svg.add(path(f"M{ex - 7},{116} Q{ex},{108} {ex + 7},{116}", stroke=INK, sw=SW_HALF))
                elif mode == "idle" and frame == 2:
                    svg.add(line(ex - 6, 114, ex + 6, 114, stroke=INK, sw=SW_HALF))
                else:
                    svg.add(ellipse(ex, 114, 4.5, 6, fill=INK, stroke=None))
                    svg.add(circle(ex - 1.5, 111.5, 1.5, fill="#ffffff", stroke=None))
        else:
            svg.add(path("M112,100 Q128,94 144,100", stroke=FUR[2], sw=SW_HALF))
    svg.close_group()
    if mode == "end" and frame >= 2:
        # gold sparkles and a heart of light rising between fox and girl
        hy = 60 - (frame - 2) * 8
        svg.add(path(f"M128,{hy + 18} C100,{hy} 112,{hy - 18} 128,{hy - 4} C144,{hy - 18} 156,{hy} 128,{hy + 18} Z",
                     fill="#ef8a80", sw=SW_HALF))
        for x, y in ((56, 64), (204, 60), (44, 124), (214, 118))[:frame - 1]:
            _sparkle(svg, x, y, 9)
    return svg.text()


# ---------------------------------------------------------------- Talisman (bujeok)

def bujeok(frame=0):
    svg = Svg(256, 256)
    shadow(svg, rx=34, ry=8)
    dy = (0, -4, -6, -3)[frame]
    tilt = (-3, 0, 3, 0)[frame]
    svg.open_group(f"translate(0 {dy}) rotate({tilt} 128 128)")
    g = svg.radial([("0%", GOLD_LIGHT, 0.6), ("100%", GOLD_LIGHT, 0)])
    svg.add(ellipse(128, 124, 74, 96, fill=g, stroke=None))
    paper = svg.linear([("0%", "#f7e08a"), ("100%", "#e8c25a")])
    svg.add(rect(96, 40, 64, 168, rx=3, fill=paper))
    # the seal pattern in red: a sun circle, a ladder of strokes, a spiral tail
    svg.add(circle(128, 70, 14, fill="none", stroke=SEAL, sw=SW_HALF + 1))
    svg.add(circle(128, 70, 4, fill=SEAL, stroke=None))
    svg.add(line(128, 88, 128, 176, stroke=SEAL, sw=SW_HALF + 1))
    for y in (100, 116, 132):
        svg.add(line(110, y, 146, y, stroke=SEAL, sw=SW_HALF + 1))
    svg.add(path("M110,148 L146,160 L110,172", stroke=SEAL, sw=SW_HALF + 1))
    svg.add(path("M120,186 Q128,198 136,186 Q128,178 124,188", stroke=SEAL, sw=SW_HALF))
    # the shimmer: a pale band that slides down the paper
    by = 48 + frame * 40
    svg.add(poly([(98, by + 14), (158, by - 6), (158, by + 6), (98, by + 26)], fill="#fffaf0", stroke=None,
                 opacity=0.65))
    svg.close_group()
    if frame in (1, 3):
        _sparkle(svg, 168 if frame == 1 else 88, 60 if frame == 1 else 150, 8)
    return svg.text()


def build(out):
    rows = []

    def put(name, text, slot, note=""):
        out(f"Image/pieces/{name}.svg", text)
        rows.append((f"Image/pieces/{name}.svg", slot, "256x256", note))

    for k in range(2):
        put(f"tisa/idle_{k}", tisa("down", k, "idle"), "Anim/pieces/tisa Idle", "front, blink on 1")
    for k in range(4):
        put(f"tisa/side_walk_{k}", tisa("side", k), "Anim/pieces/tisa RightWalk",
            "side walk facing left at rotation 0")
        put(f"tisa/up_walk_{k}", tisa("up", k), "Anim/pieces/tisa UpWalk", "back view")
        put(f"tisa/down_walk_{k}", tisa("down", k), "Anim/pieces/tisa DownWalk", "front view")
    for k in range(6):
        put(f"tisa/clear_{k}", tisa("down", k, "clear"), "Anim/pieces/tisa Clear", "goal: arms up, sparkles")
    for name, fn in (("monster_b", monster_b), ("monster_f", monster_f), ("monster_g", monster_g)):
        for k in range(2):
            put(f"{name}/idle_{k}", fn("idle", k), f"Anim/pieces/{name} Idle")
        for k in range(4):
            put(f"{name}/move_{k}", fn("move", k), f"Anim/pieces/{name} Move")
        for k in range(4 if name != "monster_f" else 3):
            put(f"{name}/attack_{k}", fn("attack", k), f"Anim/pieces/{name} Attack")
    for k in range(3):
        put(f"fox/idle_{k}", fox("down", k, "idle"), "Anim/pieces/fox Idle", "front, tails swish")
    for k in range(4):
        put(f"fox/side_walk_{k}", fox("side", k), "Anim/pieces/fox RightWalk", "facing left at rotation 0")
        put(f"fox/up_walk_{k}", fox("up", k), "Anim/pieces/fox UpWalk", "back view")
        put(f"fox/down_walk_{k}", fox("down", k), "Anim/pieces/fox DownWalk", "front view")
    for k in range(6):
        put(f"fox/end_{k}", fox("down", k, "end"), "Anim/pieces/fox End", "meeting: happy, heart of light")
    for k in range(4):
        put(f"bujeok/idle_{k}", bujeok(k), "Anim/pieces/bujeok Idle", "talisman shimmer")
    return rows
