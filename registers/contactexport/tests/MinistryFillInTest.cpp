/*
 * Runs the ministry's internal commands against seeded tables and compares the rows before and
 * after. The first fixture gives node 1 a ministry, another organisation and a contact group with
 * one old member, which the tests rebuild, try to rebuild under a database fault, or leave alone
 * because the ministry is not found. The second fixture adds node 2, whose person, functions and
 * addresses are to reach node 1. The expectations name the seeded keys, so a changed key or
 * identifier has to be followed through all tests.
 */
#include "framework/platform/db/DbFaultInjection.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/contactexport/TrInterniQBVBudSpoj.h"
#include "registers/contactexport/TrInterniQBVSkupina.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class MinistryFillInTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that call, so it has to
        // be asked for here before any insert runs.
        if (IsSkipped() || HasFatalFailure())
            return;
        Product().m_bCommandLine = true;
        // Organisations 10 and 12 bear the same name in nodes 1 and 2, so a search by name alone
        // would be ambiguous. Organisation 11 supplies a person who must stay out of the group.
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES "
             "(10, 'G-O-10', 1, 'Resort Bravo', 'QBV01'), (11, 'G-O-11', 1, 'Hasiči', 'HZS'), "
             "(12, 'G-O-12', 2, 'Resort Bravo', 'QBV02')"_s);
        Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, IdeOrgStrukt) VALUES "
             "(20, 'G-U-20', 1, 10, 'Odbor krizového řízení', '0301'), (21, 'G-U-21', 1, 10, 'Kancelář', '0100'), "
             "(22, 'G-U-22', 1, 11, 'Ředitelství', '0001')"_s);
        Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES "
             "(30, 'G-F-30', 1, 20, 'ředitel odboru'), (31, 'G-F-31', 1, 21, 'sekretářka'), "
             "(32, 'G-F-32', 1, 21, 'referent'), (33, 'G-F-33', 1, 22, 'ředitel')"_s);
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Jmeno, Prijmeni) VALUES "
             "(40, 'G-P-40', 1, 10, '1', 'Jan', 'Novák'), (41, 'G-P-41', 1, 10, '2', 'Eva', 'Svobodová'), "
             "(42, 'G-P-42', 1, 10, '3', 'Petr', 'Malý'), (43, 'G-P-43', 1, 10, '4', 'Ota', 'Vedlejší'), "
             "(44, 'G-P-44', 1, 11, '5', 'Karel', 'Cizí')"_s);
        // Only main functions of the ministry's persons count.
        Exec(u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce, JeHlavni) VALUES "
             "(50, 'G-OF-50', 1, 40, 30, 'A'), (51, 'G-OF-51', 1, 41, 31, 'A'), (52, 'G-OF-52', 1, 42, 32, 'A'), "
             "(53, 'G-OF-53', 1, 43, 30, 'N'), (54, 'G-OF-54', 1, 44, 33, 'A')"_s);
        // The group as an earlier run left it.
        Exec(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
             "(60, 'G-S-60', 1, 'DUL_KONT', 'Důležité kontakty')"_s);
        // The old member points at person 42, who is not in the expected group, so a rebuild that
        // only added rows would be noticed.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nSkupiny, "
             "nOsoby, PorSkupiny) VALUES (70, 'G-A-70', 1, 0, 'DK001', 'Důležité kontakty 001', 60, 42, 1)"_s);
    }
    // Gives one text per member with the columns parted by a bar. The inner join makes the list
    // empty when the group itself is missing.
    QStringList Group()
    {
        return Rows(u"SELECT IdeAnZdroje, NazAnZdroje, PorSkupiny, nOsoby, nOrg, nOrgStrukt, nFunkce, MnoStav, "
                    "KodTypu, AnZdroje.nUzlu FROM AnZdroje JOIN Skupiny ON Skupiny.nSkupiny = AnZdroje.nSkupiny "
                    "WHERE IdeSkupiny = 'DUL_KONT' ORDER BY PorSkupiny"_s);
    }
};

