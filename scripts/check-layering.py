#!/usr/bin/env python3
"""Checks the includes and target links against the layers the CMake files declare, that every module's
entry point calls the entry points of the modules it declares, and, given the links file, that every
include reaches a target its includer declares; writes the map of the modules and their order.

The layers are the libraries (zyr_library calls) and the two layers of each module (zyr_module calls):
its data, the files outside every folder named view, and its view, the files inside one. A layer holds
the folder of the CMakeLists.txt that declares it, but for a subfolder that another declaration claims (a
module among a module's EXCLUDE folders, a library of its own); the other targets of its folders (test
kits, test programs, plugins) belong to it. A layer declares what it uses: a library and a module's data
layer their DEPENDS and USES, a module's view its own data layer, VIEW_DEPENDS and VIEW_USES. The order
of the layers follows from these declarations alone, as a plugin manager orders its plugins: a layer
stands on what it declares and on all that stands below those.

Every include and every link points down that order. One that does not is either undeclared (declare
it) or reaches back up to a layer that stands on the user, closing a cycle (refused). Test code may use
what its layer's tests declare too (TEST_DEPENDS, VIEW_TEST_DEPENDS, the DEPENDS of its test kits), and
only test code uses test code. A data layer (QtCore only) uses no UI layer and no QtGui or QtWidgets
header; FOLDER_KINDS says which framework, product and shell folders are data and which UI, and the tools
that may use every layer.

A module layer names its entry point with ENTRY or VIEW_ENTRY. The entry point calls the entry point of
each module layer the layer declares, no other entry point, and so does each test program (generated:
its own layer and what its tests declare). A module layer without an entry point is transparent: who
declares it calls the entry points of what it declares. Libraries have none. The shell's module list
(QelRegisterModules) calls the entry points of exactly the top module layers, those no other layer
declares.

usage: check-layering.py SOURCE_ROOT [LINKS_FILE]
       check-layering.py --write-architecture SOURCE_ROOT
       check-layering.py --check-architecture SOURCE_ROOT

LINKS_FILE is the list of targets cmake/ZyrLayering.cmake writes into the build folder. Prints one line
per violation and exits 1 if there is any. --write-architecture writes the module map, the libraries and
the order into docs/Architecture.md; --check-architecture exits 1 when that file is not what it would write.
"""
import glob
import os
import re
import sys
from collections import namedtuple

DATA, UI, TOOL = "data", "ui", "tool"
# The kinds of the framework, product and shell folders, and the tools, which may use every layer. A
# module's layers take theirs from its view folders, and so does every other library: one in a folder
# named view is a UI layer, any other a data layer.
FOLDER_KINDS = {
    "framework/platform": DATA,
    "framework/util": DATA,
    "framework/data": DATA,
    "framework/document": DATA,
    "framework/ui": UI,
    "framework/report": UI,
    "framework/office": UI,
    "product/core": DATA,
    "product/entity": UI,
    "app": UI,
    "bench": TOOL,
    "fuzz": TOOL,
}
TEST_FOLDERS = {"tests", "testkit"}
SOURCE_SUFFIXES = (".h", ".cpp", ".inc")
QT_GUI_MODULES = ("QtGui", "QtWidgets")
ARCHITECTURE = "docs/Architecture.md"

# A layer: its target name, folder, kind, what it declares (clauses: (keyword, names) as written; declares:
# every name it stands on), where, its entry point, whether it is a module's and whether its view.
Layer = namedtuple("Layer", "name folder kind clauses declares cmake line entry module view")


def parts_of(folder):
    return folder.split("/") if folder else []


def in_test_folder(rel_folder):
    return any(part in TEST_FOLDERS for part in rel_folder.split("/"))


def is_test_code(rel_path):
    return in_test_folder(os.path.dirname(rel_path))


def folder_kind(folder):
    """The kind FOLDER_KINDS gives the folder or the nearest one above it, else its view folders'."""
    parts = parts_of(folder)
    for depth in range(len(parts), 0, -1):
        kind = FOLDER_KINDS.get("/".join(parts[:depth]))
        if kind:
            return kind
    return UI if "view" in parts else DATA


CALL = re.compile(r"^[ \t]*(zyr_module|zyr_library|zyr_testkit|zyr_test_program|add_library|add_executable)"
                  r"\s*\(([^)]*)\)", re.M)
