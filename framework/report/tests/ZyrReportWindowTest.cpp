/*
 * Drives report printing, the report window, its preview and the template selection dialog from
 * request to result, over a test database. A modal dialog blocks its caller, so a test first
 * queues the step that answers the dialog and only then sends the request that opens it. The
 * fixture installs a PDF printer, and the saved files are read back with the external programs
 * pdfinfo and pdftotext, which the tests need on the path. Windows go through deferred deletes, so
 * these are flushed before frames are counted. Setting ZYR_REPORT_PNG also leaves pictures of the
 * results.
 */
#include "ReportTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/report/ZyrPreviewView.h"
#include "framework/report/ZyrPrintInfo.h"
#include "framework/report/ZyrPrintingDialog.h"
#include "framework/report/ZyrReportBar.h"
#include "framework/report/ZyrReportDocument.h"
#include "framework/report/ZyrReportFrame.h"
#include "framework/report/ZyrReportPrinter.h"
#include "framework/report/ZyrReportSection.h"
#include "framework/report/ZyrReportView.h"
#include "framework/report/ZyrSelectReportDialog.h"
#include "framework/report/ZyrStyle.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreateReport.h"
#include "framework/ui/docview/ZyrSplitterWnd.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSplitterHandle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {
namespace ZYR_UNITY_ID {

// The string ids serve twice: as the title of a template and as the m_nReportId by which a request
// preselects that template.
constexpr int kTitlePersons = 9201;
constexpr int kTitleByOrg = 9202;
// Height of one record in WideReport. The page counts the tests expect (40 rows give two pages
// down, 70 rows give three) depend on it.
constexpr int kRowHeight = 1000;

// SetUp calls this for each test, but the initializer of the function-local static runs once per
// process, so the same ids are not added again.
void AddStringsOnce()
{
    static const bool added = [] {
        ZyrAddStrings(
            {{kTitlePersons, QStringLiteral("Seznam osob")}, {kTitleByOrg, QStringLiteral("Osoby podle organizací")}});
        return true;
    }();
    (void)added;
}

// The list report of the product, with its product word in the page foot.
class CListReport : public CZyrReportTemplate
{
public:
    // List-bound: without a calling list in the request the template drops out of the choice,
    // which the failure test relies on.
    explicit CListReport(int nTitleId) : CZyrReportTemplate(nTitleId) { SetListBound(true); }
    QString GetProductWord() const override { return QStringLiteral("QELZYR"); }
};

// A report set whose templates the test gives.
class CTestReportset : public CZyrReportset
{
public:
    // An empty m_create leaves the set without templates; the failure test passes nullptr to get
    // just that.
    void CreateTemplates() override
    {
        if (m_create)
            m_create(*this);
    }
    std::function<void(CZyrReportset&)> m_create;
};

// Runs the step inside the next modal dialog of the class; the step ends the dialog.
template <typename T> void InTheNextDialog(std::function<void(T*)> step)
{
    // The zero timer fires in the next event loop that runs, which is the one the modal dialog
    // starts. It therefore has to be queued before the call that opens the dialog. CaseObject() is
    // the context: once it is destroyed, a pending step is dropped.
    QTimer::singleShot(0, CaseObject(), [step] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        // ASSERT_TRUE leaves only this lambda, not the test. A modal dialog of another class is
        // then left open, since only the step would have ended it.
        ASSERT_TRUE(dialog) << "no such dialog is open";
        step(dialog);
    });
}

// Names the file in "Tisk do souboru" and accepts it.
void SaveAs(const QString& path, std::function<void()> after = nullptr)
{
    // The optional callback runs while the file dialog is still open, so it can queue a step for
    // what comes up after the dialog closes.
    InTheNextDialog<QFileDialog>([path, after](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Tisk do souboru");
        EXPECT_EQ(dialog->nameFilters(), QStringList({"Soubory PDF (*.pdf)", "Všechny soubory (*.*)"}));
        if (after)
            after();
        // The name belongs to the line edit inside Qt's own file dialog widget; a native system
        // dialog has no such child.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), "Output.pdf");
        name->setText(path);
        // done() is protected in QFileDialog but public in QDialog, hence the cast; being virtual,
        // it still reaches the QFileDialog version. Going straight to done() passes by the checks
        // made in accept(), so even a path in a folder that does not exist gets through.
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    });
}

// Answers the next selection dialog with the button of the given command id. The check comes
// before the click, because the click ends the dialog.
void Choose(int nButton, std::function<void(CZyrSelectReportDialog*)> check = nullptr)
{
    InTheNextDialog<CZyrSelectReportDialog>([nButton, check](CZyrSelectReportDialog* dialog) {
        if (check)
            check(dialog);
        dialog->GetButton(nButton)->click();
    });
}

// Returns the standard output only. A program that is missing or takes longer than 30 seconds
// records a failure, but the test goes on with whatever output there is, possibly none.
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes the number after the six characters of "Pages:", so "Pages:          4" gives 4. A file
// that is missing or unreadable has no such line and gives 0, which no test expects as a count.
int PdfPageCount(const QString& pdf)
{
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(u'\n')) {
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return 0;
}

