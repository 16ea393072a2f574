/*
 * Runs the address point import over a small set of files and compares the resulting buildings,
 * addresses, map objects and points with exact texts. Each run goes through the wizard callback,
 * which answers with the temporary folder. The fixture's queries flatten the joined tables into
 * strings, so that a whole state can be compared at once. That is how the tests show that a
 * repeated import, or one with a damaged file, leaves the database as it was.
 */
#include "registers/ruian/view/TrWizAdresy.h"

#include "framework/data/ZyrStrings.h"
#include "framework/platform/values/Cp1250.h"
#include "framework/util/ZyrProgressCallback.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

#include <QFile>
#include <map>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

const QString kPragueFile = u"20240101_OB_554782_ADR.csv"_s;
const QString kVillageFile = u"20240101_OB_533173_ADR.csv"_s;
// The line has 19 columns. The fault cases below cut it after the 17th, the first coordinate, and
// the space after "Hlavní" checks that values are trimmed.
const QString kPragueLine =
    u"21720011;554782;Praha;;;19;Praha 1;;Staré Město;1;Hlavní ;č.p.;12;3;a;11000;743123.456;1043210.004;2024-01-01"_s;

// A Prague address point in one file; a village point with a house number and one without
// coordinates in the other; the code lists that lead to the ORPs.
const std::map<QString, QString> kFiles = {
    {u"UI_OBEC.csv"_s, u"KOD;NAZEV;STATUS_KOD;POU_KOD;OKRES_KOD;CLENENI_SM_ROZSAH_KOD;CLENENI_SM_TYP_KOD;PLATI_OD;"
                       "PLATI_DO;DATUM_VZNIKU\r\n554782;Praha;4;10;3100;;;;;\r\n533173;Veltruby;1;21;3204;;;;;\r\n"_s},
    {u"UI_POU.csv"_s, u"KOD;NAZEV;ORP_KOD;SPRAVNI_OBEC_KOD;PLATI_OD;PLATI_DO;DATUM_VZNIKU\r\n"
                      "10;Praha;1000;554782;;;\r\n21;Kolín;2104;533165;;;\r\n"_s},
    {u"UI_ORP.csv"_s, u"KOD;NAZEV;SPRAVNI_OBEC_KOD;OKRES_KOD;PLATI_OD;PLATI_DO;DATUM_VZNIKU\r\n"
                      "2104;Kolín;533165;3204;;;\r\n1000;Praha;554782;3100;;;\r\n"_s},
    {kPragueFile, CTrWizAdresy::kAddressHeader + u"\r\n"_s + kPragueLine + u"\r\n"_s},
    {kVillageFile, CTrWizAdresy::kAddressHeader +
                       u"\r\n1234;533173;Veltruby;;;;;;Veltruby;;;č.p.;7;;;28002;700000.1;1050000.2;2024-01-01\r\n"
                       " 1235 ;533173;Veltruby;;;;;;Veltruby;;Polní;č.ev.;;5;;28002;;;2024-01-01\r\n"_s},
};

