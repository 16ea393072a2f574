/*
 * Fills a combo from texts fixed at construction, preceded by an empty item when its rule asks for
 * one.
 */
#include "app/entity/FixedTextCb.h"

CFixedTextCb::CFixedTextCb(const char* column, std::initializer_list<const char*> items, QWidget* parent,
                           EEmptyItem empty)
    : CQelComboBox(QString::fromLatin1(column), false, parent), m_empty(empty)
{
    // Items are read as UTF-8 because many hold Czech letters.
    for (const char* item : items)
        m_items << QString::fromUtf8(item);
}

void CFixedTextCb::FillFromRecordset()
{
    if (!IsBound())
        return;
    if (m_empty == EEmptyItem::Always || (m_empty == EEmptyItem::Allowed && IsAllowEmpty()))
        addItem(QString());
    addItems(m_items);
}
