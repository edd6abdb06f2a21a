"""Makes a babble clip for every voiced story line.

The names come from resources/voice/voices.tsv (name, speaker, mood, ...). Until that
list exists, the story files in resources/Subtitle are read for their "voice"
elements; with neither, the clips are made for the names the stories will use
(stage code in lower case, "_", line number: "c1s1_03").

Every speaker has a voice of their own: espeak-ng reads made-up syllables with the
speaker's base voice, then sox shifts, colours and roughens it. The number of
syllables follows the length of the line when its text is known. The same name
always gives the same clip.
"""
import glob
import hashlib
import os
import random
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import audio

RATE = 22050

# base espeak voice, espeak pitch (0-99), words per minute, sox pitch shift (cents), extra sox effects
PROFILES = {
    "tisa": ("eo+f2", 72, 165, 350, ["treble", "+3"]),
    "fox": ("eo+f4", 50, 140, 120, ["chorus", "0.7", "0.8", "45", "0.4", "0.3", "2", "-t"]),
    "monsterb": ("eo+m3", 15, 125, -550, ["overdrive", "10", "lowpass", "2200"]),
    "monsterf": ("eo+m1", 85, 205, 650, ["tremolo", "18", "40"]),
    "monsterg": ("eo+croak", 30, 150, -300, ["overdrive", "5", "lowpass", "3000"]),
    "narrator": ("eo+m2", 45, 150, 0, ["reverb", "30"]),
    "grandmother": ("eo+f5", 35, 130, 80, ["reverb", "20"]),
    "spirit": ("eo+f1", 60, 135, 200, ["reverb", "60", "chorus", "0.6", "0.9", "55", "0.4", "0.25", "2", "-s"]),
    "mother": ("eo+f3", 50, 150, 150, []),
    "father": ("eo+m4", 35, 145, -120, []),
    "child": ("eo+f2", 80, 185, 500, []),
    "man": ("eo+m2", 40, 150, -100, []),
    "woman": ("eo+f3", 55, 155, 150, []),
    "dokkaebi": ("eo+m3", 25, 135, -380, ["overdrive", "3", "bass", "+4"]),
    "leafling": ("eo+f2", 90, 200, 800, ["treble", "+2"]),
    "rabbit": ("eo+f1", 70, 190, 520, ["tremolo", "9", "20"]),
    "tiger": ("eo+m7", 20, 118, -450, ["overdrive", "6", "lowpass", "2600", "bass", "+3"]),
    "houselord": ("eo+m4", 10, 112, -700, ["chorus", "0.6", "0.9", "50", "0.4", "0.25", "2", "-s", "reverb", "60"]),
}

# words a speaker column may use for each profile (English or Korean)
ALIASES = [
    ("tisa", ["tisa", "티사", "heroine", "girl"]),
    ("fox", ["fox", "gumiho", "여우", "구미호"]),
    ("monsterb", ["monsterb", "monster b", "hunter", "b"]),
    ("monsterf", ["monsterf", "monster f", "wanderer", "f"]),
    ("monsterg", ["monsterg", "monster g", "g"]),
    ("narrator", ["narrator", "narration", "해설", "내레이션"]),
    ("grandmother", ["grandmother", "grandma", "halmeoni", "할머니", "old woman"]),
    ("spirit", ["spirit", "ghost", "god", "shaman", "신령", "귀신", "유령"]),
    ("mother", ["mother", "mom", "엄마", "어머니"]),
    ("father", ["father", "dad", "아빠", "아버지"]),
    ("child", ["child", "boy", "kid", "아이", "소년"]),
    ("man", ["man", "old man", "grandfather", "할아버지"]),
    ("woman", ["woman", "lady"]),
    ("dokkaebi", ["dokkaebi", "the dokkaebi", "도깨비", "goblin"]),
    ("leafling", ["leafling", "a leafling", "잎새", "잎사귀"]),
    ("rabbit", ["rabbit", "the moon rabbit", "moon rabbit", "토끼", "달토끼"]),
    ("tiger", ["tiger", "the old tiger", "호랑이"]),
    ("houselord", ["house lord", "the house lord", "lord", "집주인"]),
]