TOKEN = re.compile(r'"([^"]*)"|([^\s"]+)')
KEYWORDS = {"EXCLUDE", "DEPENDS", "USES", "VIEW_DEPENDS", "VIEW_USES", "TEST_DEPENDS", "VIEW_TEST_DEPENDS",
            "ENTRY", "VIEW_ENTRY", "GUI_TESTS", "PROGRAM"}


def cmake_calls(root):
    """Every declaring call of the CMake files: (CMake file, its folder, line, command, arguments), the
    arguments as a list of words, a quoted one a list of its own (a CMake list)."""
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = sorted(d for d in dirnames if d != ".git" and not d.startswith("build"))
        if "CMakeLists.txt" not in filenames:
            continue
        cmake = os.path.relpath(os.path.join(dirpath, "CMakeLists.txt"), root).replace(os.sep, "/")
        folder = os.path.dirname(cmake)
        with open(os.path.join(root, cmake), encoding="utf-8") as listing:
            text = re.sub(r"#[^\n]*", "", listing.read())
        for call in CALL.finditer(text):
            words = [quoted.split(";") if quoted is not None else word for quoted, word in
                     ((m[1], m[2]) for m in TOKEN.finditer(call[2]))]
            yield cmake, folder, text.count("\n", 0, call.start()) + 1, call[1], words


def keyword_lists(words):
    """The values after each keyword of a call, in the order written."""
    lists, keyword = {}, None
    for word in words:
        if isinstance(word, str) and word in KEYWORDS:
            keyword = word
            lists.setdefault(keyword, [])
        elif keyword:
            lists[keyword] += word if isinstance(word, list) else [word]
    return lists


