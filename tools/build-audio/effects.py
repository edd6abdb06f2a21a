"""Recipes for the sound effects. Tonal effects are tiny scores played by the same
sound font as the music (so they sit in its keys and timbres); noises are
synthesised here from filtered noise and decaying tones."""
import os
import subprocess
import sys
import tempfile

import numpy as np

import audio
import midi

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
R = audio.RATE


def _t(seconds):
    return np.arange(int(seconds * R)) / R


def _env(n, attack, decay):
    t = np.arange(n) / R
    a = np.minimum(1.0, t / max(attack, 1e-4))
    return a * np.exp(-t / decay)


def _bandpass(x, lo, hi):
    spec = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1 / R)
    shape = np.clip((f - lo * 0.7) / (lo * 0.3 + 1), 0, 1) * np.clip((hi * 1.4 - f) / (hi * 0.4 + 1), 0, 1)
    return np.fft.irfft(spec * shape, len(x))


def _noise(seconds, seed):
    return np.random.default_rng(seed).standard_normal(int(seconds * R))


def move():
    """A room slides one cell: a soft wooden knock over a short brush of noise."""
    n = int(0.28 * R)
    t = _t(0.28)
    body = np.sin(2 * np.pi * (210 - 60 * t / 0.28) * t) * _env(n, 0.002, 0.045)
    knock = np.sin(2 * np.pi * 620 * t) * _env(n, 0.001, 0.012) * 0.5
    brush = _bandpass(_noise(0.28, 1), 500, 3000) * _env(n, 0.03, 0.07) * 0.35
    return body + knock + brush


def click():
    n = int(0.07 * R)
    t = _t(0.07)
    tick = np.sin(2 * np.pi * 1500 * t) * _env(n, 0.0005, 0.008)
    tock = np.sin(2 * np.pi * 900 * t) * _env(n, 0.0005, 0.02) * 0.6
    return tick + tock


def page_turn():
    """Paper lifted and laid down: two swells of band-limited noise."""
    t = _t(0.55)
    noise = _bandpass(_noise(0.55, 2), 1500, 9000)
    swell = np.exp(-((t - 0.12) / 0.07) ** 2) * 0.8 + np.exp(-((t - 0.32) / 0.05) ** 2)
    flutter = 1 + 0.4 * np.sin(2 * np.pi * 38 * t)
    return noise * swell * flutter * np.minimum(1, (0.55 - t) / 0.05)


def stamp():
    """A seal pressed on paper: a low thump, a dry slap and a crackle."""
    n = int(0.4 * R)
    t = _t(0.4)
    thump = np.sin(2 * np.pi * (130 - 70 * np.minimum(t / 0.08, 1)) * t) * _env(n, 0.001, 0.06)
    slap = _bandpass(_noise(0.4, 3), 800, 5000) * _env(n, 0.0005, 0.018) * 0.8
    crackle = _bandpass(_noise(0.4, 4), 3000, 10000) * _env(n, 0.02, 0.05) * 0.15
    return thump + slap + crackle


def slide():
    """A wooden block drawn along its groove: rough, grainy friction that fades."""
    t = _t(0.42)
    grain = _bandpass(_noise(0.42, 5), 250, 2200)
    rough = 0.6 + 0.4 * np.abs(np.sin(2 * np.pi * 23 * t + 3 * np.sin(2 * np.pi * 7 * t)))
    env = np.minimum(1, t / 0.04) * np.minimum(1, (0.42 - t) / 0.15)
    rumble = np.sin(2 * np.pi * 95 * t) * env * 0.3
    return grain * rough * env + rumble


def walk():
    """One light footstep on a wooden floor."""
    n = int(0.16 * R)
    t = _t(0.16)
    heel = np.sin(2 * np.pi * (160 - 40 * t / 0.16) * t) * _env(n, 0.002, 0.03)
    scuff = _bandpass(_noise(0.16, 6), 400, 2500) * _env(n, 0.004, 0.025) * 0.5
    return heel + scuff


