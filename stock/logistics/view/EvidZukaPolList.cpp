/*
 * Supplies the stand-alone item overviews of requests, receipts and dispatches, in which a
 * document appears once for each of its items. The column sets are put together once at start-up
 * from shared and local groups. Each list's constructor passes its set, with its hidden columns
 * and scope, to the common base and then sets its templates. AcceptEvidZukaPolRows prepares the
 * recordset with the joins those columns need; the overview of movements calls it as well.
 */
#include "stock/logistics/view/EvidZukaPolList.h"

#include "codelists/RsMJ.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/sites/RsSklady.h"
#include "stock/documents/view/EvidDoklPolBodyList.h"
#include "stock/logistics/view/EvidZukaPolColumns.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

#include <vector>

namespace {

using namespace EvidZukaPolColumns;

// Copies the groups one after another, so the spans need to be valid only during the call and the
// result stands on its own. Nothing removes duplicates: a column present in two groups would
// appear twice.
std::vector<CZyrColumnDecl> Joined(std::initializer_list<std::span<const CZyrColumnDecl>> parts)
{
    std::vector<CZyrColumnDecl> columns;
    for (const std::span<const CZyrColumnDecl> part : parts)
        columns.insert(columns.end(), part.begin(), part.end());
    return columns;
}

constexpr CZyrColumnDecl kRequestHead[] = {
    {.column = "JeStavAkt", .captionId = kCapUplny, .align = kColumnCentre, .width = 50},
    {.column = "DatEvidDokl", .captionId = kCapDatPoz, .align = kColumnLeft, .width = 80},
    {.column = "IdeEvidDokl", .captionId = kCapIdePoz, .align = kColumnLeft, .width = 100},
    {.column = "CisloJednaci", .captionId = kCapCisloJednaciZuka, .align = kColumnLeft, .width = 120},
    {.column = "CisloJednaci2", .captionId = kCapCisloJednaciOss, .align = kColumnLeft, .width = 140},
};

// A group of its own because its place varies: the request list shows the resource after the
// means, the store lists before it.
constexpr CZyrColumnDecl kResource[] = {
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 110},
};

// The receipt's and the dispatch's head differ by their captions and their order's reference number.
std::vector<CZyrColumnDecl> StoreHead(bool receipt)
{
    // A receipt takes its order's number from CisloJednaci, a dispatch from CisloJednaci3; the
    // request's identifier and the OSS number are read from the same columns in both.
    return {
        {.column = "JeStavAkt", .captionId = kCapUplny, .align = kColumnCentre, .width = 50},
        {.column = "DatEvidDokl",
         .captionId = receipt ? kCapDatNaskl : kCapDatVyskl,
         .align = kColumnLeft,
         .width = 80},
        {.column = "IdeEvidDokl",
         .captionId = receipt ? kCapIdeNaskl : kCapIdeVyskl,
         .align = kColumnLeft,
         .width = 100},
        {.column = "IdeEvidDokl2", .captionId = kCapIdePoz, .align = kColumnLeft, .width = 100},
        receipt ? CZyrColumnDecl{.column = "CisloJednaci", .captionId = kCapNasklPrikaz, .width = 120}
                : CZyrColumnDecl{.column = "CisloJednaci3", .captionId = kCapVysklPrikaz, .width = 140},
        {.column = "CisloJednaci2", .captionId = kCapCisloJednaciOss, .align = kColumnLeft, .width = 140},
    };
}

// The floor area here is the item's own, apart from the resource's and the warehouse's areas that
// Areas() adds later in the same list.
constexpr CZyrColumnDecl kStoreItem[] = {
    {.column = "EvidDoklPol.Plocha", .captionId = kCapPlochaPolZuka, .align = kColumnRight, .width = 95},
    {.column = "MnoStav", .captionId = kCapMnoAkt, .align = kColumnRight, .width = 80},
};

constexpr CZyrColumnDecl kStoreKind[] = {
    {.column = "varKodSkladuZdr", .captionId = kCapKodSkladuZdr, .align = kColumnLeft, .width = 160, .computed = true},
};

constexpr CZyrColumnDecl kRequestedResource[] = {
    {.column = "IdeAnZdrojePoz", .captionId = kCapIdeAnZdrojePoz, .align = kColumnLeft, .width = 110},
};

std::vector<CZyrColumnDecl> StoreColumns(bool receipt)
{
    // Kept in a named vector because Joined takes spans, which do not own the columns they point
    // to.
    const std::vector<CZyrColumnDecl> head = StoreHead(receipt);
    return Joined({head, kResource, Means(), kStoreItem, Areas(), kStoreKind, Files(), kRequestedResource, Parties(),
                   EvidDoklPolBodyUpdateColumns()});
}

// These vectors are built once and last for the whole run, so the lists can refer to them without
// building the columns again. The request list has the ordered quantities where the store lists
// have areas and the kind of store.
const std::vector<CZyrColumnDecl> kRequestColumns =
    Joined({kRequestHead, Means(), kResource, Ordered(), Files(), Parties(), EvidDoklPolBodyUpdateColumns()});
