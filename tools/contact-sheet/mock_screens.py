#!/usr/bin/env python3
"""Mock screens of the room board as a player sees it: a chapter background, the board tray
(tray_cell under every cell, tray_side along the outer edges, tray_corner at the corners),
rooms turned the way the board turns them, pieces, little walls and one-way markers, and the
corner markers placed and turned as the board places them (canvas centre on the board
corner, turned 45 / 135 / -45 / -135 degrees counter-clockwise).

    mock_screens.py --render TISA_SVG_RENDER [--resources DIR] [--out DIR] [--no-tray]

Writes mock-4x4-<w>x<h>.png and mock-7x5-<w>x<h>.png at 1280 x 720 and 1920 x 1080 (the
board window is 1400 x 660 design pixels centred on the screen; cells as the board sizes
them). Needs ImageMagick's convert. Nothing it writes is committed: run it again.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

# Cell tokens: "." a grid cell without a room (the tray shows), "X0"/"X1" a blocked cell,
# "C0"/"C1" a cloud, otherwise KIND:DOORS[:PIECE][+EXTRA]
#   KIND  w plain wood, s stuck bamboo, o one-way stone, f / n first / second half of a
#         side-by-side linked pair
#   DOORS one or two of U, D, L, R (the first is the wall's doorway)
#   PIECE tisa, b, f, g, fox, bujeok, goal, portal
#   EXTRA l = the second doorway closed by a little wall, k = the doorway locked
BOARDS = {
    "4x4": ("bg_c3_a", [
        "w:DR:tisa  w:LR       w:LD:b      .",
        "w:UD       .          s:UR        w:L:goal+k",
        "o:UD:f     w:UR+l     w:LR:fox    X0",
        "w:U        C0         w:L:portal  w:R:bujeok",
    ]),
    "7x5": ("bg_c7_a", [
        "w:DR:tisa  w:LR       w:LD        .          w:R:f       w:LR:bujeok w:L",
        "w:UD       X1         o:UD:b      .          f:D         n:U         w:UD",
        "w:UR       w:LR:fox   w:UL        .          s:UD        w:DR+l      w:UL:g",
        ".          .          .           .          w:U:portal  w:UR:goal   X0",
        "w:R:f      o:LR       w:LU        .          C1          w:LR        w:L",
    ]),
}

PIECES = {"tisa": "pieces/tisa/idle_0", "b": "pieces/monster_b/idle_0", "f": "pieces/monster_f/idle_0",
          "g": "pieces/monster_g/idle_0", "fox": "pieces/fox/idle_0", "bujeok": "pieces/bujeok/idle_0",
          "goal": "board/goal", "portal": "board/portal_idle_0"}

# Counter-clockwise turns that put the unturned bottom doorway on a side.
ONE_DOOR = {"D": 0, "U": 180, "L": -90, "R": 90}


def wall_for(kind, doors):
    """(picture, counter-clockwise turn) for a room's doorways, as the board picks them."""
    names = {"w": ("wall_0", "up_right_open", "up_down"), "s": ("sticked_wall", "sticked_up_right_open",
                                                               "sticked_up_down"),
             "o": ("oneway_wall", "oneway_up_right_open", "oneway_up_down")}
    if kind in ("f", "n"):
        which = "first" if kind == "f" else "second"
        door = {"U": "up", "D": "down", "L": "left", "R": "right"}[doors[0]]
        return f"link_{which}_{door}_0", 0
    one, corner, straight = names[kind]
    if len(doors) == 1:
        return one, ONE_DOOR[doors]
    pair = set(doors)
    if pair == {"U", "D"}:
        return straight, 0
    if pair == {"L", "R"}:
        return straight, 90
    return corner, {frozenset("UR"): 0, frozenset("LU"): 90, frozenset("LD"): 180,
                    frozenset("RD"): 270}[frozenset(pair)]


class Painter:
    def __init__(self, tool, resources, tmp):
        self.tool, self.resources, self.tmp = tool, resources, tmp
        self.cache = {}
        self.jobs = []
        self.turns = []

    def png(self, rel, w, h, turn=0):
        """PNG of Image/<rel>.svg at w x h, turned counter-clockwise by turn degrees."""
        key = (rel, w, h, turn % 360)
        if key in self.cache:
            return self.cache[key]
        base_key = (rel, w, h, 0)
        if base_key not in self.cache:
            out = os.path.join(self.tmp, f"p{len(self.cache)}.png")
            self.jobs.append((os.path.join(self.resources, "Image", rel + ".svg"), out, w, h))
            self.cache[base_key] = out
        if turn % 360 == 0:
            return self.cache[base_key]
        out = os.path.join(self.tmp, f"p{len(self.cache)}.png")
        self.cache[key] = out
        self.turns.append((self.cache[base_key], out, turn))
        return out

    def flush(self):
        listing = os.path.join(self.tmp, "batch.tsv")
        with open(listing, "w") as fh:
            for src, dst, w, h in self.jobs:
                fh.write(f"{src}\t{dst}\t{w}\t{h}\n")
        if self.jobs:
            subprocess.run([self.tool, "--batch", listing], check=True)
        self.jobs = []
        for src, dst, turn in self.turns:
            # ImageMagick turns clockwise; the board's turns are counter-clockwise
            subprocess.run(["convert", src, "-background", "none", "-rotate", str(-turn), "+repage", dst],
                           check=True)
        self.turns = []