// The page counts from 1; the same number as first and last page limits the text to that page, and
// the final "-" sends it to standard output.
QString PdfPageText(const QString& pdf, int page)
{
    const QString n = QString::number(page);
    return Run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf, QStringLiteral("-")});
}

// Returns a snapshot in the order of topLevelWidgets(), which is not the order of opening. Since
// each call runs pending deletes, a frame pointer kept from an earlier call may be gone after the
// next one.
std::vector<CZyrReportFrame*> ReportFrames()
{
    // Closed frames go with the deferred deletes.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<CZyrReportFrame*> frames;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* frame = dynamic_cast<CZyrReportFrame*>(window))
            frames.push_back(frame);
    }
    return frames;
}

// Notes every report frame that was ever shown.
class CShowWatch : public QObject
{
public:
    // A filter on the application sees the events of all its widgets, so a window that was shown
    // briefly and closed again is counted too; ReportFrames() afterwards would not reveal it.
    CShowWatch() { qApp->installEventFilter(this); }
    ~CShowWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && dynamic_cast<CZyrReportFrame*>(watched))
            ++m_nShown;
        // False lets the event go on to its receiver, so watching does not change what is shown.
        return false;
    }
    int m_nShown = 0;
};

// Base of the window tests, run once per database. The printer factory is global, so each test
// installs its own and TearDown removes it; the output folder goes with the fixture.
class ZyrReportWindowTest : public ReportDbTest
{
protected:
    void SetUp() override
    {
        ReportDbTest::SetUp();
        AddStringsOnce();
        ZyrSetPrinterFactory([] { return ZyrCreatePdfPrinter(); });
    }

    // The order matters: report frames go first, because their requests point to the list view and
    // its recordset, then the list frame, and last the base class with the database fixture.
    void TearDown() override
    {
        for (CZyrReportFrame* frame : ReportFrames())
            delete frame;
        QApplication::processEvents();
        ZyrSetPrinterFactory(nullptr);
        // The QPointer is null when no list was opened or the frame has already been deleted;
        // deleting null does nothing.
        delete m_pListFrame;
        ReportDbTest::TearDown();
    }

    // Call it at most once per test: m_pListFrame keeps a single frame for TearDown to delete. The
    // view returned belongs to that frame.
    CZyrListView* OpenPersons(int nPersons)
    {
        CreateFixture(nPersons);
        CFixtureList* list = nullptr;
        m_pListFrame = OpenList(list);
        return list;
    }

    // The request of a list's print command, as the list builds it.
    CZyrReportDocument* OpenReport(int nCommand, std::function<void(CZyrReportset&)> create, CZyrListView* list,
                                   int nPreselected = 0, bool bSkip = false)
    {
        // With bSkip the selection dialog is left out and nPreselected names the template; 0
        // preselects none. A null list also leaves the caller's recordset null.
        CZyrParamCreateReport request;
        request.m_nCommand = nCommand;
        request.m_nReportId = nPreselected;
        request.m_bSkipSelection = bSkip;
        request.m_pListView = list;
        request.m_pCallerSet = list ? list->GetRecordset() : nullptr;
        auto reportset = std::make_unique<CTestReportset>();
        reportset->m_create = std::move(create);
        // The set is handed over by unique_ptr and the view as a plain new object. The result is
        // null when the user cancels or the report cannot be opened. Tests that ask for printing
        // check the pointer against null and use it no further.
        CZyrReportDocument* document = CZyrReportFrame::OpenReport(std::move(reportset), new CZyrReportView, request,
                                                                   QStringLiteral("Osoby"), nullptr);
        // Lets queued window events run before the caller looks at the frames.
        QApplication::processEvents();
        return document;
    }

    // The order of adding is the order in the dialog: "Seznam osob" is row 0 and "Osoby podle
    // organizací" row 1.
    static void TwoListReports(CZyrReportset& set)
    {
        set.AddTemplate(new CListReport(kTitlePersons));
        set.AddTemplate(new CListReport(kTitleByOrg));
    }

    QString OutputPath(const QString& name) const { return QDir(m_output.path()).filePath(name); }

    QPointer<CZyrFrameWnd> m_pListFrame;
    QTemporaryDir m_output;
};

// The permissions of a file that the user saves into the folder.
QFileDevice::Permissions NewFilePermissions(const QString& folder)
{
    // The permissions of a new file depend on the process and the folder, so they are measured on
    // a probe in the same folder instead of being written down as a constant. The probe is removed
    // so that it does not count as output.
    QFile probe(QDir(folder).filePath(QStringLiteral("probe.txt")));
    EXPECT_TRUE(probe.open(QIODevice::WriteOnly));
    probe.close();
    const QFileDevice::Permissions permissions = probe.permissions();
    probe.remove();
    return permissions;
}