const std::vector<CZyrColumnDecl> kReceiptColumns = StoreColumns(true);
const std::vector<CZyrColumnDecl> kDispatchColumns = StoreColumns(false);

constexpr const char* kDocumentHidden[] = {"EvidDokl.KodSkladu", "EvidDokl.nSoub", "EvidDokl.nSoub2",
                                           "Sklady.KodSkladu"};
// The dispatch shows no kind of its own store.
constexpr const char* kDispatchHidden[] = {"EvidDokl.nSoub", "EvidDokl.nSoub2", "Sklady.KodSkladu"};

} // namespace

// The caller must pass a recordset that is not open yet, since the joins, filters and sort all
// shape its query. The filters add up: with a resource and a warehouse both chosen, a row must
// match both. A caller that wants another order sets its own sort afterwards, as the overview of
// movements does.
void AcceptEvidZukaPolRows(CRsEvidDokl& documents, const CEvidZukaPolListKind& kind, const CQelParam::CContext& context)
{
    documents.Initialize();
    // Date-times show their time, and their seconds only when these are not zero.
    documents.SetDateOnly(false);
    documents.SetHideSeconds(true);
    documents.SetSort(QStringLiteral("IdeEvidDokl DESC"));
    // Added to the node condition, so that this list too shows only the node's documents.
    if (kind.resourceOnly)
        documents.AddFilter(QStringLiteral("IdeAnZdroje IS NOT NULL"));
    // The item's EvidDokl_nEvidDokl_Mf is matched with the document's nEvidDokl, which turns one
    // document with three items into three rows. The document recordset takes over the new object,
    // so the returned pointer is only borrowed and must not be deleted.
    auto* items = documents.AddDetail(QStringLiteral("nEvidDokl"), QStringLiteral("EvidDokl_nEvidDokl_Mf"),
                                      std::make_unique<CRsEvidDoklPol>(documents.GetDatabase()));
    items->Initialize();
    // Joins are switched on from the item outwards: its resource, then the resource's warehouse
    // and means, then the means' type and unit. The filters below and the columns prefixed
    // AnZdroje, Sklady, Typy and MJ depend on them.
    items->m_pAnZdroje->SetUsed();
    CRsAnZdrojeProstr& resource = *items->m_pAnZdroje;
    resource.m_pSklady->SetUsed();
    resource.m_pProstr->SetUsed();
    resource.m_pProstr->m_pTypy->SetUsed();
    resource.m_pProstr->m_pMJ->SetUsed();
    // A positive identifier means that a resource is chosen in the context; 12 adds
    // AnZdroje.nAnZdroje=12, while zero leaves the list unrestricted.
    if (context.CurAnZdroje > 0)
        documents.AddFilter(QStringLiteral("AnZdroje.nAnZdroje=") + QString::number(context.CurAnZdroje));
    // The warehouse counts only for kinds that ask for it. The request list does not set
    // warehouseScope, as the receipts and dispatches do.
    if (kind.warehouseScope && context.CurSklad > 0)
        documents.AddFilter(QStringLiteral("Sklady.nSkladu=") + QString::number(context.CurSklad));
}

// resourceOnly leaves out request items that have no resource identifier, so this list can show
// fewer items than the requests themselves hold.
CEvidZukaPozPolList::CEvidZukaPozPolList()
    : CEvidZukaPolList({.columns = kRequestColumns, .hidden = kDocumentHidden, .resourceOnly = true})
{
    this->SetNewTemplateId(kTplEvidZukaPozFormAdd);
    this->SetDetailTemplateId(kTplEvidZukaPozForm);
    this->SetSearchTemplateId(kQryEvidZukaPozPol);
    this->SetReportTemplateId(kRptEvidZukaPozPolReport);
}

// With warehouseScope set, a warehouse chosen in the context narrows the receipts to the items
// stored there.
CEvidZukaNasklPolList::CEvidZukaNasklPolList()
    : CEvidZukaPolList({.columns = kReceiptColumns, .hidden = kDocumentHidden, .warehouseScope = true})
{
    this->SetNewTemplateId(kTplEvidZukaNasklFormAdd);
    this->SetDetailTemplateId(kTplEvidZukaNasklForm);
    this->SetSearchTemplateId(kQryEvidZukaNaskl);
    this->SetReportTemplateId(kRptEvidZukaNasklPolReport);
}

// The dispatch has its own hidden set as well as its own columns; code shared with the receipts
// cannot count on EvidDokl.KodSkladu being fetched here.
CEvidZukaVysklPolList::CEvidZukaVysklPolList()
    : CEvidZukaPolList({.columns = kDispatchColumns, .hidden = kDispatchHidden, .warehouseScope = true})
{
    this->SetNewTemplateId(kTplEvidZukaVysklFormAdd);
    this->SetDetailTemplateId(kTplEvidZukaVysklForm);
    this->SetSearchTemplateId(kQryEvidZukaVyskl);
    this->SetReportTemplateId(kRptEvidZukaVysklPolReport);
}
