/*
 * Sums item movements per group of rows and opens the movements behind a selected group. One class
 * does the work for two summaries, which differ in the grouping columns and the GROUP BY text
 * handed to the protected constructor. The same grouping columns define the shown columns and, in
 * OpenDetail, the conditions for the movement overview. The array and the text must therefore name
 * the same columns.
 */
#include "stock/documents/view/EvidDoklPolOrgList.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/ui/ZyrUiStrings.h"
#include "measures/RsUdal.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "stock/documents/view/EvidDoklPolRows.h"
#include "stock/reports/view/TrQelWrdZdroje.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

const QString kWordText = QStringLiteral("Vytvořit dokument MS Word");

// Znam is 1 for a receipt and 0 for an issue, so the balance adds Mno for the first and subtracts
// it for the second: 10 in and 4 out give 6. Values are rounded after summing, and each on its
// own. One piece received at 1.004 and one issued at 0.996 show 1.00 and 1.00, while the balance
// of 0.008 shows 0.01, so it can differ from the difference of the two shown values.
constexpr struct
{
    const char* expression;
    const char* alias;
    int captionId;
    int align;
} kSums[] = {
    {"sum(Mno * Znam)", "MnoPrijem", kCapMnoPrijem, kColumnCentre},
    {"sum(-1 * Mno * (Znam - 1))", "MnoVydej", kCapMnoVydej, kColumnCentre},
    {"sum((Mno * Znam) + (Mno * (Znam - 1)))", "MnoStav", kCapMnoStavPoh, kColumnCentre},
    {"round(sum(CenJednPresn * Mno * Znam),2)", "CenPrijem", kCapCenPrijem, kColumnRight},
    {"round(sum(CenJednPresn * -1 * Mno * (Znam - 1)),2)", "CenVydej", kCapCenVydej, kColumnRight},
    {"round(sum((CenJednPresn * Mno * Znam) + (CenJednPresn * Mno * (Znam - 1))),2)", "CenStav", kCapCenStavPoh,
     kColumnRight},
};

// Names the same columns as kOrgGroups; a column missing here would be selected without being
// grouped.
constexpr const char* kOrgGroupBy = "NazEvidInventSkup, IdeEvidUdal, NazOrg1, NazOrg2, NazProstr, IdeMJ";
constexpr const char* kOrgDGroupBy =
    "NazEvidInventSkup, IdeEvidUdal, NazEvidUdal, NazOrg1, IdeEvidSkladu, NazOrg2, NazAnZdroje, IdeAnZdroje, MJ.IdeMJ";

constexpr SEvidDoklPolGroup kOrgGroups[] = {
    {{.column = "NazEvidInventSkup", .captionId = kCapEvidInventSkup, .width = 110},
     "EvidInventSkup.NazEvidInventSkup"},
    {{.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .width = 60}},
    {{.column = "NazOrg1", .captionId = kCapNazOrgOchr, .width = 190}},
    {{.column = "NazOrg2", .captionId = kCapNazOrg, .width = 190}},
    {{.column = "NazProstr", .captionId = kCapNazProstr, .width = 300}},
    {{.column = "IdeMJ", .captionId = kCapIdeMJ, .width = 50}},
};

// The unit is selected as MJ.IdeMJ but compared as IdeMJ, because the condition runs in the query
// of the movement overview and has to use a name valid there.
constexpr SEvidDoklPolGroup kOrgDGroups[] = {
    {{.column = "NazEvidInventSkup", .captionId = kCapEvidInventSkup, .width = 110},
     "EvidInventSkup.NazEvidInventSkup"},
    {{.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .width = 60}},
    {{.column = "NazEvidUdal", .captionId = kCapNazEvidUdal, .width = 120}},
    {{.column = "NazOrg1", .captionId = kCapNazOrgOchr, .width = 190}},
    {{.column = "IdeEvidSkladu", .captionId = kCapEvidSklad, .width = 110}},
    {{.column = "NazOrg2", .captionId = kCapVydanoProOrg, .width = 190}},
    {{.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .width = 110}},
    {{.column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .width = 300}},
    {{.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .width = 50}, "IdeMJ"},
};

} // namespace

CEvidDoklPolOrgList::CEvidDoklPolOrgList() : CEvidDoklPolOrgList(kOrgGroups, kOrgGroupBy)
{
    SetReportTemplateId(kRptEvidDoklPolOrgReport);
}

// Only a view of the array and a pointer to the text are kept, so both must outlive the list; the
// callers here pass constants of static lifetime.
CEvidDoklPolOrgList::CEvidDoklPolOrgList(std::span<const SEvidDoklPolGroup> groups, const char* groupBy)
    : m_groups(groups), m_groupBy(groupBy)
{
    SetDetailTemplateId(kTplEvidDoklPolPohList);
    // The summaries cover the documents of every node the database holds.
    SetNodeScoped(false);
}

bool CEvidDoklPolOrgList::AcceptRecord(CRsEvidDoklPoh& documents)
{
    documents.SetSelectListOnly(true);
    // A list of all nodes shows the node's name, which then groups too.
    QString groupBy = QLatin1String(m_groupBy);
    if (IsAllNodes())
        groupBy.prepend(QStringLiteral("NazUzlu, "));
    documents.SetGroupBy(groupBy);
    documents.Initialize();
    // Both groupings name IdeEvidUdal, so the stock event has to take part in the query.
    documents.m_pUdal->SetUsed();
    EvidDoklPolRows::AttachItems(documents, true);
    EvidDoklPolRows::AddContextConditions(documents, GetContext());
    return true;
}

void CEvidDoklPolOrgList::DefineColumns()
{
    // A row is a group and carries no record id.
    SetKeyColumn(QString());
    CEntityList::DefineColumns();
    for (const SEvidDoklPolGroup& group : m_groups)
        AddColumns({&group.column, 1});
    for (const auto& sum : kSums) {
        const QString expression = QLatin1String(sum.expression);
        AddExpressionColumn(expression, QLatin1String(sum.alias), sum.captionId, sum.align,
                            sum.align == kColumnCentre ? 80 : 90);
        // The column is addressed by its SQL expression, not by its alias, so this must be the
        // very string given to AddExpressionColumn.
        SetColumnAttribute(expression, 4);
    }
}

void CEvidDoklPolOrgList::OpenDetail()
{
    if (GetSelectedCount() != 1)
        return;
    QString filter;
    // Walking the same array that defined the columns gives one condition per grouping column, so
    // the derived list needs no OpenDetail of its own.
    for (const SEvidDoklPolGroup& group : m_groups) {
        const QString column = QLatin1String(group.column.column);
        AppendRowFilter(filter, column, group.column.captionId, group.filter ? QLatin1String(group.filter) : QString(),
                        false, 0);
    }
    OpenTemplate(kTplEvidDoklPolPohList, filter, nullptr);
}

CEvidDoklPolOrgDList::CEvidDoklPolOrgDList() : CEvidDoklPolOrgList(kOrgDGroups, kOrgDGroupBy)
{
    SetReportTemplateId(kRptEvidDoklPolOrgDReport);
    SetWordExport(true);
    SetWordText(kWordText);
}

void CEvidDoklPolOrgDList::ExportToWord()
{
    CTrQelWrdZdroje summary(CTrQelWrdZdroje::kIssuedReturned);
    summary.SetSource(m_pSet);
    summary.Execute();
}
