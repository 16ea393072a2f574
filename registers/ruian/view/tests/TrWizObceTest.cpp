/*
 * Runs the import of municipalities and ORPs over five small code lists and compares the tables
 * with exact texts. The fixture adds rows of the own node and of another one, so the tests see
 * both what is replaced and what must be left alone. They cover a first and a repeated run, an ORP
 * that cannot be deleted, faults in the files, a cancel in the middle and a missing folder.
 * Snapshots taken before and after show that a failed run changes nothing.
 */
#include "registers/ruian/view/TrWizObce.h"

#include "framework/platform/values/Cp1250.h"
#include "framework/util/ZyrProgressCallback.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

#include <QFile>
#include <map>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Two regions, three districts, two ORPs and four municipalities. The ORP of Kolín lies by its own
// district column in Kutná Hora, while its seat lies in Kolín; the first line of Veltruby is
// replaced by its second.
const std::map<QString, QString> kFiles = {
    {u"UI_VUSC.csv"_s, u"KOD;NAZEV;REGSOUDR_KOD;NUTS_LAU;PLATI_OD;PLATI_DO;DATUM_VZNIKU\r\n"
                       "19;Hlavní město Praha;19;CZ010;;;\r\n"
                       "27;Středočeský kraj;27;CZ020;;;\r\n"_s},
    {u"UI_OKRES.csv"_s, u"KOD;NAZEV;VUSC_KOD;NUTS_LAU;PLATI_OD;PLATI_DO;DATUM_VZNIKU\r\n"
                        "3100;Praha;19;CZ0100;;;\r\n"
                        "3204;Kolín;27;CZ0204;;;\r\n"
                        "3205;Kutná Hora;27;CZ0205;;;\r\n"_s},
    {u"UI_ORP.csv"_s, u"KOD;NAZEV;SPRAVNI_OBEC_KOD;OKRES_KOD;PLATI_OD;PLATI_DO;DATUM_VZNIKU\r\n"
                      "2104;Kolín;533165;3205;;;\r\n"
                      "1000;Praha;554782;3100;;;\r\n"_s},
    {u"UI_POU.csv"_s, u"KOD;NAZEV;ORP_KOD;SPRAVNI_OBEC_KOD;PLATI_OD;PLATI_DO;DATUM_VZNIKU\r\n"
                      "10;Praha;1000;554782;;;\r\n"
                      "21;Kolín;2104;533165;;;\r\n"
                      "22;Pečky;2104;537683;;;\r\n"_s},
    {u"UI_OBEC.csv"_s, u"KOD;NAZEV;STATUS_KOD;POU_KOD;OKRES_KOD;CLENENI_SM_ROZSAH_KOD;CLENENI_SM_TYP_KOD;PLATI_OD;"
                       "PLATI_DO;DATUM_VZNIKU\r\n"
                       "554782;Praha;4;10;3100;;;;;\r\n"
                       "533173;Veltrubi;1;10;3100;;;;;\r\n"
                       "537683;Pečky;3;22;3204;;;;;\r\n"
                       "533165;Kolín;3;21;3204;;;;;\r\n"
                       "533173;Veltruby;1;21;3204;;;;;\r\n"_s},
};

const QString kDone = u"Vložení obcí a obcí s rozš. půs. z RÚIAN bylo úspěšně dokončeno !"_s;

class TrWizObceTest : public RuianImportTest
{
protected:
    void SetUp() override
    {
        RuianImportTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Written for every test, so a test may spoil or delete files freely.
        for (const auto& [name, text] : kFiles)
            WriteFile(name, Cp1250::Encode(text));
        // Another node's ORP and municipality, and an old municipality of the own node.
        Exec(u"INSERT INTO Orp (nOrp, gOrp, nUzlu, IdeOrp, NazOrp) VALUES (50, 'G-ORP-50', 2, '2104', 'Kolín')"_s);
        // Node 2 holds the same codes as the files, 2104 and 533165, so a search that forgot the
        // node would hit these rows. Municipality 999999 is in no file and must disappear from the
        // own node.
        Exec(u"INSERT INTO Obce (nObce, gObce, nUzlu, nOrp, IdeObce, NazObce) VALUES "
             "(60, 'G-OB-60', 2, 50, '533165', 'Kolín'), (61, 'G-OB-61', 1, NULL, '999999', 'Stará obec')"_s);
    }

    bool Run(const QString& folder, int cancelAt = 0)
    {
        // A new command for each run: its maps of codes and names are members, and the second run
        // has to start with empty ones.
        CTrWizObce command;
        return RunOn(command, folder, cancelAt);
    }
    bool Run() { return Run(Folder()); }

