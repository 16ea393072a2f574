/*
 * Checks the command that sorts address files into folders by region and ORP, using real files in
 * a temporary folder and rows seeded in the database. One test follows a file to its new place and
 * then imports the resulting folder with a second command, which shows that the folder is complete
 * by itself. The other gives a municipality the own node does not have and expects the files to
 * stay untouched.
 */
#include "registers/ruian/view/TrWizAdresySplit.h"

#include "framework/platform/values/Cp1250.h"
#include "registers/ruian/view/TrWizAdresyAdd.h"
#include "registers/ruian/view/tests/RuianImportTest.h"

#include <QDir>
#include <QFile>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// 500011 is the municipality's code; it stands both here and in the second column of the line
// below.
const QString kAddressFile = u"20240101_OB_500011_ADR.csv"_s;
const QByteArray kAddressLines = Cp1250::Encode(
    CTrWizAdresy::kAddressHeader +
    u"\r\n1234;500011;Zelená Lhota;;;;;;Zelená Lhota;;;č.p.;7;;;28002;700000.1;1050000.2;2024-01-01\r\n"_s);

class TrWizAdresySplitTest : public RuianImportTest
{
protected:
    void SetUp() override
    {
        RuianImportTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be checked again before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"ruian"_s));
        Exec(u"INSERT INTO CzNuts (nCzNuts, gCzNuts, nUzlu, UrovenNuts, KodCzNuts, NazCzNuts) VALUES "
             "(40, 'G-N-40', 1, 3, 'CZ020', 'Středočeský kraj')"_s);
        Exec(u"INSERT INTO Orp (nOrp, gOrp, nUzlu, IdeOrp, NazOrp, nCzNuts3Kraj) VALUES "
             "(50, 'G-ORP-50', 1, '2104', 'Kolín', 40)"_s);
        // 500012 exists only under node 2, which lets the second test ask for a municipality that
        // is present but not the own node's.
        Exec(u"INSERT INTO Obce (nObce, gObce, nUzlu, nOrp, IdeObce, NazObce) VALUES "
             "(60, 'G-OB-60', 1, 50, '500011', 'Zelená Lhota'), (61, 'G-OB-61', 2, 50, '500012', 'Jinde')"_s);
        WriteFile(u"ruian/"_s + kAddressFile, kAddressLines);
        // Neither an address file nor a code list: it must stay where it is and not be copied.
        WriteFile(u"ruian/seznam.csv"_s, "x;y\r\n");
        WriteFile(u"ruian/UI_OBEC.csv"_s,
                  Cp1250::Encode(u"KOD;NAZEV;STATUS_KOD;POU_KOD;OKRES_KOD;CLENENI_SM_ROZSAH_KOD;"
                                 "CLENENI_SM_TYP_KOD;PLATI_OD;PLATI_DO;DATUM_VZNIKU\r\n"
                                 "500011;Zelená Lhota;1;21;3204;;;;;\r\n"_s));
        // Together the lists lead from municipality 500011 through office 21 to ORP 2104, the code
        // of the seeded row 50.
        WriteFile(u"ruian/UI_POU.csv"_s, Cp1250::Encode(u"KOD;NAZEV;ORP_KOD;SPRAVNI_OBEC_KOD;PLATI_OD;PLATI_DO;"
                                                        "DATUM_VZNIKU\r\n21;Kolín;2104;533165;;;\r\n"_s));
        WriteFile(u"ruian/UI_ORP.csv"_s, Cp1250::Encode(u"KOD;NAZEV;SPRAVNI_OBEC_KOD;OKRES_KOD;PLATI_OD;PLATI_DO;"
                                                        "DATUM_VZNIKU\r\n2104;Kolín;533165;3204;;;\r\n"_s));
        // Beside the folder: a folder text joined to names without a separator would take it.
        WriteFile(u"ruian20240101_OB_500011_ADR.csv"_s, kAddressLines);
    }
    // The files under the folder, relative to it, in name order.
    QStringList Files(const QString& folder)
    {
        QStringList files;
        QDir root(folder);
        for (const QString& path : QDir(folder).entryList(QDir::Files, QDir::Name))
            files << path;
        // Subfolders come after the folder's own files, each name prefixed on the way back up, so
        // a nested file reads like "OUTPUT/Stredocesky_kraj/Kolin/UI_ORP.csv".
        for (const QString& sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            for (const QString& file : Files(root.filePath(sub)))
                files << sub + u'/' + file;
        return files;
    }
    QString Input() const { return m_dir.filePath(u"ruian"_s); }
};

