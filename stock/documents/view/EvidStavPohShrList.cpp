/*
 * Shows accounting items' stock movements at two levels. The state list has one row per accounting
 * item with its sums for a period, and opening a row leads to the movement list, narrowed to that
 * item, from where a row opens its document. The context's period and PeriodOption steer both
 * lists, and the state list writes them to the shared CQelParam before it opens the other. In each
 * list AcceptRecord sets up joins, sort and conditions, and DefineColumns must name only columns
 * those joins supply.
 */
#include "stock/documents/view/EvidStavPohShrList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsUdal.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/contracts/RsSmlouvy.h"
#include "stock/documents/view/EvidDoklPolPohList.h"
#include "stock/documents/view/EvidDoklPolRows.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/records/view/EvidUctList.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// A movement is valued at its accounting item's current exact price.
const QString kMovementValue = QStringLiteral("round(CenJednPresn * Mno, 2)");

constexpr CZyrColumnDecl kItemHead[] = {
    {.column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .width = 400},
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdrojeShr, .width = 90},
    {.column = "NazEvidInventSkup", .captionId = kCapEvidInventSkup, .width = 400},
};

constexpr CZyrColumnDecl kItemPrices[] = {
    {.column = "CenJednPresn", .captionId = kCapCenJednPresnShr, .align = kColumnRight, .width = 100},
    {.column = "CenUctCelk", .captionId = kCapCenUctCelkShr, .align = kColumnRight, .width = 160},
};

constexpr CZyrColumnDecl kMovement[] = {
    {.column = "varTypPohybu", .captionId = kCapTypPohybu, .width = 80, .computed = true},
    {.column = "varSmerPohybu", .captionId = kCapSmerPohybu, .width = 90, .computed = true},
    {.column = "Mno", .captionId = kCapMnoPohybu, .align = kColumnCentre, .width = 100},
};

constexpr CZyrColumnDecl kDocument[] = {
    {.column = "IdeEvidDokl", .captionId = kCapIdeDokladuShr, .width = 90},
    {.column = "DatEvidDokl", .captionId = kCapDatEvidDokl, .width = 90},
    {.column = "varKodDuvodu", .captionId = kCapKodDuvodu, .width = 90, .computed = true},
    {.column = "IdeSmlouvy", .captionId = kCapSmlouvaShr, .width = 130},
    {.column = "NazOrg2", .captionId = kCapNazOrg2Shr, .width = 200},
    {.column = "EvidDokl.Pozn", .captionId = kCapPoznDokladuShr, .width = 200},
    {.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdalShr, .width = 100},
};

constexpr CZyrColumnDecl kExchange[] = {
    {.column = "varOP_ExpirDo", .captionId = kCapExpirDoShr, .width = 105, .computed = true},
    {.column = "varOP_ObmenaOd", .captionId = kCapObmenaOdShr, .width = 105, .computed = true},
    {.column = "varOP_ObmenaDo", .captionId = kCapObmenaDoShr, .width = 105, .computed = true},
};

// Kept apart from kExchange because only the movement list shows the note; the state list adds
// kExchange alone.
constexpr CZyrColumnDecl kExchangeNote[] = {
    {.column = "varOP_ObmenaDo_Pozn", .captionId = kCapObmenaDoPoznShr, .width = 105, .computed = true},
};

constexpr CZyrColumnDecl kStore[] = {
    {.column = "NazEvidSkladu", .captionId = kCapNazEvidSkladuShr, .width = 400},
    {.column = "IdeRezortu", .captionId = kCapRezort, .width = 50},
    {.column = "IdeDruhZasob", .captionId = kCapDruhZasob, .width = 80},
    {.column = "Prostr.UzivRozlis", .captionId = kCapUzivRozlisShr, .width = 200},
};

// The eight sums of an accounting item: the plain ones and those without the internal movements.
struct SMovementSum
{
    const char* plain;
    const char* withoutInternal;
    int captionId;
    int width;
};

