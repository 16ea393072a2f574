/*
 * Sets up the grid of a bridge's abutments. Accepting a recordset initialises it, and defining the
 * columns appends the table below to the base list's own.
 */
#include "registers/railway/view/structures/InfraMostyOperyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "registers/railway/view/RailwayCaptionIds.h"

namespace {

// The audit columns carry their table's name, so they stay unambiguous if the query joins a table
// with columns of the same name.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorOpery", .captionId = kCapPorOpery, .align = kColumnCentre, .width = 70},
    {.column = "VyskaOpery", .captionId = kCapVyskaOpery, .align = kColumnRight, .width = 60},
    {.column = "CharOpery", .captionId = kCapChar, .align = kColumnLeft, .width = 200},
    {.column = "DruMaterialu", .captionId = kCapDruMaterialu, .align = kColumnLeft, .width = 200},
    {.column = "InfraMostyOpery.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "InfraMostyOpery.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CInfraMostyOperyList::CInfraMostyOperyList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CInfraMostyOperyList::AcceptRecord(CRsInfraMostyOpery& abutments)
{
    abutments.Initialize();
    return true;
}

void CInfraMostyOperyList::DefineColumns()
{
    // The base columns go in first, so the table's columns follow whatever the base adds.
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
