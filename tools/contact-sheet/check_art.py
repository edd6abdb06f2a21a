#!/usr/bin/env python3
"""Checks of the board, piece and interface art and their animation controllers:

- every SVG keeps to what the engine's rasteriser draws (no text, filters, masks, clip
  paths, <use>, <image>; gradient coordinates in percentages or user space; every url(#id)
  defined) and has the size the manifest gives;
- the manifest lists every file of our folders, once, and every listed file exists;
- every slot the board, the pieces and the interface load has a picture or controller;
- every controller has one default state, frames that exist, transitions between known
  states on declared parameters, and the parameters and end events the game code uses;
- the board tray's slots are filled, and build.py draws exactly the committed files;
- with --render TOOL, every SVG rasterises to a picture that actually shows something, and
  the board reads as it should: every open doorway is lit, the little and lock walls shut
  the whole lit gap, the one-way marker stays off every doorway, the corner marker lies
  wholly outside its cell once turned as the board turns it, no free-standing picture is
  clipped by its canvas, and every walk (and the portal's idle swirl) moves beyond its bob.

    check_art.py [--resources DIR] [--render TISA_SVG_RENDER]
    check_art.py --self-test        (proves the checks catch broken files)
"""

import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib

NS = "{http://www.w3.org/2000/svg}"
ALLOWED = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
           "linearGradient", "radialGradient", "stop"}
FORBIDDEN_ATTRS = {"filter", "mask", "clip-path", "style"}
OURS = ("Image/board/", "Image/pieces/", "Image/ui/", "Anim/")
NOT_OURS = ("Anim/blockslide/", "Anim/menus/")

# Slots the board builder, room template, pieces and interface fill from our files.
REQUIRED_SLOTS = (
    ["SpriteDataBase.wall[0]", "SpriteDataBase.wall[1]", "SpriteDataBase.upRightOpen", "SpriteDataBase.upDown",
     "SpriteDataBase.stickedWall", "SpriteDataBase.stickedupRightOpen", "SpriteDataBase.stickedUpDown",
     "SpriteDataBase.onwayWall", "SpriteDataBase.oneWayUpRightOpen", "SpriteDataBase.oneWayUpDown",
     "SpriteDataBase.xWall[0]", "SpriteDataBase.xWall[1]", "SpriteDataBase.cloudWall[0]",
     "SpriteDataBase.cloudWall[1]", "SpriteDataBase.CloudWallAnimatorControllers[0]",
     "SpriteDataBase.CloudWallAnimatorControllers[1]", "SpriteDataBase.loadingScreen",
     "room template: littleWall", "room template: lockWall", "lockWall animator", "room template: goal",
     "room template: potal", "portal (potal) animator", "room template: onewayMarker", "room template: edgeLine",
     "IngameUI.numberSprites[10]", "IngameUI.star3 and star2 animator", "IngameUI.stars[0..2]",
     "IngameUI.winPopup panel", "IngameUI.losePopup panel", "IngameUI.pausePopup panel",
     "IngameUI.tisaAim animator", "IngameUI.objSpeech", "heroine (tis) animator", "monster B (enemyB) animator",
     "monster F (enemyR) animator", "monster G (enemyG) animator", "fox animator", "talisman (charm) animator",
     "IngameData.tutorialObj hint animator", "IngameData.tutorialObj2 hint animator",
     "C1S1 hint panel (TutorialObject)", "C2S1 hint panel (TutorialObject)",
     "board tray: cell", "board tray: side", "board tray: corner"]
    + [f"SpriteDataBase.link{a}{b}[{v}]" for a, bs in (("First", ("Up", "Left", "Down")),
                                                       ("Second", ("Up", "Right", "Down")))
       for b in bs for v in (0, 1)]
    + [f"IngameUI.numberSprites[{n}]" for n in range(10)]
    + [f"IngameUI.SpeedSprites[{n}]" for n in range(3)]
    + [f"room template: indicators[{n}]" for n in range(4)]
    + [f"pop-up button {k}" for k in ("restart", "next", "menu", "resume")])

