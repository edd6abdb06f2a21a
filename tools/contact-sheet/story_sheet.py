#!/usr/bin/env python3
"""Contact sheets of the story pictures, rendered as the game rasterises them
(tisa-svg-render) and laid out with ImageMagick:

- story-pictures.png: every picture of resources/Image/story;
- story-pages-N.png: the pages the story files show, composed the way a cut scene is laid
  out at a 1280 x 720 window (background, the heroine left, the others right, the chapter
  overlay and the text box), one tile per distinct picture list.

    story_sheet.py --render TISA_SVG_RENDER [--resources DIR] [--out DIR] [--only NAME...]
"""

import argparse
import os
import re
import subprocess
import tempfile

BACKGROUND = "#8f806a"
FONT = next((p for p in ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources",
                                       "fonts", "NotoSans-Regular.ttf")) if os.path.exists(p)), None)
FIGURE_W, FIGURE_H = 720, 1080


def run(cmd):
    subprocess.run(cmd, check=True)


def render_all(render, folder, names, size_of, tmp):
    os.makedirs(tmp, exist_ok=True)
    lines = []
    out = {}
    for name in names:
        w, h = size_of(name)
        png = os.path.join(tmp, "%s_%dx%d.png" % (name, w, h))
        lines.append("%s\t%s\t%d\t%d" % (os.path.join(folder, name + ".svg"), png, w, h))
        out[name] = png
    lst = os.path.join(tmp, "list.txt")
    with open(lst, "w") as f:
        f.write("\n".join(lines) + "\n")
    run([render, "--batch", lst])
    return out


def manifest_sizes(resources):
    """{name: (width, height)} of the story pictures, from the manifest."""
    sizes = {}
    with open(os.path.join(resources, "Image", "manifest.tsv"), encoding="utf-8") as f:
        for line in f:
            cols = line.rstrip("\n").split("\t")
            if cols[0].startswith("Image/story/") and len(cols) > 2:
                w, h = cols[2].split("x")
                sizes[cols[0][len("Image/story/"):-4]] = (int(w), int(h))
    return sizes


def page_lists(resources):
    """Distinct picture lists of the story files, in file order, with the first file that
    shows each (and its chapter digit)."""
    seen = {}
    sub = os.path.join(resources, "Subtitle")
    for fn in sorted(os.listdir(sub)):
        if not fn.endswith(".xml"):
            continue
        text = open(os.path.join(sub, fn), encoding="utf-8").read()
        for names in re.findall(r"<image>([^<]*)</image>", text):
            if names not in seen:
                seen[names] = fn[:-4]
    return seen


def chapter_overlay(code):
    if code[0] == "C" and code[1].isdigit() and code[1] != "0":
        return "ui_chapter_" + code[1]
    return None


def compose_page(tmp, pngs, sizes, names, code, idx):
    """One cut scene at 1280 x 720: the background, figures (the heroine at the left, the
    others from the right), the chapter overlay and the text box."""
    parts = [n for n in names.split(",") if n in pngs]
    backgrounds = [n for n in parts if sizes.get(n) == (1920, 1080)]
    figures = [n for n in parts if sizes.get(n) == (720, 1080)]
    out = os.path.join(tmp, "page_%03d.png" % idx)
    cmd = ["convert", "-size", "1280x720", "xc:" + BACKGROUND]
    for n in backgrounds[:1]:
        cmd += [pngs[n], "-geometry", "+0+0", "-composite"]
    right = 0
    for n in figures:
        if n == "tisa":
            x = 40
        else:
            x = 1280 - 40 - 480 - right * 300
            right += 1
        cmd += [pngs[n], "-geometry", "+%d+0" % x, "-composite"]
    placed = [(chapter_overlay(code), "+0+0"), ("ui_textbox", "+53+520"), ("ui_next", "+1140+630"),
              ("ui_skip", "+1160+20")]
    for n, where in placed:
        if n and n in pngs:
            cmd += [pngs[n], "-geometry", where, "-composite"]
    cmd.append(out)
    run(cmd)
    return out, "%s %s" % (code, names)


# Sizes at a 1280 x 720 window: two thirds of the design size.
def page_size(size):
    w, h = size
    return max(1, round(w * 2 / 3)), max(1, round(h * 2 / 3))


def sheet_size(size):
    w, h = size
    scale = 270 / 1080 if h >= 1080 else 0.25
    return max(1, round(w * scale)), max(1, round(h * scale))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--render", required=True)
    ap.add_argument("--resources", default=os.path.join(os.path.dirname(__file__), "..", "..", "resources"))
    ap.add_argument("--out", default="/tmp/story-sheets")
    ap.add_argument("--only", nargs="*")
    args = ap.parse_args()
    folder = os.path.join(args.resources, "Image", "story")
    os.makedirs(args.out, exist_ok=True)
    names = sorted(f[:-4] for f in os.listdir(folder) if f.endswith(".svg"))
    if args.only:
        names = [n for n in names if n in args.only]
    sizes = manifest_sizes(args.resources)
    with tempfile.TemporaryDirectory() as tmp:
        thumbs = render_all(args.render, folder, names, lambda n: sheet_size(sizes.get(n, (1920, 1080))),
                            os.path.join(tmp, "sheet"))
        run(["montage"] + (["-font", FONT] if FONT else []) + ["-label", "%t", "-pointsize", "14", "-background",
             BACKGROUND, "-geometry", "+6+6", "-tile", "6x"] + [thumbs[n] for n in names] +
            [os.path.join(args.out, "story-pictures.png")])
        pngs = render_all(args.render, folder, names, lambda n: page_size(sizes.get(n, (1920, 1080))),
                          os.path.join(tmp, "page"))
        tiles = []
        for i, (lst, code) in enumerate(page_lists(args.resources).items()):
            tiles.append(compose_page(tmp, pngs, sizes, lst, code, i))
        per = 12
        for s in range(0, len(tiles), per):
            chunk = tiles[s:s + per]
            cmd = ["montage"] + (["-font", FONT] if FONT else []) + ["-pointsize", "16", "-background", BACKGROUND, "-geometry", "640x360+6+6",
                   "-tile", "3x"]
            for png, label in chunk:
                cmd += ["-label", label, png]
            cmd.append(os.path.join(args.out, "story-pages-%d.png" % (s // per + 1)))
            run(cmd)
    print("contact sheets in", args.out)


if __name__ == "__main__":
    main()
