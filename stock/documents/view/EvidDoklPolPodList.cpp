/*
 * Shows stock transfers with both sides in one row, once as a stand-alone overview and once as the
 * item grid of a transfer's form. A transferred position has an outgoing and an incoming item;
 * both lists join the target side to the outgoing item and filter the incoming one out as a row of
 * its own. Names ending in 2, and EvidDoklPolDo, belong to the target side. The overview also
 * narrows its rows by the context's store, group, accounting item and year, while the grid leaves
 * the choice of document to its form. Both draw on the column arrays defined first.
 */
#include "stock/documents/view/EvidDoklPolPodList.h"

#include "codelists/RsRezorty.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsUdal.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/services/view/ServicesCaptionIds.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/documents/view/EvidDoklPolPriList.h"
#include "stock/documents/view/EvidDoklPolRows.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// Only the overview shows these document columns. The form's grid leaves them out and takes the
// stores and groups of both sides from kEvidDoklPolPodStores.
constexpr CZyrColumnDecl kEvidDoklPolPodDocument[] = {
    {.column = "JeStavAkt", .captionId = kCapNaStavu, .align = kColumnCentre, .width = 60},
    {.column = "varJeSoub", .captionId = kCapJePdf, .align = kColumnCentre, .width = 60, .computed = true},
    {.column = "DatEvidDokl", .captionId = kCapDatum, .align = kColumnLeft, .width = 80},
    {.column = "IdeEvidDokl", .captionId = kCapIdePrevodu, .align = kColumnLeft, .width = 90},
    {.column = "EvidInventSkup.NazEvidInventSkup",
     .captionId = kCapZEvidInventSkup,
     .align = kColumnLeft,
     .width = 100},
    {.column = "EvidInventSkup2.NazEvidInventSkup",
     .captionId = kCapNaEvidInventSkup,
     .align = kColumnLeft,
     .width = 100},
    {.column = "EvidSklady.IdeEvidSkladu", .captionId = kCapZEvidSkladu, .align = kColumnLeft, .width = 110},
    {.column = "Rezorty.IdeRezortu", .captionId = kCapZRezortu, .align = kColumnLeft, .width = 50},
    {.column = "EvidSklady2.IdeEvidSkladu", .captionId = kCapNaEvidSklad, .align = kColumnLeft, .width = 110},
    {.column = "Rezorty2.IdeRezortu", .captionId = kCapNaRezort, .align = kColumnLeft, .width = 50},
    {.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .align = kColumnLeft, .width = 90},
};

