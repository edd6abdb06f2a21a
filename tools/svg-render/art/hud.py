#!/usr/bin/env python3
"""Draws the board's own interface pieces that have no slot of the board art: the pause, hint
and controls buttons (round wooden buttons like the pop-up buttons, an ink pictogram on paper)
and the hint's double-press mark, into resources/Image/hud; and the endless mode's time bar
(trough, fill, frame) into resources/Image/endless. Rows for both folders go into
resources/Image/manifest.tsv (other rows are kept as they are).

    tools/svg-render/art/hud.py [RESOURCES_DIR]"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svgkit import (GOLD, GOLD_LIGHT, INK, PAPER, PAPER_AGED, PAPER_LIGHT, PAPER_SHADOW, SEAL, SW, Svg,  # noqa: E402
                    circle, line, path, poly, rect)

WOOD = ("#a87550", "#8a5a3b", "#6b4329")
JADE = ("#9fd3a8", "#4f9a6a", "#2f6b48")
OURS = ("Image/hud/", "Image/endless/")


def _round_button():
    svg = Svg(160, 160)
    svg.add(circle(80, 84, 70, fill=WOOD[1], sw=SW))
    face = svg.radial([("0%", PAPER_LIGHT), ("100%", PAPER_AGED)], cx="40%", cy="35%", r="70%")
    svg.add(circle(80, 80, 58, fill=face, sw=SW))
    return svg


def btn_pause():
    svg = _round_button()
    for x in (56, 90):
        svg.add(rect(x, 48, 16, 64, rx=6, fill=INK, stroke=INK, sw=2))
    return svg.text()


def btn_hint():
    """A paper lantern: the light that shows the way."""
    svg = _round_button()
    glow = svg.radial([("0%", GOLD_LIGHT, 0.9), ("100%", GOLD_LIGHT, 0)], r="50%")
    svg.add(circle(80, 82, 44, fill=glow, stroke=None))
    svg.add(rect(68, 36, 24, 8, rx=3, fill=INK, stroke=INK, sw=2))
    body = svg.linear([("0%", "#f8d77a"), ("100%", "#e0892f")])
    svg.add(path("M60,46 Q48,80 60,114 L100,114 Q112,80 100,46 Z", fill=body, sw=SW))
    for y in (62, 80, 98):
        svg.add(path(f"M58,{y} Q80,{y + 6} 102,{y}", stroke=SEAL, sw=3, opacity=0.7))
    svg.add(rect(66, 114, 28, 8, rx=3, fill=INK, stroke=INK, sw=2))
    svg.add(line(80, 122, 80, 132, stroke=INK, sw=4))
    return svg.text()


def btn_controls():
    """A pointing hand over a room tile: how the rooms are moved."""
    svg = _round_button()
    svg.add(rect(46, 44, 52, 52, rx=8, fill=PAPER, stroke=INK, sw=SW))
    svg.add(rect(58, 92, 20, 6, fill=PAPER_SHADOW, stroke=None))
    # the hand: a finger pressing the tile's corner, thumb and curled fingers
    svg.add(path("M92,84 L92,58 Q92,50 99,50 Q106,50 106,58 L106,78 L112,78 Q118,78 118,84 L120,84 Q126,84 126,90 "
                 "L126,112 Q126,124 114,124 L98,124 Q88,124 84,114 L76,98 Q73,91 80,89 Q86,88 92,96 Z",
                 fill=PAPER_LIGHT, sw=SW - 1))
    svg.add(line(106, 84, 106, 96, stroke=INK, sw=3))
    svg.add(line(116, 88, 116, 98, stroke=INK, sw=3))
    return svg.text()


def hint_double():
    """Two gold ripples with a pressing fingertip: press this room twice."""
    svg = Svg(160, 160)
    for r, o in ((62, 0.55), (42, 0.85)):
        svg.add(circle(80, 80, r, fill="none", stroke=GOLD, sw=10, opacity=o))
        svg.add(circle(80, 80, r, fill="none", stroke=INK, sw=2, opacity=o))
    svg.add(circle(80, 80, 16, fill=SEAL, sw=SW))
    for cx in (62, 98):
        svg.add(circle(cx, 28, 9, fill=GOLD_LIGHT, sw=3))
    return svg.text()


BAR_W, BAR_H = 860, 96


def bar_trough():
    """The dark groove the time runs in."""
    svg = Svg(BAR_W, BAR_H)
    svg.add(rect(8, 14, BAR_W - 16, BAR_H - 28, rx=34, fill=WOOD[2], sw=SW))
    inner = svg.linear([("0%", "#3d2a1c"), ("100%", "#5a3f2a")])
    svg.add(rect(22, 24, BAR_W - 44, BAR_H - 48, rx=24, fill=inner, stroke=None))
    return svg.text()


def bar_fill():
    """The time left: a band of jade light with a brighter crest (cut from the left by its fill)."""
    svg = Svg(BAR_W, BAR_H)
    band = svg.linear([("0%", JADE[0]), ("55%", JADE[1]), ("100%", JADE[2])])
    svg.add(rect(22, 24, BAR_W - 44, BAR_H - 48, rx=24, fill=band, stroke=None))
    svg.add(rect(40, 30, BAR_W - 80, 10, rx=5, fill="#e6f6e3", stroke=None, opacity=0.7))
    for x in range(90, BAR_W - 40, 90):
        svg.add(line(x, 28, x - 14, BAR_H - 28, stroke="#e6f6e3", sw=3, opacity=0.35))
    return svg.text()


def bar_frame():
    """The wooden rim over the groove, with a sand-glass knot at the left end."""
    svg = Svg(BAR_W, BAR_H)
    svg.add(rect(8, 14, BAR_W - 16, BAR_H - 28, rx=34, fill="none", stroke=INK, sw=SW))
    svg.add(rect(16, 20, BAR_W - 32, BAR_H - 40, rx=28, fill="none", stroke=WOOD[0], sw=4))
    # the sand glass
    svg.add(circle(40, 48, 36, fill=WOOD[1], sw=SW))
    svg.add(circle(40, 48, 27, fill=PAPER_LIGHT, sw=SW - 2))
    svg.add(poly([(28, 30), (52, 30), (40, 48), (52, 66), (28, 66), (40, 48)], fill=PAPER, sw=4))
    svg.add(poly([(33, 35), (47, 35), (40, 45)], fill=GOLD, stroke=None))
    svg.add(poly([(31, 64), (49, 64), (40, 56)], fill=GOLD, stroke=None))
    svg.add(line(26, 30, 54, 30, stroke=INK, sw=5))
    svg.add(line(26, 66, 54, 66, stroke=INK, sw=5))
    return svg.text()


def pictures():
    yield "Image/hud/btn_pause.svg", btn_pause(), "IngameUI pause button", "160x160", "opens the pause pop-up"
    yield "Image/hud/btn_hint.svg", btn_hint(), "BoardHint button", "160x160", "a paper lantern"
    yield "Image/hud/btn_controls.svg", btn_controls(), "pause pop-up: control pop-up", "160x160", ""
    yield "Image/hud/hint_double.svg", hint_double(), "BoardHint double-press mark", "160x160", "on the room to press twice"
    yield "Image/endless/bar_trough.svg", bar_trough(), "EndlessPlay bar: groove", "860x96", "under the fill"
    yield "Image/endless/bar_fill.svg", bar_fill(), "EndlessPlay.background", "860x96", "filled from the left"
    yield "Image/endless/bar_frame.svg", bar_frame(), "EndlessPlay bar: rim", "860x96", "over the fill"


def main():
    res = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..", "resources")
    rows = []
    for rel, text, slot, size, note in pictures():
        full = os.path.join(res, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)
        rows.append("\t".join((rel, slot, size, note)))
    manifest = os.path.join(res, "Image", "manifest.tsv")
    with open(manifest, encoding="utf-8") as f:
        lines = f.read().splitlines()
    kept = [ln for ln in lines if not ln.startswith(OURS)]
    with open(manifest, "w", encoding="utf-8") as f:
        f.write("\n".join(kept + rows) + "\n")


if __name__ == "__main__":
    main()
