#include "framework/ui/ZyrAccelTable.h"

#include <QHash>

namespace {

QHash<int, CZyrAccelTable>& Tables()
{
    static QHash<int, CZyrAccelTable> tables;
    return tables;
}

} // namespace

void ZyrRegisterAccelTable(int nTableId, CZyrAccelTable keys)
{
    Tables().insert(nTableId, std::move(keys));
}

CZyrAccelTable ZyrFindAccelTable(int nTableId)
{
    return Tables().value(nTableId);
}
