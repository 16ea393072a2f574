/*
 * Checks the exchange of catalogue sheets between the product's database and an outside database
 * reached through an ODBC data source. The fixture builds the outside SQLite file anew for each
 * test; the import turns its sheets into measures with texts, codes and procedures, and the export
 * writes them back over the outside tables. The export tests run the import first, because it
 * supplies the measures to be exported. The last tests cover the sheet identifiers and the error
 * for an unknown data source.
 */
#include "measures/KatListExchange.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/database/ZyrOpenDataSource.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/tests/support/TestDatabase.h"
#include "framework/util/ZyrFieldMemo.h"
#include "measures/TrExportKatList.h"
#include "measures/TrImportKatList.h"
#include "measures/forms/RsTxt.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The activity is longer than the 255 characters kept in a measure's name. The change of letter
// falls exactly at the cut, so a wrong split would show in the name.
const QString kActivity300 = QString(255, u'a') + QString(45, u'b');

// The outside catalogue: an SQLite file behind the data source "KatListMo" of a private odbc.ini,
// with sheet 7 (three NCRS codes, two steps, the first of 300 characters) and sheet 9 (nothing more).
class KatListExchangeTest : public RegisterRecordsetTest
{
protected:
    // Set in the constructor so that it already holds when the base class's SetUp runs.
    KatListExchangeTest() { m_bProductContext = true; }
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The driver manager keeps what it read of odbc.ini: one file and one database path for the program.
        static QTemporaryDir folder;
        const QString file = folder.filePath(u"katlist.sqlite"_s);
        // Each test starts from a new file; with the old one in place the CREATE TABLE statements
        // below would fail.
        QFile::remove(file);
        QFile ini(folder.filePath(u"odbc.ini"_s));
        // Written by the first test only. Later tests use the same path, so the content still
        // fits.
        if (!ini.exists()) {
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(u"[KatListMo]\nDriver=SQLite3\nDatabase=%1\n"_s.arg(file).toUtf8());
            ini.close();
        }
        // The variable applies to the whole process, so its value is kept for TearDown to put
        // back.
        m_previousIni = qgetenv("ODBCINI");
        qputenv("ODBCINI", folder.filePath(u"odbc.ini"_s).toLocal8Bit());

