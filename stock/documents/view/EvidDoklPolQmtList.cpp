/*
 * Builds the wider receipt and issue item lists, with lot details, handling and auxiliary units
 * and contracts, and the item list shown inside a document's form. The lists start from documents,
 * through AcceptEvidDoklPolQmt and the head, tail and key functions, where a receipt flag picks
 * columns and captions. The form's list starts from the items and joins their document instead.
 * Both share the column blocks below and UseQmtResource, so a block that names a new source needs
 * it joined on both paths. Pseudo-columns and their hidden keys are added by separate calls and
 * have to be kept in step.
 */
#include "stock/documents/view/EvidDoklPolQmtList.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNomen.h"
#include "codelists/RsSkp.h"
#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsUdal.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/services/view/ServicesCaptionIds.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/documents/view/EvidDoklPolRows.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

#include <iterator>
#include <span>

namespace {

// The accounting item's identity, its means and its quantity and unit prices.
constexpr CZyrColumnDecl kResourceColumns[] = {
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 110},
    {.column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .align = kColumnLeft, .width = 300},
    {.column = "AnZdroje.Podpol", .captionId = kCapPodpolList, .align = kColumnLeft, .width = 60},
    {.column = "AnZdroje.Partie", .captionId = kCapPartieList, .align = kColumnLeft, .width = 60},
    {.column = "AnZdroje.Sarze", .captionId = kCapSarze, .align = kColumnLeft, .width = 60},
    {.column = "AnZdroje.Umisteni", .captionId = kCapUmisteniList, .align = kColumnLeft, .width = 60},
};

// A block of a single column, because its place differs: the lists show it before the prices, the
// form's list after the units.
constexpr CZyrColumnDecl kIndexColumn[] = {
    {.column = "CenIndex", .captionId = kCapCenIndexSml, .align = kColumnRight, .width = 80},
};

// The unit is qualified because the handling and auxiliary units bring an IdeMJ of their own. The
// quantity is qualified too, and AddEvidDoklPolQmtKeys has to name it in the same way to have it
// summed.
constexpr CZyrColumnDecl kPriceColumns[] = {
    {.column = "NazProstr", .captionId = kCapNazProstr, .align = kColumnLeft, .width = 300},
    {.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 30},
    {.column = "EvidDoklPol.Mno", .captionId = kCapMnozstvi, .align = kColumnRight, .width = 80},
    {.column = "CenJedn", .captionId = kCapCenJednList, .align = kColumnRight, .width = 80},
    {.column = "CenJednPresn", .captionId = kCapCenJednPresn, .align = kColumnRight, .width = 130},
};

// Used for issues only; EvidDoklPolQmtTail leaves the block out for receipts.
constexpr CZyrColumnDecl kSalePriceColumns[] = {
    {.column = "CenJednProd", .captionId = kCapCenJednProdSml, .align = kColumnRight, .width = 105},
    {.column = "CenCelkProd", .captionId = kCapCenCelkProd, .align = kColumnRight, .width = 115},
};

// Each unit stands beside its quantity. The units are read from the joined sources MJMan and
// MJPom, while the quantities are pseudo-columns that rely on the hidden columns in kUnitKeys.
constexpr CZyrColumnDecl kUnitColumns[] = {
    {.column = "MJMan.IdeMJ", .captionId = kCapMJMan, .align = kColumnLeft, .width = 50},
    {.column = "varMnoMan", .captionId = kCapMnoManip, .align = kColumnRight, .width = 85, .computed = true},
    {.column = "MJPom.IdeMJ", .captionId = kCapMJPom, .align = kColumnLeft, .width = 50},
    {.column = "varMnoPom", .captionId = kCapMnoPom, .align = kColumnRight, .width = 85, .computed = true},
};

