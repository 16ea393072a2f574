#include "app/entity/QelComboBoxMember.h"

#include "framework/data/ZyrSqlText.h"

QString QelKeyedSelect(const QString& key, const QString& shown, const QString& sort)
{
    QStringList columns = {key, shown};
    for (const QString& part : sort.split(u',', Qt::SkipEmptyParts)) {
        const QString column = part.trimmed();
        if (!columns.contains(column))
            columns << column;
    }
    return columns.join(u',');
}

CZyrRecordset* QelKeyLookup(const CZyrRecordset* pRecord, const long* pKey)
{
    if (!pRecord || !pKey)
        return nullptr;
    for (const auto& lookup : pRecord->GetLookups()) {
        if (lookup->GetFkMember() == pKey)
            return lookup.get();
    }
    return nullptr;
}
