/*
 * Checks the built-in type rows that seeding writes and the helpers that read them. One table of
 * steps drives the tests on row order, GUIDs and descriptions, so a step has to be listed there to
 * be covered by them. Picked rows are then compared with fixed values. The tree walk and the
 * lookup by name run on small hand-made tables instead, where the expected parent keys can be
 * followed by hand.
 */
#include "product/core/seed/SeedTypeTables.h"

#include "app/seed/tests/SeedTestSupport.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The name only labels failures. The count is an exact figure, so adding or removing a seed row
// means changing it here too.
struct CSeedStep
{
    const char* name;
    // Held as a function and not as a span, so the rows are fetched while a test runs and not
    // while this table is set up.
    std::span<const CSeedType> (*rows)();
    int count;
};

// The row counts that each step writes on a new database.
const CSeedStep kSteps[] = {
    {"register types", RegisterTypeRows, 65},
    {"event types", EventTypeRows, 107},
    {"resource types", ResourceTypeRows, 108},
    {"event branches", EventBranchRows, 12},
    {"plan areas", PlanAreaRows, 15},
    {"type plans", TypePlanRows, 46},
    {"type plans 2003", TypePlan2003Rows, 24},
    {"invalid types", InvalidTypeRows, 18},
    {"means parameters", MeansParameterRows, 65},
    {"crisis group kinds", CrisisGroupKindRows, 11},
    {"resource parameters", ResourceParameterRows, 45},
    {"ZEPO check kinds", ZepoCheckKindRows, 40},
};

TEST(SeedTypeTablesTest, EveryStepHasItsRowsAsATreeInWritingOrder)
{
    for (const CSeedStep& step : kSteps) {
        SCOPED_TRACE(step.name);
        const auto rows = step.rows();
        EXPECT_EQ(int(rows.size()), step.count);
        // front() on an empty span is undefined, so this has to stop the test; the count above
        // only reports and goes on.
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front().level, 0);
        int previous = 0;
        for (const CSeedType& row : rows) {
            EXPECT_FALSE(row.name.isEmpty());
            // A row may go at most one level deeper than the row before it but may climb back any
            // number of levels. Levels 0, 1, 2, 0 pass; 0, 2 fails because 2 > 0 + 1, as the row
            // would have no parent at level 1.
            EXPECT_LE(row.level, previous + 1) << row.name.toString().toStdString();
            previous = row.level;
        }
    }
}

