/*
 * Runs the recounts of persons for buildings, threats and risk places against a seeded database
 * and compares the stored counts with expected rows. A fixture inserts the addresses, persons,
 * workplaces and threats, and its query helpers turn each table into text rows of key and counts.
 * The first test clears the counts, runs one command or a chain of them, and then checks all three
 * tables, so a write outside the command's scope shows up too. The second test refuses or cancels
 * the commands and expects the tables to stay as they were seeded.
 */
#include "risk/threats/TrOhrozOsoby.h"

#include "product/core/testkit/RegisterRecordsetTest.h"
#include "risk/testkit/RiskTestProgress.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Addresses of node 1: 1 Brno Husova (and 2, the same text in another quarter), 3 Brno Kounicova
// without a postcode, 4 the workplace building's, 5 the organisation's seat. Buildings 1 to 4 at
// them (building 1 with 3 further persons), building 5 without an address. Person 10 lives at 1
// and 2 and works for the organisation without a workplace, person 11 lives at 1 and works in the
// workplace of building 3, person 12 stays at 3 for a while. Threat 1 threatens buildings 1 and
// 2, threat 2 buildings 2 and 3, threat 3 none; risk place 1 has threats 1 and 2.
class TrOhrozOsobyTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        // A skip or fatal failure inside the base SetUp only leaves that function, so the state
        // has to be asked for here; otherwise the inserts would still run after a skip.
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Rows come before the rows that refer to them by number. Person 11 reaches building 3
        // through function 1, organisation unit 1 and workplace 1, so all four inserts belong
        // together: without any link of the chain the expected worker in building 3 has no source.
        for (
            const QString& sql : {
                u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, PSC, Ulice, Ctvrt) VALUES "
                "(1, 'G-A-1', 1, 'Brno', '60200', 'Husova 5', 'Střed'), "
                "(2, 'G-A-2', 1, 'Brno', '60200', 'Husova 5', 'Veveří'), "
                "(3, 'G-A-3', 1, 'Brno', NULL, 'Kounicova 1', NULL), "
                "(4, 'G-A-4', 1, 'Jihlava', '58601', 'Masarykova 2', NULL), "
                "(5, 'G-A-5', 1, 'Praha', '11000', 'Hlavní 1', NULL)"_s,
                u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nAdresy, MnoOsobDalsi, MnoOsobBydl) VALUES "
                "(1, 'G-B-1', 1, 'Škola', 1, '3', NULL), (2, 'G-B-2', 1, 'Dům', 3, NULL, NULL), "
                "(3, 'G-B-3', 1, 'Závod', 4, NULL, NULL), (4, 'G-B-4', 1, 'Sídlo', 5, NULL, NULL), "
                "(5, 'G-B-5', 1, 'Kůlna', NULL, NULL, '9')"_s,
                u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, nAdresy) VALUES (1, 'G-O-1', 1, 'Firma', 5)"_s,
                u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov, nBudovy) VALUES (1, 'G-W-1', 1, 'Dílna', 3)"_s,
                u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, WbsOrgStrukt, nPracov) "
                "VALUES (1, 'G-S-1', 1, 1, 'Výroba', 'G-S-1', 1)"_s,
                u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, NazFunkce, nOrgStrukt) VALUES (1, 'G-F-1', 1, 'Mistr', 1)"_s,
                u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, nAdresyTrv, nAdresyPrech, nOrg) VALUES "
                "(10, 'G-P-10', 1, 'Novák', 1, 2, 1), (11, 'G-P-11', 1, 'Svoboda', 1, NULL, 1), "
                "(12, 'G-P-12', 1, 'Dvořák', NULL, 3, NULL)"_s,
                u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce) VALUES "
                "(1, 'G-PF-1', 1, 11, 1)"_s,
                u"INSERT INTO RizMista (nRizMista, gRizMista, nUzlu, NazRizMista) VALUES (1, 'G-R-1', 1, 'Areál')"_s,
                u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, NazOhrozeni, nRizMista) VALUES "
                "(1, 'G-T-1', 1, 'Únik', 1), (2, 'G-T-2', 1, 'Požár', 1), (3, 'G-T-3', 1, 'Vichřice', NULL)"_s,
                u"INSERT INTO OhrozBud (nOhrozBud, gOhrozBud, nUzlu, nOhrozeni, nBudovy) VALUES "
                "(1, 'G-OB-1', 1, 1, 1), (2, 'G-OB-2', 1, 1, 2), (3, 'G-OB-3', 1, 2, 2), (4, 'G-OB-4', 1, 2, 3)"_s,
            })
            Exec(sql);
    }
    // The counts as plain whole numbers, NULL for none.
    QStringList Counts(const char* table, const char* columns, const char* key)
    {
        // The arguments go in as table, key, columns, which differs from the parameter order. The
        // key leads each row and sorts it, so the expected lists can be cut by position.
        QStringList rows = Rows(u"SELECT %2, %3 FROM %1 ORDER BY %2"_s.arg(QLatin1String(table), QLatin1String(key),
                                                                           QLatin1String(columns)));
        // The long ending has to go first: removing ".0" first would turn "5.000000" into
        // "500000".
        for (QString& row : rows)
            row.replace(u".000000"_s, QString()).replace(u".0"_s, QString());
        return rows;
    }
    // MnoOsobDalsi is left out because for a building it is seeded input. Building 1 shows it only
    // through the maximum: 2 residents + 3 further persons = 5.
    QStringList Buildings() { return Counts("Budovy", "MnoOsobBydl, MnoOsobPrac, MnoOsobMax", "nBudovy"); }
    QStringList Threats()
    {
        return Counts("Ohrozeni", "MnoOsobBydl, MnoOsobPrac, MnoOsobDalsi, MnoOsobMax, MnoBudovy", "nOhrozeni");
    }
    QStringList Places()
    {
        return Counts("RizMista", "MnoOsobBydl, MnoOsobPrac, MnoOsobDalsi, MnoOsobMax, MnoBudovy", "nRizMista");
    }

    // One resident counted once for the same permanent and temporary address, the other at the
    // same address in another quarter; the workplace wins over the organisation's seat; the
    // further persons added to the maximum; 0 is written as empty; no address, no change.
    const QStringList kBuildings{u"1|2|<NULL>|5"_s, u"2|1|<NULL>|1"_s, u"3|<NULL>|1|1"_s, u"4|<NULL>|1|1"_s,
                                 u"5|9|<NULL>|<NULL>"_s};
    // Threat 1 sums buildings 1 and 2: residents 2 + 1 = 3, further persons 3, maximum 5 + 1 = 6.
    // Threat 2 sums buildings 2 and 3: 1 resident, 1 worker, maximum 2. The place cannot be the
    // sum of these rows, as 6 + 2 = 8 would count building 2 twice; over the distinct buildings it
    // is 5 + 1 + 1 = 7.
    const QStringList kThreats{u"1|3|<NULL>|3|6|2"_s, u"2|1|1|<NULL>|2|2"_s, u"3|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s};
    // Building 2, threatened by both threats, counts once.
    const QStringList kPlaces{u"1|3|1|3|7|3"_s};
};

