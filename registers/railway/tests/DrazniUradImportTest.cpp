#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/platform/tests/support/TestDatabase.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/railway/TrImportDrazniUrad.h"
#include "registers/railway/vlaky/RsVlakyVozy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The register: an SQLite file behind the data source "DrazniUrad" of a private odbc.ini, with
// seven vehicles, three type rows (one type twice) and the descriptions of the series 410 and EA.
// The own node holds an earlier import: a series 410 that a train's specification car uses, a type
// and a holder row.
class DrazniUradImportTest : public RegisterRecordsetTest
{
protected:
    DrazniUradImportTest() { m_bProductContext = true; }
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The driver manager keeps what it read of odbc.ini: one file and one database path for the program.
        static QTemporaryDir folder;
        m_strFile = folder.filePath(u"drazniurad.sqlite"_s);
        QDir(m_strFile).removeRecursively();
        QFile::remove(m_strFile);
        QFile ini(folder.filePath(u"odbc.ini"_s));
        if (!ini.exists()) {
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(u"[DrazniUrad]\nDriver=SQLite3\nDatabase=%1\n"_s.arg(m_strFile).toUtf8());
            ini.close();
        }
        m_previousIni = qgetenv("ODBCINI");
        qputenv("ODBCINI", folder.filePath(u"odbc.ini"_s).toLocal8Bit());

        CZyrDatabase outside;
        ASSERT_TRUE(outside.OpenEx(u"Driver=SQLite3;Database=%1"_s.arg(m_strFile)));
        const CRsVlakyVozy described(&outside);
        for (
            const QString& sql : {
                // The register's driver knows no Czech collation.
                CreateTableStatement(described, EZyrSqlDialect::Sqlite).remove(u" COLLATE CZECH"_s),
                u"CREATE TABLE TYPY_INF (TYP_CIS VARCHAR(255), PROVED VARCHAR(255), CHARAKT VARCHAR(255), "
                "TP_A_DOD VARCHAR(255), KDO VARCHAR(255))"_s,
                u"CREATE TABLE RNV_INF (PUV_CISLO VARCHAR(255), REG_CISLO VARCHAR(255), ZNACKA_DRZ VARCHAR(255), "
                "DRZITEL VARCHAR(255), TYP_OZNAC VARCHAR(255), RADA VARCHAR(255), VLASTNIK VARCHAR(255))"_s,
                u"INSERT INTO VlakyVozy (nVlakyVozu, gVlakyVozu, nUzlu, DruhVozu, IdeRadyVozu, NazRadyVozu, "
                "MnoNaprav, MnoVozu) VALUES (1, 'G-DU-1', 9, 1, '410', 'Plošinový', 4, 99), "
                "(2, 'G-DU-2', 9, 2, 'EA', 'Výletní', 2, 7)"_s,
                u"INSERT INTO TYPY_INF VALUES ('Za es', 'A', 'První', 'TP 1', 'Vagónka'), "
                "('Zaes', 'B', 'Druhý', 'TP 2', 'Jiná'), ('X 1', 'C', 'Jiný', 'TP 3', 'Třetí')"_s,
                u"INSERT INTO RNV_INF VALUES ('1', 'R1', 'CD', 'ČD Cargo', 'Zaes', '410', 'ČD'), "
                "('2', 'R2', 'CD', 'ČD Cargo', 'Zaes', '410', 'ČD'), ('3', 'R3', '', '', '', '', ''), "
                "('4', 'R4', 'CD', 'ČD Cargo', 'Zags', '410 7', 'ČD'), "
                "('5', 'R5', 'ON', 'O''Neill s.r.o.', 'Zaes', '420', 'ČD'), "
                "('6', 'R6', 'CD', 'ČD Cargo', 'Zaes', ' 5', 'ČD'), ('7', 'R7', 'CD', 'ČD Cargo', 'Zaes', 'ea', 'ČD')"_s,
            })
            outside.ExecuteSQL(sql);
        outside.Close();