        CZyrDatabase outside;
        // The fixture connects by driver and file path, so building the tables does not depend on
        // the data source that the commands use.
        ASSERT_TRUE(outside.OpenEx(u"Driver=SQLite3;Database=%1"_s.arg(file)));
        for (const QString& sql : {
                 u"CREATE TABLE tblKataList (IDKatListu INTEGER PRIMARY KEY, OpatreniCislo VARCHAR(255), "
                 "Schvaluje VARCHAR(255), KodSU VARCHAR(255), PopisOpatreni VARCHAR(255), PravniNormy TEXT, "
                 "PozadSilyPro VARCHAR(255), PozadDodavky VARCHAR(255), datum TIMESTAMP, DalsiInformace TEXT)"_s,
                 u"CREATE TABLE tblPostupPlneni (IDPostupPlneni INTEGER PRIMARY KEY, IDKatListu INTEGER, "
                 "PorCislo INTEGER, Cinnost TEXT, Narizuje VARCHAR(255), Provadi VARCHAR(255), "
                 "Soucinnost VARCHAR(255), KodStavu VARCHAR(255), Pozn TEXT)"_s,
                 u"CREATE TABLE tblNCRS (IDNATO INTEGER PRIMARY KEY, IDKatListu INTEGER, KodNCRS VARCHAR(255), "
                 "NazevNCRS VARCHAR(255))"_s,
                 u"CREATE TABLE tblcisNCRS (ID INTEGER PRIMARY KEY, KodNCRS VARCHAR(255), NazevNCRS VARCHAR(255))"_s,
                 u"CREATE TABLE tblZkratky (IDzkratky INTEGER PRIMARY KEY, IDKatListu INTEGER, Zkratka VARCHAR(255), "
                 "NazevZkratky VARCHAR(255))"_s,
                 u"INSERT INTO tblcisNCRS (ID, KodNCRS, NazevNCRS) VALUES (1, 'CRM-1', 'Evakuace'), "
                 "(2, 'CRM-3', 'Ukrytí'), (3, 'B''2', 'Zásobování')"_s,
                 u"INSERT INTO tblZkratky (IDzkratky, IDKatListu, Zkratka, NazevZkratky) VALUES (4, 7, 'staré', 'x')"_s,
                 u"INSERT INTO tblKataList (IDKatListu, OpatreniCislo, Schvaluje, KodSU, PopisOpatreni, PravniNormy, "
                 "PozadSilyPro, PozadDodavky, DalsiInformace) VALUES "
                 "(7, 'OP-1', 'Vláda', 'SU1', 'Evakuace obyvatel', 'zákon 240/2000', 'HZS', '', 'Další'), "
                 "(9, 'OP-2', 'Hejtman', 'SU2', 'Nouzové zásobování', '', '', 'voda', '')"_s,
                 u"INSERT INTO tblNCRS (IDNATO, IDKatListu, KodNCRS, NazevNCRS) VALUES "
                 "(1, 7, 'CRM-1', 'a'), (2, 7, 'CRM-2', 'b'), (3, 7, 'CRM-3', 'c')"_s,
                 u"INSERT INTO tblPostupPlneni (IDPostupPlneni, IDKatListu, PorCislo, Cinnost, Narizuje, Provadi, "
                 "Soucinnost, KodStavu, Pozn) VALUES (1, 7, 20, 'Vyrozumět starosty', 'hejtman', 'KÚ', 'obce', 'NS', "
                 "'nečteno'), (2, 7, 10, '%1', 'vláda', 'HZS', 'PČR', 'SN', '')"_s.arg(kActivity300),
             })
            outside.ExecuteSQL(sql);
        // Closed here so that no connection of the fixture stays open on the file while a command
        // works with it.
        outside.Close();
        m_strOutside = u"Driver=SQLite3;Database=%1"_s.arg(file);
        // The imported measures and their steps are expected to carry this key 5 in nZpr.
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr) VALUES (5, 'Z5', 1, 'Krajský úřad')"_s);
    }
    void TearDown() override
    {
        qputenv("ODBCINI", m_previousIni);
        RegisterRecordsetTest::TearDown();
    }
    // Returns the long text that a column of the measure's AnPrjRoz row refers to. The answer is
    // "<NULL>" when the column is empty, and also when the identifier does not match exactly one
    // measure.
    QString Text(const QString& column, const QString& measure)
    {
        const QStringList key =
            Rows(u"SELECT AnPrjRoz.%1 FROM AnPrj JOIN AnPrjRoz ON AnPrjRoz.nAnPrjRoz = AnPrj.nAnPrjRoz "
                 "WHERE AnPrj.IdeAnPrj = '%2'"_s.arg(column, measure));
        if (key.size() != 1 || key.front() == u"<NULL>"_s)
            return u"<NULL>"_s;
        // The column holds only the key of a Txt row, so the text itself is read through its
        // recordset.
        CRsTxt text(&ZyrDb());
        text.InitializeWithoutLookups();
        text.SetKeyFilter(key.front().toLong());
        EXPECT_TRUE(text.Open() && !text.IsEOF());
        return text.GetDataTxt();
    }

    // The rows of the outside table, as the test's own connection reads them.
    QStringList Outside(const QString& sql)
    {
        // A separate connection sees only what a command has committed, not what it still holds in
        // a transaction.
        CZyrDatabase outside;
        EXPECT_TRUE(outside.OpenEx(m_strOutside));
        return QueryRows(outside, sql);
    }

    QByteArray m_previousIni;
    QString m_strOutside;
};

