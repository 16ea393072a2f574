/*
 * Opens report sets from lists on a seeded database and checks which templates they offer and what
 * they print. SetUp installs the PDF printer, starts the program and inserts organisations, units,
 * persons, groups and contacts, on which the expected counts rest. A test opens a calling list
 * with OpenList, OpenReport opens the report and answers its modal selection through a timer, and
 * the set is printed to a file that is read back as text. OpenReport returns the first report
 * window it finds, so an earlier one has to be closed before the next is opened.
 */
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "app/tests/walks/LongTexts.h"
#include "app/tests/walks/PrintedFile.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "framework/document/testkit/PdfMargins.h"
#include "framework/document/testkit/PdfWords.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/report/ZyrReportColumn.h"
#include "framework/report/ZyrReportDocument.h"
#include "framework/report/ZyrReportFrame.h"
#include "framework/report/ZyrReportPrinter.h"
#include "framework/report/ZyrReportStrings.h"
#include "framework/report/ZyrReportTemplate.h"
#include "framework/report/ZyrReportset.h"
#include "framework/report/ZyrReportsetRegistry.h"
#include "framework/report/ZyrSelectReportDialog.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreateReport.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/core/ids/QelTreeItemIds.h"
#include "product/entity/QelTemplateRow.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "stock/view/StockTreeItemIds.h"

#include <QApplication>
#include <QListWidget>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <set>
#include <tuple>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The sets that offer their one template also without a calling list.
const std::set<QString> kFormSets = {u"COrgExtFormReport"_s, u"COsobyFormReport"_s, u"CSkupinyZdrojeSilySpojeReport"_s};

// Posted deletions are carried out first, so a window closed by deleteLater no longer counts as
// open. OpenReport relies on this when it takes the first frame as the new one.
std::vector<CZyrReportFrame*> ReportFrames()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<CZyrReportFrame*> frames;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* frame = dynamic_cast<CZyrReportFrame*>(window))
            frames.push_back(frame);
    }
    return frames;
}

