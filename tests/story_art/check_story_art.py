#!/usr/bin/env python3
"""Checks of the story pictures and the story videos' plans:

- every picture a story file or pictures.tsv names is drawn in resources/Image/story, has its
  manifest row, and the manifest names no story picture that is missing;
- every story picture keeps to what the game's rasteriser draws (no text, filters, masks,
  clip paths, <use>, <image>, patterns, CSS; gradients in user space or percentages) and has
  the size its manifest row gives;
- story_build.py makes exactly the committed files (so an edit of the drawing code, or of
  the shared motifs, is followed by a rebuild);
- the shots of build-video/shots.py are cut where resources/Movie/storyboard.md says, and
  every subtitle of the twenty subtitle files lies inside one shot;
- the committed videos are WebM files of at most 6 MB, the ones build-video/videos.sha256
  records, and every shot's page is still drawn as it was when they were built (else the
  videos are stale: build them again).

    check_story_art.py [--root REPO]         exit status 0 when all hold
    check_story_art.py --self-test           shows each check catching a made-up fault
"""

import argparse
import hashlib
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True

ALLOWED = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
           "linearGradient", "radialGradient", "stop"}
MAX_VIDEO_BYTES = 6 * 1024 * 1024


def local(tag):
    return tag.split("}", 1)[-1]


def svg_faults(name, text, size=None):
    """Faults of one SVG: elements or attributes the rasteriser does not draw, and a size
    other than the manifest's."""
    faults = []
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        return ["%s: not well-formed (%s)" % (name, e)]
    for el in root.iter():
        tag = local(el.tag)
        if tag not in ALLOWED:
            faults.append("%s: <%s> is not drawn by the game" % (name, tag))
        if "style" in el.attrib or "clip-path" in el.attrib or "mask" in el.attrib or "filter" in el.attrib:
            faults.append("%s: <%s> uses style, clip-path, mask or filter" % (name, tag))
        if tag in ("linearGradient", "radialGradient"):
            if el.get("gradientUnits") != "userSpaceOnUse":
                for key in ("x1", "y1", "x2", "y2", "cx", "cy", "r"):
                    v = el.get(key)
                    if v is not None and not v.endswith("%"):
                        faults.append("%s: gradient %s in bounding-box units draws one flat colour"
                                      % (name, el.get("id")))
                        break
    if size:
        w, h = size
        if root.get("width") != str(w) or root.get("height") != str(h):
            faults.append("%s: %sx%s, the manifest says %dx%d" % (name, root.get("width"), root.get("height"), w, h))
    return faults


def manifest_rows(root):
    rows = {}
    with open(os.path.join(root, "resources", "Image", "manifest.tsv"), encoding="utf-8") as f:
        for line in f:
            cols = line.rstrip("\n").split("\t")
            if cols[0].startswith("Image/story/"):
                w, h = cols[2].split("x")
                rows[cols[0][len("Image/story/"):-4]] = (int(w), int(h))
    return rows


