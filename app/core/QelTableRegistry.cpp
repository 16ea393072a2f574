#include "app/core/QelTableRegistry.h"

#include <algorithm>

namespace {

std::vector<const CZyrRecordsetClass*>& Tables()
{
    static std::vector<const CZyrRecordsetClass*> tables;
    return tables;
}

} // namespace

void QelRegisterTable(const CZyrRecordsetClass* recordsetClass)
{
    // A module registered again (every test program registers the modules it needs) adds nothing.
    std::vector<const CZyrRecordsetClass*>& tables = Tables();
    if (recordsetClass && std::find(tables.begin(), tables.end(), recordsetClass) == tables.end())
        tables.push_back(recordsetClass);
}

const std::vector<const CZyrRecordsetClass*>& QelRegisteredTables()
{
    return Tables();
}
