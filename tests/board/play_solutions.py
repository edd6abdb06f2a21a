#!/usr/bin/env python3
"""Plays every shipped room stage's recorded solution through the real board.

Each line of the solutions file is CODE<TAB>L<TAB>tokens (tokens as `tisa --moves` takes
them, "4U 5L 7T"). Every stage must clear with exactly L counted moves and 3 stars. The
stages run side by side; each run ends at its clear. Without the file the test is skipped
(exit 77) with a message.
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile

SKIP = 77


def play(tisa, code, length, tokens, data_root, resources=None):
    data = tempfile.mkdtemp(prefix=code + "-", dir=data_root)
    cmd = [tisa, "--headless", "--data-dir", data, "--stage", code, "--moves", tokens]
    if resources:
        cmd += ["--resources", resources]
    try:
        r = subprocess.run(cmd, capture_output=True, text=True, timeout=600,
                           env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    except subprocess.TimeoutExpired:
        return code, "timed out"
    want = "outcome=cleared moves=%d stars=3" % length
    line = r.stdout.strip().splitlines()[-1] if r.stdout.strip() else ""
    if r.returncode != 0 or line != want:
        return code, "exit %d, printed %r, wanted %r; %s" % (r.returncode, line, want, r.stderr.strip()[-300:])
    if not os.path.exists(os.path.join(data, "tavrel.data")):
        return code, "cleared but wrote no save file"
    return code, None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tisa", required=True)
    ap.add_argument("--solutions", required=True)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--resources", help="play the stages of another resources folder")
    args = ap.parse_args()
    if not os.path.exists(args.solutions):
        print("SKIP: %s is not there yet (the stage set brings it)" % args.solutions)
        return SKIP
    entries = []
    with open(args.solutions, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) != 3 or not parts[1].strip().isdigit():
                print("%s:%d: not CODE<TAB>L<TAB>tokens: %r" % (args.solutions, n, line))
                return 1
            code, length, tokens = parts[0].strip(), int(parts[1]), parts[2].strip()
            if code[:1] in ("C", "B"):
                entries.append((code, length, tokens))
    if not entries:
        print("SKIP: no room stages in %s" % args.solutions)
        return SKIP
    failures = []
    with tempfile.TemporaryDirectory(prefix="tisa-solutions-") as root:
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            for code, problem in pool.map(lambda e: play(args.tisa, e[0], e[1], e[2], root, args.resources), entries):
                if problem:
                    failures.append((code, problem))
                    print("FAIL %s: %s" % (code, problem))
    print("%d of %d stages cleared with their recorded solution" % (len(entries) - len(failures), len(entries)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
