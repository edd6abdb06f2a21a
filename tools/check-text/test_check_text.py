#!/usr/bin/python3
"""Proves that check_text.py catches the faults it is there for: each case copies the game's
text resources into a scratch folder, breaks one thing, and expects the matching report."""

import os
import re
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_text  # noqa: E402

RESOURCES = os.path.join(os.path.dirname(os.path.dirname(HERE)), "resources")
TEXT_PARTS = ["Subtitle", "Localization", "Movie", os.path.join("XML", "tooltip.xml"),
              os.path.join("Image", "pictures.tsv"), os.path.join("voice", "voices.tsv")]


def faults_of(root):
    report = check_text.Report()
    check_text.check_stories(report, root)
    check_text.check_tips(report, root)
    check_text.check_tables(report, root)
    check_text.check_subtitles(report, root)
    check_text.check_ellipsis(report, root)
    return report.faults


def edit(root, relative, old, new, count=1):
    path = os.path.join(root, relative)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if old not in text:
        raise AssertionError(f"{old!r} not in {relative}")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace(old, new, count))


def edit_re(root, relative, pattern, new):
    path = os.path.join(root, relative)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    changed, n = re.subn(pattern, new, text, count=1, flags=re.S)
    if not n:
        raise AssertionError(f"{pattern!r} not in {relative}")
    with open(path, "w", encoding="utf-8") as f:
        f.write(changed)