TEST_P(KatListExchangeTest, EverySheetBecomesANumberedMeasureWithItsTextsCodesAndProcedures)
{
    CTrImportKatList command;
    ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    // Sheets 7 and 9 become KLB001 and KLB002: the identifier counts the imported sheets and does
    // not take over the outside key.
    EXPECT_EQ(Rows(u"SELECT AnPrj.IdeAnPrj, AnPrj.NazAnPrj, AnPrj.JeKatList, AnPrj.nZpr, AnPrjSkup.NazAnPrjSkup, "
                   "AnPrjSkup.nUzlu, AnPrjRoz.OblKatList, AnPrjRoz.SchvalKatList, AnPrjRoz.SuKatList "
                   "FROM AnPrj JOIN AnPrjSkup ON AnPrjSkup.nAnPrjSkup = AnPrj.nAnPrjSkup "
                   "JOIN AnPrjRoz ON AnPrjRoz.nAnPrjRoz = AnPrj.nAnPrjRoz ORDER BY AnPrj.IdeAnPrj"_s),
              (QStringList{u"KLB001|Evakuace obyvatel|A|5|Katalogové listy OP|1|OP-1|Vláda|SU1"_s,
                           u"KLB002|Nouzové zásobování|A|5|Katalogové listy OP|1|OP-2|Hejtman|SU2"_s}));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrjSkup"_s), QStringList{u"1"_s}) << "one group for both sheets";
    // The codes of a sheet share one field, one per line. A sheet without codes leaves the field
    // null rather than empty.
    EXPECT_EQ(Rows(u"SELECT AnPrjRoz.NcrsKatList FROM AnPrj JOIN AnPrjRoz ON AnPrjRoz.nAnPrjRoz = AnPrj.nAnPrjRoz "
                   "WHERE AnPrj.IdeAnPrj LIKE 'KLB%' ORDER BY AnPrj.IdeAnPrj"_s),
              (QStringList{u"CRM-1\r\nCRM-2\r\nCRM-3"_s, u"<NULL>"_s}));

    // The text expected for the first and the second sheet in each column. An empty string outside
    // becomes no text at all, hence "<NULL>".
    const struct
    {
        const char* column;
        const char* first;
        const char* second;
    } texts[] = {{"nTxtPopReal", "Evakuace obyvatel", "Nouzové zásobování"},
                 {"nTxtNormy", "zákon 240/2000", "<NULL>"},
                 {"nTxtSilyProstr", "HZS", "<NULL>"},
                 {"nTxtNdMd", "<NULL>", "voda"},
                 {"nTxtPozn", "Další", "<NULL>"}};
    for (const auto& t : texts) {
        const QString column = QString::fromLatin1(t.column);
        EXPECT_EQ(Text(column, u"KLB001"_s), QString::fromUtf8(t.first)) << t.column;
        EXPECT_EQ(Text(column, u"KLB002"_s), QString::fromUtf8(t.second)) << t.column;
    }
    // Four texts of the first sheet, two of the second, and the 45 characters of the long activity
    // that did not fit into its name.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Txt"_s), QStringList{u"7"_s})
        << "six of the sheets' texts and the rest of the long activity, none empty";

    // The steps follow PorCislo and not their keys: the row with key 2 has 10 and comes first, the
    // row with key 1 has 20. They are renumbered 1 and 2.
    const QStringList steps = Rows(
        u"SELECT s.PorPrjStru, p.NazAnPrj, p.nZpr, r.NarizKatList, r.ProvadiKatList, r.SpolupKatList, r.StavKatList, "
        "t.nTypu FROM AnPrjStru s JOIN AnPrj m ON m.nAnPrj = s.nAnPrjVys JOIN AnPrj p ON p.nAnPrj = s.nAnPrj "
        "JOIN AnPrjRoz r ON r.nAnPrjRoz = p.nAnPrjRoz JOIN Typy t ON t.nTypu = p.nTypuAnPrj "
        "WHERE m.IdeAnPrj = 'KLB001' ORDER BY s.PorPrjStru"_s);
    // The type is found by its global identifier, so the test does not depend on the key that the
    // database gave it.
    const QString procedure =
        Rows(u"SELECT nTypu FROM Typy WHERE gTypu = '739DF537-3BA5-4426-8B02-EB5876C73472'"_s).value(0);
    EXPECT_EQ(steps, (QStringList{u"1|"_s + QString(255, u'a') + u"|5|vláda|HZS|PČR|SN|"_s + procedure,
                                  u"2|Vyrozumět starosty|5|hejtman|KÚ|obce|NS|"_s + procedure}));
    EXPECT_EQ(
        Rows(u"SELECT COUNT(*) FROM AnPrjStru s JOIN AnPrj m ON m.nAnPrj = s.nAnPrjVys WHERE m.IdeAnPrj = 'KLB002'"_s),
        QStringList{u"0"_s});
}

