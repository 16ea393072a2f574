/*
 * Shows the report strip in the middle pane and the page heads and foots in the header and footer
 * panes. A paint event turns pixels into the strip's units, fills a CZyrReportDrawInfo with clip
 * and origin, and leaves the drawing to the reportset. The report view leads: its scroll position
 * decides which page bands the other two show, it repaints them when it scrolls, and it receives
 * their keys. Commands either print or preview at once or run the report's selection again first.
 */
#include "framework/report/ZyrReportView.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/report/ZyrPrintInfo.h"
#include "framework/report/ZyrReportDocument.h"
#include "framework/report/ZyrReportFrame.h"
#include "framework/report/ZyrReportset.h"
#include "framework/ui/docview/ZyrCommandIds.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// A pane draws on white paper, as the page comes out of the printer.
void PaintPaper(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, Qt::white);
}

} // namespace

CZyrReportView::CZyrReportView()
{
    m_nScale = kInitialZoom;
    setFocusPolicy(Qt::StrongFocus);
}

CZyrReportset* CZyrReportView::GetReportset() const
{
    return m_pReportDocument ? m_pReportDocument->GetReportset() : nullptr;
}

CZyrReportFrame* CZyrReportView::GetReportFrame() const
{
    return dynamic_cast<CZyrReportFrame*>(window());
}

void CZyrReportView::OnInitialUpdate()
{
    UpdateScrollSizes();
}

QSize CZyrReportView::GetDocSize() const
{
    return m_pReportDocument ? m_pReportDocument->GetDocSize() : QSize();
}

// Only right and bottom shrink, by both margins together, so the rectangle keeps its corner and
// takes the printable size: 21000 by 29700 with margins of 100 gives 20800 by 29500. OnPrint adds
// the left and top margins through the origin.
void CZyrReportView::ApplyMargins(CZyrPrintInfo& info) const
{
    info.m_rectDraw.right -= m_margins.left() + m_margins.right();
    info.m_rectDraw.bottom -= m_margins.top() + m_margins.bottom();
}

// Uses the report view's own zoom as well as its position, whichever pane asks; with no frame or
// report view the pane answers for itself.
QPoint CZyrReportView::LogicalScrollPosition() const
{
    const CZyrReportFrame* frame = GetReportFrame();
    const CZyrReportView* view = frame && frame->GetReportView() ? frame->GetReportView() : this;
    const double ppu = view->PixelsPerUnit();
    return QPoint(int(view->GetScrollPosition().x() / ppu), int(view->GetScrollPosition().y() / ppu));
}

int CZyrReportView::LogicalClientHeight() const
{
    const CZyrReportFrame* frame = GetReportFrame();
    const CZyrReportView* view = frame && frame->GetReportView() ? frame->GetReportView() : this;
    return int(view->viewport()->height() / view->PixelsPerUnit());
}

void CZyrReportView::PrepareScreenPainter(QPainter& painter) const
{
    const double ppu = PixelsPerUnit();
    painter.scale(ppu, ppu);
}

void CZyrReportView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // Must come before the scaling, as the event's rectangle is in pixels.
    PaintPaper(painter, event->rect());
    CZyrReportset* set = GetReportset();
    if (!set || set->HasNothingToPrint())
        return;
    const double ppu = PixelsPerUnit();
    const QRect rect = event->rect();
    const QPoint scroll = GetScrollPosition();
    const QPoint p0(int(rect.left() / ppu), int(rect.top() / ppu));
    const QPoint p1(int((rect.left() + scroll.x()) / ppu), int((rect.top() + scroll.y()) / ppu));
    // QRect's right and bottom are the last pixels inside, so 1 is added to reach the edge beyond
    // them.
    const QPoint p2(int((rect.right() + 1 + scroll.x()) / ppu), int((rect.bottom() + 1 + scroll.y()) / ppu));
    CZyrReportDrawInfo info;
    info.SetDevice(&painter);
    info.SetPrinting(false);
    info.SetClip({.left = p1.x(), .top = p1.y(), .right = p2.x(), .bottom = p2.y()});
    // The horizontal origin is the shift of the whole strip, the vertical one the place of the
    // clip's top line. At 0.5 pixels per unit, an exposed corner at (100, 50) and a scroll of (20,
    // 400) give p0 (200, 100), p1 (240, 900) and the origin (-40, 100).
    info.SetOrigin(QPoint(p0.x() - p1.x(), p0.y()));
    PrepareScreenPainter(painter);
    set->DrawRect(info);
}

