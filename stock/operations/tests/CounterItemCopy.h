#pragma once

#include "framework/data/ZyrCopiedRow.h"
#include "framework/data/ZyrTransaction.h"
#include "registers/resources/RsAnZdroje.h"
#include "stock/operations/EvidCounterItem.h"

// Puts in a copy of a means accounting item as the resources' copy writes it: the source row under
// the new identifier, name, group and store, on the parent's connection; copies counts the runs.
inline void InstallCounterItemCopy(int& copies)
{
    CEvidCounterItem::SetResourceCopy([&copies](CZyrTransaction& parent, long sourceKey, const QString& identifier,
                                                const QString& name, long group, long store) {
        ++copies;
        CRsAnZdroje rows(parent.GetDatabase(), false);
        rows.SetKeyFilter(sourceKey);
        rows.OpenOrThrow();
        rows.AddNew();
        rows.LoadCopiedValues(false);
        rows.m_strIdeAnZdroje = identifier;
        rows.m_strNazAnZdroje = name;
        rows.m_nEvidInventSkup = group;
        rows.m_nEvidSkladu = store;
        rows.PrepareCopy();
        ZyrSaveCopiedRow(rows);
        return rows.GetKey();
    });
}
