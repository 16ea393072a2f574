#include "framework/data/ZyrStrings.h"
#include "registers/persons/RsFunkce.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "app/core/testkit/RegisterRecordsetTest.h"

using namespace Qt::StringLiterals;

namespace {

class FunctionRecordsetTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (10, 'G-ORG-10', 1, 'Alfa', '001')"_s);
        Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt) VALUES "
             "(20, 'G-OS-20', 1, 10, 'Odbor A'), (21, 'G-OS-21', 1, 10, 'Odbor B')"_s);
    }
    const QString m_strDuplicate = ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0);
};

TEST_P(FunctionRecordsetTest, AFunctionsNameIsUniqueWithinItsUnit)
{
    const struct
    {
        long unit;
        const char* name;
        bool saved;
    } cases[] = {
        {20, "Vedoucí", true}, {20, "Vedoucí", false}, {21, "Vedoucí", true}, {20, "", true}, {20, "", true},
    };
    long order = 0;
    for (const auto& c : cases) {
        ++order;
        const bool saved = Save<CRsFunkce>([&](CRsFunkce& f) {
            f.m_nOrgStrukt = c.unit;
            f.m_strNazFunkce = QString::fromUtf8(c.name);
            f.m_nKodFunkce = 100 + order;
            f.m_nPorFunkce = order;
        });
        EXPECT_EQ(saved, c.saved) << order << ' ' << m_strError.toStdString();
        if (!c.saved) {
            EXPECT_TRUE(m_strError.contains(m_strDuplicate)) << m_strError.toStdString();
        }
    }
    EXPECT_EQ(Rows(u"SELECT nOrgStrukt, NazFunkce, KodFunkce, PorFunkce FROM Funkce ORDER BY PorFunkce"_s),
              (QStringList{u"20|Vedoucí|101|1"_s, u"21|Vedoucí|103|3"_s, u"20|<NULL>|104|4"_s, u"20|<NULL>|105|5"_s}));
}

TEST_P(FunctionRecordsetTest, APersonHoldsAFunctionOnceAndHasOneMainFunction)
{
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, Prijmeni, nOrg, nUzlu) VALUES "
         "(30, 'P30', 'Novák', 10, 1), (31, 'P31', 'Dvořák', 10, 1), (32, 'P32', 'Svoboda', 10, 1)"_s);
    Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES "
         "(40, 'F40', 1, 20, 'Vedoucí'), (41, 'F41', 1, 20, 'Zástupce'), (42, 'F42', 1, 21, 'Referent')"_s);
    const struct
    {
        long person;
        long function;
        const char* main;
        bool saved;
    } cases[] = {
        {30, 40, "A", true}, {30, 41, "A", false}, {30, 41, "N", true}, {30, 40, "N", false},
        {31, 41, "A", true}, {32, 40, "N", true},  {32, 42, "N", true}, {32, 42, "A", false},
    };
    for (const auto& c : cases) {
        const bool saved = Save<CRsOsobyFunkce>([&](CRsOsobyFunkce& l) {
            l.m_nOsoby = c.person;
            l.m_nFunkce = c.function;
            l.m_strJeHlavni = QString::fromLatin1(c.main);
        });
        EXPECT_EQ(saved, c.saved) << c.person << '/' << c.function << c.main << ' ' << m_strError.toStdString();
        if (!c.saved) {
            EXPECT_TRUE(m_strError.contains(m_strDuplicate)) << m_strError.toStdString();
        }
    }
    EXPECT_EQ(Rows(u"SELECT nOsoby, nFunkce, JeHlavni FROM OsobyFunkce ORDER BY nOsoby, nFunkce"_s),
              (QStringList{u"30|40|A"_s, u"30|41|N"_s, u"31|41|A"_s, u"32|40|N"_s, u"32|42|N"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(FunctionRecordsetTest);

} // namespace
