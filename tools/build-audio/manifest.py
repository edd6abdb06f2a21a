"""Writes resources/audio-manifest.tsv: every audio file, the slot that plays it,
its length and loudness, and where it comes from."""
import os
import sys

import audio
import effects
import pieces
import voices

NOTE = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"]
MODE = {"major": "major", "minor": "minor", "dorian": "dorian", "mixolydian": "mixolydian",
        "harmonic": "harmonic minor"}
OURS = "our own work"
OURS_FONT = "our own work; the sound font under the MIT licence (README, Audio)"
FONT = "FluidR3_GM sound font (Debian fluid-soundfont-gm, MIT licence)"


def key_of(piece):
    return f"{NOTE[piece.tonic % 12]} {MODE[piece.mode]}"


def measure(path):
    info = audio.probe(path)
    lufs, tp = audio.loudness_file(path)
    return info, lufs, tp


def main(argv):
    res = argv[1]
    rows = []
    for p in pieces.PIECES:
        path = os.path.join(res, "music", p.name + ".ogg")
        info, lufs, tp = measure(path)
        rows.append(["music/" + p.name, "music", pieces.SLOTS[p.name], f"{info['duration']:.2f}", f"{lufs:.1f}",
                     f"{tp:.1f}", info["channels"], info["rate"], "yes",
                     f"{key_of(p)}, {p.bpm} bpm; {p.mood}",
                     "our score in tools/build-audio/pieces.py, played with the " + FONT, OURS_FONT])
    for name, use in effects.USES.items():
        path = os.path.join(res, "sound", name + ".ogg")
        info, lufs, tp = measure(path)
        how = ("a small score in tools/build-audio/effects.py played with the " + FONT) if name in effects.TONAL \
            else "synthesised by tools/build-audio/effects.py"
        rows.append(["sound/" + name, "effect", use, f"{info['duration']:.2f}", f"{lufs:.1f}", f"{tp:.1f}",
                     info["channels"], info["rate"], "no", "", how, OURS_FONT if name in effects.TONAL else OURS])
    entries, source = voices.read_list(res)
    for name, speaker, mood, _text in entries:
        path = os.path.join(res, "voice", name + ".ogg")
        if not os.path.exists(path):
            continue
        info = audio.probe(path)
        who = voices.profile_for(speaker)
        rows.append(["voice/" + name, "voice", f'story line voice "{name}"', f"{info['duration']:.2f}", "", "",
                     info["channels"], info["rate"], "no", f"{who}" + (f", {mood}" if mood else ""),
                     f"babble made by tools/build-audio/voices.py with espeak-ng and sox (names from the {source})",
                     OURS])
    out = os.path.join(res, "audio-manifest.tsv")
    header = ["file", "kind", "slot", "seconds", "lufs", "true_peak_dbtp", "channels", "rate", "loops",
              "notes", "source", "licence"]
    with open(out, "w", encoding="utf-8", newline="") as f:
        for row in [header] + rows:
            cells = [str(c) for c in row]
            assert not any("\t" in c or "\n" in c for c in cells), row
            f.write("\t".join(cells) + "\n")
    print(f"{len(rows)} rows in {out}")


if __name__ == "__main__":
    main(sys.argv)
