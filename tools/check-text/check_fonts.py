#!/usr/bin/python3
"""Proves that every character of the game's text can be drawn by its own language's face:

    check_fonts.py RESOURCE_DIR

The Korean subset carries Korean and the six Latin and Cyrillic languages, each other CJK
language has a subset of its own (resources/fonts, made by tools/build-fonts). The engine
falls back glyph by glyph to another face, so a Simplified Chinese character missing from
the Simplified face would still show, drawn in the Traditional or Japanese form: this check
catches that, which the engine's own glyph test cannot. Prints one line per missing
character and exits 1 when there is any.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "build-fonts"))
try:
    import build_fonts  # noqa: E402
    from fontTools.ttLib import TTFont  # noqa: E402
except ImportError as missing:
    print(f"check-fonts: skipped, {missing} (install python3-fonttools)")
    sys.exit(77)


def missing_characters(root):
    """[(code, face file, character)] for every character its language's face lacks."""
    found = build_fonts.resource_characters(root)
    missing = []
    for face, (file_name, _, codes) in build_fonts.FACES.items():
        path = os.path.join(root, "fonts", file_name)
        cmap = set(TTFont(path, lazy=True).getBestCmap()) if os.path.isfile(path) else set()
        for code in codes:
            for char in sorted(found.get(code, set()) - cmap):
                missing.append((code, file_name, char))
    return missing


def main(argv):
    if len(argv) != 2:
        print("usage: check_fonts.py RESOURCE_DIR", file=sys.stderr)
        return 2
    missing = missing_characters(argv[1])
    for code, file_name, char in missing:
        print(f"{code}: U+{char:04X} {chr(char)} is not in {file_name}")
    if missing:
        print(f"check-fonts: {len(missing)} character(s) missing; run tools/build-fonts")
        return 1
    print("check-fonts: every character is in its language's face")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