// The text of the PDF file, page after page with form feeds between.
QString PdfText(const QString& path)
{
    // Needs pdftotext on the search path. The layout option keeps the words of a printed row on
    // one line of text, which the checks of feet and totals depend on, and the dash sends the text
    // to standard output. If the program cannot be started, the result is an empty string and the
    // callers' page counts fail.
    QProcess process;
    process.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A copy of the file for a look at it, when a folder for the grabs is given.
void KeepForLooking(const QString& path)
{
    const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR");
    if (folder.isEmpty())
        return;
    const QString copy = folder + u'/' + QFileInfo(path).fileName();
    // QFile::copy does not overwrite, so the copy of an earlier run has to go first.
    QFile::remove(copy);
    QFile::copy(path, copy);
}

// Keeps the order in which the set holds its templates, since the tests compare whole lists and
// not just their members.
QStringList Titles(const CZyrReportset& reportset)
{
    QStringList titles;
    for (const auto& report : reportset.GetTemplates())
        titles << report->GetTitle();
    return titles;
}

// The program with two organisations and their persons; report windows print on a PDF printer.
class ReportSetCatalogueTest : public AppDatabaseTest
{
protected:
    // The printer factory is in place before a report window can ask for a printer. The rows are
    // written after Start, because they take the own node from the started program's parameters.
    void SetUp() override
    {
        AppDatabaseTest::SetUp();
        // A skip or a fatal failure in the base leaves just the base's function, so it has to be
        // asked for here before the program is started.
        if (IsSkipped() || HasFatalFailure())
            return;
        ZyrSetPrinterFactory([] { return ZyrCreatePdfPrinter(); });
        ASSERT_NE(Start(), nullptr);
        QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
        // The sign # stands for the own node's number and is replaced wherever it occurs, so no
        // inserted value may contain it.
        QString sql = u"INSERT INTO Org (nOrg, gOrg, nUzlu, IdeOrg, NazOrg) VALUES (1, 'G-O-1', #, 'O1', 'Hasiči'), "
                      "(2, 'G-O-2', #, 'O2', 'Policie')"_s;
        App().GetDatabase()->ExecuteSQL(sql.replace(u'#', QString::number(QelGetParam()->GetOwnNode())));
        // Both organisations have a unit "1"; Malý has no contacts.
        const QString mobile = Rows(u"SELECT nTypu FROM Typy WHERE gTypu = '%1'"_s.arg(CRsSpoje::kMobilGuid)).value(0);
        const QString node = QString::number(QelGetParam()->GetOwnNode());
        // Rows come after those they name: units before functions, functions and persons before
        // their links, groups before their members. $M is the key of the mobile telephone type,
        // looked up by its GUID so that no number is fixed here. The loop takes each text by value
        // because replace changes the string in place.
        for (QString sql : {
                 u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, IdeOrgStrukt, NazOrgStrukt, "
                 u"WbsOrgStrukt) "
                 "VALUES (10, 'G-U-10', #, 1, '1', 'Velení', '1'), (20, 'G-U-20', #, 2, '1', 'Ředitelství', '1')"_s,
                 u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, NazFunkce, nOrgStrukt) VALUES "
                 "(100, 'G-F-100', #, 'Velitel', 10), (200, 'G-F-200', #, 'Ředitel', 20)"_s,
                 u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Jmeno, Prijmeni, IdeOsoby, OrgKontakt) VALUES "
                 "(1, 'G-P-1', #, 1, 'Jan', 'Novák', '001', '1'), (2, 'G-P-2', #, 2, 'Eva', 'Dvořáková', '002', NULL), "
                 "(3, 'G-P-3', #, 1, 'Petr', 'Malý', '003', NULL)"_s,
                 u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce) VALUES "
                 "(1, 'G-OF-1', #, 1, 100), (2, 'G-OF-2', #, 2, 200), (3, 'G-OF-3', #, 3, 100)"_s,
                 u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny, Pozn) VALUES "
                 "(1, 'G-K-1', #, '001', 'Krizový štáb', 'Svolává starosta'), (2, 'G-K-2', #, '002', 'Povodňová "
                 "komise', NULL)"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nSkupiny, "
                 "PorSkupiny, nOsoby, nFunkce, nOrgStrukt, nOrg) VALUES (1, 'G-Z-1', #, 0, 'Z1', 'Předseda', 1, 1, 1, "
                 "100, 10, 1), (2, 'G-Z-2', #, 0, 'Z2', 'Tajemník', 1, 2, 3, 100, 10, 1), (3, 'G-Z-3', #, 0, 'Z3', "
                 "'Člen', 2, 1, 2, 200, 20, 2)"_s,
                 u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, nTypuSpoje, KodSpoje, PopisSpoje, PorCisSpoje) "
                 "VALUES (1, 'G-S-1', #, 1, $M, '603111222', 'Služební', 1), (2, 'G-S-2', #, 1, $M, '603333444', "
                 "'Soukromý', 2), (3, 'G-S-3', #, 2, $M, '604555666', 'Služební', 1)"_s,
             })
            App().GetDatabase()->ExecuteSQL(sql.replace(u'#', node).replace(u"$M"_s, mobile));
    }
    // Report windows go before the lists, whose recordset and frame their requests were given. The
    // printer factory is reset last, when none of these windows is left to print.
    void TearDown() override
    {
        for (CZyrReportFrame* frame : ReportFrames())
            delete frame;
        CloseLists();
        ZyrSetPrinterFactory(nullptr);
        AppDatabaseTest::TearDown();
    }
    // Opens the list's window under the given overview kind and keeps its frame for CloseLists.
    // The kind travels as a program parameter and not as an argument of OpenTemplate, so it has to
    // be set before the call. Gives null when no window opened, which the tests assert against
    // before they use the list.
    CZyrListView* OpenList(int nTemplateId, long overviewKind)
    {
        QelGetParam()->SetOverviewKind(overviewKind);
        EXPECT_TRUE(Manager().OpenTemplate(nTemplateId, nullptr));
        CZyrTemplateFrame* frame = Manager().FindTemplate(nTemplateId)->FindOpenFrame();
        // Put back before the early return, so that a list that failed to open does not leave its
        // kind to the next one.
        QelGetParam()->SetOverviewKind(0);
        if (!frame)
            return nullptr;
        m_lists.push_back(frame);
        return FindChildOfClass<CZyrListView>(frame);
    }
    // The report window of the id as the list's print opens it, the template of the title (else the first) chosen in
    // the selection; null when none opened. The selection's titles are kept.
    CZyrReportset* OpenReport(int nReportId, CZyrListView* list, const QString& title = QString())
    {
        // Without a list the caller's fields stay as the request was constructed; that is the case
        // in which the catalogue test expects a refusal from the sets outside kFormSets.
        CZyrParamCreateReport request;
        request.m_nCommand = CZyrReportset::kCmdWindow;
        if (list) {
            request.m_pCallerSet = list->GetRecordset();
            request.m_pCallerFrame = list->GetParentFrame();
            request.m_pListView = list;
        }
        // Emptied first, so that the titles of an earlier selection cannot be taken for this one's
        // when no dialog appears.
        m_offered.clear();
        // The selection is modal, so OpenTemplate does not return until it is answered. The timer
        // is therefore started before the call and fires inside the dialog's own event loop, where
        // it reads the titles, chooses a row and presses the button. Started after the call, it
        // would come too late and the test would hang.
        QTimer::singleShot(0, CaseObject(), [this, title] {
            auto* dialog = dynamic_cast<CZyrSelectReportDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (int i = 0; i < dialog->GetList()->count(); ++i)
                m_offered << dialog->GetList()->item(i)->text();
            // indexOf gives -1 for a title that is not offered, and qMax turns that into row 0.
            // With two titles on offer, the second gives row 1, while an unknown or empty title
            // gives row 0 without any failure, so a caller that needs a certain template has to
            // check the title of the result.
            dialog->GetList()->setCurrentRow(qMax(0, int(m_offered.indexOf(title))));
            dialog->GetButton(kCmdReport)->click();
        });
        const bool opened = Manager().OpenTemplate(nReportId, &request);
        // A refused set shows no selection: the timer's turn comes with nothing to answer.
        QApplication::processEvents();
        if (!opened || ReportFrames().empty())
            return nullptr;
        // The set is reached through the window's document, so the pointer must not be used after
        // CloseReports. Taking the front window is right as long as the caller has closed the
        // earlier ones.
        return ReportFrames().front()->GetReportDocument()->GetReportset();
    }
    // The frames are held by plain pointers, so a test must not delete one of them itself.
    // Clearing the vector lets a test call this between two lists and TearDown call it again.
    void CloseLists()
    {
        for (CZyrTemplateFrame* frame : m_lists)
            delete frame;
        m_lists.clear();
        // Carries out the deletions still waiting in the queue, so that the next OpenList starts
        // without remains of the old windows.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void CloseReports()
    {
        for (CZyrReportFrame* frame : ReportFrames())
            delete frame;
    }
    // The pages' texts of the person list's report of the title, printed into the file.
    QStringList PrintPersonReport(CZyrListView* persons, const QString& title, const QString& file)
    {
        // Expects no other report window to be open, and leaves none open when it succeeds.
        CZyrReportset* reportset = OpenReport(kRptOsobyReport, persons, title);
        // The title is compared because OpenReport falls back to the first template; without this,
        // a missing plan would be printed as the overview and fail later with a misleading text.
        // The empty list returned here then fails the caller's page count as well.
        if (!reportset || reportset->GetTemplate()->GetTitle() != title) {
            ADD_FAILURE() << "no report " << title.toStdString();
            return {};
        }
        const QString pdf = m_folder.filePath(file);
        EXPECT_TRUE(WalkPrintToFile(*reportset, pdf));
        KeepForLooking(pdf);
        CloseReports();
        // A form feed also stands after the last page, so two pages give two texts and an empty
        // rest, which SkipEmptyParts drops. The size of the result is then the number of pages
        // with text.
        return PdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
    }
    // The titles the set of the id offers to the list.
    QStringList OfferedTo(CZyrListView* list, int nReportId)
    {
        // The id is first held against the one the list itself names, so the test follows the same
        // report that the list's own print would open.
        EXPECT_EQ(list->GetReportTemplateId(), nReportId);
        CZyrReportset* reportset = OpenReport(nReportId, list);
        // A set that did not open gives an empty list, so the caller's comparison fails instead of
        // a null pointer being followed.
        const QStringList titles = reportset ? Titles(*reportset) : QStringList();
        CloseReports();
        return titles;
    }

    std::vector<CZyrTemplateFrame*> m_lists;
    // Filled by the timer in OpenReport and valid until its next call; empty when no selection was
    // shown.
    QStringList m_offered;
};