TEST_P(TrWizAdresySplitTest, AddressFilesMoveIntoTheirRegionAndOrpFolderBesideTheCodeLists)
{
    CTrWizAdresySplit split(Input());
    ASSERT_TRUE(Run(split)) << m_shown.join(u'\n').toStdString();
    EXPECT_EQ(m_shown, QStringList{u"Rozhození adresních míst RÚIAN bylo úspěšně dokončeno !\n"
                                   "Počet rozhozených souborů: 1"_s});
    // Folder and file names lose their diacritics and get underscores for spaces: "Středočeský
    // kraj" becomes "Stredocesky_kraj".
    const QString orpFolder = u"OUTPUT/Stredocesky_kraj/Kolin"_s;
    // The address file is gone from the input folder, so it was moved, while the code lists are in
    // both places, so they were copied.
    EXPECT_EQ(Files(Input()), (QStringList{u"UI_OBEC.csv"_s, u"UI_ORP.csv"_s, u"UI_POU.csv"_s, u"seznam.csv"_s,
                                           orpFolder + u"/UI_OBEC.csv"_s, orpFolder + u"/UI_ORP.csv"_s,
                                           orpFolder + u"/UI_POU.csv"_s, orpFolder + u"/Zelena_Lhota_500011.csv"_s}));
    QFile moved(Input() + u'/' + orpFolder + u"/Zelena_Lhota_500011.csv"_s);
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), kAddressLines);
    EXPECT_TRUE(QFile::exists(m_dir.filePath(u"ruian20240101_OB_500011_ADR.csv"_s)));

    // The ORP folder imports by itself from the command line.
    CTrWizAdresyAdd add(Input() + u'/' + orpFolder);
    ASSERT_TRUE(Run(add)) << m_shown.join(u'\n').toStdString();
    EXPECT_EQ(m_shown,
              QStringList{u"Vložení adresních míst RÚIAN bylo úspěšně dokončeno !\nPočet vložených adres: 1"_s});
    // The address points to ORP 50, so the import found the seeded row by following the copied
    // code lists and made no second one.
    EXPECT_EQ(Rows(u"SELECT b.IdeBudovy, a.Misto, o.nOrp FROM Budovy b JOIN Adresy a ON a.nAdresy = b.nAdresy "
                   "JOIN Orp o ON o.nOrp = a.nOrp"_s),
              QStringList{u"1234|Zelená Lhota|50"_s});
}

TEST_P(TrWizAdresySplitTest, AMunicipalityOutsideTheOwnNodeStopsTheSplit)
{
    // Only the name changes; the line inside still says 500011. The message with 500012 therefore
    // shows that the code is taken from the file name.
    QFile::rename(Input() + u'/' + kAddressFile, Input() + u"/20240101_OB_500012_ADR.csv"_s);
    CTrWizAdresySplit split(Input());
    EXPECT_FALSE(Run(split));
    EXPECT_EQ(m_shown, QStringList{u"Nepodařila se najít obec: 500012"_s});
    // The refusal comes before any folder is made or file moved.
    EXPECT_FALSE(QDir(Input() + u"/OUTPUT"_s).exists());
    EXPECT_TRUE(QFile::exists(Input() + u"/20240101_OB_500012_ADR.csv"_s));
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrWizAdresySplitTest);

} // namespace ZYR_UNITY_ID
} // namespace
