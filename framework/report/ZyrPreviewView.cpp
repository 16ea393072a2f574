/*
 * Shows a report's pages on screen by having the report view draw them into a Qt preview widget
 * below a toolbar. SetPrintView must succeed first: it prepares the print info, counts the pages
 * and creates the widget. The paging commands and keys then go through GoToPage, whose refresh
 * makes the widget request the pages from PaintPages. This class and the report view share the
 * print info, whose current page and continue flag steer each pass over the pages.
 */
#include "framework/report/ZyrPreviewView.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/report/ZyrPrintInfo.h"
#include "framework/report/ZyrReportFrame.h"
#include "framework/report/ZyrReportStrings.h"
#include "framework/report/ZyrReportView.h"
#include "framework/report/ZyrReportset.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A null text marks the button whose caption changes with the number of pages shown; the
// constructor takes that caption from the report strings.
struct SButton
{
    int nId;
    const char16_t* text;
};

constexpr SButton kButtons[] = {
    {.nId = CZyrPreviewView::kCmdPrint, .text = u"&Tisk..."},
    {.nId = CZyrPreviewView::kCmdNextPage, .text = u"&Další str."},
    {.nId = CZyrPreviewView::kCmdPrevPage, .text = u"&Před. str."},
    {.nId = CZyrPreviewView::kCmdNumPages, .text = nullptr},
    {.nId = CZyrPreviewView::kCmdZoomIn, .text = u"Z&většit"},
    {.nId = CZyrPreviewView::kCmdZoomOut, .text = u"Z&menšit"},
    {.nId = CZyrPreviewView::kCmdClose, .text = u"&Ukončit"},
};

} // namespace

CZyrPreviewView::CZyrPreviewView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pToolBar = new QToolBar(this);
    m_pToolBar->setObjectName(QStringLiteral("ToolBar%1").arg(kToolBar));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const SButton& button : kButtons) {
        const QString text = button.text ? QString::fromUtf16(button.text) : ZyrReportString(kStrTwoPages);
        m_pToolBar->addAction(ZyrCommandAction(m_pToolBar, button.nId, text, this));
    }
    layout->addWidget(m_pToolBar);
    // The button that switches between one page and two keeps the width of its longer text, so that switching
    // pushes no button out of the bar.
    for (QAction* action : m_pToolBar->actions()) {
        if (QWidget* button =
                ZyrActionCommandId(action) == kCmdNumPages ? m_pToolBar->widgetForAction(action) : nullptr) {
            int widest = 0;
            for (const int text : {kStrOnePage, kStrTwoPages}) {
                action->setText(ZyrReportString(text));
                widest = std::max(widest, button->sizeHint().width());
            }
            action->setText(ZyrReportString(kStrTwoPages));
            button->setMinimumWidth(widest);
        }
    }
    // Without a focus policy the widget would not take keyboard focus by click or Tab, and the
    // Page Up and Page Down keys are handled here.
    setFocusPolicy(Qt::StrongFocus);
}

// Null while no view is set or the view has no report set, so callers check the result before they
// use it.
CZyrPrintInfo* CZyrPreviewView::GetPrintInfo() const
{
    CZyrReportset* set = m_pView ? m_pView->GetReportset() : nullptr;
    return set ? set->GetPrintInfo() : nullptr;
}

bool CZyrPreviewView::SetPrintView(CZyrReportView* pView)
{
    m_pView = pView;
    CZyrPrintInfo* info = GetPrintInfo();
    if (!info)
        return false;
    // Set before OnPreparePrinting, so that the view can already tell a preview from a print run.
    info->m_bPreview = true;
    if (!pView->OnPreparePrinting(*info) || !info->GetPrinter())
        return false;
    // The default of 0 preview pages becomes one page, and more than two become two.
    m_nPagesShown = std::clamp(info->m_nNumPreviewPages, 1, 2);
    // Kept aside because CountPages leaves the print info at page 1.
    const int startPage = info->m_nCurPage;
    m_nPageCount = CountPages(*info);
    m_pPreview = new QPrintPreviewWidget(info->GetPrinter(), this);
    layout()->addWidget(m_pPreview);
    connect(m_pPreview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { PaintPages(printer); });
    // The widget holds only the pages shown, so that two stand side by side from the current one.
    m_pPreview->setViewMode(QPrintPreviewWidget::AllPagesView);
    m_pPreview->fitInView();
    GoToPage(startPage);
    return true;
}

// Makes a dry run that prepares each page without drawing it, until the view clears the continue
// flag. The page that clears it is not counted: a stop at page 4 gives 3, and a stop at page 1
// gives 0.
int CZyrPreviewView::CountPages(CZyrPrintInfo& info) const
{
    int count = 0;
    for (int page = 1; page < CZyrPrintInfo::kLastPossiblePage; ++page) {
        info.m_nCurPage = page;
        m_pView->OnPrepareDC(info);
        if (!info.m_bContinuePrinting)
            break;
        count = page;
    }
    info.m_nCurPage = 1;
    return count;
}

void CZyrPreviewView::PaintPages(QPrinter* pPrinter)
{
    CZyrPrintInfo* info = GetPrintInfo();
    if (!info)
        return;
    QPainter painter(pPrinter);
    // The same pages as printing, from the current one.
    const int last = m_nCurrentPage + GetPagesDisplayed() - 1;
    for (int page = m_nCurrentPage; page <= last; ++page) {
        info->m_nCurPage = page;
        m_pView->OnPrepareDC(*info);
        if (!info->m_bContinuePrinting)
            break;
        // The painter already stands on the printer's first page, so a break comes only before the
        // second one; breaking earlier would put an empty page in front.
        if (page > m_nCurrentPage)
            pPrinter->newPage();
        m_pView->OnPrint(painter, *info);
    }
    info->m_nCurPage = 1;
}

