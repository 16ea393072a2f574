"""Runs scripts/check-retired.py on small git trees and compares what it reports."""
import importlib.util
import os
import re
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "check-retired.py")
LOCATION = re.compile(r"^(\S+:\d+): (.*)$")

EMPTY_ERROR = ("empty error", "use a Czech text naming what failed")
PASTED_LIKE = ("pasted LIKE", "use SqlLike(column, typed, EZyrLike::")
SAVEPOINT = ("savepoint outside the transaction scope", "use CZyrTransactionScope")
SILENT_CATCH = ("silent database catch", "use ZyrLogFailure(where, e)")
MESSAGE_BOX = ("message-box flags", "use ZyrShowMessage/ZyrAsk")
OPEN_OR_FAIL = ("open or fail by hand", "use OpenOrThrow")
QUESTION_ICON = ("question without the question icon", "use EZyrMessage::Question")
CODE_WORDS = ("message in the code's words", "use the caption the user sees")
QUOTED_WHOLE = ("value quoted whole in a message", "use ZyrQuotedValue(value)")
CLASS_NAME = ("class name written twice", "use ZYR_REGISTER_VIEW_CLASS(Class)")
CONTROL_ID = ("control id defined again", "use its name in <module>/view/<Module>ControlIds.h")
HAND_LAYOUT = ("hand layout", "use a CZyrFormDecl")
OWN_NAMESPACE = ("test source outside its own namespace", "use the source's body after its includes in namespace {")
META_CAST = ("child found by a cast without a meta-object", "use FindChildOfClass<Class>(widget)")
MODULE_PART = ("module part named by the shell", "use a registration of the module's entry point")
SHEET_CAST = ("recordset cast in a sheet", "use Set() for the sheet's recordset")

