#include "exchange/transfer/view/tests/WizPrenTest.h"
#include "exchange/view/ExchangeControlIds.h"
#include "product/core/ids/QelControlIds.h"

#include <QDir>
#include <QScopeGuard>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;
using namespace WizPrenTesting;

// Where an export goes: the workbook exchange, the transfer file with its note, and the server.
class WizPrenExportTest : public WizPrenTest
{
};

// The workbook road through the command: the ticked sheets of both pages in the order of the
// exchange with the conditions of the stock documents go to the workbook exchange with the node
// and the processor, whose summary the command reports; no transfer file is written.
TEST_P(WizPrenExportTest, TheWorkbookExportHandsTheTickedSheetsOverAndWritesNoFile)
{
    SeedPlans();
    struct Sheet
    {
        int number;
        QString condition;
        // Lets whole vectors of sheets be compared with one EXPECT_EQ, order included.
        bool operator==(const Sheet&) const = default;
    };
    struct Case
    {
        const char* name;
        bool tpkv;
        std::function<void(CWizPren&)> steps;
        long node;
        long processor;
        std::vector<Sheet> sheets;
    };
    // A click toggles a check box, so each box is named once and is expected to start unticked.
    const auto tick = [](QWidget& page, std::initializer_list<int> boxes) {
        for (const int box : boxes)
            Button(page, box)->click();
    };
    // Each ticked box gives one sheet: four and two boxes make the six sheets of the general
    // edition, one and two make the three of the TPKV edition. In the second case no node is
    // chosen, hence -1 for node and processor, and the typed "P-01" and "A" turn into the
    // conditions of sheets 33 and 32.
    const Case cases[] = {
        {"general edition",
         false,
         [&](CWizPren& sheet) {
             Next(sheet);
             Button(sheet.m_pageSelExp, 7903)->click();
             Next(sheet);
             // A failed ASSERT leaves only this lambda; the caller still goes on to Finish and to
             // its own checks.
             ASSERT_EQ(ActivePage(sheet), 8451);
             Choose(sheet.m_pageXls, kNodeControl, u"Obec Lhota"_s);
             tick(sheet.m_pageXls, {6851, 6090, 6863, 6853});
             Grab(sheet);
             Next(sheet);
             ASSERT_EQ(ActivePage(sheet), 8611);
             // The organisation is chosen before its processor; only the two together narrow the
             // threats, here to processor 32.
             Choose(sheet.m_pageXls2, kNazOrg, u"Obecní úřad Lhota"_s);
             Choose(sheet.m_pageXls2, kNazZpr, u"Starosta"_s);
             // 6851 was ticked on the first page too; the same number is a separate box on each
             // page.
             tick(sheet.m_pageXls2, {6859, 6851});
             Grab(sheet);
         },
         2,
         32,
         {{1, QString()}, {18, QString()}, {1002, QString()}, {17, QString()}, {20, QString()}, {28, QString()}}},
        {"TPKV edition",
         true,
         [&](CWizPren& sheet) {
             Next(sheet);
             Button(sheet.m_pageSelExpTpkv, 7902)->click();
             Next(sheet);
             ASSERT_EQ(ActivePage(sheet), 8451);
             tick(sheet.m_pageXls, {6849});
             Next(sheet);
             ASSERT_EQ(ActivePage(sheet), 8702);
             tick(sheet.m_pageXls3, {kZepo, kDatSitDo});
             Edit(sheet.m_pageXls3, kReceiptIdent)->setText(u"P-01"_s);
             Edit(sheet.m_pageXls3, kPartie)->setText(u"A"_s);
             Grab(sheet);
         },
         -1,
         -1,
         {{14, QString()}, {33, u"KodEvidDokl = 0 AND IdeEvidDokl = 'P-01'"_s}, {32, u"Partie = 'A'"_s}}},
    };
    // Designation 2 is a QMT node, where the last TPKV page offers the ZEPO box that the second
    // case ticks.
    m_shell.m_pContext->m_nDesignation = 2;
    // Taken before the runs, so that any file an export leaves in the folder shows up as a
    // difference.
    const QStringList files = QDir(m_folder.path()).entryList(QDir::Files);
    std::vector<CTrWizPrenWorkbook> runs;
    // Stands in for the workbook exchange: it keeps a copy of each request and returns the summary
    // that the command is expected to show in a box.
    CTrWizPren::SetWorkbookExchange([&runs](const CTrWizPrenWorkbook& run) {
        runs.push_back(run);
        return u"Sešit vytvořen"_s;
    });
    // The exchange is installed statically and its lambda refers to the local runs, so it has to
    // be removed even when an ASSERT leaves the test early.
    const auto uninstall = qScopeGuard([] { CTrWizPren::SetWorkbookExchange({}); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_pEdition->m_bTpkv = c.tpkv;
        Product().m_messages.m_messages.clear();
        runs.clear();
        CTrWizPrenChoice seen;
        EXPECT_TRUE(RunCommand(
            [&](CWizPren& sheet) {
                c.steps(sheet);
                Finish(sheet);
                // Copied while the sheet is still at hand, because the sheet belongs to the
                // command and is only lent to this lambda.
                seen = sheet.GetChoice();
            },
            Path(u"sender.txt"_s)));
        EXPECT_EQ(seen.exportMode, 3);
        EXPECT_EQ(seen.excelNode, c.node);
        EXPECT_EQ(seen.excelProcessor, c.processor);
        // Reduces the sheets to number and condition, the two values the cases state.
        std::vector<Sheet> sheets;
        for (const CTrWizPrenChoice::SExcelSheet& sheet : seen.excelSheets)
            sheets.push_back({sheet.number, sheet.condition});
        EXPECT_EQ(sheets, c.sheets);
        // Exactly one request per export; fatal, because front() on an empty vector is undefined.
        ASSERT_EQ(runs.size(), 1u);
        const CTrWizPrenWorkbook& run = runs.front();
        EXPECT_EQ(run.mode, CTrWizPrenWorkbook::EMode::Export);
        EXPECT_EQ(run.node, c.node);
        EXPECT_EQ(run.processor, c.processor);
        std::vector<Sheet> handed;
        for (const CTrWizPrenChoice::SExcelSheet& sheet : run.sheets)
            handed.push_back({sheet.number, sheet.condition});
        EXPECT_EQ(handed, c.sheets);
        EXPECT_EQ(Boxes(), QStringList{u"Sešit vytvořen"_s});
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), files);
    }
}

