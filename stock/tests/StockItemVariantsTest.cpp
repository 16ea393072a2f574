/*
 * Checks three recordsets that read stock resources, and the function that picks out internal
 * movement reasons. SetUp gives each database test the same two means and four resources. A test
 * then adds its own parameters or documents, sets the recordset's switches and hands it to Read,
 * which opens it and turns its rows into text lines to compare. The switches must be set before
 * Read, because the query runs there. Resource 43, which has no means, is in none of the expected
 * lists.
 */
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/resources/ClassifyReasonForMovements.h"
#include "registers/resources/RsAnZdrojeProstrObmenyPar.h"
#include "registers/resources/RsAnZdrojeProstrZajTech.h"
#include "registers/resources/RsProstr.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Parameter types are named by GUID. AddParameter looks up the numeric key of each through
// TypeKey, so no test depends on the keys a database gave them.
const QString kYearMade = u"B8A0109E-A56D-4D93-BC74-5140B178DA9C"_s;
const QString kFuel = u"08D0504A-50FD-4855-8D07-CDFDF8C5F832"_s;
const QString kExchangeTo = u"2CFD40F3-3628-4C79-89C3-B871870081F0"_s;
const QString kExpiry = u"F989056C-D259-4A39-8398-01BB77F69A9C"_s;

// Means resources with parameters and stock movements, read as the stock lists read them.
class StockItemVariantsTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A fatal failure in the base SetUp ends only that function, so it is tested here before
        // the inserts run.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, JeZajTech) VALUES "
             "(20, 'G-P-20', 1, 'Cisterna', 'A'), (21, 'G-P-21', 1, 'Deka', 'N')"_s);
        // Resource 40 alone is both in stock and on the means marked 'A': 41 is on the means
        // marked 'N' and 42 has quantity 0. Only 40 has a unit price, 10, so only its movements
        // get a cost.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, MnoStav, "
             "CenJednPresn) VALUES (40, 'G-A-40', 1, 1, 'P1', 20, 2, 10), (41, 'G-A-41', 1, 1, 'P2', 21, 5, NULL), "
             "(42, 'G-A-42', 1, 1, 'P3', 20, 0, NULL), (43, 'G-A-43', 1, 0, 'S1', NULL, 1, NULL)"_s);
    }
    // The table name also forms the key and GUID columns: AnZdrojePar with key 51 fills
    // nAnZdrojePar with 51 and gAnZdrojePar with 'G-PAR-51'. An empty value or note is stored as
    // NULL. The change time is given explicitly because the lists choose between parameters by it.
    void AddParameter(long key, const char* table, long owner, const QString& type, const QString& value,
                      const QString& note, const char* changed)
    {
        const QString owners = QLatin1String(table) == u"ProstrPar"_s ? u"nProstr"_s : u"nAnZdroje"_s;
        Exec(u"INSERT INTO %1 (n%1, g%1, nUzlu, %2, nTypuPar, HodnParText, Pozn, w_datupd) VALUES "
             "(%3, 'G-PAR-%3', 1, %4, %5, %6, %7, {ts '%8'})"_s.arg(
                 QLatin1String(table), owners, QString::number(key), QString::number(owner),
                 QString::number(TypeKey(type)), value.isEmpty() ? u"NULL"_s : u"'"_s + value + u"'"_s,
                 note.isEmpty() ? u"NULL"_s : u"'"_s + note + u"'"_s, QLatin1String(changed)));
    }
    // Per row the key and the texts of the columns, plain, joined by "|".
    static QStringList Read(CRsAnZdroje& rows, const QStringList& columns,
                            const QString& fetched = u"nAnZdroje, CenJednPresn"_s)
    {
        // Sorting by key gives the lines a fixed order, which the list comparisons rely on.
        rows.SetSort(u"AnZdroje.nAnZdroje"_s);
        rows.SetMultiFetch(10, fetched);
        QStringList lines;
        // A fatal assertion cannot be used in a function that returns a value. If opening fails,
        // the loop is skipped and the empty list fails the caller's comparison too.
        EXPECT_TRUE(rows.Open());
        for (; rows.IsOpen() && !rows.IsEOF(); rows.MoveNextRow()) {
            QStringList texts{rows.GetFieldTextByName(u"nAnZdroje"_s)};
            for (const QString& column : columns)
                texts << rows.GetFieldTextByName(column, true);
            lines << texts.join(u'|');
        }
        return lines;
    }
};

// Resource 40 has two years of make. The one changed in 2021 wins, 2005, though its key is lower
// and it was inserted first. The fuel belongs to means 20, so 40 and 42 both show it, while 41 on
// means 21 shows none.
TEST_P(StockItemVariantsTest, VehiclesOfInterestInStockWithTheLastChangedParameter)
{
    AddParameter(50, "ProstrPar", 20, kFuel, u"nafta"_s, {}, "2020-01-01 00:00:00");
    AddParameter(51, "AnZdrojePar", 40, kYearMade, u"2005"_s, {}, "2021-01-01 00:00:00");
    AddParameter(52, "AnZdrojePar", 40, kYearMade, u"2001"_s, {}, "2020-01-01 00:00:00");
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "all means" : "of interest in stock");
        CRsAnZdrojeProstrZajTech rows;
        rows.Initialize();
        rows.m_pProstr->SetUsed();
        if (all)
            rows.ClearZajTechFilter();
        // With the filter on, only the first line remains: 41 fails on its means' mark and 42 on
        // its zero stock.
        const QStringList expected = {u"40|PKW|nafta|2005"_s, u"41|PKW||"_s, u"42|PKW|nafta|"_s};
        EXPECT_EQ(
            Read(rows, {u"varZT_Majetek"_s, u"varZT_TypPalivo"_s, u"varZT_RokVyr"_s}, u"nAnZdroje, Prostr.nProstr"_s),
            all ? expected : expected.mid(0, 1));
    }
}

