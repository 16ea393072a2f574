#!/usr/bin/env python3
"""Runs the fuzz targets of the Clang build folder for longer than the test run does.

Each target runs as its test (fuzz.<target>) runs it, with its seeds, dictionary and limits, for SECONDS (default
600) instead of a few, and keeps what it learns in build-clang/fuzz/<target>-corpus, so that a next session goes on
from there. Prints each target's coverage and executions; fails when a target found something: its input lies in the
build folder (named after the target) and, once mended, becomes a seed of the target.

    usage: fuzz-long.py [SECONDS [TARGET...]]
"""
import json
import os
import re
import subprocess
import sys

BUILD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build-clang")


def fuzz_tests():
    shown = subprocess.run(["ctest", "--test-dir", BUILD, "-L", "fuzz", "--show-only=json-v1"], check=True,
                           capture_output=True, text=True).stdout
    for test in json.loads(shown)["tests"]:
        environment = {}
        for prop in test.get("properties", []):
            if prop["name"] == "ENVIRONMENT":
                environment = dict(item.split("=", 1) for item in prop["value"])
        yield test["name"][len("fuzz."):], test["command"], environment


def main():
    seconds = int(sys.argv[1]) if len(sys.argv) > 1 else 600
    chosen = set(sys.argv[2:])
    found = []
    for target, command, environment in fuzz_tests():
        if chosen and target not in chosen:
            continue
        corpus = os.path.join(BUILD, "fuzz", target + "-corpus")
        os.makedirs(corpus, exist_ok=True)
        options = [re.sub(r"^-max_total_time=\d+$", "-max_total_time=%d" % seconds, item) for item in command[1:]]
        run = subprocess.run([command[0], corpus] + options, cwd=BUILD, env=dict(os.environ, **environment),
                             capture_output=True)
        # The log quotes inputs, which are bytes of any kind.
        log = run.stderr.decode(errors="replace")
        counters = re.search(r"INFO: Loaded \d+ modules\s+\((\d+) inline 8-bit counters\)", log)
        done = re.findall(r"#(\d+)\s+DONE\s+cov: (\d+) ft: (\d+)", log)
        executions = re.search(r"stat::number_of_executed_units: (\d+)", log)
        print("%-22s counters %s, coverage %s, features %s, executions %s, rc %d" % (
            target, counters.group(1) if counters else "?", done[-1][1] if done else "?",
            done[-1][2] if done else "?", executions.group(1) if executions else "?", run.returncode))
        if run.returncode != 0:
            found.append(target)
            sys.stderr.write(log[-4000:])
    if found:
        sys.exit("found something: " + ", ".join(found))


if __name__ == "__main__":
    main()