// With one page in the report and two asked for, this gives 1; the lower limit also keeps it at 1
// for an empty report.
int CZyrPreviewView::GetPagesDisplayed() const
{
    return std::clamp(m_nPageCount - m_nCurrentPage + 1, 1, m_nPagesShown);
}

// With 5 pages shown two at a time, the last starting page is 4, so a step from 3 to 5 ends at 4.
// The current page must be set before updatePreview, since PaintPages starts from it.
void CZyrPreviewView::GoToPage(int nPage)
{
    if (!m_pPreview)
        return;
    // Two pages shown at the report's end are its last two.
    m_nCurrentPage = std::clamp(nPage, 1, std::max(1, m_nPageCount - m_nPagesShown + 1));
    m_pPreview->updatePreview();
    OnDisplayPageNumber();
}

void CZyrPreviewView::OnNextPage()
{
    GoToPage(m_nCurrentPage + m_nPagesShown);
}

void CZyrPreviewView::OnPrevPage()
{
    GoToPage(m_nCurrentPage - m_nPagesShown);
}

void CZyrPreviewView::OnNumPageChange()
{
    // The button names the layout it would switch to, not the one in use. GoToPage then limits the
    // page again: page 5 of 5 becomes page 4 when two are shown.
    m_nPagesShown = m_nPagesShown == 1 ? 2 : 1;
    for (QAction* action : m_pToolBar->actions()) {
        if (ZyrActionCommandId(action) == kCmdNumPages)
            action->setText(ZyrReportString(m_nPagesShown == 1 ? kStrTwoPages : kStrOnePage));
    }
    GoToPage(m_nCurrentPage);
}

void CZyrPreviewView::OnDisplayPageNumber()
{
    CZyrPrintInfo* info = GetPrintInfo();
    auto* frame = dynamic_cast<CZyrReportFrame*>(window());
    if (!info || !frame)
        return;
    // The description holds two templates split by a line break: the first for a single page, the
    // second for a first and last page. A missing one gives an empty text.
    const QStringList texts = info->m_strPageDesc.split(u'\n');
    const int page = m_nCurrentPage;
    const int shown = GetPagesDisplayed();
    const QString text = shown == 1 ? ZyrFormatPageText(texts.value(0), {page})
                                    : ZyrFormatPageText(texts.value(1), {page, page + shown - 1});
    frame->SetStatusText(text);
}

void CZyrPreviewView::OnPreviewPrint()
{
    CZyrReportset* set = m_pView ? m_pView->GetReportset() : nullptr;
    QWidget* frame = window();
    // The command is changed before closing, because OnPreviewClose closes a window opened for the
    // preview while its command is still kCmdPreview. The frame, fetched beforehand, then receives
    // the print command.
    if (set)
        set->SetCommand(CZyrReportset::kCmdPrint);
    OnPreviewClose();
    ZyrSendCommand(frame, CZyrReportset::kCmdPrint);
}

void CZyrPreviewView::OnPreviewClose()
{
    CZyrReportset* set = m_pView ? m_pView->GetReportset() : nullptr;
    auto* frame = dynamic_cast<CZyrReportFrame*>(window());
    if (!frame)
        return;
    if (set)
        set->GetPrintInfo()->m_bPreview = false;
    // A window opened only for the preview goes with it.
    if (set && set->IsOpenedForPreview() && set->GetCommand() == CZyrReportset::kCmdPreview) {
        frame->hide();
        frame->LeavePreview();
        frame->close();
        return;
    }
    frame->LeavePreview();
    frame->activateWindow();
    if (m_pView)
        m_pView->setFocus();
}

bool CZyrPreviewView::OnCommand(int nId, qintptr)
{
    switch (nId) {
    case kCmdClose:
        OnPreviewClose();
        return true;
    case kCmdNumPages:
        OnNumPageChange();
        return true;
    case kCmdNextPage:
        OnNextPage();
        return true;
    case kCmdPrevPage:
        OnPrevPage();
        return true;
    case kCmdPrint:
        OnPreviewPrint();
        return true;
    case kCmdZoomIn:
        m_pPreview->zoomIn();
        return true;
    case kCmdZoomOut:
        m_pPreview->zoomOut();
        return true;
    default:
        return false;
    }
}

bool CZyrPreviewView::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    switch (cmdUI.m_nID) {
    case kCmdNextPage:
        // With 5 pages shown in twos, page 3 still allows a step, which ends at 4; at page 4 the
        // button is off.
        cmdUI.Enable(m_nCurrentPage + m_nPagesShown <= m_nPageCount);
        return true;
    case kCmdPrevPage:
        cmdUI.Enable(m_nCurrentPage > 1);
        return true;
    case kCmdClose:
    case kCmdNumPages:
    case kCmdPrint:
    case kCmdZoomIn:
    case kCmdZoomOut:
        cmdUI.Enable();
        return true;
    default:
        return false;
    }
}

bool CZyrPreviewView::event(QEvent* event)
{
    bool handled = false;
    // A command event ends here even when no handler took it, and its result goes back to the
    // sender; other events go on to QWidget.
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    return QWidget::event(event);
}

void CZyrPreviewView::keyPressEvent(QKeyEvent* event)
{
    // The keys don't look at the buttons' enabled state; at either end of the report GoToPage
    // keeps the page in range.
    if (event->key() == Qt::Key_PageDown)
        OnNextPage();
    else if (event->key() == Qt::Key_PageUp)
        OnPrevPage();
    else
        QWidget::keyPressEvent(event);
}