// Walks the report rows of the registered modules and opens each set twice, with the person list
// as the caller and with none. The same list calls sets of other registers too, which is enough
// here because nothing is printed.
TEST_P(ReportSetCatalogueTest, EveryReportIdOpensItsSetFromACallingListAndOnlyTheFormSetsWithout)
{
    CZyrListView* persons = OpenList(kTplOsobyList, 0);
    ASSERT_NE(persons, nullptr);
    const QString noTitle = ZyrReportString(kStrNoTitle);
    int rows = 0;
    for (const SQelModuleTemplates& module : QelRegisteredTemplateRows()) {
        for (const SQelReportRow& row : module.reports) {
            const QString name = QString::fromUtf16(row.reportClass);
            SCOPED_TRACE(name.toStdString());
            ++rows;
            ASSERT_TRUE(ZyrHasReportset(name));
            // Emptied for each row, so that the refusal looked for below cannot come from an
            // earlier one.
            App().m_boxes.m_texts.clear();
            CZyrReportset* reportset = OpenReport(row.id, persons);
            ASSERT_NE(reportset, nullptr) << App().m_boxes.m_texts.join(u'\n').toStdString();
            const QStringList titles = Titles(*reportset);
            EXPECT_FALSE(titles.isEmpty());
            // Compares what the dialog showed with what the set holds, order included. This has to
            // stand before the second OpenReport, which empties the kept titles.
            EXPECT_EQ(m_offered, titles);
            for (const QString& title : titles)
                EXPECT_TRUE(!title.isEmpty() && title != noTitle);
            // A row that carries a title id of its own has exactly one template, named by that
            // title.
            if (row.titleId) {
                EXPECT_EQ(titles, QStringList{ZyrReportString(row.titleId)});
            }
            EXPECT_NE(reportset->GetTemplate(), nullptr) << "the first template is built";
            // Needed before the second opening: with this window still there, its set could be
            // taken for the one opened without a list.
            CloseReports();

            reportset = OpenReport(row.id, nullptr);
            if (kFormSets.contains(name)) {
                EXPECT_NE(reportset, nullptr) << "a form's set opens without a list";
            } else {
                EXPECT_EQ(reportset, nullptr);
                EXPECT_TRUE(App().m_boxes.m_texts.contains(u"Není definována žádná tisková sestava !"_s))
                    << App().m_boxes.m_texts.join(u'\n').toStdString();
            }
            CloseReports();
        }
    }
    // The exact number of report rows in the registered modules, so adding or removing a report
    // means changing it here too.
    EXPECT_EQ(rows, 164);
}

TEST_P(ReportSetCatalogueTest, TheOrganisationListOffersItsCardOnlyInTheBasicOverview)
{
    const QStringList both = {u"Přehled organizací"_s, u"Karta organizace"_s};
    CZyrListView* basic = OpenList(kTplOrgExtList, 0);
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(OfferedTo(basic, kRptOrgExtReport), both);
    for (long kind : {3L, 15L}) {
        // The open list is closed first, so that the next one is built under the new overview kind
        // instead of meeting a window made under the old one.
        CloseLists();
        CZyrListView* overview = OpenList(kTplOrgExtList, kind);
        ASSERT_NE(overview, nullptr);
        EXPECT_EQ(OfferedTo(overview, kRptOrgExtReport), QStringList{both[0]}) << kind;
    }
}

