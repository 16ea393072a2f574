#pragma once

#include <QStyledItemDelegate>

class CStylBoduCb;

// Paints the drop-down items of a point-symbol combo by the combo's own item drawing.
class CStylBoduDelegate : public QStyledItemDelegate
{
public:
    explicit CStylBoduDelegate(CStylBoduCb* combo);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Tall enough for a symbol beside the text.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CStylBoduCb* m_pCombo;
};