class TrWizAdresyTest : public RuianImportTest
{
protected:
    void SetUp() override
    {
        RuianImportTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The own node's name ends up in the building descriptions and as the name of the map
        // object group, so the node needs a row; one is added only if the seed has none.
        if (Rows(u"SELECT NazUzlu FROM Uzle WHERE nUzlu = 1"_s).isEmpty())
            Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (1, 'G-U-OWN', 'Krajský úřad')"_s);
        WriteAll();
    }
    void WriteAll()
    {
        // The texts are encoded as code page 1250, since the Czech letters must reach the import
        // in the encoding it reads.
        for (const auto& [name, text] : kFiles)
            WriteFile(name, Cp1250::Encode(text));
    }
    // Hides the fixture's Run. A new command is made for each run, so nothing read by an earlier
    // one is carried over.
    bool Run()
    {
        CTrWizAdresy command;
        return RunOn(command, Folder());
    }
    QStringList Buildings()
    {
        // The address and the map object are inner joins: a building lacking either drops out of
        // the list and fails the comparison. A missing ORP or group shows as an empty value
        // instead.
        return Rows(u"SELECT b.IdeBudovy, b.NazBudovy, b.PopisBudovy, a.Misto, a.PSC, a.Ulice, o.NazOrp, s.IdeShp, "
                    "s.NazShp, s.KodMapObj, s.JeXY, g.NazShpSkup FROM Budovy b JOIN Adresy a ON a.nAdresy = b.nAdresy "
                    "LEFT JOIN Orp o ON o.nOrp = a.nOrp JOIN Shp s ON s.nShp = b.nShp "
                    "LEFT JOIN ShpSkup g ON g.nShpSkup = s.nShpSkup ORDER BY b.IdeBudovy"_s);
    }
    QStringList Points()
    {
        // Values are multiplied by 100 because the import keeps hundredths, so the expected
        // numbers can be written as whole ones.
        return Rows(u"SELECT s.IdeShp, o.KodShpObj, d.X * 100, d.Y * 100 FROM ShpObjData d "
                    "JOIN ShpObj o ON o.nShpObj = d.nShpObj JOIN Shp s ON s.nShp = o.nShp ORDER BY s.IdeShp"_s);
    }
    QStringList Everything()
    {
        // The plain count of addresses catches one written without its building, which Buildings
        // would not show.
        return Buildings() + Points() + Rows(u"SELECT nUzlu, NazOrp FROM Orp ORDER BY NazOrp"_s) +
               Rows(u"SELECT count(*) FROM Adresy"_s);
    }
};

TEST_P(TrWizAdresyTest, AddressPointsBecomeBuildingsWithAddressesAndMapPoints)
{
    const QStringList node = Rows(u"SELECT NazUzlu FROM Uzle WHERE nUzlu = 1"_s);
    ASSERT_EQ(node.size(), 1);
    ASSERT_TRUE(Run()) << m_shown.join(u'\n').toStdString();
    EXPECT_EQ(m_shown,
              QStringList{u"Vložení adresních míst RÚIAN bylo úspěšně dokončeno !\nPočet vložených adres: 3"_s});
    const QString prague = u"Praha 1 - Staré Město, 11000, Hlavní č.p.12/3a"_s;
    const QString village = u"Veltruby, 28002, č.p.7"_s;
    const QString field = u"Veltruby, 28002, Polní č.ev.5"_s;
    // Point 1234 has no street, so its street text is just the number 7. Point 1235 has only the
    // second number, which is then written without a slash: "Polní 5". Its missing coordinates
    // give N where the others have A. The Prague point has both numbers and a letter, giving
    // "Hlavní 12/3a".
    EXPECT_EQ(
        Buildings(),
        (QStringList{u"1234|Budova %1|%2|Veltruby|28002|7|Kolín|1234|%1|0|A|%2"_s.arg(village, node[0]),
                     u"1235|Budova %1|%2|Veltruby|28002|Polní 5|Kolín|1235|%1|0|N|%2"_s.arg(field, node[0]),
                     u"21720011|Budova %1|%2|Praha 1 - Staré Město|11000|Hlavní 12/3a|Praha|21720011|%1|0|A|%2"_s.arg(
                         prague, node[0])}));
    // The axes exchanged and negated, rounded to hundredths.
    const QStringList points = Points();
    // Three buildings but two points: 1235 has no coordinates and so gets no point.
    ASSERT_EQ(points.size(), 2);
    // For Prague the columns 743123.456 and 1043210.004 are rounded to 743123.46 and 1043210.00,
    // then negated, which times 100 gives -74312346 and -104321000.
    const QStringList expected[] = {{u"1234"_s, u"3"_s, u"-70000010"_s, u"-105000020"_s},
                                    {u"21720011"_s, u"3"_s, u"-74312346"_s, u"-104321000"_s}};
    for (int i = 0; i < 2; ++i) {
        const QStringList got = points[i].split(u'|');
        ASSERT_EQ(got.size(), 4);
        EXPECT_EQ(got[0], expected[i][0]);
        EXPECT_EQ(got[1], expected[i][1]);
        // Compared as numbers, because the text of a computed floating point value may differ
        // between databases.
        EXPECT_DOUBLE_EQ(got[2].toDouble(), expected[i][2].toDouble());
        EXPECT_DOUBLE_EQ(got[3].toDouble(), expected[i][3].toDouble());
    }
    // The fixture inserts no ORPs; both come from the code lists and belong to node 1.
    EXPECT_EQ(Rows(u"SELECT nUzlu, NazOrp FROM Orp ORDER BY NazOrp"_s), (QStringList{u"1|Kolín"_s, u"1|Praha"_s}));

    // The points are there already: the first duplicate stops the second run.
    const QStringList before = Everything();
    EXPECT_FALSE(Run());
    ASSERT_EQ(m_shown.size(), 1);
    // Only the text before the first placeholder is compared, as the rest of the message is filled
    // in at run time.
    EXPECT_TRUE(m_shown[0].startsWith(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)))
        << m_shown[0].toStdString();
    EXPECT_EQ(Everything(), before);
}