class Declarations:
    """The layers the CMake files under root declare, where they lie and the order that follows."""

    def __init__(self, root):
        self.layers, self.claims, self.folders, self.test_declares = {}, {}, {}, {}
        test_calls = []
        for cmake, folder, line, command, words in cmake_calls(root):
            name = words[0] if words and isinstance(words[0], str) else ""
            if not name or name.startswith("$"):
                continue
            lists = keyword_lists(words[1:])
            if command in ("add_library", "add_executable", "zyr_testkit"):
                self.folders[name] = folder
            if command == "zyr_module":
                self.add_module(name, folder, cmake, line, lists)
            elif command == "zyr_library":
                clauses = (("DEPENDS", lists.get("DEPENDS", [])), ("USES", lists.get("USES", [])))
                self.add(Layer(name, folder, folder_kind(folder), clauses, self.names(clauses), cmake, line, None,
                               False, False), None)
                self.test_declares[name] = lists.get("TEST_DEPENDS", [])
            elif command == "zyr_testkit":
                test_calls.append((folder, lists.get("DEPENDS", [])))
            elif command == "zyr_test_program":
                program = lists.get("PROGRAM", [f"{name}_tests"])[0]
                self.folders[program] = folder
                test_calls.append((folder, [name] + (words[3] if len(words) > 3 and isinstance(words[3], list)
                                                     else [])))
        for folder, kind in FOLDER_KINDS.items():
            if kind == TOOL and folder not in self.claims:
                self.add(Layer(folder, folder, TOOL, (), (), None, 0, None, False, False), None)
        for folder, names in test_calls:
            layer = self.layer_of(folder)
            if layer:
                self.test_declares.setdefault(layer.name, []).extend(names)
        self.uses = {name: self.resolved(layer.declares, name) for name, layer in self.layers.items()}
        self.test_uses = {name: self.resolved(self.test_declares.get(name, []), name) for name in self.layers}
        self.reached = {}

    def add_module(self, name, folder, cmake, line, lists):
        data_clauses = (("DEPENDS", lists.get("DEPENDS", [])), ("USES", lists.get("USES", [])))
        view_clauses = (("VIEW_DEPENDS", lists.get("VIEW_DEPENDS", [])), ("VIEW_USES", lists.get("VIEW_USES", [])))
        entry, view_entry = lists.get("ENTRY", [None])[0], lists.get("VIEW_ENTRY", [None])[0]
        data = Layer(name, folder, DATA, data_clauses, self.names(data_clauses), cmake, line, entry, True, False)
        view = Layer(f"{name}_view", folder, UI, view_clauses, [name] + self.names(view_clauses), cmake, line,
                     view_entry, True, True)
        self.add(data, view)
        self.test_declares[data.name] = lists.get("TEST_DEPENDS", [])
        self.test_declares[view.name] = lists.get("VIEW_TEST_DEPENDS", [])

    @staticmethod
    def names(clauses):
        return [name for _, names in clauses for name in names]

    def add(self, layer, view):
        self.layers[layer.name] = layer
        if view:
            self.layers[view.name] = view
        self.claims[layer.folder] = (layer, view)

    def layer_of(self, rel_path):
        """The layer of a root-relative file or folder: that of the deepest folder a declaration claims,
        in a module the view when the path lies in a folder named view below it; None outside them."""
        parts = parts_of(rel_path)
        for depth in range(len(parts), 0, -1):
            claim = self.claims.get("/".join(parts[:depth]))
            if claim:
                layer, view = claim
                return view if view and "view" in parts[depth:] else layer
        return None

    def layer_named(self, name):
        """The layer of a target the CMake files name: a layer's own, or that of the folder of another
        project target; None for a target from outside (Qt, packages)."""
        if name in self.layers:
            return self.layers[name]
        return self.layer_of(self.folders[name]) if name in self.folders else None

    def resolved(self, names, own):
        layers = (self.layer_named(name) for name in names)
        return list(dict.fromkeys(layer.name for layer in layers if layer and layer.name != own))

    def below(self, name, test=False):
        """The layers `name` stands on, itself too; with test, those its tests stand on."""
        if (name, test) not in self.reached:
            reached, pending = {name}, self.uses[name] + (self.test_uses[name] if test else [])
            while pending:
                used = pending.pop()
                if used not in reached:
                    reached.add(used)
                    pending += self.uses[used]
            self.reached[name, test] = reached
        return self.reached[name, test]

    def path(self, start, goal):
        """The shortest chain of declarations from start down to goal, both included, or None."""
        previous, pending = {start: None}, [start]
        while pending:
            name = pending.pop(0)
            if name == goal:
                chain = []
                while name:
                    chain.append(name)
                    name = previous[name]
                return chain[::-1]
            for used in self.uses[name]:
                if used not in previous:
                    previous[used] = name
                    pending.append(used)
        return None

    def target_layer(self, targets, target):
        """A target's layer: its own, for a test program its library's, else that of its folder."""
        if target.name in self.layers:
            return self.layers[target.name]
        if target.name.endswith("_tests") and target.name[: -len("_tests")] in targets:
            return self.target_layer(targets, targets[target.name[: -len("_tests")]])
        return self.layer_of(target.folder)

    @staticmethod
    def kind_refusal(user, used):
        """Why the kinds refuse layer `user` the use of layer `used`, or None."""
        if user.kind == TOOL or user == used:
            return None
        if used.kind == TOOL:
            return f"{used.name} holds tools, which no layer uses"
        if user.kind == DATA and used.kind != DATA:
            return f"{user.name} is a data layer and may not use the UI layer {used.name}"
        return None

    def refusal(self, user, used, test=False):
        """Why layer `user` (with test: its test code) may not use layer `used`, or None when it may."""
        why = self.kind_refusal(user, used)
        if why or user.kind == TOOL or user == used or used.name in self.below(user.name, test):
            return why
        where = f"{user.cmake}:{user.line}"
        if test:
            keyword = "VIEW_TEST_DEPENDS" if user.view else "TEST_DEPENDS"
            return f"the tests of {user.name} do not declare {used.name}: declare it in {keyword} ({where})"
        cycle = self.path(used.name, user.name)
        if cycle:
            return (f"{used.name} stands on {user.name}, so this closes the cycle "
                    f"{' -> '.join([user.name] + cycle)}: move what {user.name} needs of it down below both, or "
                    f"reach it at run time (template ids, registries)")
        keywords = "VIEW_DEPENDS or VIEW_USES" if user.view else "DEPENDS or USES"
        return f"{user.name} does not declare {used.name}: declare it in {keywords} ({where})"

    def steps(self):
        """The order of the layers but the tools: each one's step, 0 when it stands on no other layer, else
        one above the highest step it declares (a declaration that closes a cycle does not count)."""
        steps = {}

        def step(name, open_names):
            if name not in steps:
                below = [step(used, open_names | {name}) for used in self.uses[name] if used not in open_names]
                steps[name] = 1 + max(below, default=-1)
            return steps[name]

        for name, layer in self.layers.items():
            if layer.kind != TOOL:
                step(name, frozenset())
        return steps


