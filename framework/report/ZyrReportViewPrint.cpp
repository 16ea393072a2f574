/*
 * Prints the report page by page and opens its preview. For each page PrintPages sets m_nCurPage,
 * has OnPrepareDC work out the drawing rectangle and whether the page exists, and lets OnPrint
 * draw heads, body slice and foots with the printer's painter. They pass along the reportset's
 * CZyrPrintInfo. A job to a file goes into a temporary file first and is copied to the chosen name
 * after the last page; a cancelled one leaves that name untouched.
 */
#include "framework/data/ZyrDataApp.h"
#include "framework/report/ZyrPreviewView.h"
#include "framework/report/ZyrPrintInfo.h"
#include "framework/report/ZyrPrintingDialog.h"
#include "framework/report/ZyrReportDocument.h"
#include "framework/report/ZyrReportFrame.h"
#include "framework/report/ZyrReportPrinter.h"
#include "framework/report/ZyrReportStrings.h"
#include "framework/report/ZyrReportView.h"
#include "framework/report/ZyrReportset.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTemporaryFile>

namespace {

constexpr int kJobNameLength = 31;
constexpr int kPortTextLength = 260;

QWidget* MainWindow()
{
    CZyrDataApp* app = CZyrDataApp::Current();
    return app ? qobject_cast<QWidget*>(app->GetMainWindow()) : nullptr;
}

// "Tisk do souboru": the file the job writes; empty when the user cancels.
QString AskForOutputFile(QWidget* parent)
{
    QFileDialog dialog(parent, ZyrReportString(kStrPrintToFileTitle));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The loop below asks about an existing file itself, and a No shows the dialog again instead
    // of ending it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(ZyrReportString(kStrPrintFileExt));
    dialog.setNameFilter(CZyrFileDialog::ToNameFilters(ZyrReportString(kStrPrintFileFilter)));
    dialog.selectFile(ZyrReportString(kStrPrintFileName));
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString path = dialog.selectedFiles().first();
        if (!QFileInfo::exists(path) ||
            ZyrAsk(EZyrMessage::Question,
                   QStringLiteral("Soubor: '") + path + QStringLiteral("' již existuje !\n\nPřejete si jej nahradit ?"),
                   EZyrButtons::YesNo) == EZyrAnswer::Yes)
            return path;
    }
    return QString();
}

// Waiting events are handled between pages, so that "Storno" can be pressed; false once it was.
bool PrintAbortProc()
{
    QApplication::processEvents();
    return !CZyrPrintingDialog::IsUserAbort();
}

// Writes the whole file into the saved one and commits it.
bool SaveCopy(QFile& file, QSaveFile& saved)
{
    constexpr qint64 kChunk = 1 << 20;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(kChunk);
        // An empty chunk before the end means that reading failed; the uncommitted QSaveFile then
        // leaves the old file as it was.
        if (chunk.isEmpty() || saved.write(chunk) != chunk.size())
            return false;
    }
    return saved.commit();
}

} // namespace

bool CZyrReportView::OnPreparePrinting(CZyrPrintInfo& info)
{
    info.m_nCurPage = 1;
    // An empty range becomes one page, which also keeps the minimum no greater than the maximum,
    // as the std::clamp calls in PrintPages require.
    if (info.m_nMinPage > info.m_nMaxPage)
        info.m_nMaxPage = info.m_nMinPage;
    if (!info.HasDevice()) {
        if (QPrinter* printer = ZyrGetDefaultPrinter())
            info.SetPrinter(printer);
        else
            m_bScreenPrinter = true;
    }
    if (m_bScreenPrinter && !info.GetPrinter())
        info.SetScreen(true);
    if (info.GetPrinter() && !ZyrIsPrinterAvailable(*info.GetPrinter())) {
        ZyrShowMessage(EZyrMessage::Error, ZyrReportString(kStrNoPrinterConnection).arg(info.GetDeviceName()));
        return false;
    }
    if (!info.HasDevice())
        return false;
    info.m_nNumPreviewPages = 1;
    info.m_strPageDesc = ZyrReportString(kStrPageDescription);
    return true;
}