# (name, change to make, text the report must contain)
CASES = [
    ("comment among scenes",
     lambda r: edit(r, "Subtitle/C1S1.xml", "<Start>", "<Start>\n    <!-- note -->"),
     "a comment where only Scene may stand"),
    ("other element among scenes",
     lambda r: edit(r, "Subtitle/C1S1.xml", "<Start>", "<Start>\n    <Line/>"),
     "Line where only Scene may stand"),
    ("scene number not an integer",
     lambda r: edit(r, "Subtitle/C1S1.xml", '<Scene id="1">', '<Scene id="one">'),
     "is not an integer"),
    ("colour outside the seven",
     lambda r: edit(r, "Subtitle/C1S1.xml", "<color>White</color>", "<color>Purple</color>"),
     "colour 'Purple'"),
    ("empty colour",
     lambda r: edit(r, "Subtitle/C1S1.xml", "<color>White</color>", "<color></color>"),
     "empty color"),
    ("missing language",
     lambda r: edit_re(r, "Subtitle/C2S1.xml", r'\s*<text lang="vie">[^<]*</text>', ""),
     "no vie text"),
    ("unknown language code",
     lambda r: edit(r, "Subtitle/C2S1.xml", '<text lang="vie">', '<text lang="pt">'),
     "would fill English"),
    ("empty line",
     lambda r: edit_re(r, "Subtitle/C2S1.xml", r'<text lang="deu">[^<]*</text>',
                       '<text lang="deu"> </text>'),
     "empty deu text"),
    ("Korean line too long",
     lambda r: edit_re(r, "Subtitle/C3S1.xml", r'<text lang="kor">[^<]*</text>',
                       '<text lang="kor">' + "가" * 46 + "</text>"),
     "kor line is 46 long, over 45"),
    ("English line too long",
     lambda r: edit_re(r, "Subtitle/C3S1.xml", r'<text lang="eng">[^<]*</text>',
                       '<text lang="eng">' + "a" * 91 + "</text>"),
     "eng line is 91 long, over 90"),
    ("no image",
     lambda r: edit_re(r, "Subtitle/C4S1.xml", r"<image>[^<]*</image>", ""),
     "no image"),
    ("picture not listed",
     lambda r: edit(r, "Subtitle/C4S1.xml", "<image>c4plum</image>", "<image>c4nowhere</image>"),
     "picture c4nowhere is not in Image/pictures.tsv"),
    ("voice not listed",
     lambda r: edit(r, "Subtitle/C4S1.xml", "<voice>c4s1_01</voice>", "<voice>c4s1_99</voice>"),
     "voice c4s1_99 is not in voice/voices.tsv"),
    ("picture coming back after another",
     lambda r: edit_re(r, "Subtitle/C1S1.xml", r"(.*)<image>c1room,tisa</image>",
                       r"\1<image>c1room</image>"),
     "picture key c1room comes back"),
    ("behaviour of the wrong form",
     lambda r: edit(r, "Subtitle/C1S1.xml", "<voice>c1s1_01</voice>",
                    "<voice>c1s1_01</voice><behavior>Fox/isJump</behavior>"),
     "is not tagA,tagB/trigA,trigB"),
    ("a needed story missing",
     lambda r: os.remove(os.path.join(r, "Subtitle", "C5S9.xml")),
     "C5S9.xml: needs a End story"),
    ("chapter replay out of step with its stages",
     lambda r: edit(r, "Subtitle/C6AS.xml", "<voice>c6s1_02</voice>", "<voice>c6s1_03</voice>"),
     "does not replay the chapter's stage stories"),
    ("not well-formed story",
     lambda r: edit(r, "Subtitle/C7S1.xml", "</Game>", ""),
     "not well-formed XML"),
    ("too few tips",
     lambda r: edit_re(r, "XML/tooltip.xml", r"<tip>.*</tip>", "<tip>" + "".join(
         f'<text lang="{c}">x</text>' for c in check_text.CODES) + "</tip>"),
     "1 tips, want at least 24"),
    ("tip without a language",
     lambda r: edit_re(r, "XML/tooltip.xml", r'\s*<text lang="jap">[^<]*</text>', ""),
     "tip 1: no jap text"),
    ("string table missing a key",
     lambda r: edit_re(r, "Localization/French.tsv", r"\nmenu\.quit\t[^\n]*", ""),
     "no text for menu.quit"),
    ("string table with a key of its own",
     lambda r: edit(r, "Localization/Russian.tsv", "menu.quit\t", "menu.exit\t"),
     "menu.exit is not in keys.tsv"),
    ("string table line without a tab",
     lambda r: edit(r, "Localization/Deutsch.tsv", "menu.quit\t", "menu.quit "),
     "not key<TAB>text"),
    ("stray backslash in a string",
     lambda r: edit(r, "Localization/Spanish.tsv", "menu.quit\tSalir", "menu.quit\tSa\\lir"),
     "a backslash that is not"),
    ("Korean string without English's placeholder",
     lambda r: edit(r, "Localization/Korean.tsv", "label.stage\t{n}", "label.stage\t"),
     "Korean.tsv: label.stage has other placeholders than English"),
    ("string with a placeholder English lacks",
     lambda r: edit(r, "Localization/Vietnamese.tsv", "menu.quit\t", "menu.quit\t{n} "),
     "Vietnamese.tsv: menu.quit has other placeholders than English"),
    ("subtitle blocks overlapping",
     lambda r: edit(r, "Movie/prologue_eng.srt", "00:00:09,000 -->", "00:00:07,000 -->"),
     "starts before the previous block ends"),
    ("subtitle timed apart from Korean",
     lambda r: edit(r, "Movie/epilogue_rus.srt", "00:00:03,000 -->", "00:00:03,500 -->"),
     "timed differently from epilogue_kor.srt"),
    ("subtitle block numbered wrong",
     lambda r: edit(r, "Movie/prologue_jap.srt", "\n2\n", "\n7\n"),
     "block 2: numbered 7"),
    ("subtitles running past the video",
     lambda r: edit(r, "Movie/storyboard.md", "Length: 72 s", "Length: 40 s"),
     "past the 40.0 s video"),
    ("subtitle crossing from one shot into the next",
     lambda r: edit(r, "Movie/prologue_deu.srt", "00:00:03,000 --> 00:00:08,000",
                    "00:00:03,000 --> 00:00:09,500"),
     "prologue_deu.srt block 1: 3.0 - 9.5 s is not inside one shot"),
    ("subtitle too fast to read once the fade is over",
     lambda r: edit_re(r, "Movie/epilogue_fre.srt", r"(00:00:08,500 --> 00:00:12,500\n)[^\n]*",
                       r"\1" + "Grand-mère ! Je suis rentrée ! Je suis enfin rentrée à la maison !"),
     "epilogue_fre.srt block 2: 66 characters in 3.33 s fully shown"),
    ("Korean subtitle too fast for its script",
     lambda r: edit_re(r, "Movie/epilogue_kor.srt", r"(00:00:08,500 --> 00:00:12,500\n)[^\n]*",
                       r"\1" + "할머니! 저 왔어요! 정말로 돌아왔어요! 보고 싶었어요!"),
     "want under 8"),
    ("two speakers of a story in one on-screen colour (Blue shows as Cyan)",
     lambda r: edit_re(r, "Subtitle/C9S5.xml", r"(<voice>c9s5_01</voice>\s*<color>)Green",
                       r"\1Blue"),
     "C9S5.xml: Chorong the ghost and the dokkaebi both show in Cyan"),
    ("two ellipsis forms in one language",
     lambda r: edit(r, "Localization/Korean.tsv", "popup.lose.body\t처음부터 다시 해요…",
                    "popup.lose.body\t처음부터 다시 해요..."),
     "kor writes the ellipsis both as '...'"),
    ("subtitle file missing",
     lambda r: os.remove(os.path.join(r, "Movie", "epilogue_chit.srt")),
     "epilogue_chit.srt: missing"),
]


