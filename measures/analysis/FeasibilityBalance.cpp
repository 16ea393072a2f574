/*
 * Works out how many times a measure can be carried out from a stock of means and what is left
 * afterwards. SetLimits comes before ComputeCount, which writes the count, the consumption and the
 * totals; what remains in Available then feeds the next measure. When warehouses are computed one
 * by one, ClearMeasure empties the total stock's current values and AddWarehouse sums the results
 * into it. Needs point at means of the total stock, so a warehouse matches them by name.
 */
#include "measures/analysis/FeasibilityBalance.h"

#include "framework/platform/values/Cp1250.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNoBest = 999999999999.0;

// Halves go towards plus infinity: 2.5 becomes 3, but -2.5 becomes -2.
double RoundHalfUp(double value, int decimals)
{
    const double factor = std::pow(10.0, decimals);
    return std::floor(value * factor + 0.5) / factor;
}

bool ByCodePage(const QString& a, const QString& b)
{
    return Cp1250::Encode(a) < Cp1250::Encode(b);
}

} // namespace

void SMeansBalance::AddInto(SMeansBalance& totals) const
{
    const auto add = [](double& sum, double value) { sum += RoundHalfUp(value, kDecimals); };
    add(totals.Initial, Initial);
    add(totals.Available, Available);
    add(totals.PerExecution, PerExecution);
    add(totals.Consumed, Consumed);
    add(totals.AvailableBefore, AvailableBefore);
    add(totals.ConsumedTotal, ConsumedTotal);
    add(totals.Final, Final);
}

SMeansBalance* CStockBalance::Find(const QString& name) const
{
    for (const auto& means : Means)
        if (means->Name == name)
            return means.get();
    return nullptr;
}

SMeansBalance& CStockBalance::FindOrAdd(const QString& name, const QString& unit)
{
    if (SMeansBalance* found = Find(name))
        return *found;
    // Means are held by pointer, so references handed out earlier and SResourceNeed::Means survive
    // the vector's growth.
    Means.push_back(std::make_unique<SMeansBalance>(SMeansBalance{.Name = name, .Unit = unit}));
    return *Means.back();
}

void CStockBalance::SetLimits(double maxCount, int usablePercent, int coefNumerator, int coefDenominator)
{
    MaxCount = maxCount;
    UsablePercent = usablePercent;
    CoefNumerator = coefNumerator;
    CoefDenominator = coefDenominator;
}

void CStockBalance::ComputeCount(const CResourceNeeds& needs)
{
    Count = 0;
    Totals = SMeansBalance();
    double best = kNoBest;
    for (const auto& means : Means) {
        means->PerExecution = 0;
        // The cut lasts for this measure only, because Available is reset from Final below. With
        // 50 percent of 10 and 3 per execution, 5 are offered, the count is 1, and 7 remain for
        // the next measure.
        if (UsablePercent != -1)
            means->Available = RoundHalfUp(UsablePercent * means->Available / 100.0, 0);
        // Several resources may share one means, so their quantities add up.
        for (const SResourceNeed& need : needs)
            if (need.Means && need.Means->Name == means->Name)
                means->PerExecution += need.Quantity;
        // A means that is untouched or on balance created sets no limit and must not reach the
        // division.
        if (means->PerExecution <= 0)
            continue;
        if (CoefNumerator != -1 && CoefDenominator != -1 && CoefDenominator != 0)
            means->PerExecution = means->PerExecution * CoefNumerator / CoefDenominator;
        if (means->PerExecution <= 0)
            continue;
        double count = std::trunc(means->Available / means->PerExecution);
        if (MaxCount != -1)
            count = std::min(count, MaxCount);
        best = std::min(best, count);
    }
    // With nothing consumed, best is still the starting mark and Count stays 0 whatever MaxCount
    // is.
    if (best < kNoBest)
        Count = best;
    // A need that this stock cannot meet at all stops every execution.
    for (const SResourceNeed& need : needs)
        if (!need.Means || !Find(need.Means->Name))
            Count = 0;
    for (const auto& means : Means) {
        means->Consumed = means->PerExecution * Count;
        means->AvailableBefore = means->Available;
        means->ConsumedTotal += means->Consumed;
        means->Final = means->Initial - means->ConsumedTotal;
        means->Available = means->Final;
        means->AddInto(Totals);
    }
}

void CStockBalance::ClearMeasure()
{
    Count = 0;
    Totals = SMeansBalance();
    for (const auto& means : Means) {
        means->PerExecution = 0;
        means->Consumed = 0;
        means->AvailableBefore = 0;
    }
}

void CStockBalance::AddWarehouse(const CStockBalance& warehouse)
{
    Count += warehouse.Count;
    const auto add = [](double& sum, double value) { sum += value; };
    add(Totals.Initial, warehouse.Totals.Initial);
    add(Totals.Available, warehouse.Totals.Available);
    add(Totals.PerExecution, warehouse.Totals.PerExecution);
    add(Totals.Consumed, warehouse.Totals.Consumed);
    add(Totals.AvailableBefore, warehouse.Totals.AvailableBefore);
    add(Totals.ConsumedTotal, warehouse.Totals.ConsumedTotal);
    add(Totals.Final, warehouse.Totals.Final);
    for (const auto& stocked : warehouse.Means) {
        SMeansBalance* total = Find(stocked->Name);
        if (!total)
            continue;
        total->Consumed += stocked->Consumed;
        total->AvailableBefore += stocked->AvailableBefore;
        // Taken over, not summed: it is the amount for one execution, not a warehouse's share.
        total->PerExecution = stocked->PerExecution;
        // Adds this measure's consumption; the warehouse's ConsumedTotal already includes earlier
        // measures, which would count twice.
        total->ConsumedTotal += stocked->Consumed;
        total->Final = total->Initial - total->ConsumedTotal;
        total->Available = total->Final;
    }
}

SResourceNeed& FeasibilityNeedOf(CResourceNeeds& needs, long resource)
{
    for (SResourceNeed& need : needs)
        if (need.Resource == resource)
            return need;
    // Needs are held by value, so a reference returned earlier may dangle after this.
    needs.push_back(SResourceNeed{.Resource = resource});
    return needs.back();
}

void SortWarehousesByName(CWarehouseBalances& warehouses)
{
    std::stable_sort(warehouses.begin(), warehouses.end(),
                     [](const auto& a, const auto& b) { return ByCodePage(a->Name, b->Name); });
}

void SortNeedsByMeans(CResourceNeeds& needs)
{
    // The comparison below dereferences Means, so a single need without one leaves the whole list
    // in its order.
    if (std::any_of(needs.begin(), needs.end(), [](const SResourceNeed& need) { return !need.Means; }))
        return;
    std::stable_sort(needs.begin(), needs.end(), [](const SResourceNeed& a, const SResourceNeed& b) {
        return ByCodePage(a.Means->Name, b.Means->Name);
    });
}
