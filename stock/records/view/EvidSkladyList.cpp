/*
 * Lists the record stores with columns that depend on the role of the node. AcceptRecord switches
 * on the lookups and sets the order of rows, and DefineColumns then assembles the columns from the
 * blocks declared above it. The two must agree: a column of a joined table can be filled only
 * while the lookup of that table is used.
 */
#include "stock/records/view/EvidSkladyList.h"

#include "codelists/RsDruhZasob.h"
#include "codelists/RsOrp.h"
#include "codelists/RsRezorty.h"
#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/CodeListList.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/warehouses/view/EvidSkladyEd.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// The identifier's caption is its member's.
const CZyrColumnDecl kIdentifier{
    .column = "IdeEvidSkladu", .captionId = QE::IdeEvidSkladu.captionId, .align = kColumnLeft, .width = 110};
const CZyrColumnDecl kQmtColumns[] = {
    kIdentifier,
    {.column = "NazKraje", .captionId = kCapKraj, .align = kColumnLeft, .width = 200},
};
const CZyrColumnDecl kOtherColumns[] = {
    kIdentifier,
    {.column = "NazEvidSkladu", .captionId = kCapNazEvidSkladu, .align = kColumnLeft, .width = 300},
};
// The symbol column is marked as computed: varSymZdroje is a value worked out for display, not a
// column to select. The prefix in EvidSklady.JeTpkv keeps the name unambiguous among the joined
// tables.
constexpr CZyrColumnDecl kSharedColumns[] = {
    {.column = "IdeDruhZasob", .captionId = kCapDruhZasob, .align = kColumnLeft, .width = 80},
    {.column = "IdeRezortu", .captionId = kCapRezort, .align = kColumnLeft, .width = 50},
    {.column = "varSymZdroje", .captionId = kCapSymZdroje, .align = kColumnCentre, .width = 120, .computed = true},
    {.column = "EvidSklady.JeTpkv", .captionId = CCodeListList::kCapJeTpkv, .align = kColumnCentre, .width = 55},
};
// These columns rest on the building, address, processor and m_pOrp lookups that AcceptRecord
// marks as used. Removing one there leaves its column here without a source.
constexpr CZyrColumnDecl kBuildingColumns[] = {
    {.column = "JeArchiv", .captionId = kCapJeArchiv, .align = kColumnLeft, .width = 55},
    {.column = "IdeBudovy", .captionId = kCapIdeBudovy, .align = kColumnLeft, .width = 85},
    {.column = "NazBudovy", .captionId = kCapNazBudovy, .align = kColumnLeft, .width = 200},
    {.column = "NazOrg", .captionId = kCapOrgZpracovatele, .align = kColumnLeft, .width = 150},
    {.column = "ZkrBudovy", .captionId = kCapZkrBudovy, .align = kColumnLeft, .width = 110},
    {.column = "NazOrp", .captionId = kCapNazOrp, .align = kColumnLeft, .width = 100},
    {.column = "Misto", .captionId = kCapMisto, .align = kColumnLeft, .width = 120},
};
constexpr CZyrColumnDecl kClosingColumns[] = {
    {.column = "EvidSklady.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "EvidSklady.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CEvidSkladyList::CEvidSkladyList()
{
    SetDetailTemplateId(kTplEvidSkladyForm);
    SetReportTemplateId(kRptEvidSkladyReport);
}

bool CEvidSkladyList::AcceptRecord(CRsEvidSklady& stores)
{
    stores.Initialize();
    // The lookups are prepared from the outside in: building first, then its address, then the
    // address's m_pOrp, as each is reached through the one before it.
    CRsBudovy* building = stores.m_pBudovy;
    building->SetUsed();
    building->Initialize();
    building->m_pOrg->SetUsed();
    building->m_pAdresy->SetUsed();
    building->m_pAdresy->Initialize();
    building->m_pAdresy->m_pOrp->SetUsed();
    stores.m_pDruhZasob->SetUsed();
    stores.m_pRezorty->SetUsed();
    // Stores are grouped by node and ordered by identifier within it: B1 of node 1 comes before A2
    // of node 2. The node column carries its table because joined tables may have one of the same
    // name.
    stores.SetSort(QStringLiteral("EvidSklady.nUzlu, IdeEvidSkladu"));
    return true;
}

void CEvidSkladyList::DefineColumns()
{
    CEntityList::DefineColumns();
    // The role fixes the set of columns when they are defined. A QMT node gets 2 + 4 + 2 = 8 of
    // the declared columns, another node 2 + 4 + 7 + 2 = 15, besides whatever the base class adds.
    // The order of the calls is the order of the blocks.
    const bool qmt = GetNodeRole().m_bQmtNode;
    if (qmt)
        AddColumns(kQmtColumns);
    else
        AddColumns(kOtherColumns);
    AddColumns(kSharedColumns);
    if (!qmt)
        AddColumns(kBuildingColumns);
    AddColumns(kClosingColumns);
    // The visible symbol is the computed varSymZdroje, so the stored column has to be requested
    // separately.
    AddKeyColumn(QStringLiteral("EvidSklady.SymZdroje"));
}
