/*
 * Prepares the list of a siding's documents for display. AcceptRecord initialises the recordset
 * and sorts it by siding and then by order number, and DefineColumns adds the visible columns and
 * one key column to those of the base class.
 */
#include "registers/railway/view/infra/InfraVleckySoubListCtrl.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/railway/view/RailwayCaptionIds.h"

namespace {

// Only varJeSoub carries the computed flag, which sets it apart from the columns taken by name
// from the recordset.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorInfraVleckySoub", .captionId = kCapPorInfraVleckySoub, .align = kColumnCentre, .width = 50},
    {.column = "varJeSoub", .captionId = kCapJePdf, .align = kColumnCentre, .width = 60, .computed = true},
    {.column = "NazInfraVleckySoub", .captionId = kCapNazInfraVleckySoub, .align = kColumnLeft, .width = 500},
    {.column = "PoznInfraVleckySoub", .captionId = kCapPoznInfraVleckySoub, .align = kColumnLeft, .width = 400},
    {.column = "InfraVleckySoub.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "InfraVleckySoub.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CInfraVleckySoubListCtrl::CInfraVleckySoubListCtrl(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CInfraVleckySoubListCtrl::AcceptRecord(CRsInfraVleckySoub& documents)
{
    documents.Initialize();
    documents.SetOrderBy(QStringLiteral("nInfraVlecky, PorInfraVleckySoub"));
    return true;
}

void CInfraVleckySoubListCtrl::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    // nSoub is absent from kColumns and enters the list only here, as a key.
    AddKeyColumn(QStringLiteral("InfraVleckySoub.nSoub"));
}
