/*
 * Builds two summaries of stock turnover per stock group and the list of movements that one of
 * them opens. In each list AcceptRecord prepares the query with its joins, grouping and sort, and
 * DefineColumns names what the query selects, so the two have to agree. OpenDetail turns the
 * values of the selected row into SQL conditions for the next list: movements from the turnover
 * summary, accounting items from the state summary. The period and the keys that narrow the rows
 * come from the list's context. The column arrays and group texts at the top are shared, and a
 * change there can reach more than one list.
 */
#include "stock/documents/view/EvidDoklPolObratyList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/services/view/ServicesCaptionIds.h"
#include "stock/documents/view/EvidDoklPolPohList.h"
#include "stock/documents/view/EvidDoklPolRows.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/records/view/EvidUctList.h"
#include "stock/reports/view/TrEvidWrdObraty.h"
#include "stock/reports/view/TrEvidWrdStavyObraty.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

const QString kWordText = QStringLiteral("Přehled o stavu a obratu QMT v MS Word");

// Columns marked computed have no counterpart in the GROUP BY texts below. Every other column of
// the two summaries has to be named there or be an aggregate, or standard SQL rejects the query.
constexpr CZyrColumnDecl kPeriod[] = {
    {.column = "varDatOd", .captionId = kCapDatumOd, .align = kColumnLeft, .width = 120, .computed = true},
    {.column = "varDatDo", .captionId = kCapDatumDo, .align = kColumnLeft, .width = 120, .computed = true},
};

// The group's columns after its custodian or organisation, up to its partie.
constexpr CZyrColumnDecl kGroup[] = {
    {.column = "IdeEvidSkladu", .captionId = kCapEvidSklad, .align = kColumnLeft, .width = 110},
    {.column = "IdeNomen", .captionId = kCapIdeNomen, .align = kColumnLeft, .width = 100},
    {.column = "NazNomen", .captionId = kCapNazNomen, .align = kColumnLeft, .width = 150},
    {.column = "Skp.KodSkp", .captionId = kCapKodSkp, .align = kColumnLeft, .width = 100},
    {.column = "Jkpov", .captionId = kCapJkpov, .align = kColumnLeft, .width = 100},
    {.column = "NazProstr", .captionId = kCapNazProstr, .align = kColumnLeft, .width = 300},
    {.column = "CenIndex", .captionId = kCapCenIndexSml, .align = kColumnRight, .width = 60},
    {.column = "AnZdroje.Podpol", .captionId = kCapPodpolList, .align = kColumnLeft, .width = 60},
    {.column = "AnZdroje.Partie", .captionId = kCapPartieList, .align = kColumnLeft, .width = 60},
};

// Kept apart from kGroup because the state list places AnZdroje.Umisteni between the partie and
// the price.
constexpr CZyrColumnDecl kPrice[] = {
    {.column = "CenJedn", .captionId = kCapCenJednList, .align = kColumnRight, .width = 90},
    {.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 50},
};

// Both summaries show these columns. The two unit names are the only ones not computed, so they
// stand in both group texts; a further plain column here has to be added to kTurnoverGroups and to
// kStateGroups.
constexpr CZyrColumnDecl kStates[] = {
    {.column = "varMnoZasMJ", .captionId = kCapMnoZasMJ, .align = kColumnRight, .width = 100, .computed = true},
    {.column = "varCenZas", .captionId = kCapCenZas, .align = kColumnRight, .width = 100, .computed = true},
    {.column = "MJMan.IdeMJ", .captionId = kCapMJMan, .align = kColumnLeft, .width = 55},
    {.column = "varMnoZasMan", .captionId = kCapMnoZasMan, .align = kColumnRight, .width = 100, .computed = true},
    {.column = "MJPom.IdeMJ", .captionId = kCapMJPom, .align = kColumnLeft, .width = 55},
    {.column = "varMnoZasPom", .captionId = kCapMnoZasPom, .align = kColumnRight, .width = 100, .computed = true},
    {.column = "varMnoPrijem", .captionId = kCapMnoPrijemPo, .align = kColumnCentre, .width = 100, .computed = true},
    {.column = "varMnoVydej", .captionId = kCapMnoVydejPo, .align = kColumnCentre, .width = 100, .computed = true},
    {.column = "varMnoStav", .captionId = kCapMnoStavAkt, .align = kColumnRight, .width = 100, .computed = true},
    {.column = "varCenPrijem", .captionId = kCapCenPrijemPo, .align = kColumnRight, .width = 100, .computed = true},
    {.column = "varCenVydej", .captionId = kCapCenVydejPo, .align = kColumnRight, .width = 100, .computed = true},
    {.column = "varCenStav", .captionId = kCapCenStavAkt, .align = kColumnRight, .width = 110, .computed = true},
};