// A report over the rows, as wide as given: page heads with a text in every printable width, one
// row per record and the page foot of every slice.
std::function<void(CZyrReportset&)> WideReport(CZyrDatabase* database, int nWidth)
{
    // The captures are copied because the report is built later, when the set creates its
    // templates; the database has to outlive the report.
    return [database, nWidth](CZyrReportset& set) {
        set.AddTemplate(new CHandTemplate([database, nWidth](CHandTemplate& report) {
            CZyrReportSection* section = report.AddSection(new CZyrReportSection);
            CZyrStyle* style = report.AddStyle(new CZyrStyleItemNormal);
            const int d = report.GetPrintableWidth();
            CZyrReportBar* head = section->AddBar(new CZyrRBPageHead);
            // One text per started slice, 100 units inside it. A width of 2.5 d gives x = 0, d and
            // 2d, so three texts; a width of exactly 2d gives two, because x = 2d is no longer
            // below nWidth.
            for (int x = 0, k = 1; x < nWidth; x += d, ++k)
                head->AddItem(new CZyrRIText(QStringLiteral("Záhlaví %1").arg(k), 3000, 400, style), x + 100, 0, true);
            // This line gives the report an item that reaches nWidth; the head texts end 3100
            // units after the start of their slice.
            section->AddBar(new CZyrRBSingle)->AddItem(new CZyrRILine(nWidth, 0, style), 0, 0, true);
            auto rows = std::make_unique<CZyrRecordset>(database);
            // The report owns the recordset; rowset is only a pointer to it and stays usable while
            // the report lives.
            CZyrRecordset* rowset = report.AddRecordset(std::move(rows));
            rowset->SetDefaultSQL(QStringLiteral("T"));
            rowset->SetSelectListOnly(true);
            rowset->SetMultiFetch(5, QStringLiteral("T.nT"));
            rowset->DisableDefaultOrder();
            // The order by nT puts record 40 last, which is why the tests can say on which page it
            // has to appear.
            rowset->SetSort(QStringLiteral("T.nT"));
            section->AddBar(new CZyrRBDetail(rowset))
                ->AddItem(new CZyrRIField(QStringLiteral("nT"), 3000, kRowHeight, style), 100, 0, true);
            report.AddPageFoot(section, 0);
        }));
    };
}

TEST_P(ZyrReportWindowTest, APrintedReportCarriesItsPageHeadsAndFootsOnEveryPageRowByRow)
{
    CreateRows(40, [](int) { return QStringLiteral("A"); });
    // The printable width of the PDF printer's page inside its margins and the report view's.
    const QMargins margins = CZyrReportView().GetMargins();
    // The slice width is worked out here apart from the report. If the report sliced at another
    // width, the case of exactly 2 * d would no longer come out as two columns.
    const std::unique_ptr<QPrinter> printer = ZyrCreatePdfPrinter();
    CZyrPrintInfo page;
    page.SetPrinter(printer.get());
    const int d = page.GetDeviceSize().width() - margins.left() - margins.right();
    // Half a width needs one column and two and a half need three, the last partly filled. Exactly
    // two widths must not produce an empty third column.
    const struct
    {
        const char* name;
        int width;
        int columns;
    } cases[] = {{"narrow", d / 2, 1}, {"two and a half widths", 2 * d + d / 2, 3}, {"exactly two widths", 2 * d, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = OutputPath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        CShowWatch shown;
        SaveAs(pdf);
        // The selection dialog is skipped, so the file dialog is the first modal dialog to open
        // and gets the step queued by SaveAs.
        EXPECT_TRUE(OpenReport(kCmdPrint, WideReport(&Database(), c.width), nullptr, 0, true));
        QApplication::processEvents();
        EXPECT_EQ(shown.m_nShown, 0) << "a print request never shows its window";
        EXPECT_TRUE(ReportFrames().empty());
        // Forty rows take two rows of pages.
        ASSERT_EQ(PdfPageCount(pdf), 2 * c.columns);
        EXPECT_EQ(QFileInfo(pdf).permissions(), NewFilePermissions(m_output.path())) << "saved as any file is";
        for (int page = 1; page <= 2 * c.columns; ++page) {
            const QString text = PdfPageText(pdf, page);
            // Pages run across the columns first and then down. With three columns page 4 gives (4
            // - 1) % 3 + 1 = 1, the first slice of the second row of pages.
            const int column = (page - 1) % c.columns + 1;
            EXPECT_TRUE(text.contains(QStringLiteral("Str. %1").arg(page))) << page << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Záhlaví %1").arg(column))) << page << text.toStdString();
            // The head of the next slice must be absent, which shows that slices do not overlap.
            // On the last column the number looked for is one that no head carries.
            EXPECT_FALSE(text.contains(QStringLiteral("Záhlaví %1").arg(column + 1))) << page;
            EXPECT_TRUE(text.contains(QStringLiteral("Vytištěno dne: "))) << page;
        }
        if (qEnvironmentVariableIsSet("ZYR_REPORT_PNG")) {
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                               qEnvironmentVariable("ZYR_REPORT_PNG") + QStringLiteral("-") +
                                   QString::fromLatin1(c.name).replace(u' ', u'-')});
        }
        if (c.columns > 1) {
            EXPECT_FALSE(PdfPageText(pdf, 2).contains(QStringLiteral("40"))) << "a second column has no rows";
        }
        // Page columns + 1 is the first one of the second row of pages: page 2, 4 and 3 in the
        // three cases. The field lies at 100 to 3100 units, so its rows are in the first column.
        EXPECT_TRUE(PdfPageText(pdf, c.columns + 1).contains(QStringLiteral("40")));
    }
}