# What the game code sets on each controller and which methods the clips must call.
CONTROLLERS = {
    "Anim/pieces/tisa.xml": ({"RightWalk", "UpWalk", "DownWalk", "Clear"}, {"Clear": "GameClear"}),
    "Anim/pieces/monster_b.xml": ({"Move", "Attack", "Clear"}, {"Attack": "GameOver"}),
    "Anim/pieces/monster_f.xml": ({"Move", "Attack", "Clear"}, {}),
    "Anim/pieces/monster_g.xml": ({"Move", "Attack", "Clear"}, {"Attack": "GameOver"}),
    "Anim/pieces/fox.xml": ({"RightWalk", "UpWalk", "DownWalk", "End", "Clear"}, {"End": "MovePlayer"}),
    "Anim/pieces/bujeok.xml": ({"Clear"}, {}),
    "Anim/board/portal.xml": ({"Warp"}, {"Warp": "WarpEnd"}),
    "Anim/board/lock_wall.xml": ({"unlock"}, {"unlock": "ClearLock"}),
    "Anim/board/cloud_0.xml": ({"isMoving"}, {}),
    "Anim/board/cloud_1.xml": ({"isMoving"}, {}),
    "Anim/ui/star.xml": ({"doExplode"}, {}),
    "Anim/ui/speed_runner.xml": ({"RightWalk", "RightRun", "Move"}, {}),
}


def ours(rel):
    return rel.startswith(OURS) and not rel.startswith(NOT_OURS)


def our_files(resources):
    out = []
    for folder in OURS:
        for dirpath, _, files in os.walk(os.path.join(resources, folder)):
            for name in files:
                rel = os.path.relpath(os.path.join(dirpath, name), resources).replace(os.sep, "/")
                if ours(rel) and name.endswith((".svg", ".xml")):
                    out.append(rel)
    return sorted(out)


def check_svg(full, rel, size, errors):
    try:
        root = ET.parse(full).getroot()
    except ET.ParseError as e:
        errors.append(f"{rel}: not XML ({e})")
        return
    if root.tag != NS + "svg":
        errors.append(f"{rel}: root is not <svg>")
        return
    if size:
        w, h = size.split("x")
        if root.get("viewBox") != f"0 0 {w} {h}":
            errors.append(f"{rel}: viewBox {root.get('viewBox')} but the manifest says {size}")
    ids = set()
    refs = set()
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag not in ALLOWED:
            errors.append(f"{rel}: <{tag}> is not drawn by the engine")
        for a in FORBIDDEN_ATTRS & set(el.attrib):
            errors.append(f"{rel}: attribute {a} on <{tag}>")
        if el.get("id"):
            ids.add(el.get("id"))
        for v in el.attrib.values():
            refs.update(re.findall(r"url\(#([^)]+)\)", v))
        if tag in ("linearGradient", "radialGradient") and el.get("gradientUnits") != "userSpaceOnUse":
            for a in ("x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"):
                v = el.get(a)
                if v is not None and not v.endswith("%"):
                    errors.append(f"{rel}: gradient {a}={v} without % draws one flat colour")
    for missing in sorted(refs - ids):
        errors.append(f"{rel}: url(#{missing}) is not defined")


