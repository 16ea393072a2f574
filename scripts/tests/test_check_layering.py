"""Runs scripts/check-layering.py on small source trees and link lists and compares what it reports."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "check-layering.py")
LOCATION = re.compile(r"^(\S+:\d+|\S+: (?:links|compiles) \S+): (.*)$")

# Links file lines: (target, folder, links, sources).
ALLOWED_LINKS = [
    ("zyr_registers", "registers", "zyr_data zyr_platform", "registers/persons/RsOsoby.cpp"),
    ("zyr_registers_view", "registers", "zyr_registers zyr_entity zyr_ui", "registers/view/RegistersModule.cpp"),
    ("zyr_registers_view_tests", "registers",
     "zyr_registers_view zyr_ui_testkit zyr_testsupport zyr_testmain_gui",
     "registers/view/tests/RegistersModuleTest.cpp framework/ui/testkit/UiFixture.cpp"),
    ("zyr_risk", "risk", "zyr_registers zyr_data", ""),
    ("zyr_risk_view", "risk", "zyr_risk zyr_registers_view", ""),
    ("zyr_seed", "app/seed", "zyr_risk_view zyr_registers_view", ""),
    ("zyr_app", "app", "zyr_seed zyr_entity", ""),
    ("QelZyr", "app/main", "zyr_app", "app/main/QelZyr.cpp"),
    ("zyr_bench", "bench", "zyr_app zyr_testsupport", ""),
    ("zyr_entity", "app/entity", "zyr_core zyr_ui", ""),
    ("zyr_core", "app/core", "zyr_data", ""),
    ("zyr_ui", "framework/ui", "zyr_data", ""),
    ("zyr_ui_testkit", "framework/ui/testkit", "zyr_ui zyr_testsupport", ""),
    ("zyr_data", "framework/data", "zyr_platform", ""),
    ("zyr_platform", "framework/platform", "", ""),
    ("zyr_testsupport", "framework/platform/tests/support", "zyr_platform", ""),
    ("zyr_testmain_gui", "framework/platform/tests/main", "zyr_platform", ""),
]

ALLOWED_INCLUDES = {
    "framework/ui/ZyrForm.cpp": '#include "framework/data/ZyrRs.h"\n#include <QWidget>\n',
    "framework/data/ZyrRs.h": "#include <QString>\n#include <QtCore/QDate>\n",
    "framework/data/testkit/Fixture.h": '#include "framework/data/ZyrRs.h"\n',
    "app/core/QelContext.h": '#include "framework/data/ZyrRs.h"\n',
    "app/entity/BaseForm.h": '#include "app/core/QelContext.h"\n#include "framework/ui/ZyrForm.cpp"\n',
    "registers/persons/RsOsoby.h": '#include "app/core/QelContext.h"\n',
    "registers/persons/RsOsoby.cpp":
        '#include "RsOsoby.h"\n#include "moc_RsOsoby.cpp"\n#include "maps/engine/Layer.h"\n',
    "registers/persons/tests/RsOsobyTest.cpp":
        '#include "registers/persons/RsOsoby.h"\n#include "framework/data/testkit/Fixture.h"\n',
    "registers/persons/view/OsobyForm.h": '#include "registers/persons/RsOsoby.h"\n#include <QLineEdit>\n',
    "registers/view/RegistersModule.cpp":
        '#include "registers/persons/view/OsobyForm.h"\n#include "app/entity/BaseForm.h"\n',
    "risk/RsRisk.cpp": '#include "registers/persons/RsOsoby.h"\n',
    "risk/view/RiskForm.cpp": '#include "registers/view/RegistersModule.cpp"\n#include "risk/RsRisk.cpp"\n',
    "maps/engine/Layer.h": "",
    "maps/MapObjects.cpp": '#include "maps/engine/Layer.h"\n',
    "app/seed/Seed.cpp": '#include "risk/view/RiskForm.cpp"\n',
    "app/main/QelZyr.cpp": '#include "app/seed/Seed.cpp"\n',
    "bench/RowsetBench.cpp":
        '#include "app/main/QelZyr.cpp"\n#include "framework/data/testkit/Fixture.h"\n#include "fuzz/XmlFuzz.cpp"\n',
    "fuzz/XmlFuzz.cpp": "",
}

# (case, files, links or None, expected [(location, part of the message)])
CASES = [
    ("allowed includes", ALLOWED_INCLUDES, None, []),
    ("allowed links", {}, ALLOWED_LINKS, []),
    ("data file includes a view file of its module",
     {"registers/persons/RsOsoby.cpp": '#include <QString>\n#include "registers/persons/view/OsobyForm.h"\n',
      "registers/persons/view/OsobyForm.h": ""},
     None, [("registers/persons/RsOsoby.cpp:2", "registers view lies above registers data")]),
    ("module includes a higher module, also through a relative path",
     {"registers/RsRes.cpp": '#include "stock/RsSklad.h"\n#include "../stock/RsSklad.h"\n', "stock/RsSklad.h": ""},
     None, [("registers/RsRes.cpp:1", "stock data lies above registers data"),
            ("registers/RsRes.cpp:2", "includes stock/RsSklad.h")]),
    ("map engine includes the maps module above it",
     {"maps/engine/Layer.h": '#include "maps/MapObjects.h"\n', "maps/MapObjects.h": ""},
     None, [("maps/engine/Layer.h:1", "maps data lies above maps/engine data")]),
    ("product core includes the UI framework",
     {"app/core/QelContext.h": '#include "framework/ui/ZyrForm.h"\n', "framework/ui/ZyrForm.h": ""},
     None, [("app/core/QelContext.h:1", "UI layer framework/ui")]),
    ("module data includes the entity bases, framework includes the product",
     {"risk/RsRisk.cpp": '#include "app/entity/BaseForm.h"\n', "app/entity/BaseForm.h": "",
      "framework/data/ZyrRs.cpp": '#include "app/core/QelContext.h"\n', "app/core/QelContext.h": ""},
     None, [("risk/RsRisk.cpp:1", "UI layer app/entity"), ("framework/data/ZyrRs.cpp:1", "app/core lies above")]),
    ("data files include QtWidgets and QtGui headers",
     {"registers/RsRes.cpp": "#include <QString>\n#include <QWidget>\n#include <QtGui/QColor>\n",
      "app/core/QelIcons.h": "#include <QIcon>\n",
      "registers/tests/RsResTest.cpp": "#include <QPixmap>\n"},
     None, [("registers/RsRes.cpp:2", "<QWidget>"), ("registers/RsRes.cpp:3", "<QtGui/QColor>"),
            ("app/core/QelIcons.h:1", "<QIcon>"), ("registers/tests/RsResTest.cpp:1", "<QPixmap>")]),
    ("non-test code includes test kits and tests",
     {"framework/data/ZyrRs.cpp": '#include "framework/data/testkit/Fixture.h"\n',
      "framework/data/testkit/Fixture.h": "",
      "app/entity/BaseForm.cpp": '#include "app/entity/tests/FormProbe.h"\n', "app/entity/tests/FormProbe.h": ""},
     None, [("framework/data/ZyrRs.cpp:1", "test code"), ("app/entity/BaseForm.cpp:1", "test code")]),
    ("module data library links a higher module",
     {}, [("zyr_registers", "registers", "zyr_stock", ""), ("zyr_stock", "stock", "", "")],
     [("zyr_registers: links zyr_stock", "stock data lies above registers data")]),
    ("data libraries link view libraries",
     {}, [("zyr_registers", "registers", "zyr_registers_view", ""), ("zyr_registers_view", "registers", "", ""),
          ("zyr_risk", "risk", "zyr_registers_view", "")],
     [("zyr_registers: links zyr_registers_view", "registers view lies above registers data"),
      ("zyr_risk: links zyr_registers_view", "UI layer registers view")]),
    ("test kits linked outside tests and across layers",
     {}, [("zyr_registers", "registers", "zyr_testsupport", ""),
          ("zyr_registers_tests", "registers/tests", "zyr_registers zyr_ui_testkit", ""),
          ("zyr_testsupport", "framework/platform/tests/support", "", ""),
          ("zyr_ui_testkit", "framework/ui/testkit", "", "")],
     [("zyr_registers: links zyr_testsupport", "test code"),
      ("zyr_registers_tests: links zyr_ui_testkit", "UI layer framework/ui")]),
    ("view source compiled into a data library",
     {}, [("zyr_registers", "registers", "", "registers/RsRes.cpp registers/view/ResForm.cpp")],
     [("zyr_registers: compiles registers/view/ResForm.cpp", "a file of registers view")]),
    ("link cycle",
     {}, [("zyr_util", "framework/util", "zyr_util_text", ""), ("zyr_util_text", "framework/util", "zyr_util", "")],
     [("zyr_util_text: links zyr_util", "closes the link cycle zyr_util -> zyr_util_text -> zyr_util")]),
]


def write_links(path, targets):
    with open(path, "w", encoding="utf-8") as links:
        for name, folder, linked, sources in targets:
            links.write(f"{name} STATIC_LIBRARY {folder}\n    links {linked}\n    sources {sources}\n")


class CheckLayeringTest(unittest.TestCase):
    def test_reports_every_violation_and_nothing_else(self):
        for case, files, links, expected in CASES:
            with self.subTest(case), tempfile.TemporaryDirectory() as root:
                for path, text in files.items():
                    os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                    with open(os.path.join(root, path), "w", encoding="utf-8") as source:
                        source.write(text)
                command = [sys.executable, SCRIPT, root]
                if links is not None:
                    command.append(os.path.join(root, "build", "layering-links.txt"))
                    os.makedirs(os.path.dirname(command[-1]))
                    write_links(command[-1], links)
                result = subprocess.run(command, capture_output=True, text=True)

                reported = [LOCATION.match(line) for line in result.stdout.splitlines()]
                if not expected:
                    self.assertEqual(result.returncode, 0, result.stdout)
                    self.assertIn("OK", result.stdout)
                    continue
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertNotIn(None, reported, result.stdout)
                self.assertCountEqual([match[1] for match in reported], [where for where, _ in expected])
                messages = {match[1]: match[2] for match in reported}
                for where, part in expected:
                    self.assertIn(part, messages[where])


if __name__ == "__main__":
    unittest.main()
