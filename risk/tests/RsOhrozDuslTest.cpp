/*
 * Checks how a threat's yearly frequency becomes a probability, how coefficients turn the impact
 * of a consequence into its computed impact, and how the two combine into the risk. The fixture
 * seeds coefficients and consequences. The first two tests add threats by SQL and read them
 * through the recordsets, while the last one fills the fields in memory and opens nothing. The
 * inputs must be in the record before a compute method is called, and the risk also needs the
 * computed impact to be there already.
 */
#include "risk/threats/RsOhrozDusl.h"

#include "framework/util/NumberText.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/testkit/ProductTestSupport.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/threats/RsOhrozeni.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The threat tables, with the registers' tables a threat refers to, and the coefficients:
// multiplying 2 (of group 5), 0.3333 and one without a value; dividing 4 and 0. Of the
// consequences only "Povodeň" has an average impact, 12.
class RsOhrozDuslTest : public SeededProductTest
{
protected:
    void SetUp() override
    {
        SeededProductTest::SetUp();
        // A skip or a fatal failure in the base SetUp ends only that function, so it has to be
        // checked here before any SQL runs.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO KoefSkup (nKoefSkup, gKoefSkup, NazKoefSkup) VALUES (5, 'S5', 'Pátá')"_s);
        Exec(u"INSERT INTO KoefDopad (nKoefDopad, gKoefDopad, NazKoefDopad, KodKoefDopad, KoefDopad, nKoefSkup) "
             "VALUES (1, 'K1', 'Dvojnásobek', 0, 2, 5), (2, 'K2', 'Čtvrtina', 1, 4, NULL), "
             "(3, 'K3', 'Třetina', 0, 0.3333, NULL), (4, 'K4', 'Nula', 1, 0, NULL), "
             "(5, 'K5', 'Bez hodnoty', 0, NULL, NULL)"_s);
        Exec(u"INSERT INTO Dusledky (nDusledku, gDusledku, NazDusledku, DopadPrum) "
             "VALUES (1, 'D1', 'Požár', NULL), (2, 'D2', 'Povodeň', 12)"_s);
    }
};

// The probability at the column's scale, also as the database keeps it.
TEST_P(RsOhrozDuslTest, TheProbabilityIsTheYearlyFrequencyPerDayAndAtMostOne)
{
    Product().TestCore().TestParam().m_nOwnNode = 1;
    Exec(u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, PravdOhrozeni, nUzlu) VALUES (1, 'T1', 0.5, 1)"_s);
    const struct
    {
        QString frequency;
        // The frequency is divided by 365.243 and capped: 1 / 365.243 = 0.002737903259, while 730
        // would give almost 2 and is cut to 1. No frequency gives no probability, not 0.
        QString probability;
    } cases[] = {
        {u"365.243"_s, u"1.000000000000"_s}, {u"730"_s, u"1.000000000000"_s},     {u"1"_s, u"0.002737903259"_s},
        {u"0.5"_s, u"0.001368951629"_s},     {u"3652.43"_s, u"1.000000000000"_s}, {QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency.toStdString());
        CRsOhrozeni threat(&ZyrDb());
        // The cases share one row, so each starts from the probability stored by the one before.
        // The last, empty case follows a stored 1 and passes only if the NULL is really written.
        threat.SetFilter(u"nOhrozeni = 1"_s);
        ASSERT_TRUE(threat.Open());
        threat.Edit();
        threat.m_strMnoRok = c.frequency;
        threat.SetFieldNull(&threat.m_strMnoRok, c.frequency.isEmpty());
        threat.ComputePravdOhrozeni();
        EXPECT_EQ(threat.m_strPravdOhrozeni, c.probability);
        ASSERT_TRUE(threat.Update());
        threat.Close();
        const QString stored = Rows(u"SELECT PravdOhrozeni FROM Ohrozeni WHERE nOhrozeni = 1"_s).value(0);
        // The database may return the number with other decimals, so it is rounded to 12 places
        // first. A NULL is read as the text "<NULL>" and has nothing to round.
        EXPECT_EQ(c.probability.isEmpty() ? stored : RoundNumberText(stored, 12),
                  c.probability.isEmpty() ? u"<NULL>"_s : c.probability);
    }
}

