#!/usr/bin/env python3
"""Refuses a README that names what is not there, grows past its size or says another thing than the
reviewed list about what the program does not do.

What README.md names in backquotes and in its indented command lines:
- a path (with a slash, or a file name with an extension) must exist in the checkout, a placeholder
  such as <group> standing for any name; paths in build/ and build-clang/ are made by the build and
  are not looked for;
- a bare word (a setting, a settings section in brackets, an environment variable, a command-line
  word) must be written in quotes in a program source, or be named by a script;
- "command NNNN" must be a command id of a *CommandIds.h.
Its section "What the program does not do" must give, one bullet each and in the same order, the
reasons of the lines of app/tests/data/NotInTheProgram.txt that are not mechanisms.
Its roads (the settings file, PostgreSQL and the first administrator) must be the program's: each
"Login=" a mode that app/ZyrWinApp.cpp compares, each word of "Edition=" a word of
product/core/QelClientVersion, each text in double quotes one of the program's own texts (a menu's
mnemonic left out, a text split over source lines joined), and the PostgreSQL and administrator
roads each name the test of app/tests that follows them.

usage: check-readme.py SOURCE_ROOT

Prints one line per fault and exits 1 if there is any.
"""
import glob
import os
import re
import sys

MIN_LINES = 150
MAX_LINES = 200
GENERATED = ("build/", "build-clang/")
# Tools of the machine that the README's command lines start with.
TOOLS = {"ctest", "cmake", "git", "sudo"}
NOT_DO = "## What the program does not do"
REVIEWED = "app/tests/data/NotInTheProgram.txt"
SOURCE_SUFFIXES = (".cpp", ".h", ".inc")
# The sections that tell a road the program takes, and whether each must name the test that follows it.
ROADS = (("### The settings file", False), ("### On PostgreSQL", True), ("### The first administrator", True))
LOGIN_SOURCE = "app/ZyrWinApp.cpp"
EDITION_SOURCES = ("product/core/QelClientVersion.h", "product/core/QelClientVersion.cpp")


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def program_texts(root):
    """The program's sources (tests left out) and the scripts, as one text each."""
    sources = []
    scripts = []
    for folder, dirs, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        dirs[:] = [d for d in dirs if not d.startswith(".") and not (relative == "." and d.startswith("build"))
                   and d not in ("tests", "testkit")]
        for name in files:
            path = os.path.join(folder, name)
            if name.endswith(SOURCE_SUFFIXES):
                sources.append(read(path))
            elif relative.startswith("scripts") or name == "CMakeLists.txt" or name.endswith(".cmake"):
                scripts.append(read(path))
    return "\n".join(sources), "\n".join(scripts)


def path_exists(root, path):
    pattern = re.sub(r"<[^>]*>", "*", path.rstrip("/"))
    return bool(glob.glob(os.path.join(root, pattern)))


def named_terms(text):
    """The backquoted terms and the first word of each indented command line."""
    terms = re.findall(r"`([^`\n]+)`", text)
    terms += [line.strip() for line in text.splitlines() if line.startswith("    ") and line.strip()
              and not line.lstrip().startswith(("-", "|"))]
    return terms


def check_term(root, term, sources, scripts):
    word = term.split()[0]
    if word in TOOLS:
        return None
    if "/" in word or re.search(r"\.[a-z]{1,4}$", word):
        if word.startswith(GENERATED) or (os.sep not in word and "/" not in word):
            # A file name alone (the settings file, the log) must be named by the program.
            if "/" not in word and word not in sources and word not in scripts:
                return "names the file %s, which no source names" % word
            return None
        if not path_exists(root, word):
            return "names %s, which does not exist" % word
        return None
    key = re.split(r"[=\[\]]", word.strip("[]"))[0]
    if not key or not re.match(r"^[A-Za-z_][A-Za-z0-9_.-]*$", key):
        return None
    if '"%s"' % key in sources or re.search(r"\b%s\b" % re.escape(key), scripts):
        return None
    return "names %s, which neither a program source nor a script names" % key


def command_ids(root):
    ids = set()
    for path in glob.glob(os.path.join(root, "**", "*CommandIds.h"), recursive=True):
        if not os.path.relpath(path, root).startswith(GENERATED):
            ids.update(re.findall(r"=\s*(\d+);", read(path)))
    return ids


def not_do_reasons(root):
    reasons = []
    for line in read(os.path.join(root, REVIEWED)).splitlines():
        if line and not line.startswith("#"):
            reason = line.split("\t", 2)[2]
            if not reason.startswith("mechanism:"):
                reasons.append(reason)
    return reasons


def not_do_bullets(text):
    section = text.split(NOT_DO, 1)[1].split("\n## ", 1)[0] if NOT_DO in text else ""
    return [line[2:] for line in section.splitlines() if line.startswith("- ")]


def read_if_there(root, path):
    full = os.path.join(root, path)
    return read(full) if os.path.exists(full) else ""


def check_roads(root, text, sources):
    """What the road sections say against what the program compares and shows."""
    faults = []
    shown = re.sub(r'"\s*\n\s*"', "", sources).replace("&", "")
    modes = set(re.findall(r'value == QLatin1String\("(\w+)"\)', read_if_there(root, LOGIN_SOURCE)))
    words = set(re.findall(r'u"([A-Z]+)"', "".join(read_if_there(root, path) for path in EDITION_SOURCES)))
    for title, tested in ROADS:
        if title not in text:
            faults.append("README.md has no section \"%s\"" % title[4:])
            continue
        body = text.split(title, 1)[1].split("\n#", 1)[0]
        for key, value in re.findall(r"(?:`|^    )(Login|Edition)=([^`\n]*)", body, re.M):
            if key == "Login" and value not in modes:
                faults.append("README.md: %s gives Login=%s, which %s does not compare" % (title[4:], value, LOGIN_SOURCE))
            for word in value.split() if key == "Edition" else []:
                if word not in words:
                    faults.append("README.md: %s gives the edition word %s, which the program does not know"
                                  % (title[4:], word))
        for quoted in re.findall(r'"([^"]+)"', re.sub(r"\n\s*", " ", body)):
            if '"%s"' % quoted not in shown:
                faults.append("README.md: %s quotes \"%s\", which is not a text of the program" % (title[4:], quoted))
        if tested and not any(path_exists(root, path) for path in re.findall(r"`(app/tests/\w+Test\.cpp)`", body)):
            faults.append("README.md: %s names no test of app/tests that follows its road" % title[4:])
    return faults


def check(root):
    faults = []
    text = read(os.path.join(root, "README.md"))
    lines = text.count("\n")
    if not MIN_LINES <= lines <= MAX_LINES:
        faults.append("README.md has %d lines, not %d to %d" % (lines, MIN_LINES, MAX_LINES))
    sources, scripts = program_texts(root)
    for term in named_terms(text):
        fault = check_term(root, term, sources, scripts)
        if fault:
            faults.append("README.md " + fault)
    ids = command_ids(root)
    for number in re.findall(r"\bcommand (\d{4,5})\b", text):
        if number not in ids:
            faults.append("README.md names command %s, which no *CommandIds.h declares" % number)
    faults += check_roads(root, text, sources)
    if not_do_bullets(text) != not_do_reasons(root):
        faults.append("README.md: the section \"%s\" is not the reasons of %s" % (NOT_DO[3:], REVIEWED))
    return faults


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().split("\n\n")[-2], file=sys.stderr)
        return 2
    faults = check(sys.argv[1])
    for fault in faults:
        print(fault)
    if not faults:
        print("readme: OK, every file, script, setting and command it names is there")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