TEST_P(ReportSetCatalogueTest, ACodeListPrintsTheProductWordInTheFootOfEveryPage)
{
    // Enough activities for two pages.
    QStringList values;
    // One argument fills all three places: n = 7 gives (7, 'G-C-7', NULL, 'Činnost 7'). The rows
    // are then joined into a single INSERT.
    for (int n = 1; n <= 90; ++n)
        values << u"(%1, 'G-C-%1', NULL, 'Činnost %1')"_s.arg(n);
    App().GetDatabase()->ExecuteSQL(u"INSERT INTO Cinnosti (nCinnosti, gCinnosti, nUzlu, NazCinnosti) VALUES "_s +
                                    values.join(u", "_s));
    CZyrListView* activities = OpenList(kTplCinnostiList, 0);
    ASSERT_NE(activities, nullptr);
    CZyrReportset* reportset = OpenReport(kRptCinnostiReport, activities);
    ASSERT_NE(reportset, nullptr);
    EXPECT_EQ(Titles(*reportset), QStringList{u"Přehled činností"_s});
    const QString pdf = m_folder.filePath(u"Cinnosti.pdf"_s);
    ASSERT_TRUE(WalkPrintToFile(*reportset, pdf));
    const QString text = PdfText(pdf);
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    // One page would not show that the foot is repeated or that the page number counts up.
    ASSERT_GE(pages.size(), 2) << text.toStdString();
    int number = 0;
    for (const QString& page : pages) {
        ++number;
        // The foot is the last line left once the blank end of the page is trimmed. Its date,
        // product word and page number are expected on that one line, with the second page ending
        // in "Str. 2".
        const QString foot = page.trimmed().split(u'\n').last();
        EXPECT_TRUE(foot.trimmed().startsWith(u"Vytištěno dne: "_s + QDate::currentDate().toString(u"dd.MM.yyyy"_s)))
            << foot.toStdString();
        EXPECT_TRUE(foot.contains(u"QELZYR"_s)) << foot.toStdString();
        EXPECT_TRUE(foot.trimmed().endsWith(u"Str. "_s + QString::number(number))) << foot.toStdString();
    }
    KeepForLooking(pdf);
}

TEST_P(ReportSetCatalogueTest, AListReportTakesThePageColumnsItsColumnsNeedEachUnderTheTitle)
{
    App().GetDatabase()->ExecuteSQL(
        u"INSERT INTO Obce (nObce, gObce, nUzlu, IdeObce, NazObce) VALUES (1, 'G-M-1', "
        "NULL, '500011', 'Želechovice nad Dřevnicí'), (2, 'G-M-2', NULL, '582786', 'Brno'), "
        "(3, 'G-M-3', NULL, '598003', 'Frýdek-Místek')"_s);
    CZyrListView* municipalities = OpenList(kTplObceList, 0);
    ASSERT_NE(municipalities, nullptr);
    CZyrReportset* reportset = OpenReport(kRptObceReport, municipalities);
    ASSERT_NE(reportset, nullptr);
    const QString pdf = m_folder.filePath(u"Obce.pdf"_s);
    ASSERT_TRUE(WalkPrintToFile(*reportset, pdf));
    KeepForLooking(pdf);
    // The columns in average characters of the printed text are wider than two widths of a page inside its margins,
    // and narrower than three.
    const QStringList pages = PdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
    // Three short rows fill no page in height, so the three pages come from the width alone:
    // columns that do not fit beside the others go on to a further page.
    ASSERT_EQ(pages.size(), 3) << PdfText(pdf).toStdString();
    EXPECT_TRUE(pages[0].contains(u"Název obce"_s) && pages[0].contains(u"Želechovice nad Dřevnicí"_s))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(u"Datum aktualizace"_s)) << pages[1].toStdString();
    EXPECT_TRUE(pages[2].contains(u"Osoba aktualizace"_s)) << pages[2].toStdString();
    // Each page column carries the report's title over its column titles.
    const QString title = reportset->GetTemplate()->GetTitle();
    // Exactly one: a page column without the title and one that prints it twice both fail.
    for (const QString& page : pages)
        EXPECT_EQ(page.count(title), 1) << title.toStdString() << "\n" << page.toStdString();
}

