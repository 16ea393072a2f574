/*
 * Tests the uniqueness rules for functions and for the persons who hold them, and the indented
 * unit name that both recordsets show. The first two tests run tables of saves in order against
 * the same database, so a later case meets the rows of earlier ones, and then compare the whole
 * table. The last one reads the same rows with and without multi-row fetching and expects equal
 * text.
 */
#include "framework/data/ZyrStrings.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/testkit/PersonTests.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST_P(FunctionRecordsetTest, AFunctionsNameIsUniqueWithinItsUnit)
{
    // The second case is refused because of the first, while the same name in unit 21 is accepted.
    // Two functions without a name in one unit do not collide; the final query shows both names
    // stored as NULL.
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
        // Counted for refused cases too, so the refused second one leaves a gap: the stored codes
        // are 101, 103, 104 and 105.
        ++order;
        const bool saved = Save<CRsFunkce>([&](CRsFunkce& f) {
            f.m_nOrgStrukt = c.unit;
            f.m_strNazFunkce = QString::fromUtf8(c.name);
            f.m_nKodFunkce = 100 + order;
            f.m_nPorFunkce = order;
        });
        EXPECT_EQ(saved, c.saved) << order << ' ' << m_strError.toStdString();
        if (!c.saved) {
            // m_strDuplicate is the message only up to its first percent sign, so the values
            // filled in after it do not matter.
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
    // Person 30 may not get 41 as a second main function but may hold it as a plain one, and 30/40
    // is refused as a repeated pair although its flag differs. 31/41 with A shows that the main
    // function is limited per person, not per function. 32/42 with A fails on the pair alone,
    // since person 32 has no main function.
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

TEST_P(FunctionRecordsetTest, FunctionsAndTheirHoldersShowTheUnitIndentedByItsDepth)
{
    // Unit 20 has three numbered parts and unit 21 one. The two extra levels give the eight spaces
    // expected before Odbor A, four for each, and Odbor B gets none.
    Exec(u"UPDATE OrgStrukt SET WbsOrgStrukt = 'R.00001.00002.00003' WHERE nOrgStrukt = 20"_s);
    Exec(u"UPDATE OrgStrukt SET WbsOrgStrukt = 'R.00001' WHERE nOrgStrukt = 21"_s);
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, Prijmeni, nOrg, nUzlu) VALUES (30, 'P30', 'Novák', 10, 1)"_s);
    Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES "
         "(40, 'F40', 1, 20, 'Vedoucí'), (41, 'F41', 1, 21, 'Referent')"_s);
    // Links 50 and 51 follow the order of functions 40 and 41, so one expected list serves both
    // recordsets.
    Exec(u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce) VALUES "
         "(50, 'OF50', 1, 30, 40), (51, 'OF51', 1, 30, 41)"_s);
    const QStringList expected{u"        Odbor A"_s, u"Odbor B"_s};
    for (const bool bulk : {true, false}) {
        SCOPED_TRACE(bulk ? "bulk" : "plain");
        CRsFunkce functions;
        functions.Initialize();
        // Must come before Open, which joins only the lookups marked as used.
        functions.m_pOrgStrukt->SetUsed();
        // The indented text needs both the unit's name and its WBS code, so the bulk column list
        // names both.
        if (bulk)
            functions.SetMultiFetch(10, u"OrgStrukt.NazOrgStrukt,OrgStrukt.WbsOrgStrukt"_s);
        functions.SetSort(u"Funkce.nFunkce"_s);
        ASSERT_TRUE(functions.Open());
        QStringList shown;
        for (; !functions.IsEOF(); functions.MoveNextRow())
            shown << functions.m_varNazOrgStruktTree;
        EXPECT_EQ(shown, expected);

        CRsOsobyFunkce links;
        links.Initialize();
        if (bulk)
            links.SetMultiFetch(10, u"OsobyFunkce.nFunkce"_s);
        links.SetSort(u"OsobyFunkce.nOsobyFunkce"_s);
        ASSERT_TRUE(links.Open());
        EXPECT_TRUE(links.m_varNazOrgStruktTree.isEmpty()) << "without the function and its unit joined";
        // Closed so that the next Open runs a new query with the joins marked below.
        links.Close();
        // The unit is reached through the function, so both lookups have to be marked.
        links.m_pFunkce->SetUsed();
        links.m_pFunkce->m_pOrgStrukt->SetUsed();
        if (bulk)
            links.SetMultiFetch(10, u"OrgStrukt.NazOrgStrukt,OrgStrukt.WbsOrgStrukt"_s);
        ASSERT_TRUE(links.Open());
        // The list still holds the texts read from the functions.
        shown.clear();
        for (; !links.IsEOF(); links.MoveNextRow())
            shown << links.m_varNazOrgStruktTree;
        EXPECT_EQ(shown, expected);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(FunctionRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