// Only the state list uses these. The turnover list shows the same two captions over sums that SQL
// works out from the grouped items.
constexpr CZyrColumnDecl kPeriodMovements[] = {
    {.column = "varMnoPrijemObd", .captionId = kCapMnoPrijem, .align = kColumnCentre, .width = 100, .computed = true},
    {.column = "varMnoVydejObd", .captionId = kCapMnoVydej, .align = kColumnCentre, .width = 100, .computed = true},
};

// The units' coefficients and rounding, which the states in those units are computed from.
constexpr const char* kUnitColumns[] = {"KoefMJMan", "KoefMJPom", "JeZaokrMJMan", "JeZaokrMJPom"};
// Starts with a comma because it is appended to a group text, and names the same four columns as
// kUnitColumns; the two must be kept in step. Grouping by them means that items whose units have
// the same name but another coefficient stay in separate rows.
const QString kUnitGroupBy = QStringLiteral(", KoefMJMan, KoefMJPom, JeZaokrMJMan, JeZaokrMJPom");

// Serves as the start of the GROUP BY and, unchanged, as the sort, so the order of the names is
// also the order of the rows: by custodian first, then by store, then by the stock number.
const QString kTurnoverGroups =
    QStringLiteral("NazOrg1, IdeEvidSkladu, IdeNomen, NazNomen, Skp.KodSkp, Jkpov, NazProstr, CenIndex, "
                   "AnZdroje.Podpol, AnZdroje.Partie, CenJedn, MJ.IdeMJ, MJMan.IdeMJ, MJPom.IdeMJ");
// Differs from the turnover groups in its first column and in AnZdroje.Umisteni. One partie kept
// in two places therefore gives two rows here and one row in the turnover list.
const QString kStateGroups =
    QStringLiteral("Org.NazOrg, IdeEvidSkladu, IdeNomen, NazNomen, Skp.KodSkp, Jkpov, NazProstr, CenIndex, "
                   "AnZdroje.Podpol, AnZdroje.Partie, AnZdroje.Umisteni, CenJedn, MJ.IdeMJ, MJMan.IdeMJ, MJPom.IdeMJ");

// The items with their accounting items joined as the cards list joins them.
void AttachTurnoverItems(CRsEvidDokl& documents)
{
    // The items have to be attached first, because the lookups of the next step hang on the
    // accounting item that belongs to the returned item record.
    CRsEvidDoklPol& items = EvidDoklPolRows::AttachItems(documents, true);
    CEvidUctList::UseCardLookups(*items.m_pAnZdroje);
}

// The group's row conditions: the custodian, store, means, price index, sub-item, partie and unit
// price that the list shows.
void AppendGroupFilter(CZyrListView& list, QString& filter)
{
    // Each entry names a column of the row and how its value is to be compared. CenIndex and
    // CenJedn are marked numeric, with 0 and 2 decimals, and the rest are text.
    const struct
    {
        const char* column;
        int captionId;
        bool numeric;
        int decimals;
    } parts[] = {
        {"NazOrg1", kCapNazOrgOchr, false, 0},         {"IdeEvidSkladu", kCapEvidSklad, false, 0},
        {"NazProstr", kCapNazProstr, false, 0},        {"CenIndex", kCapCenIndexSml, true, 0},
        {"AnZdroje.Podpol", kCapPodpolList, false, 0}, {"AnZdroje.Partie", kCapPartieList, false, 0},
        {"CenJedn", kCapCenJednList, true, 2},
    };
    // Each call extends the same text, so a caller may pass in conditions it already has, as the
    // state list does with its node.
    for (const auto& part : parts)
        list.AppendRowFilter(filter, QLatin1String(part.column), part.captionId, QString(), part.numeric,
                             part.decimals);
}

