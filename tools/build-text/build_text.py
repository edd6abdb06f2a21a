#!/usr/bin/python3
"""Builds the game's story scripts, tip file, video subtitles and voice list from their
sources in this folder (tools/build-text):

  story.txt        every story: which stage file, Start or End, the picture of each group of
                   lines, and each line's speaker, mood, Korean and English text
  tips.txt         the loading-screen tips in Korean and English
  movies.txt       the prologue and epilogue subtitles: times, Korean and English text
  text.<code>.tsv  the other eight languages, one `key<TAB>text` a line; a story line's key is
                   its voice clip (c1s1_03), a tip's key tip.NN, a subtitle's prologue.NN

Writes resources/Subtitle/<story>.xml (also the chapter replays C1AS ... D4AS, each the
chapter's stage stories in stage order), resources/XML/tooltip.xml,
resources/Movie/{prologue,epilogue}_<code>.srt and resources/voice/voices.tsv.
Run it after editing any source:  tools/build-text/build_text.py [RESOURCE_DIR]
(RESOURCE_DIR defaults to the repository's resources/; tools/check-text builds into a
scratch folder to prove the shipped files equal a fresh build.)
"""

import os
import re
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(os.path.dirname(os.path.dirname(HERE)), "resources")
CODES = ["kor", "eng", "esp", "deu", "rus", "jap", "chis", "chit", "fre", "vie"]
OTHERS = CODES[2:]

# Speaker letter: (name in the voice list, text colour). The story player shows five colours
# (Black shows as White, Blue as Cyan), so only those five are written, and the speakers of any
# one story all differ (README.md; tools/check-text holds the stories to it).
SPEAKERS = {
    "N": ("narrator", "White"),
    "T": ("Tisa", "Yellow"),
    "H": ("Hodu the fox", "Red"),
    "D": ("the dokkaebi", "Green"),
    "L": ("a leafling", "Cyan"),
    "C": ("Chorong the ghost", "Cyan"),
    "G": ("Grandmother", "Green"),
    "S": ("the House Lord", "Cyan"),
    "R": ("the moon rabbit", "Green"),
    "K": ("the old tiger", "Green"),
}


def fail(where, what):
    sys.exit(f"{where}: {what}")


def read_translations():
    tables = {}
    for code in OTHERS:
        path = os.path.join(HERE, f"text.{code}.tsv")
        table = {}
        if os.path.isfile(path):
            with open(path, encoding="utf-8") as f:
                for number, raw in enumerate(f, 1):
                    line = raw.rstrip("\n")
                    if not line.strip() or line.startswith("#"):
                        continue
                    key, tab, text = line.partition("\t")
                    if not tab:
                        fail(f"{path}:{number}", "not key<TAB>text")
                    if key in table:
                        fail(f"{path}:{number}", f"{key} given twice")
                    table[key] = text.strip()
        tables[code] = table
    return tables


def texts_for(key, korean, english, tables):
    texts = {"kor": korean, "eng": english}
    for code in OTHERS:
        texts[code] = tables[code].get(key, "")
    return texts


def split_line(where, line, parts):
    cells = [c.strip() for c in line.split("|")]
    if len(cells) != parts:
        fail(where, f"want {parts} fields separated by |")
    return cells


def read_stories(tables):
    """Returns {story: {"Start"|"End": [line]}} in file order; a line is a dict."""
    stories = {}
    order = []
    current = None
    image = None
    behavior = None
    path = os.path.join(HERE, "story.txt")
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            where = f"{path}:{number}"
            if not line or line.startswith("#"):
                continue
            if line.startswith("story "):
                _, name, part = line.split()
                if part not in ("Start", "End"):
                    fail(where, "a story is Start or End")
                stories.setdefault(name, {})
                if part in stories[name]:
                    fail(where, f"{name} {part} given twice")
                stories[name][part] = []
                if name not in order:
                    order.append(name)
                current = stories[name][part]
                image = None
                continue
            if line.startswith("image "):
                image = line.split(None, 1)[1].strip()
                continue
            if line.startswith("behavior "):
                behavior = line.split(None, 1)[1].strip()
                continue
            if current is None or image is None:
                fail(where, "a line before its story or picture")
            head, korean, english = split_line(where, line, 3)
            speaker, _, mood = head.partition(" ")
            if speaker not in SPEAKERS:
                fail(where, f"unknown speaker {speaker}")
            story = [n for n in order if current is stories[n].get("Start")
                     or current is stories[n].get("End")][0]
            count = sum(len(p) for p in stories[story].values()) + 1
            voice = f"{story.lower()}_{count:02d}"
            current.append({
                "image": image, "voice": voice, "speaker": speaker,
                "mood": mood.strip() or "calm",
                "texts": texts_for(voice, korean, english, tables),
                "story": story, "behavior": behavior,
            })
            behavior = None
    return stories


