#pragma once

#include "framework/data/ZyrDbError.h"
#include "framework/data/ZyrRecordset.h"

#include <QString>

// What the commands that copy records say alike.

// The text of a table that a copy cannot open.
inline QString ZyrCannotOpenTableText(const QString& table)
{
    return QStringLiteral("Tabulka ") + table + QStringLiteral(" nelze otevřít.");
}

// Writes the copied row started with AddNew; a refused save throws.
inline void ZyrSaveCopiedRow(CZyrRecordset& rows)
{
    if (!rows.Update() || !rows.IsRowWritten())
        ZyrThrowDbError(QStringLiteral("Kopie záznamu tabulky ") + rows.GetDefaultSQL() +
                        QStringLiteral(" nebyla uložena."));
}