def screen(painter, board, width, height, out, tray=True):
    bg, rows = BOARDS[board]
    grid = [r.split() for r in rows]
    nrows, ncols = len(grid), len(grid[0])
    k = width / 1920
    space = 25
    cell_design = min(200.0, (1400 - space) / ncols, (660 - space) / nrows)
    s = int(cell_design * k)            # whole pixels, so tray cells join without seams
    bw, bh = s * ncols, s * nrows
    bx, by = (width - bw) // 2, (height - bh) // 2
    layers = []

    def put(rel, cx, cy, turn=0, size=None):
        size = size or s
        png = painter.png(rel, size, size, turn)
        layers.append((png, cx, cy, size))

    def centre(c, r):
        return bx + c * s + s / 2, by + r * s + s / 2

    if tray:
        for r in range(nrows):
            for c in range(ncols):
                put("board/tray_cell", *centre(c, r))
        for c in range(ncols):
            put("board/tray_side", bx + c * s + s / 2, by, 0)
            put("board/tray_side", bx + c * s + s / 2, by + bh, 180)
        for r in range(nrows):
            put("board/tray_side", bx, by + r * s + s / 2, 90)
            put("board/tray_side", bx + bw, by + r * s + s / 2, -90)
        put("board/tray_corner", bx, by, 0)
        put("board/tray_corner", bx, by + bh, 90)
        put("board/tray_corner", bx + bw, by + bh, 180)
        put("board/tray_corner", bx + bw, by, -90)
    for r in range(nrows):
        for c in range(ncols):
            tok = grid[r][c]
            cx, cy = centre(c, r)
            if tok == ".":
                continue
            if tok[0] == "X":
                put(f"board/x_wall_{tok[1]}", cx, cy)
                continue
            if tok[0] == "C":
                put("board/room_floor", cx, cy)
                put(f"board/cloud_{tok[1]}", cx, cy)
                continue
            extra = ""
            if "+" in tok:
                tok, extra = tok.split("+")
            parts = tok.split(":")
            kind, doors = parts[0], parts[1]
            piece = parts[2] if len(parts) > 2 else None
            picture, turn = wall_for(kind, doors)
            put("board/room_floor", cx, cy)
            if piece in ("goal", "portal"):
                put(PIECES[piece], cx, cy)
            put("board/" + picture, cx, cy, turn)
            if "l" in extra and len(doors) > 1:
                put("board/little_wall", cx, cy, ONE_DOOR[doors[1]])
            if "k" in extra:
                put("board/lock_wall", cx, cy, ONE_DOOR[doors[0]])
            if kind == "o":
                put("board/oneway_marker", cx, cy, 90 if set(doors) <= {"U", "D"} else 0)
            if piece and piece not in ("goal", "portal"):
                put(PIECES[piece], cx, cy)
    # corner markers: canvas one cell, centre on the corner, turned as the board turns them
    for (cx, cy, turn) in ((bx, by, 45), (bx, by + bh, 135), (bx + bw, by, -45), (bx + bw, by + bh, -135)):
        put("board/edge_corner", cx, cy, turn)
    painter.flush()
    bg_png = os.path.join(painter.tmp, f"bg_{width}.png")
    subprocess.run([painter.tool, os.path.join(painter.resources, "Image/backgrounds", bg + ".svg"), bg_png,
                    str(width), str(height)], check=True)
    cmd = ["convert", bg_png]
    for png, cx, cy, size in layers:
        # a turned square picture grows by its diagonal; place it by its own centre
        cmd += ["(", png, ")", "-gravity", "NorthWest", "-geometry",
                f"+{int(round(cx - _width(png, size) / 2))}+{int(round(cy - _width(png, size) / 2))}", "-composite"]
    cmd.append(out)
    subprocess.run(cmd, check=True)
    return s


_sizes = {}


def _width(png, size):
    if png not in _sizes:
        w = subprocess.run(["identify", "-format", "%w", png], check=True, capture_output=True, text=True).stdout
        _sizes[png] = int(w)
    return _sizes[png]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--render", required=True, help="path of tisa-svg-render")
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--resources", default=os.path.normpath(os.path.join(here, "../../resources")))
    ap.add_argument("--out", default="mock-screens")
    ap.add_argument("--no-tray", action="store_true", help="leave the tray out (the board as it was)")
    args = ap.parse_args()
    if shutil.which("convert") is None:
        sys.exit("convert (ImageMagick) is needed: apt-get install -y imagemagick")
    os.makedirs(args.out, exist_ok=True)
    tmp = tempfile.mkdtemp(prefix="tisa-mock-")
    try:
        painter = Painter(args.render, args.resources, tmp)
        for board in BOARDS:
            for w, h in ((1280, 720), (1920, 1080)):
                out = os.path.join(args.out, f"mock-{board}-{w}x{h}.png")
                s = screen(painter, board, w, h, out, tray=not args.no_tray)
                print(f"{out} (cells {s} px)")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
