"""The story's figures: 720 x 1080 pictures on transparent ground, feet on y = 1040, laid
over a page (the heroine at the left, the others at the right). Piece colours are the
fixed ones of STYLE.md, so a figure in a story is the piece on the board.
"""

import math

import story_kit as k
from story_kit import DETAIL, GOLD_LIGHT, HIGHLIGHT, INK, LINE, P, m, mix

FW, FH = 720, 1080
FOOT = 1040
SKIN = "#f6d9bf"
BLUSH = "#f0a0a0"

FIGURES = {}


def figure(fn):
    FIGURES[fn.__name__] = fn
    return fn


def canvas():
    return k.Svg(FW, FH, k.Tone())


def ground_shadow(s, cx=360, rx=220, ry=26):
    s.ellipse(cx, FOOT, rx, ry, fill=INK, opacity=0.18)


def eye(s, x, y, r, look=(0, 0), lid=False):
    """A big round storybook eye with a paper-white glint."""
    s.ellipse(x, y, r * 0.8, r, fill=INK)
    s.circle(x - r * 0.28 + look[0], y - r * 0.35 + look[1], r * 0.3, fill=HIGHLIGHT)
    if lid:
        s.path("M %s Q %s %s" % (P(x - r, y - r * 0.7), P(x, y - r * 1.2), P(x + r, y - r * 0.7)), stroke=INK,
               width=LINE)


def closed_eye(s, x, y, r):
    s.path("M %s Q %s %s" % (P(x - r, y), P(x, y + r * 0.7), P(x + r, y)), stroke=INK, width=LINE + 1)