// Both sides' accounting items, then the quantity and the source's prices.
constexpr CZyrColumnDecl kEvidDoklPolPodSides[] = {
    {.column = "AnZdroje.IdeAnZdroje", .captionId = kCapIdeAnZdrojeZ, .align = kColumnLeft, .width = 110},
    {.column = "AnZdroje.NazAnZdroje", .captionId = kCapNazAnZdrojeZ, .align = kColumnLeft, .width = 300},
    {.column = "AnZdroje2.IdeAnZdroje", .captionId = kCapIdeAnZdrojeNa, .align = kColumnLeft, .width = 110},
    {.column = "AnZdroje2.NazAnZdroje", .captionId = kCapNazAnZdrojeNa, .align = kColumnLeft, .width = 60},
    {.column = "IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 30},
    {.column = "EvidDoklPol.Mno", .captionId = kCapMnozstvi, .align = kColumnRight, .width = 80},
    {.column = "AnZdroje.CenJedn", .captionId = kCapCenJednList, .align = kColumnRight, .width = 80},
    {.column = "AnZdroje.CenJednPresn", .captionId = kCapCenJednPresn, .align = kColumnRight, .width = 130},
};

// These describe the source side only; the target's price index is among kEvidDoklPolPodTargets.
constexpr CZyrColumnDecl kEvidDoklPolPodClasses[] = {
    {.column = "AnZdroje.CenIndex", .captionId = kCapCenIndexSml, .align = kColumnRight, .width = 80},
    {.column = "CzCpa.IdeCzCpa", .captionId = kCapCzCpaList, .align = kColumnLeft, .width = 100},
    {.column = "Skp.KodSkp", .captionId = kCapKodSkp, .align = kColumnLeft, .width = 100},
    {.column = "Prostr.Jkpov", .captionId = kCapJkpov, .align = kColumnLeft, .width = 100},
};

// Used by the overview alone, since these columns describe the document and would be the same on
// each row of its form's grid.
constexpr CZyrColumnDecl kEvidDoklPolPodParties[] = {
    {.column = "JeOchr1", .captionId = kCapOchrPred, .align = kColumnLeft, .width = 80},
    {.column = "JeOchr2", .captionId = kCapOchrPreb, .align = kColumnLeft, .width = 80},
    {.column = "NazOrg1", .captionId = kCapNazOrgOchr, .align = kColumnLeft, .width = 150},
    {.column = "NazOrg2", .captionId = kCapNazOrg, .align = kColumnLeft, .width = 150},
    {.column = "IdeDud", .captionId = kCapDud, .align = kColumnLeft, .width = 80},
    {.column = "varKodDuvodu", .captionId = kCapKodDuvodu, .align = kColumnLeft, .width = 90, .computed = true},
    {.column = "NazDuvodu", .captionId = kCapNazDuvodu, .align = kColumnLeft, .width = 400},
};

// The stores and groups of both sides, as a transfer's form shows them.
constexpr CZyrColumnDecl kEvidDoklPolPodStores[] = {
    {.column = "EvidSklady.IdeEvidSkladu", .captionId = kCapZEvidSkladu, .align = kColumnLeft, .width = 110},
    {.column = "EvidSklady2.IdeEvidSkladu", .captionId = kCapNaEvidSklad, .align = kColumnLeft, .width = 110},
    {.column = "EvidInventSkup.NazEvidInventSkup",
     .captionId = kCapZEvidInventSkup,
     .align = kColumnLeft,
     .width = 100},
    {.column = "EvidInventSkup2.NazEvidInventSkup",
     .captionId = kCapNaEvidInventSkup,
     .align = kColumnLeft,
     .width = 100},
};

// The target side's means, quantity and prices, then the plan the position came from.
constexpr CZyrColumnDecl kEvidDoklPolPodTargets[] = {
    {.column = "Prostr.NazProstr", .captionId = kCapNazProstrZ, .align = kColumnLeft, .width = 110},
    {.column = "Prostr2.NazProstr", .captionId = kCapNazProstrNa, .align = kColumnLeft, .width = 60},
    {.column = "EvidDoklPolDo.Mno", .captionId = kCapMnoNa, .align = kColumnRight, .width = 80},
    {.column = "AnZdroje2.CenJedn", .captionId = kCapCenJednNa, .align = kColumnRight, .width = 90},
    {.column = "AnZdroje2.CenIndex", .captionId = kCapCenIndexNa, .align = kColumnRight, .width = 80},
    {.column = "EvidDoklPol.IdeEvidPlan", .captionId = kCapIdeEvidPlan, .align = kColumnLeft, .width = 90},
};

// The overview shows who last changed the document, whereas the form's grid ends with the columns
// for the last change of an item.
constexpr CZyrColumnDecl kEvidDoklPolPodUpdate[] = {
    {.column = "EvidDokl.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "EvidDokl.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// Either side's key: one OR, which the filter ANDs with the rest as a whole.
QString EitherSide(const char* source, const char* target, long key)
{
    // For the key 7 and the two store columns the result is (EvidSklady.nEvidSkladu=7) OR
    // (EvidSklady2.nEvidSkladu=7). The column texts already carry the equals sign, so only the
    // number is added.
    const QString number = QString::number(key);
    return QLatin1Char('(') + QLatin1String(source) + number + QStringLiteral(") OR (") + QLatin1String(target) +
           number + QLatin1Char(')');
}

} // namespace

// The getter and setter name the context's memory slot for transfers, which keeps this list's
// stored document apart from those of other document kinds.
CEvidDoklPolPodList::CEvidDoklPolPodList() : CEntityList(&CQelParam::GetMemoryDoklPod, &CQelParam::SetMemoryDoklPod)
{
    // A new transfer opens in a form of its own, different from the one that shows an existing
    // transfer.
    SetNewTemplateId(kTplEvidDoklPodFormAdd);
    SetDetailTemplateId(kTplEvidDoklPodForm);
    SetSearchTemplateId(kQryEvidDoklPrevody);
    SetReportTemplateId(kRptEvidDoklPolPodReport);
}

// Joins the items and their target side first and then adds the conditions, which name columns of
// both sides. All the conditions apply together: a transfer has to match the store, the group, the
// accounting item and the year wherever the context sets them.
bool CEvidDoklPolPodList::AcceptRecord(CRsEvidDoklPod& transfers)
{
    transfers.Initialize();
    // The column IdeEvidUdal needs the stock event in the query.
    transfers.m_pUdal->SetUsed();
    // The target side is attached to the item record that AttachItems returns, not to the
    // document, because each item has its own counterpart.
    EvidDoklPolRows::AttachTargetSide(EvidDoklPolRows::AttachItems(transfers, true));
    // The incoming items show on their outgoing item's row only.
    transfers.AddFilter(QStringLiteral("EvidDoklPol.Znam = 0"));
    const CQelParam::CContext& context = GetContext();
    // A key of 0 or less sets no condition. A transfer from store 3 to store 7 is listed when
    // either store is the current one, since both sides are compared.
    if (context.CurEvidSklad > 0)
        transfers.AddFilter(EitherSide("EvidSklady.nEvidSkladu=", "EvidSklady2.nEvidSkladu=", context.CurEvidSklad));
    // The group is compared on the accounting items of the two sides, not on the document.
    if (context.CurInventSkup > 0)
        transfers.AddFilter(
            EitherSide("AnZdroje.nEvidInventSkup=", "AnZdroje2.nEvidInventSkup=", context.CurInventSkup));
    // With an accounting item chosen, the list shows the transfers that took from it as well as
    // those that added to it.
    if (context.CurAnZdroje > 0)
        transfers.AddFilter(EitherSide("AnZdroje.nAnZdroje = ", "AnZdroje2.nAnZdroje = ", context.CurAnZdroje));
    // The year may yield no condition, and then transfers of all years stay in the list.
    if (const QString year = EvidDoklPolRows::YearCondition(context.Year); !year.isEmpty())
        transfers.AddFilter(year);
    return true;
}

void CEvidDoklPolPodList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kEvidDoklPolPodDocument);
    AddColumns(kEvidDoklPolPodSides);
    // The total is added straight after the source's prices, and the order of these calls is the
    // order of the columns.
    EvidDoklPolRows::AddTransferTotal(*this);
    AddColumns(kEvidDoklPolPodClasses);
    AddColumns(kEvidDoklPolPodParties);
    AddColumns(kEvidDoklPolPodTargets);
    AddColumns(kEvidDoklPolPodUpdate);
    // These codes and the attachment's key stay hidden but are in each row, next to the computed
    // varKodDuvodu and varJeSoub that the list shows.
    for (const char* hidden : {"EvidDokl.KodEvidDokl", "EvidDokl.KodDuvodu", "EvidDokl.nSoub"})
        AddKeyColumn(QLatin1String(hidden));
    // Attributes are set by column name, so this has to follow the calls that add the quantity and
    // the total.
    SetColumnAttribute(QStringLiteral("EvidDoklPol.Mno"), 4);
    SetColumnAttribute(EvidDoklPolRows::kTransferTotal, 4);
}

