#include "measures/structure/ProjectRow.h"

#include "measures/RsAnPrj.h"

bool QelOpenProjectRow(CRsAnPrj& row, long key)
{
    row.InitializeWithoutLookups();
    row.SetKeyFilter(key);
    return row.Open();
}
