#include "measures/structure/TrEdgeOrd.h"

#include "measures/RsAnHrany.h"

bool CTrEdgeOrdDownUp::RemoveLinks(long parentKey)
{
    auto* edge = dynamic_cast<CRsAnHrany*>(GetRecordset());
    if (!edge)
        return false;
    if (edge->ReleaseInProcedure(parentKey, this))
        SetLinksRemoved();
    return true;
}

long* CTrEdgeOrdDownUp::GetParentMember()
{
    return GetRecordset()->GetGroupMember();
}

QString CTrEdgeOrdDownUp::GetParentColumn()
{
    return GetRecordset()->GetGroupColumn();
}

bool CTrEdgeOrdLeftRight::RemoveLinks(long oldParentKey, long newParentKey)
{
    auto* edge = dynamic_cast<CRsAnHrany*>(GetRecordset());
    if (!edge)
        return false;
    if (edge->ReleaseToProcedure(oldParentKey, newParentKey, this))
        SetLinksRemoved();
    return true;
}

long* CTrEdgeOrdLeftRight::GetParentMember()
{
    return GetRecordset()->GetGroupMember();
}

QString CTrEdgeOrdLeftRight::GetParentColumn()
{
    return GetRecordset()->GetGroupColumn();
}
