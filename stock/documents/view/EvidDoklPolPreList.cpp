/*
 * Lists the items of handover protocols with the protocol's own store, group, parties and places.
 * AcceptRecord joins the sources and applies the year, and DefineColumns frames the shared price
 * and class columns of the receipt and issue lists with a head and tail of its own. The row total
 * and its marking also come from those shared functions, so a change to them shows here too.
 */
#include "stock/documents/view/EvidDoklPolPreList.h"

#include "codelists/RsDruhZasob.h"
#include "codelists/RsRezorty.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsUdal.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/services/view/ServicesCaptionIds.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/documents/view/EvidDoklPolPriList.h"
#include "stock/documents/view/EvidDoklPolRows.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// The group's name stands without a source prefix here, unlike in the receipt and issue lists,
// which join a planned group as well. Joining a second group source in AcceptRecord would call for
// a prefix.
constexpr CZyrColumnDecl kEvidDoklPolPreHead[] = {
    {.column = "varJeSoub", .captionId = kCapJePdf, .align = kColumnCentre, .width = 60, .computed = true},
    {.column = "DatEvidDokl", .captionId = kCapDatum, .align = kColumnLeft, .width = 80},
    {.column = "IdeEvidDokl", .captionId = kCapIdeProtokolu, .align = kColumnLeft, .width = 100},
    {.column = "IdeEvidSkladu", .captionId = kCapEvidSklad, .align = kColumnLeft, .width = 110},
    {.column = "NazEvidInventSkup", .captionId = kCapEvidInventSkup, .align = kColumnLeft, .width = 110},
    {.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .align = kColumnLeft, .width = 120},
    {.column = "IdeDud", .captionId = kCapIdeDudPre, .align = kColumnLeft, .width = 120},
};

// The parties come from the numbered columns 1, 2 and 6 of the document, and the two places from
// NazMista and NazMista2. The captions alone tell the reader which role each number has on a
// protocol.
constexpr CZyrColumnDecl kEvidDoklPolPreTail[] = {
    {.column = "NazOrg1", .captionId = kCapPredavajici, .align = kColumnLeft, .width = 200},
    {.column = "NazOrg2", .captionId = kCapPrebirajici, .align = kColumnLeft, .width = 200},
    {.column = "NazOrg6", .captionId = kCapPrepravce, .align = kColumnLeft, .width = 200},
    {.column = "CisloJednaci", .captionId = kCapCisloJednaci, .align = kColumnLeft, .width = 100},
    {.column = "NazDuvodu", .captionId = kCapNazDuvodu, .align = kColumnLeft, .width = 200},
    {.column = "NazMista", .captionId = kCapNazMistaPre, .align = kColumnLeft, .width = 200},
    {.column = "NazMista2", .captionId = kCapNazMistaUziti, .align = kColumnLeft, .width = 200},
    {.column = "EvidDokl.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "EvidDokl.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

// Adding and opening use different templates. Unlike the receipt and issue lists, this one gives
// its base no memory getter and setter.
CEvidDoklPolPreList::CEvidDoklPolPreList()
{
    SetNewTemplateId(kTplEvidDoklPreFormAdd);
    SetDetailTemplateId(kTplEvidDoklPreForm);
    SetSearchTemplateId(kQryEvidDoklProtokoly);
    SetReportTemplateId(kRptEvidDoklPolPreReport);
}

// Does not go through AcceptEvidDoklPolMovement, since it needs other sources and a narrower use
// of the context.
bool CEvidDoklPolPreList::AcceptRecord(CRsEvidDoklPre& protocols)
{
    protocols.Initialize();
    // The protocol's own store and group, not those of its items' accounting items.
    protocols.m_pEvidSklady->SetUsed();
    // These two are reached through the store, so they describe the protocol's store and depend on
    // it being used as well.
    protocols.m_pEvidSklady->m_pRezorty->SetUsed();
    protocols.m_pEvidSklady->m_pDruhZasob->SetUsed();
    protocols.m_pEvidInventSkup->SetUsed();
    protocols.m_pUdal->SetUsed();
    // The flag is false here and true for receipts and issues, in line with the store and group
    // being taken from the protocol above.
    EvidDoklPolRows::AttachItems(protocols, false);
    // An empty condition adds no filter, so protocols of all years stay in the list. The context's
    // store, group and accounting item are left out because AddContextConditions is not called.
    if (const QString year = EvidDoklPolRows::YearCondition(GetContext().Year); !year.isEmpty())
        protocols.AddFilter(year);
    return true;
}

// The order of the calls is the order of the blocks: the total must follow the price block to
// stand beside the unit prices it is made from. The marking comes last and refers to Mno and to
// the total by the names under which they were added.
void CEvidDoklPolPreList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kEvidDoklPolPreHead);
    AddColumns(EvidDoklPolPriceColumns());
    AddEvidDoklPolMovementTotal(*this);
    AddColumns(EvidDoklPolClassColumns());
    AddColumns(kEvidDoklPolPreTail);
    // The only pseudo-column here is varJeSoub, so this single key replaces the set that
    // AddEvidDoklPolMovementKeys adds for receipts and issues.
    AddKeyColumn(QStringLiteral("EvidDokl.nSoub"));
    MarkEvidDoklPolTotals(*this);
}
