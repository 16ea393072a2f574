#!/usr/bin/env python3
"""Runs the walk of a user's actions (FormWalkTest.AUsersActions...) for longer than the test run does, seed after seed.

Each run takes a random seed (QELZYR_WALK_SEED) and STEPS steps in every form (QELZYR_WALK_STEPS, default 12), on
SQLite and, where QELZYR_TEST_PG names a test cluster, on PostgreSQL, until MINUTES (default 30) have passed. A run's
faults that the reviewed list (app/tests/walks/data/UserActionWalkFaults.txt) does not hold fail it: its log is kept
in build/walk-long/<seed>.log with the steps that led to each fault, and the seed runs it again:

    QELZYR_WALK_SEED=<seed> QELZYR_WALK_STEPS=<steps> build/bin/zyr_app_tests --gtest_filter='Db/FormWalkTest.AUsers*'

Prints each run's seed and what it found, then every fault found with the seeds that found it; fails when one was.

    usage: walk-long.py [MINUTES [STEPS]]
"""
import os
import random
import re
import subprocess
import sys
import time

BUILD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build")
# A fault as the walk names it: the list's template, the form's class and what went wrong.
FAULT = re.compile(r"^(\d+ C\w+ .+)$", re.M)
# The walk's steps of a boxed step ("<template> <form> <step>: <box>") are not faults of their own.
STEP_BOX = re.compile(r": |save$")


def main():
    minutes = float(sys.argv[1]) if len(sys.argv) > 1 else 30
    steps = int(sys.argv[2]) if len(sys.argv) > 2 else 12
    kinds = ["Sqlite"] + (["PostgreSql"] if os.environ.get("QELZYR_TEST_PG") else [])
    kept = os.path.join(BUILD, "walk-long")
    os.makedirs(kept, exist_ok=True)
    end = time.monotonic() + minutes * 60
    found = {}
    runs = 0
    while time.monotonic() < end:
        seed = random.SystemRandom().randrange(1, 2**31)
        environment = dict(os.environ, QELZYR_WALK_SEED=str(seed), QELZYR_WALK_STEPS=str(steps))
        for kind in kinds:
            if time.monotonic() >= end:
                break
            command = [os.path.join(BUILD, "bin", "zyr_app_tests"),
                       "--gtest_filter=Db/FormWalkTest.AUsersActions*/%s_*" % kind]
            run = subprocess.run(command, cwd=BUILD, env=environment, capture_output=True, text=True,
                                 errors="replace")
            runs += 1
            output = run.stdout + run.stderr
            faults = sorted({f for f in FAULT.findall(output) if not STEP_BOX.search(f.split(" ", 2)[2])})
            print("seed %d, %s: %s" % (seed, kind, "%d faults" % len(faults) if run.returncode else "clean"),
                  flush=True)
            if run.returncode == 0:
                continue
            with open(os.path.join(kept, "%d-%s.log" % (seed, kind)), "w", encoding="utf-8") as log:
                log.write(output)
            for fault in faults:
                found.setdefault(fault, []).append("%d %s" % (seed, kind))
                print("  " + fault, flush=True)
            if not faults:
                print("  failed without a fault of the walk: see %s" % os.path.join(kept, "%d-%s.log" % (seed, kind)))
                found.setdefault("(a failure without a fault of the walk)", []).append("%d %s" % (seed, kind))
    print("%d runs of %d steps a form in %.0f minutes" % (runs, steps, minutes))
    for fault, seeds in sorted(found.items()):
        print("%s: seeds %s" % (fault, ", ".join(seeds)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