TEST(SeedTypeTablesTest, GuidsAreFixedUpperCaseAndUniqueAcrossAllSteps)
{
    // The set below compares GUIDs as text with regard to case. Requiring upper case keeps two
    // spellings of one GUID from passing as different ones.
    const QRegularExpression format(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    // Lives across all steps, so a GUID shared by two tables is found as well as one repeated
    // within a table.
    QSet<QString> seen;
    for (const CSeedStep& step : kSteps) {
        for (const CSeedType& row : step.rows()) {
            const QString guid = row.guid.toString();
            EXPECT_TRUE(format.match(guid).hasMatch()) << row.name.toString().toStdString();
            EXPECT_FALSE(seen.contains(guid)) << row.name.toString().toStdString();
            seen.insert(guid);
        }
    }
}

// The GUIDs, flags and texts that the rest of the system relies on.
TEST(SeedTypeTablesTest, SpotChecks)
{
    struct Case
    {
        std::span<const CSeedType> (*rows)();
        QString name;
        // Empty when the GUID is not compared; the row must still exist and have the two flags.
        QString guid;
        bool leaf;
        bool valid;
    };
    const Case cases[] = {
        {RegisterTypeRows, u"Adresy budov"_s, u"2BE8159C-AA8F-4EB4-BAA4-932E39B36AA0"_s, false, true},
        {RegisterTypeRows, u"Modem"_s, u"AECE4E6B-5C9E-11D4-95E5-0020AF90AECE"_s, false, false},
        {RegisterTypeRows, u"Dálnopis"_s, u"AECE4E6E-5C9E-11D4-95E5-0020AF90AECE"_s, false, false},
        {RegisterTypeRows, u"Zápis o převodu"_s, u"75B88B9E-75BA-4E02-8623-E7EE515D3122"_s, false, true},
        {EventTypeRows, u"03.03 Vichřice"_s, u"FC59D02A-162B-4B2B-B5D1-4D4C9FC520C0"_s, true, false},
        {EventTypeRows, u"*QBV2. Vnějši ohrožení"_s, QString(), false, false},
        {EventTypeRows, u"*QBV2.03 Vnější vojenské napadení "_s, u"7C2CC759-4299-4F99-80E9-9711E729452D"_s, true,
         false},
        {EventTypeRows, u"TN. Typově nezařazeno"_s, QString(), false, true},
        {EventTypeRows, u"NE. Nelze zařadit do typového plánu"_s, u"7DF02F10-F47F-41A3-9647-954215153307"_s, true,
         true},
        {EventBranchRows, u"Obory dopravy"_s, u"4DA2250F-9BD4-4E32-8770-1010D3C2EC82"_s, false, true},
        {ResourceTypeRows, u"_Nezařazené kapacitní prostředky"_s, u"F0073E0E-745C-4919-B3A6-E94C57CB4152"_s, false,
         true},
        {InvalidTypeRows, u"Cena celkem"_s, u"A9C45189-1076-41B4-AA65-88A76D38AB9B"_s, false, true},
        {InvalidTypeRows, u"Ropa závody"_s, QString(), true, true},
        {InvalidTypeRows, u"Spojení jiné"_s, QString(), false, true},
        {MeansParameterRows, u"Palivo [druh]"_s, u"08D0504A-50FD-4855-8D07-CDFDF8C5F832"_s, false, true},
        {CrisisGroupKindRows, u"Povodňová komise"_s, u"170AFA03-2C3F-45A6-85D4-E531B558D715"_s, false, true},
        {ResourceParameterRows, u"Nejmenší vydatelné balení"_s, u"0CC9FAA6-2098-44E2-A39A-840DD339B471"_s, false, true},
        {ZepoCheckKindRows, u"Katalog ZEPO / Referenční katalog"_s, u"DE242D6E-A123-4667-8CA3-B3074DB3291E"_s, false,
         true},
        {ZepoCheckKindRows, u"U ochraňovatele je jiný kód PKW než v ZEPO"_s, u"0820CEA5-20B7-43D3-8AB5-13C288C6DA9C"_s,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const CSeedType* found = nullptr;
        // The loop runs to the end, so of several rows with the same name the last one is checked.
        // The pointer refers to the table's own element, which therefore has to outlive the span
        // returned here.
        for (const CSeedType& row : c.rows()) {
            if (row.name == c.name)
                found = &row;
        }
        ASSERT_NE(found, nullptr);
        if (!c.guid.isEmpty()) {
            EXPECT_EQ(found->guid.toString(), c.guid);
        }
        EXPECT_EQ(found->IsLeaf(), c.leaf);
        EXPECT_EQ(found->IsValid(), c.valid);
    }
}

TEST(SeedTypeTablesTest, OnlyTheCrisisTypesOfTypePlansCarryADescription)
{
    int described = 0;
    for (const CSeedStep& step : kSteps) {
        for (const CSeedType& row : step.rows()) {
            if (row.description.isEmpty())
                continue;
            ++described;
            // The table is recognised by its address, not by its name: this holds as long as each
            // call of TypePlanRows gives the same storage.
            EXPECT_EQ(step.rows().data(), TypePlanRows().data()) << row.name.toString().toStdString();
            EXPECT_EQ(row.level, 2);
        }
    }
    // Guards the loop against passing because no row has a description. The step has 46 rows, so
    // 15 of them have none.
    EXPECT_EQ(described, 31);
}

// A writer that records the calls and fails for the names it is given.
struct CRecordingWriter
{
    QSet<QString> failing;
    std::vector<std::pair<QString, long>> calls; // name, parent key
    // Starts far from 0, the parent key of root rows, so a real parent cannot be mistaken for
    // none.
    long nextKey = 100;

    // The call is recorded before its result is decided, so a failing row still appears in the
    // list. A failure returns -1 and uses up no key.
    long Write(const CSeedType& row, long parentKey)
    {
        calls.emplace_back(row.name.toString(), parentKey);
        return failing.contains(row.name.toString()) ? -1 : nextKey++;
    }
};

TEST(SeedTypeTreeTest, AFailedRowSkipsItsSubtreeButNotItsSiblings)
{
    // All rows share one GUID because the writer looks only at names.
    constexpr CSeedType rows[] = {
        {0, u"R1", u"G"}, {1, u"A", u"G"},  {2, u"A1", u"G"}, {2, u"A2", u"G"}, {1, u"B", u"G"},
        {2, u"B1", u"G"}, {0, u"R2", u"G"}, {1, u"C", u"G"},  {0, u"R3", u"G"},
    };
    struct Case
    {
        const char* name;
        QSet<QString> failing;
        QStringList written; // name:parent key
    };
    // With A failing, R1 gets 100, A is tried under 100 and takes no key, A1 and A2 are not tried,
    // and B, again under 100, gets 101, which B1 then shows as its parent. When only the leaf A1
    // fails, its sibling A2 is still written under A's key 101.
    const Case cases[] = {
        {"all written", {}, {"R1:0", "A:100", "A1:101", "A2:101", "B:100", "B1:104", "R2:0", "C:106", "R3:0"}},
        {"failed inner row", {"A"}, {"R1:0", "A:100", "B:100", "B1:101", "R2:0", "C:103", "R3:0"}},
        {"failed leaf", {"A1"}, {"R1:0", "A:100", "A1:101", "A2:101", "B:100", "B1:103", "R2:0", "C:105", "R3:0"}},
        {"failed root", {"R1"}, {"R1:0", "R2:0", "C:100", "R3:0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new writer for each case, so the keys start at 100 again.
        CRecordingWriter writer{c.failing, {}};
        SeedTypeTree(rows, [&](const CSeedType& row, long parent) { return writer.Write(row, parent); });
        QStringList written;
        for (const auto& [name, parent] : writer.calls)
            written << name + QLatin1Char(':') + QString::number(parent);
        EXPECT_EQ(written, c.written);
    }
}

// An ambiguous name gives an empty GUID, not the first match. A caller cannot tell it from a name
// that is absent.
TEST(SeedTypeTreeTest, FindSeedTypeGuidNeedsAUniqueName)
{
    constexpr CSeedType rows[] = {{0, u"R", u"G0"}, {1, u"Obvod [cm]", u"G1"}, {1, u"X", u"G2"}, {1, u"X", u"G3"}};
    EXPECT_EQ(FindSeedTypeGuid(rows, u"Obvod [cm]"), u"G1"_s);
    EXPECT_EQ(FindSeedTypeGuid(rows, u"X"), QString());
    EXPECT_EQ(FindSeedTypeGuid(rows, u"Y"), QString());
}

} // namespace ZYR_UNITY_ID
} // namespace