def tisa_parts(s, pose="stand"):
    """Tisa: round head, long braid with a red ribbon, yellow jacket, red A-line skirt.
    pose: "stand" (hands low, open), "wave" (right hand up), "run" (braid flying, one foot
    up), "wow" (astonished, mouth open)."""
    hair, jacket, skirt = "#2e2220", "#f2c14e", "#c8323c"
    ground_shadow(s, rx=170)
    # braid hangs behind the right shoulder (flies out when running)
    if pose == "run":
        braid = "M 430 250 Q 560 250 640 200"
        tip = (640, 200)
    else:
        braid = "M 440 300 Q 500 460 470 640"
        tip = (470, 640)
    s.path(braid, stroke=INK, width=44 + 2 * LINE)
    s.path(braid, stroke=hair, width=44)
    s.path(braid, stroke=mix(hair, "#ffffff", 0.2), width=DETAIL, opacity=0.8)
    s.path("M %s l -24 -18 l 0 36 Z M %s l 24 -18 l 0 36 Z" % (P(*tip), P(*tip)), fill=skirt, stroke=INK)
    # legs and shoes
    lx = (-40, 40) if pose != "run" else (-70, 60)
    for i, dx in enumerate(lx):
        ly = 1010 if not (pose == "run" and i == 1) else 960
        s.path("M %s L %s" % (P(360 + dx * 0.6, 880), P(360 + dx, ly - 30)), stroke=INK, width=44 + 2 * LINE)
        s.path("M %s L %s" % (P(360 + dx * 0.6, 880), P(360 + dx, ly - 30)), stroke="#fbf6ea", width=44)
        s.path("M %s q 30 -34 64 -4 q 10 20 -10 30 l -54 0 Z" % P(360 + dx - 34, ly), fill="#5a4a6e", stroke=INK)
    # skirt (A-line) with a hem band
    s.path("M 270 560 L 450 560 Q 560 800 590 920 Q 360 960 130 920 Q 160 800 270 560 Z",
           fill=s.linear(0, 560, 0, 940, [(0, mix(skirt, "#ffffff", 0.12)), (1, skirt)]), stroke=INK)
    s.path("M 300 620 Q 280 780 240 920 M 420 620 Q 440 780 480 920 M 360 620 L 360 940",
           stroke=mix(skirt, INK, 0.35), width=DETAIL)
    # arms and sleeves
    if pose == "wave":
        s.path("M 470 430 Q 560 380 590 250", stroke=INK, width=70 + 2 * LINE)
        s.path("M 470 430 Q 560 380 590 250", stroke=jacket, width=70)
        s.path("M 590 250 l 0 -6", stroke="#c8323c", width=70)
        s.circle(596, 212, 34, fill=SKIN, stroke=INK)
    else:
        s.path("M 480 430 Q 540 520 540 620", stroke=INK, width=70 + 2 * LINE)
        s.path("M 480 430 Q 540 520 540 620", stroke=jacket, width=70)
        s.circle(544, 660, 32, fill=SKIN, stroke=INK)
    lx2 = 180 if pose != "run" else 150
    s.path("M 240 430 Q 190 520 %s 620" % lx2, stroke=INK, width=70 + 2 * LINE)
    s.path("M 240 430 Q 190 520 %s 620" % lx2, stroke=jacket, width=70)
    s.circle(lx2 - 4, 660, 32, fill=SKIN, stroke=INK)
    cuffs = ((lx2 - 2, 618),) if pose == "wave" else ((544, 618), (lx2 - 2, 618))
    for x, y in cuffs:
        s.path("M %s l 66 0" % P(x - 33, y), stroke="#c8323c", width=12)
    # the jacket (jeogori) with its white collar and red ribbon
    s.path("M 250 400 Q 360 360 470 400 L 500 590 Q 360 620 220 590 Z", fill=jacket, stroke=INK)
    s.path("M 300 392 L 380 520 L 420 392", stroke="#fbf6ea", width=22)
    s.path("M 300 392 L 380 520 L 420 392", stroke=INK, width=DETAIL)
    s.path("M 380 520 q 40 10 60 70 l -30 6 Z M 380 520 q -10 40 -40 80 l 24 10 Z", fill="#c8323c", stroke=INK)
    s.ellipse(300, 440, 30, 14, fill=HIGHLIGHT, opacity=0.5)
    # head
    s.circle(360, 250, 160, fill=SKIN, stroke=INK)
    s.path("M 200 250 Q 190 80 360 80 Q 530 80 520 250 Q 500 170 420 150 Q 390 200 300 200 Q 240 200 200 250 Z",
           fill=hair, stroke=INK)
    s.path("M 360 90 Q 380 130 420 150", stroke=mix(hair, "#ffffff", 0.25), width=DETAIL)
    s.ellipse(270, 130, 40, 16, fill=HIGHLIGHT, opacity=0.35)
    eye(s, 300, 265, 24)
    eye(s, 420, 265, 24)
    s.ellipse(270, 320, 26, 14, fill=BLUSH, opacity=0.6)
    s.ellipse(450, 320, 26, 14, fill=BLUSH, opacity=0.6)
    if pose == "wow":
        s.ellipse(360, 345, 26, 32, fill="#9c2a30", stroke=INK, width=LINE)
    elif pose == "run":
        s.path("M 330 330 Q 360 370 390 330 Z", fill="#9c2a30", stroke=INK, width=DETAIL + 1)
    else:
        s.path("M 330 330 Q 360 356 390 330", stroke=INK, width=LINE)


@figure
def tisa():
    s = canvas()
    tisa_parts(s)
    return s


