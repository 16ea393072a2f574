#include "measures/structure/ProjectRow.h"

#include "framework/data/ZyrDatabase.h"
#include "measures/RsAnPrj.h"

bool QelConnectForPreparation(CZyrDatabase* database)
{
    return database->IsOpen() || (database->Open() && database->LoadTypeKeys());
}

bool QelOpenProjectRow(CRsAnPrj& row, long key)
{
    row.InitializeWithoutLookups();
    row.SetKeyFilter(key);
    return row.Open();
}