def check_controller(full, rel, resources, errors):
    try:
        root = ET.parse(full).getroot()
    except ET.ParseError as e:
        errors.append(f"{rel}: not XML ({e})")
        return
    if root.tag != "AnimatorController":
        errors.append(f"{rel}: root is not <AnimatorController>")
        return
    params = {p.get("name"): p.get("type") for p in root.findall("Parameter")}
    states = {}
    defaults = 0
    for st in root.findall("State"):
        states[st.get("name")] = st
        defaults += st.get("default") == "true"
        frames = st.findall("Frame")
        if not frames:
            errors.append(f"{rel}: state {st.get('name')} has no frames")
        elif frames[0].get("image") is None:
            errors.append(f"{rel}: state {st.get('name')} starts with a frame without picture")
        for fr in frames:
            img = fr.get("image")
            if img and not any(os.path.exists(os.path.join(resources, img + ext)) for ext in (".svg", ".png")):
                errors.append(f"{rel}: frame picture {img} does not exist")
    if defaults != 1:
        errors.append(f"{rel}: {defaults} default states, want 1")
    for tr in root.findall("Transition"):
        for end in ("from", "to"):
            name = tr.get(end)
            if name not in states and not (end == "from" and name == "Any"):
                errors.append(f"{rel}: transition {end} unknown state {name}")
        for kind in ("bool", "trigger"):
            name = tr.get(kind)
            if name is not None and params.get(name) != kind:
                errors.append(f"{rel}: transition on undeclared {kind} {name}")
    want_params, want_events = CONTROLLERS.get(rel, (set(), {}))
    for p in sorted(want_params - set(params)):
        errors.append(f"{rel}: the game sets {p}, which is not declared")
    for param, call in want_events.items():
        # the state entered when param becomes true must call `call` at its end
        targets = [tr.get("to") for tr in root.findall("Transition")
                   if tr.get("bool") == param and tr.get("value", "true") == "true"]
        ok = any(states.get(t) is not None and any(ev.get("frame") == "end" and ev.get("call") == call
                                                   for ev in states[t].findall("Event")) for t in targets)
        if not ok:
            errors.append(f"{rel}: setting {param} must lead to a clip that calls {call} at its end")


def check(resources, render=None):
    errors = []
    manifest = os.path.join(resources, "Image", "manifest.tsv")
    rows = {}
    slots = set()
    if not os.path.exists(manifest):
        return [f"{manifest} is missing"]
    with open(manifest, encoding="utf-8") as fh:
        lines = fh.read().splitlines()
    if not lines or lines[0] != "path\tslot\tsize\tnote":
        errors.append("manifest: first line must be the header path<TAB>slot<TAB>size<TAB>note")
    for n, line in enumerate(lines[1:], 2):
        fields = line.split("\t")
        if len(fields) != 4:
            errors.append(f"manifest line {n}: {len(fields)} fields, want 4")
            continue
        p, slot, size, _ = fields
        if p in rows:
            errors.append(f"manifest line {n}: {p} listed twice")
        rows[p] = size
        slots.add(slot)
        if ours(p) and not os.path.exists(os.path.join(resources, p)):
            errors.append(f"manifest line {n}: {p} does not exist")
    files = our_files(resources)
    for rel in files:
        if rel not in rows:
            errors.append(f"{rel} is not in the manifest")
    for slot in REQUIRED_SLOTS:
        if slot not in slots:
            errors.append(f"no file fills the slot {slot}")
    for rel in CONTROLLERS:
        if rel not in files:
            errors.append(f"{rel} is missing")
    for rel in files:
        full = os.path.join(resources, rel)
        if rel.endswith(".svg"):
            check_svg(full, rel, rows.get(rel, ""), errors)
        else:
            check_controller(full, rel, resources, errors)
    if render:
        errors += check_rendering(resources, [r for r in files if r.endswith(".svg")], render)
        errors += check_board_reading(resources, render)
    return errors


def read_png(png):
    """(width, height, rows) of an 8-bit RGB or RGBA PNG; rows are bytearrays of RGBA."""
    with open(png, "rb") as fh:
        data = fh.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width, height, ctype = 8, b"", 0, 0, 6
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, ctype = struct.unpack(">IIBB", body[:10])
            if depth != 8 or ctype not in (2, 6) or body[12] != 0:
                raise ValueError("unexpected PNG format")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * bpp
    prev = bytearray(stride)
    rows = []
    for y in range(height):
        ft = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if ft == 1:
                line[i] = (line[i] + a) & 255
            elif ft == 2:
                line[i] = (line[i] + b) & 255
            elif ft == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif ft == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        if ctype == 2:
            rgba = bytearray()
            for i in range(0, stride, 3):
                rgba += line[i:i + 3] + b"\xff"
            rows.append(rgba)
        else:
            rows.append(line)
    return width, height, rows


