#pragma once

#include <QString>
#include <memory>
#include <vector>

// The balance of one means in a feasibility check, identified by its name.
struct SMeansBalance
{
    static constexpr int kDecimals = 3;

    QString Name;
    QString Unit;
    double Initial = 0;
    // What the next computation may use.
    double Available = 0;
    // One execution of the current measure.
    double PerExecution = 0;
    // The current measure: PerExecution times its count.
    double Consumed = 0;
    // Available as offered to the current measure, after the usable percent.
    double AvailableBefore = 0;
    // Every measure computed so far.
    double ConsumedTotal = 0;
    double Final = 0;

    // Adds the seven values, each first rounded to the decimals.
    void AddInto(SMeansBalance& totals) const;
};

// A resource the network consumes once (or creates), with the stocked means that holds it.
struct SResourceNeed
{
    long Resource = 0;
    double Quantity = 0;
    // Of the total stock; none when the resource has no means in the stock.
    SMeansBalance* Means = nullptr;
};
using CResourceNeeds = std::vector<SResourceNeed>;

// The stock one computation works on: the total stock or one warehouse.
class CStockBalance
{
public:
    double Count = 0;
    // -1: no limit, no percent, no coefficient.
    double MaxCount = -1;
    int UsablePercent = 100;
    int CoefNumerator = -1;
    int CoefDenominator = -1;
    SMeansBalance Totals;
    // In the order in which the means first appeared.
    std::vector<std::unique_ptr<SMeansBalance>> Means;

    // The means of exactly that name, or none.
    SMeansBalance* Find(const QString& name) const;
    SMeansBalance& FindOrAdd(const QString& name, const QString& unit);
    // The measure's limits for the next computation.
    void SetLimits(double maxCount, int usablePercent, int coefNumerator, int coefDenominator);
    // How many times the needs can be met from what is available, consuming it.
    void ComputeCount(const CResourceNeeds& needs);
    // Count and totals cleared, and the current measure's values of every means.
    void ClearMeasure();
    // A warehouse's computation added into this total stock.
    void AddWarehouse(const CStockBalance& warehouse);
};

struct SWarehouseBalance
{
    long Key = 0;
    QString Name;
    CStockBalance Stock;
};
using CWarehouseBalances = std::vector<std::unique_ptr<SWarehouseBalance>>;

// The need of the resource, added when first seen.
SResourceNeed& FeasibilityNeedOf(CResourceNeeds& needs, long resource);
// Warehouses by name as the code page orders its bytes, not by locale collation.
void SortWarehousesByName(CWarehouseBalances& warehouses);
// Needs by their means' names, the same way; only when every need has a means.
void SortNeedsByMeans(CResourceNeeds& needs);
