#!/usr/bin/env python3
"""Groups libraries' sources into batches, each one translation unit that includes its sources in turn.

Two sources share a batch only when they declare no file-local name alike: a name of an unnamed
namespace, a static function or variable, or an alias at namespace scope. Such names are free to
repeat from source to source (every list has its `kColumns`), but one translation unit holds one of
each. The sources are placed in order, each into the first batch that has room and none of its
names. A source that includes its own moc or uic output or defines a macro stays on its own.

Each batch file includes its sources by paths relative to itself, so that a clone in another folder
reuses the compiler cache, and is written only when its text changes.

usage: source-batches.py SIZE FOLDER REQUESTS LISTING

REQUESTS holds a line per library: its name and its sources, separated by ';'. LISTING is written as
CMake that sets ZYR_BATCHES_<name> to each library's files to compile: its batches, then its sources
left on their own.
"""
import os
import re
import sys

# Comments, string and character literals (raw ones too): blanked before the declarations are read.
MASK = re.compile(
    r"""//[^\n]*|/\*.*?\*/|(?:u8|u|U|L)?R"([^()\\\s]{0,16})\(.*?\)\1"|(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'""",
    re.S,
)
# A source with moc or uic output of its own (the generators look for their includes in the target's own
# sources), or a macro of its own that would reach its neighbours.
ALONE = re.compile(r'^#include "(?:[^"]*\.moc|ui_[^"/]*\.h)"|^\s*#\s*define\b', re.M)
IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
PREPROCESSOR = re.compile(r"^\s*#.*$", re.M)
# Words that open a statement without naming what it declares.
SKIPPED = {
    "const", "constexpr", "inline", "static", "extern", "thread_local", "unsigned", "signed", "volatile",
    "struct", "class", "enum", "union", "typename", "template", "operator", "namespace", "using", "typedef",
    "return", "if", "else", "for", "while", "switch", "case", "default", "do", "std", "auto",
}


def blank(text):
    return MASK.sub(lambda m: " " * (m.end() - m.start()), text)


def statement_name(statement):
    """The name a namespace-scope statement declares, or None."""
    statement = re.sub(r"^\s*template\s*<[^;{]*?>", "", statement)
    statement = PREPROCESSOR.sub("", statement).strip()
    if not statement or statement.startswith("using namespace"):
        return None
    alias = re.match(r"using\s+(\w+)\s*=", statement)
    if alias:
        return alias.group(1)
    typedef = re.match(r"typedef\b.*?(\w+)\s*;?\s*$", statement, re.S)
    if typedef:
        return typedef.group(1)
    kind = re.match(r"(?:struct|class|enum(?:\s+class)?|union)\s+(\w+)", statement)
    if kind:
        return kind.group(1)
    # The declarator's name: the last identifier before the first '(', '=', '[', '{' or ';' outside '<>'.
    depth = 0
    last = None
    for token in re.finditer(r"[A-Za-z_]\w*|::|[<>()=\[{;,]", statement):
        text = token.group(0)
        if text == "<":
            depth += 1
        elif text == ">":
            depth = max(0, depth - 1)
        elif depth == 0 and text in "(=[{;,":
            break
        elif depth == 0 and IDENTIFIER.fullmatch(text) and text not in SKIPPED:
            last = text
    return last


def local_names(path):
    """The file-local names of a source: those of its unnamed namespaces and its static declarations."""
    with open(path, encoding="utf-8") as source:
        text = blank(source.read())
    names = set()
    # The scopes open at each brace: "local" for an unnamed namespace, "namespace" for a named one,
    # "other" for everything else (classes, functions, initialisers).
    scopes = []
    statement = []
    for token in re.finditer(r"\bnamespace\s*(\w*)\s*\{|[{};]|(?:(?!\bnamespace\b)[^{};])+|\w+", text):
        part = token.group(0)
        in_namespace_scope = all(scope != "other" for scope in scopes)
        local = "local" in scopes
        if part.startswith("namespace") and part.endswith("{") and in_namespace_scope:
            scopes.append("namespace" if token.group(1) else "local")
            statement = []
        elif part == "{":
            declared = PREPROCESSOR.sub("", "".join(statement))
            if in_namespace_scope:
                name = statement_name(declared)
                if name and (local or re.match(r"\s*static\b", declared)):
                    names.add(name)
            # A plain enum of the file's own puts its enumerators beside it.
            plain_enum = in_namespace_scope and local and re.match(r"\s*enum\b(?!\s+(?:class|struct)\b)", declared)
            scopes.append("enum" if plain_enum else "other")
            statement = []
        elif part == "}":
            if scopes and scopes[-1] == "enum":
                names.update(re.findall(r"(?:^|,)\s*([A-Za-z_]\w*)", "".join(statement)))
            if scopes:
                scopes.pop()
            statement = []
        elif part == ";":
            if in_namespace_scope:
                declared = PREPROCESSOR.sub("", "".join(statement))
                name = statement_name(declared)
                if name and (local or re.match(r"\s*static\b", declared) or declared.strip().startswith("using")):
                    names.add(name)
            statement = []
        else:
            statement.append(part)
    return names


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as current:
            if current.read() == text:
                return
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def batch_library(size, folder, name, sources):
    """The files to compile for one library: its batches, written into folder, then its lone sources."""
    alone = []
    batches = []  # [sources, names]
    for source in sorted(sources):
        with open(source, encoding="utf-8") as text:
            if ALONE.search(text.read()):
                alone.append(source)
                continue
        names = local_names(source)
        for batch in batches:
            if len(batch[0]) < size and not (batch[1] & names):
                batch[0].append(source)
                batch[1] |= names
                break
        else:
            batches.append([[source], set(names)])
    files = []
    for number, (members, _) in enumerate(batches):
        text = "".join(
            f'#include "{os.path.relpath(source, folder)}"\n' for source in members
        )
        path = os.path.join(folder, f"{name}_{number}.cpp")
        write_if_changed(path, text)
        files.append(path)
    return files + alone


def main(argv):
    size, folder, requests, listing = int(argv[1]), argv[2], argv[3], argv[4]
    os.makedirs(folder, exist_ok=True)
    lines = []
    with open(requests, encoding="utf-8") as text:
        for request in text.read().splitlines():
            if not request:
                continue
            name, *sources = request.split(";")
            files = batch_library(size, folder, name, sources)
            lines.append(f"set(ZYR_BATCHES_{name} [==[{';'.join(files)}]==])\n")
    write_if_changed(listing, "".join(lines))


if __name__ == "__main__":
    main(sys.argv)