void AddUnitColumns(CZyrListView& list)
{
    // As key columns they get no caption or width, yet their values are in each row for the
    // computed states.
    for (const char* hidden : kUnitColumns)
        list.AddKeyColumn(QLatin1String(hidden));
}

} // namespace

CEvidDoklPolObratyList::CEvidDoklPolObratyList()
{
    SetDetailTemplateId(kTplEvidDoklPolPohObratyList);
    SetReportTemplateId(kRptEvidDoklPolObratyReport);
    SetWordExport(true);
    SetWordText(kWordText);
}

// The context's period goes both into the record and into the row condition. The two must stay the
// same, or the record's computed figures and the SQL sums would speak of different periods.
bool CEvidDoklPolObratyList::AcceptRecord(CRsEvidDoklObraty& turnovers)
{
    const CQelParam::CContext& context = GetContext();
    turnovers.m_DatOd = context.PeriodFrom;
    turnovers.m_DatDo = context.PeriodTo;
    // Limits the query to the columns the list defines; with a GROUP BY, any other field of the
    // record would be an ungrouped column.
    turnovers.SetSelectListOnly(true);
    turnovers.Initialize();
    // Items are filtered before they are grouped, so one that is not posted or lies outside the
    // period enters none of the sums.
    turnovers.AddFilter(SqlAnd(QStringLiteral("JeStavAkt = 'A'"),
                               EvidDoklPolRows::PeriodCondition(context.PeriodFrom, context.PeriodTo)));
    // The unit coefficients are added to the grouping only; the sort has no need of them.
    turnovers.SetGroupBy(kTurnoverGroups + kUnitGroupBy);
    turnovers.SetSort(kTurnoverGroups);
    AttachTurnoverItems(turnovers);
    EvidDoklPolRows::AddContextConditions(turnovers, context);
    return true;
}

// The two sums split one quantity by Znam, which is 1 for a receipt and 0 for an issue. With 10
// received and 4 issued, sum(Mno * Znam) gives 10 + 0 = 10, and sum(-1 * Mno * (Znam - 1)) gives 0
// + 4 = 4, so both come out positive. Being aggregates, they need no place in the GROUP BY.
void CEvidDoklPolObratyList::DefineColumns()
{
    // A row is a stock group and carries no record id.
    SetKeyColumn(QString());
    CEntityList::DefineColumns();
    AddColumns(kPeriod);
    AddColumn(QStringLiteral("NazOrg1"), kCapNazOrgOchr, kColumnLeft, 190);
    AddColumns(kGroup);
    AddColumns(kPrice);
    for (const auto& [expression, alias, captionId] :
         {std::tuple{"sum(Mno * Znam)", "MnoPrijem", kCapMnoPrijem},
          std::tuple{"sum(-1 * Mno * (Znam - 1))", "MnoVydej", kCapMnoVydej}})
        AddExpressionColumn(QLatin1String(expression), QLatin1String(alias), captionId, kColumnCentre, 80);
    AddColumns(kStates);
    AddUnitColumns(*this);
}

void CEvidDoklPolObratyList::ExportToWord()
{
    // Without a recordset there is nothing to report on, and Record() below is reached only when
    // there is one.
    if (!m_pSet)
        return;
    CTrEvidWrdObraty report(this);
    report.SetSource(Record());
    report.Execute();
}

void CEvidDoklPolObratyList::OpenDetail()
{
    // The condition is built from the values of a single row, so with no row or several rows
    // selected nothing opens.
    if (GetSelectedCount() != 1)
        return;
    QString filter;
    AppendGroupFilter(*this, filter);
    const CQelParam::CContext& context = GetContext();
    // The values of the row say nothing about dates. Without the period the filter would also
    // match the group's movements from before and after it.
    filter = SqlAnd(filter, EvidDoklPolRows::PeriodCondition(context.PeriodFrom, context.PeriodTo));
    OpenTemplate(kTplEvidDoklPolPohObratyList, filter, nullptr);
}

