/*
 * Adapts the two generic move transactions to task rows: the base classes run the move, and these
 * overrides supply the parent column and release the task from its network first.
 */
#include "measures/structure/TrEdgeOrd.h"

#include "measures/RsAnHrany.h"

namespace {

// The cast is unchecked, so it relies on OpenRecordsets having accepted the recordset with its
// dynamic_cast.
CRsAnHrany& Edge(CZyrRecordset* recordset)
{
    return *static_cast<CRsAnHrany*>(recordset);
}

} // namespace

bool CTrEdgeOrdDownUp::OpenRecordsets(CZyrDatabase* database)
{
    return CZyrTransactionOrdDownUp::OpenRecordsets(database) && dynamic_cast<CRsAnHrany*>(GetRecordset());
}

bool CTrEdgeOrdDownUp::RemoveLinks(long parentKey)
{
    if (Edge(GetRecordset()).ReleaseInProcedure(parentKey, this))
        SetLinksRemoved();
    // True also when nothing was released: a task without links may still move.
    return true;
}

long* CTrEdgeOrdDownUp::GetParentMember()
{
    // Points into the recordset's own field, so it is valid only as long as that recordset.
    return &Edge(GetRecordset()).m_nAnPrj;
}

QString CTrEdgeOrdDownUp::GetParentColumn()
{
    return GetRecordset()->GetGroupColumn();
}

bool CTrEdgeOrdLeftRight::OpenRecordsets(CZyrDatabase* database)
{
    return CZyrTransactionOrdLeftRight::OpenRecordsets(database) && dynamic_cast<CRsAnHrany*>(GetRecordset());
}

bool CTrEdgeOrdLeftRight::RemoveLinks(long oldParentKey, long newParentKey)
{
    if (Edge(GetRecordset()).ReleaseToProcedure(oldParentKey, newParentKey, this))
        SetLinksRemoved();
    return true;
}

long* CTrEdgeOrdLeftRight::GetParentMember()
{
    return &Edge(GetRecordset()).m_nAnPrj;
}

QString CTrEdgeOrdLeftRight::GetParentColumn()
{
    return GetRecordset()->GetGroupColumn();
}