void CZyrReportView::OnPrepareDC(CZyrPrintInfo& info)
{
    const QSize device = info.GetDeviceSize();
    info.m_rectDraw = {.left = 0, .top = 0, .right = device.width(), .bottom = device.height()};
    ApplyMargins(info);
    CZyrReportset* set = GetReportset();
    if (!set) {
        info.m_bContinuePrinting = false;
        return;
    }
    // Pagination has to reach the current page before CanPrintPage can judge it.
    set->PaginateTo(info);
    info.m_bContinuePrinting = set->CanPrintPage(info);
}

void CZyrReportView::OnPrint(QPainter& painter, CZyrPrintInfo& info)
{
    CZyrReportset* set = GetReportset();
    if (!set || set->HasNothingToPrint())
        return;
    const CZyrReportDrawInfo::SRect body = set->GetBodyRect(info);
    const CZyrReportDrawInfo::SRect head = set->GetHeadRect(info);
    const CZyrReportDrawInfo::SRect foot = set->GetFootRect(info);
    set->SetPrintedPageTop(body.top);
    set->SetPrintedPageBottom(body.bottom);
    // Bottom is the last line inside, so a band rectangle from 0 to -1 has the height 0 and is
    // skipped below.
    const int headHeight = head.bottom - head.top + 1;
    const int footHeight = foot.bottom - foot.top + 1;
    // The foots end on the last line of the drawing area: with bottom 29500 and a height of 500
    // they start at 29001.
    const int footStart = info.m_rectDraw.bottom - footHeight + 1;
    // Moves the slice's left edge to the left margin: with a margin of 100, a body that starts at
    // 20800 gets -20700 and so begins at 100.
    const int xOrigin = m_margins.left() - body.left;
    auto drawInfo = [&](const CZyrReportDrawInfo::SRect& clip, int originY) {
        CZyrReportDrawInfo draw;
        draw.SetDevice(&painter);
        draw.SetPrinting(true);
        draw.SetPageNumber(info.m_nCurPage);
        draw.SetLastPage(set->IsLastPageRow(info));
        draw.SetClip(clip);
        draw.SetOrigin(QPoint(xOrigin, originY));
        return draw;
    };
    painter.save();
    // Units are 0.01 mm, 2540 to the inch; at 600 dpi one unit is about 0.236 pixels. The save and
    // restore around this matter, as PrintPages uses one painter for all pages and the scales
    // would multiply.
    const double scale = painter.device()->logicalDpiX() / 2540.0;
    painter.scale(scale, scale);
    // The page shows its own slice of the strip, inside its printable area: a box of the slice before, which reaches
    // into this one, does not print into the left margin, nor anything past the area's edges.
    const QSize device = info.GetDeviceSize();
    painter.setClipRect(QRect(m_margins.left(), 0, device.width() - m_margins.left(), device.height()));
    if (headHeight > 0) {
        CZyrReportDrawInfo heads = drawInfo(head, m_margins.top());
        set->DrawPageHeads(heads);
    }
    CZyrReportDrawInfo strip = drawInfo(body, m_margins.top() + headHeight);
    set->DrawRect(strip);
    if (footHeight > 0) {
        CZyrReportDrawInfo foots = drawInfo(foot, m_margins.top() + footStart);
        set->DrawPageFoots(foots);
    }
    painter.restore();
}

// A report not opened as a window is hidden for the job and closed after it, whether or not a page
// was printed.
void CZyrReportView::OnFilePrint()
{
    CZyrReportset* set = GetReportset();
    CZyrReportFrame* frame = GetReportFrame();
    const bool window = set && set->IsOpenedAsWindow();
    if (!window && frame)
        frame->hide();
    PrintPages();
    if (!window && frame)
        frame->close();
}

