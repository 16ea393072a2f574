/*
 * Fills a combo from an enumeration and converts between an item's text and its code. Items carry
 * their code as data, yet the selected key is looked up by text, with the pseudo-null for the
 * empty item.
 */
#include "app/entity/CodeListCb.h"

#include "framework/data/ZyrColumn.h"
#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrBoundColumn.h"

#include <QPainter>
#include <QScreen>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>
#include <QTextOption>

CCodeListCb::CCodeListCb(const char* column, const CCodeList& codes, const CCodeListCbDef& def, QWidget* parent)
    : CQelComboBoxWithN(QString::fromUtf8(column), QString(), parent), m_codes(codes), m_def(def)
{
    if (def.allowEmpty)
        SetAllowEmpty(true);
}

void CCodeListCb::FillFromRecordset()
{
    if (!IsBound())
        return;
    if (m_def.empty == EEmptyItem::Always || (m_def.empty == EEmptyItem::Allowed && IsAllowEmpty()))
        addItem(QString(), qlonglong(kPseudoNullLong));
    // An override of OfferedCount can shorten the list but not run past the enumeration: with 5
    // texts, an override of 8 still adds 5.
    const long offered = std::min(OfferedCount(), m_codes.GetCount());
    for (long code = 0; code < offered; ++code)
        addItem(m_codes.CodeListTextAt(code), qlonglong(code));
}

long CCodeListCb::GetSelectedKey() const
{
    const int index = currentIndex();
    if (index < 0)
        return CQelComboBoxWithN::GetSelectedKey();
    const QString text = itemText(index);
    return text.isEmpty() ? kPseudoNullLong : m_codes.CodeListIndexOf(text);
}

QString CCodeListCb::GetValueText()
{
    // From the enumeration, not the list: the list matches keys by their size, and a negative
    // code would show the text of its positive one.
    return m_pLong ? m_codes.CodeListTextAt(*m_pLong) : QString();
}

bool CCodeListCb::OnChanged()
{
    if (!CQelComboBoxWithN::OnChanged())
        return false;
    if (m_def.refillLinked) {
        // The linked lists are refilled first, so that the fill after it works on lists made for
        // the new code.
        RefillLinkedCombos();
        FillLinked(false);
    }
    return true;
}