# (case, files, expected [(location, (pattern, part of the message))])
CASES = [
    ("empty errors thrown and built, beside a real text and mere mentions",
     {"registers/persons/RsOsoby.cpp":
          "void F()\n"
          "{\n"
          "    ZyrThrowDbError(QString());\n"
          "    throw CDBException(SqlReturn::Error, QStringLiteral(\"HY000\"), 0, QStringLiteral(\"\"));\n"
          "    const CDBException e = ZyrDbError(u\"\"_s);\n"
          "    ZyrThrowDbError(QStringLiteral(\"Tabulka Osoby nelze uložit.\"));\n"
          "    // ZyrThrowDbError(QString()) once said nothing.\n"
          "    Log(\"ZyrThrowDbError(QString())\");\n"
          "}\n",
      "registers/persons/tests/RsOsobyTest.cpp": "const CDBException e = ZyrDbError(QString());\n"},
     [("registers/persons/RsOsoby.cpp:3", EMPTY_ERROR), ("registers/persons/RsOsoby.cpp:4", EMPTY_ERROR),
      ("registers/persons/RsOsoby.cpp:5", EMPTY_ERROR)]),
    ("LIKE pasted around a literal, beside whole patterns, comparisons and SqlLike's own",
     {"plan/view/KpFilter.cpp":
          "QString Terms(const QString& column, const QString& text)\n"
          "{\n"
          "    QString term = column + QStringLiteral(\" LIKE \") + SqlTextLiteral(u'%' + text + u'%');\n"
          "    term += u\" AND Naz LIKE '%\"_s + text + QStringLiteral(\"%'\");\n"
          "    term += column + QStringLiteral(\" LIKE \") +\n"
          "            QStringLiteral(\"'%\");\n"
          "    term += QStringLiteral(\" AND Ide LIKE 'A%' AND Kod = \") + SqlTextLiteral(text);\n"
          "    // column + \" LIKE \" + SqlTextLiteral('%' + text) was the old way.\n"
          "    if (m_strOperator == u\" LIKE \")\n"
          "        term += SqlLike(column, text, EZyrLike::Contains);\n"
          "    return term;\n"
          "}\n",
      "framework/data/ZyrSqlText.cpp":
          "QString SqlLike(const QString& c, const QString& t)\n{\n"
          "    return c + QStringLiteral(\" LIKE \") + SqlTextLiteral(t + u'%');\n}\n",
      "plan/tests/KpFilterTest.cpp": "Exec(u\"DELETE FROM Kp WHERE Naz LIKE '\"_s + prefix + u\"%'\"_s);\n"},
     [("plan/view/KpFilter.cpp:3", PASTED_LIKE), ("plan/view/KpFilter.cpp:4", PASTED_LIKE),
      ("plan/view/KpFilter.cpp:5", PASTED_LIKE)]),
    ("savepoints by hand in a module and its test, beside the scope's and the platform's own",
     {"measures/structure/TrMove.cpp":
          "void CTrMove::Exec()\n"
          "{\n"
          "    GetDatabase()->ExecuteSQL(QStringLiteral(\"SAVEPOINT krok\"));\n"
          "    const QString name = GetDatabase()->SetSavepoint();\n"
          "    GetDatabase()->RollbackToSavepoint(name);\n"
          "    // The move keeps a savepoint of its own: SAVEPOINT is the scope's.\n"
          "    ShowMessage(u\"Přesun se vrátil ke svému savepointu.\"_s);\n"
          "}\n",
      "measures/tests/MoveTest.cpp": "Exec(u\"RELEASE SAVEPOINT krok\"_s);\n",
      "framework/data/transaction/ZyrTransactionScope.cpp": "m_strName = m_database.SetSavepoint();\n",
      "framework/platform/db/Database.cpp": "RunControl(QStringLiteral(\"SAVEPOINT \") + name);\n",
      "framework/platform/tests/DatabaseTest.cpp": "const QString savepoint = Db().SetSavepoint();\n"},
     [("measures/structure/TrMove.cpp:3", SAVEPOINT), ("measures/structure/TrMove.cpp:4", SAVEPOINT),
      ("measures/structure/TrMove.cpp:5", SAVEPOINT), ("measures/tests/MoveTest.cpp:1", SAVEPOINT)]),
    ("silent database catches in code and tests, beside catches that log, pass the failure on or rethrow",
     {"plan/view/KpList.cpp":
          "bool Read()\n"
          "{\n"
          "    try { Load(); } catch (const CDBException&) {\n"
          "    }\n"
          "    try { Load(); } catch (const CDBException&) { return false; }\n"
          "    try {\n"
          "        Load();\n"
          "    } catch (const CDBException& e) {\n"
          "        // Shown by the recordset layer.\n"
          "        m_bRead = false;\n"
          "        return true;\n"
          "    }\n"
          "    try { Load(); } catch (CDBException &) { continue; }\n"
          "    try { Load(); } catch (const CDBException& e) { ZyrLogFailure(\"CKpList::Read\", e); }\n"
          "    try { Load(); } catch (const CDBException& e) { m_strError = e.m_strError; }\n"
          "    try { Load(); } catch (const CDBException&) { throw; }\n"
          "    try { Load(); } catch (const CDBException&) { if (m_bAsk) ZyrWarn(kFailed); }\n"
          "    try { Load(); } catch (const std::exception&) {}\n"
          "    Log(\"catch (const CDBException&) {}\");\n"
          "    return true;\n"
          "}\n",
      "plan/tests/KpListTest.cpp": "try {\n    list.Read();\n} catch (const CDBException&) {\n}\n"},
     [("plan/view/KpList.cpp:3", SILENT_CATCH), ("plan/view/KpList.cpp:5", SILENT_CATCH),
      ("plan/view/KpList.cpp:8", SILENT_CATCH), ("plan/view/KpList.cpp:13", SILENT_CATCH),
      ("plan/tests/KpListTest.cpp:3", SILENT_CATCH)]),
    ("message-box flags in a form and its test, beside the adapter, the flags' header and mere mentions",
     {"registers/sites/view/BudovyForm.cpp":
          "void Ask()\n"
          "{\n"
          "    ZyrMessageBox(kText, MB_OK | MB_ICONWARNING);\n"
          "    if (ZyrMessageBox(kQuestion, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)\n"
          "        return;\n"
          "    // Once MB_OKCANCEL.\n"
          "    Log(\"MB_ICONERROR\");\n"
          "    ZyrShowMessage(EZyrMessage::Warning, kText);\n"
          "}\n",
      "registers/sites/view/tests/BudovyFormTest.cpp": "EXPECT_EQ(box.flags, MB_OKCANCEL);\n",
      "framework/ui/dialogs/ZyrMessageBox.cpp": "if (flags & MB_ICONWARNING)\n    kind = EZyrMessage::Warning;\n",
      "framework/platform/MessageBoxIds.h": "inline constexpr unsigned MB_OK = 0x0000;\n"},
     [("registers/sites/view/BudovyForm.cpp:3", MESSAGE_BOX), ("registers/sites/view/BudovyForm.cpp:4", MESSAGE_BOX),
      ("registers/sites/view/tests/BudovyFormTest.cpp:1", MESSAGE_BOX)]),
    ("questions with another icon in a list and its test, beside questions with theirs, messages and mentions",
     {"framework/ui/lists/ListDelete.cpp":
          "void Ask()\n"
          "{\n"
          "    ZyrAsk(EZyrMessage::Warning, kText, EZyrButtons::YesNoCancel);\n"
          "    if (!ZyrAskYesNo(EZyrMessage::Plain,\n"
          "                     kQuestion))\n"
          "        return;\n"
          "    ZyrAskYesNo(EZyrMessage::Question, kQuestion);\n"
          "    ZyrShowMessage(EZyrMessage::Warning, kText);\n"
          "    // Once ZyrAsk(EZyrMessage::Warning, ...).\n"
          "    Log(\"ZyrAskYesNo(EZyrMessage::Plain, x)\");\n"
          "    command.AskYesNo(kText, EZyrDefaultButton::No, EZyrMessage::Error);\n"
          "}\n",
      "framework/ui/tests/ListDeleteTest.cpp": "ZyrAskYesNo(EZyrMessage::Warning, kQuestion);\n"},
     [("framework/ui/lists/ListDelete.cpp:3", QUESTION_ICON), ("framework/ui/lists/ListDelete.cpp:4", QUESTION_ICON),
      ("framework/ui/lists/ListDelete.cpp:11", QUESTION_ICON)]),
    ("messages naming columns, SQL and whole values in a form and its test, beside captions, the error prefix, "
     "a column read for the message and mentions",
     {"stock/view/StockForm.cpp":
          "void Check()\n"
          "{\n"
          "    ZyrWarn(QStringLiteral(\"Pole nAdresy není vyplněno!\"));\n"
          "    ShowMessage(u\"Chyba v podmínce WHERE \"_s + filter, EZyrMessage::Error);\n"
          "    ZyrWarn(QStringLiteral(\"Sklad '\") + m_strNazSkladu + QStringLiteral(\"' neexistuje!\"));\n"
          "    ZyrWarn(QStringLiteral(\"U důsledku '\") + QelRowText(rows, QStringLiteral(\"NazDusledku\")) +\n"
          "            QStringLiteral(\"' je uveden dopad!\"));\n"
          "    ZyrWarn(QStringLiteral(\"Sklad '\") + ZyrQuotedValue(m_strNazSkladu) + QStringLiteral(\"' chybí!\"));\n"
          "    ZyrShowMessage(EZyrMessage::Warning, QStringLiteral(\"[CStockForm::Check]:\\n\") + e.m_strError);\n"
          "    ZyrWarn(QStringLiteral(\"Verze QelZyr je nová.\\nPřejete si pokračovat?\"));\n"
          "    // ZyrWarn(\"Pole nAdresy\") once.\n"
          "    Log(QStringLiteral(\"SELECT nAdresy FROM Adresy\"));\n"
          "}\n",
      "stock/view/tests/StockFormTest.cpp": "ZyrWarn(QStringLiteral(\"Pole nAdresy\"));\n"},
     [("stock/view/StockForm.cpp:3", CODE_WORDS), ("stock/view/StockForm.cpp:4", CODE_WORDS),
      ("stock/view/StockForm.cpp:5", QUOTED_WHOLE), ("stock/view/StockForm.cpp:6", QUOTED_WHOLE)]),
    ("texts thrown or kept for a later box naming columns, SQL and whole values, beside the catching layer's place, a "
     "Czech sentence with the driver's text after it and a test's fixture",
     {"measures/structure/TrDelHrany.cpp":
          "void Delete()\n"
          "{\n"
          "    ZyrThrowDbError(QStringLiteral(\"Tabulka AnHrany nelze otevřít !\"));\n"
          "    throw ZyrDbError(u\"Chyba v podmínce WHERE \"_s + condition);\n"
          "    ZyrThrowDbError(QStringLiteral(\"Hranu '\") + rows.m_strNazAnHrany + QStringLiteral(\"' nelze uložit !\"));\n"
          "    SetErrorText(QStringLiteral(\"Sloupec nOrgZdr je prázdný !\"));\n"
          "    ZyrThrowDbError(ZyrPrefixError(\"CTrDelHrany::Delete\", QStringLiteral(\"Hranu nelze smazat !\")));\n"
          "    ZyrThrowDbError(QStringLiteral(\"Hrany úkolu se nepodařilo smazat !\\n\") + database.GetSqlError());\n"
          "    ZyrThrowShownError(QStringLiteral(\"Hranu '\") + ZyrQuotedValue(rows.m_strNazAnHrany) + u\"' nelze uložit\"_s);\n"
          "}\n",
      "measures/structure/tests/TrDelHranyTest.cpp": "ZyrThrowDbError(QStringLiteral(\"Tabulka AnHrany\"));\n"},
     [("measures/structure/TrDelHrany.cpp:3", CODE_WORDS), ("measures/structure/TrDelHrany.cpp:4", CODE_WORDS),
      ("measures/structure/TrDelHrany.cpp:5", QUOTED_WHOLE), ("measures/structure/TrDelHrany.cpp:6", CODE_WORDS)]),
    ("a message's words kept in a constant of the file and naming a column, beside a constant the message only quotes "
     "as a value and one in Czech words",
     {"risk/threats/ThreatCheck.cpp":
          "namespace {\n"
          "inline constexpr char kThreatMissing[] = \"Záznam tabulky \"\n"
          "                                         \"AnOhrozeni chybí !\";\n"
          "const QString kKeySetting = QStringLiteral(\"UpdateKey\");\n"
          "inline constexpr char kThreatGone[] = \"Hrozba už neexistuje !\";\n"
          "}\n"
          "void Check()\n"
          "{\n"
          "    ZyrThrowDbError(QString::fromUtf8(kThreatMissing));\n"
          "    ZyrWarn(QStringLiteral(\"V nastavení chybí klíč %1 !\").arg(kKeySetting));\n"
          "    ZyrWarn(QString::fromUtf8(kThreatGone));\n"
          "}\n"},
     [("risk/threats/ThreatCheck.cpp:3", CODE_WORDS)]),
    ("opens that fail by hand, a helper of one's own and a second name, beside the two documented reactions",
     {"risk/evaluation/TrRizHodn.cpp":
          "namespace {\n"
          "void OpenOrFail(CZyrRecordset& rows)\n"
          "{\n"
          "    if (!rows.Open())\n"
          "        ZyrThrowDbError(QStringLiteral(\"Nepodařilo se otevřít tabulku.\"));\n"
          "}\n"
          "template <typename Rs> void OpenAll(Rs& rows)\n"
          "{\n"
          "    rows.OpenOrThrow();\n"
          "}\n"
          "void OpenSorted(CZyrRecordset& rows, const QString& sort)\n"
          "{\n"
          "    rows.SetSort(sort);\n"
          "    rows.OpenOrThrow();\n"
          "}\n"
          "} // namespace\n"
          "bool CTrRizHodn::Exec()\n"
          "{\n"
          "    if (!m_pRows->Open())\n"
          "        ZyrThrowShownError();\n"
          "    if (!rows.Open())\n"
          "        throw CUserException();\n"
          "    if (!rows.Open()) {\n"
          "        ShowMessage(kOpenFailure, EZyrMessage::Error);\n"
          "        return false;\n"
          "    }\n"
          "    if (!rows.Open())\n"
          "        return false;\n"
          "    rows.OpenOrThrow();\n"
          "    if (ok) {\n"
          "        rows.OpenOrThrow();\n"
          "    }\n"
          "    // if (!rows.Open()) ZyrThrowShownError(); is what OpenOrThrow does.\n"
          "    return true;\n"
          "}\n",
      "risk/tests/RizHodnTest.cpp": "if (!rows.Open())\n    ZyrThrowShownError();\n",
      "framework/data/recordset/ZyrRecordsetOpen.cpp":
          "void CZyrRecordset::OpenOrThrow()\n{\n    if (!Open())\n        ZyrThrowShownError();\n}\n"},
     [("risk/evaluation/TrRizHodn.cpp:2", OPEN_OR_FAIL), ("risk/evaluation/TrRizHodn.cpp:7", OPEN_OR_FAIL),
      ("risk/evaluation/TrRizHodn.cpp:19", OPEN_OR_FAIL), ("risk/evaluation/TrRizHodn.cpp:21", OPEN_OR_FAIL),
      ("risk/evaluation/TrRizHodn.cpp:23", OPEN_OR_FAIL), ("risk/tests/RizHodnTest.cpp:1", OPEN_OR_FAIL)]),
    ("classes registered under their own names written out, beside the declaration, another name and a test's blank",
     {"plan/view/PlanModule.cpp":
          "void QelRegisterPlanModule()\n"
          "{\n"
          "    ZyrRegisterViewClass(QStringLiteral(\"CKpForm\"), [] { return new CKpForm; });\n"
          "    ZyrRegisterRecordsetClass(u\"CRsKp\"_s,\n"
          "                              ZyrRecordsetClassOf<CRsKp>());\n"
          "    ZyrRegisterViewClass(u\"CKpForm\"_s, [] { return new CKpFormAdd; });\n"
          "    ZyrRegisterRecordsetClass(QStringLiteral(\"CRsUzle\"), ZyrRecordsetClassOf<CQelRsUzle>());\n"
          "    ZyrRegisterReportset(u\"CKpReport\"_s, [] { return std::make_unique<CKpReport>(); });\n"
          "    ZyrRegisterReportset(u\"CKpListReport\"_s, [] { return std::make_unique<CQelListReport>(4); });\n"
          "    ZYR_REGISTER_VIEW_CLASS(CKpList);\n"
          "    // ZyrRegisterViewClass(u\"CKpList\"_s, [] { return new CKpList; }) wrote the name twice.\n"
          "}\n",
      "plan/view/tests/KpFormTest.cpp":
          "ZyrRegisterViewClass(u\"CKpForm\"_s, {});\n"
          "ZyrRegisterRecordsetClass(u\"CRsKp\"_s, ZyrRecordsetClassOf<CRsKp>());\n"},
     [("plan/view/PlanModule.cpp:3", CLASS_NAME), ("plan/view/PlanModule.cpp:4", CLASS_NAME),
      ("plan/view/PlanModule.cpp:8", CLASS_NAME), ("plan/view/tests/KpFormTest.cpp:2", CLASS_NAME)]),
    ("control ids defined in a form, a page and tests, beside the ids headers, layouts, templates, widths and fixtures",
     {"registers/organisations/view/cooperation/OrgSpolForm.h":
          "class COrgSpolForm : public CEntityForm<CRsOrgSouc>\n"
          "{\n"
          "public:\n"
          "    static constexpr int kNazOrg = 7286;\n"
          "    static constexpr int kDialog = 8215;\n"
          "    static constexpr int kCapNazOrg = 4514;\n"
          "    static constexpr int kFirstFocus = kNazOrg;\n"
          "    // static constexpr int kPickOrg = 7673; was the picker.\n"
          "};\n",
      "registers/persons/view/search/WizQDzOsoby.cpp":
          "namespace {\n"
          "constexpr int kPrijmeni = 7836;\n"
          "constexpr int kTplContracts = 9130;\n"
          "constexpr int kFixture = 9301;\n"
          "const QString kText = u\"constexpr int kIco = 6434;\"_s;\n"
          "} // namespace\n",
      "plan/generation/view/TrWizWrdKpThreats.cpp": "constexpr int kWidthName = 6000;\nconstexpr int kIdeAnPrj = 6442;\n",
      "plan/view/tests/WizQKpObjTest.cpp": "constexpr int kNazKp = 7239;\nconstexpr int kRows = 20;\n",
      "query/view/testkit/WizQPageTestSupport.h": "    static constexpr int kPageMapWizardNext = 8436;\n",
      "registers/organisations/view/OrganisationsControlIds.h": "inline constexpr int kNazOrgVys = 7332;\n",
      "product/core/ids/QelControlIds.h": "inline constexpr int kNazOrg = 7286;\n",
      "product/core/ids/QelCommandIds.h": "inline constexpr int kCmdShowInMap = 7000;\n",
      "registers/organisations/RsOrg.cpp": "constexpr int kBulk = 7000;\n",
      "framework/ui/tests/ZyrComboBoxTest.cpp": "constexpr int kOrg = 7101;\n",
      "product/entity/testkit/ComboMemberTest.h": "    static constexpr int kCombo = 7501;\n"},
     [("registers/organisations/view/cooperation/OrgSpolForm.h:4", CONTROL_ID),
      ("registers/persons/view/search/WizQDzOsoby.cpp:2", CONTROL_ID),
      ("plan/generation/view/TrWizWrdKpThreats.cpp:2", CONTROL_ID), ("plan/view/tests/WizQKpObjTest.cpp:1", CONTROL_ID)]),
    ("a page and a dialog laid out in a module's view folder, beside the framework's builder, the shell and tests",
     {"risk/view/threats/CopyDialog.cpp":
          "CCopyDialog::CCopyDialog()\n"
          "{\n"
          "    auto* layout = new QVBoxLayout(this);\n"
          "    QFormLayout names;\n"
          "    layout->addWidget(new QLabel(QStringLiteral(\"Původní název:\")));\n"
          "    names.addRow(QStringLiteral(\"Nový název:\"), edit);\n"
          "    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes);\n"
          "    m_pEdit->setGeometry(QRect(4, 4, 120, 20));\n"
          "    // new QVBoxLayout(this) and addWidget were the old way.\n"
          "    for (QFormLayout* form : findChildren<QFormLayout*>())\n"
          "        form->setRowVisible(0, false);\n"
          "}\n",
      "framework/ui/forms/ZyrFormBuilder.cpp": "auto* line = new QHBoxLayout;\nline->addWidget(first);\n",
      "app/ZyrMultiDocTemplate.cpp": "splitter->insertWidget(0, upper);\n",
      "risk/view/tests/CopyDialogTest.cpp": "auto* layout = new QVBoxLayout(&host);\n"},
     [("risk/view/threats/CopyDialog.cpp:3", HAND_LAYOUT), ("risk/view/threats/CopyDialog.cpp:4", HAND_LAYOUT),
      ("risk/view/threats/CopyDialog.cpp:5", HAND_LAYOUT), ("risk/view/threats/CopyDialog.cpp:6", HAND_LAYOUT),
      ("risk/view/threats/CopyDialog.cpp:7", HAND_LAYOUT), ("risk/view/threats/CopyDialog.cpp:8", HAND_LAYOUT)]),
    ("literals that hold quotes, comment marks and raw text, and a digit separator, hide nothing and invent nothing",
     {"query/view/pages/WizQTerms.cpp":
          "const QString a = QStringLiteral(\"it's \\\"quoted\\\" // not a comment\");\n"
          "const long big = 1'000'000;\n"
          "const QString raw = uR\"(MB_OK \" } catch (const CDBException&) {})\";\n"
          "const char c = '\\'';\n"
          "/* MB_OK\n   ZyrThrowDbError(QString()) */ ZyrMessageBox(a, MB_OK);\n"},
     [("query/view/pages/WizQTerms.cpp:6", MESSAGE_BOX)]),
    ("a tree without any", {"stock/RsSklad.cpp": "void F()\n{\n    rows.OpenOrThrow();\n}\n"}, []),
    ("children looked up by Qt's cast, for classes with a meta-object of their own, without one, and not ours",
     {"framework/ui/lists/ZyrListView.h": "class CZyrListView : public QTableView\n{\npublic:\n    int m_nRows;\n};\n",
      "framework/ui/controls/ZyrButton.h": "class CZyrButton : public QPushButton\n{\n    Q_OBJECT\n};\n",
      "app/tests/ListTest.cpp":
          "auto* list = frame->findChild<CZyrListView*>();\n"
          "auto lists = frame->findChildren< CZyrListView * >();\n"
          "auto* button = frame->findChild<CZyrButton*>();\n"
          "auto* table = frame->findChild<QTableView*>();\n"
          "// findChild<CZyrListView*> took any table.\n"},
     [("app/tests/ListTest.cpp:1", META_CAST), ("app/tests/ListTest.cpp:2", META_CAST)]),
    ("test sources with their body in their own namespace, without it, with a case after it, and a support source",
     {"registers/persons/tests/OsobyTest.cpp":
          "#include <gtest/gtest.h>\n\nnamespace {\nnamespace ZYR_UNITY_ID {\n\nint Rows() { return 1; }\n\n"
          "TEST(OsobyTest, Counts)\n{\n    EXPECT_EQ(Rows(), 1);\n}\n\n} // namespace ZYR_UNITY_ID\n} // namespace\n",
      "registers/persons/tests/FunkceTest.cpp":
          "#include <gtest/gtest.h>\n\nnamespace {\nint Rows() { return 1; }\n} // namespace\n\n"
          "TEST(FunkceTest, Counts)\n{\n    EXPECT_EQ(Rows(), 1);\n}\n",
      "registers/persons/tests/OrgTest.cpp":
          "#include <gtest/gtest.h>\n\nnamespace {\nnamespace ZYR_UNITY_ID {\n\nint Rows() { return 1; }\n\n"
          "} // namespace ZYR_UNITY_ID\n} // namespace\n\nTEST(OrgTest, Counts)\n{\n    EXPECT_EQ(Rows(), 1);\n}\n",
      "registers/persons/tests/PersonFixture.cpp": "#include \"PersonFixture.h\"\n\nint PersonRows() { return 1; }\n"},
     [("registers/persons/tests/FunkceTest.cpp:1", OWN_NAMESPACE), ("registers/persons/tests/OrgTest.cpp:1", OWN_NAMESPACE)]),
    ("recordsets cast in sheets, their tests too, beside other casts, declarations, mentions and casts elsewhere",
     {"sheets/view/sites/ExcelTableQelPracovSpoje.cpp":
          "CRsPracov& WorkplaceOf(CRsSpoje& contacts)\n"
          "{\n"
          "    auto* group = dynamic_cast<const CRsEvidInventSkup *>(set.m_pEvidInventSkup);\n"
          "    auto& own = static_cast<CRsSpoje&>(*this->m_pRecordset);\n"
          "    CZyrRecordset* same = reinterpret_cast<CZyrRecordset*>(m_pRecordset);\n"
          "    CRsOsoby* person = (CRsOsoby*)contacts.m_pOsoby;\n"
          "    return static_cast<CRsPracov&>(*contacts.m_pPracov);\n"
          "}\n"
          "void Store(CRsSpoje&) override;\n"
          "const auto keep = [](const CRsSpoje& set) { return set.m_nSpoje; };\n"
          "CZyrTransaction* command = static_cast<CExcelExchange*>(GetExchange())->GetCommand();\n"
          "const int key = static_cast<int>(m_pRecordset->GetKey());\n"
          "for (CZyrRecordset* lookup : {static_cast<CZyrRecordset*>(set.m_pOrg), set.m_pPracov.get()})\n"
          "// static_cast<CRsPracov&>(*contacts.m_pPracov) was the way.\n"
          "Log(\"static_cast<CRsPracov&>\");\n",
      "sheets/view/stock/tests/EvidDoklSheetTest.cpp": "const auto& set = static_cast<const CRsEvidDokl&>(*rows);\n",
      "stock/operations/view/TrEvidPlanDokl.cpp": "static_cast<CRsEvidInventSkup&>(*document.m_pEvidInventSkup);\n"},
     [("sheets/view/sites/ExcelTableQelPracovSpoje.cpp:3", SHEET_CAST),
      ("sheets/view/sites/ExcelTableQelPracovSpoje.cpp:4", SHEET_CAST),
      ("sheets/view/sites/ExcelTableQelPracovSpoje.cpp:5", SHEET_CAST),
      ("sheets/view/sites/ExcelTableQelPracovSpoje.cpp:6", SHEET_CAST),
      ("sheets/view/sites/ExcelTableQelPracovSpoje.cpp:7", SHEET_CAST),
      ("sheets/view/stock/tests/EvidDoklSheetTest.cpp:1", SHEET_CAST)]),
    ("module classes and columns by string in the shell, beside the shell's, the framework's and a test's own",
     {"stock/CMakeLists.txt": "zyr_module(zyr_stock\n           VIEW_ENTRY QelRegisterStockModule\n           DEPENDS zyr_core)\n",
      "framework/util/CMakeLists.txt": "# A library, not a zyr_module(...).\nzyr_library(zyr_util)\n",
      "stock/documents/RsEvidDoklPri.h":
          "class CRsEvidDoklPri final : public CZyrDynCreate<CRsEvidDoklPri, CRsBase>\n{\n};\n"
          "class CTrDeclaredOnly;\n",
      "stock/checks/TrZepoCheck.h": "struct CTrZepoCheck\n{\n    bool Execute();\n};\n",
      "stock/documents/RsEvidDokl.cpp":
          "void CRsEvidDokl::DoFieldExchange()\n{\n    AddColumn(QStringLiteral(\"DatEvidDokl\"), &m_DatEvidDokl);\n"
          "    AddGuidColumn(QStringLiteral(\"gUzlu\"), &m_gUzlu);\n}\n",
      "stock/view/StockModule.cpp": "const SQelCommandRunnerRow runners[] = {{u\"CTrZepoCheck\", RunZepoCheck}};\n",
      "stock/view/StockFrames.cpp":
          "ZyrRegisterFrameClasses({{.name = QStringLiteral(\"CZepoCheckListFrame\"), .layout = L::List}});\n",
      "product/entity/ZyrFrameClass.cpp":
          "ZyrRegisterFrameClasses({{.name = QStringLiteral(\"CBaseListFrame\"), .layout = L::List}});\n",
      "stock/tests/FixtureRows.h": "class CFixtureRows\n{\n};\n",
      "framework/data/system/RsUzle.cpp": "AddGuidColumn(QStringLiteral(\"gUzlu\"), &m_gUzlu);\n",
      "app/seed/TrWizCreasql.h": "class CTrWizCreasql\n{\n};\n",
      "app/QelMainTreeContent.cpp":
          "void AddStockYearItems()\n"
          "{\n"
          "    auto years = NewRecordset(u\"CRsEvidDoklPri\");\n"
          "    years->SetSort(QStringLiteral(\"{fn YEAR(DatEvidDokl)} DESC\"));\n"
          "    Run(QStringLiteral(\"CTrZepoCheck\"));\n"
          "    nodes.SetFilter(QStringLiteral(\"gUzlu = \") + guid);\n"
          "    Run(u\"CTrWizCreasql\");\n"
          "    Run(u\"CTrDeclaredOnly\");\n"
          "    Run(u\"CFixtureRows\");\n"
          "    // u\"CRsEvidDoklPri\" was named here.\n"
          "    Log(u\"CRsEvidDoklPri rows\");\n"
          "    Open(QStringLiteral(\"CZepoCheckListFrame\"));\n"
          "    Open(QStringLiteral(\"CBaseListFrame\"));\n"
          "}\n",
      "app/seed/QelDbMigrations.cpp":
          "const QString condition = QStringLiteral(\"DatEvidDokl IS NOT NULL\");\nRun(u\"CTrZepoCheck\");\n",
      "app/tests/BaseFormRouterTest.cpp": "QelReplaceCommandClass(u\"CTrZepoCheck\"_s, nullptr);\n"},
     [("app/QelMainTreeContent.cpp:3", MODULE_PART), ("app/QelMainTreeContent.cpp:4", MODULE_PART),
      ("app/QelMainTreeContent.cpp:5", MODULE_PART), ("app/QelMainTreeContent.cpp:12", MODULE_PART),
      ("app/seed/QelDbMigrations.cpp:2", MODULE_PART)]),
]


