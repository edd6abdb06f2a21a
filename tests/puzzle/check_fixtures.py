#!/usr/bin/env python3
"""Runs tisa-solve over the hand-made fixtures and compares each answer with the
status and shortest length listed in data/expected.txt; also checks the exit
status rules (zero only when every file is solvable)."""
import json
import os
import subprocess
import sys


def load_expected(data_dir):
    rows = []
    with open(os.path.join(data_dir, "expected.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                name, status, length = line.split()
                rows.append((name, status, int(length)))
    return rows


def run(solver, files):
    p = subprocess.run([solver, "--json", *files], capture_output=True, text=True, timeout=600)
    return p.returncode, json.loads(p.stdout)


def main():
    solver, data_dir = sys.argv[1], sys.argv[2]
    expected = load_expected(data_dir)
    failures = []
    files = [os.path.join(data_dir, name) for name, _, _ in expected]
    code, reports = run(solver, files)
    for (name, status, length), rep in zip(expected, reports):
        got_len = rep.get("length", 0)
        if rep["status"] != status or got_len != length:
            failures.append(f"{name}: expected {status} {length}, got {rep['status']} {got_len}"
                            f" {rep.get('error', '')}")
        elif status == "solvable" and len(rep["moves"]) != length:
            failures.append(f"{name}: {length} moves claimed but {len(rep['moves'])} listed")
    if code == 0:
        failures.append("exit status 0 although some fixtures are unsolvable")
    solvable = [f for f, (_, s, _) in zip(files, expected) if s == "solvable"]
    code, _ = run(solver, solvable)
    if code != 0:
        failures.append(f"exit status {code} although every file is solvable")
    code, reports = run(solver, [os.path.join(data_dir, "no-such-stage.xml")])
    if code == 0 or reports[0]["status"] != "unreadable" or "no-such-stage" not in reports[0]["error"]:
        failures.append("a missing file is not reported as unreadable with its name")
    for f in failures:
        print("FAIL", f)
    print(f"{len(expected)} fixtures checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
