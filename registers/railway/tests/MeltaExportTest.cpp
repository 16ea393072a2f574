#include "registers/railway/tests/MeltaFilesTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class MeltaExportTest : public MeltaFilesTest
{
protected:
    static QString Days(int zerosBefore)
    {
        return QString(zerosBefore, u'0') + u'1' + QString(399 - zerosBefore, u'0');
    }
};

// The requested trains of the own node go out by departure: a train before the period's start is
// left out with its message, two trains with the same departure share one calendar, and each
// route point carries the weight and length of the specification that starts there or before it.
TEST_P(MeltaExportTest, RequestedTrainsAreWrittenWithTheirCalendarsAndRoutes)
{
    Exec(u"INSERT INTO Vlaky (nVlaku, gVlaku, nUzlu, IdeVlaku, NazVlaku, JePozadovan, DatOdjVychBod) VALUES "
         "(1, 'G-V-1', 1, 'K1', 'První', 'A', {ts '2026-03-10 08:00:00'}), "
         "(2, 'G-V-2', 1, 'K2', 'Druhý', 'A', {ts '2026-03-10 08:00:00'}), "
         "(3, 'G-V-3', 1, 'K3', 'Brzký', 'A', {ts '2026-02-01 08:00:00'}), "
         "(4, 'G-V-4', 1, 'K4', 'Nevyžádaný', NULL, {ts '2026-03-11 08:00:00'}), "
         "(5, 'G-V-5', 2, 'K5', 'Cizí', 'A', {ts '2026-03-11 08:00:00'}), "
         "(6, 'G-V-6', 1, 'K6', 'Pozdější', 'A', {ts '2026-03-12 06:00:00'})"_s);
    Exec(u"INSERT INTO VlakyBody (nVlakyBodu, gVlakyBodu, nUzlu, nVlaku, nInfraDopravny, PorVlakyBodu) VALUES "
         "(20, 'G-B-20', 1, 1, 11, 2), (21, 'G-B-21', 1, 1, 10, 1), (22, 'G-B-22', 1, 1, 12, 3), "
         "(23, 'G-B-23', 1, 2, 11, 1), (24, 'G-B-24', 1, 6, 12, 1)"_s);
    Exec(u"INSERT INTO VlakySpec (nVlakySpec, gVlakySpec, nUzlu, nVlaku, nInfraDopravnyZ, nInfraDopravnyDo, "
         "PorVlakySpec, HmotnostVlaku, DelkaVlaku) VALUES (30, 'G-S-30', 1, 1, 10, 11, 1, 500, 300), "
         "(31, 'G-S-31', 1, 1, 12, 11, 2, 650, 320), (32, 'G-S-32', 1, 2, 11, 12, 1, 200, 100), "
         "(33, 'G-S-33', 1, 6, 12, 10, 1, 90, 40)"_s);

    ASSERT_TRUE(Run(CTrWizPrenMelta::kExportRequests)) << Messages().join(u'\n').toStdString();
    EXPECT_EQ(File(".gvd"), u"05032026|09042027\r\n"_s);
    EXPECT_EQ(File(".hvl"), u"1|G-V-1|1|\r\n2|G-V-2|1|\r\n6|G-V-6|2|\r\n"_s);
    EXPECT_EQ(File(".kal"), u"1|"_s + Days(5) + u"|\r\n2|"_s + Days(7) + u"|\r\n"_s);
    EXPECT_EQ(File(".tvl"), u"1|001154010203|1|||||500|300||||\r\n"
                            "1|001254020304|2|||||500|300||||\r\n"
                            "1|00137705|3|||||650|320||||\r\n"
                            "2|001254020304|1|||||200|100||||\r\n"
                            "6|00137705|1|||||90|40||||\r\n"_s);
    EXPECT_EQ(Messages(), (QStringList{u"Vlak K3 má datum odjezdu z vých. bodu před počátečním datem grafikonu."_s,
                                       u"Export dokončen OK."_s}));
}