TEST_P(TrWizAdresyTest, AFaultInTheFolderStopsTheImportWithNothingWritten)
{
    struct Case
    {
        const char* what;
        std::function<void()> spoil;
        QString message; // %1 the folder
    };
    const QString header = CTrWizAdresy::kAddressHeader;
    // Each case spoils one thing in an otherwise good folder and names the one message expected.
    // The cut line and the short line hold the same 17 columns; only the missing line end makes
    // the first a truncated file.
    const Case cases[] = {
        {"code list named in lower case",
         [this] { QFile::rename(m_dir.filePath(u"UI_OBEC.csv"_s), m_dir.filePath(u"ui_obec.csv"_s)); },
         u"V adresáři:\n%1\nnebyl nalezen soubor: 'UI_OBEC.csv' !"_s},
        {"no address files",
         [this] {
             QFile::remove(m_dir.filePath(kPragueFile));
             QFile::remove(m_dir.filePath(kVillageFile));
         },
         u"V adresáři:\n%1\nnejsou žádné *.csv soubory s adresními místy !"_s},
        {"last line cut",
         [&] { WriteFile(kPragueFile, Cp1250::Encode(header + u"\r\n"_s + kPragueLine.section(u';', 0, 16))); },
         u"Soubor: %1"_s + kPragueFile + u" obsahuje na řádku 2 neukončený poslední záznam, soubor je zkrácený !"_s},
        {"a short line",
         [&] {
             WriteFile(kPragueFile, Cp1250::Encode(header + u"\r\n"_s + kPragueLine.section(u';', 0, 16) + u"\r\n"_s));
         },
         u"Soubor: %1"_s + kPragueFile + u" obsahuje na řádku 2 méně položek, než je nutné !"_s},
        {"street too long",
         [&] {
             // The street is 256 characters, but the value checked is the joined one: with "
             // 12/3a" it has 262, over the limit of 255.
             WriteFile(kPragueFile,
                       Cp1250::Encode(header + u"\r\n"_s +
                                      QString(kPragueLine).replace(u"Hlavní "_s, QString(256, u'H')) + u"\r\n"_s));
         },
         u"Soubor: %1"_s + kPragueFile + u" obsahuje na řádku 2 hodnotu '"_s + QString(256, u'H') +
             u" 12/3a' delší než 255 znaků !"_s},
    };
    const QStringList before = Everything();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // WriteAll does not remove the renamed file. Where the file system ignores case, writing
        // UI_OBEC.csv over it would keep the lower case name and spoil the following cases too.
        QFile::remove(m_dir.filePath(u"ui_obec.csv"_s));
        WriteAll();
        c.spoil();
        EXPECT_FALSE(Run());
        // Folder ends with a slash, so a file name placed right after %1 gives the full path.
        EXPECT_EQ(m_shown, QStringList{QString(c.message).replace(u"%1"_s, Folder())});
        EXPECT_EQ(Everything(), before);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrWizAdresyTest);

} // namespace ZYR_UNITY_ID
} // namespace