TEST_P(ReportSetCatalogueTest, TheOrganisationCardPrintsOneCardPerOrganisationOfTheList)
{
    CZyrListView* organisations = OpenList(kTplOrgExtList, 0);
    ASSERT_NE(organisations, nullptr);
    CZyrReportset* reportset = OpenReport(kRptOrgExtFormReport, organisations);
    ASSERT_NE(reportset, nullptr);
    const QString pdf = m_folder.filePath(u"KartaOrganizace.pdf"_s);
    ASSERT_TRUE(WalkPrintToFile(*reportset, pdf));
    const QString text = PdfText(pdf);
    // The title is printed once on a card, so its count is the number of cards, here the two
    // organisations inserted by SetUp.
    EXPECT_EQ(text.count(u"Karta organizace"_s), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Hasiči"_s) && text.contains(u"Policie"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"1.Kontaktní osoba:"_s));
    KeepForLooking(pdf);
}

TEST_P(ReportSetCatalogueTest, ThePersonListOffersItsCardsAndPlansOnlyInTheBasicOverview)
{
    const QStringList all = {u"Přehled osob"_s, u"Personální karta"_s, u"Plán vyrozumění"_s, u"Plán evakuace"_s};
    CZyrListView* basic = OpenList(kTplOsobyList, 0);
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(OfferedTo(basic, kRptOsobyReport), all);
    for (long kind : {1L, 2L, 14L}) {
        CloseLists();
        CZyrListView* overview = OpenList(kTplOsobyList, kind);
        ASSERT_NE(overview, nullptr);
        EXPECT_EQ(OfferedTo(overview, kRptOsobyReport), QStringList{all[0]}) << kind;
    }
    CloseLists();
    // This list takes its unit from a program parameter, so the unit is set before the list is
    // opened; 10 is the key of Velení.
    QelGetParam()->SetCurOrgStrukt(10);
    CZyrListView* unit = OpenList(kTplOsobyOrgStruktList, 0);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(OfferedTo(unit, kRptOsobyReport), QStringList{all[0]}) << "the persons of a unit";
}

// The print-out of the receipt items shows each item's total price as the list shows it, and under them their sum in
// crowns and hellers: 2 × 18.52 and 0.5 × 0.5.
TEST_P(ReportSetCatalogueTest, TheReceiptItemsPrintTheirTotalPricesAndTheirSumAsTheListShowsThem)
{
    AddReceiptOfTwoItems(*App().GetDatabase(), QelGetParam()->GetOwnNode());
    // Set before the list is opened, which then opens as if the user had come to it from this tree
    // item.
    QelGetParam()->SetFromTreeItem({{0, kItemPrijmy, u"Příjmy"_s}});
    CZyrListView* items = OpenList(kTplEvidDoklPolPriList, 0);
    ASSERT_NE(items, nullptr);
    // The rows are counted and their cells read by number below, so all of them have to be loaded
    // first.
    items->LoadAllRows();
    // The price is computed in the query, so its column is found by the SQL expression and not by
    // a field name. A change of that expression in the list has to be repeated here.
    const int total = items->FindColumn(u"round(CenJednPresn * Mno, 2)"_s);
    ASSERT_GT(total, 0);
    ASSERT_EQ(items->GetRowCount(), 2);
    // Adds the texts the list shows, not the prices stored in the database, so the rounding of the
    // list is part of the sum: 37.04 and 0.25 make 37.29.
    CZyrNumber sum(2);
    QStringList shown;
    for (int row = 0; row < items->GetRowCount(); ++row) {
        shown << items->GetCellText(row, total);
        CZyrNumber value(2);
        value.ParseText(shown.back());
        sum.Add(value);
    }
    EXPECT_EQ(sum.GetText(), u"37.29"_s) << shown.join(u'|').toStdString();
    CZyrReportset* reportset = OpenReport(items->GetReportTemplateId(), items);
    ASSERT_NE(reportset, nullptr);
    const QString pdf = m_folder.filePath(u"Prijmy.pdf"_s);
    ASSERT_TRUE(WalkPrintToFile(*reportset, pdf));
    KeepForLooking(pdf);
    const QString text = PdfText(pdf);
    for (const QString& cell : shown)
        EXPECT_TRUE(text.contains(cell)) << cell.toStdString() << "\n" << text.toStdString();
    // Format gives the sum as it is written for a reader, while the comparison above uses the
    // plain text with a decimal point.
    EXPECT_TRUE(text.contains(sum.Format())) << sum.Format().toStdString() << "\n" << text.toStdString();
}

// "Příjmy po dokladech" totals its documents' counts of items, quantities and prices under them: 2 items, 2.5 pieces,
// 37.29 in all.
TEST_P(ReportSetCatalogueTest, TheReceiptDocumentsTotalTheirCountsQuantitiesAndPrices)
{
    AddReceiptOfTwoItems(*App().GetDatabase(), QelGetParam()->GetOwnNode());
    QelGetParam()->SetFromTreeItem({{0, kItemPrijmyPoDokladech, u"Příjmy po dokladech"_s}});
    CZyrListView* documents = OpenList(kTplEvidDoklPriList, 0);
    ASSERT_NE(documents, nullptr);
    ASSERT_EQ(documents->GetRowCount(), 1);
    CZyrReportset* reportset = OpenReport(documents->GetReportTemplateId(), documents);
    ASSERT_NE(reportset, nullptr);
    const QString pdf = m_folder.filePath(u"PrijmyPoDokladech.pdf"_s);
    ASSERT_TRUE(WalkPrintToFile(*reportset, pdf));
    KeepForLooking(pdf);
    // The document's row and the totals' row under it.
    const QStringList rows = PdfText(pdf).split(u'\f').value(0).split(u'\n');
    const auto at = std::ranges::find_if(rows, [](const QString& row) { return row.contains(u"P24"_s); });
    ASSERT_NE(at, rows.end()) << PdfText(pdf).toStdString();
    // The totals are read from the next line of text, so the document's row must not be the last
    // one.
    ASSERT_NE(at + 1, rows.end());
    // The first two words of the row are dropped, which leaves the count, the quantity 2 + 0.5 and
    // the price 37.04 + 0.25. With a single document the totals' row repeats the same three
    // values. The inner parentheses keep the preprocessor from splitting the list at its commas.
    EXPECT_EQ(at->split(u' ', Qt::SkipEmptyParts).mid(2), (QStringList{u"2"_s, u"2,5"_s, u"37,29"_s}))
        << at->toStdString();
    EXPECT_EQ((at + 1)->split(u' ', Qt::SkipEmptyParts), (QStringList{u"2"_s, u"2,5"_s, u"37,29"_s}))
        << (at + 1)->toStdString();
}

TEST_P(ReportSetCatalogueTest, ThePersonCardPrintsTheContactsTableAndItsTitleRowAloneWithoutContacts)
{
    CZyrListView* persons = OpenList(kTplOsobyList, 0);
    ASSERT_NE(persons, nullptr);
    CZyrReportset* reportset = OpenReport(kRptOsobyFormReport, persons);
    ASSERT_NE(reportset, nullptr);
    const QString pdf = m_folder.filePath(u"PersonalniKarta.pdf"_s);
    ASSERT_TRUE(WalkPrintToFile(*reportset, pdf));
    KeepForLooking(pdf);
    const QString text = PdfText(pdf);
    // One card for each of the three persons in the list.
    EXPECT_EQ(text.count(u"Personální karta"_s), 3) << text.toStdString();
    EXPECT_EQ(text.count(u"Typ spojení"_s), 3) << "every card has the table's title row";
    for (const char* contact : {"603111222", "603333444", "604555666"})
        EXPECT_EQ(text.count(QString::fromLatin1(contact)), 1) << contact;
    // Malý's card has no contact rows: nothing between its title row and the next card.
    const qsizetype maly = text.indexOf(u"Malý"_s);
    ASSERT_GE(maly, 0);
    const QString rest = text.mid(maly);
    const qsizetype next = rest.indexOf(u"Personální karta"_s);
    // Looks at the text from Malý's name to the title of the next card, or to the end when his
    // card is the last and indexOf gives -1. The inserted telephone numbers all begin with 60, so
    // finding those digits here would mean that another person's contact was printed on his card.
    EXPECT_FALSE(rest.left(next < 0 ? rest.size() : next).contains(u"60"_s)) << rest.toStdString();
}

TEST_P(ReportSetCatalogueTest, ThePlansPrintEachUnitOnAPageOfItsOwnNumberedFromOne)
{
    CZyrListView* persons = OpenList(kTplOsobyList, 0);
    ASSERT_NE(persons, nullptr);
    for (const auto& [title, file, prefix] :
         {std::tuple{u"Plán vyrozumění"_s, u"PlanVyrozumeni.pdf"_s, u"PLÁN VYROZUMĚNÍ:"_s},
          std::tuple{u"Plán evakuace"_s, u"PlanEvakuace.pdf"_s, u"PLÁN EVAKUACE:"_s}}) {
        SCOPED_TRACE(title.toStdString());
        // The pages that carry a unit's heading.
        QStringList pages;
        // Pages without the plan's heading are left out, so the count below is that of the units'
        // pages.
        for (const QString& page : PrintPersonReport(persons, title, file)) {
            if (page.contains(prefix))
                pages << page;
        }
        ASSERT_EQ(pages.size(), 2) << pages.join(u'\f').toStdString();
        // The two units "1" apart: Velení with its two persons, Ředitelství with its one.
        EXPECT_TRUE(pages[0].contains(prefix) && pages[0].contains(u"Velení 1"_s)) << pages[0].toStdString();
        EXPECT_TRUE(pages[1].contains(prefix) && pages[1].contains(u"Ředitelství 1"_s)) << pages[1].toStdString();
        EXPECT_TRUE(pages[0].contains(u"Malý"_s) && pages[0].contains(u"Novák"_s) &&
                    !pages[0].contains(u"Dvořáková"_s));
        EXPECT_TRUE(pages[1].contains(u"Dvořáková"_s) && !pages[1].contains(u"Novák"_s));
        // Gives the number printed directly before the surname: "2. Novák" gives 2. A surname
        // without a number gives 0, which no expected value equals.
        const auto numbered = [](const QString& page, const QString& surname) {
            const QRegularExpressionMatch match = QRegularExpression(u"(\\d+)\\.\\s*"_s + surname).match(page);
            return match.hasMatch() ? match.captured(1).toInt() : 0;
        };
        // Malý has key 3 and Novák key 1, yet Malý comes first: the numbers follow the surnames
        // and not the order of insertion.
        EXPECT_EQ(numbered(pages[0], u"Malý"_s), 1);
        EXPECT_EQ(numbered(pages[0], u"Novák"_s), 2);
        EXPECT_EQ(numbered(pages[1], u"Dvořáková"_s), 1) << "numbered from 1 on every page";
    }
}

TEST_P(ReportSetCatalogueTest, APlanPrintsEachUnitWholeOnOnePortraitPage)
{
    // Six persons in three units, two in each.
    const QString node = QString::number(QelGetParam()->GetOwnNode());
    // Horáková joins Ředitelství through function 200, and Veselý and Černý come to the new unit
    // Týl through function 300. With the two persons Velení already has, each unit holds two.
    for (QString sql : {
             u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, IdeOrgStrukt, NazOrgStrukt, WbsOrgStrukt) "
             "VALUES (30, 'G-U-30', #, 1, '2', 'Týl', '2')"_s,
             u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, NazFunkce, nOrgStrukt) VALUES (300, 'G-F-300', #, "
             u"'Náčelník', "
             "30)"_s,
             u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Jmeno, Prijmeni, IdeOsoby) VALUES (4, 'G-P-4', #, 2, "
             "'Iva', 'Horáková', '004'), (5, 'G-P-5', #, 1, 'Karel', 'Veselý', '005'), (6, 'G-P-6', #, 1, 'Ota', "
             "'Černý', '006')"_s,
             u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce) VALUES (4, 'G-OF-4', #, 4, "
             "200), (5, 'G-OF-5', #, 5, 300), (6, 'G-OF-6', #, 6, 300)"_s,
         })
        App().GetDatabase()->ExecuteSQL(sql.replace(u'#', node));
    CZyrListView* persons = OpenList(kTplOsobyList, 0);
    ASSERT_NE(persons, nullptr);
    // The plan, its file, its heading and the texts of its last cell and of its foot.
    for (const auto& [title, file, prefix, ends] :
         {std::tuple{u"Plán vyrozumění"_s, u"PlanVyrozumeniJednotky.pdf"_s, u"PLÁN VYROZUMĚNÍ:"_s,
                     QStringList{u"Mobilní telefon"_s}},
          std::tuple{u"Plán evakuace"_s, u"PlanEvakuaceJednotky.pdf"_s, u"PLÁN EVAKUACE:"_s,
                     QStringList{u"Poznámka"_s, u"Podpis: _____________________"_s}}}) {
        SCOPED_TRACE(title.toStdString());
        const QStringList pages = PrintPersonReport(persons, title, file);
        // No page is filtered out here, so a unit that ran over to a second page, or an extra page
        // between two units, would change the count.
        ASSERT_EQ(pages.size(), 3) << pages.join(u'\f').toStdString();
        // Every word and border stands inside the page's margins, none in a printer's unprintable edge.
        EXPECT_EQ(PdfMarginFaults(m_folder.filePath(file), kPdfMarginMm), QStringList());
        // The units in the order of their pages. Týl belongs to the first organisation but stands
        // after Ředitelství of the second, so the pages do not go organisation by organisation.
        const std::vector<std::tuple<QString, QString, QString>> units = {
            {u"Velení 1"_s, u"Malý"_s, u"Novák"_s},
            {u"Ředitelství 1"_s, u"Dvořáková"_s, u"Horáková"_s},
            {u"Týl 2"_s, u"Černý"_s, u"Veselý"_s}};
        for (size_t i = 0; i < units.size(); ++i) {
            const auto& [unit, first, second] = units[i];
            const QString& page = pages[qsizetype(i)];
            EXPECT_TRUE(page.contains(prefix) && page.contains(unit)) << page.toStdString();
            EXPECT_TRUE(page.contains(first) && page.contains(second)) << page.toStdString();
            // These texts stand at the far end of the table and of the page. Finding them beside
            // the unit's names shows that neither the last column nor the foot was moved to
            // another page.
            for (const QString& end : ends)
                EXPECT_TRUE(page.contains(end)) << end.toStdString() << " on the unit's page\n" << page.toStdString();
        }
    }
}

