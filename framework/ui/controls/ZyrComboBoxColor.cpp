/*
 * Offers a fixed set of named colours in a drop-down list and carries the chosen one to and from a
 * long member. Colours() supplies the entries, so a derived combo changes the choice by overriding
 * it alone. Each item keeps its colour value as item data, which drawing, selecting and saving
 * read back. A pick goes through OnSelected straight into the member, while DoColourExchange moves
 * the value in either direction for the form. The open list and the closed field share DrawItem,
 * so both look alike.
 */
#include "framework/ui/controls/ZyrComboBoxColor.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

// The items of the drop-down list, drawn by the combo.
class CColourItemDelegate : public QStyledItemDelegate
{
public:
    // The combo is also the delegate's QObject parent, so the delegate is destroyed with it and
    // does not outlive the pointer it draws through.
    explicit CColourItemDelegate(CZyrComboBoxColor* combo) : QStyledItemDelegate(combo), m_pCombo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_pCombo->DrawItem(painter, option.rect, index.row(), option.state & QStyle::State_Selected,
                           option.state & QStyle::State_HasFocus);
    }

private:
    CZyrComboBoxColor* m_pCombo;
};

} // namespace

CZyrComboBoxColor::CZyrComboBoxColor(const QString& columnName, QWidget* parent)
    : CZyrComboBoxLong(columnName, true, parent)
{
    SetSelectionCheck(true);
    setItemDelegate(new CColourItemDelegate(this));
}

const std::vector<NamedColourEntry>& CZyrComboBoxColor::Colours() const
{
    return ZyrNamedColoursByFamily();
}

const std::vector<NamedColourEntry>& CZyrComboBoxWordColor::Colours() const
{
    return ZyrBasicColours();
}

void CZyrComboBoxColor::FillColours()
{
    clear();
    // The empty item carries the pseudo-null as its data, so SelectColour finds it for an empty
    // member by the same search as for a real colour.
    if (IsAllowEmpty())
        addItem(QString(), qlonglong(kPseudoNullLong));
    for (const NamedColourEntry& entry : Colours())
        addItem(entry.name, qlonglong(entry.colour));
}

// No recordset is read here. The refill is also the moment when the screen height and scaling that
// DrawItem uses are taken; until then it works with 1080 and 100.
void CZyrComboBoxColor::FillFromRecordset()
{
    FillColours();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_nScreenHeight = screen->size().height();
    // Adding half the divisor rounds to the nearest percent: 110 dpi gives 11048 / 96 = 115, where
    // plain division would give 114.
    m_nDpiPercent = (100 * logicalDpiY() + 48) / 96;
}

void CZyrComboBoxColor::DoColourExchange(CDataExchange* pDX, long* pValue, CZyrRecordset* pSet)
{
    BeginLongExchange(pDX, pValue, pSet);
    if (pDX->m_bSaveAndValidate) {
        // The colour shown is the one saved, also when it was put there without a pick; a colour
        // fixed after save keeps its stored value.
        const long shown = ShownColour();
        // The field is marked dirty only when the value really differs, so saving an untouched
        // form does not flag it. Without a recordset a fixed colour counts as already saved and
        // stays as it is.
        if (shown != *pValue && !(IsFixedAfterSave() && !(pSet && pSet->IsAdding()))) {
            *pValue = shown;
            if (pSet)
                pSet->SetFieldDirty(pValue, true);
        }
        MarkSavedNull(pValue, pSet);
    } else {
        SelectColour(*pValue);
    }
    if (m_bRequired)
        ValidateSelection(pDX, GetCaptionId());
}

long CZyrComboBoxColor::ShownColour() const
{
    const int index = currentIndex();
    // The empty item is recognised by its missing text, not by its data, and gives the same result
    // as having no current item.
    return index >= 0 && !itemText(index).isEmpty() ? long(itemData(index).toLongLong()) : kPseudoNullLong;
}

