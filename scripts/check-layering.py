#!/usr/bin/env python3
"""Checks that every include and every target link points down the layers, that every module's entry
point calls the entry points of the modules it declares, and, given the links file, that every include
reaches a target its includer declares.

A module layer (a zyr_module call: its data, and its view) names its entry point with ENTRY or
VIEW_ENTRY. The entry point calls the entry point of each module layer the layer declares (data: DEPENDS
and USES; view: its own data layer, VIEW_DEPENDS and VIEW_USES), no other entry point, and so does each
test program (generated: its own layer and what its tests declare). A module layer without an entry
point is transparent: who declares it calls the entry points of what it declares. Other libraries
(framework, product, zyr_library calls) have none. The shell's module list (QelRegisterModules) calls
the entry points of exactly the top module layers, those no other layer declares.

usage: check-layering.py SOURCE_ROOT [LINKS_FILE]

LINKS_FILE is the list of targets cmake/ZyrLayering.cmake writes into the build folder.
Prints one line per violation and exits 1 if there is any.
"""
import glob
import os
import re
import sys
from collections import namedtuple

# Bottom to top: a layer may use only the layers before it. A data layer (QtCore only) may use only
# other data layers. A module is two layers: its data, and its view (every folder named "view" in it).
DATA, UI, MODULE, TOOL = "data", "ui", "module", "tool"
LAYER_TABLE = [
    ("framework/platform", DATA),
    ("framework/util", DATA),
    ("framework/data", DATA),
    ("framework/document", DATA),
    ("framework/ui", UI),
    ("framework/report", UI),
    ("framework/office", UI),
    ("product/core", DATA),
    ("product/entity", UI),
    ("mapengine", MODULE),
    ("registers/codes", MODULE),
    ("query", MODULE),
    ("registers/organisations", MODULE),
    ("registers/persons", MODULE),
    ("registers/sites", MODULE),
    ("registers/processors", MODULE),
    ("registers/contracts", MODULE),
    ("registers/services", MODULE),
    ("registers/resources", MODULE),
    ("registers/warehouses", MODULE),
    ("registers/railway", MODULE),
    ("registers/radevi", MODULE),
    ("registers/contactexport", MODULE),
    ("registers/ruian", MODULE),
    ("risk", MODULE),
    ("measures", MODULE),
    ("plan", MODULE),
    ("maps", MODULE),
    ("notify", MODULE),
    ("notify/mobile", MODULE),
    ("exchange", MODULE),
    ("stock", MODULE),
    ("setup", MODULE),
    ("app/seed", UI),
    ("app", UI),
    ("bench", TOOL),
    ("fuzz", TOOL),
]
TEST_FOLDERS = {"tests", "testkit"}
SOURCE_SUFFIXES = (".h", ".cpp", ".inc")
QT_GUI_MODULES = ("QtGui", "QtWidgets")

Layer = namedtuple("Layer", "name folder rank data tool")


def build_layers():
    layers = {}
    for folder, kind in LAYER_TABLE:
        kinds = [(False, "data"), (True, "view")] if kind == MODULE else [(False, None)]
        for view, suffix in kinds:
            name = f"{folder} {suffix}" if suffix else folder
            data = kind == DATA or (kind == MODULE and not view)
            layers[folder, view] = Layer(name, folder, len(layers), data, kind == TOOL)
    return layers


LAYERS = build_layers()
FOLDERS = sorted({folder for folder, _ in LAYER_TABLE}, key=lambda f: -f.count("/"))
MODULE_FOLDERS = {folder for folder, kind in LAYER_TABLE if kind == MODULE}


def layer_of(rel_path, view=False):
    """The layer of a root-relative file or folder; None outside the layers."""
    parts = rel_path.split("/")
    for folder in FOLDERS:
        depth = folder.count("/") + 1
        if parts[:depth] == folder.split("/"):
            is_view = folder in MODULE_FOLDERS and (view or "view" in parts[depth:])
            return LAYERS[folder, is_view]
    return None


def in_test_folder(rel_folder):
    return any(part in TEST_FOLDERS for part in rel_folder.split("/"))


