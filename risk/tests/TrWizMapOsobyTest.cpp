/*
 * Runs the CTrWizMapOsoby command on a small seeded database and checks the groups and forces it
 * leaves together with the messages it shows. A callback takes the place of the wizard's dialog:
 * it fills the choice and returns whether the wizard was finished. SetUp inserts the rows both
 * tests share. The first test runs its cases one after another in the same database, so it brings
 * group 1 and its force back before each run. The second checks that a cancel leaves the seeded
 * groups and forces as they were.
 */
#include "risk/threats/TrWizMapOsoby.h"

#include "product/core/testkit/RegisterRecordsetTest.h"
#include "risk/testkit/RiskTestProgress.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Map area 8 is the triangle (100,100) (120,100) (100,120), area 9 lies far from every building.
// Inside area 8: building 1 at Brno 60200 Husova 5 (address 1), building 2 at Brno 60200
// Kounicova 1 (address 2), building 4 without an address; building 3 at Jihlava (address 3) lies
// outside. Person 10 lives at address 1; person 11 stays at address 1 for a while and works as
// "Mistr" of unit "Výroba" in workplace "Dílna" of building 2; person 12 works for the firm
// seated at address 2 without a workplace; person 13 lives at address 3. Group 1 "Hlídky" has a
// force numbered 5 and a means. Threat 1 threatens building 2, threat 2 no building.
class TrWizMapOsobyTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or a fatal failure in the base set-up only returns from that function, so it has
        // to be asked for here, or the inserts would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Each row comes after the rows of this list that it refers to, so foreign keys hold at
        // every step; keep that order when adding rows.
        for (
            const QString& sql : {
                // The long side of area 8 is the line x + y = 220. Buildings 1 and 2 lie at a sum
                // of 210 and building 4 at 204, all inside. Building 3 at (118,118) has a sum of
                // 236: it is outside the triangle but inside its bounding box, so a scan that
                // compared only the box would wrongly bring in person 13.
                u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, JeXY) VALUES (8, 'G-S-8', 1, 2, 'Záplava', "
                "'A'), (9, 'G-S-9', 1, 2, 'Poušť', 'A'), (11, 'G-S-11', 1, 0, 'B1', 'A'), (12, 'G-S-12', 1, 0, "
                "'B2', 'A'), (13, 'G-S-13', 1, 0, 'B3', 'A'), (14, 'G-S-14', 1, 0, 'B4', 'A')"_s,
                u"INSERT INTO ShpObj (nShpObj, gShpObj, nUzlu, nShp, KodShpObj) VALUES (8, 'G-SO-8', 1, 8, 6), "
                "(9, 'G-SO-9', 1, 9, 6), (11, 'G-SO-11', 1, 11, 3), (12, 'G-SO-12', 1, 12, 3), "
                "(13, 'G-SO-13', 1, 13, 3), (14, 'G-SO-14', 1, 14, 3)"_s,
                u"INSERT INTO ShpObjData (nShpObjData, gShpObjData, nUzlu, nShpObj, KodSourData, Obj, Poradi, X, Y) "
                "VALUES (1, 'G-D-1', 1, 8, 1, 0, 0, 100, 100), (2, 'G-D-2', 1, 8, 1, 0, 1, 120, 100), "
                "(3, 'G-D-3', 1, 8, 1, 0, 2, 100, 120), (4, 'G-D-4', 1, 9, 1, 0, 0, 900, 900), "
                "(5, 'G-D-5', 1, 9, 1, 0, 1, 910, 900), (6, 'G-D-6', 1, 9, 1, 0, 2, 900, 910), "
                "(7, 'G-D-7', 1, 11, 1, 0, 0, 105, 105), (8, 'G-D-8', 1, 12, 1, 0, 0, 106, 104), "
                "(9, 'G-D-9', 1, 13, 1, 0, 0, 118, 118), (10, 'G-D-10', 1, 14, 1, 0, 0, 102, 102)"_s,
                u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, PSC, Ulice) VALUES "
                "(1, 'G-A-1', 1, 'Brno', '60200', 'Husova 5'), (2, 'G-A-2', 1, 'Brno', '60200', 'Kounicova 1'), "
                "(3, 'G-A-3', 1, 'Jihlava', '58601', 'Masarykova 2')"_s,
                u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nAdresy, nShp) VALUES "
                "(1, 'G-B-1', 1, 'Škola', 1, 11), (2, 'G-B-2', 1, 'Závod', 2, 12), (3, 'G-B-3', 1, 'Úřad', 3, 13), "
                "(4, 'G-B-4', 1, 'Kůlna', NULL, 14)"_s,
                u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, nAdresy) VALUES (1, 'G-O-1', 1, 'Firma', 2)"_s,
                u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov, nBudovy) VALUES (1, 'G-W-1', 1, 'Dílna', 2)"_s,
                u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, WbsOrgStrukt, nPracov) "
                "VALUES (1, 'G-OS-1', 1, 1, 'Výroba', 'G-OS-1', 1)"_s,
                u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, NazFunkce, nOrgStrukt) VALUES (1, 'G-F-1', 1, 'Mistr', 1)"_s,
                u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, nAdresyTrv, nAdresyPrech, nOrg) VALUES "
                "(10, 'G-P-10', 1, 'Novák', 1, NULL, NULL), (11, 'G-P-11', 1, 'Svoboda', NULL, 1, 1), "
                "(12, 'G-P-12', 1, 'Dvořák', NULL, NULL, 1), (13, 'G-P-13', 1, 'Černý', 3, NULL, NULL)"_s,
                u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce) VALUES "
                "(1, 'G-PF-1', 1, 11, 1)"_s,
                u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
                "(1, 'G-G-1', 1, 'H', 'Hlídky')"_s,
                u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nSkupiny, "
                "PorSkupiny) VALUES (90, 'G-Z-90', 1, 0, 'S-90', 'Hlídka', 1, 5), (91, 'G-Z-91', 1, 1, 'P-91', "
                "'Auto', 1, 6)"_s,
                u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, NazOhrozeni) VALUES (1, 'G-T-1', 1, 'Požár'), "
                "(2, 'G-T-2', 1, 'Vichřice')"_s,
                u"INSERT INTO OhrozBud (nOhrozBud, gOhrozBud, nUzlu, nOhrozeni, nBudovy) VALUES (1, 'G-OB-1', 1, 1, 2)"_s,
            })
            Exec(sql);
    }
    // The forces of the group in their order: order, person, name without its identifier, function,
    // unit and workplace.
    QStringList Members(long group)
    {
        // Only rows with KodTypu 0 are read, which leaves out the means 91 of the same group.
        QStringList members;
        for (const QString& row :
             Rows(u"SELECT PorSkupiny, nOsoby, NazAnZdroje, IdeAnZdroje, nFunkce, nOrgStrukt, nPracov FROM AnZdroje "
                  "WHERE KodTypu = 0 AND nSkupiny = %1 ORDER BY PorSkupiny"_s.arg(group))) {
            // Taking out cell 3 leaves the name at index 2 and joins the rest to six cells, such
            // as "1|10|Bydlící - Brno, 60200, Husova 5|<NULL>|<NULL>|<NULL>". The identifier
            // itself is not compared.
            QStringList cells = row.split(u'|');
            // The rows written name themselves by their identifier at the end.
            const QString ident = u" - "_s + cells.takeAt(3);
            // Only the ending is cut, because the name contains " - " of its own before the
            // address. The seeded "Hlídka" does not end with its identifier S-90 and stays whole.
            if (cells[2].endsWith(ident))
                cells[2].chop(ident.size());
            members << cells.join(u'|');
        }
        return members;
    }
};

