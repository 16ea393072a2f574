/*
 * Checks the display texts that the plan recordsets derive from raw plan rows, where times are
 * stored as seconds relative to the start of a main project. The fixture inserts persons and
 * projects once per test. Each test then adds its own plan rows by SQL, marks the lookups it needs
 * as used, names the fetched columns and compares one line per row, with the fields joined by "|".
 * Sorting by key keeps the lines in the order of the inserts.
 */
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnVystHrany.h"
#include "measures/RsAnVystPrj.h"
#include "measures/RsAnVystUdal.h"
#include "measures/RsAnVystZdroje.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/persons/RsOsoby.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The main project 70 starting on 1.1.2024 8:00 (71 without a start) with plan rows written as
// the plan writer leaves them.
class PlanTablesTest : public RegisterRecordsetTest
{
protected:
    PlanTablesTest() { m_bProductContext = true; }
    void SetUp() override
    {
        // Returning from the base SetUp does not end this one, so a skip or a fatal failure there
        // has to be checked here before the parameters and the database are touched.
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const long node = QelGetParam()->GetOwnNode();
        // The three persons cover a full name, a surname alone and a title alone, so a name text
        // that leaves stray spaces or commas around absent parts shows up.
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, TitulPred, Jmeno, Prijmeni, TitulZa) VALUES "
             "(50, 'G-O-50', %1, 'Ing.', 'Jan', 'Novák', 'Ph.D.'), (51, 'G-O-51', %1, NULL, NULL, 'Dvořák', NULL), "
             "(52, 'G-O-52', %1, NULL, NULL, NULL, 'CSc.')"_s.arg(node));
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, NazAnPrj, DatZac, nOsoby) VALUES "
             "(70, 'G-70', %1, 'Evakuace', {ts '2024-01-01 08:00:00'}, 50), (71, 'G-71', %1, 'Doprava', NULL, 51), "
             "(72, 'G-72', %1, 'Ubytování', NULL, 52)"_s.arg(node));
    }
};

TEST_P(PlanTablesTest, AProjectPlanGivesDurationsDatesIndentationAndPersons)
{
    // The depth of WBSKod sets the indentation: NULL gives none, one part four spaces, two parts
    // eight. The last row belongs to the plan of 71, which has no start, so its durations are
    // expected but its dates are empty.
    Exec(u"INSERT INTO AnVystPrj (nAnVystPrj, gAnVystPrj, nAnPrjHlv, nAnPrj, WBSKod, CasZacPrv, CasKonPrv, "
         "CasZacPos, CasKonPos) VALUES (1, 'V1', 70, 70, NULL, 0, 90060, NULL, 90060), "
         "(2, 'V2', 70, 71, '00001', -3600, 60, 0, 60), (3, 'V3', 70, 72, '00002.00001', 60, 60, 60, 60), "
         "(4, 'V4', 71, 71, NULL, 3600, 3600, 3600, 3600)"_s);
    CRsAnVystPrj rows;
    rows.Initialize();
    rows.m_pAnPrj->SetUsed();
    // The person is reached through the row's own project, while the start date comes from the
    // main project. Row 2 therefore shows the person of 71 but counts its dates from the start of
    // 70.
    rows.m_pAnPrj->m_pOsoby->SetUsed();
    rows.m_pAnPrjHlv->SetUsed();
    rows.EnableTimeTexts();
    rows.SetMultiFetch(10, u"nAnVystPrj, WBSKod, CasZacPrv, CasKonPrv, CasZacPos, CasKonPos, AnPrj.NazAnPrj, "
                           "AnPrjHlv.DatZac, Osoby.TitulPred, Osoby.Jmeno, Osoby.Prijmeni, Osoby.TitulZa, "
                           "CasKonPrv - CasZacPrv AS TrvKonZacPrv"_s);
    rows.SetSort(u"nAnVystPrj"_s);
    // 90060 seconds are 86400 + 3600 + 60, hence "1d 1h 1m", and added to 8:00 they give 9:01 on
    // the next day. In row 2, -3600 gives "- 1h" and 7:00, and the selected difference 60 -
    // (-3600) = 3660 gives "1h 1m". A NULL time, like the CasZpo that is not fetched, reads as
    // "0".
    EXPECT_EQ(
        ListRows(rows,
                 {u"varNazAnPrjTree"_s, u"varCasZacPrv"_s, u"varCasKonPrv"_s, u"varCasZacPos"_s, u"varTrvKonZacPrv"_s,
                  u"varCasZpo"_s, u"varDatZacPrv"_s, u"varDatKonPos"_s, u"varOsobyFullPrijmeni"_s, u"varUkoly"_s}),
        (QStringList{u"Evakuace|0|1d 1h 1m|0|1d 1h 1m|0|1.1.2024 8:00:00|2.1.2024 9:01:00|Ing. Novák Jan, Ph.D.|"_s,
                     u"    Doprava|- 1h|1m|0|1h 1m|0|1.1.2024 7:00:00|1.1.2024 8:01:00|Dvořák|"_s,
                     u"        Ubytování|1m|1m|1m|0|0|1.1.2024 8:01:00|1.1.2024 8:01:00|CSc.|"_s,
                     u"Doprava|1h|1h|1h|0|0|||Dvořák|"_s}));

    // Without the switch the durations stay empty.
    CRsAnVystPrj plain;
    plain.Initialize();
    plain.SetMultiFetch(10, u"nAnVystPrj, CasZacPrv"_s);
    plain.SetSort(u"nAnVystPrj"_s);
    // Index 1 is the row with -3600, so the empty duration cannot come from a zero value. The date
    // is empty too, as no main project start is fetched.
    EXPECT_EQ(ListRows(plain, {u"varCasZacPrv"_s, u"varDatZacPrv"_s}).value(1), u"|"_s);
}

