#!/usr/bin/env python3
"""Contact sheets of the board, piece and interface art: every picture and every
animation's frames, rendered exactly as the game rasterises them (tisa-svg-render), laid out
with ImageMagick's montage, one PNG per group. Also two mock boards at the sizes a
1280 x 720 window draws (a 7 x 5 board and a 3 x 3 board), to judge how the pieces read.

    contact_sheet.py --render TISA_SVG_RENDER [--resources DIR] [--out DIR]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

GROUPS = [
    # name, folder prefix, render size, files to leave out
    ("board", "Image/board/", 128, ("loading_cover",)),
    ("pieces", "Image/pieces/", 128, ()),
    ("ui-digits-stars", "Image/ui/digit", 96, ()),
    ("ui-stars", "Image/ui/star", 128, ()),
    ("ui-buttons", "Image/ui/btn_", 128, ()),
    ("ui-speed", "Image/ui/speed_", 200, ()),
    ("ui-runner", "Image/ui/runner/", 128, ()),
    ("ui-tutorial", "Image/ui/tutorial/", 192, ()),
    ("ui-particles", "Image/ui/particles/", 64, ()),
    ("ui-panels", "Image/ui/popup_", 480, ()),
    ("ui-bubble", "Image/ui/speech_bubble", 360, ()),
    ("loading-cover", "Image/board/loading_cover", 960, ()),
    ("backgrounds", "Image/backgrounds/", 480, ()),
    ("blockslide", "Image/blockslide/", 128, ("chapter_1", "chapter_2", "chapter_3", "chapter_4")),
    ("blockslide-chapters", "Image/blockslide/chapter_", 480, ()),
]

BACKGROUND = "#8f806a"
# Labels in the game's own font: ImageMagick's default (Helvetica) is often not installed.
FONT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                     "../../resources/fonts/NotoSansCJKkr-Subset.otf"))


def run(cmd):
    subprocess.run(cmd, check=True)


def rasterise(tool, jobs, tmp):
    """jobs: list of (svg path, png path, width, height)."""
    listing = os.path.join(tmp, "batch.tsv")
    with open(listing, "w") as fh:
        for src, dst, w, h in jobs:
            fh.write(f"{src}\t{dst}\t{w}\t{h}\n")
    run([tool, "--batch", listing])


def montage(pngs, labels, size, out, columns=10):
    cmd = ["montage", "-background", BACKGROUND, "-fill", "#fbf6ea", "-pointsize", "11"]
    if os.path.exists(FONT):
        cmd += ["-font", FONT]
    for png, label in zip(pngs, labels):
        cmd += ["-label", label, png]
    cmd += ["-geometry", f"{size}x{size}+6+6>", "-tile", f"{min(columns, len(pngs))}x", out]
    run(cmd)


def svg_files(resources, prefix, skip):
    folder, stem = os.path.split(prefix)
    base = os.path.join(resources, folder)
    out = []
    for dirpath, _, files in os.walk(base):
        for name in files:
            rel = os.path.relpath(os.path.join(dirpath, name), resources).replace(os.sep, "/")
            if not name.endswith(".svg") or not rel.startswith(prefix):
                continue
            if os.path.splitext(name)[0] in skip:
                continue
            out.append(rel)
    return sorted(out)


def controllers(resources):
    base = os.path.join(resources, "Anim")
    out = []
    for dirpath, _, files in os.walk(base):
        for name in files:
            rel = os.path.relpath(os.path.join(dirpath, name), resources).replace(os.sep, "/")
            if name.endswith(".xml") and rel != "Anim/README.md":
                out.append(rel)
    return sorted(out)


def mock_board(tool, resources, tmp, out, cols, rows, cell):
    """Rooms of every kind with pieces standing in them, drawn at one cell size."""
    B, P = "Image/board/", "Image/pieces/"
    rooms = [
        ("wall_0", "tisa/idle_0"), ("wall_1", "monster_b/idle_0"), ("up_right_open", "monster_f/idle_0"),
        ("up_down", "monster_g/idle_0"), ("sticked_wall", "fox/idle_0"), ("oneway_wall", "bujeok/idle_0"),
        ("sticked_up_down", None), ("x_wall_0", None), ("cloud_0", None), ("wall_0", "goal"),
        ("wall_1", "portal_idle_0"), ("oneway_up_right_open", "tisa/side_walk_1"), ("link_first_left_0", None),
        ("link_second_right_1", "monster_g/move_1"), ("x_wall_1", None), ("cloud_1", None),
        ("sticked_up_right_open", "monster_b/attack_2"), ("oneway_up_down", "fox/side_walk_0"),
        ("wall_0", "tisa/clear_3"), ("up_right_open", None), ("wall_1", "monster_f/move_2"),
    ]
    tiles = []
    for k in range(cols * rows):
        wall, piece = rooms[k % len(rooms)]
        layers = [] if wall.startswith(("x_wall", "cloud")) else [B + "room_floor"]
        layers.append(B + wall)
        if piece:
            layers.append((B if piece in ("goal", "portal_idle_0") else P) + piece)
        if wall.startswith("oneway"):
            layers.append(B + "oneway_marker")
        if k == 0:
            layers.append(B + "lock_wall")
        if k == 1:
            layers.append(B + "little_wall")
        pngs = []
        for i, layer in enumerate(layers):
            dst = os.path.join(tmp, f"mock_{cols}_{k}_{i}.png")
            pngs.append((os.path.join(resources, layer + ".svg"), dst, cell, cell))
        tiles.append(pngs)
    rasterise(tool, [j for t in tiles for j in t], tmp)
    composed = []
    for k, pngs in enumerate(tiles):
        dst = os.path.join(tmp, f"mock_{cols}_{k}.png")
        cmd = ["convert", pngs[0][1]]
        for _, layer_png, _, _ in pngs[1:]:
            cmd += [layer_png, "-composite"]
        cmd.append(dst)
        run(cmd)
        composed.append(dst)
    cmd = ["montage", "-background", "none"] + composed + ["-geometry", f"{cell}x{cell}+0+0", "-tile",
                                                               f"{cols}x{rows}", out]
    run(cmd)


def mock_screen(tool, resources, tmp, out):
    """A whole 1280 x 720 window: chapter 1's background (when it exists), a 7 x 3 board in
    the 1400 x 660 board window, and the interface at two thirds of its design size."""
    scale = 1280 / 1920
    cell = int((1400 - 25) / 7 * scale)
    board_png = os.path.join(tmp, "screen_board.png")
    mock_board(tool, resources, tmp, board_png, 7, 3, cell)
    jobs = []
    bg = os.path.join(resources, "Image/backgrounds/bg_c1_a.svg")
    layers = []

    def add(rel, w, h, x, y):
        png = os.path.join(tmp, f"screen_{len(jobs)}.png")
        jobs.append((os.path.join(resources, rel), png, w, h))
        layers.append((png, x, y))

    ui = "Image/ui/"
    add(ui + "digit_1.svg", 48, 64, 40, 24)
    add(ui + "digit_2.svg", 48, 64, 84, 24)
    for i in range(3):
        add(ui + ("star.svg" if i < 2 else "star_explode_5.svg"), 64, 64, 160 + i * 70, 24)
    add(ui + "speed_1.svg", 133, 80, 1110, 20)
    add(ui + "runner/run_1.svg", 72, 72, 1112, 8)
    add(ui + "speech_bubble.svg", 200, 100, 900, 20)
    rasterise(tool, jobs + ([(bg, os.path.join(tmp, "screen_bg.png"), 1280, 720)] if os.path.exists(bg) else []),
              tmp)
    if os.path.exists(bg):
        cmd = ["convert", os.path.join(tmp, "screen_bg.png")]
    else:
        cmd = ["convert", "-size", "1280x720", "xc:#f4ead5"]
    bx = int((1280 - 7 * cell) / 2)
    by = int(130 * scale + (660 * scale - 3 * cell) / 2)
    cmd += [board_png, "-geometry", f"+{bx}+{by}", "-composite"]
    for png, x, y in layers:
        cmd += [png, "-geometry", f"+{x}+{y}", "-composite"]
    cmd.append(out)
    run(cmd)


def mock_trail(tool, resources, tmp, out, cell=131):
    """A room sliding right with the five wall copies it leaves behind (alpha 0.70 .. 0.50),
    to see that the trail reads as a streak of frames."""
    wall = os.path.join(tmp, "trail_wall.png")
    floor = os.path.join(tmp, "trail_floor.png")
    piece = os.path.join(tmp, "trail_piece.png")
    rasterise(tool, [(os.path.join(resources, "Image/board/wall_0.svg"), wall, cell, cell),
                     (os.path.join(resources, "Image/board/room_floor.svg"), floor, cell, cell),
                     (os.path.join(resources, "Image/pieces/tisa/idle_0.svg"), piece, cell, cell)], tmp)
    width = cell * 3
    cmd = ["convert", "-size", f"{width}x{cell}", "xc:#dfe9d8"]
    for k, alpha in enumerate((0.50, 0.55, 0.60, 0.65, 0.70)):
        x = int(cell * 0.25 * k)
        cmd += ["(", wall, "-channel", "A", "-evaluate", "multiply", str(alpha), "+channel", ")",
                "-geometry", f"+{x}+0", "-composite"]
    x = int(cell * 1.6)
    for layer in (floor, wall, piece):
        cmd += [layer, "-geometry", f"+{x}+0", "-composite"]
    cmd.append(out)
    run(cmd)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--render", required=True, help="path of tisa-svg-render")
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--resources", default=os.path.normpath(os.path.join(here, "../../resources")))
    ap.add_argument("--out", default="contact-sheets")
    args = ap.parse_args()
    for tool in ("montage", "convert"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} (ImageMagick) is needed: apt-get install -y imagemagick")
    os.makedirs(args.out, exist_ok=True)
    tmp = tempfile.mkdtemp(prefix="tisa-sheet-")
    try:
        made = []
        for name, prefix, size, skip in GROUPS:
            files = svg_files(args.resources, prefix, skip)
            if not files:
                continue
            jobs, pngs, labels = [], [], []
            for i, rel in enumerate(files):
                png = os.path.join(tmp, f"{name}_{i}.png")
                jobs.append((os.path.join(args.resources, rel), png, size, 0))
                pngs.append(png)
                labels.append(rel.split(prefix.rsplit("/", 1)[0] + "/", 1)[-1][:-4])
            rasterise(args.render, jobs, tmp)
            out = os.path.join(args.out, f"{name}.png")
            montage(pngs, labels, size, out, columns=max(1, min(12, 1600 // (size + 12))))
            made.append(out)
        # one sheet per controller: every state's frames in order
        for rel in controllers(args.resources):
            root = ET.parse(os.path.join(args.resources, rel)).getroot()
            pngs, labels, jobs = [], [], []
            for state in root.iter("State"):
                last = None
                for k, frame in enumerate(state.iter("Frame")):
                    image = frame.get("image") or last
                    last = image
                    if image is None:
                        continue
                    png = os.path.join(tmp, f"anim_{len(jobs)}.png")
                    jobs.append((os.path.join(args.resources, image + ".svg"), png, 128, 0))
                    pngs.append(png)
                    extra = " ".join(f"{a}={frame.get(a)}" for a in ("x", "y", "scale", "alpha") if frame.get(a))
                    labels.append(f"{state.get('name')} {k}" + (f" {extra}" if extra else ""))
            if not jobs:
                continue
            rasterise(args.render, jobs, tmp)
            out = os.path.join(args.out, "anim-" + rel[len("Anim/"):-4].replace("/", "-") + ".png")
            montage(pngs, labels, 128, out, columns=8)
            made.append(out)
        # mock boards at a 1280 x 720 window: 7 x 5 cells of 85 px, 3 x 3 cells of 140 px
        mock_board(args.render, args.resources, tmp, os.path.join(args.out, "mock-7x5-at-720p.png"), 7, 5, 85)
        mock_board(args.render, args.resources, tmp, os.path.join(args.out, "mock-3x3-at-720p.png"), 3, 3, 140)
        mock_screen(args.render, args.resources, tmp, os.path.join(args.out, "mock-screen-at-720p.png"))
        mock_trail(args.render, args.resources, tmp, os.path.join(args.out, "mock-trail-at-720p.png"))
        made += ["mock-7x5-at-720p.png", "mock-3x3-at-720p.png", "mock-screen-at-720p.png",
                 "mock-trail-at-720p.png"]
        print(f"{len(made)} sheets in {args.out}")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