// A unit of more persons than a page holds continues on the next page under its heading and its column titles again,
// and its running numbers go on.
TEST_P(ReportSetCatalogueTest, AUnitContinuedOnTheNextPageRepeatsItsHeadingAndColumnTitles)
{
    const QString node = QString::number(QelGetParam()->GetOwnNode());
    // Keys 10 to 69 give 60 persons, all in function 100, so Velení grows from 2 persons to 62.
    // Their surnames share the beginning "Osoba", by which the running numbers are found below.
    for (int n = 10; n < 70; ++n) {
        QString sql = u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Jmeno, Prijmeni, IdeOsoby) VALUES (%1, "
                      "'G-P-%1', #, 1, 'Jan', 'Osoba%1', 'X%1')"_s.arg(n);
        App().GetDatabase()->ExecuteSQL(sql.replace(u'#', node));
        sql = u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce) VALUES (%1, 'G-OF-%1', "
              "#, %1, 100)"_s.arg(n);
        App().GetDatabase()->ExecuteSQL(sql.replace(u'#', node));
    }
    CZyrListView* persons = OpenList(kTplOsobyList, 0);
    ASSERT_NE(persons, nullptr);
    for (const auto& [title, file, prefix, header] :
         {std::tuple{u"Plán vyrozumění"_s, u"PlanVyrozumeniDlouhaJednotka.pdf"_s, u"PLÁN VYROZUMĚNÍ:"_s,
                     u"Mobilní telefon"_s},
          std::tuple{u"Plán evakuace"_s, u"PlanEvakuaceDlouhaJednotka.pdf"_s, u"PLÁN EVAKUACE:"_s, u"Spojení"_s}}) {
        SCOPED_TRACE(title.toStdString());
        const QStringList pages = PrintPersonReport(persons, title, file);
        // Velení's 62 persons take more than one page, Ředitelství's one a page of its own.
        ASSERT_GE(pages.size(), 3) << pages.join(u'\f').toStdString();
        for (const QString& page : pages) {
            EXPECT_TRUE(page.contains(prefix)) << page.toStdString();
            EXPECT_TRUE(page.contains(u"Příjmení, jméno, titul"_s) && page.contains(header)) << page.toStdString();
        }
        EXPECT_TRUE(pages[0].contains(u"Velení 1"_s) && pages[1].contains(u"Velení 1"_s)) << pages[1].toStdString();
        // The running numbers of a page's rows, in their order.
        const auto numbers = [](const QString& page) {
            std::vector<int> found;
            // Matches "3. Osoba10" and captures 3. Malý and Novák do not match, so their numbers
            // are missing from the result.
            static const QRegularExpression row(u"(\\d+)\\.\\s+Osoba"_s);
            for (QRegularExpressionMatchIterator it = row.globalMatch(page); it.hasNext();)
                found.push_back(it.next().captured(1).toInt());
            return found;
        };
        const std::vector<int> first = numbers(pages[0]);
        const std::vector<int> next = numbers(pages[1]);
        ASSERT_FALSE(first.empty() || next.empty()) << pages[1].toStdString();
        // When the first page ends with 40, the second has to begin with 41. Malý and Novák sort
        // before the added surnames, so neither can fall between the two numbers compared here.
        EXPECT_EQ(next.front(), first.back() + 1) << "the numbers go on";
        EXPECT_TRUE(pages.back().contains(u"Ředitelství 1"_s)) << pages.back().toStdString();
    }
}

