#!/usr/bin/python3
"""Proves the game's text resources: story scripts, tips, interface string tables and the
subtitles of the prologue and epilogue videos, in all ten languages.

    check_text.py RESOURCE_DIR [--code SRC_DIR] [--builder BUILD_TEXT_PY]

Prints one line per fault and exits 1 when there is any. What it holds the files to:

  Subtitle/*.xml   document element "Game"; at most one "Start" and one "End"; their
                   children only "Scene" elements whose first attribute is an integer; every
                   scene has a non-empty "image" and "voice", an optional "color" from the
                   seven text colours, an optional "behavior" of the form
                   tagA,tagB/triggerA,triggerB, and exactly one non-empty "text" per language;
                   every picture and voice clip it names is listed in Image/pictures.tsv and
                   voice/voices.tsv; scenes that share a picture key follow one another (the
                   story player gathers them into one cut scene wherever they lie); the set of
                   stories the chapters need is there; within one stage's story, speakers
                   (from voice/voices.tsv) who differ show in colours that differ on screen
                   (the player shows Black as White and Blue as Cyan).
  XML/tooltip.xml  at least 24 "tip" elements, each with one non-empty "text" per language.
  Localization/    one table per language with exactly the keys of keys.tsv, valid escapes,
                   the same {placeholders} as English, in every language.
  Movie/*.srt      prologue and epilogue in every language, read with the game's own rules;
                   blocks numbered 1, 2, 3 ..., each shown for a positive time, in time order
                   without overlaps, the same timing in every language, ending within the
                   length the storyboard gives, each inside one shot of the storyboard's
                   table, and slow enough to read once fully shown (after the fade delay and
                   fade, 0.5 / 3 + 0.5 s): under 17 characters a second, 8 in Korean,
                   Japanese and Chinese.
  Every line of text: at most 90 characters (45 in Korean, Japanese and Chinese).
  Every language writes the ellipsis one way only ("..." or "…", "……" counting as "…").
  --code: every string literal in the game's code that names a string-table key (its first
                   part is one of keys.tsv's key families) is a key of keys.tsv; a literal
                   ending in "." (a key built at run time) begins at least one key.
  --builder: the shipped story, tip, subtitle and voice-list files equal a fresh build of
                   tools/build-text.
"""

import filecmp
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CODES = ["kor", "eng", "esp", "deu", "rus", "jap", "chis", "chit", "fre", "vie"]
NAMES = ["Korean", "English", "Spanish", "Deutsch", "Russian", "Japanese", "ChineseS",
         "ChineseT", "French", "Vietnamese"]
WIDE = {"kor", "jap", "chis", "chit"}
LIMIT_WIDE = 45
LIMIT_NARROW = 90
COLOURS = {"White", "Black", "Yellow", "Red", "Cyan", "Blue", "Green"}
# What the story player draws for each colour name.
SHOWN = {"White": "White", "Black": "White", "Yellow": "Yellow", "Red": "Red", "Cyan": "Cyan",
         "Blue": "Cyan", "Green": "Green"}
FADE = 0.5
FULLY_SHOWN_AFTER = FADE / 3 + FADE
READING_SPEED = 17.0
READING_SPEED_WIDE = 8.0
MIN_TIPS = 24
STORY_NAME = re.compile(r"^(?:[CBD][1-9]S[0-9]|[CBD][1-9]AS)$")
VOICE_NAME = re.compile(r"^[a-z0-9]+_[0-9]{2,3}$")
PICTURE_NAME = re.compile(r"^[a-z][a-z0-9]*$")
PLACEHOLDER = re.compile(r"\{[a-z0-9]+\}")


class Report:
    def __init__(self):
        self.faults = []

    def fault(self, where, what):
        self.faults.append(f"{where}: {what}")


def limit_for(code):
    return LIMIT_WIDE if code in WIDE else LIMIT_NARROW


def text_length(text):
    """Length in 16-bit code units, as the game counts it."""
    return len(text.encode("utf-16-le")) // 2