MOODS = {
    # pitch offset (cents), speed factor, sentence ending
    "happy": (120, 1.1, "!"), "joy": (120, 1.1, "!"), "excited": (180, 1.2, "!"), "cheerful": (100, 1.1, "!"),
    "sad": (-120, 0.85, "."), "tired": (-100, 0.85, "."), "lonely": (-80, 0.9, "."),
    "angry": (-60, 1.05, "!"), "fierce": (-80, 1.05, "!"), "threat": (-100, 0.95, "!"),
    "scared": (150, 1.25, "?"), "afraid": (150, 1.25, "?"), "nervous": (100, 1.2, "?"),
    "curious": (60, 1.0, "?"), "surprised": (200, 1.15, "?"), "puzzled": (40, 0.95, "?"),
    "sly": (-40, 0.9, "."), "teasing": (40, 1.0, "!"), "calm": (0, 0.95, "."), "warm": (20, 0.95, "."),
    "outraged": (-40, 1.15, "!"), "startled": (200, 1.2, "?"), "grin": (60, 1.05, "!"), "laugh": (140, 1.15, "!"),
    "smile": (60, 1.0, "."), "pleased": (80, 1.0, "."), "proud": (40, 1.0, "!"), "brave": (20, 1.05, "!"),
    "whisper": (-20, 0.9, "."), "soft": (0, 0.9, "."), "gentle": (0, 0.9, "."), "kind": (20, 0.95, "."),
    "quiet": (-20, 0.9, "."), "shy": (80, 0.9, "."), "eerie": (-120, 0.85, "."), "tense": (-40, 1.1, "."),
    "worried": (60, 1.05, "?"), "hopeful": (60, 1.0, "."), "determined": (-20, 1.05, "!"), "hint": (0, 0.95, "."),
    "charming": (80, 0.95, "."), "busy": (100, 1.25, "!"), "tempted": (40, 0.85, "?"), "content": (40, 0.9, "."),
    "satisfied": (40, 0.95, "."), "embarrassed": (60, 0.95, "."), "grumble": (-80, 0.9, "."),
    "sheepish": (20, 0.9, "."), "polite": (20, 0.95, "."), "hungry": (-40, 0.9, "."), "serious": (-40, 0.95, "."),
    "careful": (0, 0.9, "."),
    "smug": (-20, 0.95, "."), "doubt": (0, 0.9, "?"), "thought": (-20, 0.85, "."), "thinking": (-20, 0.85, "."),
    "sigh": (-100, 0.8, "."), "amused": (60, 1.0, "."), "suspicious": (-40, 0.9, "?"), "wet": (-40, 0.95, "."),
    "grumpy": (-80, 0.95, "."), "timid": (120, 1.1, "?"), "shaken": (120, 1.2, "?"), "grim": (-120, 0.85, "."),
    "small": (100, 0.95, "."), "puffing": (40, 1.2, "!"), "bold": (0, 1.05, "!"), "delighted": (160, 1.15, "!"),
    "evasive": (20, 1.1, "."), "narrow": (-40, 0.9, "."), "innocent": (100, 1.0, "?"), "letter": (0, 0.9, "."),
    "moved": (40, 0.85, "."), "firm": (-40, 0.95, "!"), "wistful": (-40, 0.85, "."), "teary": (60, 0.85, "."),
    "caught": (120, 1.15, "!"), "amazed": (180, 1.05, "!"), "warning": (-60, 0.95, "!"), "wary": (0, 0.95, "?"),
    "giggle": (180, 1.2, "!"), "cold": (-80, 0.9, "."), "low": (-120, 0.85, "."), "solemn": (-80, 0.85, "."),
    "grave": (-100, 0.85, "."), "sulky": (-40, 0.9, "."), "roar": (-150, 1.0, "!"), "trembling": (120, 1.15, "?"),
    "crying": (80, 0.85, "."), "pained": (-60, 0.85, "."), "weak": (-60, 0.8, "."), "realiz": (80, 1.0, "!"),
    "waking": (-60, 0.8, "."), "yawn": (-80, 0.75, "."), "playful": (100, 1.1, "!"), "fond": (20, 0.9, "."),
    "impressed": (100, 1.0, "!"), "ready": (20, 1.1, "!"),
}