def fox_parts(s, tails=3):
    """Hodu sitting: low orange body, white chest, pointed ears, tails fanning up behind."""
    fur, cream, dark = "#e08a2e", "#fbf6ea", "#b86a22"
    ground_shadow(s, rx=240)
    tips = {3: ((90, 620), (600, 300), (660, 640)),
            4: ((80, 680), (110, 400), (600, 300), (660, 640))}[tails]
    bx, by = 360, 930
    for tx, ty in tips:
        ang = math.degrees(math.atan2(ty - by, tx - bx))
        length = math.hypot(tx - bx, ty - by)
        s.path(k.leaf_d(bx, by, length, ang, 0.26), fill=s.linear(bx, by, tx, ty, [(0, dark), (0.7, fur)]),
               stroke=INK)
        a = math.radians(ang)
        sx, sy = bx + math.cos(a) * length * 0.7, by + math.sin(a) * length * 0.7
        s.path(k.leaf_d(sx, sy, length * 0.3, ang, 0.55), fill=cream, stroke=INK)
    # body, sitting
    s.path("M 230 1030 Q 170 800 260 640 Q 360 560 460 640 Q 540 800 500 1030 Z", fill=fur, stroke=INK)
    s.path("M 290 1020 Q 250 820 300 690 Q 360 650 420 690 Q 460 820 440 1020 Z", fill=cream, stroke=INK)
    # front legs and paws
    for x in (300, 430):
        s.path("M %s L %s" % (P(x, 800), P(x, 1010)), stroke=INK, width=56 + 2 * LINE)
        s.path("M %s L %s" % (P(x, 800), P(x, 1010)), stroke=fur, width=56)
        s.ellipse(x, 1020, 40, 20, fill=cream, stroke=INK)
    # head
    s.path("M 220 330 L 250 140 L 340 270 Z", fill=fur, stroke=INK)
    s.path("M 500 330 L 470 140 L 380 270 Z", fill=fur, stroke=INK)
    s.path("M 245 300 L 258 190 L 315 275 Z M 475 300 L 462 190 L 405 275 Z", fill="#5a3a2a")
    s.path("M 200 400 Q 200 260 360 250 Q 520 260 520 400 Q 520 520 360 600 Q 200 520 200 400 Z", fill=fur,
           stroke=INK)
    s.path("M 230 450 Q 300 440 360 520 Q 420 440 490 450 Q 460 560 360 600 Q 260 560 230 450 Z", fill=cream,
           stroke=INK)
    s.ellipse(360, 520, 22, 16, fill=INK)
    # sly half-closed eyes with gold irises
    for x, sgn in ((290, -1), (430, 1)):
        s.path("M %s Q %s %s Q %s %s Z" % (P(x - 40, 400), P(x, 370), P(x + 40, 400), P(x, 420), P(x - 40, 400)),
               fill=GOLD_LIGHT, stroke=INK)
        s.ellipse(x + sgn * 4, 400, 8, 16, fill=INK)
        s.path("M %s Q %s %s" % (P(x - 46, 394), P(x, 362), P(x + 46, 394)), stroke=INK, width=LINE + 2)
    s.path("M 320 560 Q 360 580 400 556", stroke=INK, width=LINE)
    s.ellipse(270, 310, 40, 16, fill=HIGHLIGHT, opacity=0.4)


@figure
def fox():
    s = canvas()
    fox_parts(s, 3)
    return s


@figure
def fox4():
    s = canvas()
    fox_parts(s, 4)
    return s


@figure
def dokkaebi():
    s = canvas()
    body, belly, horn = "#3d4e8a", "#6f82c0", "#f0e2c0"
    ground_shadow(s, rx=280)
    # the studded club, held up at the right
    s.path("M 560 760 L 640 360 L 700 370 L 620 770 Z", fill="#8a5a3b", stroke=INK)
    s.path(k.many_dots([(650, 420, 12), (636, 500, 12), (622, 580, 12), (672, 460, 10)]), fill=horn, stroke=INK,
           width=DETAIL)
    # squat body
    s.path("M 110 1020 Q 60 700 200 560 Q 360 470 520 560 Q 660 700 610 1020 Z", fill=body, stroke=INK)
    s.path("M 220 1000 Q 190 780 260 680 Q 360 640 460 680 Q 530 780 500 1000 Z", fill=belly, stroke=INK)
    s.path("M 270 760 Q 360 790 450 760 M 260 860 Q 360 890 460 860", stroke=mix(belly, INK, 0.3), width=DETAIL)
    # tiger-skin loincloth band
    s.path("M 150 900 Q 360 960 570 900 L 580 980 Q 360 1040 140 980 Z", fill="#e0a526", stroke=INK)
    s.path("M 220 930 l 20 50 M 320 950 l 10 56 M 420 950 l -6 56 M 510 930 l -20 50", stroke=INK, width=LINE + 2)
    # arms
    s.path("M 150 640 Q 70 740 110 830", stroke=INK, width=70 + 2 * LINE)
    s.path("M 150 640 Q 70 740 110 830", stroke=body, width=70)
    s.path("M 560 640 Q 620 700 600 760", stroke=INK, width=70 + 2 * LINE)
    s.path("M 560 640 Q 620 700 600 760", stroke=body, width=70)
    s.circle(116, 850, 40, fill=body, stroke=INK)
    s.circle(600, 770, 40, fill=body, stroke=INK)
    # head with two hooked horns
    s.path("M 230 330 Q 180 200 230 120 Q 250 230 290 300 Z", fill=horn, stroke=INK)
    s.path("M 490 330 Q 540 200 490 120 Q 470 230 430 300 Z", fill=horn, stroke=INK)
    s.path("M 160 460 Q 160 290 360 280 Q 560 290 560 460 Q 560 600 360 620 Q 160 600 160 460 Z", fill=body,
           stroke=INK)
    s.path("M 180 400 Q 260 330 320 390 M 400 390 Q 460 330 540 400", stroke="#2a3660", width=12)
    eye(s, 280, 430, 34)
    eye(s, 440, 430, 34)
    # the big grinning mouth with tusks
    s.path("M 230 510 Q 360 620 490 510 Q 360 560 230 510 Z", fill="#8a2a3a", stroke=INK)
    s.path("M 260 520 L 272 470 L 292 528 Z M 460 520 L 448 470 L 428 528 Z", fill=horn, stroke=INK)
    s.ellipse(230, 340, 40, 16, fill=HIGHLIGHT, opacity=0.35)
    return s


