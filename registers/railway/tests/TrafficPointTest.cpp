/*
 * Saves traffic points and checks what the record fills in or refuses by itself: the defaults of a
 * new point, the type flags derived from its qualification code, and the values that may not
 * repeat within a node. Results are read back with plain SQL, so the stored columns are compared
 * and not the members of the record. A refused save must also report the duplicate text and the
 * table's name.
 */
#include "framework/data/ZyrStrings.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/railway/infra/RsInfraDopravny.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class TrafficPointTest : public RegisterRecordsetTest
{
protected:
    // The loaded message is cut at its first percent sign, where the placeholders start. What
    // remains is the fixed opening, which can be searched for in m_strError whatever values were
    // filled in behind it.
    QString DuplicateText() const { return ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0); }
    static constexpr const char* kFlags = "JeVyhybna, JeZastavka, JeOdbocka, JeNakladiste, JeHradlo, JeHlaska, "
                                          "JeOdbVlecky, JeBodVlecky";
};

TEST_P(TrafficPointTest, ANewPointBelongsToTheOwnNodeWithTheDefaultAdministrationAndDistrict)
{
    ASSERT_TRUE(Save<CRsInfraDopravny>([](CRsInfraDopravny& r) {
        // The callback gets the new record before it is saved, so these two checks see the
        // defaults as they were set and not values read back from the database.
        EXPECT_EQ(r.m_strKodSpravy, u"54"_s);
        EXPECT_EQ(r.m_strKodObvodu, u"00"_s);
        r.m_strNazDopravny = u"Praha hl.n."_s;
    }));
    EXPECT_EQ(Rows(u"SELECT nUzlu, KodSpravy, KodObvodu FROM InfraDopravny"_s), QStringList{u"1|54|00"_s});
}

// The flags follow the code at every save, also over flags typed into the row.
TEST_P(TrafficPointTest, TheSavedFlagsFollowTheQualificationCode)
{
    const struct
    {
        QString code;
        QString flags;
    } cases[] = {
        {u"24"_s, u"N|A|A|A|N|N|N|N"_s}, {u"29"_s, u"N|N|A|N|N|N|A|A"_s},   {u"31"_s, u"N|N|N|N|A|N|N|N"_s},
        {u"81"_s, u"N|N|N|N|N|N|N|A"_s}, {QString(), u"N|N|N|N|N|N|N|N"_s}, {u"91"_s, u"N|N|N|N|N|N|N|N"_s},
    };
    // The first pass saves under key 0 and adds the row; later passes hand in the key of the
    // previous save and change that same row. The query below has no WHERE and expects a single
    // line, so a second row would fail it.
    long key = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        ASSERT_TRUE(Save<CRsInfraDopravny>(
            [&](CRsInfraDopravny& r) {
                r.m_strNazDopravny = u"Bod"_s;
                r.m_strKodKvalif = c.code;
                // Three flags are set to A by hand before each save to show that the code
                // overrides them. With code 81 all three come back as N and just the last flag,
                // JeBodVlecky, is A.
                for (QString* typed : {&r.m_strJeVyhybna, &r.m_strJeHlaska, &r.m_strJeOdbVlecky})
                    *typed = u"A"_s;
            },
            key))
            << m_strError.toStdString();
        key = m_nKey;
        EXPECT_EQ(Rows(u"SELECT %1 FROM InfraDopravny"_s.arg(QLatin1String(kFlags))), QStringList{c.flags});
    }
}

// Within a node a name (in any capitals), a tariff name, or an administration with district and
// a filled number are taken once; another node may repeat them.
TEST_P(TrafficPointTest, ASecondPointOfTheNodeWithTheSameNameOrNumberIsRefused)
{
    Exec(u"INSERT INTO InfraDopravny (nInfraDopravny, gInfraDopravny, nUzlu, NazDopravny, NazTarifni, KodSpravy, "
         "KodObvodu, IdeDopravny) VALUES (1, 'G-D-1', 1, 'Kolín', 'Kolín tarif', '54', '00', '123'), "
         "(2, 'G-D-2', 1, 'Bez čísla', NULL, '54', '00', NULL), "
         "(3, 'G-D-3', 2, 'Jinde', 'Jinde tarif', '54', '00', '777')"_s);
    // A refused row leaves its values free. 'Nový' appears in two refused cases, so the second of
    // them fails because of its number and not because of the name.
    const struct
    {
        const char* what;
        QString name;
        QString tariff;
        QString administration;
        QString number;
        bool saved;
    } cases[] = {
        {"same name", u"Kolín"_s, QString(), u"54"_s, QString(), false},
        {"same name in capitals", u"KOLÍN"_s, QString(), u"54"_s, QString(), false},
        {"same tariff name", u"Nový"_s, u"Kolín tarif"_s, u"54"_s, QString(), false},
        {"same administration, district and number", u"Nový"_s, QString(), u"54"_s, u"123"_s, false},
        {"same number of another administration", u"Nový 1"_s, QString(), u"55"_s, u"123"_s, true},
        {"empty number like another's", u"Nový 2"_s, QString(), u"54"_s, QString(), true},
        {"names of another node", u"Jinde"_s, u"Jinde tarif"_s, u"54"_s, u"777"_s, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool saved = Save<CRsInfraDopravny>([&](CRsInfraDopravny& r) {
            r.m_strNazDopravny = c.name;
            r.m_strNazTarifni = c.tariff;
            // The district is not set here, so the default 00 of a new point completes the
            // combination: 54, 00 and 123 meet the first inserted row, while 55, 00 and 123 do
            // not.
            r.m_strKodSpravy = c.administration;
            r.m_strIdeDopravny = c.number;
        });
        EXPECT_EQ(saved, c.saved) << m_strError.toStdString();
        if (!c.saved) {
            EXPECT_TRUE(m_strError.contains(DuplicateText())) << m_strError.toStdString();
            EXPECT_TRUE(m_strError.contains(u"InfraDopravny"_s)) << m_strError.toStdString();
        }
    }
    // Two points of node 1 were inserted and three of the seven cases were accepted, which makes
    // 5. A refused row that had been stored anyway would raise the count.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraDopravny WHERE nUzlu = 1"_s), QStringList{u"5"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrafficPointTest);

} // namespace ZYR_UNITY_ID
} // namespace
