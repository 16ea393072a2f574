/*
 * Describes the sum overviews of means resources as data and turns that data into SQL pieces. A
 * caller finds the overview by its kind, takes the sum columns for the kind and edition, and uses
 * the overview's drill-down column to build the condition for the items behind one group row. The
 * tables are constant, so the functions share no changing state.
 */
#include "registers/resources/view/means/ZdrojeProstrSums.h"

#include "framework/data/ZyrSqlText.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/means/ZdrojeProstrList.h"
#include "registers/services/view/ServicesCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kByName[] = {
    {.column = "NazProstr", .captionId = kCapNazProstr, .width = 300},
    {.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .width = 30},
};
constexpr CZyrColumnDecl kByUserMark[] = {
    {.column = "Prostr.UzivRozlis", .captionId = kCapUzivRozlis, .width = 150},
    {.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .width = 30},
};
constexpr CZyrColumnDecl kByNd[] = {
    {.column = "IdeNd", .captionId = kCapIdeNd, .width = 100},
    {.column = "NazNd", .captionId = kCapNazNd, .width = 300},
    {.column = "Skp.KodSkp", .captionId = kCapKodSkp, .width = 100},
    {.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .width = 30},
};
constexpr CZyrColumnDecl kByCzCpa[] = {
    {.column = "IdeCzCpa", .captionId = kCapIdeCzCpa, .width = 100},
    {.column = "NazCzCpa", .captionId = kCapNazCzCpa, .width = 300},
    {.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .width = 30},
};
constexpr CZyrColumnDecl kByNomen[] = {
    {.column = "IdeNomen", .captionId = kCapIdeNomen, .width = 100},
    {.column = "NazNomen", .captionId = kCapNazNomen, .width = 300},
    {.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .width = 50},
};

using L = CZdrojeProstrList;

// The columns shown for a grouping and its GROUP BY text must name the same columns, since SQL
// refuses a selected plain column that is not grouped. A column added to kByNd therefore also
// belongs in the text of that row. Only the overview by Prostr.UzivRozlis lets a row without a
// value be drilled into.
constexpr SZdrojeProstrSum kSums[] = {
    {L::kOverviewSumNazProstr, kByName, "NazProstr, MJ.IdeMJ", "NazProstr, MJ.IdeMJ", "NazProstr", true},
    {L::kOverviewSumUzivRozlis, kByUserMark, "Prostr.UzivRozlis, MJ.IdeMJ", "Prostr.UzivRozlis, MJ.IdeMJ",
     "Prostr.UzivRozlis", false},
    {L::kOverviewSumNd, kByNd, "IdeNd, NazNd, Skp.KodSkp, MJ.IdeMJ", "IdeNd", "IdeNd", true},
    {L::kOverviewSumCzCpa, kByCzCpa, "IdeCzCpa, NazCzCpa, MJ.IdeMJ", "IdeCzCpa", "IdeCzCpa", true},
    {L::kOverviewSumNomen, kByNomen, "IdeNomen, NazNomen, MJ.IdeMJ", "IdeNomen", "IdeNomen", true},
};

} // namespace

// The result points into the constant table, so it stays valid for the whole run and is not freed
// by the caller.
const SZdrojeProstrSum* FindZdrojeProstrSum(long kind)
{
    for (const SZdrojeProstrSum& sum : kSums) {
        if (sum.kind == kind)
            return &sum;
    }
    return nullptr;
}

std::vector<SZdrojeProstrSumColumn> ZdrojeProstrSumColumns(long kind, bool tpkvEdition)
{
    const SZdrojeProstrSumColumn accountingQuantity = {"SumMnoUct", "sum(MnoUct)", 5800, 85};
    const SZdrojeProstrSumColumn accountingPrice = {"SumCenUctCelk", "sum(CenUctCelk)", 5894, 90};
    // This kind is tested before the edition, so it shows just the two accounting sums in every
    // edition, with the wider widths 90 and 110.
    if (kind == L::kOverviewSumNomen)
        return {{accountingQuantity.alias, accountingQuantity.expression, accountingQuantity.captionId, 90},
                {accountingPrice.alias, accountingPrice.expression, accountingPrice.captionId, 110}};
    if (tpkvEdition)
        return {accountingQuantity, accountingPrice};
    // Differences are summed row by row: quantities in stock of 5 and 3 against accounted 4 and 3
    // give 1 + 0 = 1. SQL skips a row in which either operand is NULL, so such a row adds nothing
    // to the difference even if it counts in one of the plain sums.
    return {
        {"SumMnoStav", "sum(MnoStav)", 5701, 80},
        {"SumMnoStavPoz", "sum(MnoStavPoz)", 5702, 80},
        {"SumCenStavCelk", "sum(CenStavCelk)", 5895, 90},
        {"SumMnoDod", "sum(MnoDod)", 5703, 80},
        {"SumMnoDodPoz", "sum(MnoDodPoz)", 5704, 85},
        {"SumMnoDodSml", "sum(MnoDodSml)", 5705, 80},
        {"SumMnoDodNez", "sum(MnoDodPoz-MnoDodSml)", 5706, 80},
        {accountingQuantity.alias, accountingQuantity.expression, accountingQuantity.captionId,
         kind == L::kOverviewSumNazProstr ? 85 : 65},
        accountingPrice,
        {"SumMnoRoz", "sum(MnoStav-MnoUct)", 5896, 65},
        {"SumCenRoz", "sum(CenStavCelk-CenUctCelk)", 5897, 90},
    };
}

QString ZdrojeProstrSumCondition(const SZdrojeProstrSum& sum, const QString& value, const QString& listFilter,
                                 const QString& unit)
{
    const QString column = QLatin1String(sum.drillDown);
    // Comparing with = NULL matches no row in SQL, so a group without a value needs IS NULL.
    QString condition =
        value.isEmpty() ? column + QStringLiteral(" IS NULL") : column + QStringLiteral(" = ") + SqlTextLiteral(value);
    // AND binds tighter than OR. Without the parentheses a filter such as a = 1 OR b = 2 would let
    // rows of other groups through.
    if (!listFilter.isEmpty())
        condition += QStringLiteral(" AND (") + listFilter + u')';
    // The unit is part of each grouping, so it is always added: the same name kept in two units
    // makes two rows, and each must lead to its own items only.
    condition += unit.isEmpty() ? QStringLiteral(" AND MJ.IdeMJ IS NULL")
                                : QStringLiteral(" AND MJ.IdeMJ = ") + SqlTextLiteral(unit);
    return condition;
}