    QStringList Municipalities(long node = kOwnNode)
    {
        // The left join keeps a municipality without an ORP in the list, with an empty last value,
        // so that a lost link is seen.
        return Rows(u"SELECT o.IdeObce, o.NazObce, r.NazOrp FROM Obce o LEFT JOIN Orp r ON r.nOrp = o.nOrp "
                    "WHERE o.nUzlu = %1 ORDER BY o.IdeObce"_s.arg(node));
    }
    QStringList Orps(long node = kOwnNode)
    {
        // CzNuts is joined twice, as the district and as the region. Reading the level with each,
        // 4 and 3, shows that the two links were not exchanged.
        return Rows(
            u"SELECT r.IdeOrp, r.NazOrp, d.UrovenNuts, d.KodCzNuts, d.NazCzNuts, k.UrovenNuts, k.KodCzNuts, "
            "k.NazCzNuts FROM Orp r LEFT JOIN CzNuts d ON d.nCzNuts = r.nCzNuts4Okres "
            "LEFT JOIN CzNuts k ON k.nCzNuts = r.nCzNuts3Kraj WHERE r.nUzlu = %1 ORDER BY r.IdeOrp"_s.arg(node));
    }
    // Every row the command may touch, of every node.
    QStringList Everything()
    {
        // Primary keys are included, so rows deleted and inserted again with the same contents
        // would still count as a change.
        return Rows(u"SELECT nObce, nUzlu, nOrp, IdeObce, NazObce FROM Obce ORDER BY nObce"_s) +
               Rows(u"SELECT nOrp, nUzlu, IdeOrp, NazOrp, nCzNuts3Kraj, nCzNuts4Okres FROM Orp ORDER BY nOrp"_s) +
               Rows(u"SELECT nCzNuts, nUzlu, UrovenNuts, KodCzNuts, NazCzNuts FROM CzNuts ORDER BY nCzNuts"_s);
    }
};

// Veltruby appears once, under Kolín: its first line leads through office 10 to ORP 1000 Praha,
// its second through office 21 to 2104 Kolín, and the later line wins. Pečky reaches the same ORP
// through its own office 22.
const QStringList kMunicipalities = {u"533165|Kolín|Kolín"_s, u"533173|Veltruby|Kolín"_s, u"537683|Pečky|Kolín"_s,
                                     u"554782|Praha|Praha"_s};
// ORP 2104 names district 3205 in its own line, but its seat 533165 lies in 3204. The expected
// CZ0204 shows that the seat decides, and district 3204 then leads to region 27, CZ020.
const QStringList kOrps = {u"1000|Praha|4|CZ0100|Praha|3|CZ010|Hlavní město Praha"_s,
                           u"2104|Kolín|4|CZ0204|Kolín|3|CZ020|Středočeský kraj"_s};

TEST_P(TrWizObceTest, TheOwnNodeGetsTheFilesMunicipalitiesAndOrpsWithTheirDistrictsAndRegions)
{
    // Taken before the run, as node 2 must come out of both imports unchanged.
    const QStringList otherNode = Municipalities(kOtherNode) + Orps(kOtherNode);
    ASSERT_TRUE(Run()) << m_shown.join(u'\n').toStdString();
    EXPECT_EQ(m_shown, QStringList{kDone});
    EXPECT_EQ(Municipalities(), kMunicipalities);
    EXPECT_EQ(Orps(), kOrps);
    EXPECT_EQ(Municipalities(kOtherNode) + Orps(kOtherNode), otherNode);
    // Grouping leaves one row only if every district and region belongs to node 1.
    EXPECT_EQ(Rows(u"SELECT nUzlu FROM CzNuts GROUP BY nUzlu"_s), QStringList{u"1"_s});

    // Run again: the same set, the districts and regions found by their codes.
    const QStringList units = Rows(u"SELECT nCzNuts, KodCzNuts FROM CzNuts ORDER BY nCzNuts"_s);
    ASSERT_TRUE(Run()) << m_shown.join(u'\n').toStdString();
    EXPECT_EQ(Municipalities(), kMunicipalities);
    EXPECT_EQ(Orps(), kOrps);
    EXPECT_EQ(Rows(u"SELECT nCzNuts, KodCzNuts FROM CzNuts ORDER BY nCzNuts"_s), units);
    EXPECT_EQ(Municipalities(kOtherNode) + Orps(kOtherNode), otherNode);
}

