/*
 * Prepares the rows and columns of an event's map drawing list: AcceptRecord keeps the drawing
 * lookup and sets the order, DefineColumns appends the table above it to the base columns.
 */
#include "measures/forms/view/UdalZakrListCtrl.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "mapengine/drawings/RsMapZakr.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorUdalZakr", .captionId = kCapPorUdalZakr, .align = kColumnCentre, .width = 60},
    {.column = "NazZakr", .captionId = kCapNazZakr, .width = 350},
    {.column = "IdeZakr", .captionId = kCapIdeZakr, .width = 100},
    {.column = "MapZakr.Pozn", .captionId = kCapPoznamka, .width = 340},
    {.column = "UdalZakr.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "UdalZakr.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

bool CUdalZakrListCtrl::AcceptRecord(CRsUdalZakr& drawings)
{
    drawings.Initialize();
    drawings.m_pMapZakr->Initialize();
    // The mark has to be set before the pruning below, or the lookup behind MapZakr.Pozn would go.
    drawings.m_pMapZakr->SetUsed();
    drawings.RemoveUnusedLookups();
    // Event first, then position: (3, 2), (3, 1), (2, 9) become (2, 9), (3, 1), (3, 2).
    drawings.SetOrderBy(QStringLiteral("UdalZakr.nUdal, UdalZakr.PorUdalZakr"));
    return true;
}

void CUdalZakrListCtrl::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
