/*
 * Shows functions with the names of their unit and organisation. AcceptRecord first has JoinUnit
 * attach both tables and then sets the order; JoinUnit is static so that another list of functions
 * can use the same joins.
 */
#include "registers/organisations/view/structure/FunkceList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorFunkce", .captionId = CFunkceList::kCapPorFunkce, .align = kColumnCentre, .width = 90},
    {.column = "NazFunkce", .captionId = kCapNazFunkce, .align = kColumnLeft, .width = 200},
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt, .align = kColumnLeft, .width = 200},
    {.column = "NazOrg", .captionId = kCapNazOrg, .align = kColumnLeft, .width = 200},
    {.column = "Funkce.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Funkce.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

void CFunkceList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}

bool CFunkceList::AcceptRecord(CRsFunkce& functions)
{
    JoinUnit(functions);
    // Functions with the same order number follow by name: two numbered 10 appear alphabetically.
    functions.SetSort(QStringLiteral("PorFunkce, NazFunkce"));
    return true;
}

void CFunkceList::JoinUnit(CRsFunkce& functions)
{
    functions.Initialize();
    // The organisation is reached through the unit, so both links have to be marked; without them
    // the NazOrgStrukt and NazOrg columns would have no source.
    functions.m_pOrgStrukt->SetUsed();
    functions.m_pOrgStrukt->m_pOrg->SetUsed();
}
