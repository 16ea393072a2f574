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
Under "Where a new piece goes:" each source file it names is followed by what it holds, "`file`
(`Name`)", and holds that name; a pattern (<module>, *) must match a file. The worked examples
(docs/AddingAnEntity.md, docs/AddingASheet.md) show the code of the files they name: each C++ part
that begins with "// <file>" is that file's own lines, in its order, but where a line "// …" stands
for lines left out; a source file they name in backquotes must exist, and one they name followed by
names, "`file` (`Name`)", must hold each name.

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


MAP = "Where a new piece goes:"
HELD = re.compile(r"`([^`\s]+)`\s+\(((?:`\w+`(?:,\s*)?)+)\)")
SOURCE_PATH = re.compile(r"`([^`\s]+\.(?:cpp|h|inc))`")
WORKED_EXAMPLES = ("docs/AddingAnEntity.md", "docs/AddingASheet.md")
# A line of shown code that stands for lines left out: "// …", "...", or "// … " and what they do.
ELISION = re.compile(r"^\s*(?://\s*)?(?:…|\.\.\.)(?:\s.*)?$")
SHOWN_FILE = re.compile(r"^// ([\w/]+\.(?:h|cpp|inc))$")


def matching_files(root, path):
    return sorted(glob.glob(os.path.join(root, re.sub(r"<[^>]*>", "*", path))))


def map_section_of(text):
    """The bullets under "Where a new piece goes:"."""
    return text.split(MAP, 1)[1].split("\n\n", 2)[1] if MAP in text else ""


def held_names(section):
    """What the map says each file holds: file -> the names in the parentheses after it."""
    return {match[1]: re.findall(r"`(\w+)`", match[2]) for match in HELD.finditer(section)}


def check_map(root, text):
    """Each source file the map of new pieces names is followed by what it holds in parentheses, and holds it;
    a pattern matches a file."""
    section = map_section_of(text)
    faults = []
    held = held_names(section)
    for path in SOURCE_PATH.findall(section):
        # A pattern names a kind of file, found by the pattern; a file is named with what it holds.
        if path not in held and not re.search(r"[<*]", path):
            faults.append("README.md: \"%s\" names %s without what it holds: write `%s` (`Name`)" % (MAP, path, path))
    for path, names in held.items():
        files = matching_files(root, path)
        if not files:
            faults.append("README.md: \"%s\" names %s, which matches no file" % (MAP, path))
        for name in names:
            if not any(re.search(r"\b%s\b" % re.escape(name), read(file)) for file in files):
                faults.append("README.md: \"%s\" says %s holds %s, which it does not" % (MAP, path, name))
    return faults


def shown_parts(text):
    """The code a page shows of each file: (line of the page, file as named, its lines), from each C++ block
    whose part begins with a comment naming the file."""
    parts, current, in_block = [], None, False
    for number, line in enumerate(text.splitlines(), 1):
        if line.startswith("```"):
            in_block = line.strip() == "```cpp"
            current = None
            continue
        named = SHOWN_FILE.match(line) if in_block else None
        if named:
            current = (number, named[1], [])
            parts.append(current)
        elif in_block and current:
            current[2].append(line)
    return parts


def shown_file(root, page_text, page, named):
    """The file of the tree a page's code names: its path, else the path the page gives that ends in it."""
    if "/" in named and os.path.isfile(os.path.join(root, named)):
        return named
    candidates = [path for path in re.findall(r"`([\w/.]+)`", page_text) if path.endswith("/" + named)]
    folders = {os.path.dirname(path) for path in re.findall(r"`([\w/]+/[\w.]+)`", page_text)}
    candidates += [os.path.join(folder, named) for folder in sorted(folders)]
    return next((path for path in candidates if os.path.isfile(os.path.join(root, path))), None)


def shown_fault(file_lines, shown):
    """The first line of the shown code that the file does not hold where it shows it, or None: the shown code
    is runs of lines, split by elision lines, each run the file's own lines one after another, the runs in the
    file's order (blank lines do not count)."""
    held = [line.strip() for line in file_lines if line.strip()]
    runs, run = [], []
    for line in (line.strip() for line in shown):
        if ELISION.match(line):
            runs.append(run)
            run = []
        elif line:
            run.append(line)
    runs.append(run)
    at = 0
    for run in (run for run in runs if run):
        starts = [index for index in range(at, len(held) - len(run) + 1) if held[index:index + len(run)] == run]
        if not starts:
            matched = max((next((n for n, line in enumerate(run) if held[index + n:index + n + 1] != [line]), len(run))
                           for index in range(at, len(held))), default=0)
            return run[matched] if matched < len(run) else run[0]
        at = starts[0] + len(run)
    return None


def check_worked_examples(root):
    """The code each worked example shows is the code of the files it names; the source files it names exist and
    hold what it says they hold."""
    faults = []
    for page in WORKED_EXAMPLES:
        page_text = read_if_there(root, page)
        for path in SOURCE_PATH.findall(page_text):
            # A path from the source root; one within a folder the page speaks of ("view/…") is not looked for.
            if os.path.isdir(os.path.join(root, path.split("/")[0])) and not matching_files(root, path):
                faults.append("%s names %s, which does not exist" % (page, path))
        for path, names in held_names(page_text).items():
            files = matching_files(root, path)
            for name in names:
                if files and not any(re.search(r"\b%s\b" % re.escape(name), read(file)) for file in files):
                    faults.append("%s says %s holds %s, which it does not" % (page, path, name))
        for number, named, lines in shown_parts(page_text):
            path = shown_file(root, page_text, page, named)
            if not path:
                faults.append("%s:%d: shows %s, which is not a file the page names" % (page, number, named))
                continue
            fault = shown_fault(read(os.path.join(root, path)).splitlines(), lines)
            if fault:
                faults.append("%s:%d: the code shown of %s is not what it holds: \"%s\" (mark left-out lines with "
                              "\"// …\")" % (page, number, path, fault))
    return faults


def check(root):
    faults = []
    text = read(os.path.join(root, "README.md"))
    lines = text.count("\n")
    if not MIN_LINES <= lines <= MAX_LINES:
        faults.append("README.md has %d lines, not %d to %d" % (lines, MIN_LINES, MAX_LINES))
    sources, scripts = program_texts(root)
    held = {name for names in held_names(map_section_of(text)).values() for name in names}
    for term in named_terms(text):
        if term in held:
            continue  # the map's check looks for it in the file it names
        fault = check_term(root, term, sources, scripts)
        if fault:
            faults.append("README.md " + fault)
    ids = command_ids(root)
    for number in re.findall(r"\bcommand (\d{4,5})\b", text):
        if number not in ids:
            faults.append("README.md names command %s, which no *CommandIds.h declares" % number)
    faults += check_roads(root, text, sources)
    faults += check_map(root, text)
    faults += check_worked_examples(root)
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
