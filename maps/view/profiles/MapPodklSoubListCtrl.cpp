/*
 * Lists the background files of a map profile with their order, visibility, scale range and title
 * field. AcceptRecord sets the sort of the recordset, and DefineColumns adds this table of columns
 * to those of the base list.
 */
#include "maps/view/profiles/MapPodklSoubListCtrl.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "maps/view/MapsCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"

namespace {

// The audit columns carry their table's name, as the other lists of the form show columns of the
// same name.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorSoub", .captionId = kCapPorSoub, .align = kColumnCentre, .width = 50},
    {.column = "JeZobrazit", .captionId = kCapJeZobrazit, .align = kColumnCentre, .width = 70},
    {.column = "NazSoub", .captionId = kCapNazSoub, .width = 360},
    {.column = "MerOd", .captionId = kCapMerOd, .align = kColumnRight, .width = 80},
    {.column = "MerDo", .captionId = kCapMerDo, .align = kColumnRight, .width = 80},
    {.column = "NazDbfPole", .captionId = kCapNazDbfPole, .width = 150},
    {.column = "PoznSoub", .captionId = kCapPoznamka, .width = 360},
    {.column = "MapPodklSoub.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "MapPodklSoub.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

bool CMapPodklSoubListCtrl::AcceptRecord(CRsMapPodklSoub& files)
{
    // Sorted by profile first, then by the file's order number.
    files.SetSort(QStringLiteral("nMapPodkl, PorSoub"));
    return true;
}

void CMapPodklSoubListCtrl::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
