/*
 * Keeps the accelerator tables in one map by table id, filled through registration and read
 * through lookup.
 */
#include "framework/ui/ZyrAccelTable.h"

#include "framework/util/ZyrRegistrant.h"

#include <QHash>

namespace {

QHash<int, CZyrAccelTable>& Tables()
{
    static QHash<int, CZyrAccelTable> tables;
    return tables;
}

CZyrRegistrants& Registrants()
{
    static CZyrRegistrants registrants(QStringLiteral("tabulky kláves"));
    return registrants;
}

} // namespace

void ZyrRegisterAccelTable(int nTableId, CZyrAccelTable keys)
{
    Registrants().Claim(nTableId);
    Tables().insert(nTableId, std::move(keys));
}

CZyrAccelTable ZyrFindAccelTable(int nTableId)
{
    // An id that was not registered yields a default-constructed table.
    return Tables().value(nTableId);
}
