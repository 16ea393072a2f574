/*
 * Prepares the list of a siding's pictures for display. AcceptRecord readies the recordset, with
 * its nested picture set and sort order, and DefineColumns appends the column table to what the
 * base class defines.
 */
#include "registers/railway/view/infra/InfraVleckyObrListCtrl.h"

#include "codelists/RsObr.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/railway/view/RailwayCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorInfraVleckyObr", .captionId = kCapPorInfraVleckyObr, .align = kColumnCentre, .width = 50},
    {.column = "NazObr", .captionId = kCapNazObr, .align = kColumnLeft, .width = 500},
    {.column = "IdeObr", .captionId = kCapIdeObr, .align = kColumnLeft, .width = 100},
    {.column = "InfraVleckyObr.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "InfraVleckyObr.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CInfraVleckyObrListCtrl::CInfraVleckyObrListCtrl(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CInfraVleckyObrListCtrl::AcceptRecord(CRsInfraVleckyObr& pictures)
{
    pictures.Initialize();
    pictures.m_pObr->SetUsed();
    // Sorts by siding, then by order number, so that pictures 1, 2 and 3 of one siding stay
    // together. Both columns carry their table name because the nested set m_pObr is in use too.
    pictures.SetOrderBy(QStringLiteral("InfraVleckyObr.nInfraVlecky, InfraVleckyObr.PorInfraVleckyObr"));
    return true;
}

void CInfraVleckyObrListCtrl::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
