#include "registers/contracts/view/SmlouvyProstrListCtrl.h"

#include "app/core/QelCaptionIds.h"
#include "framework/ui/ZyrListViewCol.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazProstrSml", .captionId = kCapNazProstr, .align = kColumnLeft, .width = 300},
    {.column = "IdeMJSml", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 50},
    {.column = "CenIndexSml", .captionId = 4052, .align = kColumnRight, .width = 60},
    {.column = "CenJednNakSml", .captionId = 5509, .align = kColumnRight, .width = 90},
    {.column = "CenJednProdSml", .captionId = 5394, .align = kColumnRight, .width = 90},
    {.column = "SmlouvyProstr.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "SmlouvyProstr.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CSmlouvyProstrListCtrl::CSmlouvyProstrListCtrl(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CSmlouvyProstrListCtrl::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CEntityList::AcceptRecordset(pSet))
        return false;
    // The contract lookup stays unjoined: the list holds the items of one contract.
    pSet->Initialize();
    pSet->SetSort(QStringLiteral("nSmlouvy, NazProstrSml"));
    return true;
}

void CSmlouvyProstrListCtrl::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