// Over persons of long names, titles, addresses and telephones, both plans print every telephone and every name whole,
// no border running through a word and no word over another; the overview prints both addresses of a person.
TEST_P(ReportSetCatalogueTest, ThePlansPrintEveryLongNameAndTelephoneWholeAndTheOverviewBothAddresses)
{
    // SetUp inserts no addresses, so two bare rows are added before WalkLengthenPersonsTexts
    // changes the database.
    QString sql = u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu) VALUES (1, 'G-A-1', #), (2, 'G-A-2', #)"_s;
    App().GetDatabase()->ExecuteSQL(sql.replace(u'#', QString::number(QelGetParam()->GetOwnNode())));
    WalkLengthenPersonsTexts(*App().GetDatabase());
    CZyrListView* persons = OpenList(kTplOsobyList, 0);
    ASSERT_NE(persons, nullptr);
    for (const auto& [title, file] : {std::pair{u"Plán vyrozumění"_s, u"PlanVyrozumeniDlouhe.pdf"_s},
                                      std::pair{u"Plán evakuace"_s, u"PlanEvakuaceDlouhe.pdf"_s},
                                      std::pair{u"Přehled osob"_s, u"PrehledOsobDlouhe.pdf"_s}}) {
        SCOPED_TRACE(title.toStdString());
        // Printed step by step and not through PrintPersonReport, because the checks below need
        // the single words of the file instead of its pages' texts.
        CZyrReportset* reportset = OpenReport(kRptOsobyReport, persons, title);
        ASSERT_NE(reportset, nullptr);
        ASSERT_EQ(reportset->GetTemplate()->GetTitle(), title);
        const QString pdf = m_folder.filePath(file);
        ASSERT_TRUE(WalkPrintToFile(*reportset, pdf));
        KeepForLooking(pdf);
        CloseReports();
        QStringList words;
        for (const SPdfWord& word : PdfWords(pdf))
            words << word.text;
        // Joined with single blanks, so that a telephone or a town with its postcode, which are
        // several words in the file, can be looked for as one text.
        const QString text = words.join(u' ');
        EXPECT_EQ(PdfWordsCutOrOverlapping(pdf), QStringList());
        if (title == u"Přehled osob"_s) {
            // Each address begins with its town and postcode.
            EXPECT_TRUE(text.contains(u"Uherské Hradiště, 686 01"_s)) << text.toStdString();
            EXPECT_TRUE(text.contains(u"Zlín, 760 01"_s)) << text.toStdString();
            // The telephones and whole names are asked of the two plans and not of the overview.
            continue;
        }
        for (const QString& telephone : WalkLongTelephones())
            EXPECT_TRUE(text.contains(telephone)) << telephone.toStdString() << "\n" << text.toStdString();
        for (const QString& name : WalkLongNames()) {
            // A long name may be broken between its words, so each word is looked for by itself.
            // The list compares whole entries, so a word cut short does not pass as found.
            for (const QString& word : name.split(u' '))
                EXPECT_TRUE(words.contains(word)) << word.toStdString() << " of " << name.toStdString() << "\n"
                                                  << text.toStdString();
        }
    }
}

