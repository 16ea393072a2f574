/*
 * Checks how many times a measure can be executed from the stock at hand and what is left
 * afterwards. SetLimits sets the restrictions, and ComputeCount then derives the count from the
 * needs, books the consumption and leaves the remainder as the stock for the next measure. Stocks
 * of several warehouses are computed separately and added up into a total. The order of calls
 * matters, because each computation starts from what the previous one left.
 */
#include "measures/analysis/FeasibilityBalance.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// One means "Benzín" of the given stock, needed by one resource at the given rate.
struct SStock
{
    // The need below points at a means inside this stock, so the stock must live as long as the
    // needs are used.
    CStockBalance stock;
    CResourceNeeds needs;

    SStock(double amount, double perExecution)
    {
        SMeansBalance& means = stock.FindOrAdd(QStringLiteral("Benzín"), QStringLiteral("l"));
        means.Initial = means.Available = amount;
        needs.push_back(SResourceNeed{.Resource = 1, .Quantity = perExecution, .Means = &means});
    }
    SMeansBalance& Means() { return *stock.Means.front(); }
};

TEST(FeasibilityBalanceTest, ACountIsWhatTheStockAllowsWithinTheMeasuresLimits)
{
    const struct
    {
        const char* name;
        double stock;
        double perExecution;
        // In this and the next three fields -1 stands for "not set".
        double maxCount;
        // Percent of the available stock that may be used. Half of 10 is 5, enough for one
        // execution at 3, and 7 remain; half of 9 is 4.5, rounded to 5, enough for two at 2.
        int percent;
        // The rate is multiplied by numerator / denominator: 2 x 3 / 2 = 3, so 10 allows three
        // executions and leaves 1. With a denominator of 0 or -1 the rate stays 2 and the count is
        // 5.
        int numerator;
        int denominator;
        // The whole executions only. A measure that consumes nothing gets 0, not an unlimited
        // count.
        double count;
        double final;
        double nextAvailable;
    } cases[] = {
        {"plain", 10, 3, -1, -1, -1, -1, 3, 1, 1},
        {"half of the stock usable", 10, 3, -1, 50, -1, -1, 1, 7, 7},
        {"usable part rounded half up", 9, 2, -1, 50, -1, -1, 2, 5, 5},
        {"coefficient 3/2 makes 2 into 3", 10, 2, -1, -1, 3, 2, 3, 1, 1},
        {"denominator 0 leaves the rate", 10, 2, -1, -1, 3, 0, 5, 0, 0},
        {"numerator alone leaves the rate", 10, 2, -1, -1, 3, -1, 5, 0, 0},
        {"limit below what the stock allows", 15, 3, 2, -1, -1, -1, 2, 9, 9},
        {"limit above it", 15, 3, 9, -1, -1, -1, 5, 0, 0},
        {"no consumption", 10, 0, -1, -1, -1, -1, 0, 10, 10},
        {"stock below one execution", 2, 3, -1, -1, -1, -1, 0, 2, 2},
    };
    for (const auto& c : cases) {
        SStock s(c.stock, c.perExecution);
        s.stock.SetLimits(c.maxCount, c.percent, c.numerator, c.denominator);
        s.stock.ComputeCount(s.needs);
        EXPECT_EQ(s.stock.Count, c.count) << c.name;
        EXPECT_EQ(s.Means().Final, c.final) << c.name;
        EXPECT_EQ(s.Means().Available, c.nextAvailable) << c.name;
        // PerExecution is the rate after the coefficient, so the 3/2 case consumes 3 x 3 = 9 and
        // not 2 x 3 = 6.
        EXPECT_EQ(s.Means().Consumed, s.Means().PerExecution * c.count) << c.name;
        EXPECT_EQ(s.stock.Totals.Final, c.final) << c.name;
    }
}

TEST(FeasibilityBalanceTest, TheNextMeasureStartsFromWhatTheOneBeforeLeft)
{
    SStock s(10, 3);
    s.stock.SetLimits(-1, 50, -1, -1);
    s.stock.ComputeCount(s.needs);
    ASSERT_EQ(s.stock.Count, 1);
    // The percent limited only that computation: 7 remain, of which 2 executions of 3.
    s.stock.SetLimits(-1, -1, -1, -1);
    s.stock.ComputeCount(s.needs);
    EXPECT_EQ(s.stock.Count, 2);
    EXPECT_EQ(s.Means().AvailableBefore, 7);
    // The total runs over both computations: 3 from the first and 6 from the second, which
    // together leave 1 of the original 10.
    EXPECT_EQ(s.Means().ConsumedTotal, 9);
    EXPECT_EQ(s.Means().Final, 1);
}

