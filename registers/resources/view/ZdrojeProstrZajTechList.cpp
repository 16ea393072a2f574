/*
 * Lists vehicles and other equipment of interest as one of the means overviews. AcceptRecordset
 * joins the store's lookups under fixed aliases, sets the order and decides whether the
 * recordset's own filter stays; DefineColumns then names columns through those same aliases. An
 * alias changed in one of the two methods must be changed in the other.
 */
#include "registers/resources/view/ZdrojeProstrZajTechList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "registers/codes/RsDruhZasob.h"
#include "registers/organisations/RsOrg.h"
#include "registers/resources/RsAnZdrojeProstrZajTech.h"
#include "registers/resources/view/ResourcesLookups.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"

namespace {

// The entries appear in this order. Those marked computed are derived values instead of plain
// database columns. The prefixes Ochr and EvidBudovy are the aliases given to the lookups in
// AcceptRecordset.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "varNumberRow", .captionId = 5870, .align = kColumnCentre, .width = 45, .computed = true},
    {.column = "Ochr.NazOrg", .captionId = 5871, .align = kColumnLeft, .width = 150},
    {.column = "EvidBudovy.ZkrBudovy", .captionId = 5872, .align = kColumnLeft, .width = 65},
    {.column = "varZT_Majetek", .captionId = 5873, .align = kColumnLeft, .width = 90, .computed = true},
    {.column = "NazProstr", .captionId = 5874, .align = kColumnLeft, .width = 200},
    {.column = "Nd.NazNd", .captionId = 5875, .align = kColumnLeft, .width = 150},
    {.column = "varZT_DruhTP", .captionId = 5876, .align = kColumnLeft, .width = 160, .computed = true},
    {.column = "varZT_TypPalivo", .captionId = 5877, .align = kColumnLeft, .width = 120, .computed = true},
    {.column = "varZT_RegZn", .captionId = 5878, .align = kColumnLeft, .width = 80, .computed = true},
    {.column = "varZT_VyrCis", .captionId = 5879, .align = kColumnLeft, .width = 80, .computed = true},
    {.column = "varZT_CisMotor", .captionId = 5880, .align = kColumnLeft, .width = 90, .computed = true},
    {.column = "varZT_VykonKVA", .captionId = 5881, .align = kColumnLeft, .width = 80, .computed = true},
    {.column = "varZT_RokVyr", .captionId = 5882, .align = kColumnLeft, .width = 80, .computed = true},
    {.column = "varZT_Barva", .captionId = 5883, .align = kColumnLeft, .width = 140, .computed = true},
    {.column = "varZT_PocKm", .captionId = 5884, .align = kColumnLeft, .width = 80, .computed = true},
    {.column = "varZT_PocMh", .captionId = 5885, .align = kColumnLeft, .width = 110, .computed = true},
    {.column = "varZT_CisPoj", .captionId = 5886, .align = kColumnLeft, .width = 80, .computed = true},
    {.column = "varZT_Vin", .captionId = 5887, .align = kColumnLeft, .width = 80, .computed = true},
};

} // namespace

CZdrojeProstrZajTechList::CZdrojeProstrZajTechList()
    : CZdrojeProstrOverviewList(kOverviewZajTech, kRptZdrojeProstrZajTechReport)
{
}

bool CZdrojeProstrZajTechList::AcceptRecordset(CZyrRecordset* pSet)
{
    // The class is checked before the base touches the set, so a null pointer or a recordset of
    // another class is refused unchanged.
    auto* vehicles = dynamic_cast<CRsAnZdrojeProstrZajTech*>(pSet);
    if (!vehicles || !CZdrojeProstrOverviewList::AcceptRecordset(pSet))
        return false;
    // The store's kind of stock, its building and the building's organisation, the keeper.
    if (auto* store = dynamic_cast<CRsEvidSkladyBudovy*>(vehicles->m_pEvidSklady.get())) {
        // The joins go from the store outwards, since the building hangs on the store and the
        // organisation on the building. The explicit aliases tell this building and this
        // organisation apart from others in the same query.
        ResourcesUseLookup(store);
        ResourcesUseLookup(store->m_pDruhZasob);
        ResourcesUseLookup(store->m_pBudovy, QStringLiteral("EvidBudovy"));
        ResourcesUseLookup(store->m_pBudovy->m_pOrg, QStringLiteral("Ochr"));
    }
    vehicles->SetOrderBy(QStringLiteral("NazProstr"));
    // The search page's condition decides; the tree shows the items of interest in stock.
    if (GetContext().OverviewKind == kOverviewZajTech)
        vehicles->ClearZajTechFilter();
    return true;
}

void CZdrojeProstrZajTechList::DefineColumns()
{
    // Calls CBaseList directly, so columns that a class in between might define are not added to
    // this table.
    CBaseList::DefineColumns();
    AddColumns(kColumns);
    // These keys have no entry in the column table but are still needed in the rows.
    // DruhZasob.IdeDruhZasob depends on the stock-kind lookup joined in AcceptRecordset.
    for (const char* column : {"Prostr.nProstr", "AnZdroje.nAnZdroje", "DruhZasob.IdeDruhZasob"})
        AddKeyColumn(QLatin1String(column));
}