def leafling_one(s, x, y, r, flip=1, eye_look=0):
    body, leaf = "#6a9a3a", "#a7c957"
    s.ellipse(x, y + r * 0.95, r * 0.9, r * 0.16, fill=INK, opacity=0.18)
    for sgn in (-1, 1):
        lx = x + sgn * r * 0.45
        s.path(k.leaf_d(lx, y - r * 0.75, r * 0.9, -90 + sgn * 30, 0.3), fill=leaf, stroke=INK)
        s.path("M %s l %s" % (P(lx, y - r * 0.75), P(sgn * r * 0.35, -r * 0.6)), stroke=mix(leaf, INK, 0.35),
               width=DETAIL)
    s.circle(x, y, r, fill=s.radial(x - r * 0.3, y - r * 0.3, r * 1.4, [(0, "#8cc05a"), (1, body)]), stroke=INK)
    s.circle(x, y - r * 0.1, r * 0.42, fill="#fbf6ea", stroke=INK)
    s.circle(x + eye_look * r * 0.12, y - r * 0.08, r * 0.22, fill=INK)
    s.circle(x - r * 0.08 + eye_look * r * 0.12, y - r * 0.18, r * 0.08, fill=HIGHLIGHT)
    s.path("M %s Q %s %s" % (P(x - r * 0.2, y + r * 0.5), P(x, y + r * 0.62), P(x + r * 0.2, y + r * 0.5)),
           stroke=INK, width=LINE)
    for sgn in (-1, 1):
        s.ellipse(x + sgn * r * 0.45, y + r * 0.95, r * 0.25, r * 0.12, fill=body, stroke=INK)
    _ = flip


@figure
def leafling():
    s = canvas()
    leafling_one(s, 470, 640, 130, eye_look=-1)
    leafling_one(s, 230, 820, 150, eye_look=1)
    leafling_one(s, 520, 920, 110, eye_look=-1)
    return s


@figure
def chorong():
    s = canvas()
    body, hood, eyes = "#7b4f9e", "#4e2f6e", "#f6d36b"
    s.ellipse(360, 1000, 180, 22, fill=INK, opacity=0.12)
    # the ghost body with its wavy tail
    d = ("M 200 420 Q 200 220 360 220 Q 520 220 520 420 L 540 760 Q 520 860 450 820 Q 420 900 360 860 "
         "Q 320 960 270 880 Q 200 900 190 800 Z")
    s.path(d, fill=s.linear(0, 220, 0, 900, [(0, mix(body, "#ffffff", 0.15)), (1, body)]), stroke=INK)
    s.path("M 220 560 Q 150 620 170 700 M 500 560 Q 570 620 550 700", stroke=INK, width=46 + 2 * LINE)
    s.path("M 220 560 Q 150 620 170 700 M 500 560 Q 570 620 550 700", stroke=body, width=46)
    # the hood
    s.path("M 170 470 Q 160 160 360 150 Q 560 160 550 470 Q 520 330 360 320 Q 200 330 170 470 Z", fill=hood,
           stroke=INK)
    s.path("M 360 150 Q 420 110 460 60 Q 470 140 440 190", fill=hood, stroke=INK)
    s.path("M 200 400 Q 360 300 520 400 Q 520 560 360 580 Q 200 560 200 400 Z", fill="#2a1a3a", stroke=INK)
    # lantern-gold eyes with a soft glow
    for x in (300, 420):
        s.circle(x, 450, 54, fill=s.radial(x, 450, 54, [(0, eyes, 0.6), (1, eyes, 0)]))
        s.ellipse(x, 450, 24, 30, fill=eyes, stroke=INK)
        s.circle(x - 6, 440, 7, fill=HIGHLIGHT)
    s.path("M 340 520 Q 360 534 380 520", stroke=eyes, width=LINE)
    s.ellipse(260, 220, 50, 18, fill=HIGHLIGHT, opacity=0.35)
    return s