// Each row pairs two column names under one caption and width. With PeriodOption set, the first
// sum is read from varPOH_PrijemMnoNevn, otherwise from varPOH_PrijemMno, and the heading stays
// the same.
constexpr SMovementSum kSums[] = {
    {"varPOH_PrijemMno", "varPOH_PrijemMnoNevn", kCapPrijemMnoShr, 100},
    {"varPOH_PrijemCena", "varPOH_PrijemCenaNevn", kCapPrijemCenaShr, 160},
    {"varPOH_VydejMno", "varPOH_VydejMnoNevn", kCapVydejMnoShr, 100},
    {"varPOH_VydejCena", "varPOH_VydejCenaNevn", kCapVydejCenaShr, 160},
    {"varPOH_PrevodMnoNa", "varPOH_PrevodMnoNaNevn", kCapPrevodMnoNaShr, 100},
    {"varPOH_PrevodCenaNa", "varPOH_PrevodCenaNaNevn", kCapPrevodCenaNaShr, 160},
    {"varPOH_PrevodMnoZ", "varPOH_PrevodMnoZNevn", kCapPrevodMnoZShr, 100},
    {"varPOH_PrevodCenaZ", "varPOH_PrevodCenaZNevn", kCapPrevodCenaZShr, 160},
};

// The accounting item's names and current state, which both lists show first.
void AddItemState(CZyrListView& list, int quantityWidth, int unitWidth)
{
    // Only the name, caption, alignment and width are passed on. A computed column put in
    // kItemHead or kItemPrices would lose its computed flag here; such columns go through
    // AddColumns or AddComputedColumn.
    const auto add = [&list](const CZyrColumnDecl& column) {
        list.AddColumn(QLatin1String(column.column), column.captionId, column.align, column.width);
    };
    for (const CZyrColumnDecl& column : kItemHead)
        add(column);
    add({.column = "MnoUct", .captionId = kCapMnoUctShr, .align = kColumnRight, .width = quantityWidth});
    add({.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .width = unitWidth});
    for (const CZyrColumnDecl& column : kItemPrices)
        add(column);
}

} // namespace

CEvidStavPohShrList::CEvidStavPohShrList()
{
    // The node kind is read once, at construction, and AcceptRecord relies on it later. Without a
    // parameter object m_bQmt keeps its initial value.
    if (CQelParam* param = QelGetParam())
        m_bQmt = param->IsQmtNode(GetContext().CurNode);
    // The list's own detail picks the form by the document's kind.
    SetDetailTemplateId(kTplEvidDoklPriForm);
    SetSearchTemplateId(kQryDzZdrojeProstrObraty);
    SetReportTemplateId(kRptEvidStavPohShrReport);
}

bool CEvidStavPohShrList::AcceptRecord(CRsEvidDoklPohObmenyPar& movements)
{
    movements.Initialize();
    // The event's own lookups stay out: their organisation would meet the accounting item's.
    movements.m_pUdal->SetUsed();
    movements.m_pUdal->Initialize();
    // The store and group are requested because kItemHead and kStore show the group, the store,
    // its rezort and its stock kind.
    CRsEvidDoklPol& items = EvidDoklPolRows::AttachItems(movements, true);
    CRsAnZdrojeProstr& resource = *items.m_pAnZdroje;
    CEvidUctList::UseCardLookups(resource);
    // At a QMT node the contract is taken from the document instead of the accounting item.
    // IdeSmlouvy is named without a table, so only one of the two contracts may supply it. This
    // has to stay after UseCardLookups, so that the card's settings do not override it.
    if (m_bQmt) {
        resource.m_pSmlouvy->SetUnused();
        movements.m_pSmlouvy->SetUsed();
    }
    // Newest documents come first; within a date the rows go by document kind, then by the means'
    // name and the item's sign.
    movements.SetSort(QStringLiteral("DatEvidDokl DESC, KodEvidDokl, NazProstr, EvidDoklPol.Znam"));
    const CQelParam::CContext& context = GetContext();
    // This condition holds whatever the context says, while the next two depend on it. The reason
    // test below is wrapped in parentheses so that its OR cannot spread to this filter or to the
    // period.
    movements.AddFilter(QStringLiteral("EvidDokl.JeStavAkt = 'A'"));
    // A document without a reason is no internal movement: the state list counts it too.
    if (context.PeriodOption)
        movements.AddFilter(QStringLiteral("(EvidDokl.KodDuvodu IS NULL OR ") +
                            CRsEvidDokl::GetNonTechnicalReasonFilter() + QLatin1Char(')'));
    // With neither bound set the text is empty and no period filter is added, so movements of
    // every date are listed.
    if (const QString period = EvidDoklPolRows::PeriodCondition(context.PeriodFrom, context.PeriodTo);
        !period.isEmpty())
        movements.AddFilter(period);
    return true;
}