// Differs from the class columns of the plain lists: the price index is a block of its own here,
// and Nomen is added.
constexpr CZyrColumnDecl kClassColumns[] = {
    {.column = "CzCpa.IdeCzCpa", .captionId = kCapCzCpaList, .align = kColumnLeft, .width = 100},
    {.column = "Skp.KodSkp", .captionId = kCapKodSkp, .align = kColumnLeft, .width = 100},
    {.column = "Jkpov", .captionId = kCapJkpov, .align = kColumnLeft, .width = 100},
    {.column = "Nomen.IdeNomen", .captionId = kCapNomenList, .align = kColumnLeft, .width = 100},
};

// Smlouvy is the document's contract, not the resource's, which UseQmtResource renames. The form's
// list therefore has to join the contract through the item's document.
constexpr CZyrColumnDecl kBodyTail[] = {
    {.column = "IdeEvidSkladu", .captionId = kCapEvidSklad, .align = kColumnLeft, .width = 110},
    {.column = "NazEvidInventSkup", .captionId = kCapEvidInventSkup, .align = kColumnLeft, .width = 200},
    {.column = "Smlouvy.IdeSmlouvy", .captionId = kCapSmlouvaDokl, .align = kColumnLeft, .width = 130},
    {.column = "EvidDoklPol.IdeEvidPlan", .captionId = kCapIdeEvidPlan, .align = kColumnLeft, .width = 90},
};

// One Koef and one JeZaokr column of the means for each of the two units. They are added as hidden
// keys wherever kUnitColumns is shown, in the lists and in the form.
constexpr const char* kUnitKeys[] = {"Prostr.KoefMJMan", "Prostr.KoefMJPom", "Prostr.JeZaokrMJMan",
                                     "Prostr.JeZaokrMJPom"};

// The resource's contract stands beside the document's under its own name; the means brings its
// handling and auxiliary units.
void UseQmtResource(CRsAnZdrojeProstr& resource)
{
    // Without a name of its own, the resource's contract would share the source name Smlouvy with
    // the document's, and Smlouvy.IdeSmlouvy would no longer point to one of them.
    resource.m_pSmlouvy->SetSourceName(QStringLiteral("SmlouvyPol"));
    resource.m_pSmlouvy->SetUsed();
    resource.m_pProstr->m_pMJMan->SetUsed();
    resource.m_pProstr->m_pMJPom->SetUsed();
}

void AddUnitKeys(CZyrListView& list)
{
    for (const char* hidden : kUnitKeys)
        list.AddKeyColumn(QLatin1String(hidden));
}

} // namespace

// Does what AcceptEvidDoklPolMovement does and adds the document's contract and the resource's
// extra sources. The latter hang on the item recordset, so they can be reached only through what
// AttachItems returns. The context's conditions come last, as in the plain lists.
void AcceptEvidDoklPolQmt(CRsEvidDokl& documents, const CQelParam::CContext& context)
{
    documents.Initialize();
    documents.m_pUdal->SetUsed();
    documents.m_pEvidInventSkupPln->SetUsed();
    documents.m_pSmlouvy->SetUsed();
    UseQmtResource(*EvidDoklPolRows::AttachItems(documents, true).m_pAnZdroje);
    EvidDoklPolRows::AddContextConditions(documents, context);
}

