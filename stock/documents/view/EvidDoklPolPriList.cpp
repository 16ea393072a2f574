/*
 * Supplies the columns, joins and totals common to the receipt and issue lists, and the
 * constructors that tell those two lists apart. The list template calls the accept function for
 * the query and the column functions for the layout, passing in its captions. Other item lists
 * reuse single pieces, such as the price columns, the row total and the marking of sums. The total
 * is identified by its expression text, which the function adding it and the function marking it
 * share.
 */
#include "stock/documents/view/EvidDoklPolPriList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsUdal.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/services/view/ServicesCaptionIds.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/documents/view/EvidDoklPolRows.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

#include <vector>

namespace {

// The total of a row is the exact unit price times the quantity, rounded per row.
const QString kEvidDoklPolExactTotal = QStringLiteral("round(CenJednPresn * Mno, 2)");

// Mno is also the default quantity name in MarkEvidDoklPolTotals. If it is renamed or qualified
// here, the default has to follow, or the lists have to pass the new name.
constexpr CZyrColumnDecl kEvidDoklPolPrices[] = {
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 110},
    {.column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .align = kColumnLeft, .width = 300},
    {.column = "IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 30},
    {.column = "Mno", .captionId = kCapMnozstvi, .align = kColumnRight, .width = 80},
    {.column = "CenJedn", .captionId = kCapCenJednList, .align = kColumnRight, .width = 80},
    {.column = "CenJednPresn", .captionId = kCapCenJednPresn, .align = kColumnRight, .width = 130},
};

// Kept apart from the price columns so that a list can put the row's total between the two blocks.
constexpr CZyrColumnDecl kEvidDoklPolClasses[] = {
    {.column = "CenIndex", .captionId = kCapCenIndexSml, .align = kColumnRight, .width = 80},
    {.column = "CzCpa.IdeCzCpa", .captionId = kCapCzCpaList, .align = kColumnLeft, .width = 100},
    {.column = "Skp.KodSkp", .captionId = kCapKodSkp, .align = kColumnLeft, .width = 100},
    {.column = "Jkpov", .captionId = kCapJkpov, .align = kColumnLeft, .width = 100},
};

} // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it
// without copying.
std::span<const CZyrColumnDecl> EvidDoklPolPriceColumns()
{
    return kEvidDoklPolPrices;
}

std::span<const CZyrColumnDecl> EvidDoklPolClassColumns()
{
    return kEvidDoklPolClasses;
}

// Returns a new vector because two captions are known only at run time: a receipt and an issue
// show the same data under different headings. The group's name is qualified, as
// AcceptEvidDoklPolMovement joins the planned group too.
std::vector<CZyrColumnDecl> EvidDoklPolMovementHead(const CEvidDoklPolCaptions& captions)
{
    return {
        {.column = "JeStavAkt", .captionId = kCapNaStavu, .align = kColumnCentre, .width = 60},
        {.column = "varJeSoub", .captionId = kCapJePdf, .align = kColumnCentre, .width = 60, .computed = true},
        {.column = "DatEvidDokl", .captionId = kCapDatum, .align = kColumnLeft, .width = 80},
        {.column = "IdeEvidDokl", .captionId = captions.identifier, .align = kColumnLeft, .width = 80},
        {.column = "EvidInventSkup.NazEvidInventSkup", .captionId = captions.group, .align = kColumnLeft, .width = 100},
        {.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .align = kColumnLeft, .width = 120},
        {.column = "IdeEvidSkladu", .captionId = kCapEvidSklad, .align = kColumnLeft, .width = 110},
        {.column = "IdeRezortu", .captionId = kCapRezort, .align = kColumnLeft, .width = 50},
    };
}

