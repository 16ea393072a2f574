/*
 * Holds the outer two of three stacked panes at remembered heights and sends a command when a drag
 * opens or closes one. SetRowHeight and the end of a drag store those heights, and resizeEvent
 * puts them back after QSplitter has shared out the new size. The handles' mouse presses and
 * releases arrive through the event filter that childEvent installs. Until there are three panes,
 * setting heights, tracking and resizing leave the panes to QSplitter.
 */
#include "framework/ui/docview/ZyrSplitterWnd.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"

#include <QChildEvent>
#include <QEvent>
#include <QResizeEvent>
#include <algorithm>

namespace {

constexpr int kRows = 3;

} // namespace

CZyrSplitterWnd::CZyrSplitterWnd(QWidget* parent) : QSplitter(Qt::Vertical, parent)
{
    setChildrenCollapsible(true);
}

int CZyrSplitterWnd::GetRowHeight(int nRow) const
{
    const QList<int> heights = sizes();
    return nRow >= 0 && nRow < heights.size() ? heights[nRow] : 0;
}

// The row must be 0, 1 or 2. With heights 100, 300 and 50, setting row 0 to 150 leaves the middle
// 300 + 100 - 150 = 250.
void CZyrSplitterWnd::SetRowHeight(int nRow, int nHeight)
{
    QList<int> heights = sizes();
    if (heights.size() != kRows)
        return;
    nHeight = std::max(0, nHeight);
    const int last = kRows - 1;
    if (nRow == last)
        heights[1] = heights[1] + heights[last] - nHeight;
    else
        heights[1] = heights[1] + heights[nRow] - nHeight;
    // A request larger than the pane and the middle together leaves the middle at 0, and QSplitter
    // then fits the sum to its own size. The height remembered below is the requested one, not the
    // fitted one.
    heights[1] = std::max(0, heights[1]);
    heights[nRow] = nHeight;
    setSizes(heights);
    if (nRow == 0) {
        m_nFirstRowHeight = nHeight;
        m_bFirstRowShown = nHeight > 0;
    } else if (nRow == last) {
        m_nLastRowHeight = nHeight;
        m_bLastRowShown = nHeight > 0;
    }
}

void CZyrSplitterWnd::SetHeadAllowed(bool on)
{
    m_bHeadAllowed = on;
    ApplyHandles();
}

void CZyrSplitterWnd::SetFootAllowed(bool on)
{
    m_bFootAllowed = on;
    ApplyHandles();
}

void CZyrSplitterWnd::ApplyHandles()
{
    // A disabled handle takes no mouse press: its bar is not tracked.
    if (count() != kRows)
        return;
    handle(1)->setEnabled(m_bHeadAllowed);
    handle(2)->setEnabled(m_bFootAllowed);
}

void CZyrSplitterWnd::childEvent(QChildEvent* event)
{
    QSplitter::childEvent(event);
    if (event->type() == QEvent::ChildPolished && count() == kRows) {
        // Handle i is the bar above pane i; handle 0 is never visible, so the loop starts at 1.
        // Installing the filter again on a later polish does not double it.
        for (int i = 1; i < kRows; ++i)
            handle(i)->installEventFilter(this);
        ApplyHandles();
    }
}

bool CZyrSplitterWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (count() == kRows && (watched == handle(1) || watched == handle(2))) {
        if (event->type() == QEvent::MouseButtonPress)
            StartTracking();
        else if (event->type() == QEvent::MouseButtonRelease)
            StopTracking();
    }
    return QSplitter::eventFilter(watched, event);
}

void CZyrSplitterWnd::StartTracking()
{
    m_bFirstRowShown = GetRowHeight(0) > 0;
    m_bLastRowShown = m_nLastRowHeight > 0;
}

void CZyrSplitterWnd::StopTracking()
{
    const int last = kRows - 1;
    const int first = GetRowHeight(0);
    if (first != m_nFirstRowHeight) {
        m_nFirstRowHeight = first;
        // Only a change between shown and hidden sends the command: from 40 to 0 does, from 40 to
        // 60 just stores 60. The height is stored first, so it is current while the command runs.
        if ((first > 0) != m_bFirstRowShown)
            ZyrSendCommand(window(), kCmdReportHeader);
    }
    const int lastHeight = GetRowHeight(last);
    if (lastHeight != m_nLastRowHeight) {
        m_nLastRowHeight = lastHeight;
        if ((lastHeight > 0) != m_bLastRowShown)
            ZyrSendCommand(window(), kCmdReportFooter);
    }
}

void CZyrSplitterWnd::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    if (count() != kRows || event->size().isEmpty())
        return;
    // The outer panes keep their heights; the middle one takes the change of the window.
    QList<int> heights = sizes();
    const int total = heights[0] + heights[1] + heights[2];
    heights[0] = m_nFirstRowHeight;
    heights[2] = m_nLastRowHeight;
    // With a total of 600 and outer panes of 80 and 40 the middle gets 480. In a window too small
    // for the outer panes it gets 0 and QSplitter shrinks them, but the remembered heights stay
    // and return when the window grows.
    heights[1] = std::max(0, total - m_nFirstRowHeight - m_nLastRowHeight);
    setSizes(heights);
}
