/*
 * Turns a recordset's false answer to Update or Open into a database exception naming the table,
 * so an import can go on to its next statement without testing a result.
 */
#include "registers/ruian/RuianRows.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"

void RuianUpdate(CZyrRecordset& rows)
{
    if (!rows.Update())
        ZyrThrowDbError(QStringLiteral("Záznam tabulky '") + ZyrTableCaption(rows.GetTableName()) +
                        QStringLiteral("' nebyl uložen !"));
}

void RuianOpen(CZyrRecordset& rows)
{
    if (!rows.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku '") + rows.GetSourceName() +
                        QStringLiteral("' !"));
}
