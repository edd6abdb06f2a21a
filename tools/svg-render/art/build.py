#!/usr/bin/env python3
"""Draws the room-sliding board, its pieces and the in-game interface as SVG, writes their
animation controllers, and lists every file in resources/Image/manifest.tsv.

    tools/svg-render/art/build.py [RESOURCES_DIR]

Rows of the manifest that belong to other folders (backgrounds, the block-slide board) are
kept as they are, after ours. Files in our folders that this script no longer makes are
removed, so renaming a picture leaves nothing stale behind."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import anims  # noqa: E402
import board  # noqa: E402
import pieces  # noqa: E402
import ui  # noqa: E402

OURS = ("Image/board/", "Image/pieces/", "Image/ui/", "Anim/")
NOT_OURS = ("Anim/blockslide/", "Anim/menus/")
HEADER = "path\tslot\tsize\tnote"


def ours(rel):
    return rel.startswith(OURS) and not rel.startswith(NOT_OURS)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(HERE, "../../../resources"))
    written = set()

    def out(rel, text):
        full = os.path.join(root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as fh:
            fh.write(text)
        written.add(rel)

    rows = []
    for module in (board, pieces, ui, anims):
        rows += module.build(out)

    # remove what we made before and no longer make
    for folder in OURS:
        base = os.path.join(root, folder)
        for dirpath, _, files in os.walk(base):
            for name in files:
                rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
                if ours(rel) and name.endswith((".svg", ".xml")) and rel not in written:
                    os.remove(os.path.join(dirpath, name))

    manifest = os.path.join(root, "Image", "manifest.tsv")
    kept = []
    if os.path.exists(manifest):
        with open(manifest, encoding="utf-8") as fh:
            for line in fh.read().splitlines():
                if not line.strip() or line == HEADER:
                    continue
                if not ours(line.split("\t", 1)[0]):
                    kept.append(line)
    with open(manifest, "w", encoding="utf-8") as fh:
        fh.write(HEADER + "\n")
        for r in rows:
            fh.write("\t".join(r) + "\n")
        for line in kept:
            fh.write(line + "\n")
    print(f"{len(rows)} files written, {len(kept)} rows of other folders kept")


if __name__ == "__main__":
    main()