def check_length(report, where, code, text):
    for line in text.split("\n"):
        if text_length(line) > limit_for(code):
            report.fault(where, f"{code} line is {text_length(line)} long, over "
                         f"{limit_for(code)}: {line}")


def parse_xml_keeping_comments(path):
    parser = ET.XMLParser(target=ET.TreeBuilder(insert_comments=True, insert_pis=True))
    with open(path, "rb") as f:
        return ET.fromstring(f.read(), parser=parser)


def read_listing(report, path, columns):
    """A TSV listing whose first column is a name; returns {name: columns}."""
    names = {}
    if not os.path.isfile(path):
        report.fault(path, "missing")
        return names
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            where = f"{path}:{number}"
            if len(cells) != columns or any(not c.strip() for c in cells):
                report.fault(where, f"want {columns} non-empty tab-separated columns")
                continue
            if cells[0] in names:
                report.fault(where, f"{cells[0]} listed twice")
            names[cells[0]] = cells
    return names


# ---------------------------------------------------------------- story scripts

def picture_names(image):
    """The picture names of an "image" value: split at ",", each cut before its "_"."""
    return [part.split("_", 1)[0] for part in image.split(",")]


def cut_scene_key(image):
    return image.split("_", 1)[0]


def check_scene(report, where, scene, pictures, voices):
    """Checks one Scene element; returns (image, voice) or None when unusable."""
    if not scene.attrib:
        report.fault(where, "Scene has no attribute for its number")
    else:
        first = next(iter(scene.attrib.values()))
        if not re.fullmatch(r"[+-]?[0-9]+", first.strip()):
            report.fault(where, f"Scene number {first!r} is not an integer")
    values = {}
    texts = {}
    for child in scene:
        if not isinstance(child.tag, str):
            continue
        if child.tag in ("image", "behavior", "voice", "color"):
            if len(child):
                report.fault(where, f"{child.tag} holds elements")
            values[child.tag] = (child.text or "")
        elif child.tag == "text":
            code = (next(iter(child.attrib.values()), "") if child.attrib else "").lower()
            inner = "".join(child.itertext())
            if code not in CODES:
                report.fault(where, f"text with language {code!r} (would fill English)")
                continue
            if code in texts:
                report.fault(where, f"two texts for {code}")
            texts[code] = inner
        else:
            report.fault(where, f"unknown element {child.tag}")
    for name in ("image", "behavior", "voice", "color"):
        if name in values and not values[name].strip():
            report.fault(where, f"empty {name}")
    image = values.get("image", "").strip()
    voice = values.get("voice", "").strip()
    if not image:
        report.fault(where, "no image")
    else:
        for picture in picture_names(image):
            if not PICTURE_NAME.match(picture):
                report.fault(where, f"bad picture name {picture!r}")
            elif picture not in pictures:
                report.fault(where, f"picture {picture} is not in Image/pictures.tsv")
    if not voice:
        report.fault(where, "no voice")
    elif not VOICE_NAME.match(voice):
        report.fault(where, f"bad voice clip name {voice!r}")
    elif voice not in voices:
        report.fault(where, f"voice {voice} is not in voice/voices.tsv")
    if "color" in values and values["color"].strip() not in COLOURS:
        report.fault(where, f"colour {values['color']!r} is not one of {sorted(COLOURS)}")
    if "behavior" in values:
        parts = values["behavior"].strip().split("/")
        if len(parts) != 2 or any(len(p.split(",")) != 2 or not all(p.split(","))
                                  for p in parts):
            report.fault(where, f"behavior {values['behavior']!r} is not tagA,tagB/trigA,trigB")
    for code in CODES:
        text = texts.get(code)
        if text is None:
            report.fault(where, f"no {code} text")
        elif not text.strip():
            report.fault(where, f"empty {code} text")
        else:
            check_length(report, where, code, text.strip())
    return (image, voice, values.get("color", "").strip()) if image else None