def scene_xml(number, line):
    out = [f'    <Scene id="{number}">',
           f"      <image>{escape(line['image'])}</image>",
           f"      <voice>{escape(line['voice'])}</voice>"]
    if line.get("behavior"):
        out.append(f"      <behavior>{escape(line['behavior'])}</behavior>")
    out += [
           f"      <color>{SPEAKERS[line['speaker']][1]}</color>"]
    for code in CODES:
        out.append(f'      <text lang="{code}">{escape(line["texts"][code])}</text>')
    out.append("    </Scene>")
    return out


def write_story(name, parts):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<Game>"]
    for part in ("Start", "End"):
        if part not in parts:
            continue
        out.append(f"  <{part}>")
        for number, line in enumerate(parts[part], 1):
            out += scene_xml(number, line)
        out.append(f"  </{part}>")
    out.append("</Game>")
    with open(os.path.join(RESOURCES, "Subtitle", name + ".xml"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def write_stories(stories):
    folder = os.path.join(RESOURCES, "Subtitle")
    for entry in os.listdir(folder):
        if entry.endswith(".xml"):
            os.remove(os.path.join(folder, entry))
    replays = {}
    for name in sorted(stories):
        write_story(name, stories[name])
        chapter = name[:2]
        replays.setdefault(chapter, [])
    for chapter in sorted(replays):
        lines = []
        for stage in range(1, 10):
            parts = stories.get(f"{chapter}S{stage}", {})
            lines += parts.get("Start", []) + parts.get("End", [])
        write_story(chapter + "AS", {"Start": lines})


def write_voices(stories):
    out = ["# clip\tspeaker\tmood\tstory\tline (English)"]
    for name in sorted(stories):
        for part in ("Start", "End"):
            for line in stories[name].get(part, []):
                out.append("\t".join([line["voice"], SPEAKERS[line["speaker"]][0],
                                      line["mood"], f"{name} {part}",
                                      line["texts"]["eng"]]))
    with open(os.path.join(RESOURCES, "voice", "voices.tsv"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def write_tips(tables):
    path = os.path.join(HERE, "tips.txt")
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<tooltip>"]
    number = 0
    with open(path, encoding="utf-8") as f:
        for line_number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            korean, english = split_line(f"{path}:{line_number}", line, 2)
            number += 1
            texts = texts_for(f"tip.{number:02d}", korean, english, tables)
            out.append("  <tip>")
            for code in CODES:
                out.append(f'    <text lang="{code}">{escape(texts[code])}</text>')
            out.append("  </tip>")
    out.append("</tooltip>")
    with open(os.path.join(RESOURCES, "XML", "tooltip.xml"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def srt_time(seconds):
    millis = round(seconds * 1000)
    return (f"{millis // 3600000:02d}:{millis // 60000 % 60:02d}:"
            f"{millis // 1000 % 60:02d},{millis % 1000:03d}")


def write_movies(tables):
    path = os.path.join(HERE, "movies.txt")
    movies = {}
    movie = None
    with open(path, encoding="utf-8") as f:
        for line_number, raw in enumerate(f, 1):
            line = raw.strip()
            where = f"{path}:{line_number}"
            if not line or line.startswith("#"):
                continue
            if line.startswith("movie "):
                movie = line.split()[1]
                movies[movie] = []
                continue
            times, korean, english = split_line(where, line, 3)
            start, end = (float(t) for t in times.split("-"))
            key = f"{movie}.{len(movies[movie]) + 1:02d}"
            movies[movie].append((start, end, texts_for(key, korean, english, tables)))
    folder = os.path.join(RESOURCES, "Movie")
    os.makedirs(folder, exist_ok=True)
    for movie, blocks in movies.items():
        for code in CODES:
            out = []
            for number, (start, end, texts) in enumerate(blocks, 1):
                # "/" in a source line breaks the subtitle into two lines on screen.
                body = "\n".join(p.strip() for p in texts[code].split(" / "))
                out += [str(number), f"{srt_time(start)} --> {srt_time(end)}", body, ""]
            with open(os.path.join(folder, f"{movie}_{code}.srt"), "w",
                      encoding="utf-8", newline="\n") as f:
                f.write("\n".join(out))


def main():
    global RESOURCES
    if len(sys.argv) > 1:
        RESOURCES = os.path.abspath(sys.argv[1])
    for folder in ("Subtitle", "XML", "voice", "Movie"):
        os.makedirs(os.path.join(RESOURCES, folder), exist_ok=True)
    tables = read_translations()
    stories = read_stories(tables)
    write_stories(stories)
    write_voices(stories)
    write_tips(tables)
    write_movies(tables)
    lines = sum(len(p) for s in stories.values() for p in s.values())
    print(f"{len(stories)} stage stories, {lines} lines")


if __name__ == "__main__":
    main()
