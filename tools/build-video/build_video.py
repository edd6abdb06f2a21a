#!/usr/bin/env python3
"""Builds the story videos (resources/Movie/opening.webm, prologue.webm, epilogue.webm)
from our own pictures and music: every shot is an SVG page (shots.py) rasterised as the game
rasterises pictures (tisa-svg-render), moved by a slow camera (FFmpeg zoompan) and
cross-faded into the next at the storyboard's cut times; the story's music under it. No
words are burned in: the words are the subtitle files.

    build_video.py --render TISA_SVG_RENDER [--out DIR] [--work DIR] [NAME ...]

Building into resources/Movie also writes videos.sha256 beside this script: the digest of
every shot's page and of every video, which the story art check holds the drawing code to.

Byte for byte reproducible with the same FFmpeg: one encoder thread, bitexact muxing, no
metadata. VP9 + Opus in WebM, 1920 x 1080 at 30 frames a second, colour BT.601 limited
range (the matrix of the game's YUV textures).
"""

import argparse
import hashlib
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import shots  # noqa: E402

FPS = 30
SCALE = 1.5          # shots are rasterised at 1.5 x the page, so the camera never enlarges
FADE = 0.8           # cross-fade between shots, centred on the cut
PAPER = "0xfbf6ea"
VIDEO_RATE = "400k"  # ceiling of the constrained quality
VIDEO_CRF = "36"
AUDIO_RATE = "80k"


def frames(seconds):
    return int(round(seconds * FPS))


def shot_spans(video):
    """(first frame, frame count) of every shot, each running half a fade into its
    neighbours."""
    spans = []
    n = len(video["shots"])
    for i, (start, end, _, _, _) in enumerate(video["shots"]):
        a = start - (FADE / 2 if i > 0 else 0.0)
        b = end + (FADE / 2 if i < n - 1 else 0.0)
        spans.append((frames(a), frames(b) - frames(a)))
    return spans


def camera_expr(cam0, cam1, count):
    """zoompan expressions easing the 16:9 camera rectangle from cam0 to cam1."""
    p = "(on/%d)" % max(1, count - 1)
    e = "(%s*%s*(3-2*%s))" % (p, p, p)
    x0, y0, w0 = cam0
    x1, y1, w1 = cam1
    z = "%d/(%g+%g*%s)" % (shots.W, w0, w1 - w0, e)
    x = "(%g+%g*%s)*%g" % (x0, x1 - x0, e, SCALE)
    y = "(%g+%g*%s)*%g" % (y0, y1 - y0, e, SCALE)
    return z, x, y


def filter_graph(video, music_index):
    length = video["length"]
    parts = ["color=c=%s:s=1920x1080:r=%d:d=%g,format=yuva420p[base]" % (PAPER, FPS, length)]
    last = "base"
    for i, ((start, count), shot) in enumerate(zip(shot_spans(video), video["shots"])):
        z, x, y = camera_expr(shot[3], shot[4], count)
        chain = ("[%d:v]zoompan=z='%s':x='%s':y='%s':d=%d:s=1920x1080:fps=%d,"
                 "scale=out_color_matrix=bt601:out_range=tv,format=yuva420p" % (i, z, x, y, count, FPS))
        if i > 0:
            chain += ",fade=t=in:st=0:d=%g:alpha=1" % FADE
        chain += ",setpts=PTS-STARTPTS+%d/(%d*TB)[s%d]" % (start, FPS, i)
        parts.append(chain)
        parts.append("[%s][s%d]overlay=eof_action=pass:format=yuv420[o%d]" % (last, i, i))
        last = "o%d" % i
    tail = "[%s]" % last
    if video["fade_to_paper"]:
        t = video["fade_to_paper"]
        tail += "fade=t=out:st=%g:d=%g:color=%s," % (length - t, t, PAPER)
    tail += "format=yuv420p,setsar=1[v]"
    parts.append(tail)
    parts.append("[%d:a]atrim=0:%g,asetpts=PTS-STARTPTS,afade=t=in:d=0.5,afade=t=out:st=%g:d=4,"
                 "aresample=48000[a]" % (music_index, length, length - 4))
    return ";".join(parts)