def png_coverage(png):
    """Share of pixels that are not fully transparent."""
    w, h, rows = read_png(png)
    return sum(1 for r in rows for i in range(3, 4 * w, 4) if r[i]) / float(w * h)


def check_rendering(resources, svgs, tool):
    errors = []
    tmp = tempfile.mkdtemp(prefix="tisa-art-")
    try:
        listing = os.path.join(tmp, "batch.tsv")
        with open(listing, "w") as fh:
            for i, rel in enumerate(svgs):
                fh.write(f"{os.path.join(resources, rel)}\t{os.path.join(tmp, f'{i}.png')}\t48\t0\n")
        subprocess.run([tool, "--batch", listing], check=False)
        for i, rel in enumerate(svgs):
            png = os.path.join(tmp, f"{i}.png")
            if not os.path.exists(png):
                errors.append(f"{rel}: the engine's rasteriser wrote nothing")
                continue
            cover = png_coverage(png)
            if cover < 0.01:
                errors.append(f"{rel}: draws almost nothing at 48 px ({cover:.3f} of the pixels)")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return errors


# ---- how the board reads ---------------------------------------------------------------
# All in the 256-unit room canvas, rendered at N pixels.

N = 128
G0, G1 = 80, 176              # a doorway: the middle 96 units of a side
I0, I1, O1 = 30, 226, 250     # the wall's inner edges and the bottom's outer edge
SIDE_TURN = {"bottom": 0, "left": 90, "top": 180, "right": 270}

# Wall pictures and their open doorways (unturned).
DOORWAYS = {"wall_0": {"bottom"}, "wall_1": {"bottom"}, "up_right_open": {"top", "right"},
            "up_down": {"top", "bottom"}, "sticked_wall": {"bottom"}, "sticked_up_right_open": {"top", "right"},
            "sticked_up_down": {"top", "bottom"}, "oneway_wall": {"bottom"},
            "oneway_up_right_open": {"top", "right"}, "oneway_up_down": {"top", "bottom"}}
for _w, _doors in (("first", ("up", "left", "down")), ("second", ("up", "right", "down"))):
    for _d in _doors:
        for _v in (0, 1):
            DOORWAYS[f"link_{_w}_{_d}_{_v}"] = {{"up": "top", "down": "bottom"}.get(_d, _d)}

# Pictures that stand free in their canvas: nothing of them may touch its edge.
FREE = ("Image/pieces/", "Image/board/goal", "Image/board/portal", "Image/board/edge_corner",
        "Image/board/oneway_marker", "Image/board/arrow_", "Image/blockslide/petal_", "Image/blockslide/tisa/")

# Frame loops that must move beyond a bob, and the share of the figure that must change
# from frame to frame once the best vertical shift (the bob) is taken out. The walks that
# barely moved scored 0.13-0.20 (the portal's idle 0.07); walking legs, hem and braid 0.23+.
WALKS = [("Image/pieces/tisa/side_walk_%d", 4), ("Image/pieces/tisa/up_walk_%d", 4),
         ("Image/pieces/tisa/down_walk_%d", 4), ("Image/blockslide/tisa/front_%d", 4),
         ("Image/blockslide/tisa/side_%d", 4), ("Image/board/portal_idle_%d", 4)]
MIN_MOTION = 0.21