        for (
            const QString& sql : {
                u"INSERT INTO VlakyVozy (nVlakyVozu, gVlakyVozu, nUzlu, DruhVozu, IdeRadyVozu, NazRadyVozu, MnoVozu) "
                "VALUES (10, 'G-VV-10', 1, 1, '410', 'Starý popis', 50), (11, 'G-VV-11', 1, 1, '999', 'Zrušená', 5)"_s,
                u"INSERT INTO VlakyVozyTypy (nVlakyVozyTypy, gVlakyVozyTypy, nUzlu, IdeTypuVozu) VALUES "
                "(20, 'G-VT-20', 1, 'Staré')"_s,
                u"INSERT INTO VlakyVozyOrg (nVlakyVozyOrg, gVlakyVozyOrg, nUzlu, nVlakyVozu, nVlakyVozyTypy, "
                "NazOrgDrzitele, NazOrgVlastnika, MnoVozu) VALUES (30, 'G-VO-30', 1, 10, 20, 'Starý', 'Starý', 50)"_s,
                u"INSERT INTO Vlaky (nVlaku, gVlaku, nUzlu, IdeVlaku, NazVlaku) VALUES (40, 'G-V-40', 1, 'K1', 'Vlak')"_s,
                u"INSERT INTO VlakySpec (nVlakySpec, gVlakySpec, nUzlu, nVlaku, PorVlakySpec) VALUES "
                "(41, 'G-S-41', 1, 40, 1)"_s,
                u"INSERT INTO VlakySpecVozy (nVlakySpecVozu, gVlakySpecVozu, nUzlu, nVlakySpec, nVlakyVozu, "
                "PorVlakySpecVozu) VALUES (42, 'G-SV-42', 1, 41, 10, 1)"_s,
            })
            Exec(sql);
    }
    void TearDown() override
    {
        qputenv("ODBCINI", m_previousIni);
        RegisterRecordsetTest::TearDown();
    }

    bool Run()
    {
        CTrImportDrazniUrad command;
        const bool done = command.Execute();
        m_strError = command.GetErrorText();
        return done;
    }

    // The rows of the query, sorted here: the two databases order NULL and "-" differently.
    QStringList Sorted(const QString& sql)
    {
        QStringList rows = Rows(sql);
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    QStringList Series()
    {
        return Sorted(u"SELECT IdeRadyVozu, NazRadyVozu, MnoVozu FROM VlakyVozy WHERE nUzlu = 1"_s);
    }
    QStringList Types()
    {
        return Sorted(u"SELECT IdeTypuVozu, NazTypuVozu, ProvedTypuVozu, NazOrgVyrobce FROM VlakyVozyTypy "
                      "WHERE nUzlu = 1"_s);
    }
    QStringList Holders()
    {
        return Sorted(u"SELECT v.IdeRadyVozu, t.IdeTypuVozu, o.NazOrgDrzitele, o.NazOrgVlastnika, o.MnoVozu "
                      "FROM VlakyVozyOrg o JOIN VlakyVozy v ON v.nVlakyVozu = o.nVlakyVozu "
                      "JOIN VlakyVozyTypy t ON t.nVlakyVozyTypy = o.nVlakyVozyTypy WHERE o.nUzlu = 1"_s);
    }
    QStringList Everything() { return Series() + Types() + Holders(); }

    QByteArray m_previousIni;
    QString m_strFile;
    QString m_strError;
};

// The series 410 counts "410 7" too and keeps the train's specification car; a blank-led series
// counts under the empty series, "ea" under the described EA; a second run counts the same.
TEST_P(DrazniUradImportTest, TheRegisterGivesSeriesTypesAndHoldersWithTheirCounts)
{
    const QStringList series = {u"-|<NULL>|1"_s, u"410|Starý popis|3"_s, u"420|<NULL>|1"_s, u"<NULL>|<NULL>|1"_s,
                                u"EA|Výletní|1"_s};
    const QStringList types = {u"-|<NULL>|<NULL>|<NULL>"_s, u"X1|Jiný|C|Třetí"_s, u"Zaes|První|A|Vagónka"_s,
                               u"Zags|<NULL>|<NULL>|<NULL>"_s};
    const QStringList holders = {
        u"-|-|Neuveden|Neuveden|1"_s,      u"410|Zaes|ČD Cargo|ČD|2"_s,    u"410|Zags|ČD Cargo|ČD|1"_s,
        u"420|Zaes|O'Neill s.r.o.|ČD|1"_s, u"<NULL>|Zaes|ČD Cargo|ČD|1"_s, u"EA|Zaes|ČD Cargo|ČD|1"_s,
    };
    auto sorted = [](QStringList rows) {
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    for (int run = 1; run <= 2; ++run) {
        ASSERT_TRUE(Run()) << m_strError.toStdString();
        EXPECT_EQ(Series(), sorted(series)) << "run " << run;
        EXPECT_EQ(Types(), sorted(types)) << "run " << run;
        EXPECT_EQ(Holders(), sorted(holders)) << "run " << run;
        EXPECT_EQ(Rows(u"SELECT v.IdeRadyVozu FROM VlakySpecVozy s JOIN VlakyVozy v ON v.nVlakyVozu = s.nVlakyVozu"_s),
                  QStringList{u"410"_s});
    }
}

// A source that cannot be opened and a holder too long for its column fail the run and change nothing;
// the log names neither the password nor the connect string's login.
TEST_P(DrazniUradImportTest, AFailureLeavesTheOwnRowsAsTheyWere)
{
    // The program's own login goes to the register too; the embedded database ignores it, so only
    // there may the test give one of its own.
    if (IsSqlite()) {
        Product().TestCore().SetUser(u"planovac"_s);
        Product().TestCore().SetPassword(u"Tajne;heslo"_s);
    }
    const QStringList before = Everything();
    const struct
    {
        const char* name;
        QString sql; // on the register; empty: the register's file cannot be opened
        QString error;
    } cases[] = {
        {"long holder",
         u"INSERT INTO RNV_INF VALUES ('8', 'R8', 'X', '%1', 'Zaes', '410', 'ČD')"_s.arg(QString(300, u'x')),
         u"Chyba aktualizace na VlakyVozyOrg !"_s},
        {"no register", QString(), u"Nepodařilo se otevřít databázi 'DrazniUrad' !"_s},
    };
    for (const auto& c : cases) {
        if (c.sql.isEmpty()) {
            // A folder where the register's file should be: the driver cannot open it.
            QFile::remove(m_strFile);
            ASSERT_TRUE(QDir().mkpath(m_strFile));
        } else {
            CZyrDatabase outside;
            ASSERT_TRUE(outside.OpenEx(u"Driver=SQLite3;Database=%1"_s.arg(m_strFile)));
            outside.ExecuteSQL(c.sql);
        }
        EXPECT_FALSE(Run()) << c.name;
        EXPECT_TRUE(m_strError.contains(c.error)) << c.name << ": " << m_strError.toStdString();
        EXPECT_EQ(Everything(), before) << c.name;
    }
    QFile log(Product().LogPath());
    const QString written = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    EXPECT_FALSE(written.contains(u"Tajne"_s)) << written.toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(DrazniUradImportTest);

} // namespace ZYR_UNITY_ID
} // namespace