// Here the items are the query's main record, so the accounting item and the target side are
// attached to them directly, without going through a document. No context condition is added
// either: a form shows all the positions of its transfer, whichever store or year is current.
bool CEvidDoklPolPodBodyList::AcceptRecord(CRsEvidDoklPol& items)
{
    // The form keeps the items to its document.
    items.Initialize();
    EvidDoklPolRows::UseResource(items, true, false);
    EvidDoklPolRows::AttachTargetSide(items);
    // The incoming items show on their outgoing item's row, whatever the form asks for.
    items.SetBaseFilter(QStringLiteral("EvidDoklPol.Znam = 0"));
    return true;
}

// Reuses the overview's arrays for the sides, classes and targets, so a change to one of them
// alters both lists. The columns that describe the whole document are left out.
void CEvidDoklPolPodBodyList::DefineColumns()
{
    // The base definition has to come first, as in the overview, so that its columns precede those
    // added here.
    CEvidDoklPolBodyList::DefineColumns();
    AddColumns(kEvidDoklPolPodSides);
    EvidDoklPolRows::AddTransferTotal(*this);
    AddColumns(kEvidDoklPolPodClasses);
    AddColumns(kEvidDoklPolPodStores);
    AddColumns(kEvidDoklPolPodTargets);
    // Taken from the helper shared by the item grids, so that the last columns are the same in
    // each of them.
    AddColumns(EvidDoklPolBodyUpdateColumns());
}
