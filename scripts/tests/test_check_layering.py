"""Runs scripts/check-layering.py on small source trees and link lists and compares what it reports."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir)
SCRIPT = os.path.join(SCRIPTS, "check-layering.py")
LAYERING_CMAKE = os.path.abspath(os.path.join(SCRIPTS, os.pardir, "cmake", "ZyrLayering.cmake"))
DECLARED_CMAKE = os.path.abspath(os.path.join(SCRIPTS, os.pardir, "cmake", "ZyrDeclared.cmake"))
LOCATION = re.compile(r"^(\S+:\d+|\S+: (?:links|compiles) \S+): (.*)$")

# The declarations of a small house. The order once typed by hand put registers/ruian above
# registers/railway; here the railway declares the RÚIAN codes, so the order follows the declaration.
# The stock stands on the persons register, so an include from the persons of the stock closes a cycle.
DECLARATIONS = {
    "framework/platform/CMakeLists.txt":
        "zyr_library(zyr_platform DEPENDS Qt6::Core)\nadd_subdirectory(tests/support)\n",
    "framework/platform/tests/support/CMakeLists.txt": "add_library(zyr_testsupport STATIC ${sources})\n",
    "framework/util/CMakeLists.txt": "zyr_library(zyr_util DEPENDS zyr_platform)\n",
    "framework/data/CMakeLists.txt":
        "zyr_library(zyr_data DEPENDS zyr_util zyr_platform TEST_DEPENDS zyr_data_testkit)\n",
    "framework/data/testkit/CMakeLists.txt": "zyr_testkit(zyr_data_testkit DEPENDS zyr_data zyr_testsupport)\n",
    "framework/ui/CMakeLists.txt":
        "zyr_library(zyr_ui DEPENDS zyr_data Qt6::Widgets GUI_TESTS TEST_DEPENDS zyr_ui_testkit)\n",
    "framework/ui/testkit/CMakeLists.txt": "zyr_testkit(zyr_ui_testkit DEPENDS zyr_ui zyr_data_testkit)\n",
    "product/core/CMakeLists.txt": "zyr_library(zyr_core DEPENDS zyr_data)\n",
    "product/entity/CMakeLists.txt": "zyr_library(zyr_entity DEPENDS zyr_core zyr_ui)\n",
    "maps/engine/CMakeLists.txt": "zyr_module(zyr_mapengine DEPENDS zyr_core VIEW_DEPENDS zyr_entity)\n",
    "maps/CMakeLists.txt":
        "zyr_module(zyr_maps\n           EXCLUDE engine\n           DEPENDS zyr_core\n           USES zyr_mapengine)\n",
    "registers/persons/CMakeLists.txt":
        "zyr_module(zyr_persons DEPENDS zyr_core USES zyr_mapengine # zyr_stock\n"
        "           VIEW_DEPENDS zyr_entity TEST_DEPENDS zyr_data_testkit)\n",
    "registers/ruian/CMakeLists.txt": "zyr_module(zyr_ruian DEPENDS zyr_core VIEW_DEPENDS zyr_entity)\n",
    "registers/railway/CMakeLists.txt": "zyr_module(zyr_railway DEPENDS zyr_core USES zyr_ruian)\n",
    "risk/CMakeLists.txt": "zyr_module(zyr_risk USES zyr_persons VIEW_USES zyr_persons_view)\n",
    "stock/CMakeLists.txt": "zyr_module(zyr_stock DEPENDS zyr_core USES zyr_persons)\n",
    "app/seed/CMakeLists.txt": "zyr_library(zyr_seed DEPENDS zyr_risk_view zyr_persons_view)\n",
    "app/CMakeLists.txt": "zyr_library(zyr_app DEPENDS zyr_seed zyr_entity)\nadd_executable(QelZyr main/QelZyr.cpp)\n",
}

# Links file lines: (target, folder, links, sources). Links read as target_link_libraries reads
# them: PUBLIC until a PRIVATE or INTERFACE keyword. Targets named *_tests are test programs.
ALLOWED_LINKS = [
    ("zyr_persons", "registers/persons", "zyr_mapengine zyr_data zyr_platform", "registers/persons/RsOsoby.cpp"),
    ("zyr_persons_tests", "registers/persons", "zyr_persons zyr_data_testkit",
     "registers/persons/tests/RsOsobyTest.cpp"),
    ("zyr_persons_view", "registers/persons", "zyr_persons zyr_entity zyr_ui",
     "registers/persons/view/PersonsRegister.cpp"),
    ("zyr_persons_view_tests", "registers/persons",
     "zyr_persons_view zyr_ui_testkit zyr_testsupport zyr_testmain_gui",
     "registers/persons/view/tests/PersonsRegisterTest.cpp framework/ui/testkit/UiFixture.cpp"),
    ("zyr_risk", "risk", "zyr_persons zyr_data", "risk/RsRisk.cpp"),
    ("zyr_risk_view", "risk", "zyr_risk zyr_persons_view", "risk/view/RiskForm.cpp"),
    ("zyr_maps", "maps", "zyr_mapengine", "maps/MapObjects.cpp"),
    ("zyr_mapengine", "maps/engine", "zyr_core", ""),
    ("zyr_ruian", "registers/ruian", "zyr_core", ""),
    ("zyr_railway", "registers/railway", "zyr_ruian", "registers/railway/RsTrat.cpp"),
    ("zyr_seed", "app/seed", "zyr_risk_view zyr_persons_view", "app/seed/Seed.cpp"),
    ("zyr_app", "app", "zyr_seed zyr_entity", ""),
    ("QelZyr", "app/main", "PRIVATE zyr_app", "app/main/QelZyr.cpp"),
    ("zyr_bench", "bench", "zyr_app zyr_testsupport", ""),
    ("zyr_entity", "product/entity", "zyr_core zyr_ui", ""),
    ("zyr_core", "product/core", "zyr_data", ""),
    ("zyr_ui", "framework/ui", "zyr_data", "framework/ui/ZyrForm.cpp"),
    ("zyr_ui_testkit", "framework/ui/testkit", "zyr_ui zyr_testsupport", ""),
    ("zyr_data", "framework/data", "zyr_platform", ""),
    ("zyr_data_testkit", "framework/data/testkit", "zyr_data zyr_testsupport", ""),
    ("zyr_platform", "framework/platform", "", ""),
    ("zyr_testsupport", "framework/platform/tests/support", "zyr_platform", ""),
    ("zyr_testmain_gui", "framework/ui/tests/main", "zyr_testsupport", ""),
]

ALLOWED_INCLUDES = {
    "framework/ui/ZyrForm.cpp": '#include "framework/data/ZyrRs.h"\n#include <QWidget>\n',
    "framework/data/ZyrRs.h": "#include <QString>\n#include <QtCore/QDate>\n",
    "framework/data/testkit/Fixture.h": '#include "framework/data/ZyrRs.h"\n',
    "product/core/QelContext.h": '#include "framework/data/ZyrRs.h"\n',
    "product/entity/BaseForm.h": '#include "product/core/QelContext.h"\n#include "framework/ui/ZyrForm.cpp"\n',
    "registers/persons/RsOsoby.h": '#include "product/core/QelContext.h"\n',
    "registers/persons/RsOsoby.cpp":
        '#include "RsOsoby.h"\n#include "moc_RsOsoby.cpp"\n#include "maps/engine/Layer.h"\n',
    "registers/persons/tests/RsOsobyTest.cpp":
        '#include "registers/persons/RsOsoby.h"\n#include "registers/persons/tests/OsobyRows.h"\n',
    "registers/persons/tests/OsobyRows.h": '#include "framework/data/testkit/Fixture.h"\n',
    "registers/persons/view/OsobyForm.h": '#include "registers/persons/RsOsoby.h"\n#include <QLineEdit>\n',
    "registers/persons/view/PersonsRegister.cpp":
        '#include "registers/persons/view/OsobyForm.h"\n#include "product/entity/BaseForm.h"\n',
    "registers/ruian/RuianCodes.h": '#include "product/core/QelContext.h"\n',
    "registers/railway/RsTrat.cpp": '#include "registers/ruian/RuianCodes.h"\n',
    "risk/RsRisk.cpp": '#include "registers/persons/RsOsoby.h"\n',
    "risk/view/RiskForm.cpp": '#include "registers/persons/view/PersonsRegister.cpp"\n#include "risk/RsRisk.cpp"\n',
    "maps/engine/Layer.h": "",
    "maps/MapObjects.cpp": '#include "maps/engine/Layer.h"\n',
    "app/seed/Seed.cpp": '#include "risk/view/RiskForm.cpp"\n',
    "app/main/QelZyr.cpp": '#include "app/seed/Seed.cpp"\n',
    "bench/RowsetBench.cpp":
        '#include "app/main/QelZyr.cpp"\n#include "framework/data/testkit/Fixture.h"\n#include "fuzz/XmlFuzz.cpp"\n',
    "fuzz/XmlFuzz.cpp": "",
}

# A module data file including the framework, the map engine and a module that does not stand on it.
RISK_INCLUDES = {
    "risk/RsRisk.cpp":
        '#include "RsRisk.h"\n#include "framework/data/ZyrRs.h"\n#include "maps/engine/Layer.h"\n'
        '#include "stock/RsSklad.h"\n',
    "risk/RsRisk.h": "", "framework/data/ZyrRs.h": "", "maps/engine/Layer.h": "", "stock/RsSklad.h": "",
}
RISK_LINKS = [("zyr_data", "framework/data", "", ""), ("zyr_mapengine", "maps/engine", "", ""),
              ("zyr_stock", "stock", "", "")]
RISK_UNDECLARED = "zyr_risk does not declare zyr_stock: declare it in DEPENDS or USES (risk/CMakeLists.txt:1)"

# Three modules' entry points: risk declares the codes and the radevi view, whose data layer has no entry
# point and stands for the codes it uses; a comment in a declaration declares nothing.
def entry_tree(risk_view_calls, radevi_calls):
    def entry(name, calls):
        return f"void {name}()\n{{\n" + "".join(f"    {call}();\n" for call in calls) + "    RegisterOwn();\n}\n"
    return {
        "registers/codes/CMakeLists.txt":
            "zyr_module(zyr_codes\n    ENTRY QelRegisterCodesTables\n    VIEW_ENTRY QelRegisterCodesRegister)\n",
        "registers/codes/CodesTables.cpp": entry("QelRegisterCodesTables", []),
        "registers/codes/view/CodesRegister.cpp": entry("QelRegisterCodesRegister", ["QelRegisterCodesTables"]),
        "registers/radevi/CMakeLists.txt":
            "zyr_module(zyr_radevi VIEW_ENTRY QelRegisterRadeviModule\n    USES zyr_codes # zyr_risk\n"
            "    VIEW_DEPENDS zyr_entity)\n",
        "registers/radevi/view/RadeviModule.cpp": entry("QelRegisterRadeviModule", radevi_calls),
        "risk/CMakeLists.txt":
            "zyr_module(zyr_risk ENTRY QelRegisterRiskTables VIEW_ENTRY QelRegisterRiskModule\n    USES zyr_codes\n"
            "    VIEW_USES zyr_radevi_view zyr_codes_view)\n",
        "risk/RiskTables.cpp": entry("QelRegisterRiskTables", ["QelRegisterCodesTables"]),
        "risk/view/RiskModule.cpp": "#include <QString>\n\n" + entry("QelRegisterRiskModule", risk_view_calls),
    }


SHELL_ENTRY_SOURCE = "void QelRegisterModules()\n{\n    QelRegisterEntityCaptions();\n%s}\n"

RISK_VIEW_CALLS = ["QelRegisterRiskTables", "QelRegisterRadeviModule", "QelRegisterCodesRegister"]

PERSONS_STOCK_CYCLE = ("zyr_stock stands on zyr_persons, so this closes the cycle"
                       " zyr_persons -> zyr_stock -> zyr_persons")

# (case, files beside DECLARATIONS, links or None, expected [(location, part of the message)])
CASES = [
    ("allowed includes", ALLOWED_INCLUDES, None, []),
    ("allowed links", {}, ALLOWED_LINKS, []),
    ("allowed includes, each of a target declared directly or handed on", ALLOWED_INCLUDES, ALLOWED_LINKS, []),
    ("data file includes a view file of its module",
     {"registers/persons/RsOsoby.cpp": '#include <QString>\n#include "registers/persons/view/OsobyForm.h"\n',
      "registers/persons/view/OsobyForm.h": ""},
     None, [("registers/persons/RsOsoby.cpp:2", "zyr_persons is a data layer and may not use the UI layer"
                                                " zyr_persons_view")]),
    ("module includes a module that stands on it, also through a relative path",
     {"registers/persons/RsRes.cpp": '#include "stock/RsSklad.h"\n#include "../../stock/RsSklad.h"\n#include <stock/RsSklad.h>\n',
      "stock/RsSklad.h": ""},
     None, [("registers/persons/RsRes.cpp:1", PERSONS_STOCK_CYCLE),
            ("registers/persons/RsRes.cpp:2", "includes stock/RsSklad.h"),
            ("registers/persons/RsRes.cpp:3", PERSONS_STOCK_CYCLE)]),
    ("modules include modules their folders once ranked above them: undeclared, then declared",
     {"risk/RsRisk.cpp": '#include "stock/RsSklad.h"\n', "stock/RsSklad.h": "",
      "registers/ruian/RuianCodes.h": "", "registers/railway/RsTrat.cpp": '#include "registers/ruian/RuianCodes.h"\n'},
     None, [("risk/RsRisk.cpp:1", RISK_UNDECLARED)]),
    ("map engine includes the maps module, whose folder holds it and which stands on it",
     {"maps/engine/Layer.h": '#include "maps/MapObjects.h"\n', "maps/MapObjects.h": ""},
     None, [("maps/engine/Layer.h:1", "closes the cycle zyr_mapengine -> zyr_maps -> zyr_mapengine")]),
    ("product core includes the UI framework",
     {"product/core/QelContext.h": '#include "framework/ui/ZyrForm.h"\n', "framework/ui/ZyrForm.h": ""},
     None, [("product/core/QelContext.h:1", "zyr_core is a data layer and may not use the UI layer zyr_ui")]),
    ("module data includes the entity bases, the framework includes the product",
     {"risk/RsRisk.cpp": '#include "product/entity/BaseForm.h"\n', "product/entity/BaseForm.h": "",
      "framework/util/ZyrText.cpp": '#include "product/core/QelContext.h"\n', "product/core/QelContext.h": ""},
     None, [("risk/RsRisk.cpp:1", "UI layer zyr_entity"),
            ("framework/util/ZyrText.cpp:1", "closes the cycle zyr_util -> zyr_core -> zyr_data -> zyr_util")]),
    ("data files include QtWidgets and QtGui headers",
     {"registers/persons/RsRes.cpp": "#include <QString>\n#include <QWidget>\n#include <QtGui/QColor>\n",
      "product/core/QelIcons.h": "#include <QIcon>\n",
      "registers/persons/tests/RsResTest.cpp": "#include <QPixmap>\n"},
     None, [("registers/persons/RsRes.cpp:2", "<QWidget>"), ("registers/persons/RsRes.cpp:3", "<QtGui/QColor>"),
            ("product/core/QelIcons.h:1", "<QIcon>"), ("registers/persons/tests/RsResTest.cpp:1", "<QPixmap>")]),
    ("non-test code includes test kits and tests",
     {"framework/data/ZyrRs.cpp": '#include "framework/data/testkit/Fixture.h"\n',
      "framework/data/testkit/Fixture.h": "",
      "product/entity/BaseForm.cpp": '#include "product/entity/tests/FormProbe.h"\n', "product/entity/tests/FormProbe.h": ""},
     None, [("framework/data/ZyrRs.cpp:1", "test code"), ("product/entity/BaseForm.cpp:1", "test code")]),
    ("tests include a module that stands on theirs: declared by the data tests, not by the view's",
     {"registers/persons/CMakeLists.txt":
          "zyr_module(zyr_persons DEPENDS zyr_core VIEW_DEPENDS zyr_entity TEST_DEPENDS zyr_stock)\n",
      "registers/persons/tests/RsOsobyTest.cpp": '#include "stock/RsSklad.h"\n',
      "registers/persons/view/tests/OsobyFormTest.cpp": '#include "stock/RsSklad.h"\n', "stock/RsSklad.h": ""},
     None, [("registers/persons/view/tests/OsobyFormTest.cpp:1",
             "the tests of zyr_persons_view do not declare zyr_stock: declare it in VIEW_TEST_DEPENDS"
             " (registers/persons/CMakeLists.txt:1)")]),
    ("declarations closing a cycle",
     {"registers/persons/CMakeLists.txt": "zyr_module(zyr_persons DEPENDS zyr_core\n    USES zyr_stock)\n"},
     None, [("stock/CMakeLists.txt:1", "zyr_stock declares zyr_persons, which stands on it: the declarations close"
                                       " the cycle zyr_persons -> zyr_stock -> zyr_persons")]),
    ("module data libraries link a module that stands on it and one not declared",
     {}, [("zyr_persons", "registers/persons", "zyr_stock", ""), ("zyr_stock", "stock", "", ""),
          ("zyr_railway", "registers/railway", "zyr_ruian zyr_risk", ""), ("zyr_ruian", "registers/ruian", "", ""),
          ("zyr_risk", "risk", "", "")],
     [("zyr_persons: links zyr_stock", PERSONS_STOCK_CYCLE),
      ("zyr_railway: links zyr_risk", "zyr_railway does not declare zyr_risk: declare it in DEPENDS or USES"
                                      " (registers/railway/CMakeLists.txt:1)")]),
    ("data libraries link view libraries",
     {}, [("zyr_persons", "registers/persons", "zyr_persons_view", ""),
          ("zyr_persons_view", "registers/persons", "", ""), ("zyr_risk", "risk", "zyr_persons_view", "")],
     [("zyr_persons: links zyr_persons_view",
       "zyr_persons is a data layer and may not use the UI layer zyr_persons_view"),
      ("zyr_risk: links zyr_persons_view", "UI layer zyr_persons_view")]),
    ("test kits linked outside tests and across layers",
     {}, [("zyr_persons", "registers/persons", "zyr_testsupport", ""),
          ("zyr_persons_tests", "registers/persons/tests", "zyr_persons zyr_ui_testkit", ""),
          ("zyr_testsupport", "framework/platform/tests/support", "", ""),
          ("zyr_ui_testkit", "framework/ui/testkit", "", "")],
     [("zyr_persons: links zyr_testsupport", "test code"),
      ("zyr_persons_tests: links zyr_ui_testkit", "UI layer zyr_ui")]),
    ("view source compiled into a data library",
     {}, [("zyr_persons", "registers/persons", "", "registers/persons/RsRes.cpp registers/persons/view/ResForm.cpp")],
     [("zyr_persons: compiles registers/persons/view/ResForm.cpp", "a file of zyr_persons_view")]),
    ("link cycle",
     {}, [("zyr_util", "framework/util", "zyr_util_text", ""), ("zyr_util_text", "framework/util", "zyr_util", "")],
     [("zyr_util_text: links zyr_util", "closes the link cycle zyr_util -> zyr_util_text -> zyr_util")]),
    ("link cycle closed by a link only handed on",
     {}, [("zyr_util", "framework/util", "PRIVATE zyr_util_text", ""),
          ("zyr_util_text", "framework/util", "INTERFACE zyr_util", "")],
     [("zyr_util_text: links zyr_util", "closes the link cycle zyr_util -> zyr_util_text -> zyr_util")]),
    ("include of a module not declared, beside a declared one and one the layer does not declare",
     RISK_INCLUDES, RISK_LINKS + [("zyr_risk", "risk", "zyr_data", "risk/RsRisk.cpp")],
     [("risk/RsRisk.cpp:3", "zyr_mapengine is not declared by zyr_risk: declare it"),
      ("risk/RsRisk.cpp:4", RISK_UNDECLARED)]),
    ("the same includes once the module is declared",
     RISK_INCLUDES, RISK_LINKS + [("zyr_risk", "risk", "zyr_data zyr_mapengine", "risk/RsRisk.cpp")],
     [("risk/RsRisk.cpp:4", RISK_UNDECLARED)]),
    ("include reachable only through a private link of a declared module",
     RISK_INCLUDES, RISK_LINKS + [("zyr_risk", "risk", "PRIVATE zyr_persons", "risk/RsRisk.cpp"),
                                  ("zyr_persons", "registers/persons", "zyr_data PRIVATE zyr_mapengine", "")],
     [("risk/RsRisk.cpp:3", "zyr_mapengine is not declared by zyr_risk"),
      ("risk/RsRisk.cpp:4", RISK_UNDECLARED)]),
    ("headers include for the library of their folder, test headers for its test program",
     {"stock/CMakeLists.txt": "zyr_module(zyr_stock DEPENDS zyr_core zyr_mapengine VIEW_USES zyr_mapengine_view)\n",
      "stock/view/SkladForm.h": '#include "stock/RsSklad.h"\n#include "maps/engine/view/MapView.h"\n',
      "stock/RsSklad.h": '#include "maps/engine/Layer.h"\n#include "framework/util/ZyrText.h"\n',
      "stock/tests/SkladRows.h": '#include "framework/util/ZyrText.h"\n',
      "maps/engine/Layer.h": "", "maps/engine/view/MapView.h": "", "framework/util/ZyrText.h": ""},
     [("zyr_stock", "stock", "zyr_mapengine PRIVATE zyr_util", ""), ("zyr_stock_view", "stock", "zyr_stock", ""),
      ("zyr_stock_tests", "stock", "zyr_stock", ""), ("zyr_mapengine", "maps/engine", "", ""),
      ("zyr_mapengine_view", "maps/engine", "zyr_mapengine", ""), ("zyr_util", "framework/util", "", "")],
     [("stock/view/SkladForm.h:2", "zyr_mapengine_view is not declared by zyr_stock_view"),
      ("stock/tests/SkladRows.h:1", "zyr_util is not declared by zyr_stock_tests")]),
    ("test-kit header included by a test program that links the kit's library, not the kit",
     {"framework/ui/tests/ZyrFormTest.cpp": '#include "framework/data/testkit/Fixture.h"\n',
      "framework/data/testkit/Fixture.h": ""},
     [("zyr_ui_tests", "framework/ui", "zyr_ui", "framework/ui/tests/ZyrFormTest.cpp"),
      ("zyr_ui", "framework/ui", "zyr_data", ""), ("zyr_data", "framework/data", "", ""),
      ("zyr_data_testkit", "framework/data/testkit", "zyr_data", "")],
     [("framework/ui/tests/ZyrFormTest.cpp:1", "zyr_data_testkit is not declared by zyr_ui_tests")]),
    ("entry points calling those of what they declare, through a layer without one",
     entry_tree(RISK_VIEW_CALLS, ["QelRegisterCodesTables"]), None, []),
    ("entry points missing a declared module's call, calling an undeclared one, and one nowhere defined",
     {**entry_tree(RISK_VIEW_CALLS[:1] + RISK_VIEW_CALLS[2:], ["QelRegisterCodesTables", "QelRegisterRiskTables"]),
      "stock/CMakeLists.txt":
          "# The stock of the warehouses.\nzyr_module(zyr_stock\n    VIEW_ENTRY QelRegisterStockModule)\n"},
     None, [("risk/view/RiskModule.cpp:3", "does not call QelRegisterRadeviModule, the entry point of zyr_radevi_view"),
            ("registers/radevi/view/RadeviModule.cpp:1", "calls QelRegisterRiskTables, the entry point of zyr_risk it"
                                                          " does not declare"),
            ("stock/CMakeLists.txt:2", "zyr_stock_view names the entry point QelRegisterStockModule, which no source"
                                       " defines")]),
    ("the shell naming the top module",
     {**entry_tree(RISK_VIEW_CALLS, ["QelRegisterCodesTables"]),
      "app/seed/Modules.cpp": SHELL_ENTRY_SOURCE % "    QelRegisterRiskModule();\n"}, None, []),
    ("the shell leaving the top module out",
     {**entry_tree(RISK_VIEW_CALLS, ["QelRegisterCodesTables"]), "app/seed/Modules.cpp": SHELL_ENTRY_SOURCE % ""},
     None, [("app/seed/Modules.cpp:1", "does not call QelRegisterRiskModule, the entry point of the top module"
                                       " zyr_risk_view")]),
    ("the shell naming a module below the top",
     {**entry_tree(RISK_VIEW_CALLS, ["QelRegisterCodesTables"]),
      "app/seed/Modules.cpp": SHELL_ENTRY_SOURCE % "    QelRegisterRiskModule();\n    QelRegisterRadeviModule();\n"},
     None, [("app/seed/Modules.cpp:1", "calls QelRegisterRadeviModule, the entry point of zyr_radevi_view, which"
                                       " zyr_risk_view declares")]),
    ("angle-bracket include of a module not declared",
     {"stock/RsSklad.cpp": "#include <QString>\n#include <maps/engine/Layer.h>\n", "maps/engine/Layer.h": ""},
     [("zyr_stock", "stock", "zyr_data", "stock/RsSklad.cpp"), ("zyr_data", "framework/data", "", ""),
      ("zyr_mapengine", "maps/engine", "", "")],
     [("stock/RsSklad.cpp:2", "zyr_mapengine is not declared by zyr_stock")]),
]


def write_links(path, targets):
    with open(path, "w", encoding="utf-8") as links:
        for name, folder, linked, sources in targets:
            kind = "EXECUTABLE" if name.endswith("_tests") else "STATIC_LIBRARY"
            own, handed_on, scope = [], [], "PUBLIC"
            for item in linked.split():
                if item in ("PUBLIC", "PRIVATE", "INTERFACE"):
                    scope = item
                    continue
                if scope != "INTERFACE":
                    own.append(item)
                if scope != "PRIVATE":
                    handed_on.append(item)
            links.write(f"{name} {kind} {folder}\n    links {' '.join(own)}\n    interface {' '.join(handed_on)}\n"
                        f"    sources {sources}\n")


def write_tree(root, files):
    for path, text in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as source:
            source.write(text)


ARCHITECTURE = "docs/Architecture.md"
PARAGRAPH = "What %s owns, in a sentence."
# The house's one contribution point, its header and a module that calls it; a file in each data layer but
# that of RADEVI, which is its view alone.
ARCHITECTURE_SOURCES = {
    "framework/data/ZyrRs.h": "#pragma once\nvoid ZyrRegisterRows(int nTable);\n",
    "risk/RiskTables.cpp": "void QelRegisterRiskTables()\n{\n    QelRegisterCodesTables();\n    ZyrRegisterRows(1);\n}\n",
    **{f"{folder}/Data.cpp": "" for folder in ("registers/ruian", "registers/persons", "registers/railway", "stock",
                                                "maps", "maps/engine")},
}
CONTRIBUTIONS = """## Contribution points