TEST_P(MinistryFillInTest, TheImportantContactsGroupIsRebuiltFromTheMinistrysMainFunctionsOnEveryRun)
{
    // Person 41 of unit 0100 stands before person 40 of unit 0301, although 40 is the lower key.
    // Person 42 is left out in spite of a main function, 43 because the function is not a main
    // one, and 44 as a member of the other organisation.
    const QStringList expected{u"DK001|Důležité kontakty 001|1|41|10|21|31|1|0|1"_s,
                               u"DK002|Důležité kontakty 002|2|40|10|20|30|1|0|1"_s};
    // The second pass starts from the group the first one wrote, so doubled members or numbering
    // that runs on past DK002 would show.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        CTrInterniQBVSpojZvl command;
        ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
        QStringList group = Group();
        // MnoStav can read as 1.00000, so a row ending in 31|1.00000|0|1 is brought to 31|1|0|1
        // before the comparison.
        for (QString& row : group)
            row.replace(u"|1.00000|"_s, u"|1|"_s);
        EXPECT_EQ(group, expected);
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Skupiny WHERE IdeSkupiny = 'DUL_KONT'"_s), QStringList{u"1"_s});
        // DK001 exists again but key 70 does not: the old row is replaced, not updated.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnZdroje WHERE nAnZdroje = 70"_s), QStringList{u"0"_s});
    }
}

TEST_P(MinistryFillInTest, AFailureWhileAddingAMemberLeavesThePreviousGroup)
{
    const QStringList before = Group();
    // With one member present, the comparison at the end cannot pass on two empty lists.
    ASSERT_EQ(before.size(), 1);
    {
        // The fault hits the insert of a member, so anything done to the old group before that
        // point has to be undone. The block destroys the command and the fault object before the
        // group is read again.
        CDbFaultInjection fault(u"INSERT INTO AnZdroje"_s, u"HY000"_s);
        CTrInterniQBVSpojZvl command;
        EXPECT_FALSE(command.Execute());
        EXPECT_TRUE(command.GetErrorText().contains(u"INSERT INTO AnZdroje"_s)) << command.GetErrorText().toStdString();
    }
    EXPECT_EQ(Group(), before);
}

TEST_P(MinistryFillInTest, WithoutTheMinistryInNode1NothingChanges)
{
    // Organisation 12 of node 2 keeps the name, so the refusal also shows that the search is bound
    // to node 1.
    Exec(u"UPDATE Org SET NazOrg = 'Resort Alfa' WHERE nOrg = 10"_s);
    const QStringList before = Group();
    CTrInterniQBVSpoj030 command;
    EXPECT_FALSE(command.Execute());
    EXPECT_EQ(command.GetErrorText(), u"Nebylo nalezeno Resort Bravo v Org !"_s);
    EXPECT_EQ(Group(), before);
}