CEvidDoklPolStavyObratyList::CEvidDoklPolStavyObratyList()
{
    SetDetailTemplateId(kTplEvidUctQmtList);
    SetSearchTemplateId(kQryEvidDoklObratyQmt);
    SetReportTemplateId(kRptEvidDoklPolObratyReport);
    SetWordExport(true);
    SetWordText(kWordText);
}

// The record here is the accounting item itself, so the card lookups are set on it directly, with
// no join of document items as in the turnover list.
bool CEvidDoklPolStavyObratyList::AcceptRecord(CRsEvidDoklStavyObraty& states)
{
    const CQelParam::CContext& context = GetContext();
    states.m_DatOd = context.PeriodFrom;
    states.m_DatDo = context.PeriodTo;
    states.SetSelectListOnly(true);
    CEvidUctList::UseCardLookups(states);
    // Works on a copy because the node's name may be put in front of it; the constant also serves
    // as the sort.
    QString groups = kStateGroups + kUnitGroupBy;
    // A list of all nodes shows the node's name, which then groups too.
    if (IsAllNodes())
        groups.prepend(QStringLiteral("NazUzlu, "));
    states.SetGroupBy(groups);
    // The node's name is not part of the sort, so in a list of all nodes the same stock group of
    // two nodes stands in neighbouring rows.
    states.SetSort(kStateGroups);
    // The rows are accounting items: no document date narrows them.
    EvidDoklPolRows::AddKeyConditions(states, context);
    return true;
}

void CEvidDoklPolStavyObratyList::DefineColumns()
{
    // A record id is not in the GROUP BY, so the key is cleared before the columns are defined, as
    // in the turnover list.
    SetKeyColumn(QString());
    CEntityList::DefineColumns();
    AddColumns(kPeriod);
    AddColumn(QStringLiteral("Org.NazOrg"), kCapNazOrg, kColumnLeft, 190);
    AddColumns(kGroup);
    AddColumn(QStringLiteral("AnZdroje.Umisteni"), kCapUmisteniList, kColumnLeft, 60);
    AddColumns(kPrice);
    AddColumns(kPeriodMovements);
    AddColumns(kStates);
    AddUnitColumns(*this);
}

void CEvidDoklPolStavyObratyList::ExportToWord()
{
    if (!m_pSet)
        return;
    CTrEvidWrdStavyObraty report(this);
    report.SetSource(Record());
    report.Execute();
}

void CEvidDoklPolStavyObratyList::OpenDetail()
{
    if (GetSelectedCount() != 1)
        return;
    // This is the node used when the row shows no node name, which is the case in a list of one
    // node.
    long node = GetCurNode();
    // A list of all nodes opens the accounting items of the node its row shows.
    if (const CQelParam* param = QelGetParam(); param && FindColumn(QStringLiteral("NazUzlu")) > 0)
        node = param->FindNodeByName(GetSelectedColumnValue(QStringLiteral("NazUzlu")));
    // Two nodes can hold the same stock group, so the node is the first condition; for node 12 the
    // text begins with AnZdroje.nUzlu = 12. No period is added, because the accounting items are
    // not movements.
    QString filter = QStringLiteral("AnZdroje.nUzlu = ") + QString::number(node);
    AppendGroupFilter(*this, filter);
    OpenTemplate(kTplEvidUctQmtList, filter, nullptr);
}

CEvidDoklPolPohObratyList::CEvidDoklPolPohObratyList()
{
    SetDetailTemplateId(kTplEvidDoklVydForm);
}

