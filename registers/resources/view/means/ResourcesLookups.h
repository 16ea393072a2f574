#pragma once

#include "framework/data/recordset/ZyrRecordset.h"

#include <QString>

// Switches a lookup of a resources view on, read with its own lookups, under the alias given
// where its table stands more than once.
inline void ResourcesUseLookup(CZyrRecordset* pLookup, const QString& alias = QString())
{
    if (!pLookup)
        return;
    pLookup->SetUsed();
    pLookup->Initialize();
    if (!alias.isEmpty())
        pLookup->SetSourceName(alias);
}
