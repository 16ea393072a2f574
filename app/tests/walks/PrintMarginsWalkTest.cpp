#include "app/ZyrTemplateFrame.h"
#include "app/tests/walks/ExportedRows.h"
#include "app/tests/walks/LongTexts.h"
#include "app/tests/walks/PrintedCells.h"
#include "app/tests/walks/PrintedFile.h"
#include "app/tests/walks/ViewWalk.h"
#include "framework/document/testkit/PdfMargins.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/report/ZyrReportDocument.h"
#include "framework/report/ZyrReportFrame.h"
#include "framework/report/ZyrReportPrinter.h"
#include "framework/report/ZyrReportTemplate.h"
#include "framework/report/ZyrReportset.h"
#include "framework/report/ZyrSelectReportDialog.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <iostream>
#include <set>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The pages a print-out is looked at on: two rows of two page columns.
constexpr int kPagesLooked = 4;

std::set<QWidget*> TopLevels()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList windows = QApplication::topLevelWidgets();
    return {windows.begin(), windows.end()};
}

CZyrReportFrame* NewReportFrame(const std::set<QWidget*>& before)
{
    for (QWidget* window : TopLevels())
        if (auto* frame = dynamic_cast<CZyrReportFrame*>(window); frame && !before.contains(window))
            return frame;
    return nullptr;
}

// The print-outs of the case's module's lists, over rows in every table, as the report window's print command prints
// them on the program's PDF printer.
class PrintMarginsWalkTest : public ViewWalkBase
{
protected:
    PrintMarginsWalkTest() { m_nReadyRows = 2; }
    void TearDown() override
    {
        ZyrSetPrinterFactory(nullptr);
        ViewWalkBase::TearDown();
    }

    // The list's report window with the template of the selection's row chosen, as its report command opens it;
    // null when none opened. The selection's length is kept.
    CZyrReportFrame* OpenReport(CZyrListView* list, int row)
    {
        const std::set<QWidget*> before = TopLevels();
        m_nOffered = 0;
        QTimer::singleShot(0, CaseObject(), [this, row] {
            auto* dialog = dynamic_cast<CZyrSelectReportDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            m_nOffered = dialog->GetList()->count();
            if (row >= m_nOffered || !dialog->GetButton(kCmdReport)->isVisible()) {
                dialog->reject();
                return;
            }
            dialog->GetList()->setCurrentRow(row);
            dialog->GetButton(kCmdReport)->click();
        });
        if (!WalkRunCommand(list, kCmdReport))
            return nullptr;
        QApplication::processEvents();
        return NewReportFrame(before);
    }

    // Prints every template that the print of the case's module's lists offers into a file of the folder and hands
    // each file to the check under its name (the template's id, the list's view and the template's title) with the
    // list and the report set.
    void
    PrintEveryReport(const QString& folder,
                     const std::function<void(const QString&, const QString&, CZyrListView&, CZyrReportset&)>& check)
    {
        // The walk answers the report windows' dialogs itself.
        m_modalCloser.stop();
        WalkEveryTemplate([&](CZyrTemplateFrame* frame, int id) {
            for (CZyrView* view : frame->GetViews()) {
                auto* list = dynamic_cast<CZyrListView*>(view);
                if (!list)
                    continue;
                ExportList(id, *list);
                for (int row = 0, rows = 1; row < rows; ++row) {
                    CZyrReportFrame* report = OpenReport(list, row);
                    rows = m_nOffered;
                    if (!report)
                        continue;
                    CZyrReportset* reportset = report->GetReportDocument()->GetReportset();
                    const QString name =
                        u"%1 %2 '%3'"_s.arg(id).arg(WalkClassOf(*list), reportset->GetTemplate()->GetTitle());
                    const QString pdf = folder + u"/%1-%2-%3.pdf"_s.arg(id).arg(m_nPrinted++).arg(row);
                    // A report with nothing to print makes no file.
                    if (WalkPrintToFile(*reportset, pdf, kPagesLooked))
                        check(name, pdf, *list, *reportset);
                    delete report;
                }
            }
        });
        m_modalCloser.start(10);
    }

    // The list's export, its cells' values and kinds against the list's shown texts and columns' kinds, each difference
    // in m_exportFaults under the template's id and the list's view.
    void ExportList(int id, CZyrListView& list)
    {
        m_documents.m_opened.clear();
        if (!WalkRunCommand(&list, kCmdExportExcel))
            return;
        ++m_nExported;
        for (const QString& workbook : m_documents.m_opened) {
            for (const QString& difference : WalkExportDifferences(list, workbook))
                m_exportFaults << u"%1 %2: %3"_s.arg(id).arg(WalkClassOf(list), difference);
            QFile::remove(workbook);
        }
    }

    int m_nOffered = 0;
    int m_nPrinted = 0;
    int m_nExported = 0;
    CWalkDocuments m_documents;
    QStringList m_exportFaults;
};

// Every print-out keeps every word, border and line inside the margins of the page it prints on, none in a printer's
// unprintable edge; over persons of long names, addresses and telephones, each text it draws stands inside the boxes
// it is drawn in, over no other text, and a print-out of a list holds each value the list shows whole.
TEST_P(PrintMarginsWalkTest, EveryPrintOutStandsInsideThePagesMarginsAndHoldsEveryValueWhole)
{
    WalkLengthenPersonsTexts(*App().GetDatabase());
    ZyrSetPrinterFactory([] { return ZyrCreatePdfPrinter(); });
    const QTemporaryDir folder;
    QStringList faults;
    int checked = 0;
    PrintEveryReport(folder.path(),
                     [&](const QString& name, const QString& pdf, CZyrListView& list, CZyrReportset& reportset) {
                         ++checked;
                         for (const QString& fault : PdfMarginFaults(pdf, kPdfMarginMm))
                             faults << name + u": "_s + fault;
                         for (const QString& fault : WalkMisprintedTexts(list, reportset))
                             faults << name + u": "_s + fault;
                         // A copy for a look at it, when a folder for the grabs is given.
                         if (const QString grabs = qEnvironmentVariable("QELZYR_GRAB_DIR"); !grabs.isEmpty())
                             QFile::copy(pdf, grabs + u'/' + QFileInfo(pdf).fileName());
                     });
    std::cout << "[ walk     ] " << checked << " print-outs, " << m_nExported << " exports\n";
    EXPECT_EQ(faults, QStringList());
    EXPECT_EQ(m_exportFaults, QStringList());
}

ZYR_INSTANTIATE_WALK_TESTS(PrintMarginsWalkTest);

} // namespace ZYR_UNITY_ID
} // namespace