def qt_gui_headers():
    """Every header name QtGui and QtWidgets install: data layers may include none of them."""
    roots = glob.glob("/usr/include/*/qt6") + glob.glob("/usr/include/qt6")
    folders = [os.path.join(root, module) for root in roots for module in QT_GUI_MODULES]
    names = {name for folder in folders if os.path.isdir(folder) for name in os.listdir(folder)}
    if not names:
        sys.exit("check-layering: no QtGui/QtWidgets headers found under /usr/include")
    return names | set(QT_GUI_MODULES)


INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')


def resolve(root, included, beside=None):
    """The root-relative file an include reaches, searched as the compiler does: a quoted include
    beside the including file (folder `beside`) first, then either kind from the root."""
    bases = (os.path.join(root, beside), root) if beside is not None else (root,)
    for base in bases:
        path = os.path.normpath(os.path.join(base, included))
        rel = os.path.relpath(path, root)
        if os.path.isfile(path) and not rel.startswith(".."):
            return rel.replace(os.sep, "/")
    return None


def source_files(declarations, root):
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = sorted(d for d in dirnames if d != ".git" and not d.startswith("build"))
        for name in sorted(filenames):
            rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
            if name.endswith(SOURCE_SUFFIXES) and declarations.layer_of(rel):
                yield rel


def check_includes(declarations, root, targets=None):
    """Every include against the layers and, given the targets, against what the including
    file's targets declare."""
    gui_headers = qt_gui_headers()
    owners = Owners(declarations, targets) if targets is not None else None
    for rel in source_files(declarations, root):
        layer, test = declarations.layer_of(rel), is_test_code(rel)
        users = owners.of(rel) if owners else []
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                where = f"{rel}:{number}"
                quoted, system = match.groups()
                target = resolve(root, quoted, os.path.dirname(rel)) if quoted else resolve(root, system)
                if not target:
                    gui = system and (system in gui_headers or system.split("/")[0] in QT_GUI_MODULES)
                    if gui and layer.kind == DATA:
                        yield f"{where}: <{system}> is a QtGui/QtWidgets header in the data layer {layer.name}"
                    continue
                used = declarations.layer_of(target)
                if not used:
                    continue
                if is_test_code(target) and not (test or layer.kind == TOOL):
                    yield f"{where}: includes test code {target} outside tests"
                # An include the layers refuse is not also called undeclared: the layers say what to do.
                why = declarations.refusal(layer, used, test) or (owners and owners.undeclared(users, target))
                if why:
                    yield f"{where}: includes {target}: {why}"


Target = namedtuple("Target", "name kind folder links interface sources")
TARGET_LISTS = ("links", "interface", "sources")


def read_links(path):
    """Targets from the links file: a line `name kind folder`, then indented lines `links ...` (the
    project targets it links), `interface ...` (those it passes on to its users) and `sources ...`."""
    targets, current = {}, None
    with open(path, encoding="utf-8") as links:
        for line in links:
            fields = line.split()
            if not fields or fields[0].startswith("#"):
                continue
            if not line[0].isspace():
                current = targets[fields[0]] = Target(fields[0], fields[1], fields[2], [], [], [])
            elif fields[0] in TARGET_LISTS:
                getattr(current, fields[0]).extend(fields[1:])
    return targets


def is_test_target(target):
    return target.name.endswith("_tests") or in_test_folder(target.folder)


def dependencies(target):
    """Every project target a target links, kept to itself or passed on."""
    return list(dict.fromkeys(target.links + target.interface))