// Each threat consequence as the framework reads it with the threat's and its own coefficients
// and its consequence joined.
TEST_P(RsOhrozDuslTest, TheComputedImpactAppliesTheChosenCoefficientsInTurn)
{
    const struct
    {
        // Each string fills two columns of the INSERT through one placeholder, so it must hold
        // exactly two values.
        const char* threatCoefficients; // multiplying, dividing
        const char* rowCoefficients;
        long consequence;
        const char* impact;
        const char* throughThreats;
        // In order: 10 × 2 / 4 = 5; a divisor of 0 is passed over, so 1 × 0.3333 gives 0.333 and
        // 10 stays 10.000; without coefficients the impact's text is taken unchanged; the average
        // 12 replaces the impact 3 and gives 12 × 2 = 24; a coefficient without a value counts as
        // none; a missing impact stays empty whatever the coefficients.
        QString computed; // "=" : the impact's own text
        QString average;
        // The impact field after the call. It changes only where the average takes its place, 3
        // becoming 12; a missing impact reads as 0.
        double impactAfter;
    } cases[] = {
        {"1, NULL", "NULL, 2", 1, "10", "'N'", u"5.000"_s, u"N"_s, 10},
        {"NULL, 4", "3, NULL", 1, "1", "'N'", u"0.333"_s, u"N"_s, 1},
        {"NULL, 4", "NULL, NULL", 1, "10", "'N'", u"10.000"_s, u"N"_s, 10},
        {"NULL, NULL", "NULL, NULL", 1, "7.5", "'N'", u"="_s, u"N"_s, 7.5},
        {"1, NULL", "NULL, NULL", 2, "3", "'A'", u"24.000"_s, u"A"_s, 12},
        {"NULL, NULL", "5, NULL", 1, "10", "NULL", u"="_s, u"N"_s, 10},
        {"1, 2", "3, 4", 1, "NULL", "'N'", QString(), u"N"_s, 0},
    };
    // One number is the key of both the threat and its consequence, so case n is row n. The sort
    // by nOhrozDusl keeps the rows in step with the cases when they are read back.
    long key = 1;
    for (const auto& c : cases) {
        Exec(u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nKoefDopadNas, nKoefDopadDel) VALUES (%1, 'T%1', %2)"_s
                 .arg(key)
                 .arg(QLatin1String(c.threatCoefficients)));
        Exec(u"INSERT INTO OhrozDusl (nOhrozDusl, gOhrozDusl, nOhrozeni, nDusledku, Dopad, JeCalcDuslNasl, "
             "nKoefDopadNas, nKoefDopadDel) VALUES (%1, 'R%1', %1, %2, %3, %4, %5)"_s.arg(key)
                 .arg(c.consequence)
                 .arg(QLatin1String(c.impact), QLatin1String(c.throughThreats), QLatin1String(c.rowCoefficients)));
        ++key;
    }
    CRsOhrozDusl rows(&ZyrDb());
    rows.Initialize();
    // The lookups are marked before Open, on the consequence and one level deeper on its threat,
    // because RecalcImpact takes the coefficients and the average impact from them.
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{rows.m_pOhrozeni, rows.m_pDusledky,
                                                                       rows.m_pKoefDopadNas, rows.m_pKoefDopadDel})
        lookup->SetUsed();
    rows.m_pOhrozeni->Initialize();
    rows.m_pOhrozeni->m_pKoefDopadNas->SetUsed();
    rows.m_pOhrozeni->m_pKoefDopadDel->SetUsed();
    rows.SetSort(u"nOhrozDusl"_s);
    ASSERT_TRUE(rows.Open());
    for (const auto& c : cases) {
        ASSERT_FALSE(rows.IsEOF());
        SCOPED_TRACE(rows.m_nOhrozDusl);
        rows.RecalcImpact();
        EXPECT_EQ(rows.m_strDopadVyp, c.computed == u"=" ? rows.m_strDopad : c.computed);
        EXPECT_EQ(rows.m_strJeDopadPrum, c.average);
        EXPECT_DOUBLE_EQ(StringToDouble(rows.m_strDopad), c.impactAfter);
        rows.MoveNextRow();
    }
}

// On the threat's form the consequence is a sub-record of the threat: the threat there, not the
// joined one, gives its coefficients and its probability.
TEST_P(RsOhrozDuslTest, AConsequenceOnTheThreatsFormTakesItsThreatFromTheForm)
{
    CRsOhrozeni threat(&ZyrDb());
    auto* list = threat.AddChild(u"nOhrozeni"_s, u"OhrozDusl_nOhrozeni_Mf"_s, std::make_unique<CRsOhrozDusl>(&ZyrDb()));
    auto* row = threat.AddSubRecord(list, std::make_unique<CRsOhrozDusl>(&ZyrDb()), &threat.m_nOhrozeni, 7193);
    CRsOhrozDusl alone(&ZyrDb());
    EXPECT_EQ(row->GetOwnerThreat(), &threat);
    EXPECT_EQ(threat.GetFormConsequence(), row);
    EXPECT_EQ(ThreatFormConsequence(&threat), row);
    EXPECT_EQ(ThreatFormConsequence(row), row);
    EXPECT_EQ(alone.GetOwnerThreat(), nullptr);
    EXPECT_EQ(ThreatFormConsequence(&alone), nullptr);
    // Being attached to the threat as a list is not enough; only the sub-record answers with the
    // threat as its owner.
    EXPECT_EQ(list->GetOwnerThreat(), nullptr);

    // The form's threat multiplies by 2, so 500 must give 1000. Following the joined threat
    // instead would give 500 / 4 = 125.
    threat.m_pKoefDopadNas->m_nKoefDopad = 1;
    threat.m_pKoefDopadNas->m_strKoefDopad = u"2"_s;
    // The joined threat of the row would divide by 4.
    row->m_pOhrozeni->m_pKoefDopadDel->m_nKoefDopad = 2;
    row->m_pOhrozeni->m_pKoefDopadDel->m_strKoefDopad = u"4"_s;
    const struct
    {
        QString probability;
        QString impact;
        QString computed;
        // Probability times computed impact: 0.003 × 1000 = 3, and 0.002737903259 × 10 rounds to
        // 0.027. If either is missing the risk is empty, though the impact is still computed
        // without a probability.
        QString risk;
    } cases[] = {
        {u"0.003"_s, u"500"_s, u"1000.000"_s, u"3"_s},
        {u"0.002737903259"_s, u"5"_s, u"10.000"_s, u"0.027"_s},
        {QString(), u"500"_s, u"1000.000"_s, QString()},
        {u"0.003"_s, QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        threat.m_strPravdOhrozeni = c.probability;
        row->m_strDopad = c.impact;
        row->RecalcImpact();
        // The risk is built on the computed impact, so this has to follow RecalcImpact; called
        // first, it would work with the value of the previous case.
        row->CalculateFields();
        EXPECT_EQ(row->m_strDopadVyp, c.computed);
        CZyrNumber risk(3);
        risk.SetText(c.risk);
        EXPECT_EQ(row->m_varMiraRizika, risk.Format()) << c.impact.toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(RsOhrozDuslTest);

} // namespace ZYR_UNITY_ID
} // namespace
