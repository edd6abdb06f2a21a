#!/usr/bin/env python3
"""Plays every shipped block-slide stage's recorded solution through the game:
`tisa --headless --stage CODE --moves TOKENS` must end `outcome=cleared moves=L stars=1`.

The solutions come from tools/stage-gen/solutions.tsv (CODE<TAB>L<TAB>tokens). A stage
whose file is absent is skipped; with no block-slide stage at all the test is skipped
(exit 77). Stages are played side by side (at most four at once)."""
import argparse
import concurrent.futures
import os
import subprocess
import sys


def play(tisa, work, resources, code, length, tokens):
    data = os.path.join(work, code)
    os.makedirs(data, exist_ok=True)
    cmd = [tisa, "--headless", "--stage", code, "--moves", tokens, "--data-dir", data]
    if resources:
        cmd += ["--resources", resources]
    try:
        out = subprocess.run(cmd, capture_output=True, text=True, timeout=300)
    except subprocess.TimeoutExpired:
        return code, "timed out"
    want = f"outcome=cleared moves={length} stars=1"
    lines = out.stdout.strip().splitlines()
    got = lines[-1] if lines else ""
    if out.returncode != 0 or got != want:
        return code, f"exit {out.returncode}, printed {got!r}, wanted {want!r}; {out.stderr.strip()[-300:]}"
    return code, None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tisa", required=True)
    ap.add_argument("--source", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--resources", help="play from this resource folder (default: the game's)")
    a = ap.parse_args()
    table = os.path.join(a.source, "tools", "stage-gen", "solutions.tsv")
    stages = os.path.join(a.resources or os.path.join(a.source, "resources"), "XML")
    if not os.path.exists(table):
        print("no tools/stage-gen/solutions.tsv: skipped")
        return 77
    runs = []
    with open(table, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 3 or not parts[0].startswith("D"):
                continue
            code, length, tokens = parts[0], int(parts[1]), parts[2]
            if not os.path.exists(os.path.join(stages, code + ".xml")):
                print(f"{code}: no stage file, skipped")
                continue
            runs.append((code, length, tokens))
    if not runs:
        print("no shipped block-slide stage: skipped")
        return 77
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        for code, problem in pool.map(lambda r: play(a.tisa, a.work, a.resources, *r), runs):
            if problem:
                failed += 1
                print(f"{code}: FAILED: {problem}")
            else:
                print(f"{code}: cleared")
    print(f"{len(runs) - failed} of {len(runs)} block-slide stages cleared with their recorded solution")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
