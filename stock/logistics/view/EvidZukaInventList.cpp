/*
 * Lists stock as a grouped query, so a row stands for several records. AcceptRecord sets the
 * joins, filter and grouping, and DefineColumns adds the group columns and the sums. The two must
 * agree, because SQL accepts a plain column beside sums only if it is grouped by. OpenDetail works
 * from the row's values, as there is no key to open by.
 */
#include "stock/logistics/view/EvidZukaInventList.h"

#include "codelists/RsMJ.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// The same columns as in kGroupBy; a column added here must be added there too.
constexpr CZyrColumnDecl kGroup[] = {
    {.column = "NazProstr", .captionId = kCapNazProstr, .align = kColumnLeft, .width = 350},
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 110},
    {.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 50},
};
const QString kGroupBy = QStringLiteral("NazProstr, IdeAnZdroje, MJ.IdeMJ");

// A record without a requested quantity still counts its current one in the difference.
constexpr struct
{
    // With MnoStav 5 and MnoStavPoz null the difference is 5 - 0 = 5; without IFNULL it would be
    // null and sum would skip the record.
    const char* expression;
    const char* alias;
    int captionId;
    int width;
} kSums[] = {
    {"sum(MnoStav)", "SumMnoStav", kCapMnoAkt, 90},
    {"sum(MnoStavPoz)", "SumMnoStavPoz", kCapMnoAktPoz, 90},
    {"sum({fn IFNULL(MnoStav, 0)} - {fn IFNULL(MnoStavPoz, 0)})", "SumMnoRozdil", kCapStavRozdil, 80},
};

} // namespace

CEvidZukaInventList::CEvidZukaInventList()
{
    // The stock of every node, and no node column that the grouping would have to name.
    SetNodeScoped(false);
    SetDetailTemplateId(kTplEvidZukaObratyList);
    SetReportTemplateId(kRptEvidZukaInventReport);
    SetNotifyOwnerForm(true);
}

bool CEvidZukaInventList::AcceptRecord(CRsAnZdrojeProstr& resources)
{
    resources.SetSelectListOnly(true);
    resources.Initialize();
    CRsProstr& means = *resources.m_pProstr;
    means.Initialize();
    means.SetUsed();
    means.m_pMJ->Initialize();
    means.m_pMJ->SetUsed();
    // Applies to single records before they are grouped, so one with both quantities zero or null
    // adds no row.
    resources.AddFilter(QStringLiteral("(MnoStav > 0 OR MnoStavPoz > 0)"));
    resources.SetGroupBy(kGroupBy);
    resources.SetSort(kGroupBy);
    return true;
}

void CEvidZukaInventList::DefineColumns()
{
    // A row is a group of records and carries no record key.
    SetKeyColumn(QString());
    CEntityList::DefineColumns();
    AddColumns(kGroup);
    for (const auto& sum : kSums)
        AddExpressionColumn(QLatin1String(sum.expression), QLatin1String(sum.alias), sum.captionId, kColumnCentre,
                            sum.width);
}

// The unit is left out of the filter, so rows that differ only in unit open the same turnover.
void CEvidZukaInventList::OpenDetail()
{
    QString filter;
    AppendRowFilter(filter, QStringLiteral("NazProstr"), kCapNazProstr, QString(), false, 0);
    AppendRowFilter(filter, QStringLiteral("IdeAnZdroje"), kCapIdeAnZdroje, QString(), false, 0);
    OpenTemplate(kTplEvidZukaObratyList, filter, nullptr);
}
