#include "app/core/testkit/RegisterRecordsetTest.h"
#include "framework/data/ZyrStrings.h"
#include "registers/resources/RsSkupiny.h"

using namespace Qt::StringLiterals;

namespace {

class GroupRecordsetTest : public RegisterRecordsetTest
{
protected:
    bool SaveGroup(const QString& ide, const QString& name, bool identifierKeyOnly = false)
    {
        return Save<CRsSkupiny>([&](CRsSkupiny& r) {
            if (identifierKeyOnly)
                r.SetIdentifierKeyOnly();
            r.m_strIdeSkupiny = ide;
            r.m_strNazSkupiny = name;
        });
    }
    QString Saved()
    {
        return Rows(u"SELECT IdeSkupiny, NazSkupiny FROM Skupiny WHERE nSkupiny = %1"_s.arg(m_nKey)).value(0);
    }
};

TEST_P(GroupRecordsetTest, AGroupWithoutIdentifierContinuesItsNodesNumberingAndIsNamedAfterIt)
{
    Exec(u"INSERT INTO Skupiny (nSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
         "(900, 1, 'KS0009', 'Povodně'), (901, 2, 'KS0500', 'Cizí')"_s);
    ASSERT_TRUE(SaveGroup({}, {})) << m_strError.toStdString();
    EXPECT_EQ(Saved(), u"KS0010|Skupina KS0010"_s);
    ASSERT_TRUE(SaveGroup({}, u"Požáry"_s));
    EXPECT_EQ(Saved(), u"KS0011|Požáry"_s);
    ASSERT_TRUE(SaveGroup(u"X"_s, {}));
    EXPECT_EQ(Saved(), u"X|Skupina X"_s);
}

TEST_P(GroupRecordsetTest, IdentifierAndNameAreUniqueWithinTheNode)
{
    Exec(u"INSERT INTO Skupiny (nSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
         "(900, 1, '001', 'Povodně'), (901, 2, '002', 'Požáry')"_s);
    EXPECT_FALSE(SaveGroup(u"001"_s, u"Jiná"_s));
    EXPECT_TRUE(m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)))
        << m_strError.toStdString();
    EXPECT_FALSE(SaveGroup(u"003"_s, u"Povodně"_s));
    EXPECT_TRUE(SaveGroup(u"003"_s, u"Povodně"_s, true)) << "the identifier alone is the key";
    EXPECT_TRUE(SaveGroup(u"002"_s, u"Požáry"_s)) << "another node";
}

TEST_P(GroupRecordsetTest, TheGroupFormCountsItsForcesMeansAndServices)
{
    Exec(u"INSERT INTO Skupiny (nSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES (900, 1, '001', 'Povodně')"_s);
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nSkupiny) VALUES "
         "(1, 1, 0, 'S1', 900), (2, 1, 0, 'S2', 900), (3, 1, 1, 'P1', 900), (4, 1, 0, 'S3', NULL), "
         "(5, 1, 4, 'M1', 900)"_s);
    for (const bool counts : {true, false}) {
        SCOPED_TRACE(counts);
        CRsSkupiny groups;
        groups.SetCalcResourceCounts(counts);
        groups.SetKeyFilter(900);
        ASSERT_TRUE(groups.Open() && !groups.IsEOF());
        EXPECT_EQ(groups.m_varMnoStavZdrojeSily, counts ? u"2"_s : QString());
        EXPECT_EQ(groups.m_varMnoStavZdrojeProstr, counts ? u"1"_s : QString());
        EXPECT_EQ(groups.m_varMnoStavZdrojeSluzby, counts ? u"0"_s : QString());
    }
    CRsSkupiny list;
    list.Initialize();
    list.SetMultiFetch(10, u"IdeSkupiny,NazSkupiny"_s);
    EXPECT_EQ(ListRows(list, {u"varNazIdeSkupiny"_s}), QStringList{u"Povodně (001)"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(GroupRecordsetTest);

} // namespace