def write_tree(root, files):
    for path, text in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as source:
            source.write(text)
    # The checker reads what git tracks; an untracked file is no source of the tree.
    with open(os.path.join(root, "notes.cpp"), "w", encoding="utf-8") as untracked:
        untracked.write("ZyrThrowDbError(QString());\n")
    subprocess.run(["git", "init", "-q", root], check=True)
    subprocess.run(["git", "-C", root, "add", "--", *files], check=True)


def load_checker():
    spec = importlib.util.spec_from_file_location("check_retired", SCRIPT)
    checker = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(checker)
    return checker


class CheckRetiredTest(unittest.TestCase):
    def test_reports_every_occurrence_and_nothing_else(self):
        for case, files, expected in CASES:
            with self.subTest(case), tempfile.TemporaryDirectory() as root:
                write_tree(root, files)
                result = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
                self.assertReports(result, expected)

    def test_an_interim_allowance_holds_its_count_and_no_more(self):
        """A file listed with a count passes with as many lines and reports them all with one more."""
        checker = load_checker()
        flags = next(row for row in checker.RETIRED if row.name == MESSAGE_BOX[0])
        checker.RETIRED = [flags._replace(interim={"app/QelAboutDlg.cpp": 2})]
        for lines, expected in [(1, []), (2, []), (3, ["app/QelAboutDlg.cpp:1", "app/QelAboutDlg.cpp:2",
                                                       "app/QelAboutDlg.cpp:3"])]:
            with self.subTest(lines=lines), tempfile.TemporaryDirectory() as root:
                write_tree(root, {"app/QelAboutDlg.cpp": "ZyrMessageBox(kText, MB_OK | MB_ICONWARNING);\n" * lines,
                                  "app/QelDocManager.cpp": "ZyrMessageBox(kText, MB_OK);\n"})
                reported = list(checker.check(root))
                self.assertEqual([line.split(": ")[0] for line in reported],
                                 expected + ["app/QelDocManager.cpp:1"], reported)
                for line in reported[: len(expected)]:
                    self.assertIn("(3 lines here, 2 allowed until its branch lands)", line)

    def assertReports(self, result, expected):
        if not expected:
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            self.assertIn("OK", result.stdout)
            return
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        reported = [LOCATION.match(line) for line in result.stdout.splitlines()]
        self.assertNotIn(None, reported, result.stdout)
        self.assertCountEqual([match[1] for match in reported], [where for where, _ in expected], result.stdout)
        messages = {match[1]: match[2] for match in reported}
        for where, (pattern, replacement) in expected:
            self.assertTrue(messages[where].startswith(f"{pattern}: {replacement}"), messages[where])


if __name__ == "__main__":
    unittest.main()