def _turn_point(x, y, turn):
    """(x, y) of the unturned canvas after a turn clockwise on screen by turn degrees."""
    for _ in range(turn // 90):
        x, y = 256 - y, x
    return x, y


def _box(side, x0, x1, y0, y1):
    """A box given for the bottom side, moved to side; returned in pixels (inclusive)."""
    pts = [_turn_point(x, y, SIDE_TURN[side]) for x, y in ((x0, y0), (x1, y1))]
    xs, ys = sorted(p[0] for p in pts), sorted(p[1] for p in pts)
    k = N / 256
    return int(xs[0] * k + 1), int(ys[0] * k + 1), int(xs[1] * k - 1), int(ys[1] * k - 1)


class Pictures:
    def __init__(self, resources, tool, tmp):
        self.resources, self.tool, self.tmp = resources, tool, tmp
        self.cache = {}

    def load(self, rels):
        todo = [r for r in rels if r not in self.cache and os.path.exists(os.path.join(self.resources, r + ".svg"))]
        if todo:
            listing = os.path.join(self.tmp, "read.tsv")
            with open(listing, "w") as fh:
                for k, rel in enumerate(todo):
                    fh.write(f"{os.path.join(self.resources, rel + '.svg')}\t{self.tmp}/r{len(self.cache) + k}.png"
                             f"\t{N}\t{N}\n")
            subprocess.run([self.tool, "--batch", listing], check=False)
            for k, rel in enumerate(todo):
                png = f"{self.tmp}/r{len(self.cache)}.png"
                self.cache[rel] = read_png(png)[2] if os.path.exists(png) else None

    def get(self, rel):
        self.load([rel])
        return self.cache.get(rel)


def _px(rows, x, y):
    r = rows[y]
    return r[4 * x], r[4 * x + 1], r[4 * x + 2], r[4 * x + 3]


def _lit(rgba):
    r, g, b, a = rgba
    return a > 200 and r > 200 and g > 160 and r - b > 40


def motion(frames):
    """Least share of the figure that changes between neighbouring frames of a loop, with the
    best vertical shift of up to 6 units taken out (so a bob alone scores nothing)."""
    least = 1.0
    for a, b in zip(frames, frames[1:] + frames[:1]):
        best = 1.0
        for dy in range(-3, 4):
            changed = union = 0
            for y in range(N):
                yb = y + dy
                if not 0 <= yb < N:
                    continue
                ra, rb = a[y], b[yb]
                for x in range(0, N * 4, 4):
                    if ra[x + 3] < 40 and rb[x + 3] < 40:
                        continue
                    union += 1
                    if (abs(ra[x] - rb[x]) + abs(ra[x + 1] - rb[x + 1]) + abs(ra[x + 2] - rb[x + 2])
                            + abs(ra[x + 3] - rb[x + 3]) > 96):
                        changed += 1
            if union:
                best = min(best, changed / union)
        least = min(least, best)
    return least


def check_board_reading(resources, tool):
    errors = []
    tmp = tempfile.mkdtemp(prefix="tisa-read-")
    try:
        pics = Pictures(resources, tool, tmp)
        B = "Image/board/"
        pics.load([B + w for w in DOORWAYS] + [B + "little_wall", B + "lock_wall", B + "oneway_marker",
                                               B + "edge_corner"])
        # every open doorway is lit, out to the canvas edge
        for wall, doors in sorted(DOORWAYS.items()):
            rows = pics.get(B + wall)
            if rows is None:
                continue
            for side in doors:
                x0, y0, x1, y1 = _box(side, 112, 144, I1 + 2, 255)
                dark = [(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1) if not _lit(_px(rows, x, y))]
                if dark:
                    errors.append(f"{B}{wall}: the {side} doorway is not lit (e.g. pixel {dark[0]})")
        # the little wall and the lock wall cover the whole lit gap of the bottom doorway
        for shut in ("little_wall", "lock_wall"):
            rows = pics.get(B + shut)
            if rows is None:
                continue
            x0, y0, x1, y1 = _box("bottom", G0, G1, I1 - 10, 255)
            holes = [(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1) if _px(rows, x, y)[3] < 250]
            if holes:
                errors.append(f"{B}{shut}: leaves the lit doorway showing (e.g. pixel {holes[0]})")
        # the one-way marker keeps off all four doorways (so off them at every quarter turn)
        rows = pics.get(B + "oneway_marker")
        if rows is not None:
            for side in SIDE_TURN:
                x0, y0, x1, y1 = _box(side, G0, G1, I1 - 16, 256)
                if any(_px(rows, x, y)[3] > 20 for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)):
                    errors.append(f"{B}oneway_marker: covers the {side} doorway")
        # the corner marker, turned as the board turns it, lies outside the board: the board
        # corner is the canvas centre, and turned back to the unturned marker the board is
        # the quarter below the centre between the two diagonals
        rows = pics.get(B + "edge_corner")
        if rows is not None:
            c = N / 2
            inside = [(x, y) for y in range(N) for x in range(N)
                      if _px(rows, x, y)[3] > 40 and y + 0.5 - c > abs(x + 0.5 - c) + 1.5]
            if inside:
                errors.append(f"{B}edge_corner: turned to its corner it reaches into the board "
                              f"(e.g. pixel {inside[0]})")
        # nothing free-standing is clipped by its canvas
        free = []
        for folder in ("Image/pieces", "Image/board", "Image/blockslide"):
            for dirpath, _, names in os.walk(os.path.join(resources, folder)):
                for name in names:
                    rel = os.path.relpath(os.path.join(dirpath, name), resources).replace(os.sep, "/")[:-4]
                    if name.endswith(".svg") and rel.startswith(FREE) and "cluster" not in name:
                        free.append(rel)
        pics.load(free)
        for rel in sorted(free):
            rows = pics.get(rel)
            if rows is None:
                continue
            edge = [(x, y) for y in range(N) for x in range(N) if (x in (0, N - 1) or y in (0, N - 1))
                    and _px(rows, x, y)[3] > 60]
            if edge:
                errors.append(f"{rel}: clipped by its canvas (e.g. pixel {edge[0]})")
        # walks walk
        for pattern, n in WALKS:
            rels = [pattern % k for k in range(n)]
            pics.load(rels)
            frames = [pics.get(r) for r in rels]
            if any(f is None for f in frames):
                errors.append(f"{pattern % 0}: a frame of the loop is missing")
                continue
            m = motion(frames)
            if os.environ.get("TISA_ART_VERBOSE"):
                print(f"motion {pattern}: {m:.3f}")
            if m < MIN_MOTION:
                errors.append(f"{pattern % 0}..: the loop barely moves beyond its bob ({m:.3f} of the figure "
                              f"changes between frames, want {MIN_MOTION})")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return errors