// Builds the columns up to the exact unit price: 19 for a receipt and 18 for an issue, the
// difference being varJeSoub2. The row's total is not part of it and has its own function, as it
// is an expression column.
std::vector<CZyrColumnDecl> EvidDoklPolQmtHead(bool receipt)
{
    std::vector<CZyrColumnDecl> head = {
        {.column = "JeStavAkt", .captionId = kCapNaStavu, .align = kColumnCentre, .width = 60},
        {.column = "varJeSoub", .captionId = kCapJePdf, .align = kColumnCentre, .width = 60, .computed = true},
    };
    // Goes with the hidden EvidDokl.nSoub2, which AddEvidDoklPolQmtKeys adds under the same flag;
    // the two conditions have to stay alike.
    if (receipt)
        head.push_back(
            {.column = "varJeSoub2", .captionId = kCapJeCert, .align = kColumnCentre, .width = 60, .computed = true});
    // Built on each call because the identifier's caption depends on the flag. The spans below
    // only point at this local array, so its entries are copied into the vector before the
    // function returns.
    const CZyrColumnDecl document[] = {
        {.column = "DatEvidDokl", .captionId = kCapDatum, .align = kColumnLeft, .width = 80},
        {.column = "IdeEvidDokl",
         .captionId = receipt ? kCapIdePrijmu : kCapIdeVydeje,
         .align = kColumnLeft,
         .width = 80},
        {.column = "IdeEvidSkladu", .captionId = kCapEvidSklad, .align = kColumnLeft, .width = 110},
        {.column = "IdeRezortu", .captionId = kCapRezort, .align = kColumnLeft, .width = 50},
    };
    // The order of the spans is the order of the columns: document, accounting item, price index,
    // then means, unit, quantity and unit prices.
    for (const auto& parts :
         {std::span<const CZyrColumnDecl>(document), std::span<const CZyrColumnDecl>(kResourceColumns),
          std::span<const CZyrColumnDecl>(kIndexColumn), std::span<const CZyrColumnDecl>(kPriceColumns)})
        head.insert(head.end(), parts.begin(), parts.end());
    return head;
}