void CEvidStavPohShrList::DefineColumns()
{
    SetAllNodes(false);
    CEntityList::DefineColumns();
    AddItemState(*this, 90, 30);
    AddColumns(kMovement);
    // The product is rounded once, after multiplying: a price of 12.3456 and a quantity of 3 give
    // 37.0368, shown as 37.04. Rounding the price first would give 37.05.
    AddExpressionColumn(kMovementValue, QStringLiteral("CenCelk"), kCapCenPohybuShr, kColumnRight, 130);
    AddColumns(kDocument);
    AddColumns(kExchange);
    AddColumns(kExchangeNote);
    AddColumns(kStore);
    // These columns have no caption or width; they carry keys and raw codes along with the row,
    // such as the reason code beside the computed varKodDuvodu.
    for (const char* hidden : {"EvidDokl.KodEvidDokl", "EvidDokl.KodEvidTypu", "EvidDokl.KodDuvodu", "EvidDokl.nSoub",
                               "EvidDoklPol.Znam", "AnZdroje.nAnZdroje"})
        AddKeyColumn(QLatin1String(hidden));
    SetColumnAttribute(QStringLiteral("Mno"), 4);
    // The value column is addressed by its expression text, not by the alias CenCelk, so this must
    // be the same string that AddExpressionColumn received.
    SetColumnAttribute(kMovementValue, 4);
}

void CEvidStavPohShrList::OpenDetail()
{
    if (!CanOpenDetail())
        return;
    OpenEvidDoklPolDocument(*this, m_pSet ? m_pSet->GetDatabase() : nullptr, GetCurrentKey());
}

CEvidStavSPohShrList::CEvidStavSPohShrList()
{
    SetDetailTemplateId(kTplEvidStavPohShrList);
    SetSearchTemplateId(kQryDzZdrojeProstrPohyby);
    SetReportTemplateId(kRptEvidStavSPohShrReport);
}

bool CEvidStavSPohShrList::AcceptRecord(CRsAnZdrojeProstrObmenyParPohyby& states)
{
    CEvidUctList::UseCardLookups(states);
    // Comes after UseCardLookups, to switch the contract off once the card's lookups are set; this
    // list shows no contract column.
    states.m_pSmlouvy->SetUnused();
    states.SetSort(QStringLiteral("IdeAnZdroje"));
    const CQelParam::CContext& context = GetContext();
    // The period goes to the recordset as members, not as a row filter as in the movement list.
    states.m_PeriodFrom = context.PeriodFrom;
    states.m_PeriodTo = context.PeriodTo;
    // DefineColumns reads the same PeriodOption to choose the sums' names, so the recordset and
    // the columns must both follow this one flag.
    states.m_bExcludeReasons = context.PeriodOption;
    return true;
}

void CEvidStavSPohShrList::DefineColumns()
{
    SetAllNodes(false);
    CEntityList::DefineColumns();
    AddItemState(*this, 120, 50);
    const bool withoutInternal = GetContext().PeriodOption;
    for (const SMovementSum& sum : kSums)
        AddComputedColumn(QLatin1String(withoutInternal ? sum.withoutInternal : sum.plain), sum.captionId, kColumnRight,
                          sum.width);
    AddColumns(kExchange);
    AddColumns(kStore);
}

void CEvidStavSPohShrList::OpenDetail()
{
    const long key = GetCurrentKey();
    CQelParam* param = QelGetParam();
    // Without a positive key there is no accounting item to narrow by, and without the parameter
    // object the period could not be handed over.
    if (key < 1 || !param)
        return;
    // The movement list takes the same period and choice when it is constructed.
    const CQelParam::CContext& context = GetContext();
    if (!context.PeriodFrom.IsNullDate())
        param->SetPeriodFrom(context.PeriodFrom);
    if (!context.PeriodTo.IsNullDate())
        param->SetPeriodTo(context.PeriodTo);
    param->SetPeriodOption(context.PeriodOption);
    // A key of 57 opens the movement list with "AnZdroje.nAnZdroje = 57". The table prefix matches
    // the source name of the accounting item that AttachItems joins there.
    OpenTemplate(kTplEvidStavPohShrList, QStringLiteral("AnZdroje.nAnZdroje = ") + QString::number(key), nullptr);
}