void CZyrComboBoxColor::SelectColour(long colour)
{
    // The search value is a qlonglong because the items were added with that type. A colour not in
    // the list gives index -1, which leaves the combo without a current item.
    setCurrentIndex(findData(qlonglong(colour)));
}

void CZyrComboBoxColor::OnSelected()
{
    if (!m_pLong)
        return;
    CZyrRecordset* set = GetFormRecordset();
    // A colour that may change only in a new record keeps its value; the base shows why.
    if (IsFixedAfterSave() && !(set && set->IsAdding())) {
        CZyrComboBoxLong::OnSelected();
        return;
    }
    *m_pLong = ShownColour();
    // The member and its flags are brought up to date before the base runs, so whatever the base
    // triggers already sees the new colour.
    if (set) {
        set->SetFieldDirty(m_pLong, true);
        set->SetFieldNull(m_pLong, *m_pLong == kPseudoNullLong);
    }
    CZyrComboBoxLong::OnSelected();
}

void CZyrComboBoxColor::DrawItem(QPainter* painter, const QRect& rect, int nIndex, bool bSelected, bool bFocus) const
{
    const QPalette& colours = palette();
    const QColor text = colours.color(QPalette::WindowText);
    painter->save();
    painter->fillRect(rect, bSelected ? colours.color(QPalette::Highlight) : colours.color(QPalette::Base));
    const qlonglong data = nIndex >= 0 ? itemData(nIndex).toLongLong() : kPseudoNullLong;
    if (nIndex >= 0 && data != kPseudoNullLong) {
        const int quarter = rect.width() / 4;
        int offset = 4;
        // The name is drawn from the top of the item, so its vertical offset depends on scaling
        // and screen height: 125 % on a 1080 line screen moves it down 2 pixels, 200 % on a 2160
        // line screen moves it up 1.
        if (m_nDpiPercent > 100 && m_nDpiPercent <= 150)
            offset = m_nScreenHeight <= 1080 ? 2 : 1;
        else if (m_nDpiPercent > 150)
            offset = m_nScreenHeight <= 1440 ? 1 : -1;
        // A selected name is written in the complement of the window text colour.
        painter->setPen(bSelected ? QColor(255 - text.red(), 255 - text.green(), 255 - text.blue()) : text);
        painter->drawText(ItemTextRect(rect).adjusted(0, offset, 0, 0),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, itemText(nIndex));
        // Both corners belong to the rectangle. In an item 200 pixels wide at left 0 the swatch
        // covers columns 2 to 50, and ItemTextRect starts the name at 200 / 4 + 2 = 52; change the
        // two together.
        const QRect swatch(QPoint(rect.left() + 2, rect.top() + 2), QPoint(rect.left() + quarter, rect.bottom() - 2));
        painter->fillRect(swatch, ZyrColorFromColorref((unsigned long)(data)));
        painter->setPen(Qt::black);
        // A one pixel pen draws the right and bottom edges just outside the given rectangle, so it
        // is shrunk by one to keep the frame on the swatch.
        painter->drawRect(swatch.adjusted(0, 0, -1, -1));
    }
    if (bFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, this);
    }
    painter->restore();
}

QRect CZyrComboBoxColor::ItemTextRect(const QRect& item) const
{
    return item.adjusted(item.width() / 4 + 2, 0, 0, 0);
}

void CZyrComboBoxColor::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws only the combo's frame and arrow; the text and icon are emptied because
    // DrawItem paints the content itself.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Focus is passed as the selected state, so the closed field is highlighted while it has focus
    // and needs no focus rectangle. With no current item the index is -1 and only the background
    // is painted.
    DrawItem(&painter, field, currentIndex(), hasFocus(), false);
}

void CZyrComboBoxColor::mousePressEvent(QMouseEvent* event)
{
    // Focus is taken before the base handles the press, so the control being left gets its
    // focus-out before the list can open.
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    CZyrComboBoxLong::mousePressEvent(event);
}
