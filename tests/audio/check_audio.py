#!/usr/bin/env python3
"""Checks the game's committed audio: every music slot, effect and voice has its file,
the files decode with the right format, the music is loudness-matched and loops
without a click, nothing clips, the manifest tells the truth and all of it stays
under the size budget.

  check_audio.py RESOURCES music|effects|voices|manifest|size
  check_audio.py --self-test      the loop-seam detector on made-up signals

Needs only python3 and ffmpeg (ffprobe and the ebur128 filter).
"""
import glob
import math
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from array import array
from concurrent.futures import ThreadPoolExecutor

MUSIC_SLOTS = (["title", "mainmenu", "credit", "selectChapter"] + [f"chapter{n}" for n in range(1, 10)] +
               ["selectBonus", "Bonus", "DLC1", "DLC2", "DLC3", "infinityMode"] +
               ["_Audio_" + n for n in ("dlc_gameplay", "funny_daram_pelmora", "gameplay2", "GamePlay_BGM",
                                        "last_puzzle_pelmora", "main_final_1", "main_light_ver", "main_sad_ver",
                                        "StageSelect_BGM", "Title_BGM", "TitleInst_BGM")])
# the sounds the board, the story player, the stamps and the block-slide chapter play
EFFECTS = ["move", "goal", "win", "win_stars", "lose", "story_win", "page_turn", "stamp", "slide", "walk", "click",
           "ink_splash"]
TARGET_LUFS, LUFS_TOLERANCE, MAX_TRUE_PEAK = -16.0, 1.5, -1.0
MUSIC_SECONDS = (45.0, 120.0)
SIZE_BUDGET = 60 * 1000 * 1000
FULL_SCALE = 32767
SEAM_LIMIT = 2.0

failures = []


def fail(msg):
    failures.append(msg)
    print("FAIL " + msg, flush=True)


def probe(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries",
                          "stream=codec_name,sample_rate,channels:format=duration", "-of", "default=nw=1", path],
                         capture_output=True, text=True)
    if out.returncode != 0:
        return None
    info = dict(line.split("=", 1) for line in out.stdout.splitlines() if "=" in line)
    try:
        return {"codec": info["codec_name"], "rate": int(info["sample_rate"]), "channels": int(info["channels"]),
                "duration": float(info["duration"])}
    except (KeyError, ValueError):
        return None


