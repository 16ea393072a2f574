/*
 * Turns a document size in 0.01 mm into scroll bar ranges in pixels and handles the zoom commands.
 * A resize or a zoom ends in UpdateScrollSizes, which sets the ranges and hands the bars' values
 * to SetScrollPosition; a move of the bars gets there through scrollContentsBy. The stored
 * position follows the bars, and setting it directly does not move them.
 */
#include "framework/ui/docview/ZyrScrollView.h"

#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrFrameWnd.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int kMinScale = 20;
constexpr int kMaxScale = 400;

} // namespace

CZyrScrollView::CZyrScrollView(QWidget* parent) : QAbstractScrollArea(parent) {}

// The scale divides, so a smaller one shows a larger picture: at 96 dpi a unit is 0.0378 pixels at
// scale 100 and 0.0756 at scale 50.
double CZyrScrollView::PixelsPerUnit() const
{
    // 2540 units of 0.01 mm make an inch of the screen.
    return logicalDpiX() / 2540.0 * 100.0 / m_nScale;
}

QSize CZyrScrollView::GetViewSize() const
{
    const QSize doc = GetDocSize();
    return QSize(int(doc.width() * PixelsPerUnit() + 0.5), int(doc.height() * PixelsPerUnit() + 0.5));
}

void CZyrScrollView::UpdateScrollSizes()
{
    const QSize view = GetViewSize();
    const QSize page = viewport()->size();
    // A document smaller than the viewport gets the range 0, which leaves nothing to scroll.
    horizontalScrollBar()->setRange(0, std::max(0, view.width() - page.width()));
    verticalScrollBar()->setRange(0, std::max(0, view.height() - page.height()));
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setPageStep(page.height());
    horizontalScrollBar()->setSingleStep(std::max(1, page.width() / 10));
    verticalScrollBar()->setSingleStep(std::max(1, page.height() / 10));
    // The new range may have clamped the values. The call is made even when they did not change,
    // so that OnScrollPositionChanged also runs after a plain change of scale.
    SetScrollPosition(horizontalScrollBar()->value(), verticalScrollBar()->value());
    viewport()->update();
}

void CZyrScrollView::SetScrollPosition(int x, int y)
{
    m_ptScroll = QPoint(x, y);
    OnScrollPositionChanged();
}

void CZyrScrollView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollSizes();
}

void CZyrScrollView::scrollContentsBy(int, int)
{
    SetScrollPosition(horizontalScrollBar()->value(), verticalScrollBar()->value());
    viewport()->update();
}

bool CZyrScrollView::OnCommand(int nId, qintptr)
{
    if (nId != kCmdZoomIn && nId != kCmdZoomOut)
        return false;
    // A disabled zoom command still counts as handled; only the scale stays as it was.
    if (!IsCommandEnabled(nId))
        return true;
    // Zooming in subtracts: from 100 to 90 shows the document at 100/90, about 111 %. The whole
    // group takes the scale computed from this view, so views that differed agree afterwards.
    const int scale = m_nScale + (nId == kCmdZoomIn ? -m_nZoomStep : m_nZoomStep);
    for (CZyrScrollView* view : GetZoomGroup()) {
        view->m_nScale = scale;
        view->UpdateScrollSizes();
    }
    if (auto* frame = dynamic_cast<CZyrFrameWnd*>(window()))
        frame->RedrawAfterZoom();
    else
        window()->update();
    return true;
}

bool CZyrScrollView::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID == kCmdZoomIn) {
        // The limit is tested before the step: in tens from 100 the scale lands on 20 exactly, and
        // the command goes off there.
        cmdUI.Enable(m_bScreen && m_nScale > kMinScale);
        return true;
    }
    if (cmdUI.m_nID == kCmdZoomOut) {
        cmdUI.Enable(m_bScreen && m_nScale < kMaxScale);
        return true;
    }
    return false;
}

bool CZyrScrollView::event(QEvent* event)
{
    bool handled = false;
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    return QAbstractScrollArea::event(event);
}
