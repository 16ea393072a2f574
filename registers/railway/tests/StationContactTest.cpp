/*
 * Checks both sides of the link from a contact to its station. The station is inserted with plain
 * SQL and the contact goes through Save; a recordset then reads the contact back together with the
 * station's name from the joined lookup. A second contact names a station key that has no row and
 * has to be refused.
 */
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/railway/infra/RsInfraDopravny.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The contacts of a railway station.
using StationContactTest = RegisterRecordsetTest;

TEST_P(StationContactTest, AStationsContactJoinsItsStationAndNoContactNamesAMissingOne)
{
    Exec(u"INSERT INTO InfraDopravny (nInfraDopravny, gInfraDopravny, nUzlu, IdeDopravny, NazDopravny) "
         "VALUES (5, 'G-D-5', 1, '543215', 'Praha hl.n.')"_s);
    ASSERT_TRUE(Save<CRsSpoje>([](CRsSpoje& c) {
        c.m_nInfraDopravny = 5;
        c.m_strKodSpoje = u"972111222"_s;
    })) << m_strError.toStdString();
    CRsSpoje contact;
    contact.Initialize();
    contact.m_pInfraDopravny->SetUsed();
    // The station lookup is marked as used before the unused ones are dropped, because the check
    // below reads the station's name through it.
    contact.RemoveUnusedLookups();
    contact.SetFilter(u"Spoje.nInfraDopravny = 5"_s);
    ASSERT_TRUE(contact.Open() && !contact.IsEOF());
    EXPECT_EQ(contact.m_strKodSpoje, u"972111222"_s);
    EXPECT_EQ(static_cast<CRsInfraDopravny*>(contact.m_pInfraDopravny.get())->m_strNazDopravny, u"Praha hl.n."_s);
    contact.Close();

    // Key 5 is the one station inserted above, so key 6 points at nothing and the save must fail.
    // The count that follows must still be 1, the contact saved first.
    EXPECT_FALSE(Save<CRsSpoje>([](CRsSpoje& c) {
        c.m_nInfraDopravny = 6;
        c.m_strKodSpoje = u"972000000"_s;
    }));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje WHERE nInfraDopravny IS NOT NULL"_s), QStringList{u"1"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(StationContactTest);

} // namespace ZYR_UNITY_ID
} // namespace