def check_story_file(report, path, pictures, voices):
    """Returns {"Start": [(image, voice)], "End": [...]} for the coverage checks."""
    name = os.path.basename(path)[:-4]
    if not STORY_NAME.match(name):
        report.fault(path, "file name is neither a stage code nor a chapter story (C1AS)")
    try:
        root = parse_xml_keeping_comments(path)
    except ET.ParseError as error:
        report.fault(path, f"not well-formed XML: {error}")
        return {}
    if root.tag != "Game":
        report.fault(path, f"document element is {root.tag}, not Game")
        return {}
    stories = {}
    for part in root:
        if not isinstance(part.tag, str):
            continue
        if part.tag not in ("Start", "End"):
            report.fault(path, f"unexpected element {part.tag} under Game")
            continue
        if part.tag in stories:
            report.fault(path, f"a second {part.tag}")
            continue
        if (part.text or "").strip():
            report.fault(path, f"text directly inside {part.tag}")
        scenes = []
        for index, scene in enumerate(part, 1):
            where = f"{path} {part.tag} scene {index}"
            if (scene.tail or "").strip():
                report.fault(where, "text between scenes")
            if not isinstance(scene.tag, str) or scene.tag != "Scene":
                kind = "a comment" if scene.tag is ET.Comment else (
                    "a processing instruction" if scene.tag is ET.PI else scene.tag)
                report.fault(where, f"{kind} where only Scene may stand")
                continue
            checked = check_scene(report, where, scene, pictures, voices)
            if checked:
                scenes.append(checked)
        if not scenes:
            report.fault(path, f"{part.tag} holds no scene")
        check_cut_scene_order(report, f"{path} {part.tag}", [s[0] for s in scenes])
        stories[part.tag] = scenes
    if name.endswith("AS") and set(stories) != {"Start"}:
        report.fault(path, "a chapter story holds exactly one Start and no End")
    return stories


def check_cut_scene_order(report, where, images):
    seen = set()
    previous = None
    for image in images:
        key = cut_scene_key(image)
        if key != previous and key in seen:
            report.fault(where, f"picture key {key} comes back after other pictures; the "
                         "player would gather those lines out of order")
        seen.add(key)
        previous = key


def required_stories():
    """(story name, part) pairs every copy of the game needs."""
    need = []
    for c in range(1, 10):
        need += [(f"C{c}S1", "Start"), (f"C{c}S9", "End"), (f"C{c}AS", "Start")]
    for b in range(1, 4):
        need += [(f"B{b}S1", "Start"), (f"B{b}AS", "Start")]
    for d in range(1, 5):
        need += [(f"D{d}S1", "Start"), (f"D{d}S9", "End"), (f"D{d}AS", "Start")]
    return need


def check_stories(report, root):
    folder = os.path.join(root, "Subtitle")
    pictures = read_listing(report, os.path.join(root, "Image", "pictures.tsv"), 4)
    voices = read_listing(report, os.path.join(root, "voice", "voices.tsv"), 5)
    found = {}
    used_voices = {}
    used_pictures = set()
    if not os.path.isdir(folder):
        report.fault(folder, "missing")
        return
    for entry in sorted(os.listdir(folder)):
        path = os.path.join(folder, entry)
        if not entry.endswith(".xml") or not os.path.isfile(path):
            continue
        stories = check_story_file(report, path, pictures, voices)
        found[entry[:-4]] = stories
        for part, scenes in stories.items():
            for image, voice, _ in scenes:
                used_pictures.update(picture_names(image))
                if not entry[:-4].endswith("AS"):
                    if voice in used_voices:
                        report.fault(path, f"voice {voice} also speaks in "
                                     f"{used_voices[voice]}")
                    used_voices[voice] = entry
    for name, part in required_stories():
        if part not in found.get(name, {}):
            report.fault(os.path.join(folder, name + ".xml"), f"needs a {part} story")
    for c in range(1, 10):
        middle = [f"C{c}S{s}" for s in range(2, 9) if found.get(f"C{c}S{s}")]
        if not middle:
            report.fault(folder, f"chapter {c} has no story between stages 1 and 9")
    # A chapter story replays the chapter: every line of the chapter's stage stories, in order.
    for name, stories in found.items():
        if not name.endswith("AS") or "Start" not in stories:
            continue
        kind, chapter = name[0], name[1]
        expected = []
        for stage in range(1, 10):
            for part in ("Start", "End"):
                expected += [s[1] for s in found.get(f"{kind}{chapter}S{stage}", {}).get(part, [])]
        got = [s[1] for s in stories["Start"]]
        if got != expected:
            report.fault(os.path.join(folder, name + ".xml"),
                         "does not replay the chapter's stage stories line by line in order")
    check_speaker_colours(report, folder, found, voices)
    for picture in sorted(set(pictures) - used_pictures):
        report.fault(os.path.join(root, "Image", "pictures.tsv"),
                     f"{picture} is listed but no story shows it")
    for voice in sorted(set(voices) - set(used_voices)):
        report.fault(os.path.join(root, "voice", "voices.tsv"),
                     f"{voice} is listed but no line speaks it")