def rasterise(render, name, video, work):
    lst = []
    pngs = []
    for i, shot in enumerate(video["shots"]):
        svg = os.path.join(work, "%s_%02d.svg" % (name, i))
        png = os.path.join(work, "%s_%02d.png" % (name, i))
        with open(svg, "w") as f:
            f.write(shot[2]())
        lst.append("%s\t%s\t%d\t%d" % (svg, png, int(shots.W * SCALE), int(shots.H * SCALE)))
        pngs.append(png)
    path = os.path.join(work, name + ".list")
    with open(path, "w") as f:
        f.write("\n".join(lst) + "\n")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy")
    subprocess.run([render, "--batch", path], check=True, env=env)
    return pngs


LEDGER = os.path.join(HERE, "videos.sha256")


def page_digests():
    """sha256 of every shot's page, as the builder draws it now."""
    out = {}
    for name, video in shots.VIDEOS.items():
        for i, shot in enumerate(video["shots"]):
            out["%s_%02d.svg" % (name, i)] = hashlib.sha256(shot[2]().encode("utf-8")).hexdigest()
    return out


def write_ledger(out_dir):
    """Records what the committed videos were made from: each shot's page and each video.
    The story art check compares it with the pages drawn now, so a change of the drawing
    code that would change a video asks for the videos to be built again."""
    rows = sorted(page_digests().items())
    for name in sorted(shots.VIDEOS):
        path = os.path.join(out_dir, name + ".webm")
        if os.path.exists(path):
            rows.append((name + ".webm", hashlib.sha256(open(path, "rb").read()).hexdigest()))
    with open(LEDGER, "w") as f:
        f.write("".join("%s  %s\n" % (digest, fn) for fn, digest in rows))


def build(render, name, out_dir, work):
    video = shots.VIDEOS[name]
    os.makedirs(work, exist_ok=True)
    pngs = rasterise(render, name, video, work)
    music = os.path.join(ROOT, "resources", video["music"] + ".ogg")
    cmd = ["ffmpeg", "-v", "error", "-y", "-nostdin"]
    for png in pngs:
        cmd += ["-i", png]
    cmd += ["-i", music]
    cmd += ["-filter_complex", filter_graph(video, len(pngs)), "-map", "[v]", "-map", "[a]",
            "-frames:v", str(frames(video["length"])), "-t", "%g" % video["length"],
            "-c:v", "libvpx-vp9", "-crf", VIDEO_CRF, "-b:v", VIDEO_RATE, "-deadline", "good", "-cpu-used", "4",
            "-threads", "1", "-row-mt", "0", "-tile-columns", "0", "-frame-parallel", "0", "-g", "150",
            "-pix_fmt", "yuv420p", "-colorspace", "bt470bg", "-color_primaries", "bt470bg",
            "-color_trc", "smpte170m", "-color_range", "tv",
            "-c:a", "libopus", "-b:a", AUDIO_RATE, "-ac", "2",
            "-map_metadata", "-1", "-map_chapters", "-1", "-fflags", "+bitexact", "-flags:v", "+bitexact",
            "-flags:a", "+bitexact", "-f", "webm", os.path.join(out_dir, name + ".webm")]
    subprocess.run(cmd, check=True)
    path = os.path.join(out_dir, name + ".webm")
    digest = hashlib.sha256(open(path, "rb").read()).hexdigest()
    print("%s: %d bytes, sha256 %s" % (path, os.path.getsize(path), digest))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--render", required=True, help="tisa-svg-render")
    ap.add_argument("--out", default=os.path.join(ROOT, "resources", "Movie"))
    ap.add_argument("--work", default="/tmp/tisa-video")
    ap.add_argument("--ledger-only", action="store_true", help="only write videos.sha256")
    ap.add_argument("names", nargs="*", default=list(shots.VIDEOS))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    if not args.ledger_only:
        for name in args.names:
            build(args.render, name, args.out, os.path.join(args.work, name))
    if os.path.abspath(args.out) == os.path.abspath(os.path.join(ROOT, "resources", "Movie")):
        write_ledger(args.out)


if __name__ == "__main__":
    main()
