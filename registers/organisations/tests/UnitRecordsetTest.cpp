#include "framework/data/ZyrStrings.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "app/core/testkit/RegisterRecordsetTest.h"

using namespace Qt::StringLiterals;

namespace {

class UnitRecordsetTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (10, 'G-ORG-10', 1, 'Alfa', '001')"_s);
    }
    bool SaveUnit(const QString& name, long parent = 0, const QString& code = QString(), bool codeUnique = false)
    {
        return Save<CRsOrgStrukt>([&](CRsOrgStrukt& u) {
            u.SetAutoRootUnit(true);
            u.SetCodeUnique(codeUnique);
            u.m_nOrg = 10;
            u.m_strNazOrgStrukt = name;
            u.m_strIdeOrgStrukt = code;
            if (parent)
                u.m_nOrgStruktVys = parent;
        });
    }
};

TEST_P(UnitRecordsetTest, UnitsHangUnderTheirOrganisationsRootUnitAndAreNumberedByOutline)
{
    ASSERT_TRUE(SaveUnit(u"Odbor A"_s)) << m_strError.toStdString();
    const QStringList roots = Rows(u"SELECT nOrgStrukt, gOrgStrukt, WbsOrgStrukt, NazOrgStrukt FROM OrgStrukt "
                                   "WHERE nOrgStruktVys IS NULL"_s);
    ASSERT_EQ(roots.size(), 1);
    const QStringList root = roots[0].split(u'|');
    EXPECT_EQ(root[3], CRsOrgStrukt::kRootUnitName);
    EXPECT_EQ(root[2], root[1]) << "a root's outline is its own GUID";
    ASSERT_TRUE(SaveUnit(u"Odbor B"_s)) << "the second unit finds the same root";
    ASSERT_TRUE(SaveUnit(u"Odbor C"_s));
    const long third = m_nKey;
    ASSERT_TRUE(SaveUnit(u"Oddělení C1"_s, third));
    EXPECT_EQ(Rows(u"SELECT NazOrgStrukt, WbsOrgStrukt FROM OrgStrukt WHERE nOrgStruktVys IS NOT NULL "
                   "ORDER BY WbsOrgStrukt"_s),
              (QStringList{u"Odbor A|"_s + root[1] + u".00001"_s, u"Odbor B|"_s + root[1] + u".00002"_s,
                           u"Odbor C|"_s + root[1] + u".00003"_s, u"Oddělení C1|"_s + root[1] + u".00003.00001"_s}));
}

TEST_P(UnitRecordsetTest, AUnitsNameAndOnRequestItsCodeAreUniqueUnderOneParent)
{
    const QString duplicate = ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0);
    ASSERT_TRUE(SaveUnit(u"Odbor A"_s, 0, u"A1"_s));
    const long first = m_nKey;
    EXPECT_FALSE(SaveUnit(u"Odbor A"_s));
    EXPECT_TRUE(m_strError.contains(duplicate)) << m_strError.toStdString();
    EXPECT_TRUE(SaveUnit(u"Odbor A"_s, first)) << "the same name under another parent";
    EXPECT_TRUE(SaveUnit(u"Odbor X"_s, 0, u"A1"_s)) << "codes are compared only on request";
    EXPECT_FALSE(SaveUnit(u"Odbor Y"_s, 0, u"A1"_s, true));
    EXPECT_TRUE(SaveUnit(u"Odbor Z"_s, 0, QString(), true)) << "a unit without a code is not compared by code";
}

TEST_P(UnitRecordsetTest, WithoutAnOrganisationTheRootUnitRuleRefusesTheUnit)
{
    Save<CRsOrgStrukt>([](CRsOrgStrukt& u) {
        u.SetAutoRootUnit(true);
        u.m_strNazOrgStrukt = u"Sirotek"_s;
    });
    EXPECT_TRUE(Rows(u"SELECT NazOrgStrukt FROM OrgStrukt"_s).isEmpty()) << "neither the unit nor a root is written";
    EXPECT_TRUE(Save<CRsOrgStrukt>([](CRsOrgStrukt& u) { u.m_strNazOrgStrukt = u"Sirotek"_s; }))
        << "with the rule off it is saved without a parent";
    EXPECT_EQ(Rows(u"SELECT NazOrgStrukt FROM OrgStrukt"_s), QStringList{u"Sirotek"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(UnitRecordsetTest);

} // namespace
