/*
 * Sets the order and the columns of the list of contract items. The column table is plain data;
 * AcceptRecord prepares the recordset, and DefineColumns puts the table behind the columns of the
 * base list.
 */
#include "registers/contracts/view/SmlouvyProstrListCtrl.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/contracts/view/ContractsCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazProstrSml", .captionId = kCapNazProstr, .align = kColumnLeft, .width = 300},
    {.column = "IdeMJSml", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 50},
    {.column = "CenIndexSml", .captionId = kCapCenIndexSml, .align = kColumnRight, .width = 60},
    {.column = "CenJednNakSml", .captionId = kCapCenJednNakSml, .align = kColumnRight, .width = 90},
    {.column = "CenJednProdSml", .captionId = kCapCenJednProdSml, .align = kColumnRight, .width = 90},
    {.column = "SmlouvyProstr.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "SmlouvyProstr.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CSmlouvyProstrListCtrl::CSmlouvyProstrListCtrl(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CSmlouvyProstrListCtrl::AcceptRecord(CRsSmlouvyProstr& records)
{
    // The contract lookup stays unjoined: the list holds the items of one contract.
    records.Initialize();
    // The contract's key leads the sort, but it is equal for all items of one contract, so there
    // the name decides: Cement stands before Písek.
    records.SetSort(QStringLiteral("nSmlouvy, NazProstrSml"));
    return true;
}

void CSmlouvyProstrListCtrl::DefineColumns()
{
    // The base list adds its own columns first, so the table's columns follow them.
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
