/*
 * Keeps one registry of accelerator tables for the whole program, filled and read by id.
 */
#include "framework/ui/docview/ZyrAccelTable.h"

#include "framework/util/ZyrRegistry.h"

namespace {

CZyrRegistry<int, CZyrAccelTable>& Tables()
{
    // Built on first use, so registrations during static initialisation find it ready.
    static CZyrRegistry<int, CZyrAccelTable> tables(QStringLiteral("tabulky kláves"));
    return tables;
}

} // namespace

void ZyrRegisterAccelTable(int nTableId, CZyrAccelTable keys)
{
    Tables().Register(nTableId, std::move(keys));
}

CZyrAccelTable ZyrFindAccelTable(int nTableId)
{
    return Tables().Find(nTableId);
}
