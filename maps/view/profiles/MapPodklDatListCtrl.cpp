/*
 * Lists the data layers of a map profile with the name of their type and who changed them when,
 * sorted by profile and order.
 */
#include "maps/view/profiles/MapPodklDatListCtrl.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "maps/view/MapsCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "varNazKodTypuDat", .captionId = kCapTypDatVrstvy, .width = 300, .computed = true},
    {.column = "MapPodklDat.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "MapPodklDat.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

bool CMapPodklDatListCtrl::AcceptRecord(CRsMapPodklDat& layers)
{
    // The type code settles the order of layers that share the same PorDat within a profile.
    layers.SetSort(QStringLiteral("nMapPodkl, PorDat, KodTypuDat"));
    return true;
}

void CMapPodklDatListCtrl::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    // The data type's name is computed from its code.
    AddKeyColumn(QStringLiteral("KodTypuDat"));
}
