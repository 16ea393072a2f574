/*
 * Runs the two RÚIAN commands one after the other: 1752 sorts downloaded address files into
 * folders by region and ORP, and 1753 imports one such folder. The import reads what the split has
 * just written, so the order of the steps matters. Before the runs, the test fills the
 * municipality with its ORP and region and writes the input folder. A last split with an unknown
 * municipality must fail.
 */
#include "app/tests/AppTestSupport.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/platform/values/Cp1250.h"
#include "product/core/QelParam.h"
#include "registers/ruian/view/TrWizAdresy.h"

#include <QDir>
#include <QFile>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class RuianCommandLineTest : public AppDatabaseTest
{
protected:
    // Text is written in code page 1250. A failed open ends just this helper, since ASSERT_TRUE
    // returns from the function it stands in, and the caller goes on.
    void Write(const QString& path, const QString& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Cp1250::Encode(text));
    }
    // The input folder: one address-point file of the own node's municipality, one file of
    // another kind and the three code lists.
    QString FillInput()
    {
        const QString input = m_folder.filePath(u"ruian"_s);
        EXPECT_TRUE(QDir().mkpath(input));
        // The code 500011 stands both in the file name and in the second column, and matches
        // IdeObce in InsertMunicipality.
        Write(input + u"/20240101_OB_500011_ADR.csv"_s,
              CTrWizAdresy::kAddressHeader +
                  u"\r\n1234;500011;Zelená Lhota;;;;;;Zelená Lhota;;;č.p.;7;;;28002;700000.1;1050000.2;2024\r\n"_s);
        Write(input + u"/seznam.csv"_s, u"x;y\r\n"_s);
        // The lists form a chain by code: municipality 500011 has POU 21, POU 21 has ORP 2104. The
        // codes must agree across the three files, and 2104 also with IdeOrp in the database.
        Write(input + u"/UI_OBEC.csv"_s, u"KOD;NAZEV;STATUS_KOD;POU_KOD;OKRES_KOD;CLENENI_SM_ROZSAH_KOD;"
                                         "CLENENI_SM_TYP_KOD;PLATI_OD;PLATI_DO;DATUM_VZNIKU\r\n"
                                         "500011;Zelená Lhota;1;21;3204;;;;;\r\n"_s);
        Write(input + u"/UI_POU.csv"_s, u"KOD;NAZEV;ORP_KOD;SPRAVNI_OBEC_KOD;PLATI_OD;PLATI_DO;DATUM_VZNIKU\r\n"
                                        "21;Kolín;2104;533165;;;\r\n"_s);
        Write(input + u"/UI_ORP.csv"_s, u"KOD;NAZEV;SPRAVNI_OBEC_KOD;OKRES_KOD;PLATI_OD;PLATI_DO;DATUM_VZNIKU\r\n"
                                        "2104;Kolín;533165;3204;;;\r\n"_s);
        return input;
    }
    // Rows go in from the top down, because each refers to the one before: region 940, ORP 950,
    // municipality 960.
    void InsertMunicipality()
    {
        CZyrDatabase& database = *App().GetDatabase();
        const long node = QelGetParam()->GetOwnNode();
        database.ExecuteSQL(u"INSERT INTO CzNuts (nCzNuts, gCzNuts, nUzlu, UrovenNuts, KodCzNuts, NazCzNuts) VALUES "
                            "(940, 'G-N-940', %1, 3, 'CZ020', 'Středočeský kraj')"_s.arg(node));
        database.ExecuteSQL(u"INSERT INTO Orp (nOrp, gOrp, nUzlu, IdeOrp, NazOrp, nCzNuts3Kraj) VALUES "
                            "(950, 'G-ORP-950', %1, '2104', 'Kolín', 940)"_s.arg(node));
        database.ExecuteSQL(u"INSERT INTO Obce (nObce, gObce, nUzlu, nOrp, IdeObce, NazObce) VALUES "
                            "(960, 'G-OB-960', %1, 950, '500011', 'Zelená Lhota')"_s.arg(node));
    }
};

TEST_P(RuianCommandLineTest, TheSplitSortsTheFolderAndTheAddImportsOneOrpFolder)
{
    ASSERT_NE(Start(), nullptr);
    InsertMunicipality();
    const QString input = FillInput();
    // Folder names are the database names without diacritics and with underscores for spaces:
    // 'Středočeský kraj' becomes Stredocesky_kraj and 'Kolín' becomes Kolin.
    const QString orpFolder = input + u"/OUTPUT/Stredocesky_kraj/Kolin"_s;

    // The log is removed before each run so that a message from the previous one cannot satisfy
    // the checks.
    QFile::remove(m_folder.filePath(u"QelZyr.log"_s));
    EXPECT_EQ(Start({}, {u"transaction"_s, u"1752"_s, input}), nullptr);
    EXPECT_EQ(App().GetExitCode(), 0);
    QString log = App().Log();
    EXPECT_TRUE(log.contains(u"Rozhození adresních míst RÚIAN bylo úspěšně dokončeno !"_s) &&
                log.contains(u"Počet rozhozených souborů: 1"_s))
        << log.toStdString();
    EXPECT_TRUE(QFile::exists(orpFolder + u"/Zelena_Lhota_500011.csv"_s));
    // The address file leaves the input folder once it is sorted, while seznam.csv, whose name has
    // another form, stays and is not counted.
    EXPECT_FALSE(QFile::exists(input + u"/20240101_OB_500011_ADR.csv"_s));
    EXPECT_TRUE(QFile::exists(input + u"/seznam.csv"_s));

    QFile::remove(m_folder.filePath(u"QelZyr.log"_s));
    EXPECT_EQ(Start({}, {u"transaction"_s, u"1753"_s, orpFolder}), nullptr);
    EXPECT_EQ(App().GetExitCode(), 0);
    log = App().Log();
    EXPECT_TRUE(log.contains(u"Počet vložených adres: 1"_s)) << log.toStdString();
    // The building takes its code 1234 from the first column of the address line, and its address
    // must be tied to ORP 950, the row inserted above.
    EXPECT_EQ(Rows(u"SELECT b.IdeBudovy, a.nOrp FROM Budovy b JOIN Adresy a ON a.nAdresy = b.nAdresy "
                   "WHERE b.IdeBudovy = '1234'"_s),
              QStringList{u"1234|950"_s});

    // A municipality that the own node does not know stops the split with exit code 1.
    Write(input + u"/20240101_OB_999999_ADR.csv"_s, CTrWizAdresy::kAddressHeader + u"\r\n"_s);
    QFile::remove(m_folder.filePath(u"QelZyr.log"_s));
    EXPECT_EQ(Start({}, {u"transaction"_s, u"1752"_s, input}), nullptr);
    EXPECT_EQ(App().GetExitCode(), 1);
    log = App().Log();
    // The file holds nothing but the header, so the code 999999 can come only from its name.
    EXPECT_TRUE(log.contains(u"Nepodařila se najít obec: 999999"_s)) << log.toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(RuianCommandLineTest);

} // namespace ZYR_UNITY_ID
} // namespace