// Town, postal code and street of addresses 1 and 2, joined the way the names of the written
// forces carry them.
const QString kHusova = u"Brno, 60200, Husova 5"_s;
const QString kKounicova = u"Brno, 60200, Kounicova 1"_s;

// The expected rows also fix the order in which persons are numbered: in the worker cases 12
// (Dvořák) comes before 11 (Svoboda), although 11 has the lower key.
TEST_P(TrWizMapOsobyTest, ThePersonsOfTheAreasBuildingsBecomeTheGroupsForcesOncePerBuilding)
{
    using C = SMapOsobyChoice;
    // Follows the order and the person in an expected row; a resident has no function, unit or
    // workplace, hence the three nulls.
    const QString residentAt = u"|Bydlící - "_s + kHusova + u"|<NULL>|<NULL>|<NULL>"_s;
    const struct
    {
        const char* name;
        // Either the area or the threat is given, the other is -1.
        long area;
        long threat;
        // Fields a case does not name keep the defaults of SMapOsobyChoice; the cases that expect
        // nobody therefore leave out the persons.
        SMapOsobyChoice choice;
        // The group written: 0 a new one.
        long group;
        // In the form Members returns. A new or replaced group counts from 1, while an extended
        // one goes on after its highest force: group 1 has force 5, so the first person added gets
        // 6, even though the means 91 already carries 6.
        QStringList members;
        // The number in brackets need not equal the rows written. When both kinds are added to
        // group 1 the text says 4, for two residents and two workers, but only rows 6, 7 and 8 are
        // new, since person 11 is met in both roles and shares one row.
        QString shown;
    } cases[] = {
        {"residents into a new group",
         8,
         -1,
         {.persons = C::kResidents, .group = C::kNewGroup, .name = u"Záplava"_s, .ident = u"ZAP"_s},
         0,
         {u"1|10"_s + residentAt, u"2|11"_s + residentAt},
         u"Podle mapové plochy byly úspěšně přidány ohrožené osoby! (2)"_s},
        // The workplace's address counts, and the organisation's seat where no workplace has one; the
        // workers come by organisation and surname.
        {"workers into a new group",
         8,
         -1,
         {.persons = C::kWorkers, .group = C::kNewGroup, .name = u"Práce"_s},
         0,
         {u"1|12|Pracující - "_s + kKounicova + u"|<NULL>|<NULL>|<NULL>"_s,
          u"2|11|Pracující - "_s + kKounicova + u"|1|1|1"_s},
         u"Podle mapové plochy byly úspěšně přidány ohrožené osoby! (2)"_s},
        // A resident who works in a building scanned later keeps one row, which the work completes.
        {"both added to a group",
         8,
         -1,
         {.persons = C::kResidentsAndWorkers, .group = C::kAddToGroup, .chosen = 1},
         1,
         {u"5|<NULL>|Hlídka|<NULL>|<NULL>|<NULL>"_s, u"6|10"_s + residentAt,
          u"7|11|Bydlící i pracující - "_s + kHusova + u"|1|1|1"_s,
          u"8|12|Pracující - "_s + kKounicova + u"|<NULL>|<NULL>|<NULL>"_s},
         u"Podle mapové plochy byly úspěšně přidány ohrožené osoby! (4)"_s},
        {"residents replacing a group's forces",
         8,
         -1,
         {.persons = C::kResidents, .group = C::kReplaceGroup, .chosen = 1},
         1,
         {u"1|10"_s + residentAt, u"2|11"_s + residentAt},
         u"Podle mapové plochy byly úspěšně přidány ohrožené osoby! (2)"_s},
        {"nobody in the area",
         9,
         -1,
         {.group = C::kNewGroup, .name = u"Nikdo"_s},
         0,
         {},
         u"V mapové ploše nebyly nalezeny žádné osoby!"_s},
        {"a threat's buildings",
         -1,
         1,
         {.persons = C::kResidentsAndWorkers, .group = C::kNewGroup, .name = u"Požár"_s},
         0,
         {u"1|12|Pracující - "_s + kKounicova + u"|<NULL>|<NULL>|<NULL>"_s,
          u"2|11|Pracující - "_s + kKounicova + u"|1|1|1"_s},
         u"Podle ohrožených budov byly úspěšně přidány ohrožené osoby! (2)"_s},
        {"a threat without buildings",
         -1,
         2,
         {.group = C::kNewGroup, .name = u"Vítr"_s},
         0,
         {},
         u"Pro ohrožení nebyly zadány žádné ohrožené budovy!"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forces go before the groups they belong to. Rows 90 and 91 and group 1 are the seeded
        // ones and stay.
        Exec(u"DELETE FROM AnZdroje WHERE nAnZdroje <> 90 AND nAnZdroje <> 91"_s);
        Exec(u"DELETE FROM Skupiny WHERE nSkupiny <> 1"_s);
        // The case that replaces the forces may have taken row 90 out of its group or deleted it.
        // The update covers the first, the insert below the second.
        Exec(u"UPDATE AnZdroje SET nSkupiny = 1 WHERE nAnZdroje = 90"_s);
        if (!Rows(u"SELECT nAnZdroje FROM AnZdroje WHERE nAnZdroje = 90"_s).size())
            Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nSkupiny, "
                 "PorSkupiny) VALUES (90, 'G-Z-90', 1, 0, 'S-90', 'Hlídka', 1, 5)"_s);
        RiskTestProgress progress;
        // The message list outlives a case, and the check below compares it whole, so a text left
        // from the case before would fail it.
        Product().m_messages.m_messages.clear();
        // Overwrites whatever choice the command offers; returning true stands for a finished
        // wizard.
        CTrWizMapOsoby command(c.area, nullptr, [&c](SMapOsobyChoice& choice) {
            choice = c.choice;
            return true;
        });
        if (c.threat > 0)
            command.SetThreat(c.threat);
        // A failure here ends the whole test, not just this case, so the later cases do not run;
        // the messages are printed to show the cause.
        ASSERT_TRUE(command.Execute()) << Product().m_messages.Texts().join(u'\n').toStdString();
        EXPECT_EQ(Product().m_messages.Texts(), QStringList{c.shown});
        // The key of a new group is known only after the command has run.
        const long group = c.group ? c.group : command.GetGroupKey();
        EXPECT_EQ(Members(group), c.members);
        if (c.group == 0) {
            // An identifier left empty is numbered by the group's own save.
            const QStringList made =
                Rows(u"SELECT NazSkupiny, Pozn, IdeSkupiny FROM Skupiny WHERE nSkupiny = %1"_s.arg(group));
            // Holds for the cases without persons as well: "nobody in the area" and "a threat
            // without buildings" expect an empty list of forces, yet the command succeeds and its
            // new group remains.
            ASSERT_EQ(made.size(), 1);
            // Only the beginning is compared, because a number given by the save is not known
            // here. With an empty identifier the expected text ends at the separator before it.
            EXPECT_TRUE(made[0].startsWith(c.choice.name + u"|Skupina pro osoby nacházející se v mapové ploše|"_s +
                                           c.choice.ident))
                << made[0].toStdString();
            // The identifier is the last column read, so this ending would mean that the save left
            // it unset.
            EXPECT_FALSE(made[0].endsWith(u"|<NULL>"_s)) << made[0].toStdString();
            // The type is compared by its guid. The inner join returns no row for a group without
            // a type, so that fails as well.
            EXPECT_EQ(Rows(u"SELECT Typy.gTypu FROM Skupiny JOIN Typy ON Typy.nTypu = Skupiny.nTypuSkupiny WHERE "
                           "nSkupiny = %1"_s.arg(group)),
                      QStringList{u"DA9AC4FF-AA54-456B-A2A8-3933C6DE2F32"_s});
        }
        // The group's means stay whatever is done to its forces.
        EXPECT_EQ(Rows(u"SELECT nAnZdroje FROM AnZdroje WHERE KodTypu = 1"_s), QStringList{u"91"_s});
    }
}