@figure
def talisman():
    s = canvas()
    s.circle(360, 520, 340, fill=s.radial(360, 520, 340, [(0, GOLD_LIGHT, 0.55), (1, GOLD_LIGHT, 0)]))
    s.ellipse(360, 1000, 140, 18, fill=INK, opacity=0.12)
    m.talisman(s, 360, 160, 240, 700, -4, paper="#f2d36b", mark="#b8322a")
    sparks = " ".join("M %s l 0 -24 M %s l -12 0 l 24 0" % (P(x, y), P(x, y - 12))
                      for x, y in ((160, 300), (580, 420), (200, 800), (540, 860)))
    s.path(sparks, stroke="#e0a526", width=LINE)
    return s


@figure
def portal():
    s = canvas()
    k.cloud_ring(s, 360, 560, 230)
    s.ellipse(360, 1000, 200, 20, fill=INK, opacity=0.12)
    return s


@figure
def houselord():
    s = canvas()
    robe, skin = "#f4f0ea", "#e8cdb0"
    ground_shadow(s, rx=300)
    # a huge old man: the figure fills the canvas; robe, long beard, sleepy kind eyes
    s.path("M 40 1040 Q 40 640 200 560 Q 360 520 520 560 Q 680 640 680 1040 Z",
           fill=s.linear(0, 540, 0, 1040, [(0, robe), (1, "#d8d0c4")]), stroke=INK)
    s.path("M 250 560 L 360 760 L 470 560", stroke="#9a8a78", width=DETAIL + 2)
    s.path("M 200 1040 Q 220 800 280 700 M 520 1040 Q 500 800 440 700", stroke="#c8bcae", width=DETAIL)
    s.path("M 120 700 Q 140 900 260 960 L 460 960 Q 580 900 600 700 Q 560 860 360 880 Q 160 860 120 700 Z",
           fill="#e8e0d4", stroke=INK)
    s.circle(360, 330, 190, fill=skin, stroke=INK)
    # white hair tuft and topknot
    s.path("M 190 300 Q 200 170 360 150 Q 520 170 530 300 Q 480 220 360 220 Q 240 220 190 300 Z", fill=robe,
           stroke=INK)
    s.ellipse(360, 130, 50, 40, fill=robe, stroke=INK)
    s.rect(340, 80, 40, 30, fill="#3b2a20", rx=8)
    # bushy brows and kind half-open eyes
    s.path("M 230 290 Q 290 250 330 290 M 390 290 Q 430 250 490 290", stroke=robe, width=26)
    s.path("M 230 290 Q 290 250 330 290 M 390 290 Q 430 250 490 290", stroke=INK, width=DETAIL)
    for x in (290, 430):
        s.path("M %s Q %s %s Q %s %s Z" % (P(x - 34, 330), P(x, 306), P(x + 34, 330), P(x, 346), P(x - 34, 330)),
               fill=INK)
        s.circle(x - 8, 324, 6, fill=HIGHLIGHT)
    s.ellipse(360, 400, 34, 26, fill=mix(skin, "#c08070", 0.4), stroke=INK)
    # the long beard down the chest
    s.path("M 220 410 Q 230 560 300 700 Q 340 820 360 900 Q 380 820 420 700 Q 490 560 500 410 Q 440 470 360 460 "
           "Q 280 470 220 410 Z", fill="#fbf8f2", stroke=INK)
    s.path("M 300 500 Q 320 640 360 800 M 420 500 Q 400 640 360 800 M 360 480 L 360 860",
           stroke="#c8c0b4", width=DETAIL)
    s.path("M 300 440 Q 360 470 420 440", stroke=INK, width=LINE)
    s.ellipse(290, 200, 50, 18, fill=HIGHLIGHT, opacity=0.4)
    return s