class MinistryTransferTest : public MinistryFillInTest
{
protected:
    void SetUp() override
    {
        MinistryFillInTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Node 2 numbers its units with a leading letter; one parent has a one-letter identifier.
        Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, NazOrgStrukt, IdeOrgStrukt) "
             "VALUES (120, 'G-U-120', 2, 12, NULL, 'Sekce', 'Q03'), (121, 'G-U-121', 2, 12, 120, "
             "'Odbor krizového řízení', 'Q0302'), (122, 'G-U-122', 2, 12, NULL, 'Úsek', '5'), "
             "(123, 'G-U-123', 2, 12, 122, 'Kancelář', 'X7')"_s);
        Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES "
             "(130, 'G-F-130', 2, 121, 'ředitel odboru'), (131, 'G-F-131', 2, 123, 'asistent')"_s);
        Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice, Misto, PSC) VALUES "
             "(150, 'G-AD-150', 2, 'Dlouhá 5', 'Praha', '11000'), (151, 'G-AD-151', 2, 'Krátká 1', 'Brno', '60200')"_s);
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Jmeno, Prijmeni, nAdresyTrv, nAdresyPrech) "
             "VALUES (140, 'G-P-140', 2, 12, '1234', 'JAN', 'NOVÁK', 150, 151)"_s);
        // Person 40 now has 1234.5 against 1234 for person 140, and the names differ in case; the
        // transfer is still expected to take both for the same person.
        Exec(u"UPDATE Osoby SET IdeOsoby = '1234.5' WHERE nOsoby = 40"_s);
        Exec(u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce, JeHlavni) VALUES "
             "(160, 'G-OF-160', 2, 140, 130, 'A'), (161, 'G-OF-161', 2, 140, 131, 'N')"_s);
    }
    // Lists only units of organisation 10, so a function still tied to a unit of node 2 would be
    // missing from the result.
    QStringList Functions(long person)
    {
        return Rows(u"SELECT NazOrgStrukt, IdeOrgStrukt, NazFunkce FROM OsobyFunkce "
                    "JOIN Funkce ON Funkce.nFunkce = OsobyFunkce.nFunkce "
                    "JOIN OrgStrukt ON OrgStrukt.nOrgStrukt = Funkce.nOrgStrukt "
                    "WHERE OsobyFunkce.nOsoby = %1 AND OrgStrukt.nOrg = 10 ORDER BY IdeOrgStrukt"_s.arg(person));
    }
};

TEST_P(MinistryTransferTest, FunctionsAndAddressesComeFromTheSamePersonOfNode2AndASecondRunSucceeds)
{
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        CTrInterniQBVBudSpoj command(2, 1);
        ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
        // Q0302 loses its leading letter and becomes 0302, and the unit's name gets the parent's
        // identifier in front, with Q03 cut to 03. X7 becomes 7, while the parent's 5 stays, being
        // a single character. The asistent function arrives although it is not a main one.
        EXPECT_EQ(Functions(40),
                  (QStringList{u"Odbor krizového řízení|0301|ředitel odboru"_s,
                               u"03 - Odbor krizového řízení|0302|ředitel odboru"_s, u"5 - Kancelář|7|asistent"_s}))
            << "the assignment she holds stays, the two of node 2 come once";
        EXPECT_EQ(Rows(u"SELECT a.Ulice, a.Misto, a.PSC, b.Ulice, b.Misto, b.PSC FROM Osoby "
                       "JOIN Adresy a ON a.nAdresy = Osoby.nAdresyTrv JOIN Adresy b ON b.nAdresy = Osoby.nAdresyPrech "
                       "WHERE nOsoby = 40"_s),
                  QStringList{u"Dlouhá 5|Praha|11000|Krátká 1|Brno|60200"_s});
        EXPECT_EQ(Functions(41), QStringList{u"Kancelář|0100|sekretářka"_s})
            << "a person without a match in node 2 keeps what she has";
    }
}

TEST_P(MinistryTransferTest, WithoutTheMinistryInNode2NothingChanges)
{
    Exec(u"UPDATE Org SET NazOrg = 'Resort Alfa' WHERE nOrg = 12"_s);
    const QString before = Rows(u"SELECT COUNT(*) FROM OsobyFunkce"_s).value(0);
    CTrInterniQBVBudSpoj command(2, 1);
    EXPECT_FALSE(command.Execute());
    EXPECT_EQ(command.GetErrorText(), u"Nebylo nalezeno Resort Bravo na Bud !"_s);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM OsobyFunkce"_s).value(0), before);
    // Person 40 was seeded without addresses, so the null shows that none was copied before the
    // refusal.
    EXPECT_EQ(Rows(u"SELECT nAdresyTrv FROM Osoby WHERE nOsoby = 40"_s), QStringList{u"<NULL>"_s});
}

// A TEST_P body runs only for an instantiated suite, and the derived fixture is a suite of its
// own, so it needs its own line.
ZYR_INSTANTIATE_DATABASE_TESTS(MinistryFillInTest);
ZYR_INSTANTIATE_DATABASE_TESTS(MinistryTransferTest);

} // namespace ZYR_UNITY_ID
} // namespace
