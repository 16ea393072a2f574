#include "registers/ruian/RuianRows.h"

#include "framework/data/ZyrDbError.h"
#include "framework/data/ZyrRecordset.h"

void RuianUpdate(CZyrRecordset& rows)
{
    if (!rows.Update())
        ZyrThrowDbError(QStringLiteral("Záznam tabulky '") + rows.GetSourceName() + QStringLiteral("' nebyl uložen !"));
}

void RuianOpen(CZyrRecordset& rows)
{
    if (!rows.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku '") + rows.GetSourceName() +
                        QStringLiteral("' !"));
}
