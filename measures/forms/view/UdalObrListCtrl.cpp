/*
 * Prepares the rows and columns of an event's picture list: AcceptRecord trims the joined lookups
 * and sets the order, DefineColumns appends the table above it to the base columns.
 */
#include "measures/forms/view/UdalObrListCtrl.h"

#include "codelists/RsObr.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorUdalObr", .captionId = kCapPorUdalObr, .align = kColumnCentre, .width = 50},
    {.column = "NazObr", .captionId = kCapNazObr, .width = 500},
    {.column = "IdeObr", .captionId = kCapIdeObr, .width = 100},
    {.column = "UdalObr.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "UdalObr.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

bool CUdalObrListCtrl::AcceptRecord(CRsUdalObr& pictures)
{
    pictures.Initialize();
    pictures.m_pObr->Initialize();
    // Must precede RemoveUnusedLookups, which would otherwise drop the picture lookup.
    pictures.m_pObr->SetUsed();
    pictures.RemoveUnusedLookups();
    // Rows (5, 2), (4, 3), (5, 1) come out as (4, 3), (5, 1), (5, 2).
    pictures.SetOrderBy(QStringLiteral("UdalObr.nUdal, UdalObr.PorUdalObr"));
    return true;
}

void CUdalObrListCtrl::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
