#!/usr/bin/env python3
"""Checks of the board, piece and interface art and their animation controllers:

- every SVG keeps to what the engine's rasteriser draws (no text, filters, masks, clip
  paths, <use>, <image>; gradient coordinates in percentages or user space; every url(#id)
  defined) and has the size the manifest gives;
- the manifest lists every file of our folders, once, and every listed file exists;
- every slot the board, the pieces and the interface load has a picture or controller;
- every controller has one default state, frames that exist, transitions between known
  states on declared parameters, and the parameters and end events the game code uses;
- with --render TOOL, every SVG rasterises to a picture that actually shows something.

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
NOT_OURS = ("Anim/blockslide/",)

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
     "C1S1 hint panel (TutorialObject)", "C2S1 hint panel (TutorialObject)"]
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
    return errors


def png_coverage(png):
    """Share of pixels that are not fully transparent in an 8-bit RGBA/RGB PNG."""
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
    seen = 0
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
        if ctype == 2:
            return 1.0
        seen += sum(1 for i in range(3, stride, 4) if line[i])
        prev = line
    return seen / float(width * height)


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


def self_test():
    """Broken files in a scratch tree must each be reported."""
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
        expected = ["<text> is not drawn", "gradient x1=0 without %", "url(#nowhere) is not defined",
                    "viewBox 0 0 8 8 but the manifest says 16x16", "unlisted.svg is not in the manifest",
                    "gone.svg does not exist", "frame picture Image/board/missing does not exist",
                    "unknown state Nowhere", "undeclared bool open", "must lead to a clip that calls ClearLock",
                    "no file fills the slot SpriteDataBase.wall[0]", "Anim/pieces/tisa.xml is missing"]
        missed = [e for e in expected if e not in errors]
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
        return self_test()
    errors = check(args.resources, args.render)
    for e in errors:
        print(e)
    print(f"{len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
