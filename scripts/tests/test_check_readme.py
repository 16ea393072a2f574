"""Runs scripts/check-readme.py on small trees and compares the faults it reports."""
import importlib.util
import os
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "check-readme.py")
spec = importlib.util.spec_from_file_location("check_readme", SCRIPT)
check_readme = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_readme)

REVIEWED = ("source\tapp/A.cpp\tmechanism: says it for the others.\n"
            "template\t1230\tThe plain form is a product variant's.\n")
NOT_DO = "## What the program does not do\n\n- The plain form is a product variant's.\n"
FILES = {
    "scripts/run.sh": "echo $ZYR_JOBS\n",
    "app/A.cpp": 'auto mdb = ReadIniString(kSection, QStringLiteral("Mdb"));\n',
    "app/tests/data/NotInTheProgram.txt": REVIEWED,
    "app/tests/ATest.cpp": 'auto x = QStringLiteral("OnlyInATest");\n',
    "registers/ruian/view/RuianCommandIds.h": "inline constexpr int kCmdInsertMunicipalities = 1563;\n",
    "app/ZyrWinApp.cpp": 'if (value == QLatin1String("Ano"))\nGetIniString("Login"); GetIniString("Program", "Edition");\n',
    "product/core/QelClientVersion.h": 'static constexpr const char16_t* kAdminWord = u"ADMIN";\n',
    "app/MainFrame.cpp": 'Popup(u"&N\u00e1stroje", {});\nauto t = QStringLiteral("Spr\u00e1va "\n    "u\u017eivatel\u016f");\n',
    "app/tests/RoadTest.cpp": "",
}
# The road sections as the README gives them, each with its test where it needs one.
ROADS = ("### The settings file\n\n`Login=Ano`\n\n### On PostgreSQL\n\n`app/tests/RoadTest.cpp`\n\n"
         "### The first administrator\n\n    [Program]\n    Edition=ADMIN\n\n\"N\u00e1stroje\" \u2192 \"Spr\u00e1va "
         "u\u017eivatel\u016f\" (`app/tests/RoadTest.cpp`)\n\n")


def readme(body, not_do=NOT_DO, lines=150, roads=ROADS):
    text = "# QelZyr\n\n" + roads + body + "\n" + not_do
    return text + "\n" * (lines - text.count("\n"))


# (case, README text, the faults expected, each as a part of its line)
CASES = [
    ("what exists", readme("    scripts/run.sh\n\n`app/A.cpp`, `app/<any>.cpp`, `Mdb=.`, `ZYR_JOBS`, "
                           "`build/bin/QelZyr.INI`, command 1563.\n"), []),
    ("a missing file and folder", readme("`docs/Nothing.md` and `stock/` and `scripts/gone.sh x`\n"),
     ["docs/Nothing.md", "stock/", "scripts/gone.sh"]),
    ("a setting only a test names", readme("`OnlyInATest=1` and `Nowhere`\n"), ["OnlyInATest", "Nowhere"]),
    ("a command id nobody declares", readme("command 1999 and command 1563\n"), ["command 1999"]),
    ("a stale section", readme("", NOT_DO.replace("variant's", "variant's, not built yet")), ["is not the reasons"]),
    ("a mechanism in the section", readme("", NOT_DO + "- says it for the others.\n"), ["is not the reasons"]),
    ("a login mode the program has not", readme("", roads=ROADS.replace("`Login=Ano`", "`Login=ano`")),
     ["Login=ano"]),
    ("an edition word the program has not", readme("", roads=ROADS.replace("Edition=ADMIN", "Edition=ADMINS")),
     ["edition word ADMINS"]),
    ("a text the program does not show", readme("", roads=ROADS.replace("Spr\u00e1va", "Spravovat")),
     ["is not a text of the program"]),
    ("a road without its test", readme("", roads=ROADS.replace("(`app/tests/RoadTest.cpp`)", "")),
     ["The first administrator names no test"]),
    ("a road left out", readme("", roads=ROADS.split("### The first administrator")[0]), ["no section"]),
    ("too long", readme("", lines=201), ["has 201 lines"]),
    ("too short", readme("", lines=149), ["has 149 lines"]),
]


MAP = ("Where a new piece goes:\n\n- a routed command: its row, e.g. `registers/ruian/view/RuianModule.cpp` "
       "(`QelRegisterRoutedCommands`), its menu item in `app/A.cpp` (`kSection`);\n- a template: "
       "`<module>/view/*TemplateIds.h`.\n\n")