def decode(path, channels):
    out = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-f", "s16le", "-ac", str(channels), "-"],
                         capture_output=True)
    if out.returncode != 0:
        return None
    a = array("h")
    a.frombytes(out.stdout[: len(out.stdout) // 2 * 2])
    if sys.byteorder != "little":
        a.byteswap()
    return a


def loudness(path):
    out = subprocess.run(["ffmpeg", "-hide_banner", "-nostats", "-i", path, "-af", "ebur128=peak=true", "-f", "null",
                          "-"], capture_output=True, text=True).stderr
    summary = out[out.rfind("Summary:"):]
    i = re.search(r"I:\s+(-?[\d.]+|-inf) LUFS", summary)
    tp = re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary)
    if not i or not tp:
        return None, None
    return float(i.group(1)), float(tp.group(1))


def seam_ratio(samples, channels, window=33075):
    """How far the jump from the last frame back to the first stands out from the signal
    around it: the error of predicting each sample from the two before it, at the seam,
    over the largest such error in the 0.75 s on either side (which holds the attacks of
    other notes). A hard cut stands hundreds of times above; a clean loop stays below 1
    before encoding, and the lossy coder's own noise at the two ends of the file can lift a
    very quiet seam to about 1.5, which is far below hearing (-45 dBFS), hence SEAM_LIMIT."""
    n = len(samples) // channels
    if n < 2 * window + 3:
        return math.inf
    worst = 0.0
    for c in range(channels):
        tail = [samples[(n - window + k) * channels + c] for k in range(window)]
        head = [samples[k * channels + c] for k in range(window)]
        seq = tail + head
        errs = [abs(seq[k] - 2 * seq[k - 1] + seq[k - 2]) for k in range(2, len(seq))]
        # errs[j] predicts seq[j + 2]; the seam sample is seq[window] (j = window - 2),
        # and the one after it still leans on the last frame (j = window - 1)
        at_seam = max(errs[window - 2], errs[window - 1])
        around = max(errs[: window - 2] + errs[window + 1:])
        worst = max(worst, at_seam / max(around, 1.0))
    return worst


def peak(samples):
    return max((abs(v) for v in samples), default=0)


def read_manifest(res):
    path = os.path.join(res, "audio-manifest.tsv")
    if not os.path.exists(path):
        fail("resources/audio-manifest.tsv is missing")
        return {}
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    header = lines[0]
    rows = {}
    for cells in lines[1:]:
        if len(cells) != len(header):
            fail(f"manifest row has {len(cells)} cells, not {len(header)}: {cells[:1]}")
            continue
        row = dict(zip(header, cells))
        if row["file"] in rows:
            fail(f"manifest lists {row['file']} twice")
        rows[row["file"]] = row
    return rows


def check_music(res):
    manifest = read_manifest(res)

    def one(slot):
        path = os.path.join(res, "music", slot + ".ogg")
        if not os.path.exists(path):
            fail(f"music/{slot}: no file for this slot")
            return
        info = probe(path)
        if info is None:
            fail(f"music/{slot}: does not decode")
            return
        if info["codec"] != "vorbis" or info["rate"] != 44100 or info["channels"] != 2:
            fail(f"music/{slot}: {info['codec']} {info['rate']} Hz {info['channels']} ch, want vorbis 44100 Hz stereo")
        if not MUSIC_SECONDS[0] <= info["duration"] <= MUSIC_SECONDS[1]:
            fail(f"music/{slot}: {info['duration']:.1f} s, want {MUSIC_SECONDS[0]:.0f} to {MUSIC_SECONDS[1]:.0f} s")
        lufs, tp = loudness(path)
        if lufs is None:
            fail(f"music/{slot}: loudness could not be measured")
        else:
            if abs(lufs - TARGET_LUFS) > LUFS_TOLERANCE:
                fail(f"music/{slot}: {lufs:.1f} LUFS, want {TARGET_LUFS} +- {LUFS_TOLERANCE}")
            if tp >= MAX_TRUE_PEAK:
                fail(f"music/{slot}: true peak {tp:.1f} dBTP, want below {MAX_TRUE_PEAK}")
        pcm = decode(path, 2)
        if pcm is None:
            fail(f"music/{slot}: does not decode to PCM")
            return
        if peak(pcm) >= FULL_SCALE:
            fail(f"music/{slot}: clips")
        r = seam_ratio(pcm, 2)
        if r > SEAM_LIMIT:
            fail(f"music/{slot}: the loop seam clicks (jump {r:.2f} x the largest step around it)")
        row = manifest.get("music/" + slot)
        if row is None:
            fail(f"music/{slot}: not in the manifest")
        else:
            if abs(float(row["seconds"]) - info["duration"]) > 0.05 or \
                    (lufs is not None and abs(float(row["lufs"]) - lufs) > 0.2):
                fail(f"music/{slot}: the manifest says {row['seconds']} s {row['lufs']} LUFS, "
                     f"the file is {info['duration']:.2f} s {lufs} LUFS")
        print(f"ok music/{slot}: {info['duration']:.1f} s {lufs:.1f} LUFS {tp:.1f} dBTP seam {r:.2f}", flush=True)

    with ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 2)) as ex:
        list(ex.map(one, MUSIC_SLOTS))
    extra = {os.path.basename(p)[:-4] for p in glob.glob(os.path.join(res, "music", "*.ogg"))} - set(MUSIC_SLOTS)
    for name in sorted(extra):
        fail(f"music/{name}: no slot plays it")


def check_short(res, folder, names, mono, rate, seconds):
    with ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 2)) as ex:
        list(ex.map(lambda name: check_one_short(res, folder, name, mono, rate, seconds), names))


def check_one_short(res, folder, name, mono, rate, seconds):
    path = os.path.join(res, folder, name + ".ogg")
    if not os.path.exists(path):
        fail(f"{folder}/{name}: missing")
        return
    info = probe(path)
    if info is None:
        fail(f"{folder}/{name}: does not decode")
        return
    if info["codec"] != "vorbis" or (rate and info["rate"] != rate) or (mono and info["channels"] != 1):
        fail(f"{folder}/{name}: {info['codec']} {info['rate']} Hz {info['channels']} ch")
    if not seconds[0] <= info["duration"] <= seconds[1]:
        fail(f"{folder}/{name}: {info['duration']:.2f} s, want {seconds[0]} to {seconds[1]} s")
    pcm = decode(path, info["channels"])
    if pcm is None:
        fail(f"{folder}/{name}: does not decode to PCM")
        return
    p = peak(pcm)
    if p >= FULL_SCALE:
        fail(f"{folder}/{name}: clips")
    if p < FULL_SCALE * 10 ** (-30 / 20):
        fail(f"{folder}/{name}: nearly silent (peak {20 * math.log10(max(p, 1) / FULL_SCALE):.0f} dBFS)")


