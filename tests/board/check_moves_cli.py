#!/usr/bin/env python3
"""The headless play of moves as a program: its output line, exit statuses, trace and save."""
import json
import os
import subprocess
import sys
import tempfile

tisa, source, resources = sys.argv[1], sys.argv[2], sys.argv[3]
failures = []


def check(cond, what):
    if not cond:
        failures.append(what)
        print("FAIL:", what)


with tempfile.TemporaryDirectory() as tmp:
    res = os.path.join(tmp, "res")
    os.makedirs(os.path.join(res, "XML"))
    for name in os.listdir(resources):
        if name != "XML":
            os.symlink(os.path.join(resources, name), os.path.join(res, name))
    fixtures = {"C1S1": "walk_two_moves.xml", "C1S2": "fox_two_moves.xml", "C1S3": "attack_on_a_star_move.xml"}
    for code, f in fixtures.items():
        folder = "tests/board/data" if f.startswith("attack") else "tests/puzzle/data"
        with open(os.path.join(source, folder, f)) as src, open(os.path.join(res, "XML", code + ".xml"), "w") as dst:
            dst.write(src.read())
    with open(os.path.join(res, "XML", "C1S4.xml"), "w") as f:
        f.write("<Game column='2' row='1'><Score><Start3>1</Start3><Start2>1</Start2></Score></Game>")

    def run(stage, moves, *extra):
        data = tempfile.mkdtemp(dir=tmp)
        cmd = [tisa, "--headless", "--resources", res, "--data-dir", data, "--stage", stage, "--moves", moves] + list(extra)
        r = subprocess.run(cmd, capture_output=True, text=True, timeout=120, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
        return r, data

    trace = os.path.join(tmp, "trace.jsonl")
    r, data = run("C1S1", "0D 3R 3L", "--trace", trace)
    check(r.returncode == 0, "a clear exits 0 (%d: %s)" % (r.returncode, r.stderr[-200:]))
    check(r.stdout.strip() == "outcome=cleared moves=2 stars=2", "summary line: %r" % r.stdout)
    check(os.path.exists(os.path.join(data, "tavrel.data")), "a clear writes the save file")
    lines = [json.loads(l) for l in open(trace)]
    check(len(lines) == 3, "one trace line per token")
    check(lines[0]["token"] == "0D" and lines[0]["accepted"] and lines[0]["count"] == 1, "first trace line %r" % lines[0])
    check(lines[0]["pieces"] == {"Player": 3} and lines[0]["rooms"][3] == 0 and lines[0]["rooms"][0] == -1,
          "pieces and rooms after 0D: %r" % lines[0])
    check(lines[1]["outcome"] == "cleared", "the clear in the trace")
    check(not lines[2]["accepted"], "a token after the clear is not taken")

    r, _ = run("C1S2", "0R", "--control", "2", "--trace", trace)
    line = json.loads(open(trace).readline())
    check(r.returncode == 0 and line["locked"] is False and "Fox" not in line["pieces"],
          "the fox opens the lock and leaves: %r" % line)
    r, _ = run("C1S3", "0R")
    check(r.stdout.strip().startswith("outcome=lost moves=1"), "an attack on a star move loses: %r" % r.stdout)
    r, _ = run("C1S1", "0D 0Q")
    check(r.returncode == 2 and "unknown move" in r.stderr, "an unknown token exits 2")
    r, _ = run("C1S1", "0D 44R")
    check(r.returncode == 2 and "off the" in r.stderr, "a cell off the board exits 2")
    r, _ = run("C1S4", "0R")
    check(r.returncode == 1 and "no heroine" in r.stderr, "a refused map exits 1 with the reader's message: %r" % r.stderr)
    r, _ = run("C1S9", "0R")
    check(r.returncode == 1 and "missing" in r.stderr, "a missing map exits 1")

sys.exit(1 if failures else 0)