// Returns 26 columns for a receipt and 28 for an issue, which starts with the two sale price
// columns so that they follow whatever the list puts before the tail.
std::vector<CZyrColumnDecl> EvidDoklPolQmtTail(bool receipt)
{
    std::vector<CZyrColumnDecl> tail;
    if (!receipt)
        tail.assign(std::begin(kSalePriceColumns), std::end(kSalePriceColumns));
    tail.insert(tail.end(), std::begin(kUnitColumns), std::end(kUnitColumns));
    tail.insert(tail.end(), std::begin(kClassColumns), std::end(kClassColumns));
    // Both directions read the same data columns. The flag changes three captions only: those of
    // the group, of NazOrg2 and of NazOsoby1, whose roles differ between a receipt and an issue.
    tail.insert(
        tail.end(),
        {
            {.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .align = kColumnLeft, .width = 120},
            {.column = "EvidInventSkup.NazEvidInventSkup",
             .captionId = receipt ? kCapNaEvidInventSkup : kCapZEvidInventSkup,
             .align = kColumnLeft,
             .width = 100},
            {.column = "NazOrg1", .captionId = kCapNazOrgOchr, .align = kColumnLeft, .width = 150},
            {.column = "NazOrg2",
             .captionId = receipt ? kCapDodavatel : kCapOdberatel,
             .align = kColumnLeft,
             .width = 150},
            {.column = "Smlouvy.IdeSmlouvy", .captionId = kCapSmlouvaDokl, .align = kColumnLeft, .width = 130},
            {.column = "IdeDud", .captionId = kCapDud, .align = kColumnLeft, .width = 80},
            {.column = "varKodDuvodu", .captionId = kCapKodDuvodu, .align = kColumnLeft, .width = 90, .computed = true},
            {.column = "NazDuvodu", .captionId = kCapNazDuvodu, .align = kColumnLeft, .width = 400},
            {.column = "Dat3", .captionId = kCapDatVyh, .align = kColumnLeft, .width = 80},
            {.column = "NazOsoby3", .captionId = kCapOsobaVyh, .align = kColumnLeft, .width = 120},
            {.column = "NazFunkce3", .captionId = kCapFunkceVyh, .align = kColumnLeft, .width = 120},
            {.column = "Dat4", .captionId = kCapDatSchv, .align = kColumnLeft, .width = 80},
            {.column = "NazOsoby4", .captionId = kCapOsobaSchv, .align = kColumnLeft, .width = 120},
            {.column = "NazFunkce4", .captionId = kCapFunkceSchv, .align = kColumnLeft, .width = 120},
            {.column = "NazOsoby1",
             .captionId = receipt ? kCapOsobaNaskl : kCapOsobaVyskl,
             .align = kColumnLeft,
             .width = 120},
            {.column = "EvidDoklPol.IdeEvidPlan", .captionId = kCapIdeEvidPlan, .align = kColumnLeft, .width = 90},
            {.column = "EvidDokl.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
            {.column = "EvidDokl.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
        });
    return tail;
}

// Gathers the hidden columns behind the pseudo-columns of head and tail, then marks the sums. The
// flag has to be the one given to EvidDoklPolQmtHead, or varJeSoub2 and its key would not match.
void AddEvidDoklPolQmtKeys(CZyrListView& list, bool receipt)
{
    AddEvidDoklPolMovementKeys(list);
    if (receipt)
        list.AddKeyColumn(QStringLiteral("EvidDokl.nSoub2"));
    AddUnitKeys(list);
    // The default name Mno would not fit here, since kPriceColumns adds the quantity as
    // EvidDoklPol.Mno.
    MarkEvidDoklPolTotals(list, QStringLiteral("EvidDoklPol.Mno"));
}

// Uses the same memory accessors as CEvidDoklPolPriList, so both receipt lists work with one
// remembered value. The templates are separate, including the search.
CEvidDoklPolPriQmtList::CEvidDoklPolPriQmtList()
    : CEvidDoklPolQmtMovementList(&CQelParam::GetMemoryDoklPri, &CQelParam::SetMemoryDoklPri, true)
{
    SetNewTemplateId(kTplEvidDoklPriQmtFormAdd);
    SetDetailTemplateId(kTplEvidDoklPriQmtForm);
    SetSearchTemplateId(kQryEvidDoklPrijmyQmt);
    SetReportTemplateId(kRptEvidDoklPolPriQmtReport);
}

// Passes false where the receipt list passes true, in keeping with the receipt argument of the
// column functions. The remembered value is again the one of the plain issue list.
CEvidDoklPolVydQmtList::CEvidDoklPolVydQmtList()
    : CEvidDoklPolQmtMovementList(&CQelParam::GetMemoryDoklVyd, &CQelParam::SetMemoryDoklVyd, false)
{
    SetNewTemplateId(kTplEvidDoklVydQmtFormAdd);
    SetDetailTemplateId(kTplEvidDoklVydQmtForm);
    SetSearchTemplateId(kQryEvidDoklVydejeQmt);
    SetReportTemplateId(kRptEvidDoklPolVydQmtReport);
}

// The items are the main record here, so the document and its contract are joined from them, the
// reverse of AcceptEvidDoklPolQmt. No context conditions are added: a store or year chosen outside
// must not hide positions of the open document.
bool CEvidDoklPolPriQmtBodyList::AcceptRecord(CRsEvidDoklPol& items)
{
    // The form keeps the items to its document.
    items.Initialize();
    items.m_pEvidDokl->SetUsed();
    items.m_pEvidDokl->m_pSmlouvy->SetUsed();
    EvidDoklPolRows::UseResource(items, true, true);
    UseQmtResource(*items.m_pAnZdroje);
    return true;
}

// Puts the units before the price index and the classes, unlike the lists. It neither shows the
// sale prices nor marks sums itself. The unit keys at the end serve varMnoMan and varMnoPom, so
// they have to stay as long as kUnitColumns is shown.
void CEvidDoklPolPriQmtBodyList::DefineColumns()
{
    CEvidDoklPolBodyList::DefineColumns();
    AddColumns(kResourceColumns);
    AddColumns(kPriceColumns);
    AddEvidDoklPolMovementTotal(*this);
    AddColumns(kUnitColumns);
    AddColumns(kIndexColumn);
    AddColumns(kClassColumns);
    AddColumns(kBodyTail);
    AddColumns(EvidDoklPolBodyUpdateColumns());
    AddUnitKeys(*this);
}
