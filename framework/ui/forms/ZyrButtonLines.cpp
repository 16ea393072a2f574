/*
 * Breaks a row of buttons into lines no wider than the rest of the form. Room gives the width of a
 * line, and Arrange walks the items either to measure them for sizeHint or to place them for
 * setGeometry, so both break the lines alike. The layout owns its items until takeAt hands one to
 * the caller.
 */
#include "framework/ui/forms/ZyrButtonLines.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

int Spacing(const QLayout* layout, QStyle::PixelMetric metric)
{
    const QWidget* widget = layout->parentWidget();
    // A style may answer with a negative spacing, which would make the buttons overlap; it counts
    // as 0, as does a layout without a parent widget.
    return widget ? std::max(widget->style()->pixelMetric(metric, nullptr, widget), 0) : 0;
}

} // namespace

CZyrButtonLines::CZyrButtonLines(QLayout* outer, QLayout* holder) : m_pOuter(outer), m_pHolder(holder) {}

CZyrButtonLines::~CZyrButtonLines()
{
    for (QLayoutItem* item : m_items)
        delete item;
}

void CZyrButtonLines::addItem(QLayoutItem* item)
{
    m_items.push_back(item);
    invalidate();
}

int CZyrButtonLines::count() const
{
    return int(m_items.size());
}

QLayoutItem* CZyrButtonLines::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items[size_t(index)] : nullptr;
}

QLayoutItem* CZyrButtonLines::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = m_items[size_t(index)];
    m_items.erase(m_items.begin() + index);
    invalidate();
    return item;
}

int CZyrButtonLines::Room() const
{
    int room = 0;
    for (int i = 0; m_pOuter && i < m_pOuter->count(); ++i) {
        QLayoutItem* item = m_pOuter->itemAt(i);
        // The holder's width comes from this layout, so asking for it here would lead back into
        // Room without end.
        if (item->layout() != m_pHolder)
            room = std::max(room, item->sizeHint().width());
    }
    for (const QLayoutItem* item : m_items)
        room = std::max(room, item->isEmpty() ? 0 : item->sizeHint().width());
    return room;
}

QSize CZyrButtonLines::Arrange(const QPoint& origin, bool place) const
{
    const int across = Spacing(this, QStyle::PM_LayoutHorizontalSpacing);
    const int down = Spacing(this, QStyle::PM_LayoutVerticalSpacing);
    const int room = Room();
    // A line holds the buttons that fit it; the next one starts a line of its own.
    int x = 0;
    int y = 0;
    int lineHeight = 0;
    int width = 0;
    for (QLayoutItem* item : m_items) {
        // A hidden button is empty and takes no room, unless its size policy keeps its size while
        // hidden.
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // With a room of 200, a gap of 6 and buttons of 90, the second starts at 96 and ends at
        // 186; the third would end at 282 and wraps. The test of x keeps a line from staying
        // empty.
        if (x > 0 && x + size.width() > room) {
            x = 0;
            y += lineHeight + down;
            lineHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(origin + QPoint(x, y), size));
        width = std::max(width, x + size.width());
        lineHeight = std::max(lineHeight, size.height());
        x += size.width() + across;
    }
    // The width leaves out the gap after a line's last button; without visible buttons the size is
    // 0 by 0.
    return {width, y + lineHeight};
}

QSize CZyrButtonLines::sizeHint() const
{
    return Arrange(QPoint(), false);
}

QSize CZyrButtonLines::minimumSize() const
{
    return sizeHint();
}

Qt::Orientations CZyrButtonLines::expandingDirections() const
{
    return {};
}

void CZyrButtonLines::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // The width of the rectangle is not used: the lines break at Room, as they did when measured,
    // so the height asked for still fits.
    Arrange(rect.topLeft(), true);
}