def check_build_reproduces(resources):
    """build.py draws exactly the committed board, piece and interface files and manifest."""
    errors = []
    here = os.path.dirname(os.path.abspath(__file__))
    build = os.path.normpath(os.path.join(here, "..", "svg-render", "art", "build.py"))
    tmp = tempfile.mkdtemp(prefix="tisa-build-")
    try:
        os.makedirs(os.path.join(tmp, "Image"))
        shutil.copy(os.path.join(resources, "Image", "manifest.tsv"), os.path.join(tmp, "Image", "manifest.tsv"))
        subprocess.run([sys.executable, build, tmp], check=True, stdout=subprocess.DEVNULL)
        made = our_files(tmp) + ["Image/manifest.tsv"]
        committed = set(our_files(resources))
        for rel in made:
            theirs = os.path.join(resources, rel)
            if rel != "Image/manifest.tsv" and rel not in committed:
                errors.append(f"{rel}: build.py draws it but it is not committed")
            elif open(os.path.join(tmp, rel), "rb").read() != open(theirs, "rb").read():
                errors.append(f"{rel}: differs from what build.py draws (run tools/svg-render/art/build.py)")
        for rel in sorted(committed - set(made)):
            errors.append(f"{rel}: committed but build.py no longer draws it")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return errors


def self_test(render=None):
    """Broken files in a scratch tree must each be reported (with a rasteriser, the board
    reading checks too)."""
    tmp = tempfile.mkdtemp(prefix="tisa-art-self-")
    try:
        def write(rel, text):
            full = os.path.join(tmp, rel)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as fh:
                fh.write(text)

        svg = '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">{}</svg>'
        write("Image/board/a.svg", svg.format('<text x="1" y="1">hi</text>'))
        write("Image/board/b.svg", svg.format('<defs><linearGradient id="g" x1="0" x2="1"/></defs>'
                                              '<rect width="8" height="8" fill="url(#g)"/>'))
        write("Image/board/c.svg", svg.format('<rect width="8" height="8" fill="url(#nowhere)"/>'))
        write("Image/board/unlisted.svg", svg.format('<rect width="8" height="8"/>'))
        write("Anim/board/lock_wall.xml",
              '<AnimatorController><Parameter name="unlock" type="bool"/>'
              '<State name="Locked" default="true"><Frame image="Image/board/missing"/></State>'
              '<State name="Unlock" loop="false"><Frame image="Image/board/a"/></State>'
              '<Transition from="Locked" to="Unlock" bool="unlock"/>'
              '<Transition from="Locked" to="Nowhere" bool="open"/></AnimatorController>')
        write("Image/manifest.tsv", "path\tslot\tsize\tnote\n"
              "Image/board/a.svg\tx\t8x8\t\nImage/board/b.svg\tx\t8x8\t\nImage/board/c.svg\tx\t16x16\t\n"
              "Anim/board/lock_wall.xml\tlockWall animator\t\t\nImage/board/gone.svg\tx\t8x8\t\n")
        errors = "\n".join(check(tmp))
        missed = []
        if render:
            room = '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">{}</svg>'
            frame = '<path d="M80,250 L6,250 L6,6 L250,6 L250,250 L176,250" fill="none" stroke="#6b4329" stroke-width="24"/>'
            write("Image/board/wall_0.svg", room.format(frame))
            write("Image/board/little_wall.svg", room.format('<rect x="100" y="226" width="56" height="24"/>'))
            write("Image/board/oneway_marker.svg", room.format('<rect x="0" y="120" width="256" height="16" fill="red"/>'))
            write("Image/board/edge_corner.svg", room.format('<path d="M84,150 L128,96 L172,150 Z" fill="gold"/>'))
            write("Image/pieces/big.svg", room.format('<circle cx="128" cy="128" r="140" fill="red"/>'))
            for k in range(4):
                write(f"Image/pieces/tisa/side_walk_{k}.svg",
                      room.format(f'<rect x="80" y="{60 + (k % 2) * 6}" width="96" height="140" fill="red"/>'))
            reading = "\n".join(check_board_reading(tmp, render))
            for e in ["wall_0: the bottom doorway is not lit", "little_wall: leaves the lit doorway showing",
                      "oneway_marker: covers the left doorway", "edge_corner: turned to its corner it reaches",
                      "pieces/big: clipped by its canvas", "side_walk_0..: the loop barely moves"]:
                if e not in reading:
                    missed.append(e)
        expected = ["<text> is not drawn", "gradient x1=0 without %", "url(#nowhere) is not defined",
                    "viewBox 0 0 8 8 but the manifest says 16x16", "unlisted.svg is not in the manifest",
                    "gone.svg does not exist", "frame picture Image/board/missing does not exist",
                    "unknown state Nowhere", "undeclared bool open", "must lead to a clip that calls ClearLock",
                    "no file fills the slot SpriteDataBase.wall[0]", "Anim/pieces/tisa.xml is missing"]
        missed += [e for e in expected if e not in errors]
        for e in missed:
            print(f"self-test: the check did not report: {e}")
        return 1 if missed else 0
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--resources", default=os.path.normpath(os.path.join(here, "../../resources")))
    ap.add_argument("--render")
    ap.add_argument("--self-test", action="store_true")
    args = ap.parse_args()
    if args.self_test:
        return self_test(args.render)
    errors = check(args.resources, args.render) + check_build_reproduces(args.resources)
    for e in errors:
        print(e)
    print(f"{len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
