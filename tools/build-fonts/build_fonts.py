#!/usr/bin/python3
"""Rebuilds the game's font subsets in resources/fonts from Debian's fonts-noto-cjk.

Four faces of Noto Sans CJK (Korean, Japanese, Simplified and Traditional Chinese) are cut
down to the characters the game can show: every character of the text resources under
resources/ (interface tables, story scripts, tips, video subtitles), each in the face of its
language, plus fixed blocks so that text written later rarely misses a glyph:

  every face   Basic Latin, Latin-1, general punctuation, CJK punctuation, full-width forms,
               a few symbols (arrows, shapes, stars, notes)
  Korean       Latin Extended-A/B and Additional (Vietnamese), combining marks, Greek,
               Cyrillic, the 2350 Hangul syllables of KS X 1001 and compatibility jamo
  Japanese     Hiragana, Katakana, the 2965 level-1 kanji of JIS X 0208 and its symbols
  ChineseS     the 3755 level-1 characters of GB 2312 and its symbols
  ChineseT     the 5401 common characters of Big5 and its symbols

The Korean face also serves English, Spanish, German, Russian, French and Vietnamese.
Run it again after new text resources arrive:  tools/build-fonts/build_fonts.py
It needs python3-fonttools and fonts-noto-cjk (scripts/deps/test-media.txt).

The subsets are plain OpenType (CFF) files: WOFF2 would be a third smaller, but Debian's
FreeType 2.12 leaks a little memory each time it opens a WOFF2 face.
"""

import argparse
import csv
import os
import re
import sys
import xml.etree.ElementTree as ET

from fontTools import subset
from fontTools.ttLib import TTCollection

SOURCE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
COPYRIGHT = "/usr/share/doc/fonts-noto-cjk/copyright"

# Output file, index in the Debian collection, and the languages whose text it carries.
FACES = {
    "Korean": ("NotoSansCJKkr-Subset.otf", "Noto Sans CJK KR",
               ["kor", "eng", "esp", "deu", "rus", "fre", "vie"]),
    "Japanese": ("NotoSansCJKjp-Subset.otf", "Noto Sans CJK JP", ["jap"]),
    "ChineseS": ("NotoSansCJKsc-Subset.otf", "Noto Sans CJK SC", ["chis"]),
    "ChineseT": ("NotoSansCJKtc-Subset.otf", "Noto Sans CJK TC", ["chit"]),
}

CODES = ["kor", "eng", "esp", "deu", "rus", "jap", "chis", "chit", "fre", "vie"]
NAMES = ["Korean", "English", "Spanish", "Deutsch", "Russian", "Japanese", "ChineseS",
         "ChineseT", "French", "Vietnamese"]


def span(first, last):
    return set(range(first, last + 1))


def decode_table(codec, lead_bytes, trail_bytes):
    """Characters of a double-byte code table, by ranges of lead and trail bytes."""
    chars = set()
    for lead in lead_bytes:
        for trail in trail_bytes:
            try:
                text = bytes([lead, trail]).decode(codec)
            except UnicodeDecodeError:
                continue
            chars.update(ord(c) for c in text)
    return chars


def common_block():
    chars = span(0x20, 0x7E) | span(0xA0, 0xFF)
    chars |= span(0x2000, 0x206F)          # general punctuation
    chars |= span(0x20A0, 0x20BF)          # currency
    chars |= span(0x2100, 0x214F)          # letter-like symbols
    chars |= span(0x2190, 0x21FF)          # arrows
    chars |= span(0x2460, 0x24FF)          # circled numbers
    chars |= span(0x25A0, 0x25FF)          # geometric shapes
    chars |= span(0x2600, 0x266F)          # stars, hearts, notes
    chars |= span(0x3000, 0x303F)          # CJK punctuation
    chars |= span(0xFF00, 0xFFEF)          # full-width and half-width forms
    chars.add(0xFFFD)
    return chars


def korean_block():
    chars = span(0x100, 0x24F) | span(0x1E00, 0x1EFF)   # Latin Extended, Vietnamese
    chars |= span(0x300, 0x36F) | span(0x370, 0x3FF)    # combining marks, Greek
    chars |= span(0x400, 0x52F)                          # Cyrillic
    chars |= span(0x3130, 0x318F)                        # Hangul compatibility jamo
    chars |= decode_table("euc_kr", range(0xB0, 0xC9), range(0xA1, 0xFF))  # 2350 syllables
    chars |= decode_table("euc_kr", range(0xA1, 0xAD), range(0xA1, 0xFF))  # KS X 1001 symbols
    return chars


def japanese_block():
    chars = span(0x3040, 0x30FF) | span(0x31F0, 0x31FF)
    chars |= decode_table("euc_jp", range(0xA1, 0xA9), range(0xA1, 0xFF))  # symbols, kana
    chars |= decode_table("euc_jp", range(0xB0, 0xD0), range(0xA1, 0xFF))  # level-1 kanji
    return chars


def simplified_block():
    chars = decode_table("gb2312", range(0xA1, 0xAA), range(0xA1, 0xFF))   # symbols
    chars |= decode_table("gb2312", range(0xB0, 0xD8), range(0xA1, 0xFF))  # level 1
    return chars


def traditional_block():
    trail = list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF))
    chars = decode_table("big5", range(0xA1, 0xA4), trail)                 # symbols
    chars |= decode_table("big5", range(0xA4, 0xC7), trail)                # common characters
    return chars