class Owners:
    """The targets a project file belongs to: a compiled file to the targets that compile it, a
    header to the library of its layer in the nearest folder above it (its test program for a
    header in a tests/ folder below that library)."""

    def __init__(self, declarations, targets):
        self.declarations, self.targets = declarations, targets
        self.compiled, self.by_folder, self.usable = {}, {}, {}
        for target in targets.values():
            for source in target.sources:
                self.compiled.setdefault(source, []).append(target.name)

    def of(self, rel):
        if rel in self.compiled:
            return self.compiled[rel]
        if rel.endswith(".cpp"):
            return []
        folder = os.path.dirname(rel)
        if folder not in self.by_folder:
            self.by_folder[folder] = self.header_owners(folder, self.declarations.layer_of(rel))
        return self.by_folder[folder]

    def header_owners(self, folder, layer):
        parts = folder.split("/")
        libraries = [
            target
            for target in self.targets.values()
            if target.kind.endswith("LIBRARY")
            and parts[: target.folder.count("/") + 1] == target.folder.split("/")
            and self.declarations.target_layer(self.targets, target) == layer
        ]
        depth = max((library.folder.count("/") for library in libraries), default=0)
        in_tests = "tests" in parts[depth + 1 :]
        owners = [library.name for library in libraries if library.folder.count("/") == depth]
        return [f"{name}_tests" if in_tests and f"{name}_tests" in self.targets else name for name in owners]

    def undeclared(self, users, rel):
        """Why a file of the targets `users` may not include `rel`, or None when every one may."""
        owners = self.of(rel)
        if not owners:
            return None
        refused = [user for user in users if not self.usable_by(user).intersection(owners)]
        if not refused:
            return None
        return (f"{' or '.join(owners)} is not declared by {', '.join(refused)}: declare it, or a target that "
                f"hands it on")

    def usable_by(self, user):
        """The targets `user` may use: itself, the targets it links, and what those pass on
        through their interface links, transitively, as CMake hands on include folders."""
        if user not in self.usable:
            reached, pending = {user}, list(self.targets[user].links)
            while pending:
                used = pending.pop()
                if used in self.targets and used not in reached:
                    reached.add(used)
                    pending += self.targets[used].interface
            self.usable[user] = reached
        return self.usable[user]


def check_links(declarations, targets):
    for target in targets.values():
        layer, test = declarations.target_layer(targets, target), is_test_target(target)
        if not layer:
            continue
        for name in dependencies(target):
            used = targets.get(name)
            used_layer = used and declarations.target_layer(targets, used)
            if not used_layer:
                continue
            if is_test_target(used) and not (test or layer.kind == TOOL):
                yield f"{target.name}: links {name}: links test code outside tests"
            # A test program's links are its declarations (what its tests declare and what every test
            # program links): only the kinds hold them.
            why = declarations.kind_refusal(layer, used_layer) if test else declarations.refusal(layer, used_layer)
            if why:
                yield f"{target.name}: links {name}: {why}"
        for source in target.sources:
            source_layer = declarations.layer_of(source)
            lent = test and is_test_code(source) and source_layer and not declarations.kind_refusal(layer, source_layer)
            if source_layer and source_layer != layer and not lent:
                yield f"{target.name}: compiles {source}: a file of {source_layer.name} in a target of {layer.name}"
    yield from (f"{name}: links {used}: closes the link cycle {' -> '.join(cycle)}"
                for name, used, cycle in cycles({name: dependencies(target) for name, target in targets.items()}))


def cycles(graph):
    """(name, used, cycle) for every edge of graph (name -> the names it uses) that closes a cycle."""
    state, path = {}, []

    def visit(name):
        state[name] = "open"
        path.append(name)
        for used in graph[name]:
            if used not in graph:
                continue
            if state.get(used) == "open":
                yield name, used, path[path.index(used):] + [used]
            elif used not in state:
                yield from visit(used)
        path.pop()
        state[name] = "done"

    for name in sorted(graph):
        if name not in state:
            yield from visit(name)


def check_declarations(declarations):
    """One line for every declaration that closes a cycle of layers, naming the cycle."""
    for name, used, cycle in cycles(declarations.uses):
        layer = declarations.layers[name]
        yield (f"{layer.cmake}:{layer.line}: {name} declares {used}, which stands on it: the declarations close "
               f"the cycle {' -> '.join(cycle)}")


def declared_entries(layers, declares):
    """The entry points of the declared targets, looking through module layers without one."""
    entries = set()
    for name in declares:
        layer = layers.get(name)
        if layer and layer.entry:
            entries.add(layer.entry)
        elif layer:
            entries |= declared_entries(layers, layer.declares)
    return entries


def entry_bodies(declarations, root, entries):
    """The definition of each entry point: (file:line, body)."""
    definition = re.compile(r"^void (%s)\(\)\n\{\n(.*?)^\}" % "|".join(map(re.escape, entries)), re.M | re.S)
    bodies = {}
    for rel in source_files(declarations, root):
        if not rel.endswith(".cpp") or is_test_code(rel):
            continue
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as source:
            text = source.read()
        for match in definition.finditer(text):
            bodies[match[1]] = (f"{rel}:{text.count(chr(10), 0, match.start()) + 1}", match[2])
    return bodies


# The shell's list of the modules the program is made of.
SHELL_ENTRY = "QelRegisterModules"