TEST_P(PlanTablesTest, ATaskPlanGivesFloatsDatesStateKindAndName)
{
    // Task 81 leaves its state and float NULL: the state is then shown as empty text, but the
    // float as "0".
    Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nAnPrj, IdeAnHrany, NazAnHrany, KodStavu, KodUkolu, CasZpo) "
         "VALUES (80, 'H80', 70, 'U1', 'Nakládka', 1, 1, 120), (81, 'H81', 70, 'U2', 'Jízda', NULL, 2, NULL)"_s);
    // A negative start is valid: -60 puts the task at 7:59, a minute before its main project
    // starts. The NULL in RezVol is expected as "0".
    Exec(u"INSERT INTO AnVystHrany (nAnVystHrany, gAnVystHrany, nAnPrjHlv, nAnHrany, CasZac, CasKon, RezCelk, "
         "RezNez, RezVol, RezZav, WBSKod) VALUES (1, 'V1', 70, 80, -60, 86400, 60, 0, NULL, 3600, '00001'), "
         "(2, 'V2', 70, 81, 0, 0, 0, 0, 0, 0, NULL)"_s);
    CRsAnVystHrany rows;
    rows.Initialize();
    rows.m_pAnHrany->SetUsed();
    rows.m_pAnHrany->m_pAnPrj->SetUsed();
    rows.m_pAnPrjHlv->SetUsed();
    rows.EnableTimeTexts();
    rows.SetMultiFetch(10, u"nAnVystHrany, CasZac, CasKon, RezCelk, RezNez, RezVol, RezZav, AnVystHrany.WBSKod, "
                           "AnHrany.KodStavu, AnHrany.KodUkolu, AnHrany.CasZpo, AnHrany.NazAnHrany, "
                           "AnHrany.IdeAnHrany, AnPrj.NazAnPrj, AnPrjHlv.DatZac"_s);
    rows.SetSort(u"nAnVystHrany"_s);
    EXPECT_EQ(ListRows(rows, {u"varCasZac"_s, u"varCasKon"_s, u"varRezCelk"_s, u"varRezVol"_s, u"varRezZav"_s,
                              u"varCasZpo"_s, u"varDatZac"_s, u"varKodStavu"_s, u"varKodUkolu"_s, u"varNazUkolu"_s,
                              u"varNazAnPrjTree"_s, u"varZdrojeSily"_s}),
              (QStringList{u"- 1m|1d|1m|0|1h|2m|1.1.2024 7:59:00|Plněno|Dodávka|Nakládka (U1)|    Evakuace|"_s,
                           u"0|0|0|0|0|0|1.1.2024 8:00:00|||Jízda (U2)|Evakuace|"_s}));
}

