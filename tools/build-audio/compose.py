"""Turns our scores (pieces.py) into MIDI files.

A melody is written in scale degrees so that one theme can be played in any key
and mode: tokens "3", "5'", "6,", "b7", "#4" with an optional ":duration" in
beats (fractions allowed, "2/3") and ornaments after it:
  ~  a wide vibrato late in the note (the gayageum's shaking press)
  <  the note is pushed up into from a tone below
  \\  the note falls away at its end
  ^  an upper grace note before the note
"-:2" is a rest. Bars are separated by "|" and must add up to the metre.

Chords are scale degrees too, one per bar or "a,b" for two in a bar:
"1", "6", "57" (with seventh), "5s" (suspended fourth), "b7" (major chord on the
lowered seventh).
"""
import random
import re
from fractions import Fraction

import midi

MODES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
}

# General MIDI programs (0-based) with the octave each plays a melody in and a
# velocity trim that evens out the sound font's levels.
INSTRUMENTS = {
    "piano": (0, 0, 0), "epiano": (4, 0, 0), "celesta": (8, 12, 0), "glock": (9, 24, -10),
    "musicbox": (10, 12, 0), "vibes": (11, 0, 0), "marimba": (12, 0, 8), "xylophone": (13, 12, -8),
    "bells": (14, 0, -10), "guitar": (24, 0, 5), "acbass": (32, -24, 5), "fingerbass": (33, -24, 0),
    "violin": (40, 12, 0), "cello": (42, -12, 5), "contrabass": (43, -24, 5), "pizz": (45, 0, 10),
    "harp": (46, 0, 5), "timpani": (47, -24, 0), "strings": (48, 0, 0), "slowstrings": (49, 0, 5),
    "choir": (52, 0, -5), "oohs": (53, 0, 0), "horn": (60, 0, 0), "trumpet": (56, 0, -10),
    "oboe": (68, 12, 0), "bassoon": (70, -12, 5), "clarinet": (71, 0, 0), "piccolo": (72, 12, -10),
    "flute": (73, 12, 0), "recorder": (74, 12, 0), "panflute": (75, 12, 0), "shakuhachi": (77, 12, 0),
    "ocarina": (79, 12, 0), "warmpad": (89, 0, -5), "halopad": (94, 0, -5), "shamisen": (106, 0, 5),
    "koto": (107, 0, 10), "kalimba": (108, 12, 5), "fiddle": (110, 12, -5), "taiko": (116, -24, 0),
}

# struck and plucked-and-damped instruments cannot bend a note: no vibrato or slides on them
NO_BEND = {"piano", "epiano", "celesta", "glock", "musicbox", "vibes", "marimba", "xylophone", "bells", "harp",
           "kalimba", "pizz", "guitar", "timpani", "taiko"}

DRUMS = {
    # 16 steps a bar in 4/4, 12 in 3/4 and in the swung 12/8; X loud, x normal, o ghost
    "light": {36: "x.......x.......", 37: "....o.......o...", 70: "o.o.o.o.o.o.o.o."},
    "groove": {36: "x.....x...x.....", 37: "....x.......x...", 42: "x.o.x.o.x.o.x.o.", 76: "..o.......o..o.."},
    "clock": {76: "x...x...x...x...", 77: "..o...o...o...o.", 36: "x.......x.......", 70: "o.oooo.oo.oooo.o"},
    "janggu": {64: "x.....x...x.....", 60: "..x.x...x.o.x.o.", 62: "o.......o......."},
    "gutgeori": {64: "x....xx.....", 60: "x..x....x.o.", 62: "..o......o.."},
    "waltz": {36: "x...........", 37: "....o...o...", 70: "o.o.o.o.o.o."},
    "waltzjang": {64: "x...........", 60: "....x...x...", 62: "......o....o"},
    "taiko": {41: "x.....x.x.......", 36: "x.......x.......", 43: "............x.o."},
    "heart": {36: "x..x............", 41: "........o......."},
    "brush": {70: "o.o.o.o.o.o.o.o.", 37: "........x......."},
    "drive": {36: "x.....x.x.....x.", 38: "....x.......x...", 42: "xoxoxoxoxoxoxoxo", 64: "..o.......o....."},
}