TEST_P(ZyrReportWindowTest, ARangeFromThreeToOnePrintsBackwardsAndTheWindowStays)
{
    // Three pages inside the PDF printer's margins.
    CreateRows(70, [](int) { return QStringLiteral("A"); });
    // A width of 5000 fits into one column, so pages and rows of pages are the same here and 70
    // rows give three pages.
    ASSERT_TRUE(OpenReport(kCmdReport, WideReport(&Database(), 5000), nullptr, 0, true));
    ASSERT_EQ(ReportFrames().size(), 1u);
    CZyrReportFrame* frame = ReportFrames().front();
    EXPECT_TRUE(frame->isVisible());
    // The print info belongs to the set and outlives a single print command, so the range set here
    // also holds for later prints until it is changed.
    CZyrPrintInfo* info = frame->GetReportDocument()->GetReportset()->GetPrintInfo();
    info->m_nFromPage = 3;
    info->m_nToPage = 1;
    // A title of 40 characters names the job by its first 31.
    const QString title = QStringLiteral("Přehled osob podle organizací a funkcí 1");
    ASSERT_EQ(title.size(), 40);
    frame->GetReportDocument()->SetTitle(title);
    const QString pdf = OutputPath(QStringLiteral("backwards.pdf"));
    SaveAs(pdf);
    // The checks follow without processing events: the command has to return only after the file
    // dialog and the printing are done.
    ZyrSendCommand(frame, kCmdPrint);
    EXPECT_EQ(ZyrGetDefaultPrinter()->docName(), title.left(31));
    ASSERT_EQ(PdfPageCount(pdf), 3);
    // A range from 3 to 1 puts page 3 on the first sheet: sheet 1 carries "Str. 3", sheet 2 "Str.
    // 2" and sheet 3 "Str. 1".
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(PdfPageText(pdf, page).contains(QStringLiteral("Str. %1").arg(4 - page))) << page;
    EXPECT_TRUE(frame->isVisible()) << "a window opened as a window stays after printing";

    // The whole report again: "to" 65535 stops at the last page, which the dialog then knows.
    info->m_nFromPage = 1;
    info->m_nToPage = CZyrPrintInfo::kLastPossiblePage;
    const QString all = OutputPath(QStringLiteral("all.pdf"));
    SaveAs(all);
    ZyrSendCommand(frame, kCmdPrint);
    const int pages = PdfPageCount(all);
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(info->m_nMaxPage, pages);
}

TEST_P(ZyrReportWindowTest, TheSelectionDialogOffersTheSetsTemplatesAndTheOutputs)
{
    CZyrListView* list = OpenPersons(12);
    Choose(kCmdCancel, [](CZyrSelectReportDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Výběr tisku");
        QStringList buttons;
        for (int nId : {kCmdPrint, kCmdPrintPreview, kCmdReport, kCmdCancel, CZyrSelectReportDialog::kPrintSetup})
            buttons << dialog->GetButton(nId)->text();
        EXPECT_EQ(buttons,
                  QStringList({"Vytisknout", "Náhled na tisk", "Na obrazovku", "Storno", "Nastavit tisk ..."}));
        const auto* printer = dialog->findChild<QLabel*>();
        EXPECT_TRUE(printer);
        // All labels are searched, so the test does not depend on where in the dialog the printer
        // name stands.
        bool named = false;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            named = named || label->text() == "Soubor PDF";
        EXPECT_TRUE(named);
        QStringList titles;
        for (int i = 0; i < dialog->GetList()->count(); ++i)
            titles << dialog->GetList()->item(i)->text();
        EXPECT_EQ(titles, QStringList({"Seznam osob", "Osoby podle organizací"}));
        // kTitleByOrg was added second, so its row is 1.
        EXPECT_EQ(dialog->GetList()->currentRow(), 1) << "the caller's preselected template";
        EXPECT_TRUE(dialog->GetButton(kCmdReport)->isDefault()) << "Ctrl+P asks for the report window";
        if (qEnvironmentVariableIsSet("ZYR_REPORT_PNG"))
            dialog->grab().save(qEnvironmentVariable("ZYR_REPORT_PNG") + QStringLiteral("-dialog.png"));
    });
    EXPECT_FALSE(OpenReport(kCmdReport, TwoListReports, list, kTitleByOrg));
    QApplication::processEvents();
    EXPECT_TRUE(ReportFrames().empty()) << "Storno leaves no window";

    // Without a preselected template the first one is chosen; Enter presses the current command.
    InTheNextDialog<CZyrSelectReportDialog>([](CZyrSelectReportDialog* dialog) {
        EXPECT_EQ(dialog->GetList()->currentRow(), 0);
        // QDialog answers Return by clicking its default button, so this tests the default button
        // itself. sendEvent delivers the key at once, without the focus having to be in the
        // dialog.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(dialog, &enter);
    });
    CZyrReportDocument* document = OpenReport(kCmdReport, TwoListReports, list);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->GetReportset()->GetTemplate()->GetTitle(), "Seznam osob");
    // The title joins the template's title and the name "Osoby" that OpenReport passes in.
    EXPECT_EQ(document->GetTitle(), "Seznam osob - Osoby");
    ASSERT_EQ(ReportFrames().size(), 1u);
    EXPECT_TRUE(ReportFrames().front()->isVisible());
}