def check_speaker_colours(report, folder, found, voices):
    """Within one stage's story, two speakers never share the colour the player shows."""
    for name, stories in sorted(found.items()):
        if name.endswith("AS"):
            continue
        shown_by = {}
        for part, scenes in stories.items():
            for _, voice, colour in scenes:
                speaker = voices.get(voice, [None, None])[1]
                if speaker is None or colour not in SHOWN:
                    continue
                shown_by.setdefault(SHOWN[colour], set()).add(speaker)
        for shown, speakers in sorted(shown_by.items()):
            if len(speakers) > 1:
                report.fault(os.path.join(folder, name + ".xml"),
                             f"{' and '.join(sorted(speakers))} both show in {shown}")


# ---------------------------------------------------------------- tips

def check_tips(report, root):
    path = os.path.join(root, "XML", "tooltip.xml")
    if not os.path.isfile(path):
        report.fault(path, "missing")
        return
    try:
        document = ET.parse(path).getroot()
    except ET.ParseError as error:
        report.fault(path, f"not well-formed XML: {error}")
        return
    tips = list(document.iter("tip"))
    if len(tips) < MIN_TIPS:
        report.fault(path, f"{len(tips)} tips, want at least {MIN_TIPS}")
    for number, tip in enumerate(tips, 1):
        where = f"{path} tip {number}"
        texts = {}
        for child in tip:
            if child.tag != "text":
                report.fault(where, f"unexpected element {child.tag}")
                continue
            code = child.get("lang")
            if code not in CODES:
                report.fault(where, f"text with lang {code!r}")
                continue
            if code in texts:
                report.fault(where, f"two texts for {code}")
            texts[code] = "".join(child.itertext()).strip()
        for code in CODES:
            if not texts.get(code):
                report.fault(where, f"no {code} text")
            else:
                check_length(report, where, code, texts[code])


# ---------------------------------------------------------------- string tables

def parse_table(report, path):
    """Reads a table as the engine does; reports lines the engine would skip."""
    table = {}
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n").rstrip("\r")
            where = f"{path}:{number}"
            if not line or line.startswith("#"):
                continue
            key, tab, text = line.partition("\t")
            if not tab or not key:
                report.fault(where, "not key<TAB>text")
                continue
            if key in table:
                report.fault(where, f"{key} given twice")
            if re.search(r"\\(?![nt\\])", text.replace("\\\\", "")):
                report.fault(where, f"{key}: a backslash that is not \\n, \\t or \\\\")
            table[key] = text
    return table


def unescape(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t", "\\": "\\"}.get(m.group(1),
                                                                         m.group(0)), text)


