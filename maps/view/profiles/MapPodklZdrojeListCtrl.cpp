/*
 * Lists the mobile-resource layers of a map profile with their group, visibility and history
 * settings. AcceptRecord switches on the join that supplies the group's name and sets the sort.
 * DefineColumns adds the visible columns and then the code columns from which the two computed
 * texts are made.
 */
#include "maps/view/profiles/MapPodklZdrojeListCtrl.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "maps/RsAnZdrojeSkup.h"
#include "maps/view/MapsCaptionIds.h"

namespace {

// Both columns marked computed have no database column of that name behind them; their texts come
// from KodZobrazeni and KodHistBody.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorPodklZdroje", .captionId = kCapPorPodklZdroje, .align = kColumnCentre, .width = 50},
    {.column = "NazAnZdrojeSkup", .captionId = kCapNazAnZdrojeSkup, .width = 300},
    {.column = "JeZobrazitSkup", .captionId = kCapJeZobrazitSkup, .align = kColumnCentre, .width = 70},
    {.column = "JeZobrazitPosl", .captionId = kCapJeZobrazitPosl, .align = kColumnCentre, .width = 70},
    {.column = "varNazZobrazeni", .captionId = kCapHistorie, .align = kColumnCentre, .width = 120, .computed = true},
    {.column = "varNazHistBody", .captionId = kCapBodyHistorie, .align = kColumnCentre, .width = 80, .computed = true},
    {.column = "DatHistOd", .captionId = kCapDatHistOd, .align = kColumnCentre, .width = 130},
    {.column = "DatHistDo", .captionId = kCapDatHistDo, .align = kColumnCentre, .width = 130},
    {.column = "MapPodklZdroje.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "MapPodklZdroje.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

bool CMapPodklZdrojeListCtrl::AcceptRecord(CRsMapPodklZdroje& layers)
{
    // The group's name is joined.
    if (layers.m_pAnZdrojeSkup)
        layers.m_pAnZdrojeSkup->SetUsed();
    // Rows follow the order number of the group within its profile.
    layers.SetSort(QStringLiteral("nMapPodkl, PorPodklZdroje"));
    return true;
}

void CMapPodklZdrojeListCtrl::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    // The two texts are computed from their codes.
    AddKeyColumn(QStringLiteral("KodZobrazeni"));
    // Leaving out either code would take away the source of its computed text.
    AddKeyColumn(QStringLiteral("KodHistBody"));
}
