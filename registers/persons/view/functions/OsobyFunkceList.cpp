#include "registers/persons/view/functions/OsobyFunkceList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/view/structure/FunkceList.h"

namespace {

constexpr int kCapJeHlavni = 4139;

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "JeHlavni", .captionId = kCapJeHlavni, .align = kColumnCentre, .width = 50},
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt, .align = kColumnLeft, .width = 200},
    {.column = "NazFunkce", .captionId = kCapNazFunkce, .align = kColumnLeft, .width = 200},
};

constexpr CZyrColumnDecl kDates[] = {
    {.column = "DatZacFunkce", .captionId = COsobyFunkceList::kCapDatZacFunkce, .align = kColumnLeft, .width = 90},
    {.column = "DatKonFunkce", .captionId = COsobyFunkceList::kCapDatKonFunkce, .align = kColumnLeft, .width = 80},
};

constexpr CZyrColumnDecl kAudit[] = {
    {.column = "OsobyFunkce.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "OsobyFunkce.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

COsobyFunkceList::COsobyFunkceList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool COsobyFunkceList::AcceptRecord(CRsOsobyFunkce& functions)
{
    functions.Initialize();
    functions.m_pFunkce->SetUsed();
    CFunkceList::JoinUnit(*functions.m_pFunkce);
    return true;
}

void COsobyFunkceList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    if (!IsVariantListSwitch())
        AddColumns(kDates);
    AddColumns(kAudit);
}