def ink_splash():
    """A wet splash of ink: a burst, then droplets falling."""
    n = int(0.7 * R)
    t = _t(0.7)
    burst = _bandpass(_noise(0.7, 7), 300, 4000) * _env(n, 0.003, 0.07)
    splat = np.sin(2 * np.pi * (300 - 200 * np.minimum(t / 0.05, 1)) * t) * _env(n, 0.001, 0.03) * 0.6
    drops = np.zeros(n)
    rng = np.random.default_rng(8)
    for k in range(7):
        start = int((0.12 + rng.random() * 0.45) * R)
        f = 900 + rng.random() * 1400
        m = n - start
        tt = np.arange(m) / R
        # a millisecond of rise so a drop plinks rather than ticks
        env = np.minimum(1.0, tt / 0.001) * np.exp(-tt / 0.012)
        drops[start:] += np.sin(2 * np.pi * (f + 2500 * tt) * tt) * env * (0.25 + 0.2 * rng.random())
    return burst + splat + drops


# ---- tonal effects, small scores for the sound font ----
# Each is (bpm, [(instrument program, [(beat, midi pitch, beats, velocity), ...]), ...])
F_MAJOR = [65, 67, 69, 72, 74, 77, 79, 81, 84, 86]

TONAL = {
    # the heroine reaches the goal; also the chime when a chapter stage begins
    "goal": (120, [(107, [(i * 0.25, p, 1.5, 96) for i, p in enumerate([72, 74, 76, 79, 81, 84])]),
                   (8, [(1.25, 88, 2.0, 80), (1.25, 84, 2.0, 70)])]),
    # the win pop-up
    "win": (112, [(73, [(0, 72, .5, 100), (.5, 76, .5, 100), (1, 79, .5, 104), (1.5, 81, .5, 104), (2, 84, 2.5, 110)]),
                  (107, [(0, 60, 1, 90), (1, 67, 1, 90), (2, 72, 2.5, 96), (2, 76, 2.5, 90)]),
                  (48, [(0, 48, 4.5, 70), (0, 55, 4.5, 70), (0, 64, 4.5, 70)]),
                  (116, [(0, 48, 1, 100), (2, 48, 1, 110)])]),
    # the stars of the win pop-up appear
    "win_stars": (132, [(9, [(i * 0.25, p, 1.0, 80 + 3 * i) for i, p in enumerate([84, 88, 91, 96, 91, 96, 100])]),
                        (8, [(1.75, 96, 2.0, 70), (1.75, 100, 2.0, 60)])]),
    # the lose pop-up: a falling gayageum line and a low drum
    "lose": (90, [(107, [(0, 69, .5, 96), (.5, 67, .5, 90), (1, 64, .5, 88), (1.5, 62, 2, 92)]),
                  (116, [(1.5, 41, 1, 110)]), (42, [(1.5, 38, 2, 80)])]),
    # a closing story ends with its win pop-up
    "story_win": (100, [(107, [(0, 67, .5, 96), (.5, 69, .5, 96), (1, 72, .5, 100), (1.5, 74, .5, 100), (2, 79, 2, 104)]),
                        (46, [(2, 55, 2, 80), (2, 60, 2, 80), (2, 64, 2, 80)]),
                        (77, [(2, 79, 2, 70)])]),
}

BEND_NOTES = {"lose": (107, 1.5)}  # the last note of the falling line sags