@figure
def rabbit():
    s = canvas()
    fur, inner = "#fbf6ea", "#f3c1cf"
    ground_shadow(s, rx=200)
    # tall proud ears
    for x, a in ((290, -8), (430, 10)):
        s.group_open("translate(%s) rotate(%s)" % (P(x, 300).replace(" ", ","), a))
        s.path("M -46 0 Q -60 -200 0 -260 Q 60 -200 46 0 Z", fill=fur, stroke=INK)
        s.path("M -22 -20 Q -30 -180 0 -220 Q 30 -180 22 -20 Z", fill=inner)
        s.group_close()
    # body standing upright, the pestle held across
    s.path("M 200 1020 Q 160 700 260 560 Q 360 500 460 560 Q 560 700 520 1020 Z", fill=fur, stroke=INK)
    s.path("M 280 980 Q 260 780 300 680 Q 360 650 420 680 Q 460 780 440 980 Z", fill="#f1ece2", stroke=INK,
           width=DETAIL)
    for x in (280, 440):
        s.ellipse(x, 1020, 70, 28, fill=fur, stroke=INK)
    s.path("M 150 900 L 600 470", stroke=INK, width=40 + 2 * LINE)
    s.path("M 150 900 L 600 470", stroke="#a87550", width=40)
    s.path("M 560 500 L 640 420", stroke=INK, width=70 + 2 * LINE)
    s.path("M 560 500 L 640 420", stroke="#8a5a3b", width=70)
    for x, y in ((300, 740), (450, 620)):
        s.circle(x, y, 40, fill=fur, stroke=INK)
    # head
    s.ellipse(360, 400, 170, 150, fill=fur, stroke=INK)
    eye(s, 300, 390, 22)
    eye(s, 420, 390, 22)
    s.path("M 340 450 L 380 450 L 360 470 Z", fill=inner, stroke=INK, width=DETAIL)
    s.path("M 360 470 Q 340 500 320 486 M 360 470 Q 380 500 400 486", stroke=INK, width=LINE)
    s.ellipse(270, 450, 26, 14, fill=BLUSH, opacity=0.5)
    s.ellipse(450, 450, 26, 14, fill=BLUSH, opacity=0.5)
    return s


@figure
def tiger():
    s = canvas()
    fur, stripe, cream = "#d9963e", INK, "#fbf6ea"
    ground_shadow(s, rx=260)
    # the tail curled round in front, a little scared
    s.path("M 520 960 Q 700 900 640 700 Q 620 640 580 660", stroke=INK, width=50 + 2 * LINE)
    s.path("M 520 960 Q 700 900 640 700 Q 620 640 580 660", stroke=fur, width=50)
    s.path("M 660 860 l -40 -10 M 670 780 l -44 0", stroke=stripe, width=LINE + 4)
    # sitting body
    s.path("M 170 1030 Q 130 760 240 620 Q 360 560 480 620 Q 590 760 550 1030 Z", fill=fur, stroke=INK)
    s.path("M 270 1010 Q 250 800 300 690 Q 360 660 420 690 Q 470 800 450 1010 Z", fill=cream, stroke=INK)
    st = []
    for y in (700, 790, 880, 960):
        st.append("M %s q 40 10 50 50" % P(170 + (1030 - y) * 0.05, y))
        st.append("M %s q -40 10 -50 50" % P(550 - (1030 - y) * 0.05, y))
    s.path(" ".join(st), stroke=stripe, width=LINE + 6)
    for x in (300, 420):
        s.path("M %s L %s" % (P(x, 860), P(x, 1010)), stroke=INK, width=60 + 2 * LINE)
        s.path("M %s L %s" % (P(x, 860), P(x, 1010)), stroke=fur, width=60)
        s.ellipse(x, 1020, 44, 22, fill=cream, stroke=INK)
    # head with ears laid back, worried brows, grey whiskers
    s.path("M 170 330 L 180 220 L 280 280 Z M 550 330 L 540 220 L 440 280 Z", fill=fur, stroke=INK)
    s.ellipse(360, 420, 210, 180, fill=fur, stroke=INK)
    s.ellipse(360, 500, 110, 80, fill=cream, stroke=INK)
    s.path("M 300 270 q 20 40 0 80 M 360 250 l 0 80 M 420 270 q -20 40 0 80 M 170 420 l 60 10 M 170 470 l 60 0 "
           "M 550 420 l -60 10 M 550 470 l -60 0", stroke=stripe, width=LINE + 4)
    for x in (285, 435):
        s.ellipse(x, 410, 30, 34, fill=cream, stroke=INK)
        s.circle(x, 418, 16, fill=INK)
        s.circle(x - 5, 410, 5, fill=HIGHLIGHT)
    s.path("M 240 360 L 320 380 M 480 360 L 400 380", stroke=INK, width=LINE + 2)
    s.ellipse(360, 470, 28, 18, fill="#5a3a2a", stroke=INK)
    s.path("M 320 530 Q 340 512 360 530 Q 380 512 400 530", stroke=INK, width=LINE)
    s.path("M 250 500 l -110 -20 M 250 520 l -110 10 M 470 500 l 110 -20 M 470 520 l 110 10", stroke="#b8b8b8",
           width=DETAIL + 1)
    return s