// The note and caption of the file page by the export, and the property caption of the TPKV type page.
TEST_P(WizPrenExportTest, TheFilePageProposesTheNoteAndShowsTheProfileOfTheExport)
{
    struct Case
    {
        const char* name;
        int mode;
        int kind;
        int group;
        QString note;
        QString caption;
    };
    // Modes 6 and 7 replace the old note: mode 7 with kind 5 and department MO proposes "Rezort:
    // MO", and mode 6 empties it. In the other modes the old note stays, and the note column of
    // the case is not used.
    const Case cases[] = {
        {"whole database", 0, 0, 0, QString(), u"Celá databáze"_s},
        {"resources of the own node", 4, 0, 2, QString(), u"Zdroje"_s},
        {"departmental property", 7, 5, 0, u"Rezort: MO"_s,
         u"Majetek TPKV pro rezort bez osobních údajů ze všech uzlů"_s},
        {"orders of the logistics department", 7, 7, 0, u"Pobočka: "_s, u"Příkazy ZUKA"_s},
        {"own node without personal data", 6, 0, 0, QString(), u"Celý vlastní uzel bez osobních údajů"_s},
        {"Excel tables", 3, 0, 0, QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTrWizPrenChoice choice = Choice(8447);
        choice.exportMode = c.mode;
        choice.kind = c.kind;
        choice.dataGroup = c.group;
        choice.department = u"MO"_s;
        choice.note = u"stará poznámka"_s;
        CWizPren sheet;
        sheet.Open(choice);
        EXPECT_EQ(Edit(sheet.m_pageExpPop, kPopisGroup)->text(),
                  c.mode == 6 || c.mode == 7 ? c.note : u"stará poznámka"_s);
        EXPECT_EQ(Edit(sheet.m_pageExpPop, kCaptionWizPrenExpPop)->text(), c.caption);
    }
    // The designation decides both the caption of the first option and the kind that it exports: 0
    // gives kind 3, 2 gives kind 6 and 5 gives kind 8, all in mode 7.
    for (const auto& [designation, caption] :
         {std::pair{0, u"Export pro TPKV (majetek TPKV bez osobních údajů ze všech uzlů)"_s},
          std::pair{2, u"Export pro TPKV (QMT majetek TPKV bez osobních údajů ze všech uzlů)"_s},
          std::pair{5, u"Export pro TPKV (majetek OSS)"_s}}) {
        SCOPED_TRACE(designation);
        m_shell.m_pContext->m_nDesignation = designation;
        m_pEdition->m_bTpkv = true;
        CWizPren sheet;
        sheet.Open(Choice(8639));
        EXPECT_EQ(Button(sheet.m_pageSelExpTpkv, kFirstOption)->text(), caption);
        Next(sheet);
        EXPECT_EQ(sheet.GetChoice().exportMode, 7);
        EXPECT_EQ(sheet.GetChoice().kind, designation == 2 ? 6 : designation == 5 ? 8 : 3);
        // The proposed file lies in a TPKV folder and carries the current day as year, month and
        // day.
        EXPECT_TRUE(sheet.GetChoice().fileName.endsWith(u"/TPKV/XXX_"_s +
                                                        QDate::currentDate().toString(u"yyyy_MM_dd"_s) + u".nst"_s))
            << sheet.GetChoice().fileName.toStdString();
        // Asks whether the box would show if its page did, so a hidden page alone cannot satisfy
        // the check.
        EXPECT_FALSE(Button(sheet.m_pageExpPop, kProtection)->isVisibleTo(&sheet.m_pageExpPop));
    }
}

TEST_P(WizPrenExportTest, TheFilePageRefusesAMissingNameAndAFolderThatCannotBeMade)
{
    // An ordinary file with the name that the second case needs as a folder; "soubor/a" cannot be
    // created below it.
    QFile blocker(Path(u"soubor"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case
    {
        const char* name;
        QString file;
        QString box;
    };
    // The message names the folder that could not be made, without the file name. In the last case
    // two levels are new, "nová" and "složka", and both have to be created.
    const Case cases[] = {
        {"no name", QString(), u"Pole \"Název souboru\" není vyplněné !"_s},
        {"a file in the way of the folder", Path(u"soubor/a/x.nst"_s),
         u"Nepodařilo se vytvořit cestu s právem zápisu: '"_s + Path(u"soubor/a"_s) + u"' !"_s},
        {"a new folder", Path(u"nová/složka/x.nst"_s), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Product().m_messages.m_messages.clear();
        CWizPren sheet;
        sheet.Open(Choice(8447));
        sheet.m_pageExpPop.TakeChosenFile(c.file);
        Finish(sheet);
        // The wizard finishes exactly when no message is expected; a refusal leaves another
        // result.
        EXPECT_EQ(sheet.GetResult() == kCmdWizFinish, c.box.isEmpty());
        EXPECT_EQ(Boxes(), c.box.isEmpty() ? QStringList() : QStringList{c.box});
    }
    EXPECT_TRUE(QDir(Path(u"nová/složka"_s)).exists());
}

TEST_P(WizPrenExportTest, WithoutAServerLabelBothFtpBoxesAreClearedAndDisabled)
{
    QFile settings(SettingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // Empties the label and keeps every other setting as it was.
    const QByteArray text = settings.readAll().replace("Label=Výměnný server", "Label=");
    // An open QFile cannot be opened again, so it is closed before the mode changes to writing.
    settings.close();
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write(text);
    settings.close();
    CTrWizPrenChoice choice = Choice(8447);
    // Both options are asked for in the choice, so boxes found clear below were cleared by the
    // page and not by a default.
    choice.ftpUpload = true;
    choice.updateCheck = true;
    CWizPren sheet;
    sheet.Open(choice);
    for (const int box : {CWizPrenExpPop::kUpload, CWizPrenExpPop::kUpdate}) {
        EXPECT_FALSE(Button(sheet.m_pageExpPop, box)->isChecked());
        EXPECT_FALSE(Button(sheet.m_pageExpPop, box)->isEnabled());
    }
    // Gives Finish a file name in the test folder, since an empty one is refused.
    sheet.m_pageExpPop.TakeChosenFile(Path(u"x.nst"_s));
    Finish(sheet);
    // The choice has to follow the cleared boxes; otherwise the options it came in with would
    // outlive the server label.
    EXPECT_FALSE(sheet.GetChoice().ftpUpload);
    EXPECT_FALSE(sheet.GetChoice().updateCheck);
}

// Runs every test above once for each database parameter.
ZYR_INSTANTIATE_DATABASE_TESTS(WizPrenExportTest);

} // namespace ZYR_UNITY_ID
} // namespace