def tonal(name, work):
    bpm, voices = TONAL[name]
    tracks = [midi.Track("tempo")]
    tracks[0].tempo(0, bpm)
    end_beat = 0
    for ch_i, (prog, notes) in enumerate(voices):
        ch = ch_i if ch_i < 9 else ch_i + 1
        t = midi.Track(str(prog))
        t.program(0, ch, prog)
        t.control(0, ch, 91, 60)
        for beat, pitch, length, vel in notes:
            t.note(beat * midi.PPQ, ch, pitch, vel, length * midi.PPQ)
            end_beat = max(end_beat, beat + length)
        if name in BEND_NOTES and BEND_NOTES[name][0] == prog:
            b0 = BEND_NOTES[name][1] + 0.5
            for k in range(12):
                t.bend((b0 + k * 0.08) * midi.PPQ, ch, -k * 300)
        tracks.append(t)
    mid = os.path.join(work, name + ".mid")
    wav = os.path.join(work, name + ".wav")
    midi.write(mid, tracks)
    subprocess.run(["fluidsynth", "-ni", "-q", "-r", str(R), "-g", "0.6", "-O", "float", "-F", wav,
                    SOUND_FONT, mid], check=True, stdout=subprocess.DEVNULL)
    x, _ = audio.read_wav(wav)
    # keep the ring-out up to 1.2 s past the last note, then fade
    keep = min(len(x), int((end_beat * 60 / bpm + 1.2) * R))
    x = x[:keep].copy()
    fade = int(0.3 * R)
    x[-fade:] *= np.linspace(1, 0, fade)[:, None]
    return x


NOISES = {"move": move, "click": click, "page_turn": page_turn, "stamp": stamp, "slide": slide,
          "walk": walk, "ink_splash": ink_splash}

# peak level of each effect (dBFS): the frequent ones sit lower so they never tire
STING_LUFS = -18.0
LEVEL = {"click": -9, "move": -7, "walk": -9, "slide": -8, "page_turn": -6, "stamp": -4, "ink_splash": -5,
         "goal": -3, "win": -2, "win_stars": -4, "lose": -3, "story_win": -2}


def build(name, out_dir, work):
    if name in NOISES:
        x = NOISES[name]().astype(np.float32)[:, None]
        fade = min(len(x) // 4, int(0.01 * R))
        x[-fade:] *= np.linspace(1, 0, fade, dtype=np.float32)[:, None]
    else:
        x = tonal(name, work)
    peak = np.abs(x).max()
    gain = 10 ** (LEVEL[name] / 20) / peak
    if name in TONAL:
        # the musical stings sit a little under the music's loudness, peaks kept clear of the top
        lufs, _ = audio.loudness(x)
        gain = min(gain, 10 ** ((STING_LUFS - lufs) / 20))
    x = x * np.float32(gain)
    wav = os.path.join(work, name + "_out.wav")
    audio.write_wav16(wav, x)
    audio.encode_ogg(wav, os.path.join(out_dir, name + ".ogg"), 4)
    print(f"{name:12s} {len(x) / R:5.2f} s  {x.shape[1]} ch", flush=True)


def main(argv):
    out_dir = argv[1]
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for name in list(NOISES) + list(TONAL):
            build(name, out_dir, work)


if __name__ == "__main__":
    main(sys.argv)


# Where each effect plays, for the manifest: the sound holders of the scenes and the
# entries the game's code plays from them.
USES = {
    "click": "button clicks of the menus and pop-ups; entries 0 and 1 of the board's sound holder, which no code plays",
    "move": 'board sound holder entry 2: every counted move (in-game interface)',
    "goal": 'board sound holder entry 3: the heroine reaches the goal ("SoundManagerForSFX"), '
            'a story chapter stage starts, and a win',
    "win": "board sound holder entry 4: the win pop-up",
    "lose": "board sound holder entry 5: the lose pop-up (board and endless scenes)",
    "win_stars": "board sound holder entry 6: the stars of the win pop-up, and the block-slide one-star win",
    "story_win": 'story player sound holder entry 2: the win pop-up after a closing story ("05.VideoTest")',
    "page_turn": "story player sound holder entry 3: a new cut scene begins",
    "stamp": "DojangPool.audioSource and ClearDojang.audioSource: stamps on the block-slide stage list",
    "slide": "KeyBoardController.audio and MouseController.audio: a block-slide piece slides",
    "walk": "DLCPlayer.audioSource: the block-slide heroine's steps (PlaySound from her animations)",
    "ink_splash": "ChatperFx blood splashes on the chapter 8 page (one per Blood() splash)",
}