STAGES = ([f"C{c}S1" for c in range(1, 10)] + [f"C{c}S5" for c in range(1, 10)] + [f"C{c}S9" for c in range(1, 10)] +
          [f"B{c}S1" for c in range(1, 4)] + [f"D{c}S1" for c in range(1, 5)] + [f"D{c}S9" for c in range(1, 5)])
LINES_BY_PATTERN = 10

CONSONANTS = ["t", "k", "p", "m", "n", "s", "l", "h", "b", "d", "g", "r", "j", "ĉ", "v"]
VOWELS = ["a", "e", "i", "o", "u", "a", "o"]


def profile_for(speaker):
    s = (speaker or "").strip().lower()
    for key, names in ALIASES:
        if s == key or s in names:
            return key
    for key, names in ALIASES:
        if any(len(n) > 2 and n in s for n in names):
            return key
    if not s:
        return "tisa"
    # someone we have no voice for yet: a stable pick among the plain voices
    plain = ["man", "woman", "mother", "father", "child", "grandmother"]
    return plain[int(hashlib.sha1(s.encode()).hexdigest(), 16) % len(plain)]


def mood_for(mood):
    m = (mood or "").strip().lower()
    for key, v in MOODS.items():
        if key in m:
            return v
    return (0, 1.0, ".")


def syllables_for(text):
    """About one babble syllable per spoken syllable of the line."""
    if not text:
        return None
    hangul = len(re.findall(r"[\uac00-\ud7a3]", text))
    if hangul:
        n = hangul * 0.8
    else:
        n = len(re.findall(r"[aeiouy]+", text.lower())) * 0.8
    return max(3, min(20, int(round(n))))