// A parameter with only a note is enough to list resource 40, with an empty value before the note.
// Resource 41 has only a year of make, which is no exchange parameter, so it is left out. Resource
// 42 is listed although its stock is 0.
TEST_P(StockItemVariantsTest, TheExchangeListSkipsResourcesWithoutExchangeParameters)
{
    AddParameter(51, "AnZdrojePar", 40, kExchangeTo, {}, u"jen poznámka"_s, "2020-01-01 00:00:00");
    AddParameter(52, "AnZdrojePar", 42, kExpiry, u"31.12.2030"_s, {}, "2020-01-01 00:00:00");
    AddParameter(53, "AnZdrojePar", 41, kYearMade, u"1999"_s, {}, "2020-01-01 00:00:00");
    CRsAnZdrojeProstrObmenyPar rows;
    rows.Initialize();
    EXPECT_EQ(Read(rows, {u"varOP_ObmenaDo"_s, u"varOP_ObmenaDo_Pozn"_s, u"varOP_ExpirDo"_s}),
              (QStringList{u"40||jen poznámka|"_s, u"42|||31.12.2030"_s}));
}

// For resource 40 the receipt gives 5 at price 10, so 50. Transfers bring in 5 and take out 2, a
// net 3 costing 30. Of the two issues only the one on document 90 counts, since 89 is not in
// force. Resource 41 receives 4 but has no price, so its cost is 0.
TEST_P(StockItemVariantsTest, MovementsSumReceiptsIssuesAndTransfersOfDocumentsInForce)
{
    // Receipt, transfer out and in, an issue not in force and one of an internal reason.
    Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, JeStavAkt, KodDuvodu, DatEvidDokl) VALUES "
         "(86, 'G-ED-86', 1, 0, 'A', 1, {d '2024-01-10'}), (87, 'G-ED-87', 1, 3, 'A', NULL, {d '2024-02-10'}), "
         "(88, 'G-ED-88', 1, 3, 'A', NULL, {d '2024-02-11'}), (89, 'G-ED-89', 1, 1, 'N', NULL, {d '2024-03-10'}), "
         "(90, 'G-ED-90', 1, 1, 'A', 13, {d '2024-03-11'})"_s);
    Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) VALUES "
         "(1, 'G-EP-1', 1, 86, 40, 1, 5), (2, 'G-EP-2', 1, 87, 40, 0, 2), (3, 'G-EP-3', 1, 88, 40, 1, 5), "
         "(4, 'G-EP-4', 1, 89, 40, 0, 1), (5, 'G-EP-5', 1, 90, 40, 0, 1), (6, 'G-EP-6', 1, 86, 41, 1, 4)"_s);
    // The expected lines below give the key first and then these columns in this order.
    const QStringList columns = {u"varPOH_PrijemMno"_s,    u"varPOH_PrijemCena"_s, u"varPOH_VydejMno"_s,
                                 u"varPOH_VydejMnoNevn"_s, u"varPOH_PrevodMno"_s,  u"varPOH_PrevodCena"_s,
                                 u"varPOH_PrevodMnoNa"_s,  u"varPOH_PrevodMnoZ"_s, u"varPOH_PrevodCenaZNevn"_s};
    // Excluding reasons clears only the fourth value, since document 90 has reason 13; the total
    // issue stays 1. The start date is inclusive: from 11 February the transfer of that day stays,
    // the one of the day before drops out, and the net transfer rises from 3 to 5.
    const struct
    {
        const char* title;
        bool excludeReasons;
        CZyrDateTime from;
        QStringList rows;
    } cases[] = {
        {"every item",
         false,
         CZyrDateTime::NullDate(),
         {u"40|5.00000|50.00000|1.00000|1.00000|3.00000|30.00000|5.00000|2.00000|20.00000"_s,
          u"41|4.00000|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0"_s, u"42|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0"_s}},
        {"without internal reasons",
         true,
         CZyrDateTime::NullDate(),
         {u"40|5.00000|50.00000|1.00000|0.0|3.00000|30.00000|5.00000|2.00000|20.00000"_s,
          u"41|4.00000|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0"_s, u"42|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0"_s}},
        {"from February",
         false,
         CZyrDateTime(2024, 2, 11),
         {u"40|0.0|0.0|1.00000|1.00000|5.00000|50.00000|5.00000|0.0|0.0"_s, u"41|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0"_s,
          u"42|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        CRsAnZdrojeProstrObmenyParPohyby rows;
        rows.Initialize();
        rows.m_bExcludeReasons = c.excludeReasons;
        rows.m_PeriodFrom = c.from;
        EXPECT_EQ(Read(rows, columns), c.rows);
    }
}

// Needs no database, so it is a plain test outside the fixture. The codes run from -1 to 19 to
// cover the neighbours of each internal reason as well.
TEST(ClassifyReasonForMovementsTest, OnlyTheFourInternalReasonsCount)
{
    QList<long> internal;
    for (long code = -1; code < 20; ++code) {
        if (ClassifyReasonForMovements(code))
            internal << code;
    }
    EXPECT_EQ(internal, (QList<long>{3, 12, 13, 14}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockItemVariantsTest);

} // namespace ZYR_UNITY_ID
} // namespace
