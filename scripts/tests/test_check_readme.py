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


class CheckReadmeTest(unittest.TestCase):
    def test_cases(self):
        for name, text, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                for path, content in dict(FILES, **{"README.md": text}).items():
                    os.makedirs(os.path.dirname(os.path.join(root, path)) or root, exist_ok=True)
                    with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                        file.write(content)
                faults = check_readme.check(root)
                self.assertEqual(len(faults), len(expected), faults)
                for fault, part in zip(faults, expected):
                    self.assertIn(part, fault)


if __name__ == "__main__":
    unittest.main()