TEST_P(ZyrReportWindowTest, TheReportWindowShowsItsHeaderAndFooterPanesAndZooms)
{
    // 120 persons make the report higher than the window; otherwise the scroll position checked
    // further down would stay 0.
    CZyrListView* list = OpenPersons(120);
    Choose(kCmdReport);
    ASSERT_TRUE(OpenReport(kCmdReport, TwoListReports, list));
    CZyrReportFrame* frame = ReportFrames().front();
    frame->resize(900, 700);
    QApplication::processEvents();
    CZyrSplitterWnd* splitter = frame->GetSplitter();
    // Asks the frame for a command's state the way a menu update does, with a new CZyrCmdUI each
    // time, and returns whether it is enabled and its check mark.
    auto state = [frame](int nId) {
        CZyrCmdUI cmdUI(nId);
        frame->OnUpdateCommand(cmdUI);
        return std::make_pair(cmdUI.IsEnabled(), cmdUI.GetCheck());
    };
    // A new window shows the header and hides the footer. Splitter row 0 is the header, row 1 the
    // report and row 2 the footer; a hidden pane has height 0.
    EXPECT_EQ(state(kCmdReportHeader), std::make_pair(true, 1));
    EXPECT_EQ(state(kCmdReportFooter), std::make_pair(true, 0));
    const int header = splitter->GetRowHeight(0);
    EXPECT_GT(header, 0);
    EXPECT_EQ(header, frame->GetHeaderPaneHeight());
    EXPECT_EQ(splitter->GetRowHeight(2), 0);

    ZyrSendCommand(frame, kCmdReportFooter);
    const int footer = splitter->GetRowHeight(2);
    EXPECT_EQ(footer, frame->GetFooterPaneHeight());
    EXPECT_GT(footer, 0);
    EXPECT_EQ(state(kCmdReportFooter), std::make_pair(true, 1));
    if (qEnvironmentVariableIsSet("ZYR_REPORT_PNG"))
        frame->grab().save(qEnvironmentVariable("ZYR_REPORT_PNG") + QStringLiteral("-window.png"));

    // Resizing keeps both panes; the report view takes the change.
    frame->resize(900, 500);
    QApplication::processEvents();
    EXPECT_EQ(splitter->GetRowHeight(0), header);
    EXPECT_EQ(splitter->GetRowHeight(2), footer);

    // The panes follow the scrolled report: the page heads are those at the report view's top.
    CZyrReportView* view = frame->GetReportView();
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    // grab() paints the header at once instead of waiting for the event loop, so the page top read
    // below is the one after scrolling.
    frame->GetHeaderView()->grab();
    const CZyrReportset* set = frame->GetReportDocument()->GetReportset();
    // The scroll position is in pixels and the page top in report units, hence the division; the
    // fraction is cut off.
    EXPECT_EQ(set->GetPrintedPageTop(), int(view->GetScrollPosition().y() / view->PixelsPerUnit()));
    EXPECT_GT(set->GetPrintedPageTop(), 0);

    // Zooming in enlarges the panes; the zoom stops at 20 and 400.
    EXPECT_EQ(view->GetScale(), 70);
    ZyrSendCommand(frame, kCmdZoomIn);
    EXPECT_EQ(view->GetScale(), 60);
    EXPECT_EQ(frame->GetHeaderView()->GetScale(), 60);
    EXPECT_GT(splitter->GetRowHeight(0), header);
    for (int i = 0; i < 10; ++i)
        ZyrSendCommand(frame, kCmdZoomIn);
    EXPECT_EQ(view->GetScale(), 20);
    for (int i = 0; i < 50; ++i)
        ZyrSendCommand(frame, kCmdZoomOut);
    EXPECT_EQ(view->GetScale(), 400);
    ZyrSendCommand(frame, kCmdZoomIn);

    // Both toggle.
    ZyrSendCommand(frame, kCmdReportHeader);
    EXPECT_EQ(splitter->GetRowHeight(0), 0);
    EXPECT_EQ(state(kCmdReportHeader), std::make_pair(true, 0));
    ZyrSendCommand(frame, kCmdReportHeader);
    EXPECT_GT(splitter->GetRowHeight(0), 0);
    ZyrSendCommand(frame, kCmdReportFooter);
    EXPECT_EQ(splitter->GetRowHeight(2), 0);

    // Dragging the header's bar to the top hides the header.
    QSplitterHandle* bar = splitter->handle(1);
    const QPoint inside(bar->width() / 2, bar->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, inside, bar->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    // The position is relative to the bar, so going up by the header's height reaches the top edge
    // and 20 pixels more pass it. With a header of 150 pixels the target is -170.
    const QPoint top(inside.x(), -splitter->GetRowHeight(0) - 20);
    // For a move the button that changed is none and the held one is the left; without the held
    // button the splitter would not take it as a drag. The release below has it the other way
    // round.
    QMouseEvent move(QEvent::MouseMove, top, bar->mapToGlobal(top), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, top, bar->mapToGlobal(top), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
    EXPECT_EQ(splitter->GetRowHeight(0), 0);
    EXPECT_EQ(state(kCmdReportHeader), std::make_pair(true, 0));

    // Printing the current report again offers only its template, without the window button.
    Choose(kCmdCancel, [](CZyrSelectReportDialog* dialog) {
        EXPECT_EQ(dialog->GetList()->count(), 1);
        EXPECT_EQ(dialog->GetList()->item(0)->text(), "Seznam osob");
        EXPECT_TRUE(dialog->GetButton(kCmdReport)->isHidden());
    });
    ZyrSendCommand(frame, CZyrReportView::kCmdPrintCurrent);
    Choose(kCmdCancel, [](CZyrSelectReportDialog* dialog) { EXPECT_TRUE(dialog->GetButton(kCmdReport)->isHidden()); });
    ZyrSendCommand(frame, kCmdReportPreviewAgain);
    EXPECT_TRUE(frame->isVisible());
}

// The report window and its preview open wide enough for their bars, none of which hides buttons in its overflow,
// and for their title.
TEST_P(ZyrReportWindowTest, TheWindowAndThePreviewOpenWideEnoughForTheirBarsAndTitle)
{
    CZyrListView* list = OpenPersons(20);
    for (const int command : {kCmdReport, kCmdPrintPreview}) {
        SCOPED_TRACE(command);
        // Both rounds send the same request, kCmdReport; the button pressed in the dialog decides
        // between window and preview.
        Choose(command);
        ASSERT_TRUE(OpenReport(kCmdReport, TwoListReports, list));
        CZyrReportFrame* frame = ReportFrames().back();
        QApplication::processEvents();
        EXPECT_EQ(frame->GetPreview() != nullptr, command == kCmdPrintPreview);
        EXPECT_GE(frame->width(), frame->fontMetrics().horizontalAdvance(frame->windowTitle()));
        EXPECT_GE(frame->height(), frame->screen()->availableGeometry().height() * 2 / 3);
        int bars = 0;
        for (const QToolBar* bar : frame->findChildren<QToolBar*>()) {
            if (!bar->isVisible())
                continue;
            ++bars;
            // Qt gives this object name to the button that a toolbar shows when its actions do not
            // fit. It may exist and be hidden, so only a visible one counts as a failure.
            const auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            EXPECT_FALSE(overflow && overflow->isVisible()) << bar->windowTitle().toStdString();
        }
        // The plain report window has no visible toolbar of its own, so the count must be 0 there
        // and above 0 in the preview.
        EXPECT_EQ(bars > 0, command == kCmdPrintPreview) << "the preview's bar";
        // The frame has to be gone before the next round, where back() is to find the new one.
        frame->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(ZyrReportWindowTest, ThePreviewShowsThePrintedPagesInsideTheWindow)
{
    CZyrListView* list = OpenPersons(120);
    Choose(kCmdPrintPreview);
    ASSERT_TRUE(OpenReport(kCmdReport, TwoListReports, list));
    CZyrReportFrame* frame = ReportFrames().front();
    auto* preview = dynamic_cast<CZyrPreviewView*>(frame->GetPreview());
    ASSERT_TRUE(preview);
    EXPECT_GE(preview->GetPageCount(), 3);
    QStringList buttons;
    for (QAction* action : preview->GetToolBar()->actions())
        buttons << action->text();
    EXPECT_EQ(buttons,
              QStringList({"&Tisk...", "&Další str.", "&Před. str.", "Dvě &str.", "Z&většit", "Z&menšit", "&Ukončit"}));
    EXPECT_EQ(frame->GetStatusText(), "Str. 1");
    ZyrSendCommand(preview, CZyrPreviewView::kCmdNextPage);
    EXPECT_EQ(preview->GetCurrentPage(), 2);
    EXPECT_EQ(frame->GetStatusText(), "Str. 2");
    ZyrSendCommand(preview, CZyrPreviewView::kCmdNumPages);
    EXPECT_EQ(frame->GetStatusText(), "Stran 2-3");
    // With two pages shown, one step still moves by a single page: 2-3 becomes 1-2.
    ZyrSendCommand(preview, CZyrPreviewView::kCmdPrevPage);
    EXPECT_EQ(preview->GetCurrentPage(), 1);
    EXPECT_EQ(frame->GetStatusText(), "Stran 1-2");
    if (qEnvironmentVariableIsSet("ZYR_REPORT_PNG"))
        frame->grab().save(qEnvironmentVariable("ZYR_REPORT_PNG") + QStringLiteral("-preview.png"));

    // The window was opened for the preview: closing the preview closes it.
    QPointer<CZyrReportFrame> watched = frame;
    ZyrSendCommand(preview, CZyrPreviewView::kCmdClose);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());

    // Opened as a window, the preview returns to it; its "&Tisk..." prints and the window stays.
    Choose(kCmdReport);
    ASSERT_TRUE(OpenReport(kCmdReport, TwoListReports, list));
    frame = ReportFrames().front();
    ZyrSendCommand(frame, kCmdPrintPreview);
    preview = dynamic_cast<CZyrPreviewView*>(frame->GetPreview());
    ASSERT_TRUE(preview);
    ZyrSendCommand(preview, CZyrPreviewView::kCmdClose);
    EXPECT_FALSE(frame->GetPreview());
    EXPECT_TRUE(frame->isVisible());

    // A preview-only window's "&Tisk..." prints and closes it.
    Choose(kCmdPrintPreview);
    ASSERT_TRUE(OpenReport(kCmdReport, TwoListReports, list));
    ASSERT_EQ(ReportFrames().size(), 2u);
    // The order of the two frames is not fixed, so the new one is found as the one that is not the
    // window opened before.
    CZyrReportFrame* previewOnly = ReportFrames().back() == frame ? ReportFrames().front() : ReportFrames().back();
    watched = previewOnly;
    preview = dynamic_cast<CZyrPreviewView*>(previewOnly->GetPreview());
    ASSERT_TRUE(preview);
    const QString pdf = OutputPath(QStringLiteral("from-preview.pdf"));
    // The preview's print command goes straight to the file dialog; a selection dialog in between
    // would meet the wrong step.
    SaveAs(pdf);
    ZyrSendCommand(preview, CZyrPreviewView::kCmdPrint);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_GE(PdfPageCount(pdf), 3);
}

// The tops of the pages the preview shows: one row of pages side by side has one top.
QList<QPointF> ShownPages(CZyrPreviewView* preview)
{
    QList<QPointF> pages;
    // QPrintPreviewWidget draws its pages as items without a parent in the scene of an inner
    // QGraphicsView, so child items are left out. Without such a view the list is empty and the
    // size checks fail.
    if (auto* view = preview->GetPreviewWidget()->findChild<QGraphicsView*>())
        for (const QGraphicsItem* item : view->scene()->items(Qt::AscendingOrder))
            if (!item->parentItem())
                pages << item->pos();
    return pages;
}

TEST_P(ZyrReportWindowTest, TwoPagesOfThePreviewStandSideBySideAndEndWithTheLastPage)
{
    // Both cases stand on page 2 when two pages are switched on. With two pages in all the pair
    // has to move back to 1-2; with three it can stay at 2-3.
    const struct
    {
        const char* name;
        int rows;
        int pages;
        QString two;
    } cases[] = {{"a report of two pages", 40, 2, QStringLiteral("Stran 1-2")},
                 {"a longer one", 70, 3, QStringLiteral("Stran 2-3")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CreateRows(c.rows, [](int) { return QStringLiteral("A"); });
        ASSERT_TRUE(OpenReport(kCmdPrintPreview, WideReport(&Database(), 5000), nullptr, 0, true));
        CZyrReportFrame* frame = ReportFrames().front();
        auto* preview = dynamic_cast<CZyrPreviewView*>(frame->GetPreview());
        ASSERT_TRUE(preview);
        ASSERT_EQ(preview->GetPageCount(), c.pages);
        EXPECT_EQ(ShownPages(preview).size(), 1);
        ZyrSendCommand(preview, CZyrPreviewView::kCmdNextPage);
        EXPECT_EQ(frame->GetStatusText(), QStringLiteral("Str. 2"));
        ZyrSendCommand(preview, CZyrPreviewView::kCmdNumPages);
        EXPECT_EQ(frame->GetStatusText(), c.two);
        const QList<QPointF> shown = ShownPages(preview);
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[0].y(), shown[1].y()) << "side by side";
        EXPECT_LT(shown[0].x(), shown[1].x());
        // In the longer case the current page is 2 of 3, yet page 3 is already visible beside it,
        // so going on is disabled by the last page shown and not by the current one.
        CZyrCmdUI next(CZyrPreviewView::kCmdNextPage);
        preview->OnUpdateCommand(next);
        EXPECT_FALSE(next.IsEnabled()) << "the last page is shown";
        if (qEnvironmentVariableIsSet("ZYR_REPORT_PNG"))
            frame->grab().save(qEnvironmentVariable("ZYR_REPORT_PNG") +
                               QStringLiteral("-two-pages-%1.png").arg(c.pages));
        ZyrSendCommand(preview, CZyrPreviewView::kCmdClose);
        QApplication::processEvents();
        // Frames still open go before the table is dropped, because their reports read from T. The
        // next round also takes front() as its own frame.
        for (CZyrReportFrame* left : ReportFrames())
            delete left;
        // The next round creates its rows anew with another count.
        Database().ExecuteSQL(QStringLiteral("DROP TABLE T"));
    }
}

TEST_P(ZyrReportWindowTest, FailuresAreToldAndLeaveNothingBehind)
{
    CZyrListView* list = OpenPersons(40);
    // A set without templates.
    EXPECT_FALSE(OpenReport(kCmdReport, nullptr, list));
    // Message boxes are collected in m_boxes, so no step is needed to close them.
    ASSERT_EQ(Messages().m_boxes.size(), 1u);
    EXPECT_EQ(Messages().m_boxes[0].text, "Není definována žádná tisková sestava !");
    // List-bound templates without a calling list: none remain.
    EXPECT_FALSE(OpenReport(0, TwoListReports, nullptr));
    // The list still holds the box from before, hence back() for the newest one.
    EXPECT_EQ(Messages().m_boxes.back().text, "Není definována žádná tisková sestava !");
    QApplication::processEvents();
    EXPECT_TRUE(ReportFrames().empty());

    // The output file cannot be written.
    Messages().m_boxes.clear();
    // The dialog accepts this path, so the failure comes only when the printer opens the file.
    SaveAs(QStringLiteral("/nonexistent-folder/report.pdf"));
    OpenReport(kCmdPrint, TwoListReports, list, kTitlePersons, true);
    ASSERT_EQ(Messages().m_boxes.size(), 1u);
    EXPECT_EQ(Messages().m_boxes[0].text, "Tisk nemohl začít.");

    // "Storno" in the status dialog aborts the job: no file, no partial one.
    const QString pdf = OutputPath(QStringLiteral("cancelled.pdf"));
    // The inner timer is queued while the file dialog is open, but that dialog closes within the
    // same callback. The timer thus fires in the next events processed, when the status dialog has
    // to be visible. If it were not, nothing would be pressed, the file would be written and the
    // checks below would fail.
    SaveAs(pdf, [] {
        QTimer::singleShot(0, CaseObject(), [] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* status = dynamic_cast<CZyrPrintingDialog*>(window); status && status->isVisible()) {
                    // The port field shows "do " and the file name without its folder.
                    EXPECT_EQ(status->GetField(CZyrPrintingDialog::kPort), "do cancelled.pdf");
                    EXPECT_EQ(status->GetField(CZyrPrintingDialog::kPrinter), "Soubor PDF");
                    for (QPushButton* button : status->findChildren<QPushButton*>())
                        button->click();
                }
            }
        });
    });
    OpenReport(kCmdPrint, TwoListReports, list, kTitlePersons, true);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // The whole folder is listed, because a partial file could stand under another name.
    EXPECT_EQ(QDir(m_output.path()).entryList(QDir::Files), QStringList());

    // A printer that cannot be opened.
    Messages().m_boxes.clear();
    ZyrSetUnavailablePrinter(QStringLiteral("Tiskárna v kanceláři"));
    // No step is queued: the request has to fail before it asks for a file name.
    EXPECT_FALSE(OpenReport(kCmdPrint, TwoListReports, list, kTitlePersons, true));
    ASSERT_EQ(Messages().m_boxes.size(), 1u);
    EXPECT_EQ(Messages().m_boxes[0].text, "Nepodařilo se spojit s Tiskárna v kanceláři");
}

