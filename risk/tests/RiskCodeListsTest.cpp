#include "framework/data/ZyrStrings.h"
#include "framework/platform/db/DbException.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/codelists/RsKoefSkup.h"
#include "risk/codelists/RsMnoRok.h"
#include "risk/codelists/RsRizHodn.h"
#include "risk/consequences/RsDuslSkup.h"
#include "risk/places/RsRizMistaSkup.h"
#include "risk/threats/RsOhrozSkup.h"
#include "risk/threats/RsOhrozeni.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class RiskCodeListsTest : public RegisterRecordsetTest
{
public:
    // The cases' savers reach these through the fixture.
    using RegisterRecordsetTest::m_strError;
    using RegisterRecordsetTest::Save;

    bool IsDuplicateRefusal() const
    {
        return m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0));
    }
};

// Each code list by its name: a second row of the node with the name is refused, the name of
// another node's row is not.
TEST_P(RiskCodeListsTest, ANameIsUniqueWithinTheNodeNotAcrossNodes)
{
    const struct
    {
        const char* table;
        std::function<bool(RiskCodeListsTest&, const QString&)> save;
    } cases[] = {
        {"MnoRok",
         [](RiskCodeListsTest& t, const QString& name) {
             return t.Save<CRsMnoRok>([&](CRsMnoRok& r) {
                 r.m_strNazMnoRok = name;
                 r.m_strMnoRok = u"2"_s;
             });
         }},
        {"KoefDopad",
         [](RiskCodeListsTest& t, const QString& name) {
             return t.Save<CRsKoefDopadNasobici>([&](CRsKoefDopad& r) { r.m_strNazKoefDopad = name; });
         }},
        {"OhrozSkup",
         [](RiskCodeListsTest& t, const QString& name) {
             return t.Save<CRsOhrozSkup>([&](CRsOhrozSkup& r) { r.m_strNazOhrozSkup = name; });
         }},
        {"KoefSkup",
         [](RiskCodeListsTest& t, const QString& name) {
             return t.Save<CRsKoefSkup>([&](CRsKoefSkup& r) { r.m_strNazKoefSkup = name; });
         }},
        {"DuslSkup",
         [](RiskCodeListsTest& t, const QString& name) {
             return t.Save<CRsDuslSkup>([&](CRsDuslSkup& r) { r.m_strNazDuslSkup = name; });
         }},
        {"RizMistaSkup",
         [](RiskCodeListsTest& t, const QString& name) {
             return t.Save<CRsRizMistaSkup>([&](CRsRizMistaSkup& r) { r.m_strNazRizMistaSkup = name; });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        // Rows of another node come from its data exchange, never from this installation's saves.
        Exec(u"INSERT INTO "_s + table + u" (n"_s + table + u", nUzlu, Naz"_s + table +
             u") VALUES (900, 2, 'Jinde')"_s);
        EXPECT_TRUE(c.save(*this, u"Jinde"_s)) << "the name of another node's row";
        EXPECT_TRUE(c.save(*this, u"Vlastní"_s));
        EXPECT_FALSE(c.save(*this, u"Vlastní"_s)) << "the name twice in the node";
        EXPECT_TRUE(IsDuplicateRefusal()) << m_strError.toStdString();
        EXPECT_EQ(Rows(u"SELECT nUzlu, Naz"_s + table + u" FROM "_s + table + u" ORDER BY nUzlu, Naz"_s + table),
                  (QStringList{u"1|Jinde"_s, u"1|Vlastní"_s, u"2|Jinde"_s}));
    }
}

// Two bands of a node are one when their yearly thresholds have the same integer part, as the C
// library reads the text; a threshold without one (0 or below 1) never collides. A refusal names the
// threshold's field with the integer part, never the expression that compares it.
TEST_P(RiskCodeListsTest, ARiskBandIsUniqueByTheIntegerPartOfItsYearlyThreshold)
{
    Exec(u"INSERT INTO RizHodn (nRizHodn, nUzlu, UrovRizRokVetsi) VALUES (900, 2, 20)"_s);
    const auto band = [this](const char* yearly) {
        return Save<CRsRizHodn>([&](CRsRizHodn& r) {
            r.SetColumnCaption(u"UrovRizRokVetsi"_s, u"Úroveň rizika roční >"_s);
            r.m_strUrovRizRokVetsi = QString::fromLatin1(yearly);
            r.SetFieldNull(&r.m_strUrovRizRokVetsi, r.m_strUrovRizRokVetsi.isEmpty());
            r.m_strTextRizOhrozDusl = QString::fromLatin1(yearly);
        });
    };
    const struct
    {
        const char* yearly;
        bool saved;
    } cases[] = {
        {"10.2", true}, {"10.7", false}, {"10", false}, {"11", true}, {"20", true}, {"0", true}, {"0.4", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yearly);
        EXPECT_EQ(band(c.yearly), c.saved) << m_strError.toStdString();
        if (!c.saved) {
            EXPECT_TRUE(IsDuplicateRefusal()) << m_strError.toStdString();
            EXPECT_TRUE(m_strError.endsWith(u"podmínce: \"Úroveň rizika roční > = 10\"."_s))
                << m_strError.toStdString();
        }
    }
    EXPECT_EQ(Rows(u"SELECT TextRizOhrozDusl FROM RizHodn WHERE nUzlu = 1 ORDER BY nRizHodn"_s),
              (QStringList{u"10.2"_s, u"11"_s, u"20"_s, u"0"_s, u"0.4"_s}));
}

// The thresholds as the band's form converts them, with 365.243 days a year.
TEST(RiskBandThresholds, TheCounterpartIsConvertedFromTheRoundedValueAndRoundedWhenWritten)
{
    EXPECT_EQ(CRsRizHodn::DaysPerYear(), 365.243);
    const struct
    {
        const char* typed;
        bool yearly;
        const char* counterpart;
    } cases[] = {
        {"1", true, "0.003"},       {"365.243", true, "0.999"}, {"1.5", true, "0.005"}, {"1", false, "365"},
        {"0.0014", false, "0"},     {"0.0016", false, "1"},     {"", true, ""},         {"", false, ""},
        {"3652.43", true, "9.999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.yearly ? " per year" : " per day"));
        // Typed as the user's notation writes the number.
        CZyrNumber typed(9);
        typed.SetText(QString::fromLatin1(c.typed));
        EXPECT_EQ(CRsRizHodn::CounterpartThreshold(typed.Format(true), c.yearly), QString::fromLatin1(c.counterpart));
    }
}

// A new coefficient takes the kind of its recordset and the factor 1; the plain recordset leaves
// the kind to the user.
TEST_P(RiskCodeListsTest, ANewCoefficientTakesItsRecordsetsKindAndTheFactorOne)
{
    EXPECT_TRUE(Save<CRsKoefDopadDelici>([](CRsKoefDopad& r) { r.m_strNazKoefDopad = u"Dělící"_s; }));
    EXPECT_TRUE(Save<CRsKoefDopadNasobici>([](CRsKoefDopad& r) { r.m_strNazKoefDopad = u"Násobící"_s; }));
    EXPECT_TRUE(Save<CRsKoefDopad>([](CRsKoefDopad& r) { r.m_strNazKoefDopad = u"Bez typu"_s; }));
    EXPECT_TRUE(Save<CRsKoefDopad>([](CRsKoefDopad& r) {
        r.m_strNazKoefDopad = u"Zadaný"_s;
        r.m_strKoefDopad = u"2.5"_s;
    }));
    EXPECT_EQ(Rows(u"SELECT NazKoefDopad, KodKoefDopad FROM KoefDopad ORDER BY nKoefDopad"_s),
              (QStringList{u"Dělící|1"_s, u"Násobící|0"_s, u"Bez typu|<NULL>"_s, u"Zadaný|<NULL>"_s}));
    CRsKoefDopad stored(&ZyrDb());
    stored.SetOrderBy(u"nKoefDopad"_s);
    ASSERT_TRUE(stored.Open());
    QStringList factors;
    for (; !stored.IsEOF(); stored.MoveNext())
        factors << stored.m_strKoefDopad;
    EXPECT_EQ(factors, (QStringList{u"1"_s, u"1"_s, u"1"_s, u"2.5"_s}));
}

// Each kind recordset lists only its kind, also under the alias a threat joins it by; the kind's
// text follows the row, empty for a row without kind.
TEST_P(RiskCodeListsTest, EachKindListsItsRowsUnderItsSourceNameWithTheKindsText)
{
    Exec(u"INSERT INTO KoefDopad (nKoefDopad, nUzlu, NazKoefDopad, KodKoefDopad, KoefDopad) "
         "VALUES (1, 1, 'Dvojnásobek', 0, 2), (2, 1, 'Čtvrtina', 1, 4), (3, 1, 'Bez typu', NULL, 3)"_s);
    const auto list = [](CRsKoefDopad& set) {
        set.Initialize();
        set.SetMultiFetch(10, set.GetSourceName() + u".KodKoefDopad, NazKoefDopad"_s);
        set.SetOrderBy(set.GetSourceName() + u".nKoefDopad"_s);
        EXPECT_TRUE(set.Open());
        QStringList rows;
        for (; set.IsOpen() && !set.IsEOF(); set.MoveNextRow())
            rows << set.GetFieldTextByName(u"NazKoefDopad"_s) + u'|' + set.m_varNazKodKoefDopad;
        return rows;
    };
    CRsKoefDopad all(&ZyrDb());
    EXPECT_EQ(list(all), (QStringList{u"Dvojnásobek|Násobící"_s, u"Čtvrtina|Dělící"_s, u"Bez typu|"_s}));
    CRsKoefDopadNasobici multiplying(&ZyrDb());
    multiplying.SetSourceName(u"KoefDopadNas"_s);
    EXPECT_EQ(list(multiplying), QStringList{u"Dvojnásobek|Násobící"_s});
    CRsKoefDopadDelici dividing(&ZyrDb());
    EXPECT_EQ(list(dividing), QStringList{u"Čtvrtina|Dělící"_s});

    // A threat joins both kinds: each kind's condition names its own alias.
    Exec(u"INSERT INTO Ohrozeni (nOhrozeni, nUzlu, nKoefDopadNas, nKoefDopadDel) VALUES (1, 1, 1, 2), (2, 1, 2, 2)"_s);
    CRsOhrozeni threats(&ZyrDb());
    threats.Initialize();
    threats.m_pKoefDopadNas->SetUsed();
    threats.m_pKoefDopadDel->SetUsed();
    threats.SetMultiFetch(10, u"KoefDopadNas.NazKoefDopad, KoefDopadDel.NazKoefDopad"_s);
    threats.AddFilter(threats.m_pKoefDopadNas->GetBaseFilter());
    threats.AddFilter(threats.m_pKoefDopadDel->GetBaseFilter());
    ASSERT_TRUE(threats.Open()) << Product().m_messages.Texts().join(u"\n"_s).toStdString();
    QStringList rows;
    for (; !threats.IsEOF(); threats.MoveNextRow())
        rows << threats.GetFieldText(0) + u'|' + threats.GetFieldText(1) + u'|' + threats.GetFieldText(2);
    EXPECT_EQ(rows, QStringList{u"1|Dvojnásobek|Čtvrtina"_s});
}

// A group saved without an order takes the highest order of its node plus 1, gaps kept; a typed
// order stays as typed; the recordset's own base filter is back after the save.
TEST_P(RiskCodeListsTest, AGroupWithoutAnOrderIsNumberedAfterTheHighestOfItsNode)
{
    const auto save = [this](const char* name, long order) {
        return Save<CRsOhrozSkup>([&](CRsOhrozSkup& r) {
            r.m_strNazOhrozSkup = QString::fromUtf8(name);
            if (order)
                r.m_nPorOhrozSkup = order;
        });
    };
    ASSERT_TRUE(save("První", 0));
    Exec(u"INSERT INTO OhrozSkup (nOhrozSkup, nUzlu, NazOhrozSkup, PorOhrozSkup) VALUES (900, 2, 'Jinde', 50)"_s);
    ASSERT_TRUE(save("Pátá", 5));
    ASSERT_TRUE(save("Další", 0));
    ASSERT_TRUE(save("Také pátá", 5));
    EXPECT_EQ(Rows(u"SELECT NazOhrozSkup, PorOhrozSkup FROM OhrozSkup WHERE nUzlu = 1 ORDER BY nOhrozSkup"_s),
              (QStringList{u"První|1"_s, u"Pátá|5"_s, u"Další|6"_s, u"Také pátá|5"_s}));

    CRsOhrozSkup groups(&ZyrDb());
    groups.SetBaseFilter(u"PorOhrozSkup < 100"_s);
    ASSERT_TRUE(groups.Open());
    groups.AddNew();
    groups.m_strNazOhrozSkup = u"Poslední"_s;
    ASSERT_TRUE(groups.Update());
    EXPECT_EQ(groups.GetBaseFilter(), u"PorOhrozSkup < 100"_s);
    EXPECT_EQ(Rows(u"SELECT PorOhrozSkup FROM OhrozSkup WHERE NazOhrozSkup = 'Poslední'"_s), QStringList{u"7"_s});
}

// The four group lists number themselves per node, each in its own order column.
TEST_P(RiskCodeListsTest, EveryGroupListNumbersItsFirstGroupsOfANodeFromOne)
{
    Exec(u"INSERT INTO KoefSkup (nKoefSkup, nUzlu, NazKoefSkup, PorKoefSkup) VALUES (900, 2, 'Jinde', 9)"_s);
    for (const char* name : {"A", "B"}) {
        EXPECT_TRUE(Save<CRsKoefSkup>([&](CRsKoefSkup& r) { r.m_strNazKoefSkup = QString::fromLatin1(name); }));
        EXPECT_TRUE(Save<CRsDuslSkup>([&](CRsDuslSkup& r) { r.m_strNazDuslSkup = QString::fromLatin1(name); }));
        EXPECT_TRUE(
            Save<CRsRizMistaSkup>([&](CRsRizMistaSkup& r) { r.m_strNazRizMistaSkup = QString::fromLatin1(name); }));
    }
    for (const char* table : {"KoefSkup", "DuslSkup", "RizMistaSkup"}) {
        const QString t = QString::fromLatin1(table);
        EXPECT_EQ(Rows(u"SELECT Naz"_s + t + u", Por"_s + t + u" FROM "_s + t + u" WHERE nUzlu = 1 ORDER BY Naz"_s + t),
                  (QStringList{u"A|1"_s, u"B|2"_s}))
            << table;
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(RiskCodeListsTest);

} // namespace ZYR_UNITY_ID
} // namespace