def is_test_code(rel_path):
    return in_test_folder(os.path.dirname(rel_path))


def refusal(user, used):
    """Why layer `user` may not use layer `used`, or None when it may."""
    if user.tool or user == used:
        return None
    if used.rank > user.rank:
        return f"{used.name} lies above {user.name}"
    if user.data and not used.data:
        return f"{user.name} is a data layer and may not use the UI layer {used.name}"
    return None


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


def source_files(root):
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = sorted(d for d in dirnames if d != ".git" and not d.startswith("build"))
        for name in sorted(filenames):
            rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
            if name.endswith(SOURCE_SUFFIXES) and layer_of(rel):
                yield rel


def check_includes(root, targets=None):
    """Every include against the layers and, given the targets, against what the including
    file's targets declare."""
    gui_headers = qt_gui_headers()
    owners = Owners(targets) if targets is not None else None
    for rel in source_files(root):
        layer, test = layer_of(rel), is_test_code(rel)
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
                    if system and layer.data and (system in gui_headers or system.split("/")[0] in QT_GUI_MODULES):
                        yield f"{where}: <{system}> is a QtGui/QtWidgets header in the data layer {layer.name}"
                    continue
                used = layer_of(target)
                if not used:
                    continue
                if is_test_code(target) and not (test or layer.tool):
                    yield f"{where}: includes test code {target} outside tests"
                # An include the layers refuse is not also called undeclared: declaring it would not help.
                why = refusal(layer, used) or (owners and owners.undeclared(users, target))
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


def target_layer(targets, target):
    """A test program lies in its library's layer; a library named *_view is its module's view."""
    if target.name.endswith("_tests") and target.name[: -len("_tests")] in targets:
        return target_layer(targets, targets[target.name[: -len("_tests")]])
    return layer_of(target.folder, view=target.name.endswith("_view"))


def is_test_target(target):
    return target.name.endswith("_tests") or in_test_folder(target.folder)


def dependencies(target):
    """Every project target a target links, kept to itself or passed on."""
    return list(dict.fromkeys(target.links + target.interface))