TEST_P(ZyrReportWindowTest, AReportWithNothingToPrintAsksForNoFile)
{
    CZyrListView* list = OpenPersons(0);
    CShowWatch shown;
    // A file dialog would wait here; none may open.
    EXPECT_TRUE(OpenReport(kCmdPrint, TwoListReports, list, kTitlePersons, true));
    QApplication::processEvents();
    EXPECT_EQ(QDir(m_output.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(shown.m_nShown, 0);
}

TEST_P(ZyrReportWindowTest, WithoutAPrinterEveryRequestBecomesTheReportWindow)
{
    // Replaces the factory that SetUp installed; an empty pointer stands for having no printer. It
    // has to happen before the request, and TearDown takes it away again.
    ZyrSetPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    CZyrListView* list = OpenPersons(10);
    InTheNextDialog<CZyrSelectReportDialog>([](CZyrSelectReportDialog* dialog) {
        for (int nId : {kCmdPrint, kCmdPrintPreview, CZyrSelectReportDialog::kPrintSetup})
            EXPECT_FALSE(dialog->GetButton(nId)->isEnabled()) << nId;
        // The request was kCmdPrint, yet the default button is that of the report window, as
        // printing is not available.
        EXPECT_TRUE(dialog->GetButton(kCmdReport)->isDefault()) << "the print request became the window";
        dialog->GetButton(kCmdReport)->click();
    });
    ASSERT_TRUE(OpenReport(kCmdPrint, TwoListReports, list));
    ASSERT_EQ(ReportFrames().size(), 1u);
    CZyrReportFrame* frame = ReportFrames().front();
    EXPECT_TRUE(frame->isVisible());
    CZyrCmdUI again(kCmdReportPreviewAgain);
    frame->OnUpdateCommand(again);
    EXPECT_FALSE(again.IsEnabled());
}

// TEST_P only defines the tests; this line makes them run, once for each database.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrReportWindowTest);

} // namespace ZYR_UNITY_ID
} // namespace