TEST_P(TrWizObceTest, AnOrpStillInUseKeepsItsKeyAndGetsItsCodeAgain)
{
    // ORP 70 is held by the address inserted next, so its delete is refused; 71 is used by nothing
    // and must go. Row 70 shares only its name with the file, as its code is not 2104.
    Exec(u"INSERT INTO Orp (nOrp, gOrp, nUzlu, IdeOrp, NazOrp) VALUES (70, 'G-ORP-70', 1, 'staré', 'Kolín'), "
         "(71, 'G-ORP-71', 1, '9', 'Zrušená')"_s);
    Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, nOrp) VALUES (80, 'G-AD-80', 1, 'Kolín', 70)"_s);
    ASSERT_TRUE(Run()) << m_shown.join(u'\n').toStdString();
    EXPECT_EQ(Orps(), kOrps);
    // The kept row is filled again under its old key, so the code changes from "staré" to 2104
    // while address 80 still points to 70.
    EXPECT_EQ(Rows(u"SELECT nOrp, IdeOrp FROM Orp WHERE nUzlu = 1 AND NazOrp = 'Kolín'"_s), QStringList{u"70|2104"_s});
    EXPECT_EQ(Rows(u"SELECT nOrp FROM Adresy WHERE nAdresy = 80"_s), QStringList{u"70"_s});
    EXPECT_EQ(Municipalities(), kMunicipalities);
}

TEST_P(TrWizObceTest, AFaultInTheFilesOrACancelLeavesTheDatabaseAsBefore)
{
    struct Case
    {
        const char* what;
        std::function<void()> spoil;
        int cancelAt;
        QString message; // %1 the folder
    };
    // The first line of the good file, so the spoiled files below have a correct header and fail
    // on their data.
    const QString municipalityHeader = kFiles.at(u"UI_OBEC.csv"_s).section(u"\r\n"_s, 0, 0);
    // The cancel number counts the calls of TakeCancel: 0 is never reached, and 17 stops at the
    // seventeenth call. If the import asks more or less often, or the files get more lines, the
    // stop moves to another phase or past the end.
    const Case cases[] = {
        {"no regions", [this] { QFile::remove(m_dir.filePath(u"UI_VUSC.csv"_s)); }, 0,
         u"Nepodařilo se nalézt soubor: %1UI_VUSC.csv"_s},
        {"districts without data",
         [this] { WriteFile(u"UI_OKRES.csv"_s, "KOD;NAZEV;VUSC_KOD;NUTS_LAU;PLATI_OD;PLATI_DO;DATUM_VZNIKU\r\n"); }, 0,
         u"Soubor: %1UI_OKRES.csv obsahuje pouze jeden záznam, jsou nutné minimálně dva !"_s},
        {"municipality line cut",
         [&] {
             WriteFile(u"UI_OBEC.csv"_s, Cp1250::Encode(municipalityHeader +
                                                        u"\r\n554782;Praha;4;10;3100;;\r\n533165;Kolín;3;21;3100;;"_s));
         },
         0, u"Soubor: %1UI_OBEC.csv obsahuje na řádku 3 neukončený poslední záznam, soubor je zkrácený !"_s},
        {"municipality line short",
         [&] {
             WriteFile(u"UI_OBEC.csv"_s,
                       Cp1250::Encode(municipalityHeader + u"\r\n554782;Praha;4;10;3100;;\r\n533165;Kolín;3;21\r\n"_s));
         },
         0, u"Soubor: %1UI_OBEC.csv obsahuje na řádku 3 méně položek, než je nutné !"_s},
        {"name too long",
         [&] {
             WriteFile(u"UI_OBEC.csv"_s, Cp1250::Encode(municipalityHeader + u"\r\n554782;"_s + QString(256, u'P') +
                                                        u";4;10;3100;;;;;\r\n"_s));
         },
         0,
         u"Soubor: %1UI_OBEC.csv obsahuje na řádku 2 hodnotu '"_s + QString(256, u'P') + u"' delší než 255 znaků !"_s},
        {"cancelled while the old rows go", [] {}, 17, u"Předčasné ukončení uživatelem !"_s},
    };
    // A good import comes first, so the own node has rows that a failing run could lose; on a
    // nearly empty database the comparison would prove little.
    ASSERT_TRUE(Run()) << m_shown.join(u'\n').toStdString();
    const QStringList before = Everything();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All files are restored first, since an earlier case has removed or overwritten some of
        // them.
        for (const auto& [name, text] : kFiles)
            WriteFile(name, Cp1250::Encode(text));
        c.spoil();
        EXPECT_FALSE(Run(Folder(), c.cancelAt));
        EXPECT_EQ(m_shown, QStringList{QString(c.message).replace(u"%1"_s, Folder())});
        EXPECT_EQ(Everything(), before);
    }
}

// The files are present in the temporary folder, so the refusal comes from the empty answer alone
// and not from a missing file.
TEST_P(TrWizObceTest, AnEmptyFolderIsRefusedBeforeAnythingIsRead)
{
    const QStringList before = Everything();
    EXPECT_FALSE(Run(QString()));
    EXPECT_EQ(m_shown, QStringList{u"Nebyl zadán adresář/složka s csv soubory !"_s});
    EXPECT_EQ(Everything(), before);
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrWizObceTest);

} // namespace ZYR_UNITY_ID
} // namespace
