/*
 * Joins the texts of recordset fields into one display value, and tests, clears or copies those
 * fields through the stored pointers. GetText and IsEmpty judge a field by its text without
 * trailing blanks, so a field of blanks alone counts as empty in both. The field texts themselves
 * are not trimmed.
 */
#include "framework/ui/ZyrListFields.h"

#include "framework/data/ZyrRecordset.h"

namespace {

inline constexpr unsigned kFieldEntry = 1;

QString TrimmedRight(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

void CZyrListFields::AddField(QString* pField, CZyrRecordset* pSet, const QString& separator)
{
    // The default separator is copied into the entry now, so a later change of m_strSeparator does
    // not reach it.
    m_entries.push_back({separator.isEmpty() ? m_strSeparator : separator, kFieldEntry, pSet, pField});
}

QString CZyrListFields::GetText() const
{
    QString result;
    QString pending;
    for (const Entry& entry : m_entries) {
        if (entry.nKind != kFieldEntry)
            continue;
        const QString value = entry.pField ? TrimmedRight(*entry.pField) : QString();
        if (!value.isEmpty()) {
            if (!result.isEmpty())
                result += pending;
            result += value;
        }
        // Taken over from skipped fields too: the values "a", "" and "b" with the separators ", ",
        // " / " and ", " give "a / b".
        pending = entry.separator;
    }
    return result;
}

bool CZyrListFields::IsEmpty() const
{
    for (const Entry& entry : m_entries) {
        if (entry.nKind == kFieldEntry && entry.pField && !TrimmedRight(*entry.pField).isEmpty())
            return false;
    }
    return true;
}

void CZyrListFields::SetEmpty()
{
    for (const Entry& entry : m_entries) {
        if (entry.nKind != kFieldEntry || !entry.pField)
            continue;
        entry.pField->clear();
        if (entry.pSet)
            entry.pSet->SetFieldNull(entry.pField, true);
    }
}

void CZyrListFields::CopyValuesFrom(const CZyrListFields& other)
{
    if (other.m_entries.size() != m_entries.size())
        return;
    // All kinds are compared before the first text is written, so a mismatch leaves no half-copied
    // descriptor.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].nKind != other.m_entries[i].nKind)
            return;
    }
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].pField && other.m_entries[i].pField)
            *m_entries[i].pField = *other.m_entries[i].pField;
    }
}

void CZyrListFields::Assign(const CZyrListFields& other)
{
    m_strSeparator = other.m_strSeparator;
    // Copies the pointers, not the texts: afterwards both descriptors work on the same recordset
    // members.
    m_entries = other.m_entries;
}
