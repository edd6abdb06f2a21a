#!/usr/bin/env python3
"""Checks the board backgrounds and the block-slide art.

    check_art.py RESOURCE_DIR [--self-test]

- every SVG keeps to what the game's rasteriser draws (no text, filters, masks, clip paths,
  <use>, <image>, patterns or CSS; gradients in user space or percentages; every url(#id)
  defined) and stays under the shape budget of its kind;
- every chapter has its series of backgrounds bg_<chapter>_a, _b, _c at 1920 x 1080, so
  stepping the last letter at each lost star (up to two) always finds a picture;
- the block-slide pieces have the proportions the board's sizing relies on (n cells long);
- the scripts in src/ paint exactly the committed pictures, so nobody edits an output by
  hand and loses it on the next run.
"""

import filecmp
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SVG_NS = "{http://www.w3.org/2000/svg}"
ALLOWED = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
           "linearGradient", "radialGradient", "stop"}
SHAPES = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"}
CHAPTERS = ["c%d" % i for i in range(1, 10)] + ["b%d" % i for i in range(1, 4)]
CELL = 256


def svg_problems(text, max_shapes):
    """Problems with one SVG text, as a list of strings (empty when it is fine)."""
    out = []
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        return ["not well-formed XML: %s" % e]
    if root.tag != SVG_NS + "svg":
        out.append("root element is not <svg>")
    ids = set()
    refs = []
    shapes = 0
    for el in root.iter():
        tag = el.tag.replace(SVG_NS, "")
        if tag not in ALLOWED:
            out.append("element <%s> is not drawn by the rasteriser" % tag)
        if tag in SHAPES:
            shapes += 1
        if "style" in el.attrib or "class" in el.attrib:
            out.append("<%s> uses CSS (style/class)" % tag)
        if "id" in el.attrib:
            ids.add(el.attrib["id"])
        if tag in ("linearGradient", "radialGradient"):
            units = el.attrib.get("gradientUnits", "objectBoundingBox")
            if units != "userSpaceOnUse":
                coords = [el.attrib.get(k) for k in ("x1", "y1", "x2", "y2", "cx", "cy", "r")]
                if any(c is not None and not c.endswith("%") for c in coords):
                    out.append("gradient %s uses unitless bounding-box coordinates"
                               % el.attrib.get("id"))
        for k, v in el.attrib.items():
            refs += re.findall(r"url\(#([^)]+)\)", v)
            if k.endswith("href"):
                out.append("<%s> refers to another element (href)" % tag)
    for r in refs:
        if r not in ids:
            out.append("url(#%s) is not defined" % r)
    if shapes > max_shapes:
        out.append("%d shapes (budget %d)" % (shapes, max_shapes))
    return out


def svg_size(path):
    root = ET.parse(path).getroot()
    return int(float(root.attrib["width"])), int(float(root.attrib["height"]))


def next_variant(name):
    """The name the board steps to at a lost star: last letter + 1 (none for a non-letter)."""
    c = name[-1]
    if ord(c) <= 64:
        return None
    return name[:-1] + chr(ord(c) + 1)


