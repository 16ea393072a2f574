/*
 * Lets the user mark several items by clicks, a rubber band and the arrow keys. With multi-select
 * on, the event handlers set the marks themselves: a press on a label goes to SelectOnClick, and a
 * press off the labels and expand buttons starts a band that lasts until the button is released or
 * Esc is pressed. Shift ranges from mouse and keyboard share m_pAnchorItem, the fixed end of the
 * range. While a band is pressed, mouse moves and a timer both lead to UpdateBand, which scrolls
 * the tree and renews the marks.
 */
#include "framework/ui/trees/ZyrTreeView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

// Marks are the items' selected state; the caret is the current item. Without the multi-select
// flag the tree widget's own single selection applies.

void CZyrTreeView::SetMultiSelect(bool on)
{
    m_bMultiSelect = on;
    // NoSelection stops the widget's own handlers from selecting, while setSelected still works
    // because it goes to the selection model directly.
    setSelectionMode(on ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
}

// The iterator also reaches items in collapsed branches, unlike the itemBelow walk in SelectRange
// and MarkInRect.
void CZyrTreeView::MarkAll(bool bMark)
{
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        (*it)->setSelected(bMark);
}

void CZyrTreeView::ClearOtherMarks(QTreeWidgetItem* except)
{
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        if (*it != except)
            (*it)->setSelected(false);
    }
}

// Walks the visible items from the top, so the two ends may come in either order. Among A to E, a
// range from D to B marks B, C and D.
void CZyrTreeView::SelectRange(QTreeWidgetItem* from, QTreeWidgetItem* to, bool bClearOthers)
{
    bool inside = false;
    for (QTreeWidgetItem* item = topLevelItem(0); item; item = itemBelow(item)) {
        const bool edge = item == from || item == to;
        const bool first = edge && !inside;
        if (first)
            inside = true;
        if (inside)
            item->setSelected(true);
        else if (bClearOthers)
            item->setSelected(false);
        // The range closes at its second end, or at once when both ends are the same item or one
        // is null; then just that item is marked.
        if (edge && (!first || from == to || !from || !to))
            inside = false;
    }
}

int CZyrTreeView::CountMarked() const
{
    return int(selectedItems().size());
}

// Returns the marked items in tree order.
std::vector<QTreeWidgetItem*> CZyrTreeView::CollectMarked() const
{
    std::vector<QTreeWidgetItem*> marked;
    for (QTreeWidgetItemIterator it(const_cast<CZyrTreeView*>(this)); *it; ++it) {
        if ((*it)->isSelected())
            marked.push_back(*it);
    }
    return marked;
}

// Takes the marks off everything below the collapsed item, so no mark stays where the user cannot
// see it.
void CZyrTreeView::OnCollapsed(QTreeWidgetItem* item)
{
    if (!m_bMultiSelect)
        return;
    bool anyMarked = false;
    std::vector<QTreeWidgetItem*> pending;
    for (int i = 0; i < item->childCount(); ++i)
        pending.push_back(item->child(i));
    while (!pending.empty()) {
        QTreeWidgetItem* next = pending.back();
        pending.pop_back();
        anyMarked = anyMarked || next->isSelected();
        next->setSelected(false);
        for (int i = 0; i < next->childCount(); ++i)
            pending.push_back(next->child(i));
    }
    // When hidden marks were removed and the collapsed item has none itself, the caret is dropped
    // too.
    if (anyMarked && !item->isSelected())
        setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
}