// The calendar marks the departure day among 400 days; the 400th day after the start gets a 401st
// character, and a later one stops the export and deletes its files.
TEST_P(MeltaExportTest, TheCalendarCoversFourHundredDaysAfterTheStart)
{
    const struct
    {
        const char* what;
        const char* departure;
        QString days;
        bool ok;
    } cases[] = {
        {"on the start date", "2026-03-05 00:00:00", u"1"_s + QString(399, u'0'), true},
        {"399 days later", "2027-04-08 23:00:00", QString(399, u'0') + u'1', true},
        {"400 days later", "2027-04-09 12:00:00", QString(400, u'0') + u'1', true},
        {"401 days later", "2027-04-10 12:00:00", QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Exec(u"DELETE FROM VlakySpec"_s);
        Exec(u"DELETE FROM VlakyBody"_s);
        Exec(u"DELETE FROM Vlaky"_s);
        Exec(u"INSERT INTO Vlaky (nVlaku, gVlaku, nUzlu, IdeVlaku, JePozadovan, DatOdjVychBod) VALUES "
             "(1, 'G-V-1', 1, 'K1', 'A', {ts '%1'})"_s.arg(QLatin1String(c.departure)));
        Exec(u"INSERT INTO VlakyBody (nVlakyBodu, gVlakyBodu, nUzlu, nVlaku, nInfraDopravny, PorVlakyBodu) VALUES "
             "(20, 'G-B-20', 1, 1, 10, 1)"_s);
        Exec(u"INSERT INTO VlakySpec (nVlakySpec, gVlakySpec, nUzlu, nVlaku, nInfraDopravnyZ, nInfraDopravnyDo, "
             "PorVlakySpec, HmotnostVlaku, DelkaVlaku) VALUES (30, 'G-S-30', 1, 1, 10, 11, 1, 5, 6)"_s);
        EXPECT_EQ(Run(CTrWizPrenMelta::kExportRequests), c.ok);
        if (c.ok) {
            EXPECT_EQ(File(".kal"), u"1|"_s + c.days + u"|\r\n"_s);
        } else {
            EXPECT_EQ(Messages(),
                      QStringList{u"Rozdíl mezi datumy odjezdu vlaků pro přenos může být maximálně 400 dnů."_s});
            for (const char* extension : {".gvd", ".hvl", ".kal", ".tvl"})
                EXPECT_EQ(File(extension), u"<none>"_s) << extension;
        }
    }
}

// Without a requested train the period line is written and the other files are empty; a route
// whose first point starts no specification, or a train without departure, deletes all four.
TEST_P(MeltaExportTest, AnEmptyExportKeepsThePeriodAndAFaultyOneDeletesItsFiles)
{
    Exec(u"INSERT INTO Vlaky (nVlaku, gVlaku, nUzlu, IdeVlaku, JePozadovan, DatOdjVychBod) VALUES "
         "(1, 'G-V-1', 1, 'K1', NULL, {ts '2026-03-10 08:00:00'})"_s);
    ASSERT_TRUE(Run(CTrWizPrenMelta::kExportRequests)) << Messages().join(u'\n').toStdString();
    EXPECT_EQ(File(".gvd"), u"05032026|09042027\r\n"_s);
    for (const char* extension : {".hvl", ".kal", ".tvl"})
        EXPECT_EQ(File(extension), QString()) << extension;
    EXPECT_EQ(Messages(), QStringList{u"Export dokončen OK."_s});

    Exec(u"UPDATE Vlaky SET JePozadovan = 'A'"_s);
    Exec(u"INSERT INTO VlakyBody (nVlakyBodu, gVlakyBodu, nUzlu, nVlaku, nInfraDopravny, PorVlakyBodu) VALUES "
         "(20, 'G-B-20', 1, 1, 10, 1), (21, 'G-B-21', 1, 1, 11, 2)"_s);
    Exec(u"INSERT INTO VlakySpec (nVlakySpec, gVlakySpec, nUzlu, nVlaku, nInfraDopravnyZ, nInfraDopravnyDo, "
         "PorVlakySpec) VALUES (30, 'G-S-30', 1, 1, 11, 12, 1)"_s);
    EXPECT_FALSE(Run(CTrWizPrenMelta::kExportRequests));
    EXPECT_EQ(Messages(), QStringList{u"První bod na trase musí mít nastavenu specifikaci vlaku."_s});
    for (const char* extension : {".gvd", ".hvl", ".kal", ".tvl"})
        EXPECT_EQ(File(extension), u"<none>"_s) << extension;

    Exec(u"UPDATE Vlaky SET DatOdjVychBod = NULL"_s);
    EXPECT_FALSE(Run(CTrWizPrenMelta::kExportRequests));
    EXPECT_EQ(Messages(), QStringList{u"Vlak K1 nemá stanovano datum odjezdu z vých. bodu."_s});
    EXPECT_EQ(File(".gvd"), u"<none>"_s);
}

// A closed point is written with "0", a cancelled closure of a section with "1", each section by
// the keys of its two points; with nothing closed the three files stay empty.
TEST_P(MeltaExportTest, ClosedPointsAndSectionsAreRequestedAsDetours)
{
    ASSERT_TRUE(Run(CTrWizPrenMelta::kExportClosures)) << Messages().join(u'\n').toStdString();
    EXPECT_EQ(Messages(), QStringList{u"Nebyly žádné záznamy pro export."_s});
    for (const char* extension : {".gvd", ".zdb", ".zdu"})
        EXPECT_EQ(File(extension), QString()) << extension;

    Exec(u"UPDATE InfraDopravny SET JeZakaz = 'A', JeZakazZrusen = 'A' WHERE nInfraDopravny = 10"_s);
    Exec(u"INSERT INTO InfraUseky (nInfraUseku, gInfraUseku, nUzlu, IdeUseku, nInfraDopravnyZ, nInfraDopravnyDo, "
         "JeZakaz, JeZakazZrusen) VALUES (40, 'G-U-40', 1, 'U1', 10, 11, NULL, 'A'), "
         "(41, 'G-U-41', 1, 'U2', 11, 12, NULL, NULL)"_s);
    ASSERT_TRUE(Run(CTrWizPrenMelta::kExportClosures)) << Messages().join(u'\n').toStdString();
    EXPECT_EQ(File(".zdb"), u"001154010203|0\r\n"_s);
    EXPECT_EQ(File(".zdu"), u"001154010203|001254020304|1\r\n"_s);
    EXPECT_EQ(File(".gvd"), u"05032026|09042027\r\n"_s);
    EXPECT_EQ(Messages(), QStringList{u"Export dokončen OK."_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(MeltaExportTest);

} // namespace ZYR_UNITY_ID
} // namespace