def named_pictures(root):
    names = set()
    sub = os.path.join(root, "resources", "Subtitle")
    for fn in os.listdir(sub):
        if fn.endswith(".xml"):
            text = open(os.path.join(sub, fn), encoding="utf-8").read()
            for lst in re.findall(r"<image>([^<]*)</image>", text):
                names.update(n.strip() for n in lst.split(",") if n.strip())
    with open(os.path.join(root, "resources", "Image", "pictures.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                names.add(line.split("\t")[0])
    return names


def picture_faults(root):
    faults = []
    folder = os.path.join(root, "resources", "Image", "story")
    drawn = {f[:-4] for f in os.listdir(folder) if f.endswith(".svg")}
    rows = manifest_rows(root)
    for name in sorted(named_pictures(root) | {"fox4"}):
        if name not in drawn:
            faults.append("%s: named by the story but not drawn" % name)
        if name not in rows:
            faults.append("%s: no manifest row" % name)
    for name in sorted(set(rows) - drawn):
        faults.append("%s: in the manifest but not drawn" % name)
    for name in sorted(drawn):
        faults += svg_faults(name, open(os.path.join(folder, name + ".svg"), encoding="utf-8").read(),
                             rows.get(name))
    return faults


def stale_faults(root):
    folder = os.path.join(root, "resources", "Image", "story")
    with tempfile.TemporaryDirectory() as tmp:
        script = os.path.join(root, "tools", "svg-render", "art", "story_build.py")
        subprocess.run([sys.executable, script, "--out", tmp], check=True, stdout=subprocess.DEVNULL)
        faults = []
        for fn in sorted(os.listdir(tmp)):
            fresh = open(os.path.join(tmp, fn), encoding="utf-8").read()
            path = os.path.join(folder, fn)
            if not os.path.exists(path) or open(path, encoding="utf-8").read() != fresh:
                faults.append("%s: differs from what story_build.py draws (run it again)" % fn)
        return faults


def storyboard_shots(text):
    """{"prologue": [(start, end), ...], "epilogue": [...]} from the storyboard's tables."""
    out = {}
    current = None
    for line in text.splitlines():
        head = re.match(r"## (\w+)", line)
        if head:
            current = head.group(1).lower()
            out[current] = []
            continue
        row = re.match(r"\|\s*\d+\s*\|\s*([\d.]+)\s*-\s*([\d.]+)\s*\|", line)
        if row and current:
            out[current].append((float(row.group(1)), float(row.group(2))))
    return {k: v for k, v in out.items() if v}


def srt_blocks(text):
    stamp = r"(\d+):(\d+):(\d+),(\d+)"
    blocks = []
    for m in re.finditer(stamp + r"\s*-->\s*" + stamp, text.lstrip("\ufeff")):
        g = [int(x) for x in m.groups()]
        blocks.append((g[0] * 3600 + g[1] * 60 + g[2] + g[3] / 1000.0, g[4] * 3600 + g[5] * 60 + g[6] + g[7] / 1000.0))
    return blocks


def timing_faults(plans, board, subtitles):
    """plans: {"prologue": [(start, end), ...]} of the video builder; board: the same from
    the storyboard; subtitles: {file name: [(start, end), ...]}."""
    faults = []
    for name, cuts in board.items():
        plan = plans.get(name)
        if plan is None:
            faults.append("%s: no video plan" % name)
            continue
        if [(round(a, 2), round(b, 2)) for a, b in plan] != [(round(a, 2), round(b, 2)) for a, b in cuts]:
            faults.append("%s: shots %s, the storyboard says %s" % (name, plan, cuts))
    for fn, blocks in sorted(subtitles.items()):
        video = fn.split("_")[0]
        cuts = board.get(video, [])
        for a, b in blocks:
            if not any(s - 1e-6 <= a and b <= e + 1e-6 for s, e in cuts):
                faults.append("%s: subtitle %.1f-%.1f crosses a cut" % (fn, a, b))
    return faults


def video_plan_faults(root):
    sys.path.insert(0, os.path.join(root, "tools", "build-video"))
    import shots
    plans = {name: [(s[0], s[1]) for s in v["shots"]] for name, v in shots.VIDEOS.items()}
    faults = []
    for name, v in shots.VIDEOS.items():
        if abs(v["shots"][-1][1] - v["length"]) > 1e-6 or v["shots"][0][0] != 0:
            faults.append("%s: shots do not cover 0 - %g s" % (name, v["length"]))
        for (a0, b0, *_), (a1, *_rest) in zip(v["shots"], v["shots"][1:]):
            if abs(b0 - a1) > 1e-6:
                faults.append("%s: gap or overlap at %g s" % (name, b0))
    movie = os.path.join(root, "resources", "Movie")
    board = storyboard_shots(open(os.path.join(movie, "storyboard.md"), encoding="utf-8").read())
    subtitles = {fn: srt_blocks(open(os.path.join(movie, fn), encoding="utf-8").read())
                 for fn in os.listdir(movie) if fn.endswith(".srt")}
    faults += timing_faults(plans, board, subtitles)
    for name in shots.VIDEOS:
        path = os.path.join(movie, name + ".webm")
        if not os.path.exists(path):
            faults.append("%s.webm: missing" % name)
        elif os.path.getsize(path) > MAX_VIDEO_BYTES:
            faults.append("%s.webm: %d bytes, over %d" % (name, os.path.getsize(path), MAX_VIDEO_BYTES))
        elif open(path, "rb").read(4) != b"\x1a\x45\xdf\xa3":
            faults.append("%s.webm: not a Matroska/WebM file" % name)
    import build_video
    ledger = read_ledger(build_video.LEDGER)
    now = build_video.page_digests()
    for name in shots.VIDEOS:
        path = os.path.join(movie, name + ".webm")
        if os.path.exists(path):
            now[name + ".webm"] = hashlib.sha256(open(path, "rb").read()).hexdigest()
    faults += ledger_faults(ledger, now)
    return faults


def read_ledger(path):
    out = {}
    if os.path.exists(path):
        for line in open(path, encoding="utf-8"):
            if line.strip():
                digest, fn = line.split()
                out[fn] = digest
    return out


def ledger_faults(ledger, now):
    """Shot pages or videos that differ from what the committed videos were built from."""
    faults = []
    for fn in sorted(set(ledger) | set(now)):
        if ledger.get(fn) != now.get(fn):
            what = "video" if fn.endswith(".webm") else "shot page"
            faults.append("%s: %s differs from build-video/videos.sha256 (build the videos again)" % (fn, what))
    return faults


def self_test():
    """Each check on made-up input: it must report the fault it is there for."""
    ok = True

    def expect(cond, what):
        nonlocal ok
        if not cond:
            print("self-test failed:", what)
            ok = False

    good = '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect x="0" y="0" width="1" height="1"/></svg>'
    expect(svg_faults("good", good, (10, 10)) == [], "a clean picture passes")
    expect(svg_faults("t", good.replace("<rect", "<text>x</text><rect")), "text is caught")
    expect(svg_faults("c", good.replace("<rect", '<rect clip-path="url(#a)"')), "clip paths are caught")
    expect(svg_faults("s", good, (20, 10)), "a wrong size is caught")
    flat = good.replace("<rect", '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"/></defs><rect')
    expect(svg_faults("g", flat), "a bounding-box gradient is caught")
    board = storyboard_shots("## Prologue\n| 1 | 0.0 - 9.0 | x |\n| 2 | 9.0 - 18.5 | y |\n")
    expect(board == {"prologue": [(0.0, 9.0), (9.0, 18.5)]}, "the storyboard table is read")
    expect(timing_faults({"prologue": [(0.0, 9.0), (9.0, 18.5)]}, board, {"prologue_eng.srt": [(3.0, 8.0)]}) == [],
           "a subtitle inside its shot passes")
    expect(timing_faults({"prologue": [(0.0, 9.0), (9.0, 18.5)]}, board, {"prologue_eng.srt": [(8.0, 10.0)]}),
           "a subtitle across a cut is caught")
    expect(timing_faults({"prologue": [(0.0, 8.0), (8.0, 18.5)]}, board, {}), "a shot cut off its time is caught")
    expect(ledger_faults({"a_00.svg": "1", "a.webm": "2"}, {"a_00.svg": "1", "a.webm": "2"}) == [],
           "an unchanged ledger passes")
    expect(ledger_faults({"a_00.svg": "1", "a.webm": "2"}, {"a_00.svg": "9", "a.webm": "2"}),
           "a changed shot page is caught")
    expect(ledger_faults({"a_00.svg": "1"}, {"a_00.svg": "1", "a_01.svg": "3"}), "a new shot is caught")
    expect(srt_blocks("\ufeff1\n00:00:02,000 --> 00:00:07,500\nx\n") == [(2.0, 7.5)], "a marked file is read")
    return ok


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))
    ap.add_argument("--self-test", action="store_true")
    args = ap.parse_args()
    if args.self_test:
        return 0 if self_test() else 1
    faults = picture_faults(args.root) + stale_faults(args.root) + video_plan_faults(args.root)
    for f in faults:
        print(f)
    print("%d faults" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