void CZyrTreeView::SelectOnClick(QTreeWidgetItem* item, bool bLeft, Qt::KeyboardModifiers keys)
{
    const bool shift = keys & Qt::ShiftModifier;
    const bool ctrl = keys & Qt::ControlModifier;
    if (bLeft && shift) {
        // Taken from the caret before the caret moves, and kept for later Shift clicks. With the
        // caret on item 2, Shift on 5 marks 2 to 5, and then Shift on 3 marks 2 to 3. Ctrl with
        // Shift adds the range to the existing marks.
        if (!m_pAnchorItem)
            m_pAnchorItem = currentItem();
        SelectRange(m_pAnchorItem, item, !ctrl);
        setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    } else if (bLeft && ctrl) {
        // With the anchor dropped, the next Shift click starts its range from the item clicked
        // here.
        m_pAnchorItem = nullptr;
        setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        item->setSelected(!item->isSelected());
    } else if (bLeft) {
        // A click on an item that is already marked keeps the other marks.
        if (!item->isSelected())
            ClearOtherMarks(item);
        setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        item->setSelected(true);
        m_pAnchorItem = nullptr;
    } else if (shift || ctrl) {
        // The right button with a modifier changes no marks; with Ctrl alone it only sets the
        // anchor.
        if (!shift)
            m_pAnchorItem = item;
    } else {
        if (!item->isSelected())
            ClearOtherMarks(item);
        setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        item->setSelected(true);
    }
}

void CZyrTreeView::mousePressEvent(QMouseEvent* event)
{
    if (!m_bMultiSelect || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    if (QTreeWidgetItem* item = itemAt(point)) {
        const QRect cell = visualItemRect(item);
        // The expand button lies in the indent just left of the item.
        if (point.x() < cell.left() && point.x() >= cell.left() - indentation()) {
            QTreeWidget::mousePressEvent(event);
            return;
        }
        // The label's end is worked out from icon, text and margins. With left 40, icon 16, text
        // 50 and margin 3 it is 118, so x from 40 to 117 hits the label and 118 starts a band.
        const int labelRight = cell.left() + iconSize().width() + fontMetrics().horizontalAdvance(item->text(0)) +
                               4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this);
        if (point.x() >= cell.left() && point.x() < labelRight) {
            SelectOnClick(item, event->button() == Qt::LeftButton, event->modifiers());
            setFocus(Qt::MouseFocusReason);
            return;
        }
    }
    BeginBand(event);
}

void CZyrTreeView::BeginBand(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    m_bandKeys = event->modifiers();
    m_bandRemembered.clear();
    // With Ctrl or Shift the earlier marks are remembered, and MarkInRect combines them with the
    // band.
    if (m_bandKeys & (Qt::ControlModifier | Qt::ShiftModifier))
        m_bandRemembered = CollectMarked();
    const QPoint point = event->position().toPoint();
    const int itemHeight = topLevelItem(0) ? visualItemRect(topLevelItem(0)).height() : 1;
    // The anchor is stored in scrolled content coordinates so that it stays on its place while the
    // tree scrolls. The vertical bar is taken to count items of equal height: at value 3 and
    // height 20, a press at y 15 is stored as 75.
    m_bandAnchor = point + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value() * itemHeight);
    m_bandPoint = point;
    m_bBandPressed = true;
    m_bBandActive = false;
    if (!m_pBandTimer) {
        m_pBandTimer = new QTimer(this);
        m_pBandTimer->setInterval(kBandScrollMs);
        connect(m_pBandTimer, &QTimer::timeout, this, [this] { OnBandTimer(); });
    }
    m_pBandTimer->start();
}

void CZyrTreeView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bBandPressed) {
        QTreeWidget::mouseMoveEvent(event);
        return;
    }
    UpdateBand(event->position().toPoint());
}

void CZyrTreeView::UpdateBand(const QPoint& point)
{
    m_bandPoint = point;
    const int itemHeight = topLevelItem(0) ? visualItemRect(topLevelItem(0)).height() : 1;
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value() * itemHeight);
    // Back to viewport coordinates. A stored y of 75 with the bar at 5 and height 20 gives -25,
    // above the visible area.
    const QPoint anchor = m_bandAnchor - scroll;
    if (!m_bBandActive) {
        // Until the mouse has gone further than the drag distance, the press is still a click and
        // marks nothing.
        if ((point - anchor).manhattanLength() <= QApplication::startDragDistance())
            return;
        m_bBandActive = true;
        if (!(m_bandKeys & (Qt::ControlModifier | Qt::ShiftModifier)))
            MarkAll(false);
        if (!m_pBand)
            m_pBand = new QRubberBand(QRubberBand::Rectangle, viewport());
    }
    // Outside the client area the tree scrolls a line towards the mouse.
    const QRect client = viewport()->rect();
    if (point.y() < client.top())
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    else if (point.y() > client.bottom())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
    if (point.x() < client.left())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - horizontalScrollBar()->singleStep());
    else if (point.x() > client.right())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + horizontalScrollBar()->singleStep());
    // Read again, because the scrolling above may have moved the content.
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value() * itemHeight);
    const QRect band = QRect(m_bandAnchor - scrolled, point).normalized();
    // Only the drawing is clipped. The marking uses the whole band, so items scrolled out of view
    // remain in it.
    m_pBand->setGeometry(band.intersected(client));
    m_pBand->show();
    MarkInRect(band, m_bandKeys);
}

