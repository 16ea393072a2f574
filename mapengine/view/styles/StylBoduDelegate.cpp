/*
 * Forwards item painting to the owning combo's DrawItem() and enlarges the size hint to leave room
 * for the symbol.
 */
#include "mapengine/view/styles/StylBoduDelegate.h"

#include "mapengine/view/styles/StylBoduCb.h"

#include <algorithm>

namespace {

constexpr int kMinItemHeight = 20;

} // namespace

CStylBoduDelegate::CStylBoduDelegate(CStylBoduCb* combo) : QStyledItemDelegate(combo), m_pCombo(combo) {}

void CStylBoduDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    m_pCombo->DrawItem(*painter, option, index.row());
}

QSize CStylBoduDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The text's own width is widened by 20 for the symbol drawn left of it, and lower rows are
    // raised to 20.
    return {size.width() + kMinItemHeight, std::max(size.height(), kMinItemHeight)};
}