def babble(name, count, ending):
    rng = random.Random(name)
    words, left = [], count
    while left > 0:
        k = min(left, rng.choice([1, 2, 2, 3]))
        w = "".join(rng.choice(CONSONANTS) + rng.choice(VOWELS) for _ in range(k))
        if rng.random() < 0.15:
            w += rng.choice(["n", "m", "l"])
        words.append(w)
        left -= k
    # a pause in longer lines
    if len(words) > 4:
        words[len(words) // 2 - 1] += ","
    return " ".join(words) + ending


def read_list(resources):
    """[(name, speaker, mood, text)] from voices.tsv, else the story files, else the pattern."""
    tsv = os.path.join(resources, "voice", "voices.tsv")
    texts = story_texts(resources)
    if os.path.exists(tsv):
        with open(tsv, encoding="utf-8") as f:
            lines = [line.rstrip("\n").split("\t") for line in f if line.strip()]
        # the first line may name the columns, as a comment ("# clip<TAB>speaker...") or not
        header = [h.strip().lower() for h in lines[0]] if lines else []
        if header:
            header[0] = header[0].lstrip("#").strip()
        has_header = any(h in ("name", "voice", "clip", "speaker") for h in header)
        body = [r for r in (lines[1:] if has_header else lines) if r and not r[0].startswith("#")]

        def col(*names, default=None):
            for n in names:
                for i, h in enumerate(header if has_header else []):
                    if h == n or h.startswith(n + " "):
                        return i
            return default

        ci = col("name", "voice", "clip", "id", default=0)
        cs = col("speaker", "who", "character", default=1)
        cm = col("mood", "emotion", "tone", default=2)
        ct = col("eng", "text", "line", "english", "kor")
        out = []
        for r in body:
            if ci >= len(r) or not r[ci].strip():
                continue
            name = r[ci].strip()
            get = lambda c: r[c].strip() if c is not None and c < len(r) else ""
            # the Korean line of the story file counts syllables best; the list's own text is the fallback
            out.append((name, get(cs), get(cm), texts.get(name, "") or get(ct)))
        return out, "voices.tsv"
    if texts:
        return [(n, "", "", t) for n, t in sorted(texts.items())], "story files"
    out = []
    for code in STAGES:
        for i in range(1, LINES_BY_PATTERN + 1):
            out.append((f"{code.lower()}_{i:02d}", "", "", ""))
    return out, "name pattern"


def story_texts(resources):
    """voice name -> the line's text (Korean if there, else English), from the story files."""
    texts = {}
    for path in sorted(glob.glob(os.path.join(resources, "Subtitle", "*.xml"))):
        try:
            root = ET.parse(path).getroot()
        except ET.ParseError as e:
            print(f"skipping {path}: {e}", file=sys.stderr)
            continue
        for scene in root.iter("Scene"):
            voice = scene.find("voice")
            if voice is None or not (voice.text or "").strip():
                continue
            best = ""
            for t in scene.findall("text"):
                lang = (t.get("lang") or t.get("code") or (list(t.attrib.values()) or [""])[0]).lower()
                if lang in ("kor", "ko") or (not best and lang in ("eng", "en")):
                    best = "".join(t.itertext())
            texts.setdefault(voice.text.strip(), best)
    return texts


SAFE_NAME = re.compile(r"^[A-Za-z0-9_.-]+$")


def make_clip(name, speaker, mood, text, out_dir, work):
    prof = PROFILES[profile_for(speaker)]
    pitch_off, speed_f, ending = mood_for(mood)
    base, ep_pitch, wpm, shift, extra = prof
    rng = random.Random("len" + name)
    count = syllables_for(text) or rng.randint(4, 10)
    words = babble(name, count, ending)
    raw = os.path.join(work, name + "_raw.wav")
    subprocess.run(["espeak-ng", "-v", base, "-p", str(ep_pitch), "-s", str(int(wpm * speed_f)), "-w", raw, words],
                   check=True)
    wav = os.path.join(work, name + ".wav")
    # headroom first, the speaker's colour, then trim the silence at both ends and fade them
    chain = ["gain", "-8", "pitch", str(shift + pitch_off)] + extra + [
        "highpass", "110", "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%",
        "fade", "t", "0.04", "reverse", "fade", "t", "0.01", "norm", "-4"]
    # no dither, so the same line always gives the same clip
    subprocess.run(["sox", "-D", raw, "-r", str(RATE), "-c", "1", wav] + chain, check=True)
    audio.encode_ogg(wav, os.path.join(out_dir, name + ".ogg"), 1)


def main(argv):
    resources = argv[1]
    out_dir = os.path.join(resources, "voice")
    os.makedirs(out_dir, exist_ok=True)
    entries, source = read_list(resources)
    good = []
    for e in entries:
        # the name becomes a file name: keep it to plain characters, never a path
        if not SAFE_NAME.match(e[0]) or e[0].startswith("."):
            print(f"skipping voice name {e[0]!r}: not a plain file name", file=sys.stderr)
            continue
        good.append(e)
    wanted = {e[0] for e in good}
    for old in glob.glob(os.path.join(out_dir, "*.ogg")):
        if os.path.basename(old)[:-4] not in wanted:
            os.remove(old)
    from concurrent.futures import ThreadPoolExecutor
    with tempfile.TemporaryDirectory() as work, ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as ex:
        for f in [ex.submit(make_clip, *e, out_dir, work) for e in good]:
            f.result()
    print(f"{len(good)} voices from the {source}")
    return good, source


if __name__ == "__main__":
    main(sys.argv)
