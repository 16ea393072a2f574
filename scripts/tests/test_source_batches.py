"""Runs scripts/source-batches.py on small sources and reads which of them share a translation unit."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "source-batches.py")

LIST_COLUMNS = 'namespace {\nconstexpr CZyrColumnDecl kColumns[] = {{.column = "A"}};\n}\n'
FORM_COLUMNS = 'namespace {\n\nconstexpr CZyrColumnDecl kColumns[]{{.column = "B"}};\n\n} // namespace\n'

# (case, size, sources as name -> text, the groups expected: each a set of names, the lone ones last)
CASES = [
    ("distinct names share a unit", 8, {
        "A.cpp": "namespace {\nconst QString kYes = u\"A\"_s;\n}\nvoid CA::Run() {}\n",
        "B.cpp": "namespace {\nconst QString kNo = u\"N\"_s;\n}\nvoid CB::Run() {}\n",
    }, [{"A.cpp", "B.cpp"}]),
    ("two lists' columns", 8, {"A.cpp": LIST_COLUMNS, "B.cpp": FORM_COLUMNS}, [{"A.cpp"}, {"B.cpp"}]),
    ("a helper function of the unnamed namespace", 8, {
        "A.cpp": "namespace {\nQString Key(long key)\n{\n    return QString::number(key);\n}\n}\n",
        "B.cpp": "namespace {\n\ntemplate <typename T>\nQString Key(T key) { return {}; }\n\n}\n",
    }, [{"A.cpp"}, {"B.cpp"}]),
    ("an alias of the file", 8, {
        "A.cpp": "using F = CKpForm;\nvoid F::Run() {}\n",
        "B.cpp": "namespace {\nusing F = COpaForm;\n}\n",
    }, [{"A.cpp"}, {"B.cpp"}]),
    ("a static function", 8, {
        "A.cpp": "static bool IsKey(long key)\n{\n    return key > 0;\n}\n",
        "B.cpp": "static bool IsKey(long key) { return key != 0; }\n",
    }, [{"A.cpp"}, {"B.cpp"}]),
    ("the enumerators of a plain enum of the file's own", 8, {
        "A.cpp": "namespace {\nenum EField\n{\n    kNazKp = 2,\n    kIdeVerKp,\n};\n}\n",
        "B.cpp": "namespace {\nconstexpr int kIdeVerKp = 5;\n}\n",
        "C.cpp": "namespace {\nenum class EColumn\n{\n    kNazKp,\n};\n}\n",
    }, [{"A.cpp", "C.cpp"}, {"B.cpp"}]),
    ("a struct's members and a function's locals do not count", 8, {
        "A.cpp": "namespace {\nstruct SRow\n{\n    int kColumns = 0;\n};\n}\nvoid CA::Run()\n{\n    const int kYes = 1;\n}\n",
        "B.cpp": "namespace {\nstruct SCell\n{\n    int kColumns;\n};\nconst int kYes = 2;\n}\n",
    }, [{"A.cpp", "B.cpp"}]),
    ("a name in a comment or a text", 8, {
        "A.cpp": "// namespace { constexpr int kColumns = 1; }\nconst char* CA::Text() { return \"namespace { int kColumns; }\"; }\n",
        "B.cpp": LIST_COLUMNS,
    }, [{"A.cpp", "B.cpp"}]),
    ("a named namespace's names are not the file's own", 8, {
        "A.cpp": "namespace Sql {\nconst QString kYes = u\"A\"_s;\n}\n",
        "B.cpp": "namespace {\nconst QString kYes = u\"A\"_s;\n}\n",
    }, [{"A.cpp", "B.cpp"}]),
    ("a unit holds at most its size", 2, {
        "A.cpp": "void CA::Run() {}\n", "B.cpp": "void CB::Run() {}\n", "C.cpp": "void CC::Run() {}\n",
    }, [{"A.cpp", "B.cpp"}, {"C.cpp"}]),
    ("a clash goes to the first unit with room and none of its names", 8, {
        "A.cpp": LIST_COLUMNS, "B.cpp": FORM_COLUMNS, "C.cpp": "void CC::Run() {}\n",
    }, [{"A.cpp", "C.cpp"}, {"B.cpp"}]),
    ("own moc or uic output or a macro keeps a source alone", 8, {
        "A.cpp": "void CA::Run() {}\n#include \"A.moc\"\n",
        "B.cpp": "#define ZYR_FIELD(x) x\nvoid CB::Run() {}\n",
        "C.cpp": "void CC::Run() {}\n", "D.cpp": "void CD::Run() {}\n",
        "E.cpp": "#include \"ui_E.h\"\nvoid CE::Run() {}\n",
    }, [{"C.cpp", "D.cpp"}, {"A.cpp"}, {"B.cpp"}, {"E.cpp"}]),
]


def run(folder, size, libraries):
    """Runs the script on the libraries (name -> sources) and gives each library's files to compile."""
    requests = os.path.join(folder, "requests.txt")
    with open(requests, "w", encoding="utf-8") as text:
        text.write("".join(";".join([name] + sources) + "\n" for name, sources in libraries.items()))
    listing = os.path.join(folder, "listing.cmake")
    subprocess.run([sys.executable, SCRIPT, str(size), os.path.join(folder, "batches"), requests, listing],
                   check=True, capture_output=True, text=True)
    with open(listing, encoding="utf-8") as text:
        found = re.findall(r"set\(ZYR_BATCHES_(\w+) \[==\[(.*)\]==\]\)", text.read())
    return {name: files.split(";") for name, files in found}


