#include "framework/data/ZyrStrings.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/util/ZyrDateTime.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/tests/MeltaFilesTest.h"
#include "registers/railway/vlaky/RsVlaky.h"
#include "registers/railway/vlaky/RsVlakyBody.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The bytes this process has read from files so far ("rchar" of /proc/self/io); -1 when unknown.
long long BytesRead()
{
    QFile io(u"/proc/self/io"_s);
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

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
        Write(".hv2", u"1|R 1234|6F1C0D2A-3B4E-4C5D-8E6F-7A8B9C0D1E2F|zbytek\r\n"_s);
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
              QStringList{u"R 1234|6F1C0D2A-3B4E-4C5D-8E6F-7A8B9C0D1E2F|A|1"_s});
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

// A timetable the database refuses leaves the database as it was.
TEST_P(MeltaImportTest, ATimetableTheDatabaseRefusesChangesNothing)
{
    const QStringList before = State();
    Write(".tv2", u"1|001154010203|1|0|N|1|4:50,0|5:07,3|2||7|||||||\r\n"
                  "1|001154010203|2|0|N|3|5:20,0|5:22,5|1||7|||||||\r\n"_s);
    EXPECT_FALSE(Run());
    const QString shown = Messages().join(u'\n');
    EXPECT_TRUE(shown.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(u"Import dokončen OK."_s));
    EXPECT_EQ(State(), before);
}

// The success is told once the trains are stored: a commit the database refuses (a full disk) tells
// the failure alone and keeps no train.
TEST_P(MeltaImportTest, ATimetableWhoseCommitIsRefusedIsNeverToldAsDone)
{
    const QStringList before = State();
    {
        CDbFaultInjection fault(u"COMMIT"_s, u"53100"_s);
        EXPECT_FALSE(Run());
        EXPECT_TRUE(fault.HasFired());
    }
    const QString shown = Messages().join(u'\n');
    EXPECT_FALSE(shown.contains(u"Import dokončen OK."_s)) << shown.toStdString();
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(State(), before);
}