bool CEvidDoklPolPohObratyList::AcceptRecord(CRsEvidDoklPoh& documents)
{
    documents.Initialize();
    // The rows follow the stock group and then the date. Znam DESC puts receipts, which have 1,
    // before issues, which have 0, so 10 received and 4 issued on one day read in that order and a
    // balance followed down the list does not dip below zero for that day's issue.
    documents.SetSort(
        QStringLiteral("NazOrg1, IdeEvidSkladu, IdeNomen, NazNomen, Skp.KodSkp, Jkpov, CenIndex, NazProstr, "
                       "AnZdroje.Podpol, AnZdroje.Partie, CenJedn, MJ.IdeMJ, DatEvidDokl, Znam DESC"));
    // The sort above already names columns of the accounting item and its lookups, and the query
    // can resolve them only with these joins.
    AttachTurnoverItems(documents);
    EvidDoklPolRows::AddContextConditions(documents, GetContext());
    return true;
}

void CEvidDoklPolPohObratyList::DefineColumns()
{
    // No key is cleared here, unlike in the summaries: a row is one movement and needs its key to
    // open the document.
    CEntityList::DefineColumns();
    static constexpr CZyrColumnDecl kHead[] = {
        {.column = "NazOrg1", .captionId = kCapNazOrgOchr, .align = kColumnLeft, .width = 150},
        {.column = "IdeEvidSkladu", .captionId = kCapEvidSklad, .align = kColumnLeft, .width = 110},
        {.column = "IdeNomen", .captionId = kCapIdeNomen, .align = kColumnLeft, .width = 100},
        {.column = "Skp.KodSkp", .captionId = kCapKodSkp, .align = kColumnLeft, .width = 100},
        {.column = "Jkpov", .captionId = kCapJkpov, .align = kColumnLeft, .width = 100},
        {.column = "CenIndex", .captionId = kCapCenIndexSml, .align = kColumnRight, .width = 60},
        {.column = "NazProstr", .captionId = kCapNazProstr, .align = kColumnLeft, .width = 300},
        {.column = "AnZdroje.Podpol", .captionId = kCapPodpolList, .align = kColumnLeft, .width = 60},
        {.column = "AnZdroje.Partie", .captionId = kCapPartieList, .align = kColumnLeft, .width = 60},
        {.column = "CenJedn", .captionId = kCapCenJednList, .align = kColumnRight, .width = 90},
        {.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 50},
        {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 110},
        {.column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .align = kColumnLeft, .width = 300},
        {.column = "DatEvidDokl", .captionId = kCapDatum, .align = kColumnLeft, .width = 80},
    };
    // The computed varKodEvidDokl and varKodDuvodu stand beside raw codes that are added as key
    // columns at the end of this method, so that each row carries them without showing them.
    static constexpr CZyrColumnDecl kTail[] = {
        {.column = "IdeEvidDokl", .captionId = kCapIdeEvidDokl, .align = kColumnLeft, .width = 90},
        {.column = "varKodEvidDokl",
         .captionId = kCapKodEvidDokl,
         .align = kColumnLeft,
         .width = 100,
         .computed = true},
        {.column = "IdeDruhZasob", .captionId = kCapDruhZasob, .align = kColumnLeft, .width = 80},
        {.column = "IdeRezortu", .captionId = kCapRezort, .align = kColumnLeft, .width = 50},
        {.column = "CzCpa.IdeCzCpa", .captionId = kCapCzCpaList, .align = kColumnLeft, .width = 100},
        {.column = "IdeDud", .captionId = kCapDud, .align = kColumnLeft, .width = 80},
        {.column = "varKodDuvodu", .captionId = kCapKodDuvodu, .align = kColumnLeft, .width = 90, .computed = true},
        {.column = "NazDuvodu", .captionId = kCapNazDuvodu, .align = kColumnLeft, .width = 400},
    };
    AddColumns(kHead);
    // The direction columns come from a shared helper and have to be added between the two arrays
    // to appear after the date and before the document's number.
    AddEvidDoklPolDirectionColumns(*this);
    AddColumns(kTail);
    for (const char* hidden : {"EvidDokl.KodEvidDokl", "EvidDokl.KodEvidTypu", "EvidDokl.KodDuvodu"})
        AddKeyColumn(QLatin1String(hidden));
}