def check(res):
    problems = []
    bg_dir = os.path.join(res, "Image", "backgrounds")
    bs_dir = os.path.join(res, "Image", "blockslide")
    for folder, budget in ((bg_dir, 400), (bs_dir, 400)):
        for dirpath, dirnames, files in os.walk(folder):
            dirnames[:] = [d for d in dirnames if d != "src"]
            for f in sorted(files):
                if f.endswith(".svg"):
                    p = os.path.join(dirpath, f)
                    with open(p) as fh:
                        for msg in svg_problems(fh.read(), budget):
                            problems.append("%s: %s" % (os.path.relpath(p, res), msg))

    names = {f[:-4].lower() for f in os.listdir(bg_dir) if f.endswith(".svg")}
    for ch in CHAPTERS:
        name = "bg_%s_a" % ch
        if name not in names:
            problems.append("chapter %s has no background %s" % (ch, name))
            continue
        # three stars, two of which can be lost: a, b and c must all be there
        series = [name]
        while len(series) < 3:
            nxt = next_variant(series[-1])
            if nxt not in names:
                problems.append("background %s has no variant %s" % (series[-1], nxt))
                break
            series.append(nxt)
        for n in series:
            p = os.path.join(bg_dir, n + ".svg")
            if os.path.exists(p) and svg_size(p) != (1920, 1080):
                problems.append("%s is %dx%d, not 1920x1080" % ((n,) + svg_size(p)))

    expect = {"room": (1, 1), "square": (2, 2), "overlay_room": (1, 1), "overlay_square": (2, 2),
              "frame_square": (2, 2), "frame_cell": (1, 1), "cloud_idle_0": (1, 1)}
    for k in range(4):
        expect["bamboo_%d" % k] = (1, 1)
    for n in (2, 3, 4):
        for kind in ("bar", "overlay", "frame"):
            expect["%s_h%d" % (kind, n)] = (n, 1)
            expect["%s_v%d" % (kind, n)] = (1, n)
    for name, (cw, ch) in sorted(expect.items()):
        p = os.path.join(bs_dir, name + ".svg")
        if not os.path.exists(p):
            problems.append("block-slide picture %s is missing" % name)
        elif svg_size(p) != (cw * CELL, ch * CELL):
            problems.append("block-slide %s is %dx%d, not %dx%d" % ((name,) + svg_size(p) +
                                                                    (cw * CELL, ch * CELL)))
    for k in range(1, 5):
        p = os.path.join(bs_dir, "chapter_%d.svg" % k)
        if not os.path.exists(p) or svg_size(p) != (1920, 1080):
            problems.append("block-slide chapter picture %d is missing or not 1920x1080" % k)
    return problems


def check_reproducible(res):
    """Paint everything again into a scratch folder and compare with the committed files."""
    problems = []
    art = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "svg-render", "art")
    jobs = [(os.path.join(res, "Image", "backgrounds"), "make_backgrounds.py"),
            (os.path.join(res, "Image", "blockslide"), "make_blockslide.py")]
    for folder, script in jobs:
        with tempfile.TemporaryDirectory() as tmp:
            subprocess.run([sys.executable, os.path.join(art, script), tmp], check=True,
                           stdout=subprocess.DEVNULL)
            for dirpath, _, files in os.walk(tmp):
                for f in files:
                    made = os.path.join(dirpath, f)
                    rel = os.path.relpath(made, tmp)
                    committed = os.path.join(folder, rel)
                    if not os.path.exists(committed):
                        problems.append("%s is painted by %s but not committed" % (rel, script))
                    elif not filecmp.cmp(made, committed, shallow=False):
                        problems.append("%s differs from what %s paints" % (rel, script))
    return problems


def self_test():
    """The checker itself must catch the faults it is there for."""
    ok = '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="1" height="1"/></svg>'
    assert svg_problems(ok, 10) == []
    cases = [
        ('<svg xmlns="http://www.w3.org/2000/svg"><text>hi</text></svg>', "<text>"),
        ('<svg xmlns="http://www.w3.org/2000/svg"><defs><linearGradient id="a" x1="0" x2="1"/></defs>'
         '<rect fill="url(#a)"/></svg>', "unitless"),
        ('<svg xmlns="http://www.w3.org/2000/svg"><rect fill="url(#nope)"/></svg>', "not defined"),
        ('<svg xmlns="http://www.w3.org/2000/svg"><rect style="fill:red"/></svg>', "CSS"),
        ('<svg xmlns="http://www.w3.org/2000/svg"><rect/><rect/><rect/></svg>', "budget"),
        ('<svg xmlns="http://www.w3.org/2000/svg"><clipPath id="c"/></svg>', "<clipPath>"),
        ('<svg', "well-formed"),
    ]
    for text, needle in cases:
        msgs = svg_problems(text, 2)
        assert any(needle in m for m in msgs), (needle, msgs)
    pct = ('<svg xmlns="http://www.w3.org/2000/svg"><defs><linearGradient id="a" x1="0%" x2="100%"/>'
           '</defs><rect fill="url(#a)"/></svg>')
    assert svg_problems(pct, 5) == []
    assert next_variant("bg_c1_a") == "bg_c1_b"
    assert next_variant("bg_c1_2") is None
    print("self-test passed")


def main():
    if "--self-test" in sys.argv:
        self_test()
        return 0
    res = sys.argv[1]
    problems = check(res) + check_reproducible(res)
    for p in problems:
        print(p)
    print("%d problem(s)" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