PARTS = {
    # (beat, tone, length, velocity) for a bar of 4 beats; tone codes:
    # R low root, 5 fifth above it, 8 octave, 3 tenth, C whole chord in the middle,
    # B bass root, F bass fifth, H high chord tone (music box range)
    "arp": [(i * 0.5, t, 1.0, 62) for i, t in enumerate("R 5 8 3 8 5 8 5".split())],
    "arp3": [(i * 0.5, t, 1.0, 62) for i, t in enumerate("R 5 8 3 8 5".split())],
    "pluck": [(0, "R", 1.5, 78), (0, "5", 1.5, 66), (1.5, "8", 0.5, 62), (2, "5", 1.0, 70), (3, "8", 0.5, 60), (3.5, "3", 0.5, 62)],
    "pluck3": [(0, "R", 1.0, 78), (0, "5", 1.0, 66), (1, "8", 0.5, 62), (1.5, "3", 0.5, 60), (2, "5", 1.0, 66)],
    "pluck12": [(0, "R", 1.0, 78), (0, "5", 1.0, 62), (1, "8", 2 / 3, 66), (5 / 3, "5", 1 / 3, 58),
                (2, "3", 1.0, 70), (3, "8", 2 / 3, 62), (11 / 3, "5", 1 / 3, 56)],
    "block": [(0, "C", 4.0, 52)],
    "block3": [(0, "C", 3.0, 52)],
    "stab": [(1, "C", 0.35, 60), (3, "C", 0.35, 60)],
    "offbeat": [(0.5, "C", 0.25, 56), (1.5, "C", 0.25, 50), (2.5, "C", 0.25, 56), (3.5, "C", 0.25, 50)],
    "waltz": [(1, "C", 0.7, 56), (2, "C", 0.7, 52)],
    "bass": [(0, "B", 1.5, 84), (1.5, "B", 0.5, 70), (2, "F", 1.0, 78), (3, "B", 0.5, 74), (3.5, "F", 0.5, 70)],
    "bass2": [(0, "B", 2.0, 80), (2, "F", 2.0, 74)],
    "bass1": [(0, "B", 4.0, 78)],
    "bass3": [(0, "B", 1.0, 84), (2, "F", 1.0, 70)],
    "bass12": [(0, "B", 1.0, 84), (5 / 3, "B", 1 / 3, 66), (2, "F", 1.0, 76)],
    "walk": [(0, "B", 1.0, 82), (1, "F", 1.0, 72), (2, "8B", 1.0, 76), (3, "F", 1.0, 70)],
    "box": [(i * 0.5, t, 0.5, 52) for i, t in enumerate("H1 H2 H3 H2 H1 H2 H3 H4".split())],
    "box3": [(i * 0.5, t, 0.5, 52) for i, t in enumerate("H1 H2 H3 H4 H3 H2".split())],
    "roll": [(0, "B", 0.5, 90), (2.5, "B", 0.25, 60), (2.75, "B", 0.25, 70), (3, "F", 0.5, 80)],
}