def groups(folder, listed):
    """The sources each listed file compiles: a batch's includes, or the source itself."""
    found = []
    for path in listed:
        if os.path.dirname(path) == os.path.join(folder, "batches"):
            with open(path, encoding="utf-8") as batch:
                found.append({os.path.basename(line.split('"')[1]) for line in batch if line.startswith("#include")})
        else:
            found.append({os.path.basename(path)})
    return found


def write_sources(folder, sources):
    paths = []
    for name, text in sources.items():
        paths.append(os.path.join(folder, name))
        os.makedirs(os.path.dirname(paths[-1]), exist_ok=True)
        with open(paths[-1], "w", encoding="utf-8") as source:
            source.write(f'#include "{os.path.basename(name)[:-4]}.h"\n\n#include <QString>\n\n' + text)
    return paths


class SourceBatchesTest(unittest.TestCase):
    def test_cases(self):
        for case, size, sources, expected in CASES:
            with self.subTest(case), tempfile.TemporaryDirectory() as folder:
                listed = run(folder, size, {"zyr_lib": write_sources(folder, sources)})
                self.assertEqual(groups(folder, listed["zyr_lib"]), expected)

    def test_libraries_of_one_run_are_grouped_each_on_its_own(self):
        with tempfile.TemporaryDirectory() as folder:
            one = write_sources(folder, {"one/A.cpp": "void CA::Run() {}\n", "one/B.cpp": LIST_COLUMNS})
            two = write_sources(folder, {"two/A.cpp": FORM_COLUMNS, "two/C.cpp": "void CC::Run() {}\n"})
            listed = run(folder, 8, {"zyr_one": one, "zyr_two": two})
            self.assertEqual(sorted(listed), ["zyr_one", "zyr_two"])
            self.assertEqual(groups(folder, listed["zyr_one"]), [{"A.cpp", "B.cpp"}])
            self.assertEqual(groups(folder, listed["zyr_two"]), [{"A.cpp", "C.cpp"}])
            self.assertEqual([os.path.basename(path) for path in listed["zyr_two"]], ["zyr_two_0.cpp"])

    def test_a_batch_includes_its_sources_relative_to_itself_and_is_not_rewritten_unchanged(self):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "src", "A.cpp")
            os.makedirs(os.path.dirname(source))
            with open(source, "w", encoding="utf-8") as text:
                text.write("void CA::Run() {}\n")
            build = os.path.join(folder, "build")
            os.makedirs(build)
            listed = run(build, 8, {"zyr_lib": [source]})["zyr_lib"][0]
            with open(listed, encoding="utf-8") as batch:
                self.assertEqual(batch.read(), '#include "../../src/A.cpp"\n')
            written = os.stat(listed).st_mtime_ns
            os.utime(listed, ns=(written - 10**9, written - 10**9))
            run(build, 8, {"zyr_lib": [source]})
            self.assertEqual(os.stat(listed).st_mtime_ns, written - 10**9)


if __name__ == "__main__":
    unittest.main()
