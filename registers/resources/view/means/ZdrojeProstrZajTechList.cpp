/*
 * Lists vehicles and equipment of interest with their technical data as one of the overviews of
 * means resources. AcceptRecord readies the record set by switching on the lookups of the store,
 * setting the order and deciding whether the built-in filter stays; DefineColumns then declares
 * the visible columns and the keys. The aliases given to the lookups have to agree with the
 * prefixes used in the column names.
 */
#include "registers/resources/view/means/ZdrojeProstrZajTechList.h"

#include "codelists/RsDruhZasob.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "registers/organisations/RsOrg.h"
#include "registers/resources/RsAnZdrojeProstrZajTech.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/means/ResourcesLookups.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"

namespace {

// Columns marked as computed carry var names instead of table columns. The others are read by
// name, and the prefixes EvidBudovy and Ochr exist only because AcceptRecord gives the lookups
// these aliases.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "varNumberRow", .captionId = kCapNumberRow, .align = kColumnCentre, .width = 45, .computed = true},
    {.column = "Ochr.NazOrg", .captionId = kCapNazOrgOchr, .align = kColumnLeft, .width = 150},
    {.column = "EvidBudovy.ZkrBudovy", .captionId = kCapSklad, .align = kColumnLeft, .width = 65},
    {.column = "varZT_Majetek", .captionId = kCapZtMajetek, .align = kColumnLeft, .width = 90, .computed = true},
    {.column = "NazProstr", .captionId = kCapZtNazProstr, .align = kColumnLeft, .width = 200},
    {.column = "Nd.NazNd", .captionId = kCapZtNazNd, .align = kColumnLeft, .width = 150},
    {.column = "varZT_DruhTP", .captionId = kCapZtDruhTP, .align = kColumnLeft, .width = 160, .computed = true},
    {.column = "varZT_TypPalivo", .captionId = kCapZtTypPalivo, .align = kColumnLeft, .width = 120, .computed = true},
    {.column = "varZT_RegZn", .captionId = kCapZtRegZn, .align = kColumnLeft, .width = 80, .computed = true},
    {.column = "varZT_VyrCis", .captionId = kCapZtVyrCis, .align = kColumnLeft, .width = 80, .computed = true},
    {.column = "varZT_CisMotor", .captionId = kCapZtCisMotor, .align = kColumnLeft, .width = 90, .computed = true},
    {.column = "varZT_VykonKVA", .captionId = kCapZtVykonKVA, .align = kColumnLeft, .width = 80, .computed = true},
    {.column = "varZT_RokVyr", .captionId = kCapZtRokVyr, .align = kColumnLeft, .width = 80, .computed = true},
    {.column = "varZT_Barva", .captionId = kCapZtBarva, .align = kColumnLeft, .width = 140, .computed = true},
    {.column = "varZT_PocKm", .captionId = kCapZtPocKm, .align = kColumnLeft, .width = 80, .computed = true},
    {.column = "varZT_PocMh", .captionId = kCapZtPocMh, .align = kColumnLeft, .width = 110, .computed = true},
    {.column = "varZT_CisPoj", .captionId = kCapZtCisPoj, .align = kColumnLeft, .width = 80, .computed = true},
    {.column = "varZT_Vin", .captionId = kCapZtVin, .align = kColumnLeft, .width = 80, .computed = true},
};

} // namespace

CZdrojeProstrZajTechList::CZdrojeProstrZajTechList()
    : CZdrojeProstrOverviewList(kOverviewZajTech, kRptZdrojeProstrZajTechReport)
{
}

// The record must be the specialised CRsAnZdrojeProstrZajTech, as the filter belongs to that type;
// another record is refused before the base touches it.
bool CZdrojeProstrZajTechList::AcceptRecord(CRsAnZdrojeProstr& means)
{
    auto* vehicles = dynamic_cast<CRsAnZdrojeProstrZajTech*>(&means);
    if (!vehicles || !CZdrojeProstrOverviewList::AcceptRecord(means))
        return false;
    // The store's kind of stock, its building and the building's organisation, the keeper.
    if (auto* store = dynamic_cast<CRsEvidSkladyBudovy*>(vehicles->m_pEvidSklady.get())) {
        // The chain is switched on from the outside in: store, its building, then the building's
        // organisation. If the store lookup is of another type, none of these lookups is switched
        // on by this block.
        ResourcesUseLookup(store);
        ResourcesUseLookup(store->m_pDruhZasob);
        ResourcesUseLookup(store->m_pBudovy, QStringLiteral("EvidBudovy"));
        // The keeper's organisation gets an alias of its own, Ochr, which the column Ochr.NazOrg
        // uses to tell it from other organisations in the query.
        ResourcesUseLookup(store->m_pBudovy->m_pOrg, QStringLiteral("Ochr"));
    }
    // The order is set after the base has accepted the record, so it is the one that stands when
    // this method returns.
    vehicles->SetOrderBy(QStringLiteral("NazProstr"));
    // The search page's condition decides; the tree shows the items of interest in stock.
    if (GetContext().OverviewKind == kOverviewZajTech)
        vehicles->ClearZajTechFilter();
    return true;
}

// The basic list's version is called directly, bypassing the one of the overview list, so the
// columns come from kColumns alone, followed by the keys.
void CZdrojeProstrZajTechList::DefineColumns()
{
    CBaseList::DefineColumns();
    AddColumns(kColumns);
    // None of these three is in kColumns; they are added as keys, so a row also carries the
    // identifiers of its catalogue item, resource and kind of stock.
    for (const char* column : {"Prostr.nProstr", "AnZdroje.nAnZdroje", "DruhZasob.IdeDruhZasob"})
        AddKeyColumn(QLatin1String(column));
}
