#!/usr/bin/env bash
# What the last test run cost: reads ctest's own log of it (Testing/Temporary/LastTest.log of the
# build folder, default build/) and prints, per database kind, the cases, their summed time and
# median (and so for the programs' runs that make the ready databases), what the test processes
# took in all (their starts included), then the twenty costliest cases and the twenty costliest
# suites (summed over their cases).
#   scripts/test-cost.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
log="${1:-build}/Testing/Temporary/LastTest.log"
[[ -f "$log" ]] || { echo "no test log at $log: run ctest in that folder first" >&2; exit 1; }

exec /usr/bin/python3 - "$log" <<'EOF'
import re
import statistics
import sys
from collections import defaultdict

# A test's block in the log: "N/M Testing: name" ... "Test time =   1.23 sec". A test runs the cases
# of one suite and database kind in one process; each case reports itself ("[       OK ] name (12 ms)").
START = re.compile(r"^\d+/\d+ Testing: (\S+)")
TIME = re.compile(r"^Test time =\s*([0-9.]+) sec")
CASE = re.compile(r"^\[       OK \] (\S+) \((\d+) ms\)")

cases = {}
tests = {}
name = None
in_block = []
with open(sys.argv[1], encoding="utf-8", errors="replace") as log:
    for line in log:
        started = START.match(line)
        if started:
            name = started.group(1)
            in_block = []
            continue
        case = CASE.match(line)
        if case and name:
            in_block.append((case.group(1), int(case.group(2)) / 1000))
            continue
        timed = TIME.match(line)
        if timed and name:
            tests[name] = float(timed.group(1))
            # A test without cases of its own (a checker, the ready databases) counts as one case.
            for case_name, seconds in in_block or [(name, tests[name])]:
                cases[case_name] = seconds
            name = None

if not cases:
    sys.exit("the log holds no timed case")

def kind(case):
    # A program's run that makes the ready databases before its cases ("zyr_app_tests.ready").
    if case.endswith("_tests.ready"):
        return "ready databases"
    # The database tests carry their kind in the last part of their name.
    last = case.rsplit("/", 1)[-1] if "/" in case else ""
    if "PostgreSql" in last:
        return "PostgreSQL"
    if "Sqlite" in last:
        return "SQLite"
    return "no database"

def suite(case):
    # "Prefix/Suite.Case/Param": the suite is the part before the case's name.
    return case.split(".", 1)[0].rsplit("/", 1)[-1]

by_kind = defaultdict(list)
by_suite = defaultdict(float)
for case, seconds in cases.items():
    by_kind[kind(case)].append(seconds)
    by_suite[suite(case)] += seconds

print(f"{'kind':<12} {'cases':>6} {'summed':>10} {'median':>8}")
for label in ("PostgreSQL", "SQLite", "no database", "ready databases"):
    times = by_kind.get(label, [])
    if times:
        print(f"{label:<12} {len(times):>6} {sum(times):>9.0f}s {statistics.median(times):>7.2f}s")
every = list(cases.values())
print(f"{'all':<12} {len(every):>6} {sum(every):>9.0f}s {statistics.median(every):>7.2f}s")
# What the processes took, their start and the cases' set-up and tear-down included.
print(f"{'processes':<12} {len(tests):>6} {sum(tests.values()):>9.0f}s {statistics.median(tests.values()):>7.2f}s")

print("\nthe twenty costliest cases")
for case, seconds in sorted(cases.items(), key=lambda item: -item[1])[:20]:
    print(f"{seconds:>9.1f}s  {case}")
print("\nthe twenty costliest suites")
for name, seconds in sorted(by_suite.items(), key=lambda item: -item[1])[:20]:
    print(f"{seconds:>9.1f}s  {name}")
EOF
