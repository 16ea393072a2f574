#include "framework/data/ZyrStrings.h"
#include "framework/util/ZyrDateTime.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/tests/MeltaFilesTest.h"
#include "registers/railway/vlaky/RsVlaky.h"
#include "registers/railway/vlaky/RsVlakyBody.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class MeltaImportTest : public MeltaFilesTest
{
protected:
    void SetUp() override
    {
        MeltaFilesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // One train with three points on calendar 7, whose first running day is the fourth of the
        // period; the last point's key has a short point part.
        Write(".gvd", u"05032026|09042027\r\n"_s);
        Write(".kal", u"7|0001000|\n"_s);
        Write(".hv2", u"1|R 1234|NEZNAMY-GUID-1|zbytek\r\n"_s);
        Write(".tv2", u"1|001154010203|1|0|N|1|4:50,0|5:07,3|2||7|||||||\r\n"
                      "1|009999999901|2|0|N|3|5:20,0|5:22,5|1||7|||||||\r\n"
                      "1|00137705|3|0|N||5:40|5:41|||7|||||||\r\n"_s);
        Write(".svl", u"1|001154010203|1|00137705|0||700|250|80|0||\r\n"_s);
        Write(".hvv", u"1|001154010203|1|00137705|0|754|0|pozn|0\r\n"_s);
    }
    bool Run() { return MeltaFilesTest::Run(CTrWizPrenMelta::kImportTimetables); }
    static QString Time(const CZyrDateTime& time)
    {
        return time.IsNullDate() ? QString() : time.FormatDmy(u"."_s) + u' ' + time.FormatHms(u":"_s);
    }
    // Order, point name, departure and arrival of each stored route point.
    QStringList RoutePoints()
    {
        CRsVlakyBody points;
        points.Initialize();
        points.SetOrderBy(u"PorVlakyBodu"_s);
        QStringList lines;
        EXPECT_TRUE(points.Open());
        for (; points.IsOpen() && !points.IsEOF(); points.MoveNextRow())
            lines << u"%1|%2|%3|%4"_s.arg(points.m_nPorVlakyBodu)
                         .arg(Rows(u"SELECT NazDopravny FROM InfraDopravny WHERE nInfraDopravny = %1"_s.arg(
                                       points.m_nInfraDopravny))
                                  .value(0),
                              Time(points.m_datCasOdj), Time(points.m_datCasPrij));
        return lines;
    }
    // Everything the import touches.
    QStringList State()
    {
        QStringList state = RoutePoints();
        for (const QString& sql : {
                 u"SELECT nVlaku, IdeVlaku, gVlaku, JePozadovan FROM Vlaky ORDER BY nVlaku"_s,
                 u"SELECT NazDopravny, KodSpravy, IdeDopravny, KodObvodu FROM InfraDopravny ORDER BY NazDopravny"_s,
                 u"SELECT PorVlakySpec, HmotnostVlaku, DelkaVlaku, RychlostVlaku FROM VlakySpec"_s,
                 u"SELECT PorVlakySpecVozidla, FunkceVozidla, Pozn FROM VlakySpecVozidla"_s,
                 u"SELECT IdeRadyVozidla FROM VlakyVozidla"_s,
             })
            state << Rows(sql);
        return state;
    }
};

// An unknown train is created as requested with the number of the file; its first point with a
// running day gives its departure, unknown keys create points named by them, and a repeated
// import gives the same rows again.
TEST_P(MeltaImportTest, ATimetableCreatesItsTrainPointsAndVehicleAndIsRepeatable)
{
    ASSERT_TRUE(Run()) << Messages().join(u'\n').toStdString();
    EXPECT_EQ(Messages(), QStringList{u"Import dokončen OK."_s});
    EXPECT_EQ(RoutePoints(), (QStringList{u"1|Kolín|08.03.2026 05:07:18|"_s,
                                          u"2|009999999901|08.03.2026 05:22:30|08.03.2026 05:20:00"_s,
                                          u"3|00137705|08.03.2026 05:41:00|08.03.2026 05:40:00"_s}));
    EXPECT_EQ(Rows(u"SELECT IdeVlaku, gVlaku, JePozadovan, nUzlu FROM Vlaky"_s),
              QStringList{u"R 1234|NEZNAMY-GUID-1|A|1"_s});
    EXPECT_EQ(Rows(u"SELECT KodSpravy, IdeDopravny, KodObvodu FROM InfraDopravny WHERE NazDopravny = '00137705'"_s),
              QStringList{u"13|7705|<NULL>"_s});
    EXPECT_EQ(Rows(u"SELECT PorVlakySpec, HmotnostVlaku, DelkaVlaku, RychlostVlaku FROM VlakySpec"_s),
              QStringList{u"1|700|250|80"_s});
    EXPECT_EQ(Rows(u"SELECT PorVlakySpecVozidla, FunkceVozidla, Pozn FROM VlakySpecVozidla"_s),
              QStringList{u"1|0|pozn"_s});
    EXPECT_EQ(Rows(u"SELECT IdeRadyVozidla FROM VlakyVozidla"_s), QStringList{u"754"_s});
    const QStringList first = State();
    // A car placed in the timetable's specification goes with it.
    Exec(u"INSERT INTO VlakyVozy (nVlakyVozu, gVlakyVozu, nUzlu, DruhVozu, IdeRadyVozu) VALUES "
         "(40, 'G-VV-40', 1, 0, 'Eas')"_s);
    Exec(u"INSERT INTO VlakySpecVozy (nVlakySpecVozu, gVlakySpecVozu, nUzlu, nVlakySpec, nVlakyVozu, "
         "PorVlakySpecVozu) SELECT 60, 'G-C-60', 1, nVlakySpec, 40, 1 FROM VlakySpec"_s);

    ASSERT_TRUE(Run()) << Messages().join(u'\n').toStdString();
    EXPECT_EQ(State(), first);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM VlakySpecVozy"_s), QStringList{u"0"_s});
}

// A timetable the database refuses, a period line with an impossible date, leave the database as
// it was; a short line in the trains ends their records.
TEST_P(MeltaImportTest, ABadTimetableChangesNothingAndAShortLineEndsTheTrains)
{
    const QStringList before = State();
    Write(".tv2", u"1|001154010203|1|0|N|1|4:50,0|5:07,3|2||7|||||||\r\n"
                  "1|001154010203|2|0|N|3|5:20,0|5:22,5|1||7|||||||\r\n"_s);
    EXPECT_FALSE(Run());
    const QString shown = Messages().join(u'\n');
    EXPECT_TRUE(shown.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(u"Import dokončen OK."_s));
    EXPECT_EQ(State(), before);

    Write(".tv2", QString());
    Write(".gvd", u"31022026|09042027\r\n"_s);
    EXPECT_FALSE(Run());
    EXPECT_EQ(Messages(), QStringList{u"Nastala IO chyba při importu."_s});
    EXPECT_EQ(State(), before);

    Write(".gvd", u"05032026|09042027\n"_s);
    Write(".hv2", u"1|R 1234|NEZNAMY-GUID-1|zbytek\n1|R 9|G\n2|R 5678|NEZNAMY-GUID-2|zbytek\n"_s);
    ASSERT_TRUE(Run()) << Messages().join(u'\n').toStdString();
    EXPECT_EQ(Rows(u"SELECT IdeVlaku FROM Vlaky"_s), QStringList{u"R 1234"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(MeltaImportTest);

} // namespace ZYR_UNITY_ID
} // namespace