RUIAN_MODULE = "void QelRegisterRuianModule()\n{\n    QelRegisterRoutedCommands(commands);\n}\n"
# The worked example's file and the page that shows it: two lines, one left out with its mark.
SHOWN_SOURCE = ("CRsMJ::CRsMJ(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)\n{\n"
                "    SetDefaultSQL(QStringLiteral(\"MJ\"));\n    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);\n"
                "    AddKeyColumn(QStringLiteral(\"nMJ\"), &m_nMJ);\n}\n")
SHOWN_PAGE = ("The recordset (`registers/codes/RsMJ.h`):\n\n```cpp\n// RsMJ.cpp\n"
              "CRsMJ::CRsMJ(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)\n{\n"
              "    SetDefaultSQL(QStringLiteral(\"MJ\"));\n    // \u2026\n    AddKeyColumn(QStringLiteral(\"nMJ\"), &m_nMJ);\n}\n"
              "```\n")

# (case, README text, files beside FILES, the faults expected, each as a part of its line)
MAP_CASES = [
    ("the map and the worked example as the files hold them", readme(MAP), {}, []),
    ("a file without what it holds", readme(MAP.replace(" (`QelRegisterRoutedCommands`)", "")), {},
     ["names registers/ruian/view/RuianModule.cpp without what it holds"]),
    ("a file that does not hold what the map says",
     readme(MAP), {"registers/ruian/view/RuianModule.cpp": "void QelRegisterRuianModule() {}\n"},
     ["says registers/ruian/view/RuianModule.cpp holds QelRegisterRoutedCommands"]),
    ("a pattern that matches no file", readme(MAP.replace("*TemplateIds.h", "*TemplateNames.h")), {},
     ["*TemplateNames.h, which does not exist"]),
    ("a line the page shows that the file does not hold", readme(""),
     {"docs/AddingAnEntity.md": SHOWN_PAGE.replace("\"nMJ\"), &m_nMJ", "\"nMJ\"), &m_nKey")},
     ["AddingAnEntity.md:4: the code shown of registers/codes/RsMJ.cpp is not what it holds"]),
    ("a line left out without its mark", readme(""),
     {"docs/AddingAnEntity.md": SHOWN_PAGE.replace("    // \u2026\n", "")}, ["AddKeyColumn"]),
    ("lines shown out of the file's order", readme(""),
     {"docs/AddingAnEntity.md": SHOWN_PAGE.replace(
         "    SetDefaultSQL(QStringLiteral(\"MJ\"));\n    // \u2026\n    AddKeyColumn(QStringLiteral(\"nMJ\"), &m_nMJ);",
         "    AddKeyColumn(QStringLiteral(\"nMJ\"), &m_nMJ);\n    // \u2026\n    SetDefaultSQL(QStringLiteral(\"MJ\"));")},
     ["RsMJ.cpp is not what it holds"]),
    ("a file the page does not name", readme(""),
     {"docs/AddingAnEntity.md": SHOWN_PAGE.replace("// RsMJ.cpp", "// RsMU.cpp")}, ["shows RsMU.cpp"]),
]


class CheckReadmeTest(unittest.TestCase):
    def assertFaults(self, files, expected):
        """Writes the tree, checks it and compares the faults with the parts expected, one each."""
        with tempfile.TemporaryDirectory() as root:
            for path, content in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)) or root, exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                    file.write(content)
            faults = check_readme.check(root)
            self.assertEqual(len(faults), len(expected), faults)
            for fault, part in zip(faults, expected):
                self.assertIn(part, fault)

    def test_the_map_and_the_worked_examples_against_the_tree(self):
        base = dict(FILES, **{"registers/ruian/view/RuianModule.cpp": RUIAN_MODULE,
                              "risk/view/RiskTemplateIds.h": "", "registers/codes/RsMJ.h": "",
                              "registers/codes/RsMJ.cpp": SHOWN_SOURCE, "docs/AddingAnEntity.md": SHOWN_PAGE})
        for name, text, files, expected in MAP_CASES:
            with self.subTest(name):
                self.assertFaults(dict(base, **files, **{"README.md": text}), expected)

    def test_cases(self):
        for name, text, expected in CASES:
            with self.subTest(name):
                self.assertFaults(dict(FILES, **{"README.md": text}), expected)


if __name__ == "__main__":
    unittest.main()