def check_entry_points(declarations, root):
    layers = {name: layer for name, layer in declarations.layers.items() if layer.module}
    entries = {layer.entry: name for name, layer in layers.items() if layer.entry}
    bodies = entry_bodies(declarations, root, entries) if entries else {}
    call = re.compile(r"\b(QelRegister\w+)\s*\(")
    for entry, name in sorted(entries.items()):
        if entry not in bodies:
            where = f"{layers[name].cmake}:{layers[name].line}"
            yield f"{where}: {name} names the entry point {entry}, which no source defines"
            continue
        where, body = bodies[entry]
        expected = declared_entries(layers, layers[name].declares)
        called = {found for found in call.findall(body) if found in entries}
        for missing in sorted(expected - called):
            yield f"{where}: {entry} does not call {missing}, the entry point of {entries[missing]} it declares"
        for extra in sorted(called - expected):
            yield f"{where}: {entry} calls {extra}, the entry point of {entries[extra]} it does not declare"
    yield from check_shell_modules(declarations, root, layers, entries, call)


def check_shell_modules(declarations, root, layers, entries, call):
    """The shell's module list calls the entry points of exactly the top module layers, those no other layer
    declares: each of them registers what it declares, so the list reaches every module."""
    shell = entry_bodies(declarations, root, [SHELL_ENTRY]).get(SHELL_ENTRY)
    if not shell:
        return
    where, body = shell
    declarers = {}
    for name, layer in layers.items():
        for declared in layer.declares:
            declarers.setdefault(declared, name)
    expected = declared_entries(layers, [name for name in layers if name not in declarers])
    called = {found for found in call.findall(body) if found in entries}
    for missing in sorted(expected - called):
        yield f"{where}: {SHELL_ENTRY} does not call {missing}, the entry point of the top module {entries[missing]}"
    for extra in sorted(called - expected):
        yield (f"{where}: {SHELL_ENTRY} calls {extra}, the entry point of {entries[extra]}, which "
               f"{declarers.get(entries[extra], 'another module')} declares: the shell names only the top modules")


def subsystem(entries):
    """What a module's entry points call it: the words they share after QelRegister, or those of its one
    entry point but the last (Tables, Module, ...); None when they share none."""
    words = [re.findall(r"[A-Z]+(?![a-z])|[A-Z][a-z0-9]*", entry[len("QelRegister"):])
             for entry in entries if entry and entry.startswith("QelRegister")]
    if not words:
        return None
    shared = words[0][:-1] if len(words) == 1 else os.path.commonprefix(words)
    return " ".join(shared) or None


def declared_text(layer):
    """What a layer declares, as its call writes it; a module's view stands on its data layer too."""
    parts = ["its data layer"] if layer.view else []
    parts += [f"{keyword} " + " ".join(f"`{name}`" for name in names) for keyword, names in layer.clauses if names]
    return "; ".join(parts) or "declares nothing"


CONTRIBUTIONS = "## Contribution points"
MODULES = "## Modules"
# A contribution point: what a module calls to add something of its own to a registry that another layer
# keeps. The libraries' free registering functions that take what they register and their registering
# macros; and every layer's static registering members (a registry, an installed store, a factory).
FREE_POINT = re.compile(r"^[ \t]*void ((?:Zyr|Qel)Register\w+)\((?!\))", re.M)
MACRO_POINT = re.compile(r"^#define (ZYR_REGISTER_\w+)", re.M)
STATIC_POINT = re.compile(r"^[ \t]*static void (Register\w*|Install|Set\w*Factory)\(", re.M)
CLASS = re.compile(r"^(?:class|struct) (\w+)", re.M)
TABLE_ROW = re.compile(r"^\|([^|]*)\|([^|]*)\|([^|]*)\|([^|]*)\|\s*$")


def contribution_points(declarations, root):
    """Every contribution point the sources declare: name (Class::member for a member) -> header:line. The
    free functions and macros are those of the libraries the modules stand on."""
    points = {}
    under_modules = {name for module in declarations.layers.values() if module.module
                     for name in declarations.below(module.name)}
    for rel in source_files(declarations, root):
        layer = declarations.layer_of(rel)
        if not rel.endswith(".h") or is_test_code(rel) or layer.kind == TOOL:
            continue
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as header:
            text = header.read()
        found = []
        if not layer.module and layer.name in under_modules:
            found += [(m[1], m.start()) for m in FREE_POINT.finditer(text)]
            found += [(m[1], m.start()) for m in MACRO_POINT.finditer(text)]
        for match in STATIC_POINT.finditer(text):
            owner = [c[1] for c in CLASS.finditer(text, 0, match.start())]
            found.append((f"{owner[-1]}::{match[1]}" if owner else match[1], match.start()))
        for name, at in found:
            points[name] = f"{rel}:{text.count(chr(10), 0, at) + 1}"
    return points