TEST_P(KatListExchangeTest, TheExportRewritesTheOutsideTablesWithTheGroupsSheets)
{
    CTrImportKatList import;
    ASSERT_TRUE(import.Execute()) << import.GetErrorText().toStdString();
    // The import names the group without the year, but the export looks for the name with 2009.
    // Without this rename the export would find no group, which the next test relies on.
    Exec(u"UPDATE AnPrjSkup SET NazAnPrjSkup = 'Katalogové listy OP 2009'"_s);
    // The empty line in the middle must come out as a row without a code, while the closing line
    // break adds no row. The quote in B'2 checks that such a code can still be looked up.
    Exec(u"UPDATE AnPrjRoz SET NcrsKatList = 'A\r\n\r\nB''2\r\n' WHERE nAnPrjRoz = "
         "(SELECT nAnPrjRoz FROM AnPrj WHERE IdeAnPrj = 'KLB002')"_s);
    // Only the first two entries are expected outside. "ČNB" occurs in no sheet, and "KÚ" belongs
    // to node 2. The second entry is longer than the export keeps: its 12 characters are cut to 10
    // and its 200-character name to 150.
    Exec(u"INSERT INTO Zkr (nZkr, gZkr, nUzlu, IdeZkr, NazZkr) VALUES (1, 'K1', 1, 'HZS', 'Hasiči'), "
         "(2, 'K2', 1, 'Nouzové záso', '%1'), (3, 'K3', 1, 'ČNB', 'Národní banka'), (4, 'K4', 2, 'KÚ', 'cizí')"_s.arg(
             QString(200, u'n')));

    CTrExportKatList command;
    ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    // The date is only tested for being filled, because its value depends on when the test runs.
    const QStringList sheets = Outside(
        u"SELECT IDKatListu, OpatreniCislo, Schvaluje, KodSU, PopisOpatreni, PravniNormy, PozadSilyPro, PozadDodavky, "
        "DalsiInformace, datum IS NOT NULL FROM tblKataList ORDER BY OpatreniCislo"_s);
    // A fatal check, because the lines below index into the list.
    ASSERT_EQ(sheets.size(), 2) << sheets.join(u'\n').toStdString();
    EXPECT_EQ(sheets[0].section(u'|', 1), u"OP-1|Vláda|SU1|Evakuace obyvatel|zákon 240/2000|HZS|<NULL>|Další|1"_s);
    EXPECT_EQ(sheets[1].section(u'|', 1), u"OP-2|Hejtman|SU2|Nouzové zásobování|<NULL>|<NULL>|voda|<NULL>|1"_s);
    // The outside database assigns new keys, so they are read back and used to check the rows that
    // refer to them.
    const QString first = sheets[0].section(u'|', 0, 0);
    const QString second = sheets[1].section(u'|', 0, 0);
    EXPECT_NE(first, u"7"_s) << "the outside database gives the keys";

    // Names come from the outside code table and not from the old rows, whose names were "a", "b"
    // and "c". CRM-2 is missing from that table and gets no name.
    EXPECT_EQ(Outside(u"SELECT IDKatListu, KodNCRS, NazevNCRS FROM tblNCRS ORDER BY IDNATO"_s),
              (QStringList{first + u"|CRM-1|Evakuace"_s, first + u"|CRM-2|<NULL>"_s, first + u"|CRM-3|Ukrytí"_s,
                           second + u"|A|<NULL>"_s, second + u"|<NULL>|<NULL>"_s, second + u"|B'2|Zásobování"_s}));
    // The long activity is put together again from the name and the stored rest, back to 300
    // characters. The note of each step is the sheet's further information, "Další", not the
    // step's former note.
    EXPECT_EQ(Outside(u"SELECT IDKatListu, PorCislo, Cinnost, Narizuje, Provadi, Soucinnost, KodStavu, Pozn "
                      "FROM tblPostupPlneni ORDER BY PorCislo"_s),
              (QStringList{first + u"|1|"_s + kActivity300 + u"|vláda|HZS|PČR|SN|Další"_s,
                           first + u"|2|Vyrozumět starosty|hejtman|KÚ|obce|NS|Další"_s}));
    // The abbreviation "staré" from the fixture is gone, so the export replaces the old rows
    // instead of adding to them.
    EXPECT_EQ(Outside(u"SELECT IDKatListu, Zkratka, NazevZkratky FROM tblZkratky ORDER BY IDKatListu, Zkratka"_s),
              (QStringList{first + u"|HZS|Hasiči"_s, second + u"|Nouzové zá|"_s + QString(150, u'n')}));
}