// Only the second party's caption varies; the other headings are the same for receipts and issues.
// varKodDuvodu is a pseudo-column and needs the keys from AddEvidDoklPolMovementKeys.
std::vector<CZyrColumnDecl> EvidDoklPolMovementTail(const CEvidDoklPolCaptions& captions)
{
    return {
        {.column = "NazOrg1", .captionId = kCapNazOrgOchr, .align = kColumnLeft, .width = 150},
        {.column = "NazOrg2", .captionId = captions.secondParty, .align = kColumnLeft, .width = 150},
        {.column = "IdeDud", .captionId = kCapDud, .align = kColumnLeft, .width = 80},
        {.column = "varKodDuvodu", .captionId = kCapKodDuvodu, .align = kColumnLeft, .width = 90, .computed = true},
        {.column = "NazDuvodu", .captionId = kCapNazDuvodu, .align = kColumnLeft, .width = 400},
        {.column = "EvidDoklPol.IdeEvidPlan", .captionId = kCapIdeEvidPlan, .align = kColumnLeft, .width = 90},
        {.column = "EvidDokl.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
        {.column = "EvidDokl.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
    };
}

// Works on the common document type, so one body serves the recordsets of both lists. AttachItems
// brings the item rows in, and the context's conditions are added after all sources are in place.
void AcceptEvidDoklPolMovement(CRsEvidDokl& documents, const CQelParam::CContext& context)
{
    documents.Initialize();
    documents.m_pUdal->SetUsed();
    documents.m_pEvidInventSkupPln->SetUsed();
    EvidDoklPolRows::AttachItems(documents, true);
    EvidDoklPolRows::AddContextConditions(documents, context);
}

// The value is rounded in each row, so the sum can differ from a total rounded once: three rows of
// quantity 1 at 0.333 give 0.33 each and 0.99 together, not 1.00.
void AddEvidDoklPolMovementTotal(CZyrListView& list)
{
    list.AddExpressionColumn(kEvidDoklPolExactTotal, QStringLiteral("CenCelk"), kCapCenCelk, kColumnRight, 90);
}

// A list that shows varJeSoub or varKodDuvodu has to call this as well, since the values behind
// them are not among its visible columns.
void AddEvidDoklPolMovementKeys(CZyrListView& list)
{
    for (const char* hidden : {"EvidDokl.KodEvidDokl", "EvidDokl.KodEvidTypu", "EvidDokl.KodDuvodu", "EvidDokl.nSoub"})
        list.AddKeyColumn(QLatin1String(hidden));
}

// The quantity must be given exactly as its column was added: plain Mno by default,
// EvidDoklPol.Mno where the list qualifies it. The total needs no parameter because its expression
// is shared.
void MarkEvidDoklPolTotals(CZyrListView& list, const QString& quantity)
{
    list.SetColumnAttribute(quantity, 4);
    list.SetColumnAttribute(kEvidDoklPolExactTotal, 4);
}

// The captions are filled by position: identifier, group, second party. All three are plain
// integers, so a swapped pair would compile and only show as wrong headings.
CEvidDoklPolPriList::CEvidDoklPolPriList()
    : CEvidDoklPolMovementList(&CQelParam::GetMemoryDoklPri, &CQelParam::SetMemoryDoklPri,
                               {kCapIdePrijmu, kCapNaEvidInventSkup, kCapDodavatel})
{
    SetNewTemplateId(kTplEvidDoklPriFormAdd);
    SetDetailTemplateId(kTplEvidDoklPriForm);
    SetSearchTemplateId(kQryEvidDoklPrijmy);
    SetReportTemplateId(kRptEvidDoklPolPriReport);
}

// Mirrors the receipt list with the issue's own memory accessors, captions and templates. Getter
// and setter have to belong to the same parameter, or the list would read one value and store
// another.
CEvidDoklPolVydList::CEvidDoklPolVydList()
    : CEvidDoklPolMovementList(&CQelParam::GetMemoryDoklVyd, &CQelParam::SetMemoryDoklVyd,
                               {kCapIdeVydeje, kCapZEvidInventSkup, kCapOdberatel})
{
    SetNewTemplateId(kTplEvidDoklVydFormAdd);
    SetDetailTemplateId(kTplEvidDoklVydForm);
    SetSearchTemplateId(kQryEvidDoklVydeje);
    SetReportTemplateId(kRptEvidDoklPolVydReport);
}