BLOCKS = {"Korean": korean_block, "Japanese": japanese_block,
          "ChineseS": simplified_block, "ChineseT": traditional_block}


# ---- text resources, each character attributed to its language code ----

def unescape_table_text(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t", "\\": "\\"}.get(m.group(1), m.group(0)), text)


def add(found, code, text):
    found.setdefault(code if code in CODES else "eng", set()).update(ord(c) for c in text)


def scan_tables(root, found):
    folder = os.path.join(root, "Localization")
    if not os.path.isdir(folder):
        return
    for name in sorted(os.listdir(folder)):
        stem, ext = os.path.splitext(name)
        if ext != ".tsv" or stem not in NAMES:
            continue
        code = CODES[NAMES.index(stem)]
        with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
            for line in f:
                line = line.rstrip("\r\n")
                if not line or line.startswith("#") or "\t" not in line:
                    continue
                add(found, code, unescape_table_text(line.split("\t", 1)[1]))


def parse_xml(path):
    try:
        return ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        print(f"skipped unreadable {path}: {error}", file=sys.stderr)
        return None


def scan_stories(root, found):
    folder = os.path.join(root, "Subtitle")
    if not os.path.isdir(folder):
        return
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".xml"):
            continue
        doc = parse_xml(os.path.join(folder, name))
        if doc is None:
            continue
        for text in doc.iter("text"):
            code = next(iter(text.attrib.values()), "eng").lower()
            add(found, code, "".join(text.itertext()))


def scan_tips(root, found):
    doc = parse_xml(os.path.join(root, "XML", "tooltip.xml")) \
        if os.path.isfile(os.path.join(root, "XML", "tooltip.xml")) else None
    if doc is None:
        return
    for tip in doc.iter("tip"):
        for text in tip.findall("text"):
            add(found, text.get("lang", "eng").lower(), "".join(text.itertext()))


def scan_subtitles(root, found):
    folder = os.path.join(root, "Movie")
    if not os.path.isdir(folder):
        return
    for name in sorted(os.listdir(folder)):
        stem, ext = os.path.splitext(name)
        if ext != ".srt" or "_" not in stem:
            continue
        code = stem.rsplit("_", 1)[1].lower()
        with open(os.path.join(folder, name), encoding="utf-8-sig", errors="replace") as f:
            add(found, code, f.read())


def resource_characters(root):
    found = {}
    for scan in (scan_tables, scan_stories, scan_tips, scan_subtitles):
        scan(root, found)
    for chars in found.values():
        chars.difference_update({0x9, 0xA, 0xD, 0xFEFF})
    return found


# ---- subsetting ----

def face_index(name):
    collection = TTCollection(SOURCE, lazy=True)
    for index, font in enumerate(collection.fonts):
        if font["name"].getDebugName(4) == name:
            return index
    raise SystemExit(f"{name} not found in {SOURCE}")


def build_face(face, chars, needed, out_dir):
    file_name, full_name, _ = FACES[face]
    options = subset.Options()
    options.font_number = face_index(full_name)
    options.hinting = False
    options.drop_tables += ["vhea", "vmtx", "VORG", "BASE"]
    options.layout_features = ["kern", "liga", "locl", "ccmp", "mark", "mkmk", "palt"]
    options.notdef_outline = True
    options.name_legacy = True
    font = subset.load_font(SOURCE, options, dontLoadGlyphNames=True)
    available = set(font.getBestCmap().keys())
    wanted = chars & available
    lost = sorted(needed - available)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(wanted))
    subsetter.subset(font)
    path = os.path.join(out_dir, file_name)
    subset.save_font(font, path, options)
    return path, len(wanted), lost


def write_licence(out_dir):
    with open(COPYRIGHT, encoding="utf-8") as f:
        text = f.read()
    start = text.index("License: SIL-1.1\n -----")
    body = text[start:].split("\n", 1)[1]
    lines = []
    for line in body.splitlines():
        if line and not line.startswith(" "):
            break
        line = line[1:] if line.startswith(" ") else line
        lines.append("" if line == "." else line)
    header = ("Noto Sans CJK, Copyright 2014-2021 Adobe (http://www.adobe.com/), with Reserved "
              "Font Name 'Source'.\nThe files in this folder are subsets of Noto Sans CJK "
              "Regular from Debian's fonts-noto-cjk,\nmade by tools/build-fonts/build_fonts.py. "
              "They are licensed under the SIL Open Font License,\nVersion 1.1, below.\n\n")
    with open(os.path.join(out_dir, "OFL.txt"), "w", encoding="utf-8") as f:
        f.write(header + "\n".join(lines).rstrip() + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--resources", default=os.path.join(here, "..", "..", "resources"))
    parser.add_argument("--out", default=None, help="output folder (default resources/fonts)")
    args = parser.parse_args()
    out_dir = args.out or os.path.join(args.resources, "fonts")
    os.makedirs(out_dir, exist_ok=True)

    found = resource_characters(args.resources)
    common = common_block()
    for face, (_, _, codes) in FACES.items():
        needed = set()
        for code in codes:
            needed |= found.get(code, set())
        path, kept, lost = build_face(face, common | BLOCKS[face]() | needed, needed, out_dir)
        print(f"{face}: {kept} characters, {os.path.getsize(path) // 1024} KB -> {os.path.relpath(path)}")
        if lost:
            # Another face may still draw them (the game falls back glyph by glyph).
            print(f"  not in this face: {' '.join(f'U+{c:04X}' for c in lost)}")
    write_licence(out_dir)


if __name__ == "__main__":
    main()