class Owners:
    """The targets a project file belongs to: a compiled file to the targets that compile it, a
    header to the library of its layer in the nearest folder above it (its test program for a
    header in a tests/ folder below that library)."""

    def __init__(self, targets):
        self.targets = targets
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
            self.by_folder[folder] = self.header_owners(folder, layer_of(rel))
        return self.by_folder[folder]

    def header_owners(self, folder, layer):
        parts = folder.split("/")
        libraries = [
            target
            for target in self.targets.values()
            if target.kind.endswith("LIBRARY")
            and parts[: target.folder.count("/") + 1] == target.folder.split("/")
            and target_layer(self.targets, target) == layer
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
        return f"{' or '.join(owners)} is not declared by {', '.join(refused)}"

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


def check_links(targets):
    for target in targets.values():
        layer, test = target_layer(targets, target), is_test_target(target)
        if not layer:
            continue
        for name in dependencies(target):
            used = targets.get(name)
            used_layer = used and target_layer(targets, used)
            if not used_layer:
                continue
            if is_test_target(used) and not (test or layer.tool):
                yield f"{target.name}: links {name}: links test code outside tests"
            why = refusal(layer, used_layer)
            if why:
                yield f"{target.name}: links {name}: {why}"
        for source in target.sources:
            source_layer = layer_of(source)
            lent = test and is_test_code(source) and source_layer and not refusal(layer, source_layer)
            if source_layer and source_layer != layer and not lent:
                yield f"{target.name}: compiles {source}: a file of {source_layer.name} in a target of {layer.name}"
    yield from check_cycles(targets)


def check_cycles(targets):
    """One line for every link that closes a cycle, naming the cycle."""
    state, path = {}, []

    def visit(name):
        state[name] = "open"
        path.append(name)
        for used in dependencies(targets[name]):
            if used not in targets:
                continue
            if state.get(used) == "open":
                cycle = path[path.index(used):] + [used]
                yield f"{name}: links {used}: closes the link cycle {' -> '.join(cycle)}"
            elif used not in state:
                yield from visit(used)
        path.pop()
        state[name] = "done"

    for name in sorted(targets):
        if name not in state:
            yield from visit(name)


ZYR_MODULE = re.compile(r"^\s*zyr_module\(([^)]*)\)", re.M)
MODULE_KEYWORDS = {"EXCLUDE", "DEPENDS", "USES", "VIEW_DEPENDS", "VIEW_USES", "TEST_DEPENDS", "VIEW_TEST_DEPENDS",
                   "ENTRY", "VIEW_ENTRY"}
ModuleLayer = namedtuple("ModuleLayer", "entry declares cmake")


def module_layers(root):
    """Every module layer the CMake files declare, by target name: its entry point (or None), the targets
    it declares and the CMake file that says so."""
    layers = {}
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = sorted(d for d in dirnames if d != ".git" and not d.startswith("build"))
        if "CMakeLists.txt" not in filenames:
            continue
        path = os.path.join(dirpath, "CMakeLists.txt")
        cmake = os.path.relpath(path, root).replace(os.sep, "/")
        with open(path, encoding="utf-8") as listing:
            text = re.sub(r"#[^\n]*", "", listing.read())
        for call in ZYR_MODULE.finditer(text):
            name, *words = call[1].split()
            args, keyword = {}, None
            for word in words:
                if word in MODULE_KEYWORDS:
                    keyword = word
                    args.setdefault(keyword, [])
                elif keyword:
                    args[keyword].append(word)
            entry = args.get("ENTRY", [None])[0]
            view_entry = args.get("VIEW_ENTRY", [None])[0]
            layers[name] = ModuleLayer(entry, args.get("DEPENDS", []) + args.get("USES", []), cmake)
            layers[f"{name}_view"] = ModuleLayer(
                view_entry, [name] + args.get("VIEW_DEPENDS", []) + args.get("VIEW_USES", []), cmake)
    return layers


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


def entry_bodies(root, entries):
    """The definition of each entry point: (file:line, body)."""
    definition = re.compile(r"^void (%s)\(\)\n\{\n(.*?)^\}" % "|".join(map(re.escape, entries)), re.M | re.S)
    bodies = {}
    for rel in source_files(root):
        if not rel.endswith(".cpp") or is_test_code(rel):
            continue
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as source:
            text = source.read()
        for match in definition.finditer(text):
            bodies[match[1]] = (f"{rel}:{text.count(chr(10), 0, match.start()) + 1}", match[2])
    return bodies


# The shell's list of the modules the program is made of.
SHELL_ENTRY = "QelRegisterModules"


def check_entry_points(root):
    layers = module_layers(root)
    entries = {layer.entry: name for name, layer in layers.items() if layer.entry}
    bodies = entry_bodies(root, entries) if entries else {}
    call = re.compile(r"\b(QelRegister\w+)\s*\(")
    for entry, name in sorted(entries.items()):
        if entry not in bodies:
            yield f"{layers[name].cmake}:1: {name} names the entry point {entry}, which no source defines"
            continue
        where, body = bodies[entry]
        expected = declared_entries(layers, layers[name].declares)
        called = {found for found in call.findall(body) if found in entries}
        for missing in sorted(expected - called):
            yield f"{where}: {entry} does not call {missing}, the entry point of {entries[missing]} it declares"
        for extra in sorted(called - expected):
            yield f"{where}: {entry} calls {extra}, the entry point of {entries[extra]} it does not declare"
    yield from check_shell_modules(root, layers, entries, call)


def check_shell_modules(root, layers, entries, call):
    """The shell's module list calls the entry points of exactly the top module layers, those no other layer
    declares: each of them registers what it declares, so the list reaches every module."""
    shell = entry_bodies(root, [SHELL_ENTRY]).get(SHELL_ENTRY)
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


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit("usage: check-layering.py SOURCE_ROOT [LINKS_FILE]")
    targets = read_links(argv[2]) if len(argv) == 3 else None
    violations = list(check_includes(argv[1], targets)) + list(check_entry_points(argv[1]))
    if targets is not None:
        violations += check_links(targets)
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
