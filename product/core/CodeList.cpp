/*
 * Maps between texts and codes by list position alone, so inserting or reordering texts changes
 * the meaning of codes already stored.
 */
#include "product/core/CodeList.h"

#include "framework/platform/values/PseudoNull.h"

CCodeList::CCodeList(std::initializer_list<const char*> texts)
{
    for (const char* text : texts)
        m_texts << QString::fromUtf8(text);
}

long CCodeList::CodeListIndexOf(const QString& text) const
{
    const qsizetype index = m_texts.indexOf(text);
    return index < 0 ? kPseudoNullLong : long(index);
}

QString CCodeList::CodeListTextAt(long code) const
{
    // QStringList::at needs a valid index, so this test must come first.
    if (code == kPseudoNullLong || code < 0 || code >= GetCount())
        return QString();
    return m_texts.at(code);
}