// Area 8 does contain persons, as the first test shows, so the unchanged tables come from the
// cancel and not from an empty scan.
TEST_P(TrWizMapOsobyTest, ACancelledWizardOrScanWritesNothing)
{
    const struct
    {
        const char* name;
        // What the callback returns: false is a wizard closed without finishing.
        bool finished;
        int cancelAfter;
        // Leaving the wizard is silent, while breaking off the scan shows one message.
        QStringList shown;
    } cases[] = {
        {"wizard cancelled", false, -1, {}},
        {"cancel in the scan", true, 4, {u"Předčasné ukončení uživatelem !"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RiskTestProgress progress(c.cancelAfter);
        Product().m_messages.m_messages.clear();
        CTrWizMapOsoby command(8, nullptr, [&c](SMapOsobyChoice& choice) {
            choice.name = u"Záplava"_s;
            return c.finished;
        });
        EXPECT_FALSE(command.Execute());
        EXPECT_EQ(Product().m_messages.Texts(), c.shown);
        // No group named "Záplava" may remain. Whether it was rolled back or never inserted makes
        // no difference to this check.
        EXPECT_EQ(Rows(u"SELECT nSkupiny FROM Skupiny"_s), QStringList{u"1"_s});
        // Two rows are expected, and without the ORDER BY a database may return them in either
        // sequence.
        EXPECT_EQ(Rows(u"SELECT nAnZdroje FROM AnZdroje ORDER BY nAnZdroje"_s), (QStringList{u"90"_s, u"91"_s}));
    }
}

// Tests written with TEST_P run only once they are instantiated for their parameters.
ZYR_INSTANTIATE_DATABASE_TESTS(TrWizMapOsobyTest);

} // namespace ZYR_UNITY_ID
} // namespace
