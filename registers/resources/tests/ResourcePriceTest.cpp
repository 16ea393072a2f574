/*
 * Checks the price arithmetic and the derived display values of resource rows. The first test
 * feeds a table of entered values through RecalculatePrices on recordsets that are never opened,
 * then saves one row and reads it back to show that a save runs the same arithmetic. The second
 * test sets quantities, totals and a catalogue coefficient in memory and checks what
 * RecalculateFields derives from them.
 */
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class ResourcePriceTest : public RegisterRecordsetTest
{
};

TEST_P(ResourcePriceTest, ASaveRoundsThePricesAndComputesTheTotalsAndRegisterValues)
{
    // A case names the leading values; those it leaves out are empty.
    struct Values
    {
        // Both rows of a case fill this by position, so a member added or moved here shifts the
        // meaning of the whole table below.
        QString mnoStav{}, mnoUct{}, mnoDokl{}, mnoZepo{}, cenJednPresn{}, cenJedn{}, cenStavCelk{}, cenUctCelk{},
            cenDoklCelk{}, cenJednZepo{}, cenZepoCelk{};
    };
    struct Case
    {
        const char* what;
        Values entered;
        Values saved;
    };
    // In the first case the totals come from the precise price, not from the rounded one: 3 x
    // 12.345678901 gives 37.04, while 3 x 12.35 would give 37.05. With the unit price alone the
    // rounding comes first: 10.005 becomes 10.01, and 2 x 10.01 gives 20.02. A register total
    // divides back into a register price, 10 / 3 = 3.333333333. Without a register quantity there
    // is nothing to divide by, so the entered price 7 is emptied and the total stays.
    const Case cases[] = {
        {"the precise price gives the totals",
         {u"3"_s, u"2"_s, {}, {}, u"12.3456789012"_s, u"1"_s},
         {u"3"_s, u"2"_s, {}, {}, u"12.345678901"_s, u"12.35"_s, u"37.04"_s, u"24.69"_s, {}, u"12.345678901"_s, {}}},
        {"the unit price alone",
         {u"2"_s, {}, u"1"_s, {}, {}, u"10.005"_s},
         {u"2"_s, {}, u"1"_s, {}, {}, u"10.01"_s, u"20.02"_s, {}, u"10.01"_s, {}, {}}},
        {"no price empties the totals",
         {u"2"_s, u"2"_s, u"2"_s, {}, {}, {}, u"5"_s, u"5"_s, u"5"_s},
         {u"2"_s, u"2"_s, u"2"_s, {}, {}, {}, {}, {}, {}, {}, {}}},
        {"a register total of zero is taken from the precise price",
         {u"1"_s, {}, {}, u"4"_s, u"2.5"_s, {}, {}, {}, {}, {}, u"0.00"_s},
         {u"1"_s, {}, {}, u"4.00000"_s, u"2.500000000"_s, u"2.50"_s, u"2.50"_s, {}, {}, u"2.500000000"_s, u"10.00"_s}},
        {"a register total gives the register price",
         {{}, {}, {}, u"3"_s, u"1"_s, {}, {}, {}, {}, {}, u"10"_s},
         {{}, {}, {}, u"3.00000"_s, u"1.000000000"_s, u"1.00"_s, {}, {}, {}, u"3.333333333"_s, u"10.00"_s}},
        {"a register total without a register quantity",
         {{}, {}, {}, {}, u"1"_s, {}, {}, {}, {}, u"7"_s, u"10"_s},
         {{}, {}, {}, {}, u"1.000000000"_s, u"1.00"_s, {}, {}, {}, {}, u"10.00"_s}},
        {"the register price becomes the own price, totals and all",
         {u"2"_s, u"1"_s, {}, {}, {}, {}, {}, {}, {}, u"1.5"_s},
         {u"2"_s, u"1"_s, {}, {}, u"1.500000000"_s, u"1.50"_s, u"3.00"_s, u"1.50"_s, {}, u"1.5"_s, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRsAnZdrojeProstr r;
        const Values& in = c.entered;
        r.m_strMnoStav = in.mnoStav;
        r.m_strMnoUct = in.mnoUct;
        r.m_strMnoDokl = in.mnoDokl;
        r.m_strMnoZepo = in.mnoZepo;
        r.m_strCenJednPresn = in.cenJednPresn;
        r.m_strCenJedn = in.cenJedn;
        r.m_strCenStavCelk = in.cenStavCelk;
        r.m_strCenUctCelk = in.cenUctCelk;
        r.m_strCenDoklCelk = in.cenDoklCelk;
        r.m_strCenJednZepo = in.cenJednZepo;
        r.m_strCenZepoCelk = in.cenZepoCelk;
        r.RecalculatePrices();
        const Values& out = c.saved;
        // The three quantities before this one are inputs and are not compared. This one is,
        // because the calculation rewrites it with five decimals, 4 to 4.00000.
        EXPECT_EQ(r.m_strMnoZepo, out.mnoZepo);
        EXPECT_EQ(r.m_strCenJednPresn, out.cenJednPresn);
        EXPECT_EQ(r.m_strCenJedn, out.cenJedn);
        EXPECT_EQ(r.m_strCenStavCelk, out.cenStavCelk);
        EXPECT_EQ(r.m_strCenUctCelk, out.cenUctCelk);
        EXPECT_EQ(r.m_strCenDoklCelk, out.cenDoklCelk);
        EXPECT_EQ(r.m_strCenJednZepo, out.cenJednZepo);
        EXPECT_EQ(r.m_strCenZepoCelk, out.cenZepoCelk);
    }

    ASSERT_TRUE(Save<CRsAnZdrojeProstr>([](CRsAnZdrojeProstr& r) {
        r.m_strNazAnZdroje = u"Deky"_s;
        r.m_strMnoStav = u"3"_s;
        r.m_strCenJednPresn = u"12.3456789012"_s;
    }));
    // A missing row gives an empty string here, which splits into one part, so the size check
    // below also guards the two index accesses.
    const QStringList stored =
        Rows(u"SELECT CenJedn, CenStavCelk FROM AnZdroje WHERE nAnZdroje = %1"_s.arg(m_nKey)).value(0).split(u'|');
    ASSERT_EQ(stored.size(), 2);
    // Compared as numbers, so trailing zeros in the database's text make no difference.
    EXPECT_DOUBLE_EQ(stored[0].toDouble(), 12.35) << "saving recalculates";
    EXPECT_DOUBLE_EQ(stored[1].toDouble(), 37.04);
}

TEST_P(ResourcePriceTest, ARowShowsItsDifferencesAndUnitConversions)
{
    CRsAnZdrojeProstr r;
    // The coefficient is put straight into the lookup object, so no catalogue row has to exist.
    r.m_pProstr->m_strKoefMJMan = u"0.5"_s;
    r.m_strMnoStav = u"10"_s;
    r.m_strMnoUct = u"7.5"_s;
    r.m_strMnoStavPoz = u"4"_s;
    r.m_strMnoZepo = u"6"_s;
    r.m_strCenStavCelk = u"100"_s;
    r.m_strCenUctCelk = u"120.5"_s;
    r.RecalculateFields();
    EXPECT_EQ(r.m_varMnoRoz, u"2.50000"_s);
    // The register quantity minus m_strMnoUct: 6 - 7.5.
    EXPECT_EQ(r.m_varMnoRozZepo, u"-1.50000"_s);
    EXPECT_EQ(r.m_varCenRoz, u"-20.50"_s);
    // A difference with one side missing stays empty instead of counting the missing side as zero,
    // which would give -120.50.
    EXPECT_EQ(r.m_varCenRozZepo, QString()) << "no register total";
    EXPECT_EQ(r.m_varMnoStavPom, QString()) << "no auxiliary coefficient";
    EXPECT_EQ(r.m_varMnoStavPozPom, QString());
    // The quantity times the coefficient, 10 x 0.5; the next line does the same with 4.
    EXPECT_EQ(r.m_varMnoStavMan, u"5.00000"_s);
    EXPECT_EQ(r.m_varMnoStavPozMan, u"2.00000"_s);

    CRsAnZdrojeSily forces;
    forces.m_pProstr->m_strKoefMJMan = u"0.5"_s;
    forces.m_strMnoStav = u"10"_s;
    forces.RecalculateFields();
    EXPECT_EQ(forces.m_varMnoStavMan, QString()) << "only means convert by their catalogue item";
    EXPECT_EQ(forces.m_varNazChar, u"Kapacitní"_s);
}

// GoogleTest runs TEST_P cases only through an instantiation of their fixture.
ZYR_INSTANTIATE_DATABASE_TESTS(ResourcePriceTest);

} // namespace ZYR_UNITY_ID
} // namespace