def grandmother(pose="stand"):
    """Grandmother (the videos only): white jacket, grey-blue skirt, white hair in a bun,
    a ladle in her hand when she waits at the door."""
    s = canvas()
    ground_shadow(s, rx=200)
    s.path("M 230 520 L 490 520 Q 580 800 600 1020 Q 360 1060 120 1020 Q 140 800 230 520 Z",
           fill=s.linear(0, 520, 0, 1030, [(0, "#8e9db0"), (1, "#6d7f8c")]), stroke=INK)
    s.path("M 300 560 Q 270 800 240 1020 M 420 560 Q 450 800 480 1020", stroke="#5d6c78", width=DETAIL)
    s.path("M 220 380 Q 360 340 500 380 L 520 560 Q 360 590 200 560 Z", fill="#f4f0ea", stroke=INK)
    s.path("M 300 372 L 370 480 L 420 372", stroke=INK, width=DETAIL)
    s.path("M 370 480 q 40 10 50 60 l -26 4 Z", fill="#7f6a9a", stroke=INK)
    s.path("M 230 400 Q 170 500 200 600", stroke=INK, width=64 + 2 * LINE)
    s.path("M 230 400 Q 170 500 200 600", stroke="#f4f0ea", width=64)
    s.circle(204, 630, 30, fill=SKIN, stroke=INK)
    if pose == "ladle":
        s.path("M 490 400 Q 580 480 560 540", stroke=INK, width=64 + 2 * LINE)
        s.path("M 490 400 Q 580 480 560 540", stroke="#f4f0ea", width=64)
        s.path("M 560 570 L 600 300", stroke=INK, width=14 + 2 * LINE)
        s.path("M 560 570 L 600 300", stroke="#a87550", width=14)
        s.ellipse(606, 280, 40, 26, fill="#a87550", stroke=INK)
        s.circle(560, 570, 30, fill=SKIN, stroke=INK)
    else:
        s.path("M 490 400 Q 550 500 520 600", stroke=INK, width=64 + 2 * LINE)
        s.path("M 490 400 Q 550 500 520 600", stroke="#f4f0ea", width=64)
        s.circle(516, 630, 30, fill=SKIN, stroke=INK)
    s.circle(360, 250, 140, fill=SKIN, stroke=INK)
    s.path("M 220 250 Q 220 110 360 105 Q 500 110 500 250 Q 470 170 360 165 Q 250 170 220 250 Z", fill="#e8e4dc",
           stroke=INK)
    s.circle(360, 100, 46, fill="#e8e4dc", stroke=INK)
    s.path("M 300 100 L 430 80", stroke="#b8322a", width=10)
    for x in (305, 415):
        closed_eye(s, x, 255, 24)
    s.path("M 270 300 q 20 10 30 0 M 420 300 q 20 10 30 0", stroke="#c8a890", width=DETAIL)
    s.path("M 330 320 Q 360 344 390 320", stroke=INK, width=LINE)
    s.ellipse(280, 300, 22, 12, fill=BLUSH, opacity=0.45)
    s.ellipse(440, 300, 22, 12, fill=BLUSH, opacity=0.45)
    return s


def tisa_pose(pose):
    s = canvas()
    tisa_parts(s, pose)
    return s