// The fault planted for the print-out walk's check: on a page without margins, as the PDF printer's was, the
// evacuation plan prints up to the paper's edge, and the check finds its words and borders there.
TEST_P(ReportSetCatalogueTest, TheMarginCheckFindsWhatAPageWithoutMarginsPrintsAtThePapersEdge)
{
    // Takes the place of the factory set in SetUp. TearDown resets it, so the page without margins
    // does not reach the next case.
    ZyrSetPrinterFactory([] {
        std::unique_ptr<QPrinter> printer = ZyrCreatePdfPrinter();
        printer->setPageMargins(QMarginsF(), QPageLayout::Millimeter);
        printer->setFullPage(true);
        return printer;
    });
    CZyrListView* persons = OpenList(kTplOsobyList, 0);
    ASSERT_NE(persons, nullptr);
    // The returned texts are not needed; the call is made for the file, which the margin check
    // reads next.
    PrintPersonReport(persons, u"Plán evakuace"_s, u"PlanEvakuaceBezOkraju.pdf"_s);
    // Joined into one text so that the beginning of a message can be looked for, without fixing
    // the rest of it here.
    const QString faults = PdfMarginFaults(m_folder.filePath(u"PlanEvakuaceBezOkraju.pdf"_s), kPdfMarginMm).join(u'\n');
    EXPECT_TRUE(faults.contains(u"page 1: the word 'PLÁN'"_s)) << faults.toStdString();
    EXPECT_TRUE(faults.contains(u"page 1: the word 'Dne:'"_s)) << faults.toStdString();
    EXPECT_TRUE(faults.contains(u"page 1: marks in the margin"_s)) << faults.toStdString();
}

TEST_P(ReportSetCatalogueTest, TheGroupContactsPrintTheirFourteenColumnsAndOneGroupPerPage)
{
    CZyrListView* members = OpenList(kTplSkupinyZdrojesilyspojeList, 0);
    ASSERT_NE(members, nullptr);
    CZyrReportset* reportset = OpenReport(kRptSkupinyZdrojeSilySpojeReport, members);
    ASSERT_NE(reportset, nullptr);
    ASSERT_EQ(reportset->GetTemplate()->GetColumns().size(), 14u);
    QStringList titles;
    for (const auto& column : reportset->GetTemplate()->GetColumns())
        titles << column->GetFieldName();
    // Compares the field names in the order of the columns, so two columns that changed places
    // fail even though the count of fourteen still holds.
    EXPECT_EQ(titles,
              (QStringList{u"PorSkupiny"_s, u"NazAnZdroje"_s, u"varJmenoPlne"_s, u"Org.NazOrg"_s, u"IdeOrgStrukt"_s,
                           u"NazFunkce"_s, u"varEmail"_s, u"varMobil"_s, u"varKrizovy"_s, u"varEvak"_s,
                           u"varTelefonPrace"_s, u"varTelefonAdresaTrv"_s, u"varTelefonAdresaPrech"_s, u"varFax"_s}));
    const QString pdf = m_folder.filePath(u"SpojeniSkupiny.pdf"_s);
    ASSERT_TRUE(WalkPrintToFile(*reportset, pdf));
    KeepForLooking(pdf);
    QStringList pages;
    // Keeps the pages that carry this column title, so the count below is that of the groups'
    // pages: one for each of the two groups inserted by SetUp.
    for (const QString& page : PdfText(pdf).split(u'\f', Qt::SkipEmptyParts)) {
        if (page.contains(u"Funkce ve skupině KŘ"_s))
            pages << page;
    }
    ASSERT_EQ(pages.size(), 2) << PdfText(pdf).toStdString();
    // The first group has a note, which has to stand on its page. The second was inserted without
    // one, so just its name and its member are asked for.
    EXPECT_TRUE(pages[0].contains(u"Krizový štáb"_s) && pages[0].contains(u"Svolává starosta"_s));
    EXPECT_TRUE(pages[0].contains(u"Předseda"_s) && pages[0].contains(u"Tajemník"_s) && !pages[0].contains(u"Člen"_s));
    EXPECT_TRUE(pages[1].contains(u"Povodňová komise"_s) && pages[1].contains(u"Člen"_s) &&
                !pages[1].contains(u"Předseda"_s));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ReportSetCatalogueTest);

} // namespace ZYR_UNITY_ID
} // namespace
