#!/usr/bin/env python3
"""Draws the story pictures into resources/Image/story and writes their rows of
resources/Image/manifest.tsv (the rows of every other folder are kept as they are).

    python3 story_build.py                 every picture and the manifest rows
    python3 story_build.py --out DIR NAME  only the named pictures, into DIR (for a look)
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import story_figures  # noqa: E402
import story_scenes  # noqa: E402
import story_ui  # noqa: E402
from story_kit import ROOT  # noqa: E402

OUT = os.path.join(ROOT, "resources", "Image", "story")
MANIFEST = os.path.join(ROOT, "resources", "Image", "manifest.tsv")
PICTURES = os.path.join(ROOT, "resources", "Image", "pictures.tsv")


def pictures():
    """(name, draw, size, slot, note) of every story picture, in the order of pictures.tsv
    and then the player's own pictures."""
    notes = {}
    with open(PICTURES, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cols = line.rstrip("\n").split("\t")
            notes[cols[0]] = cols[3] if len(cols) > 3 else ""
    out = []
    for name, fn in story_scenes.SCENES.items():
        out.append((name, fn, "1920x1080", "story picture slot " + name, notes.get(name, "")))
    for name, fn in story_figures.FIGURES.items():
        note = notes.get(name, "")
        if name == "fox4":
            note = "Hodu with four tails: stands in the fox's slot from C6S9's closing story on"
        out.append((name, fn, "720x1080", "story picture slot " + ("fox" if name == "fox4" else name), note))
    for name, (fn, size, slot, note) in story_ui.UI.items():
        out.append((name, fn, size, slot, note))
    return out


def write_manifest(rows):
    with open(MANIFEST, encoding="utf-8") as f:
        lines = f.read().splitlines()
    kept = [ln for ln in lines if not ln.startswith("Image/story/")]
    ours = ["Image/story/%s.svg\t%s\t%s\t%s" % (name, slot, size, note) for name, _, size, slot, note in rows]
    with open(MANIFEST, "w", encoding="utf-8") as f:
        f.write("\n".join(kept + ours) + "\n")


def main(argv):
    out = OUT
    only = None
    if len(argv) > 1 and argv[1] == "--out":
        out = argv[2]
        only = set(argv[3:]) or None
    os.makedirs(out, exist_ok=True)
    rows = pictures()
    for name, fn, _, _, _ in rows:
        if only and name not in only:
            continue
        s = fn()
        s.save(os.path.join(out, name + ".svg"))
        print("%s %d shapes" % (name, s.shapes))
    if out == OUT:
        write_manifest(rows)


if __name__ == "__main__":
    main(sys.argv)
