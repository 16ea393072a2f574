/*
 * Lists inventories together with details of their store, its building, the building's address and
 * the node. AcceptRecord prepares the lookups that supply those details and sets the order of
 * rows, and DefineColumns adds the columns that read them. The two must agree: a column from a
 * further lookup needs that lookup marked as used.
 */
#include "stock/records/view/EvidInventHromList.h"

#include "codelists/RsDruhZasob.h"
#include "codelists/RsOrp.h"
#include "codelists/RsRezorty.h"
#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/data/system/RsUzle.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "stock/view/StockCaptionIds.h"

namespace {

// The order here is the order in which the columns are added, after those of the base class.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "IdeEvidSkladu", .captionId = kCapEvidSklad, .align = kColumnLeft, .width = 110},
    {.column = "NazBudovy", .captionId = kCapNazBudovy, .align = kColumnLeft, .width = 200},
    {.column = "IdeDruhZasob", .captionId = kCapDruhZasob, .align = kColumnLeft, .width = 80},
    {.column = "IdeRezortu", .captionId = kCapRezort, .align = kColumnLeft, .width = 50},
    {.column = "NazUzlu", .captionId = kCapNazUzlu, .align = kColumnLeft, .width = 200},
    {.column = "DatEvidInvent", .captionId = kCapDatEvidInvent, .align = kColumnLeft, .width = 95},
    {.column = "CisloJednaci", .captionId = kCapCisloJednaciInvent, .align = kColumnLeft, .width = 80},
    {.column = "PocPolStr", .captionId = kCapPocPolStr, .align = kColumnLeft, .width = 60},
    {.column = "NazEvidInvent", .captionId = kCapNazEvidInvent, .align = kColumnLeft, .width = 200},
    {.column = "IdeBudovy", .captionId = kCapIdeBudovy, .align = kColumnLeft, .width = 85},
    {.column = "NazOrg", .captionId = kCapOrgZpracovatele, .align = kColumnLeft, .width = 150},
    {.column = "ZkrBudovy", .captionId = kCapZkrBudovy, .align = kColumnLeft, .width = 110},
    {.column = "NazOrp", .captionId = kCapNazOrp, .align = kColumnLeft, .width = 100},
    {.column = "Misto", .captionId = kCapMisto, .align = kColumnLeft, .width = 120},
};

} // namespace

bool CEvidInventHromList::AcceptRecord(CRsEvidInvent& inventories)
{
    inventories.Initialize();
    // The node lookup is added only when the recordset has none, so preparing the same recordset
    // again does not add a second. The unique_ptr is moved into AddLookup, and the new lookup is
    // marked at once so that it counts as used when the unused ones are removed.
    if (!inventories.FindLookupOfClass<CRsUzle>())
        inventories
            .AddLookup(&inventories.m_nUzlu, QStringLiteral("nUzlu"),
                       std::make_unique<CRsUzle>(inventories.GetDatabase()))
            ->SetUsed();
    // The building is reached through the inventory's store, and it leads on to the address and
    // its m_pOrp.
    CRsBudovy* building = inventories.UseStoreBuilding();
    CRsEvidSklady* store = inventories.m_pEvidSklady;
    store->m_pDruhZasob->SetUsed();
    store->m_pRezorty->SetUsed();
    CRsAdresy* address = building->m_pAdresy;
    address->SetUsed();
    // The address is initialised before its own lookup is marked, as its nested lookups are set up
    // one level at a time.
    address->Initialize();
    address->m_pOrp->SetUsed();
    // Must follow all the marks above.
    inventories.RemoveUnusedLookups();
    inventories.SetSort(QStringLiteral("IdeEvidSkladu, NazBudovy, NazEvidInvent, NazEvidInventSkup"));
    return true;
}

void CEvidInventHromList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