// A received file that is cut, damaged, out of its layout or missing refuses the whole batch,
// naming the file and the line, after the trains before it were written: nothing is kept.
TEST_P(MeltaImportTest, AFileThatCannotBeTakenAsItStandsRefusesTheWholeBatch)
{
    const QStringList before = State();
    const QString good = u"1|R 1234|6F1C0D2A-3B4E-4C5D-8E6F-7A8B9C0D1E2F|zbytek\r\n"_s +
                         u"2|R 5678|0A1B2C3D-4E5F-4A6B-9C7D-8E9F0A1B2C3D|zbytek\r\n"_s;
    QByteArray random(5000, 0);
    quint32 state = 261;
    for (char& byte : random)
        byte = char((state = state * 1103515245u + 12345u) >> 16);
    const struct
    {
        const char* name;
        const char* extension;
        std::optional<QByteArray> bytes; // none: the file is missing
        QString reason;
    } cases[] = {
        {"a train file cut before its end", ".hv2", Cp1250::Encode(good).chopped(20),
         u"řádek 2: řádek není ukončen, soubor je zkrácený."_s},
        {"random bytes", ".hv2", random, u"řádek 1: "_s},
        {"a route point cut inside its record", ".tv2",
         Cp1250::Encode(u"1|001154010203|1|0|N|1|4:50,0|5:07,3|2||7|||||||\r\n1|009999999901|2|0|N|3|5:2"_s),
         u"řádek 2: řádek není ukončen, soubor je zkrácený."_s},
        {"a route point of too few fields", ".tv2", QByteArray("1|001154010203|1|0|N|1|4:50,0|5:07,3|2\r\n"),
         u"řádek 1: záznam má 9 polí místo 18."_s},
        {"a time that is no time", ".tv2", QByteArray("1|001154010203|1|0|N|1|4:50,0|5x07|2||7|||||||\r\n"),
         u"řádek 1: pole 8 ('5x07') není čas ve tvaru h:m,d."_s},
        {"a line over its limit", ".tv2", QByteArray(211, 'x') + "\r\n", u"řádek 1: řádek je delší než 210 znaků."_s},
        {"a train number with a null character inside", ".hv2",
         QByteArray("1|R 12") + '\0' + QByteArray("3|6F1C0D2A-3B4E-4C5D-8E6F-7A8B9C0D1E2F|zbytek\r\n"),
         u"řádek 1: pole 2 obsahuje řídicí znak."_s},
        {"a GUID that is no GUID", ".hv2", QByteArray("1|R 1234|NEZ|zbytek\r\n"),
         u"řádek 1: pole 3 ('NEZ') není identifikátor GUID."_s},
        {"a record after a blank line", ".hv2",
         Cp1250::Encode(u"\r\n2|R 5678|0A1B2C3D-4E5F-4A6B-9C7D-8E9F0A1B2C3D|zbytek\r\n"_s),
         u"řádek 2: záznam následuje po prázdném řádku."_s},
        {"a vehicle of a train the trains file does not list", ".hvv",
         QByteArray("1|001154010203|1|00137705|0|754|0|pozn|0\r\n5|001154010203|1|00137705|0|754|0|pozn|0\r\n"),
         u"řádek 2: záznam vlaku 5 nenavazuje na pořadí vlaků souboru .hv2."_s},
        {"a calendar that is not of days", ".kal", QByteArray("7|00a1|\n"),
         u"řádek 1: pole 2 není kalendář ze znaků 0 a 1."_s},
        {"a period line with an impossible date", ".gvd", QByteArray("31022026|09042027\r\n"),
         u"řádek 1: řádek období nemá dvě platná data DDMMRRRR."_s},
        {"a missing route file", ".tv2", std::nullopt, u"nelze otevřít"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(c.extension);
        QFile original(path);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray kept = original.readAll();
        original.close();
        if (c.bytes)
            WriteBytes(c.extension, *c.bytes);
        else
            ASSERT_TRUE(QFile::remove(path));
        EXPECT_FALSE(Run());
        const QString shown = Messages().join(u'\n');
        EXPECT_TRUE(shown.contains(path)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(c.reason)) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(u"Import nebyl proveden, data zůstala beze změny."_s)) << shown.toStdString();
        EXPECT_EQ(State(), before);
        WriteBytes(c.extension, kept);
    }
    ASSERT_TRUE(Run()) << Messages().join(u'\n').toStdString();
}

// A calendar file of 150 MB is read a line at a time: the first line over its limit refuses it
// having read little more than the lines before it, never the file whole.
TEST_P(MeltaImportTest, AnOversizedFileIsRefusedHavingReadOnlyItsStart)
{
    const QStringList before = State();
    for (const bool lines : {false, true}) {
        SCOPED_TRACE(lines ? "valid lines, then one too long" : "one sparse line");
        QFile kal(Path(".kal"));
        ASSERT_TRUE(kal.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (lines) {
            const QByteArray line = "7|" + QByteArray(400, '0') + "|\n";
            for (int i = 0; i < 2000; ++i)
                kal.write(line);
        }
        ASSERT_TRUE(kal.resize(kal.size() + 150 * 1024 * 1024));
        kal.close();
        const long long read = BytesRead();
        ASSERT_GE(read, 0);
        EXPECT_FALSE(Run());
        EXPECT_LT(BytesRead() - read, 16LL * 1024 * 1024);
        EXPECT_TRUE(Messages().join(u'\n').contains(u"řádek %1: řádek je delší než 510 znaků."_s.arg(lines ? 2001 : 1)))
            << Messages().join(u'\n').toStdString();
        EXPECT_EQ(State(), before);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(MeltaImportTest);

} // namespace ZYR_UNITY_ID
} // namespace