def check_tables(report, root):
    folder = os.path.join(root, "Localization")
    keys_path = os.path.join(folder, "keys.tsv")
    if not os.path.isfile(keys_path):
        report.fault(keys_path, "missing")
        return
    meanings = parse_table(report, keys_path)
    for key, meaning in meanings.items():
        if not re.fullmatch(r"[a-z0-9]+(?:\.[a-z0-9]+)+", key):
            report.fault(keys_path, f"{key} is not a dotted id")
        if not meaning.strip():
            report.fault(keys_path, f"{key} has no meaning")
    tables = {}
    for code, name in zip(CODES, NAMES):
        path = os.path.join(folder, name + ".tsv")
        if not os.path.isfile(path):
            report.fault(path, "missing")
            continue
        table = parse_table(report, path)
        tables[code] = (path, table)
        for key in sorted(set(meanings) - set(table)):
            report.fault(path, f"no text for {key}")
        for key in sorted(set(table) - set(meanings)):
            report.fault(path, f"{key} is not in keys.tsv")
        for key, text in table.items():
            if not text.strip():
                report.fault(path, f"{key} is empty")
            check_length(report, f"{path} {key}", code, unescape(text))
    # Every language carries each {placeholder} English has, and none that English lacks
    # (English is read first, whatever order the tables come in).
    english = tables.get("eng", (None, {}))[1]
    for code, (path, table) in tables.items():
        if code == "eng":
            continue
        for key, text in table.items():
            if key in english and (sorted(PLACEHOLDER.findall(text)) !=
                                   sorted(PLACEHOLDER.findall(english[key]))):
                report.fault(path, f"{key} has other placeholders than English: {text}")


# ---------------------------------------------------------------- video subtitles

TIME = re.compile(r"^\s*(\d+):(\d+):(\d+(?:\.\d+)?)\s*$")


def parse_time(text):
    m = TIME.match(text)
    if not m:
        return None
    hours, minutes, seconds = int(m.group(1)), int(m.group(2)), float(m.group(3))
    if minutes > 59 or seconds >= 60:
        return None
    return hours * 3600 + minutes * 60 + seconds


def read_srt(text):
    """The game's three-state reader: a list of (index, from, to, text)."""
    lines = re.split(r"\r\n|\r|\n", text)
    blocks = []
    state = "number"
    index = start = end = 0
    body = ""
    for position, line in enumerate(lines):
        last = position == len(lines) - 1
        if state == "number":
            if re.fullmatch(r"\s*[+-]?\d+\s*", line):
                index = int(line)
                state = "time"
        elif state == "time":
            pieces = [p for p in line.replace(",", ".").split("-->") if p]
            times = [parse_time(p) for p in pieces]
            if len(pieces) == 2 and None not in times:
                start, end = times
                body = ""
                state = "text"
        else:
            if body:
                body += "\r\n"
            body += line
            if not line or last:
                blocks.append((index, start, end, body))
                state = "number"
    return blocks, state


def read_storyboard(report, root):
    """From the storyboard: each movie's length in seconds ("Length:" lines) and its shots,
    [(first, last)] in video time, from the first two columns of its shot table."""
    path = os.path.join(root, "Movie", "storyboard.md")
    lengths, shots = {}, {}
    if not os.path.isfile(path):
        report.fault(path, "missing")
        return lengths, shots
    movie = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            heading = re.match(r"^#+\s+.*\b(prologue|epilogue)\b", line, re.I)
            if heading:
                movie = heading.group(1).lower()
            length = re.match(r"^\s*Length:\s*([0-9.]+)\s*s", line)
            if length and movie:
                lengths[movie] = float(length.group(1))
            shot = re.match(r"^\|\s*\d+\s*\|\s*([0-9.]+)\s*-\s*([0-9.]+)\s*\|", line)
            if shot and movie:
                shots.setdefault(movie, []).append((float(shot.group(1)), float(shot.group(2))))
    return lengths, shots


def storyboard_lengths(report, root):
    return read_storyboard(report, root)[0]


def reading_length(text):
    """Characters a reader takes in: every character, a line break counting as a space."""
    return text_length(text.replace("\r\n", " ").strip())


