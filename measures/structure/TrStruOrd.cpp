#include "measures/structure/TrStruOrd.h"

#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"

namespace {

// The table is no tree of its own rows, so its recordset declares no parent column.
const QString kParentColumn = QStringLiteral("nAnPrjVys");

} // namespace

bool CTrStruOrdDownUp::RemoveLinks(long)
{
    auto* row = dynamic_cast<CRsAnPrjStru*>(GetRecordset());
    if (!row)
        return false;
    if (row->ReleaseOrderLinks(this) != 0)
        SetLinksRemoved();
    return true;
}

long* CTrStruOrdDownUp::GetParentMember()
{
    auto* row = dynamic_cast<CRsAnPrjStru*>(GetRecordset());
    return row ? &row->m_nAnPrjVys : CZyrTransactionOrdDownUp::GetParentMember();
}

QString CTrStruOrdDownUp::GetParentColumn()
{
    return kParentColumn;
}

bool CTrStruOrdLeftRight::RemoveLinks(long oldParentKey, long newParentKey)
{
    auto* row = dynamic_cast<CRsAnPrjStru*>(GetRecordset());
    if (!row)
        return false;
    if (row->MoveUnderParent(oldParentKey, newParentKey) != 0)
        SetLinksRemoved();
    return true;
}

long* CTrStruOrdLeftRight::GetParentMember()
{
    auto* row = dynamic_cast<CRsAnPrjStru*>(GetRecordset());
    return row ? &row->m_nAnPrjVys : CZyrTransactionOrdLeftRight::GetParentMember();
}

QString CTrStruOrdLeftRight::GetParentColumn()
{
    return kParentColumn;
}