void CZyrReportView::keyPressEvent(QKeyEvent* event)
{
    // The header and footer panes scroll the report.
    CZyrReportFrame* frame = GetReportFrame();
    CZyrReportView* view = frame ? frame->GetReportView() : nullptr;
    // The report view must handle its own keys here, or the call would go back to itself without
    // end.
    if (view && view != this) {
        view->keyPressEvent(event);
        return;
    }
    CZyrScrollView::keyPressEvent(event);
}

void CZyrReportView::OnScrollPositionChanged()
{
    if (CZyrReportFrame* frame = GetReportFrame(); frame && frame->GetReportView() == this) {
        for (CZyrReportView* pane : {frame->GetHeaderView(), frame->GetFooterView()}) {
            if (pane)
                pane->viewport()->update();
        }
    }
}

std::vector<CZyrScrollView*> CZyrReportView::GetZoomGroup()
{
    CZyrReportFrame* frame = GetReportFrame();
    if (!frame || !frame->GetReportView())
        return {this};
    return {frame->GetHeaderView(), frame->GetReportView(), frame->GetFooterView()};
}

bool CZyrReportView::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCmdPrint:
        OnFilePrint();
        return true;
    case kCmdPrintPreview:
        OnFilePrintPreview();
        return true;
    case kCmdPrintCurrent:
        RerunAndSend(kCmdPrint);
        return true;
    // Counts as handled even when nothing is sent for want of a printer; OnUpdateCommand disables
    // the command then.
    case kCmdReportPreviewAgain:
        if (!HasNoPrinter())
            RerunAndSend(kCmdPrintPreview);
        return true;
    default:
        return CZyrScrollView::OnCommand(nId, argument);
    }
}

bool CZyrReportView::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    switch (cmdUI.m_nID) {
    case kCmdPrint:
    case kCmdPrintPreview:
    case kCmdPrintCurrent:
        cmdUI.Enable();
        return true;
    case kCmdReportPreviewAgain:
        cmdUI.Enable(!HasNoPrinter());
        return true;
    default:
        return CZyrScrollView::OnUpdateCommand(cmdUI);
    }
}

void CZyrReportView::RerunAndSend(int nCommand)
{
    CZyrReportset* set = GetReportset();
    if (!set)
        return;
    set->SetCommand(nCommand);
    // The command is read back after the run, since the user's choice there may have changed it.
    if (set->Run(false))
        ZyrSendCommand(this, set->GetCommand());
}

// ---- The panes.

void CZyrReportView::PaintPageBands(QPaintEvent* event, bool heads)
{
    QPainter painter(viewport());
    PaintPaper(painter, event->rect());
    CZyrReportset* set = GetReportset();
    const CZyrReportFrame* frame = GetReportFrame();
    if (!set || set->HasNothingToPrint() || !frame || !(heads ? frame->IsHeaderShown() : frame->IsFooterShown()))
        return;
    const double ppu = PixelsPerUnit();
    const QPoint own(int(GetScrollPosition().x() / ppu), int(GetScrollPosition().y() / ppu));
    const QPoint report = LogicalScrollPosition();
    // Tells the reportset which part of the strip is in sight before it draws the bands, just as
    // OnPrint does with the body of a page.
    set->SetPrintedPageTop(report.y());
    set->SetPrintedPageBottom(report.y() + LogicalClientHeight());
    const int width = int(viewport()->width() / ppu);
    const int height = int(viewport()->height() / ppu);
    CZyrReportDrawInfo info;
    info.SetDevice(&painter);
    // Sideways the pane follows the report view, up and down its own scroll position.
    info.SetClip({.left = report.x(), .top = own.y(), .right = report.x() + width, .bottom = own.y() + height});
    info.SetOrigin(QPoint(-report.x(), 0));
    PrepareScreenPainter(painter);
    if (heads)
        set->DrawPageHeads(info);
    else
        set->DrawPageFoots(info);
}

CZyrReportViewHeader::CZyrReportViewHeader()
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The width is 0, as the pane takes its horizontal position from the report view.
QSize CZyrReportViewHeader::GetDocSize() const
{
    CZyrReportset* set = GetReportset();
    return set ? QSize(0, set->GetPageHeadHeightAt()) : QSize();
}

void CZyrReportViewHeader::paintEvent(QPaintEvent* event)
{
    PaintPageBands(event, true);
}

CZyrReportViewFooter::CZyrReportViewFooter()
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QSize CZyrReportViewFooter::GetDocSize() const
{
    CZyrReportset* set = GetReportset();
    return set ? QSize(0, set->GetPageFootHeightAt()) : QSize();
}

void CZyrReportViewFooter::paintEvent(QPaintEvent* event)
{
    PaintPageBands(event, false);
}