def kept_parts(text):
    """What the map keeps as written: the section of contribution points and each module's paragraph."""
    lines = text.splitlines()
    contributions, paragraphs = None, {}
    if CONTRIBUTIONS in lines and MODULES in lines[lines.index(CONTRIBUTIONS):]:
        start = lines.index(CONTRIBUTIONS)
        end = lines.index(MODULES, start)
        contributions = "\n".join(lines[start:end]).rstrip()
    module = None
    for line in lines:
        heading = re.match(r"^### `(\w+)`", line)
        if heading:
            module = heading[1]
            paragraphs[module] = []
        elif line.startswith("- folder ") or line.startswith("## "):
            module = None
        elif module:
            paragraphs[module].append(line)
    return contributions, {name: "\n".join(body).strip() for name, body in paragraphs.items()
                           if "\n".join(body).strip()}


def contribution_table(contributions):
    """The rows of the table of contribution points: (line offset, names, header, example)."""
    rows = []
    for offset, line in enumerate(contributions.splitlines()):
        row = TABLE_ROW.match(line)
        if not row or set(row[2].strip()) <= set("- "):
            continue
        names = re.findall(r"`([^`]+)`", row[2])
        header = re.findall(r"`([^`]+)`", row[3])
        example = re.findall(r"`([^`]+)`", row[4])
        if names and header and example:
            rows.append((offset, names, header[0], example[0]))
    return rows


def check_contributions(declarations, root, contributions, first_line):
    """The table of contribution points against the sources: every point in it, every row's header
    declaring its names and its example calling one of them (a macro or the function it stands for)."""
    if contributions is None:
        yield f"{ARCHITECTURE}:1: has no section \"{CONTRIBUTIONS[3:]}\" before \"{MODULES[3:]}\""
        return
    rows = contribution_table(contributions)
    listed = {name for _, names, _, _ in rows for name in names}
    for name, where in sorted(contribution_points(declarations, root).items()):
        if name not in listed:
            yield f"{where}: the contribution point {name} is not in the table of {ARCHITECTURE}"
    for offset, names, header, example in rows:
        where = f"{ARCHITECTURE}:{first_line + offset}"
        for path, role in ((header, "header"), (example, "example")):
            full = os.path.join(root, path)
            if not os.path.isfile(full):
                yield f"{where}: the {role} {path} is not there"
                continue
            with open(full, encoding="utf-8", errors="replace") as source:
                text = source.read()
            missing = [name for name in names if not re.search(r"\b%s\b" % re.escape(name.split("::")[-1]), text)]
            if role == "header":
                yield from (f"{where}: the header {path} does not declare {name}" for name in missing)
            elif len(missing) == len(names):
                yield f"{where}: the example {path} calls none of {' '.join(names)}"


def empty_data_layers(declarations, root):
    """The modules' data layers that hold no source file of their own (the module is its view alone)."""
    held = {declarations.layer_of(rel).name for rel in source_files(declarations, root) if not is_test_code(rel)}
    return {name for name, layer in declarations.layers.items()
            if layer.module and not layer.view and name not in held}


