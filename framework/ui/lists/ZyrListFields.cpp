/*
 * Reads, clears and copies the fields behind a joined display value. One descriptor works through
 * pointers to the texts, the other asks a recordset for a text by field name; an entry without its
 * field yields an empty text, which GetText skips.
 */
#include "framework/ui/lists/ZyrListFields.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/values/TrimmedText.h"

QString CZyrListFields::FieldText(const Entry& entry) const
{
    return entry.field ? ZyrTrimmedRight(*entry.field) : QString();
}

bool CZyrListFields::IsEmpty() const
{
    for (const Entry& entry : m_entries) {
        if (entry.nKind == kFieldEntry && !FieldText(entry).isEmpty())
            return false;
    }
    return true;
}

void CZyrListFields::SetEmpty()
{
    for (const Entry& entry : m_entries) {
        if (entry.nKind != kFieldEntry || !entry.field)
            continue;
        // The text is cleared even when the entry has no recordset to mark.
        entry.field->clear();
        if (entry.pSet)
            entry.pSet->SetFieldNull(entry.field, true);
    }
}

void CZyrListFields::CopyValuesFrom(const CZyrListFields& other)
{
    if (other.m_entries.size() != m_entries.size())
        return;
    // All kinds are compared before the first text is written, so a mismatch cannot leave a
    // half-made copy.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].nKind != other.m_entries[i].nKind)
            return;
    }
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].field && other.m_entries[i].field)
            *m_entries[i].field = *other.m_entries[i].field;
    }
}

QString CZyrListFieldsMf::FieldText(const Entry& entry) const
{
    return entry.pSet && !entry.field.isEmpty() ? entry.pSet->GetFieldTextByName(entry.field) : QString();
}
