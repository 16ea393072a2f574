#include "framework/platform/db/DbFaultInjection.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "stock/operations/TrObraty.h"
#include "stock/operations/TurnoverMap.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Three groups of accounting items in store S1: blankets at 2.50 (40), tents at 100 whose items
// are all at zero (41), and blankets of Podpol X at 1 whose items cancel out (42, 43). The
// documents: posted receipts on the start day (80), before the period (86) and after it (82), an
// issue at 14:30 of the end day (81), a later issue (83), a transfer of blankets into tents (87),
// and a receipt that is not posted (84) and a posted handover protocol (85), which never count.
class TurnoverFiguresTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES "
             "(20, 'G-P-20', 1, 'Deka'), (21, 'G-P-21', 1, 'Stan')"_s);
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
             "(10, 'G-ES-10', 1, 'S1')"_s);
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, nEvidSkladu, Podpol, "
             "CenJedn, MnoUct, CenUctCelk) VALUES "
             "(40, 'G-A-40', 1, 1, 'P1', 20, 10, NULL, 2.5, 10, 25), "
             "(41, 'G-A-41', 1, 1, 'P2', 21, 10, NULL, 100, 0, 0), "
             "(42, 'G-A-42', 1, 1, 'P3', 20, 10, 'X', 1, 3, 3), "
             "(43, 'G-A-43', 1, 1, 'P4', 20, 10, 'X', 1, -3, 0)"_s);
        Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, JeStavAkt, DatEvidDokl) VALUES "
             "(80, 'G-ED-80', 1, 0, 'A', {ts '2024-01-15 00:00:00'}), "
             "(81, 'G-ED-81', 1, 1, 'A', {ts '2024-01-31 14:30:00'}), "
             "(82, 'G-ED-82', 1, 0, 'A', {ts '2024-02-05 00:00:00'}), "
             "(83, 'G-ED-83', 1, 1, 'A', {ts '2024-02-10 08:00:00'}), "
             "(84, 'G-ED-84', 1, 0, 'N', {ts '2024-02-06 00:00:00'}), "
             "(85, 'G-ED-85', 1, 2, 'A', {ts '2024-02-07 00:00:00'}), "
             "(86, 'G-ED-86', 1, 0, 'A', {ts '2023-12-31 23:59:00'}), "
             "(87, 'G-ED-87', 1, 3, 'A', {ts '2024-01-20 00:00:00'})"_s);
        Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) VALUES "
             "(1, 'G-EP-1', 1, 80, 40, 1, 4), (2, 'G-EP-2', 1, 81, 40, 0, 1), (3, 'G-EP-3', 1, 82, 40, 1, 3), "
             "(4, 'G-EP-4', 1, 83, 40, 0, 0.5), (5, 'G-EP-5', 1, 84, 40, 1, 100), (6, 'G-EP-6', 1, 85, 40, 1, 1000), "
             "(7, 'G-EP-7', 1, 86, 40, 1, 7), (8, 'G-EP-8', 1, 87, 40, 0, 2), (9, 'G-EP-9', 1, 87, 41, 1, 2)"_s);
    }
    // Each entry as its key, ":" and the eight values as plain texts without trailing zeros, in map order.
    static QStringList Entries(const TurnoverMap& map)
    {
        QStringList entries;
        for (const auto& [key, totals] : map.Entries()) {
            QStringList values;
            for (const CZyrNumber& value : totals.m_values)
                values << value.GetText(true);
            entries << QString::fromUtf8(key) + u':' + values.join(u' ');
        }
        return entries;
    }
};

// Pass by pass: the state of groups whose items do not cancel out, the movements after the end of the
// period valued at the unit price, and those within it by whole days; values are plain texts of indexes 0 to 7.
TEST_P(TurnoverFiguresTest, TheCommandsAddTheStateAndThePostedMovementsPerGroup)
{
    const CZyrDateTime none = CZyrDateTime::NullDate();
    const CZyrDateTime start(2024, 1, 15);
    const CZyrDateTime end(2024, 1, 31);
    const struct
    {
        const char* title;
        bool states;
        CZyrDateTime start, end;
        QStringList entries;
    } cases[] = {
        {"turnover without an end: the state alone", false, start, none, {u"DekaS12.50:0 0 0 0 10 0 0 25"_s}},
        {"turnover: the end day's issue at 14:30 is not after the end",
         false,
         start,
         end,
         {u"DekaS12.50:0 0 3 0.5 10 7.5 1.25 25"_s}},
        {"states without dates: every posted movement; tents moved but hold no state",
         true,
         none,
         none,
         {u"DekaS12.50:14 3.5 0 0 10 0 0 25"_s, u"StanS1100.00:2 0 0 0 0 0 0 0"_s}},
        {"states of a period: the start day and the whole end day count within",
         true,
         start,
         end,
         {u"DekaS12.50:4 3 3 0.5 10 7.5 1.25 25"_s, u"StanS1100.00:2 0 0 0 0 0 0 0"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        TurnoverMap map;
        CTrObraty turnover(map, c.start, c.end);
        CTrStavyObraty states(map, c.start, c.end);
        CZyrTransaction& command = c.states ? static_cast<CZyrTransaction&>(states) : turnover;
        ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
        EXPECT_EQ(Entries(map), c.entries);
    }
}

// Groups whose seven texts join alike share one entry: the store "S1" with Podpol "2" and the store
// "S12" without one.
TEST_P(TurnoverFiguresTest, GroupsWhoseTextsJoinAlikeShareOneEntry)
{
    Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES (11, 'G-ES-11', 1, 'S12')"_s);
    Exec(u"UPDATE AnZdroje SET Podpol = '2' WHERE nAnZdroje = 40"_s);
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, nEvidSkladu, CenJedn, "
         "MnoUct, CenUctCelk) VALUES (44, 'G-A-44', 1, 1, 'P5', 20, 11, 2.5, 1.5, 3.75)"_s);
    TurnoverMap map;
    CTrObraty turnover(map, CZyrDateTime::NullDate(), CZyrDateTime::NullDate());
    ASSERT_TRUE(turnover.Execute()) << turnover.GetErrorText().toStdString();
    EXPECT_EQ(Entries(map), QStringList{u"DekaS122.50:0 0 0 0 11.5 0 0 28.75"_s});
}

// A pass that cannot read its rows fails the run; what the passes before it merged stays.
TEST_P(TurnoverFiguresTest, APassThatCannotOpenFailsAndKeepsWhatWasMerged)
{
    TurnoverMap map;
    CTrStavyObraty states(map, CZyrDateTime(2024, 1, 15), CZyrDateTime(2024, 1, 31));
    {
        CDbFaultInjection fault(u"SumMnoPrijem"_s, u"HY000"_s);
        EXPECT_FALSE(states.Execute());
        EXPECT_TRUE(fault.HasFired());
    }
    EXPECT_EQ(Entries(map), QStringList{u"DekaS12.50:0 0 0 0 10 0 0 25"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(TurnoverFiguresTest);

} // namespace ZYR_UNITY_ID
} // namespace