def check_subtitles(report, root):
    lengths, all_shots = read_storyboard(report, root)
    for movie in ("prologue", "epilogue"):
        length = lengths.get(movie)
        shots = all_shots.get(movie, [])
        if not shots:
            report.fault(os.path.join(root, "Movie", "storyboard.md"),
                         f"no shot table for the {movie}")
        if length is None:
            report.fault(os.path.join(root, "Movie", "storyboard.md"),
                         f"no 'Length: N s' line for the {movie}")
        reference = None
        for code in CODES:
            path = os.path.join(root, "Movie", f"{movie}_{code}.srt")
            if not os.path.isfile(path):
                report.fault(path, "missing")
                continue
            with open(path, encoding="utf-8") as f:
                text = f.read()
            if text.startswith("\ufeff"):
                report.fault(path, "starts with a byte order mark; the first number would "
                             "not parse")
            blocks, state = read_srt(text)
            if state != "number":
                report.fault(path, "the last block is not finished")
            if not blocks:
                report.fault(path, "no subtitle blocks")
                continue
            previous_end = 0.0
            for number, (index, start, end, body) in enumerate(blocks, 1):
                where = f"{path} block {number}"
                if index != number:
                    report.fault(where, f"numbered {index}")
                if end <= start:
                    report.fault(where, "ends before it starts")
                if start < previous_end:
                    report.fault(where, "starts before the previous block ends")
                previous_end = end
                shown = body.rstrip("\r\n")
                if not shown.strip():
                    report.fault(where, "has no text")
                check_length(report, where, code, shown.replace("\r\n", "\n"))
                if shots and not any(a <= start and end <= b for a, b in shots):
                    report.fault(where, f"{start} - {end} s is not inside one shot of the "
                                 "storyboard")
                readable = end - start - FULLY_SHOWN_AFTER
                limit = READING_SPEED_WIDE if code in WIDE else READING_SPEED
                count = reading_length(shown)
                if shown.strip() and (readable <= 0 or count / readable >= limit):
                    speed = count / readable if readable > 0 else float("inf")
                    report.fault(where, f"{count} characters in {max(readable, 0):.2f} s fully "
                                 f"shown is {speed:.1f} a second, want under {limit:g}")
            if length is not None and blocks[-1][2] > length:
                report.fault(path, f"runs to {blocks[-1][2]} s, past the {length} s video")
            timing = [(b[0], b[1], b[2]) for b in blocks]
            if reference is None:
                reference = timing
            elif timing != reference:
                report.fault(path, f"timed differently from {movie}_kor.srt")


# ---------------------------------------------------------------- one ellipsis a language

def language_texts(root):
    """(code, where, text) for every text of the game that has a language."""
    out = []
    folder = os.path.join(root, "Subtitle")
    for entry in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if not entry.endswith(".xml") or entry.endswith("AS.xml"):
            continue
        try:
            document = ET.parse(os.path.join(folder, entry)).getroot()
        except ET.ParseError:
            continue
        for text in document.iter("text"):
            out.append((text.get("lang"), os.path.join(folder, entry), "".join(text.itertext())))
    tips = os.path.join(root, "XML", "tooltip.xml")
    if os.path.isfile(tips):
        try:
            for text in ET.parse(tips).getroot().iter("text"):
                out.append((text.get("lang"), tips, "".join(text.itertext())))
        except ET.ParseError:
            pass
    for code, name in zip(CODES, NAMES):
        path = os.path.join(root, "Localization", name + ".tsv")
        if os.path.isfile(path):
            for key, text in parse_table(Report(), path).items():
                out.append((code, f"{path} {key}", text))
        for movie in ("prologue", "epilogue"):
            path = os.path.join(root, "Movie", f"{movie}_{code}.srt")
            if os.path.isfile(path):
                with open(path, encoding="utf-8") as f:
                    out.append((code, path, f.read()))
    return out


def check_ellipsis(report, root):
    forms = {}
    for code, where, text in language_texts(root):
        for form in ("...", "…"):
            if form in text:
                forms.setdefault(code, {}).setdefault(form, where)
    for code in CODES:
        if len(forms.get(code, {})) > 1:
            report.fault(forms[code]["…"], f"{code} writes the ellipsis both as '...' "
                         f"(as in {forms[code]['...']}) and as '…'")


# ---------------------------------------------------------------- keys named in the code