TEST(FeasibilityBalanceTest, ANeedTheStockCannotMeetStopsEveryExecution)
{
    SStock withoutMeans(10, 3);
    // This need has no means to draw on. It brings the count to 0 although the fuel alone would
    // allow three executions, and no fuel is consumed.
    withoutMeans.needs.push_back(SResourceNeed{.Resource = 2, .Quantity = 1});
    withoutMeans.stock.ComputeCount(withoutMeans.needs);
    EXPECT_EQ(withoutMeans.stock.Count, 0);
    EXPECT_EQ(withoutMeans.Means().Final, 10);

    // A warehouse that lacks one of the consumed means contributes nothing.
    SStock total(10, 3);
    SMeansBalance& water = total.stock.FindOrAdd(QStringLiteral("Voda"), QStringLiteral("l"));
    total.needs.push_back(SResourceNeed{.Resource = 2, .Quantity = 1, .Means = &water});
    CStockBalance warehouse;
    warehouse.FindOrAdd(QStringLiteral("Benzín"), QStringLiteral("l")).Available = 10;
    // The needs point at the means of the total stock, so the warehouse must find its own
    // counterparts. It has the fuel but no "Voda", and the count is 0.
    warehouse.ComputeCount(total.needs);
    EXPECT_EQ(warehouse.Count, 0);
}

TEST(FeasibilityBalanceTest, WarehousesAddUpIntoTheTotalStock)
{
    SStock total(10, 2);
    CWarehouseBalances warehouses;
    for (const auto& [name, amount] : {std::pair{"Sklad B", 6.0}, std::pair{"Sklad A", 4.0}}) {
        warehouses.push_back(std::make_unique<SWarehouseBalance>());
        warehouses.back()->Name = QString::fromUtf8(name);
        SMeansBalance& means = warehouses.back()->Stock.FindOrAdd(QStringLiteral("Benzín"), QStringLiteral("l"));
        means.Initial = means.Available = amount;
    }
    SortWarehousesByName(warehouses);
    ASSERT_EQ(warehouses.front()->Name, QStringLiteral("Sklad A"));
    // The total is not computed from its own stock but summed from the warehouses, so the figures
    // of a measure are cleared before the adding starts.
    total.stock.ClearMeasure();
    for (const auto& warehouse : warehouses) {
        // Each warehouse rounds down by itself: 4 / 2 = 2 and 6 / 2 = 3 add up to 5. Stocks of 5
        // and 5 at a rate of 3 would give 1 + 1 = 2, where a joint stock of 10 gives 3.
        warehouse->Stock.ComputeCount(total.needs);
        total.stock.AddWarehouse(warehouse->Stock);
    }
    EXPECT_EQ(warehouses[0]->Stock.Count, 2);
    EXPECT_EQ(warehouses[1]->Stock.Count, 3);
    EXPECT_EQ(total.stock.Count, 5);
    EXPECT_EQ(total.Means().Consumed, 10);
    EXPECT_EQ(total.Means().Final, 0);
    // The rate is not summed over the warehouses; it stays 2 while count and consumption add up.
    EXPECT_EQ(total.Means().PerExecution, 2);
}

TEST(FeasibilityBalanceTest, NamesSortByTheCodePageBytes)
{
    CWarehouseBalances warehouses;
    // Locale collation puts "Č" right after "C"; the code page's bytes put it after "Z".
    for (const char* name : {"Čáslav", "Zlín", "Cheb"}) {
        warehouses.push_back(std::make_unique<SWarehouseBalance>());
        warehouses.back()->Name = QString::fromUtf8(name);
    }
    SortWarehousesByName(warehouses);
    QStringList names;
    for (const auto& warehouse : warehouses)
        names << warehouse->Name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("Cheb"), QStringLiteral("Zlín"), QStringLiteral("Čáslav")}));
}

} // namespace ZYR_UNITY_ID
} // namespace