def check_effects(res):
    check_short(res, "sound", EFFECTS, mono=False, rate=44100, seconds=(0.03, 6.0))
    print(f"checked {len(EFFECTS)} effects")


def story_voices(res):
    """Every voice name the story files use."""
    names = set()
    for path in glob.glob(os.path.join(res, "Subtitle", "*.xml")):
        try:
            root = ET.parse(path).getroot()
        except ET.ParseError:
            continue  # the story files' own check reports this
        for v in root.iter("voice"):
            if (v.text or "").strip():
                names.add(v.text.strip())
    return names


def listed_voices(res):
    path = os.path.join(res, "voice", "voices.tsv")
    if not os.path.exists(path):
        return set()
    names = set()
    with open(path, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]
    if not rows:
        return names
    header = [h.strip().lower() for h in rows[0]]
    col = next((header.index(h) for h in ("name", "voice", "clip", "id") if h in header), None)
    body = rows[1:] if col is not None else rows
    col = col or 0
    for r in body:
        if col < len(r) and r[col].strip():
            names.add(r[col].strip())
    return names


def check_voices(res):
    files = {os.path.basename(p)[:-4] for p in glob.glob(os.path.join(res, "voice", "*.ogg"))}
    if not files:
        fail("voice/: no voice clips")
    wanted = listed_voices(res) | story_voices(res)
    for name in sorted(wanted - files):
        fail(f"voice/{name}: a story line names it but there is no clip (run tools/build-audio/build-audio voices)")
    check_short(res, "voice", sorted(files), mono=True, rate=None, seconds=(0.2, 20.0))
    print(f"checked {len(files)} voices, {len(wanted)} named by the stories")


def check_manifest(res):
    rows = read_manifest(res)
    on_disk = set()
    for folder in ("music", "sound", "voice"):
        for p in glob.glob(os.path.join(res, folder, "*.ogg")):
            on_disk.add(f"{folder}/{os.path.basename(p)[:-4]}")
    for name in sorted(on_disk - set(rows)):
        fail(f"{name}: not in the manifest")
    for name in sorted(set(rows) - on_disk):
        fail(f"{name}: in the manifest but no file")
    for name, row in rows.items():
        if not row.get("slot") or not row.get("source") or not row.get("licence"):
            fail(f"{name}: the manifest gives no slot, source or licence")
    for e in EFFECTS:
        if f"sound/{e}" not in rows:
            fail(f"sound/{e}: not in the manifest")
    print(f"checked {len(rows)} manifest rows")


def check_size(res):
    total = 0
    for folder in ("music", "sound", "voice"):
        for p in glob.glob(os.path.join(res, folder, "*")):
            if p.endswith(".ogg"):
                total += os.path.getsize(p)
    if total >= SIZE_BUDGET:
        fail(f"all audio is {total / 1e6:.1f} MB, the budget is {SIZE_BUDGET / 1e6:.0f} MB")
    print(f"all audio together: {total / 1e6:.1f} MB")


def self_test():
    """A loop cut at the end of whole periods passes; one cut mid-period, or with a
    sudden step, is caught."""
    channels = 2

    def tone(n, period):
        a = array("h")
        for k in range(n):
            v = int(12000 * math.sin(2 * math.pi * k / period) + 3000 * math.sin(2 * math.pi * k * 7 / period))
            a.extend((v, v))
        return a

    cases = [("whole periods", tone(441 * 20, 441.0), True),
             ("cut mid-period", tone(441 * 20 + 150, 441.0), False),
             ("too short to judge", tone(1000, 441.0), False)]
    # the level drifts up smoothly towards the end and falls back at once at the seam
    drift = tone(441 * 200, 441.0)
    n = len(drift) // 2
    for k in range(n):
        drift[2 * k] = drift[2 * k + 1] = int(drift[2 * k] * 0.5 + 12000 * k / n)
    cases.append(("a level that jumps back at the seam", drift, False))
    cases[0] = ("whole periods", tone(441 * 200, 441.0), True)
    cases[1] = ("cut mid-period", tone(441 * 200 + 150, 441.0), False)
    for label, samples, clean in cases:
        r = seam_ratio(samples, channels)
        if (r <= SEAM_LIMIT) != clean:
            fail(f"self-test {label}: seam ratio {r:.2f}, expected {'clean' if clean else 'a click'}")
        else:
            print(f"ok self-test {label}: {r:.2f}")


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        self_test()
    elif len(argv) == 3:
        res, part = argv[1], argv[2]
        {"music": check_music, "effects": check_effects, "voices": check_voices, "manifest": check_manifest,
         "size": check_size}[part](res)
    else:
        print(__doc__)
        return 2
    if failures:
        print(f"{len(failures)} problem(s)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
