"""Renders every piece: score -> MIDI -> fluidsynth -> loop cut -> loudness -> Ogg Vorbis.

Each piece is rendered three times over in one go; the middle pass is kept, so its
start already carries the reverb tails of the pass before it and its end flows into
the next. The first few milliseconds are cross-faded with what really followed the
end, so the loop seam has no click.
"""
import os
import subprocess
import sys
import tempfile

import numpy as np

import audio
import compose
import pieces

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TARGET_LUFS = -16.0
OGG_QUALITY = 3
FADE = 2048
LEAD_IN = int(0.1 * audio.RATE)


def render_piece(piece, out_dir, work):
    mid = os.path.join(work, piece.name + ".mid")
    wav = os.path.join(work, piece.name + ".wav")
    body_s = compose.write_midi(piece, mid, repeats=3)
    subprocess.run(["fluidsynth", "-ni", "-q", "-r", str(audio.RATE), "-g", "0.4", "-O", "float",
                    "-F", wav, SOUND_FONT, mid], check=True, stdout=subprocess.DEVNULL)
    x, rate = audio.read_wav(wav)
    assert rate == audio.RATE
    L = int(round(body_s * rate))
    if len(x) < 2 * L + FADE:
        x = np.vstack([x, np.zeros((2 * L + FADE - len(x), x.shape[1]), np.float32)])
    gain_db = 0.0
    for _ in range(4):
        y = audio.limiter(x * np.float32(10 ** (gain_db / 20)), ceiling_db=-2.0)
        # the loop starts a little before the downbeat, so the seam falls in the ring of
        # the last bar and not on the attack of the first note
        a, b = L - LEAD_IN, 2 * L - LEAD_IN
        loop = y[a:b].copy()
        ramp = np.linspace(0.0, 1.0, FADE, dtype=np.float32)[:, None]
        loop[:FADE] = loop[:FADE] * ramp + y[b:b + FADE] * (1 - ramp)
        lufs, tp = audio.loudness(loop, rate)
        if abs(lufs - TARGET_LUFS) < 0.3:
            break
        gain_db += TARGET_LUFS - lufs
    # how hard the limiter worked on the loop: the share of 10 ms windows pulled down by more than 3 dB
    pre = x[a:b] * np.float32(10 ** (gain_db / 20))
    win = 441
    n = len(loop) // win
    pk_pre = np.abs(pre[:n * win]).reshape(n, -1).max(axis=1)
    pk_post = np.abs(loop[:n * win]).reshape(n, -1).max(axis=1)
    squeezed = float(np.mean(pk_post < pk_pre * 10 ** (-3 / 20))) * 100
    out_wav = os.path.join(work, piece.name + "_loop.wav")
    audio.write_wav16(out_wav, loop, rate)
    ogg = os.path.join(out_dir, piece.name + ".ogg")
    audio.encode_ogg(out_wav, ogg, OGG_QUALITY)
    lufs, tp = audio.loudness_file(ogg)
    print(f"{piece.name:30s} {len(loop) / rate:6.1f} s  {lufs:6.1f} LUFS  {tp:5.1f} dBTP  gain {gain_db:+.1f} dB  "
          f"limited >3 dB {squeezed:.1f}% of the time",
          flush=True)
    return piece.name


def main(argv):
    out_dir = argv[1]
    only = set(argv[2:])
    os.makedirs(out_dir, exist_ok=True)
    todo = [p for p in pieces.PIECES if not only or p.name in only]
    from concurrent.futures import ProcessPoolExecutor
    with tempfile.TemporaryDirectory() as work:
        with ProcessPoolExecutor(max_workers=min(8, os.cpu_count() or 2)) as ex:
            for f in [ex.submit(render_piece, p, out_dir, work) for p in todo]:
                f.result()


if __name__ == "__main__":
    main(sys.argv)
