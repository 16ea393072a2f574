/*
 * Adapts the framework's two tree moves to project-structure rows. Opening checks the recordset's
 * class, on which the later casts rely; the link steps then work on the current row and flag
 * removed links, and the parent accessors name the member and column that hold the parent.
 */
#include "measures/structure/TrStruOrd.h"

#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"

namespace {

// The table is no tree of its own rows, so its recordset declares no parent column.
const QString kParentColumn = QStringLiteral("nAnPrjVys");

CRsAnPrjStru& Row(CZyrRecordset* recordset)
{
    // The unchecked cast relies on OpenRecordsets having succeeded.
    return *static_cast<CRsAnPrjStru*>(recordset);
}

} // namespace

bool CTrStruOrdDownUp::OpenRecordsets(CZyrDatabase* database)
{
    // The base opens first; the cast also yields null for a missing recordset, which refuses the
    // move.
    return CZyrTransactionOrdDownUp::OpenRecordsets(database) && dynamic_cast<CRsAnPrjStru*>(GetRecordset());
}

bool CTrStruOrdDownUp::RemoveLinks(long)
{
    if (Row(GetRecordset()).ReleaseOrderLinks(this) != 0)
        SetLinksRemoved();
    return true;
}

long* CTrStruOrdDownUp::GetParentMember()
{
    return &Row(GetRecordset()).m_nAnPrjVys;
}

QString CTrStruOrdDownUp::GetParentColumn()
{
    return kParentColumn;
}

bool CTrStruOrdLeftRight::OpenRecordsets(CZyrDatabase* database)
{
    return CZyrTransactionOrdLeftRight::OpenRecordsets(database) && dynamic_cast<CRsAnPrjStru*>(GetRecordset());
}

bool CTrStruOrdLeftRight::RemoveLinks(long oldParentKey, long newParentKey)
{
    // The flag is set only on a nonzero result; a move that removed nothing still returns true.
    if (Row(GetRecordset()).MoveUnderParent(oldParentKey, newParentKey) != 0)
        SetLinksRemoved();
    return true;
}

long* CTrStruOrdLeftRight::GetParentMember()
{
    return &Row(GetRecordset()).m_nAnPrjVys;
}

QString CTrStruOrdLeftRight::GetParentColumn()
{
    return kParentColumn;
}