namespace {

TEST_P(PlanTablesTest, ResourceEventsMarkTheirStartOrEndAndShowTheirTimeAndTask)
{
    Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nAnPrj, IdeAnHrany, NazAnHrany, KodStavu, KodUkolu) VALUES "
         "(80, 'H80', 70, 'U1', 'Nakládka', 2, 0)"_s);
    // 'A' puts the star into varZ and 'N' into varK. Event 2 lies 5400 seconds after 8:00, so at
    // 9:30. Event 3 has neither a time nor a main project start and shows "0" with an empty date.
    Exec(u"INSERT INTO AnVystUdal (nAnVystUdal, gAnVystUdal, nAnPrjHlv, nAnHrany, Cas, JeAkt, Stav, StavZmn, Poz) "
         "VALUES (1, 'E1', 70, 80, 0, 'A', 5, -2.5, NULL), (2, 'E2', 70, 80, 5400, 'N', 5, 0, 2.5), "
         "(3, 'E3', 71, 80, NULL, 'N', 1, 0, NULL)"_s);
    CRsAnVystUdalLong rows;
    rows.Initialize();
    rows.m_pAnHrany->SetUsed();
    rows.m_pAnPrjHlv->SetUsed();
    rows.SetMultiFetch(10, u"nAnVystUdal, Cas, JeAkt, Poz, AnHrany.KodStavu, AnHrany.KodUkolu, "
                           "AnHrany.NazAnHrany, AnHrany.IdeAnHrany, AnPrjHlv.DatZac"_s);
    rows.SetSort(u"nAnVystUdal"_s);
    EXPECT_EQ(ListRows(rows, {u"varCas"_s, u"varDat"_s, u"varZ"_s, u"varK"_s, u"varKodStavu"_s, u"varKodUkolu"_s,
                              u"varNazUkolu"_s}),
              (QStringList{u"0|1.1.2024 8:00:00|*||Splněno|Vlastní činnost|Nakládka (U1)"_s,
                           u"1h 30m|1.1.2024 9:30:00||*|Splněno|Vlastní činnost|Nakládka (U1)"_s,
                           u"0|||*|Splněno|Vlastní činnost|Nakládka (U1)"_s}));
}

TEST_P(PlanTablesTest, ABalanceShowsItsNeedTimeInHoursAndMinutesAndThePersonsNames)
{
    const struct
    {
        // Kept as text because it is spliced into the INSERT unquoted, which lets "NULL" become a
        // real SQL NULL.
        QString needTime;
        QString text;
    } cases[] = {{u"5400"_s, u"1h 30m"_s}, {u"3600"_s, u"1h"_s}, {u"125"_s, u"2m"_s}, {u"59"_s, {}}, {u"NULL"_s, {}}};
    // Keys rise from 1 in the order of the cases, so the sorted rows line up with the expected
    // texts. Seconds below a full minute are dropped: 125 gives "2m", and 59 gives an empty text
    // rather than "0".
    long key = 0;
    for (const auto& c : cases)
        Exec(u"INSERT INTO AnVystZdroje (nAnVystZdroje, gAnVystZdroje, nAnPrjHlv, PozKum) VALUES (%1, 'B%1', 70, %2)"_s
                 .arg(++key)
                 .arg(c.needTime));
    CRsAnVystZdroje rows;
    rows.Initialize();
    rows.SetMultiFetch(10, u"nAnVystZdroje, PozKum"_s);
    rows.SetSort(u"nAnVystZdroje"_s);
    QStringList expected;
    for (const auto& c : cases)
        expected << c.text;
    EXPECT_EQ(ListRows(rows, {u"varPozKumHod"_s}), expected);

    // The names come from the person of the resource as the balance lists select them.
    CRsAnVystZdroje named;
    named.Initialize();
    named.SetFullPersonName();
    // The name parts are constants, so every balance row would return them; the filter on key 1
    // leaves a single line. The NULL title in front must not leave a leading space.
    named.SetMultiFetch(10, u"nAnVystZdroje, 'Jan' AS Jmeno, 'Novák' AS Prijmeni, 'Ph.D.' AS TitulZa, "
                            "NULL AS TitulPred"_s);
    named.SetFilter(u"nAnVystZdroje = 1"_s);
    EXPECT_EQ(ListRows(named, {u"varOsobyFullPrijmeni"_s, u"varOsobyFull"_s}),
              QStringList{u"Novák Jan, Ph.D.|Jan Novák Ph.D."_s});
}

} // namespace

ZYR_INSTANTIATE_DATABASE_TESTS(PlanTablesTest);

} // namespace ZYR_UNITY_ID
} // namespace