TEST_P(TrOhrozOsobyTest, TheRecountsCountEachPersonOnceAtEachAddressAndSumTheBuildings)
{
    // Building 5 keeps its seeded 9 residents in every case, since it has no address to count
    // persons at.
    const QStringList untouchedBuildings{u"1|<NULL>|<NULL>|<NULL>"_s, u"2|<NULL>|<NULL>|<NULL>"_s,
                                         u"3|<NULL>|<NULL>|<NULL>"_s, u"4|<NULL>|<NULL>|<NULL>"_s,
                                         u"5|9|<NULL>|<NULL>"_s};
    const QStringList untouchedThreats{u"1|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s,
                                       u"2|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s,
                                       u"3|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s};
    // Each case states the rows of all three tables, including those its command must leave alone.
    const struct
    {
        const char* name;
        std::function<bool()> run;
        QStringList buildings;
        QStringList threats;
        QStringList places;
    } cases[] = {
        {"node buildings",
         [] { return CTrOhrozOsobyBud(-1, nullptr, 1, true).Execute(); },
         kBuildings,
         untouchedThreats,
         {u"1|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s}},
        {"one building",
         [] { return CTrOhrozOsobyBud(1, nullptr, -1, false).Execute(); },
         QStringList{kBuildings[0]} + untouchedBuildings.mid(1),
         untouchedThreats,
         {u"1|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s}},
        // One threat recounts its own buildings first, within its run.
        {"one threat",
         [] { return CTrOhrozOsobyOhr(1, nullptr, -1, false).Execute(); },
         kBuildings.mid(0, 2) + untouchedBuildings.mid(2),
         QStringList{kThreats[0]} + untouchedThreats.mid(1),
         {u"1|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s}},
        {"node threats and places",
         [] {
             // The order matters, as the later totals are built from the building counts; && stops
             // the chain at the first command that fails.
             return CTrOhrozOsobyBud(-1, nullptr, 1, true).Execute() &&
                    CTrOhrozOsobyOhr(-1, nullptr, 1, true).Execute() &&
                    CTrOhrozOsobyMista(-1, nullptr, 1, true).Execute();
         },
         kBuildings, kThreats, kPlaces},
        {"one place",
         [] {
             // The threat run is left out on purpose: the place must reach its full totals while
             // the threats' own totals are still NULL.
             return CTrOhrozOsobyBud(-1, nullptr, 1, true).Execute() &&
                    CTrOhrozOsobyMista(1, nullptr, -1, false).Execute();
         },
         kBuildings, untouchedThreats, kPlaces},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so each starts from cleared counts. Building 5 is excluded
        // because no recount would bring its 9 back.
        Exec(u"UPDATE Budovy SET MnoOsobBydl = NULL, MnoOsobPrac = NULL, MnoOsobMax = NULL WHERE nBudovy < 5"_s);
        // Here MnoOsobDalsi is a computed total and is cleared too, unlike the building's column
        // of that name.
        Exec(u"UPDATE Ohrozeni SET MnoOsobBydl = NULL, MnoOsobPrac = NULL, MnoOsobDalsi = NULL, MnoOsobMax = NULL, "
             "MnoBudovy = NULL"_s);
        Exec(u"UPDATE RizMista SET MnoOsobBydl = NULL, MnoOsobPrac = NULL, MnoOsobDalsi = NULL, MnoOsobMax = NULL, "
             "MnoBudovy = NULL"_s);
        RiskTestProgress progress;
        // Enough answers for the longest chain of three commands; the assignment also drops any
        // left over from the case before.
        Product().m_messages.m_answers = {true, true, true};
        ASSERT_TRUE(c.run()) << Product().m_messages.Texts().join(u'\n').toStdString();
        EXPECT_EQ(Buildings(), c.buildings);
        EXPECT_EQ(Threats(), c.threats);
        EXPECT_EQ(Places(), c.places);
    }
}

TEST_P(TrOhrozOsobyTest, ANoToTheQuestionOrACancelWritesNothing)
{
    // Taken once for all cases, without a reset between them: a case that writes something makes
    // the later ones fail as well.
    const QStringList before = Buildings() + Threats() + Places();
    const struct
    {
        const char* name;
        std::function<bool()> run;
        std::deque<bool> answers;
        // -1 stands in the cases that are not cancelled.
        int cancelAfter;
        // A refusal ends without a message, a cancel with exactly one.
        QStringList shown;
    } cases[] = {
        {"No", [] { return CTrOhrozOsobyBud(-1, nullptr, 1, true).Execute(); }, {false}, -1, {}},
        {"No to the places", [] { return CTrOhrozOsobyMista(-1, nullptr, 1, true).Execute(); }, {false}, -1, {}},
        {"cancel",
         [] { return CTrOhrozOsobyBud(-1, nullptr, 1, true).Execute(); },
         {true},
         2,
         {u"Předčasné ukončení uživatelem !"_s}},
        {"cancel in a threat",
         [] { return CTrOhrozOsobyOhr(1, nullptr, -1, false).Execute(); },
         {},
         1,
         {u"Předčasné ukončení uživatelem !"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RiskTestProgress progress(c.cancelAfter);
        // The texts are compared as a whole list, so a message from the previous case would fail
        // this one.
        Product().m_messages.m_messages.clear();
        Product().m_messages.m_answers = c.answers;
        EXPECT_FALSE(c.run());
        EXPECT_EQ(Product().m_messages.Texts(), c.shown);
        EXPECT_EQ(Buildings() + Threats() + Places(), before);
    }
}

// GoogleTest runs the TEST_P bodies above only for an instantiated suite.
ZYR_INSTANTIATE_DATABASE_TESTS(TrOhrozOsobyTest);

} // namespace ZYR_UNITY_ID
} // namespace