TEST_P(KatListExchangeTest, AnExportWithoutItsGroupLeavesTheOutsideTablesAsTheyWere)
{
    // After the import the group still has its name without the year, so the export does not find
    // the one it needs.
    CTrImportKatList import;
    ASSERT_TRUE(import.Execute()) << import.GetErrorText().toStdString();
    const QStringList before = Outside(u"SELECT IDKatListu, PopisOpatreni FROM tblKataList ORDER BY IDKatListu"_s);
    CTrExportKatList command;
    EXPECT_FALSE(command.Execute());
    EXPECT_EQ(command.GetErrorText(),
              u"Ve vlastním uzlu nebyla nalezena skupina opatření 'Katalogové listy OP 2009' !"_s);
    EXPECT_EQ(Outside(u"SELECT IDKatListu, PopisOpatreni FROM tblKataList ORDER BY IDKatListu"_s), before);
    // The counts of the fixture: the three codes and the single abbreviation must survive an
    // export that fails.
    EXPECT_EQ(Outside(u"SELECT COUNT(*) FROM tblNCRS"_s), QStringList{u"3"_s});
    EXPECT_EQ(Outside(u"SELECT COUNT(*) FROM tblZkratky"_s), QStringList{u"1"_s});
}

TEST_P(KatListExchangeTest, SheetNumbersKeepAtLeastThreeDigits)
{
    // Shorter numbers are padded to three digits and longer ones are not cut: 1 gives KLB001, 1000
    // gives KLB1000.
    const std::pair<int, const char*> cases[] = {{1, "KLB001"}, {10, "KLB010"}, {999, "KLB999"}, {1000, "KLB1000"}};
    for (const auto& [number, identifier] : cases)
        EXPECT_EQ(CTrImportKatList::SheetIdentifier(number), QString::fromLatin1(identifier));
}

TEST_P(KatListExchangeTest, AMissingSourceSaysWhichOneAndNothingOfTheLogin)
{
    Product().TestCore().SetUser(u"planovac"_s);
    // The password contains a semicolon, the character that separates the parts of an ODBC
    // connection string.
    Product().TestCore().SetPassword(u"Tajne;heslo"_s);
    CZyrDatabase outside;
    QString error;
    try {
        ZyrOpenDataSource(outside, u"KatListChybi"_s);
    } catch (const CDBException& e) {
        error = e.m_strError;
    }
    // The exact text leaves no room for login data. It also proves that an exception came, since
    // the error would otherwise still be empty.
    EXPECT_EQ(error, u"Nepodařilo se otevřít databázi 'KatListChybi' !"_s);
    EXPECT_FALSE(outside.IsOpen());
    QFile log(Product().LogPath());
    const QString written = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    // Only the part before the semicolon is searched for, so a password cut at that character
    // would be noticed too.
    EXPECT_FALSE(written.contains(u"Tajne"_s)) << written.toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(KatListExchangeTest);

} // namespace ZYR_UNITY_ID
} // namespace