KEY_LITERAL = re.compile(r'"([a-z][a-z0-9]*(?:\.[a-z0-9]+)*\.?)"')
NOT_KEYS = re.compile(r"\.(?:txt|log|data|xml|tsv|png|svg|ogg|wav|srt|webm|otf|ttf|json|md|so|"
                      r"tisa-replay)$")


def code_part(line):
    """The line without a trailing // comment (a "//" inside a string literal stays)."""
    quoted = False
    for index, char in enumerate(line):
        if char == '"' and (index == 0 or line[index - 1] != "\\"):
            quoted = not quoted
        elif not quoted and line.startswith("//", index):
            return line[:index]
    return line


def check_code_keys(report, root, code_dir):
    """Every literal of the code that looks like a key of a string-table family is a key."""
    meanings = parse_table(Report(), os.path.join(root, "Localization", "keys.tsv"))
    families = {key.split(".", 1)[0] for key in meanings}
    for folder, _, files in sorted(os.walk(code_dir)):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h", ".hpp", ".cc")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    for literal in KEY_LITERAL.findall(code_part(line)):
                        if "." not in literal or NOT_KEYS.search(literal):
                            continue
                        if literal.split(".", 1)[0] not in families:
                            continue
                        if literal.endswith("."):
                            if not any(k.startswith(literal) for k in meanings):
                                report.fault(f"{path}:{number}", f"no key of keys.tsv begins "
                                             f"with {literal}")
                        elif literal not in meanings:
                            report.fault(f"{path}:{number}", f"{literal} is not a key of "
                                         "keys.tsv (add it to keys.tsv and all ten tables)")


# ---------------------------------------------------------------- shipped = built

BUILT = ["Subtitle", os.path.join("XML", "tooltip.xml"), "Movie", os.path.join("voice", "voices.tsv")]


def check_fresh_build(report, root, builder):
    """The builder, run into a scratch folder, writes exactly the shipped text files."""
    with tempfile.TemporaryDirectory(prefix="check-text-build-") as scratch:
        run = subprocess.run([sys.executable, builder, scratch], capture_output=True, text=True)
        if run.returncode != 0:
            report.fault(builder, f"fails: {(run.stderr or run.stdout).strip()}")
            return
        for part in BUILT:
            built = os.path.join(scratch, part)
            shipped = os.path.join(root, part)
            if os.path.isdir(built):
                names = {n for n in os.listdir(built)}
                kept = {n for n in os.listdir(shipped) if n.endswith((".xml", ".srt"))} \
                    if os.path.isdir(shipped) else set()
                for name in sorted(names | kept):
                    a, b = os.path.join(built, name), os.path.join(shipped, name)
                    if name not in kept:
                        report.fault(b, "missing; run tools/build-text/build_text.py")
                    elif name not in names:
                        report.fault(b, "not made by tools/build-text (left over?)")
                    elif not filecmp.cmp(a, b, shallow=False):
                        report.fault(b, "differs from a fresh build; edit the sources in "
                                     "tools/build-text and rebuild")
            elif not os.path.isfile(shipped) or not filecmp.cmp(built, shipped, shallow=False):
                report.fault(shipped, "differs from a fresh build; edit the sources in "
                             "tools/build-text and rebuild")


def main(argv):
    args = argv[1:]
    options = {}
    while len(args) > 1 and args[-2] in ("--code", "--builder"):
        options[args[-2]] = args[-1]
        args = args[:-2]
    if len(args) != 1:
        print("usage: check_text.py RESOURCE_DIR [--code SRC_DIR] [--builder BUILD_TEXT_PY]",
              file=sys.stderr)
        return 2
    root = args[0]
    report = Report()
    check_stories(report, root)
    check_tips(report, root)
    check_tables(report, root)
    check_subtitles(report, root)
    check_ellipsis(report, root)
    if "--code" in options:
        check_code_keys(report, root, options["--code"])
    if "--builder" in options:
        check_fresh_build(report, root, options["--builder"])
    for line in report.faults:
        print(line)
    if report.faults:
        print(f"check-text: {len(report.faults)} fault(s)")
        return 1
    print("check-text: all text resources pass")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