def architecture(declarations, kept=(None, {}), empty=frozenset()):
    """The text of docs/Architecture.md: the contribution points and the modules' paragraphs as kept, the
    modules, the libraries and the order their declarations give (an empty data layer shown by its view)."""
    contributions, paragraphs = kept
    layers = declarations.layers
    modules = sorted((layer for layer in layers.values() if layer.module and not layer.view),
                     key=lambda layer: layer.folder)
    libraries = sorted((layer for layer in layers.values() if not layer.module and layer.kind != TOOL),
                       key=lambda layer: layer.folder)
    lines = [
        "<!-- Written by `scripts/check-layering.py --write-architecture .` from the CMake declarations, "
        "keeping as they stand the table of contribution points and the paragraph under each module's "
        "heading, which are written by hand; `--check-architecture` fails on a module without its paragraph "
        "and on a contribution point not in the table. -->",
        "# Architecture",
        "",
        "The program is made of libraries and modules, each declared by the `CMakeLists.txt` of its folder with",
        "what it uses. A module is two layers: its data (QtCore only), the files outside its `view/` folders, and",
        "its view, the files inside them. A layer stands on what it declares and on all that stands below those;",
        "the order at the end follows from the declarations alone, and `scripts/check-layering.py` holds every",
        "include and link to it.",
        "",
        contributions or CONTRIBUTIONS,
        "",
        MODULES,
    ]
    for module in modules:
        view = layers[f"{module.name}_view"]
        name = subsystem([module.entry, view.entry])
        entries = ", ".join(f"`{layer.entry}` ({'view' if layer.view else 'data'})"
                            for layer in (module, view) if layer.entry)
        lines += ["", f"### `{module.name}`" + (f": {name}" if name else ""), ""]
        if module.name in paragraphs:
            lines += [paragraphs[module.name], ""]
        lines += [f"- folder `{module.folder}/`",
                  f"- entry points: {entries or 'none'}",
                  f"- data `{module.name}`: " + ("no files of its own" if module.name in empty else
                                                  declared_text(module)),
                  f"- view `{view.name}`: {declared_text(view)}"]
    lines += ["", "## Libraries", ""]
    for library in libraries:
        kind = "UI" if library.kind == UI else "data"
        lines.append(f"- `{library.name}` (`{library.folder}/`, {kind}): {declared_text(library)}")
    steps = {name: step for name, step in declarations.steps().items() if name not in empty}
    lines += ["", "## Order", "", "Bottom first: the layers of each step stand only on those of the steps before it; "
              "a module whose data layer holds no files is shown by its view.", ""]
    shown = sorted(set(steps.values()))
    for number, step in enumerate(shown):
        names = sorted(name for name, found in steps.items() if found == step)
        lines.append(f"{number + 1}. " + " ".join(f"`{name}`" for name in names))
    return "\n".join(lines) + "\n"


def check_architecture(declarations, root, committed):
    """What is wrong with the committed map: a module without its paragraph, the contribution points, and
    lists that are not what the declarations give."""
    kept = kept_parts(committed)
    lines = committed.splitlines()
    first = lines.index(CONTRIBUTIONS) + 1 if CONTRIBUTIONS in lines else 1
    headings = {match[1]: number + 1 for number, line in enumerate(lines) for match in [re.match(r"^### `(\w+)`", line)]
                if match}
    for layer in sorted(declarations.layers.values(), key=lambda layer: layer.name):
        if layer.module and not layer.view and layer.name not in kept[1]:
            yield (f"{ARCHITECTURE}:{headings.get(layer.name, 1)}: the module {layer.name} has no paragraph of what it "
                   f"owns under its heading: write one")
    yield from check_contributions(declarations, root, kept[0], first)
    if committed != architecture(declarations, kept, empty_data_layers(declarations, root)):
        yield f"{ARCHITECTURE}:1: not what the declarations give: run scripts/check-layering.py --write-architecture ."


def main(argv):
    if len(argv) == 3 and argv[1] in ("--write-architecture", "--check-architecture"):
        root, path = argv[2], os.path.join(argv[2], ARCHITECTURE)
        declarations = Declarations(root)
        committed = ""
        if os.path.isfile(path):
            with open(path, encoding="utf-8") as existing:
                committed = existing.read()
        if argv[1] == "--write-architecture":
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as written:
                written.write(architecture(declarations, kept_parts(committed), empty_data_layers(declarations, root)))
            return 0
        faults = list(check_architecture(declarations, root, committed))
        for fault in faults:
            print(fault)
        if faults:
            return 1
        print(f"layering: OK, {ARCHITECTURE} is what the declarations give, every module has its paragraph and "
              f"every contribution point its row")
        return 0
    if len(argv) not in (2, 3) or argv[1].startswith("--"):
        sys.exit("usage: check-layering.py SOURCE_ROOT [LINKS_FILE] | --write-architecture SOURCE_ROOT | "
                 "--check-architecture SOURCE_ROOT")
    declarations = Declarations(argv[1])
    targets = read_links(argv[2]) if len(argv) == 3 else None
    violations = (list(check_declarations(declarations)) + list(check_includes(declarations, argv[1], targets))
                  + list(check_entry_points(declarations, argv[1])))
    if targets is not None:
        violations += check_links(declarations, targets)
    for violation in violations:
        print(violation)
    if violations:
        return 1
    if targets is None:
        print("layering: OK, every include points down, every entry point calls those it declares")
    else:
        print("layering: OK, every include and every link points down, every include reaches a declared target, "
              "every entry point calls those it declares")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
