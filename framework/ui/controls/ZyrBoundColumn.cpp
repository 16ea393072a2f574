#include "framework/ui/controls/ZyrBoundColumn.h"

#include "framework/data/recordset/ZyrRecordset.h"

namespace {

// With bUsedOnly, lookups that the statement does not join are skipped: a lookup of the same table
// that a view left unused never holds the row, so a used one answers first.
CZyrRecordset* FindSource(CZyrRecordset* pSet, const QString& alias, bool bUsedOnly)
{
    if (pSet->GetSourceName().compare(alias, Qt::CaseInsensitive) == 0)
        return pSet;
    for (const auto* attached : {&pSet->GetLookups(), &pSet->GetDetails(), &pSet->GetSubRecords()}) {
        for (const auto& recordset : *attached) {
            if (bUsedOnly && attached == &pSet->GetLookups() && !recordset->IsUsed())
                continue;
            if (CZyrRecordset* found = FindSource(recordset.get(), alias, bUsedOnly))
                return found;
        }
    }
    return nullptr;
}

CZyrRecordset* FindSource(CZyrRecordset* pSet, const QString& alias)
{
    CZyrRecordset* used = FindSource(pSet, alias, true);
    return used ? used : FindSource(pSet, alias, false);
}

} // namespace

void* CZyrBoundColumn::Member() const
{
    return pColumn ? pColumn->member : nullptr;
}

CZyrBoundColumn ZyrFindBoundColumn(CZyrRecordset* pSet, const QString& name)
{
    if (!pSet || name.isEmpty())
        return {};
    const qsizetype dot = name.lastIndexOf(u'.');
    CZyrRecordset* source = dot < 0 ? pSet : FindSource(pSet, name.left(dot));
    if (!source)
        return {};
    const QString column = name.mid(dot + 1);
    for (const CZyrColumn& declared : source->GetColumns()) {
        if (declared.name.compare(column, Qt::CaseInsensitive) == 0)
            return {source, &declared};
    }
    return {};
}