| what a module adds | registry | declared in | example |
| --- | --- | --- | --- |
| rows of a table | `ZyrRegisterRows` | `framework/data/ZyrRs.h` | `risk/RiskTables.cpp` |

"""


def read_architecture(root):
    with open(os.path.join(root, ARCHITECTURE), encoding="utf-8") as generated:
        return generated.read()


def write_architecture_parts(root):
    """Writes what the map keeps by hand into the generated map: the table and each module's paragraph."""
    text = read_architecture(root).replace("## Contribution points\n\n", CONTRIBUTIONS)
    text = re.sub(r"^(### `(\w+)`.*\n\n)", lambda heading: heading[1] + PARAGRAPH % heading[2] + "\n\n", text,
                  flags=re.M)
    write_tree(root, {ARCHITECTURE: text})


def run_script(*arguments):
    return subprocess.run([sys.executable, SCRIPT, *arguments], capture_output=True, text=True)


class CheckLayeringTest(unittest.TestCase):
    def test_reports_every_violation_and_nothing_else(self):
        for case, files, links, expected in CASES:
            with self.subTest(case), tempfile.TemporaryDirectory() as root:
                write_tree(root, {**DECLARATIONS, **files})
                arguments = [root]
                if links is not None:
                    arguments.append(os.path.join(root, "build", "layering-links.txt"))
                    os.makedirs(os.path.dirname(arguments[-1]))
                    write_links(arguments[-1], links)
                self.assertReports(run_script(*arguments), expected)

    def test_links_file_hands_on_public_links_only(self):
        """The links file CMake writes for a tree whose libraries link one another publicly and
        privately: a private link serves its linking library, not that library's users. The listing
        makes the targets by hand; the layers come from the declarations beside it, which it does not read."""
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {
                **DECLARATIONS,
                "CMakeLists.txt": f"""cmake_minimum_required(VERSION 3.25)
project(Fixture LANGUAGES CXX)
enable_testing()
add_library(zyr_data STATIC framework/data/ZyrRs.cpp framework/data/ZyrRs.h)
add_library(zyr_mapengine STATIC maps/engine/Layer.cpp maps/engine/Layer.h)
add_library(zyr_persons STATIC registers/persons/RsRes.cpp registers/persons/RsRes.h)
target_link_libraries(zyr_persons PUBLIC zyr_data PRIVATE zyr_mapengine)
add_library(zyr_risk_view INTERFACE)
target_link_libraries(zyr_risk_view INTERFACE zyr_persons)
add_executable(zyr_risk_view_tests risk/view/tests/RiskTest.cpp)
target_link_libraries(zyr_risk_view_tests PRIVATE zyr_risk_view)
include({LAYERING_CMAKE})
""",
                "framework/data/ZyrRs.cpp": "", "framework/data/ZyrRs.h": "", "maps/engine/Layer.cpp": "",
                "maps/engine/Layer.h": "",
                "registers/persons/RsRes.cpp": '#include "framework/data/ZyrRs.h"\n#include "maps/engine/Layer.h"\n',
                "risk/view/tests/RiskTest.cpp":
                    '#include "registers/persons/RsRes.h"\n#include "framework/data/ZyrRs.h"\n#include "maps/engine/Layer.h"\n',
                "registers/persons/RsRes.h": "",
            })
            build = os.path.join(root, "build")
            configure = subprocess.run(["cmake", "-G", "Ninja", "-S", root, "-B", build], capture_output=True, text=True)
            self.assertEqual(configure.returncode, 0, configure.stderr)
            links = os.path.join(build, "layering-links.txt")
            self.assertReports(run_script(root, links), [("risk/view/tests/RiskTest.cpp:3",
                                                          "zyr_mapengine is not declared by zyr_risk_view_tests")])

    def test_architecture_follows_the_declarations(self):
        """The map written from the declarations: every module with its folder, its entry points and what
        they call it, and an order in which every layer comes after all it declares, a module whose data
        layer holds no files shown by its view; the check passes on it once the hand-written parts are in
        and fails once a declaration changes."""
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {**DECLARATIONS, **entry_tree(RISK_VIEW_CALLS, ["QelRegisterCodesTables"]),
                              **ARCHITECTURE_SOURCES})
            written = run_script("--write-architecture", root)
            self.assertEqual(written.returncode, 0, written.stderr)
            text = read_architecture(root)
            self.assertIn("scripts/check-layering.py --write-architecture .", text.splitlines()[0])
            for heading, facts in [
                ("### `zyr_codes`: Codes", ["- folder `registers/codes/`", "`QelRegisterCodesTables` (data)",
                                            "`QelRegisterCodesRegister` (view)"]),
                ("### `zyr_radevi`: Radevi",
                 ["- folder `registers/radevi/`", "- data `zyr_radevi`: no files of its own\n"]),
                ("### `zyr_mapengine`\n", ["- folder `maps/engine/`", "- entry points: none"]),
                ("### `zyr_maps`\n", ["- folder `maps/`", "USES `zyr_mapengine`"]),
            ]:
                with self.subTest(heading):
                    section = text[text.index(heading):].split("\n\n### ")[0]
                    for fact in facts:
                        self.assertIn(fact, section)
            order = text[text.index("## Order"):].splitlines()
            steps = {name: number for number, line in enumerate(order) for name in re.findall(r"`(\w+)`", line)}
            stands_on = [("zyr_railway", "zyr_ruian"), ("zyr_maps", "zyr_mapengine"), ("zyr_stock", "zyr_persons"),
                         ("zyr_persons_view", "zyr_persons"), ("zyr_risk_view", "zyr_radevi_view"),
                         ("zyr_app", "zyr_seed"), ("zyr_core", "zyr_data")]
            for user, used in stands_on:
                with self.subTest(f"{user} after {used}"):
                    self.assertGreater(steps[user], steps[used])
            self.assertNotIn("zyr_radevi", steps)
            write_architecture_parts(root)
            checked = run_script("--check-architecture", root)
            self.assertEqual(checked.returncode, 0, checked.stdout)
            self.assertEqual(run_script("--write-architecture", root).returncode, 0)
            self.assertIn(PARAGRAPH % "zyr_ruian", read_architecture(root), "the paragraphs are kept")
            self.assertEqual(run_script("--check-architecture", root).returncode, 0, "the table is kept")
            write_tree(root, {"registers/ruian/CMakeLists.txt": "zyr_module(zyr_ruian DEPENDS zyr_core zyr_railway)\n"})
            checked = run_script("--check-architecture", root)
            self.assertEqual(checked.returncode, 1, checked.stdout)
            self.assertIn("run scripts/check-layering.py --write-architecture .", checked.stdout)

    def test_architecture_holds_the_paragraphs_and_the_contribution_points(self):
        """Each module's paragraph and the table of contribution points against the sources: a module
        without a paragraph, a registering function or member that the table does not name, a row whose
        header does not declare its names and a row whose example calls none of them each fail."""
        contribution_header = "framework/data/ZyrHooks.h"
        cases = [
            ("a module without its paragraph", {}, lambda text: text.replace(PARAGRAPH % "zyr_ruian" + "\n\n", ""),
             [("docs/Architecture.md:", "the module zyr_ruian has no paragraph")]),
            ("a library's registering function not in the table",
             {contribution_header: "#pragma once\nvoid ZyrRegisterHook(int nId);\nvoid ZyrRegisterAll();\n"}, None,
             [(f"{contribution_header}:2", "the contribution point ZyrRegisterHook is not in the table")]),
            ("a registering macro not in the table",
             {contribution_header: "#pragma once\n#define ZYR_REGISTER_HOOK(Class) ZyrAddRows(#Class)\n"}, None,
             [(f"{contribution_header}:2", "the contribution point ZYR_REGISTER_HOOK is not in the table")]),
            ("a module's static registering member not in the table",
             {"risk/view/WizQRisk.h": "#pragma once\nclass CWizQRisk\n{\npublic:\n"
                                      "    static void RegisterPage(int nId);\n};\n"}, None,
             [("risk/view/WizQRisk.h:5", "the contribution point CWizQRisk::RegisterPage is not in the table")]),
            ("a module's own registering function is not a point",
             {"risk/view/RiskPages.h": "#pragma once\nvoid QelRegisterRiskPages(int nFirst);\n"}, None, []),
            ("a row whose header does not declare its name", {contribution_header: "#pragma once\n"},
             lambda text: text.replace("`framework/data/ZyrRs.h` |", f"`{contribution_header}` |"),
             [("docs/Architecture.md:", f"the header {contribution_header} does not declare ZyrRegisterRows")]),
            ("a row whose example calls none of its names", {"risk/RiskTables.cpp": "void RegisterOwn();\n"}, None,
             [("docs/Architecture.md:", "the example risk/RiskTables.cpp calls none of ZyrRegisterRows")]),
            ("a row whose header is not there", {},
             lambda text: text.replace("`framework/data/ZyrRs.h` |", "`framework/data/ZyrGone.h` |"),
             [("docs/Architecture.md:", "the header framework/data/ZyrGone.h is not there")]),
        ]
        for case, files, edit, expected in cases:
            with self.subTest(case), tempfile.TemporaryDirectory() as root:
                write_tree(root, {**DECLARATIONS, **entry_tree(RISK_VIEW_CALLS, ["QelRegisterCodesTables"]),
                                  **ARCHITECTURE_SOURCES})
                self.assertEqual(run_script("--write-architecture", root).returncode, 0)
                write_architecture_parts(root)
                if edit:
                    write_tree(root, {ARCHITECTURE: edit(read_architecture(root))})
                write_tree(root, files)
                checked = run_script("--check-architecture", root)
                faults = [line for line in checked.stdout.splitlines() if not line.startswith("layering: OK")]
                self.assertEqual(len(faults), len(expected), checked.stdout)
                for (where, part), fault in zip(expected, faults):
                    self.assertTrue(fault.startswith(where), fault)
                    self.assertIn(part, fault)
                self.assertEqual(checked.returncode, 1 if expected else 0, checked.stdout)

    def test_a_layer_declared_before_what_it_names_fails_the_configuration(self):
        """A layer that names a project target whose folder comes later stops the configuration naming
        both; a target declared before it and one from outside the project pass."""
        for case, declared, named, error in [
            ("declared before", "zyr_codes", "zyr_codes Qt6::Core odbcinst", None),
            ("declared after", "zyr_codes", "zyr_codes zyr_ruian",
             "zyr_railway declares zyr_ruian, which is not declared before it"),
        ]:
            with self.subTest(case), tempfile.TemporaryDirectory() as root:
                write_tree(root, {"CMakeLists.txt": f"cmake_minimum_required(VERSION 3.20)\nproject(house NONE)\n"
                                                    f"include({DECLARED_CMAKE})\nadd_library({declared} INTERFACE)\n"
                                                    f"zyr_require_declared(zyr_railway {named})\n"})
                configure = subprocess.run(["cmake", "-S", root, "-B", os.path.join(root, "build")],
                                           capture_output=True, text=True)
                self.assertEqual(configure.returncode, 1 if error else 0, configure.stderr)
                if error:
                    self.assertIn(error, " ".join(configure.stderr.split()))

    def assertReports(self, result, expected):
        reported = [LOCATION.match(line) for line in result.stdout.splitlines()]
        if not expected:
            self.assertEqual(result.returncode, 0, result.stdout)
            self.assertIn("OK", result.stdout)
            return
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertNotIn(None, reported, result.stdout)
        self.assertCountEqual([match[1] for match in reported], [where for where, _ in expected])
        messages = {match[1]: match[2] for match in reported}
        for where, part in expected:
            self.assertIn(part, messages[where])


if __name__ == "__main__":
    unittest.main()