class Score:
    def __init__(self, tonic, mode, beats):
        self.tonic = tonic
        self.scale = MODES[mode]
        self.beats = beats

    def pitch(self, degree, octave=0, accidental=0):
        d = degree - 1
        octave += d // 7
        return self.tonic + 12 * octave + self.scale[d % 7] + accidental

    def chord(self, token):
        """Returns (root pitch class offset from the tonic, intervals above the root)."""
        borrowed = token.startswith("b")
        body = token[1:] if borrowed else token
        degree = int(body[0])
        flags = body[1:]
        if borrowed:
            root = self.scale[degree - 1] - 1
            ints = [0, 4, 7]
        else:
            root = self.scale[degree - 1]
            ints = []
            for k in (0, 2, 4):
                p = self.scale[(degree - 1 + k) % 7] + 12 * ((degree - 1 + k) // 7)
                ints.append(p - root)
        if "7" in flags:
            d = degree - 1 + 6
            ints.append(self.scale[d % 7] + 12 * (d // 7) - root)
        if "s" in flags:
            d = degree - 1 + 3
            ints[1] = self.scale[d % 7] + 12 * (d // 7) - root
        return root % 12, ints


TOKEN = re.compile(r"^([#b]?)([1-7])([',]*)(?::([0-9./]+))?([~<\\^]*)$")


def _dur(text):
    return float(Fraction(text)) if text else 1.0


def parse_melody(text, beats):
    """List of (degree or None, octave, accidental, duration, ornaments)."""
    notes = []
    for bar_no, bar in enumerate(text.split("|")):
        bar = bar.strip()
        if not bar:
            continue
        total = 0.0
        for tok in bar.split():
            if tok.startswith("-"):
                d = _dur(tok[2:] if tok.startswith("-:") else "")
                notes.append((None, 0, 0, d, ""))
                total += d
                continue
            m = TOKEN.match(tok)
            if not m:
                raise ValueError(f"bad note {tok!r} in bar {bar_no + 1}")
            acc = {"#": 1, "b": -1, "": 0}[m.group(1)]
            octv = m.group(3).count("'") - m.group(3).count(",")
            d = _dur(m.group(4))
            notes.append((int(m.group(2)), octv, acc, d, m.group(5)))
            total += d
        if abs(total - beats) > 1e-6:
            raise ValueError(f"bar {bar_no + 1} lasts {total} beats, not {beats}: {bar}")
    return notes


def parse_chords(text):
    bars = []
    for tok in text.split():
        bars.append(tok.split(","))
    return bars


def embellish(notes):
    """Fills long notes with a neighbour turn, for the second time a phrase comes round."""
    out = []
    for i, (deg, o, a, d, orn) in enumerate(notes):
        if deg is not None and d >= 2 and i != len(notes) - 1:
            out.append((deg, o, a, d - 1, orn.replace("~", "")))
            out.append((deg + 1, o, 0, 0.5, ""))
            out.append((deg, o, a, 0.5, ""))
        else:
            out.append((deg, o, a, d, orn))
    return out


def shift(notes, steps):
    """Moves a line by scale steps (a third below is -2)."""
    return [(None if deg is None else deg + steps, o, a if steps == 0 else 0, d, "") for deg, o, a, d, orn in notes]


def harmonize(notes, chords, beats):
    """A second voice under the tune: a third below, or on longer notes the nearest
    tone of the chord a third to a sixth below, so it never rubs against the harmony."""
    out = []
    pos = 0.0
    for deg, o, a, d, orn in notes:
        if deg is None:
            out.append((None, o, a, d, ""))
            pos += d
            continue
        bar = chords[min(int(pos // beats), len(chords) - 1)]
        span = beats / len(bar)
        token = bar[min(int((pos % beats) // span), len(bar) - 1)]
        choice = deg - 2
        if d >= 1 and not token.startswith("b"):
            root = int(token[0]) - 1
            tones = {root % 7, (root + 2) % 7, (root + 4) % 7}
            for step in (2, 3, 4, 5):
                if (deg - 1 - step) % 7 in tones:
                    choice = deg - step
                    break
        out.append((choice, o, 0, d, ""))
        pos += d
    return out


class Section:
    def __init__(self, chords, melody=None, lead=None, parts=(), drums=None, mel_oct=0,
                 variant=None, harm=None, counter=None, vel=1.0, lead_vel=96):
        self.chords = chords
        self.melody = melody
        self.lead = lead
        self.parts = list(parts)
        self.drums = drums
        self.mel_oct = mel_oct
        self.variant = variant
        self.harm = harm
        self.counter = counter
        self.vel = vel
        self.lead_vel = lead_vel


class Piece:
    def __init__(self, name, tonic, mode, bpm, beats, sections, swing=False, seed=1, reverb=64, mood="", acc=1.0):
        self.name = name
        self.tonic = tonic
        self.mode = mode
        self.bpm = bpm
        self.beats = beats
        self.sections = sections
        self.swing = swing
        self.seed = seed
        self.reverb = reverb
        self.mood = mood
        self.acc = acc  # velocity scale of everything but the tune, so the tune stands out

    def bars(self):
        return sum(len(parse_chords(s.chords)) for s in self.sections)

    def seconds(self):
        return self.bars() * self.beats * 60.0 / self.bpm


class Builder:
    def __init__(self, piece):
        self.p = piece
        self.score = Score(piece.tonic, piece.mode, piece.beats)
        self.rng = random.Random(piece.seed)
        self.tracks = {}
        self.channels = {}
        self.conductor = midi.Track("tempo")
        self.conductor.tempo(0, piece.bpm)
        self.conductor.meter(0, piece.beats if not piece.swing else 12, 4 if not piece.swing else 8)
        self.counter_pitch = None

    def channel(self, inst):
        if inst not in self.channels:
            free = [c for c in range(16) if c != 9 and c not in self.channels.values()]
            if not free:
                raise ValueError(f"{self.p.name}: too many instruments")
            ch = free[0]
            self.channels[inst] = ch
            t = midi.Track(inst)
            prog = INSTRUMENTS[inst][0]
            t.program(0, ch, prog)
            t.control(0, ch, 7, 100)
            t.control(0, ch, 91, self.p.reverb)
            t.control(0, ch, 93, 20)
            t.control(0, ch, 10, self._pan(inst))
            # a bend range of two semitones for the ornaments
            for c, v in ((101, 0), (100, 0), (6, 2), (38, 0)):
                t.control(0, ch, c, v)
            self.tracks[inst] = t
        return self.tracks[inst], self.channels[inst]

    def _pan(self, inst):
        pans = {"harp": 44, "koto": 52, "pizz": 40, "strings": 64, "slowstrings": 64, "piano": 60,
                "marimba": 50, "celesta": 80, "musicbox": 78, "kalimba": 72, "horn": 76, "cello": 54,
                "clarinet": 74, "fiddle": 60, "glock": 84, "vibes": 44, "guitar": 46, "shamisen": 80}
        return pans.get(inst, 64)

    def drum_track(self):
        if "drums" not in self.tracks:
            t = midi.Track("drums")
            t.control(0, 9, 7, 100)
            t.control(0, 9, 91, max(20, self.p.reverb - 20))
            self.tracks["drums"] = t
        return self.tracks["drums"]

    def tick(self, beat):
        return beat * midi.PPQ

    def swing_beat(self, pos):
        """Straight eighths become long-short in swung pieces."""
        if not self.p.swing:
            return pos
        whole = int(pos)
        frac = pos - whole
        if abs(frac - 0.5) < 1e-6:
            return whole + 2 / 3
        return pos

    def human(self, vel, amount=6):
        return vel + self.rng.randint(-amount, amount)

    def play_melody(self, sec, start_beat, notes, inst, vel, extra_oct=0, ornaments=True):
        t, ch = self.channel(inst)
        bends = ornaments and inst not in NO_BEND
        base_oct = INSTRUMENTS[inst][1] // 12 + sec.mel_oct + extra_oct
        trim = INSTRUMENTS[inst][2]
        pos = start_beat
        for deg, o, a, d, orn in notes:
            if deg is None:
                pos += d
                continue
            pitch = self.score.pitch(deg, o + base_oct, a)
            on = self.swing_beat(pos - start_beat) + start_beat
            off = self.swing_beat(pos + d - start_beat) + start_beat
            length = (off - on) * (0.92 if d <= 1 else 0.98)
            accent = 8 if abs((pos - start_beat) % self.p.beats) < 1e-6 else 0
            v = self.human(vel + trim + accent)
            if ornaments and "^" in orn:
                grace = self.score.pitch(deg + 1, o + base_oct)
                t.note(self.tick(on) - 50, ch, grace, v - 12, 50)
            if bends and "<" in orn:
                t.bend(self.tick(on), ch, -4096)
                for k in range(1, 9):
                    t.bend(self.tick(on) + k * 14, ch, -4096 + k * 512)
            t.note(self.tick(on), ch, pitch, v, self.tick(length))
            if bends and "~" in orn and d >= 1:
                # vibrato from a third of the way in, about 5.5 cycles a second
                step = midi.PPQ * self.p.bpm / 60.0 / 22.0
                k0 = self.tick(on + d * 0.35)
                k = 0
                while k0 + k * step < self.tick(on + length):
                    phase = (k % 4)
                    val = (0, 1400, 0, -700)[phase]
                    t.bend(k0 + k * step, ch, val)
                    k += 1
                t.bend(self.tick(on + length), ch, 0)
            if bends and "\\" in orn:
                for k in range(1, 9):
                    t.bend(self.tick(on + length * 0.7) + k * 20, ch, -k * 400)
                t.bend(self.tick(on + length) + 2, ch, 0)
            elif bends and "<" in orn:
                t.bend(self.tick(on + length), ch, 0)
            pos += d
        return pos

    def chord_pitches(self, token, center):
        root_pc, ints = self.score.chord(token)
        root = self.p.tonic + root_pc
        tones = []
        for iv in ints:
            p = root + iv
            while p < center - 6:
                p += 12
            while p >= center + 6:
                p -= 12
            tones.append(p)
        return root, ints, sorted(tones)

    def play_part(self, style, inst, start_beat, chord_bar, vel_scale):
        t, ch = self.channel(inst)
        trim = INSTRUMENTS[inst][2]
        pattern = PARTS[style]
        beats = self.p.beats
        span = beats / len(chord_bar)
        for pos, tone, length, vel in pattern:
            if pos >= beats:
                continue
            token = chord_bar[min(int(pos // span), len(chord_bar) - 1)]
            root_pc, ints = self.score.chord(token)
            low = self.p.tonic + root_pc - 12
            while low > 55:
                low -= 12
            while low < 43:
                low += 12
            bass = low - 12
            while bass > 43:
                bass -= 12
            while bass < 31:
                bass += 12
            if tone == "R":
                pitches = [low]
            elif tone == "5":
                pitches = [low + ints[2]]
            elif tone == "8":
                pitches = [low + 12]
            elif tone == "3":
                pitches = [low + 12 + ints[1]]
            elif tone == "C":
                pitches = self.chord_pitches(token, 64)[2]
            elif tone == "B":
                pitches = [bass]
            elif tone == "F":
                pitches = [bass + ints[2]]
            elif tone == "8B":
                pitches = [bass + 12]
            elif tone.startswith("H"):
                k = int(tone[1]) - 1
                hi = sorted(self.chord_pitches(token, 79)[2])
                seq = hi + [hi[0] + 12]
                pitches = [seq[k % len(seq)]]
            else:
                raise ValueError(tone)
            on = start_beat + self.swing_beat(pos)
            ln = min(length, beats - pos) * (0.95 if style.startswith("block") else 1.0)
            v = int(self.human(vel + trim, 5) * vel_scale)
            for p in pitches:
                t.note(self.tick(on), ch, p, v, self.tick(ln))

    def play_counter(self, inst, start_beat, chord_bar, vel_scale):
        """A slow inner voice that moves to the nearest tone of each chord."""
        t, ch = self.channel(inst)
        span = self.p.beats / len(chord_bar)
        for k, token in enumerate(chord_bar):
            _, _, tones = self.chord_pitches(token, 67)
            cands = [p + o for p in tones for o in (-12, 0, 12) if 57 <= p + o <= 76]
            if self.counter_pitch is None:
                target = min(cands, key=lambda p: abs(p - 67))
            else:
                moved = [p for p in cands if p != self.counter_pitch] or cands
                target = min(moved, key=lambda p: (abs(p - self.counter_pitch), p))
            self.counter_pitch = target
            v = int(self.human(58 + INSTRUMENTS[inst][2], 4) * vel_scale)
            t.note(self.tick(start_beat + k * span), ch, target, v, self.tick(span * 0.98))

    def play_drums(self, style, start_beat, bars, vel_scale, fill_last=True):
        t = self.drum_track()
        pat = DRUMS[style]
        for b in range(bars):
            bar_start = start_beat + b * self.p.beats
            for note, grid in pat.items():
                steps = len(grid)
                for i, c in enumerate(grid):
                    if c == ".":
                        continue
                    v = {"X": 108, "x": 86, "o": 52}[c]
                    pos = i * self.p.beats / steps
                    if self.p.swing and steps == 16:
                        pos = self.swing_beat(pos) if abs(pos % 1 - 0.5) < 1e-6 else pos
                    t.note(self.tick(bar_start + pos), 9, note, int(self.human(v, 6) * vel_scale), 60)
            if fill_last and b == bars - 1 and bars >= 4:
                # a small pickup into the next phrase
                for k in range(4):
                    pos = self.p.beats - 1 + k * 0.25
                    t.note(self.tick(bar_start + pos), 9, 60 if k % 2 else 62, int((50 + 10 * k) * vel_scale), 40)

    def build(self, repeats=3):
        beat = 0.0
        for _ in range(repeats):
            # every pass is played alike, so the pass kept as the loop meets its own start
            self.rng = random.Random(self.p.seed)
            for sec in self.p.sections:
                beat = self.section(sec, beat)
        # let the last notes ring out
        end = self.drum_track()
        end.add(self.tick(beat + 8), (0xB9, 123, 0))
        return beat

    def section(self, sec, start):
        chords = parse_chords(sec.chords)
        bars = len(chords)
        self.counter_pitch = None
        if sec.melody:
            notes = parse_melody(sec.melody, self.p.beats)
            if sec.variant == "emb":
                notes = embellish(notes)
            total = sum(n[3] for n in notes)
            if abs(total - bars * self.p.beats) > 1e-6:
                raise ValueError(f"{self.p.name}: melody of {total} beats over {bars} bars")
            self.play_melody(sec, start, notes, sec.lead, sec.lead_vel * sec.vel)
            if sec.harm:
                inst, steps = sec.harm
                line = harmonize(notes, chords, self.p.beats) if steps == -2 else shift(notes, steps)
                self.play_melody(sec, start, line, inst, 70 * sec.vel, ornaments=False)
        for b, chord_bar in enumerate(chords):
            bar_start = start + b * self.p.beats
            for part in sec.parts:
                style, inst = part.split("@")
                self.play_part(style, inst, bar_start, chord_bar, sec.vel * self.p.acc)
            if sec.counter:
                self.play_counter(sec.counter, bar_start, chord_bar, sec.vel * self.p.acc)
        if sec.drums:
            self.play_drums(sec.drums, start, bars, sec.vel * self.p.acc)
        return start + bars * self.p.beats


def write_midi(piece, path, repeats=3):
    b = Builder(piece)
    total_beats = b.build(repeats)
    midi.write(path, [b.conductor] + list(b.tracks.values()))
    return total_beats * 60.0 / piece.bpm / repeats