class CheckTextCatchesFaults(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="check-text-")
        for part in TEXT_PARTS:
            source = os.path.join(RESOURCES, part)
            target = os.path.join(self.root, part)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            if os.path.isdir(source):
                shutil.copytree(source, target, ignore=shutil.ignore_patterns("src"))
            else:
                shutil.copy(source, target)

    def tearDown(self):
        shutil.rmtree(self.root)

    def test_the_shipped_text_passes(self):
        self.assertEqual(faults_of(self.root), [])

    def test_each_fault_is_reported(self):
        for name, change, expected in CASES:
            with self.subTest(name):
                self.tearDown()
                self.setUp()
                change(self.root)
                faults = faults_of(self.root)
                self.assertTrue(any(expected in f for f in faults),
                                f"{name}: wanted {expected!r}, got {faults[:5]}")


class CodeKeys(unittest.TestCase):
    """Key literals in the game's code must be keys of keys.tsv."""

    def faults_for(self, source):
        with tempfile.TemporaryDirectory(prefix="check-text-code-") as code:
            with open(os.path.join(code, "scene.cpp"), "w", encoding="utf-8") as f:
                f.write(source)
            report = check_text.Report()
            check_text.check_code_keys(report, RESOURCES, code)
            return report.faults

    def test_known_keys_files_and_prefixes_pass(self):
        self.assertEqual(self.faults_for(
            'Label("popup.win.story"); Open("settings.txt"); Label("chapter." + n);\n'
            'Log("tisa.log"); // "popup.win.gone" in a comment\n'), [])

    def test_an_unknown_key_or_prefix_is_reported(self):
        faults = self.faults_for('Label("popup.win.again");\nLabel("hint.nothing." + n);\n')
        self.assertEqual(len(faults), 2, faults)
        self.assertIn("scene.cpp:1: popup.win.again is not a key", faults[0])
        self.assertIn("scene.cpp:2: no key of keys.tsv begins with hint.nothing.", faults[1])


class FreshBuild(unittest.TestCase):
    """The shipped text files equal what tools/build-text makes from its sources."""

    BUILDER = os.path.join(os.path.dirname(HERE), "build-text", "build_text.py")

    def test_shipped_files_equal_a_fresh_build_and_a_hand_edit_is_caught(self):
        root = tempfile.mkdtemp(prefix="check-text-")
        try:
            for part in check_text.BUILT + ["Localization"]:
                source, target = os.path.join(RESOURCES, part), os.path.join(root, part)
                os.makedirs(os.path.dirname(target), exist_ok=True)
                (shutil.copytree if os.path.isdir(source) else shutil.copy)(source, target)
            report = check_text.Report()
            check_text.check_fresh_build(report, root, self.BUILDER)
            self.assertEqual(report.faults, [])
            edit(root, "Subtitle/C2S1.xml", "<color>White</color>", "<color>Cyan</color>")
            os.remove(os.path.join(root, "Movie", "epilogue_vie.srt"))
            report = check_text.Report()
            check_text.check_fresh_build(report, root, self.BUILDER)
            self.assertTrue(any("C2S1.xml: differs from a fresh build" in f
                                for f in report.faults), report.faults)
            self.assertTrue(any("epilogue_vie.srt: missing" in f for f in report.faults),
                            report.faults)
        finally:
            shutil.rmtree(root)


class SubRipReader(unittest.TestCase):
    def test_blocks_follow_the_game_rules(self):
        text = "1\n00:00:01,000 --> 00:00:03,500\nHello\n\n2\n00:00:05,000 --> 00:00:06,000\nBye"
        blocks, state = check_text.read_srt(text)
        self.assertEqual(blocks, [(1, 1.0, 3.5, "Hello\r\n"), (2, 5.0, 6.0, "Bye")])
        self.assertEqual(state, "number")
        self.assertEqual(check_text.read_srt(text.replace("\n", "\r"))[0], blocks)

    def test_a_bad_time_line_swallows_lines_until_one_parses(self):
        text = "1\n00:00:01 -> 00:00:02\nnot a time\n00:00:01,000 --> 00:00:02,000\nHi\n"
        blocks, _ = check_text.read_srt(text)
        self.assertEqual(blocks, [(1, 1.0, 2.0, "Hi\r\n")])

    def test_an_unfinished_last_block_is_noticed(self):
        _, state = check_text.read_srt("1\n00:00:01,000 --> 00:00:02,000")
        self.assertEqual(state, "text")


if __name__ == "__main__":
    unittest.main()