// Works out the mark of each visible item anew on each update, so an item the band leaves gets its
// remembered state back. Ctrl unmarks remembered items inside the band.
void CZyrTreeView::MarkInRect(const QRect& band, Qt::KeyboardModifiers keys)
{
    const auto remembered = [this](QTreeWidgetItem* item) {
        return std::find(m_bandRemembered.begin(), m_bandRemembered.end(), item) != m_bandRemembered.end();
    };
    for (QTreeWidgetItem* item = topLevelItem(0); item; item = itemBelow(item)) {
        const bool inBand = visualItemRect(item).intersects(band);
        if (inBand && (keys & Qt::ControlModifier) && remembered(item)) {
            item->setSelected(false);
        } else if (inBand) {
            // With Shift an item touched by the band is forgotten, so it ends up unmarked if the
            // band leaves it again.
            if (keys & Qt::ShiftModifier)
                std::erase(m_bandRemembered, item);
            item->setSelected(true);
        } else {
            item->setSelected(remembered(item));
        }
    }
    viewport()->update();
}

void CZyrTreeView::OnBandTimer()
{
    if (!m_bBandPressed)
        return;
    const QPoint cursor = viewport()->mapFromGlobal(QCursor::pos());
    // Inside the tree the mouse moves report themselves.
    const QPoint point = viewport()->rect().contains(m_bandPoint) ? cursor : m_bandPoint;
    // A mouse held still outside the tree sends no moves, so each tick repeats the update and
    // scrolls on.
    if (!viewport()->rect().contains(point))
        UpdateBand(point);
}

void CZyrTreeView::EndBand(bool bCancelled)
{
    if (m_pBandTimer)
        m_pBandTimer->stop();
    m_bBandPressed = false;
    if (m_pBand)
        m_pBand->hide();
    // Esc clears all marks, including those from before the band. So does a plain click that never
    // became a band, while a click with Ctrl or Shift leaves them.
    if (bCancelled || (!m_bBandActive && !(m_bandKeys & (Qt::ControlModifier | Qt::ShiftModifier))))
        MarkAll(false);
    m_bBandActive = false;
    m_bandRemembered.clear();
}

void CZyrTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bBandPressed) {
        QTreeWidget::mouseReleaseEvent(event);
        return;
    }
    EndBand(false);
}

void CZyrTreeView::keyPressEvent(QKeyEvent* event)
{
    if (m_bBandPressed && event->key() == Qt::Key_Escape) {
        EndBand(true);
        return;
    }
    if (!m_bMultiSelect || (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down)) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (!shift && !ctrl) {
        m_pAnchorItem = nullptr;
        MarkAll(false);
    } else if (shift && !m_pAnchorItem) {
        // Taken before the caret moves, so the range starts at the item being left.
        m_pAnchorItem = currentItem();
    }
    QTreeWidgetItem* next = event->key() == Qt::Key_Up ? itemAbove(currentItem()) : itemBelow(currentItem());
    if (!next)
        return;
    setCurrentItem(next, 0, QItemSelectionModel::NoUpdate);
    // Shift marks from the anchor to the new caret and clears the rest, even with Ctrl held. Ctrl
    // alone moves the caret and leaves the marks.
    if (shift)
        SelectRange(m_pAnchorItem, next, true);
    else if (!ctrl)
        next->setSelected(true);
}
