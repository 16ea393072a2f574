#pragma once

#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"

#include <QString>

// What the commands that copy records say alike.

// Writes the copied row started with AddNew; a refused save throws.
inline void ZyrSaveCopiedRow(CZyrRecordset& rows)
{
    if (!rows.Update() || !rows.IsRowWritten())
        ZyrThrowDbError(QStringLiteral("Kopie záznamu tabulky ") + rows.GetDefaultSQL() +
                        QStringLiteral(" nebyla uložena."));
}