void CZyrReportView::PrintPages()
{
    CZyrReportset* set = GetReportset();
    CZyrPrintInfo* info = set ? set->GetPrintInfo() : nullptr;
    if (!info || !OnPreparePrinting(*info))
        return;
    QPrinter* printer = info->GetPrinter();
    if (!printer)
        return;
    const int end0 = std::clamp(info->m_nToPage, info->m_nMinPage, info->m_nMaxPage);
    const int start = std::clamp(info->m_nFromPage, info->m_nMinPage, info->m_nMaxPage);
    // Pages can run backwards: from 5 to 2 gives step -1 and end 1, so 5, 4, 3 and 2 are printed.
    // The end lies one step past the last page, except that kLastPossiblePage stays as it is and
    // the first page that does not exist ends the loop.
    const int step = end0 >= start ? 1 : -1;
    const int end = end0 == CZyrPrintInfo::kLastPossiblePage ? end0 : end0 + step;
    // A report with nothing on its first page to print starts no job and asks for no file.
    info->m_nCurPage = start;
    OnPrepareDC(*info);
    if (start == end || !info->m_bContinuePrinting)
        return;

    QString target;
    if (info->IsPrintToFile()) {
        target = AskForOutputFile(GetReportFrame());
        if (target.isEmpty())
            return;
    }
    QString name = m_pReportDocument ? m_pReportDocument->GetTitle() : QString();
    if (name.isEmpty() && window())
        name = window()->windowTitle();
    name = name.left(kJobNameLength);
    const QString port = target.isEmpty()
                             ? ZyrReportString(kStrPortOnPrinter).arg(printer->printerName())
                             : ZyrReportString(kStrPortToFile).arg(QFileInfo(target).fileName().left(kPortTextLength));

    // The job writes a file of its own, which is saved under the chosen name, as any file the user
    // saves, only when complete.
    QTemporaryFile partial;
    QSaveFile saved(target);
    // QTemporaryFile gets its name only when opened; it is closed again since the printer writes
    // to it by name. An empty name later tells that the opening failed.
    if (!target.isEmpty()) {
        if (partial.open())
            partial.close();
        printer->setOutputFileName(partial.fileName());
    }
    printer->setDocName(name);

    QWidget* main = MainWindow();
    // PrintAbortProc handles events during the job, so without this the user could start commands
    // in the main window meanwhile. The guard below enables it again on every return.
    if (main)
        main->setEnabled(false);
    CZyrPrintingDialog status(GetReportFrame());
    status.SetField(CZyrPrintingDialog::kDocument, name);
    status.SetField(CZyrPrintingDialog::kPrinter, info->GetDeviceName());
    status.SetField(CZyrPrintingDialog::kPort, port);
    status.show();
    const auto finish = qScopeGuard([&] {
        if (main)
            main->setEnabled(true);
        status.hide();
    });

    QPainter painter;
    // Opening the target now shows before the first page whether it can be written.
    const bool canWrite = target.isEmpty() || (!partial.fileName().isEmpty() && saved.open(QIODevice::WriteOnly));
    if (!canWrite || !painter.begin(printer)) {
        status.hide();
        ZyrWarn(ZyrReportString(kStrPrintNotStarted));
        return;
    }
    const QString pageFormat = ZyrReportString(kStrPageNumber);
    bool aborted = false;
    bool first = true;
    for (int page = start;; page += step) {
        info->m_nCurPage = page;
        // Asked before newPage, so that a page that does not exist leaves no blank sheet behind.
        OnPrepareDC(*info);
        if (!info->m_bContinuePrinting)
            break;
        status.SetField(CZyrPrintingDialog::kPage, ZyrFormatPageText(pageFormat, {page}));
        // The painter's begin has already opened the first page.
        if (!first && !printer->newPage()) {
            aborted = true;
            break;
        }
        first = false;
        OnPrepareDC(*info);
        OnPrint(painter, *info);
        if (!PrintAbortProc()) {
            aborted = true;
            break;
        }
        if (page + step == end)
            break;
    }
    // A cancelled file job needs no abort: SaveCopy is not called and the temporary file goes away
    // by itself.
    if (aborted && target.isEmpty())
        printer->abort();
    // The printer completes its file when the painter ends, so the copy must wait for this.
    painter.end();
    if (!aborted && !target.isEmpty() && !SaveCopy(partial, saved))
        ZyrWarn(QStringLiteral("Nepodařilo se uložit soubor '") + target + QStringLiteral("' !"));
}

void CZyrReportView::OnFilePrintPreview()
{
    CZyrReportFrame* frame = GetReportFrame();
    if (!frame) {
        ZyrWarn(ZyrReportString(kStrCommandFailed));
        return;
    }
    auto* preview = new CZyrPreviewView;
    frame->EnterPreview(preview);
    // The preview is already in the frame here, so a refusal is undone through OnPreviewClose.
    if (!preview->SetPrintView(this))
        preview->OnPreviewClose();
}
