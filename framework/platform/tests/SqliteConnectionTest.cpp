#include "framework/platform/db/Database.h"
#include "framework/platform/db/Recordset.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/tests/support/TestTools.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <latch>
#include <sys/stat.h>
#include <thread>

namespace {
namespace ZYR_UNITY_ID {

// The embedded database file through the SQLite library.
class SqliteConnectionTest : public testing::Test
{
protected:
    void SetUp() override { m_db.OpenEx(SqliteConnectString(Path())); }
    QString Path() const { return m_folder.filePath(QStringLiteral("test.sqlite")); }

    QStringList Column(const QString& sql)
    {
        COdbcStatement statement(m_db);
        statement.ExecDirect(sql);
        QStringList values;
        while (statement.Fetch())
            values << statement.GetText(0).value_or(QStringLiteral("NULL"));
        return values;
    }

    QTemporaryDir m_folder;
    CDatabase m_db;
};

TEST_F(SqliteConnectionTest, OpensWithForeignKeysAndAWriteAheadLog)
{
    EXPECT_EQ(Column(QStringLiteral("PRAGMA foreign_keys")), QStringList({QStringLiteral("1")}));
    EXPECT_EQ(Column(QStringLiteral("PRAGMA journal_mode")), QStringList({QStringLiteral("wal")}));
    EXPECT_EQ(Column(QStringLiteral("SELECT upper('žluťoučký') || lcase('ŘEŘICHA')")),
              QStringList({QStringLiteral("ŽLUŤOUČKÝřeřicha")}));
}

// The inode of the file; 0 when there is none.
ino_t Inode(const QString& path)
{
    struct stat status;
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(SqliteConnectionTest, ANewFileItsLogAndSharedMemoryAreTheOwnersAloneWhateverTheUmask)
{
    const QString path = m_folder.filePath(QStringLiteral("new.sqlite"));
    const mode_t saved = ::umask(0);
    {
        CDatabase db;
        db.OpenEx(SqliteConnectString(path));
        COdbcStatement(db).ExecDirect(QStringLiteral("CREATE TABLE t (a INTEGER)"));
        COdbcStatement(db).ExecDirect(QStringLiteral("INSERT INTO t VALUES (1)"));
        for (const char* suffix : {"", "-wal", "-shm"}) {
            SCOPED_TRACE(suffix);
            struct stat status;
            ASSERT_EQ(::stat(QFile::encodeName(path + QLatin1String(suffix)).constData(), &status), 0);
            EXPECT_EQ(status.st_mode & 0777, 0600u);
        }
    }
    ::umask(saved);
}

TEST_F(SqliteConnectionTest, AnotherProcessNeverRemovesTheLogOfALiveConnection)
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty())
        ZYR_MISSING_TOOL("no sqlite3 shell");
    // Another process opens the file, reads and closes, as a second run of the program does.
    auto countInOtherProcess = [&] {
        QProcess other;
        other.start(shell, {Path(), QStringLiteral("SELECT COUNT(*) FROM Sklady")});
        EXPECT_TRUE(other.waitForFinished(30000));
        return QString::fromUtf8(other.readAllStandardOutput()).trimmed();
    };
    m_db.ExecuteSQL(QStringLiteral("CREATE TABLE Sklady (nSklady INTEGER PRIMARY KEY, Naz VARCHAR(20))"));
    m_db.ExecuteSQL(QStringLiteral("INSERT INTO Sklady VALUES (1, 'Hlavní')"));
    const QString wal = Path() + QStringLiteral("-wal");
    const ino_t log = Inode(wal);
    ASSERT_NE(log, 0u);
    // Something else in the process looks into each of the database's files and closes it again.
    for (const QString& path : {Path(), wal, Path() + QStringLiteral("-shm")}) {
        QFile look(path);
        ASSERT_TRUE(look.open(QIODevice::ReadOnly)) << path.toStdString();
        look.read(16);
    }
    EXPECT_EQ(countInOtherProcess(), QStringLiteral("1"));
    EXPECT_EQ(Inode(wal), log) << "the log the connection writes into is still the file's";
    m_db.ExecuteSQL(QStringLiteral("INSERT INTO Sklady VALUES (2, 'Záložní')"));
    EXPECT_EQ(countInOtherProcess(), QStringLiteral("2")) << "the write reached the database";
}

// What the file holds without its log: a copy of the file alone, opened on its own.
long RowsInFileAlone(const QString& path, const QString& copy)
{
    for (const QString& file : {copy, copy + QStringLiteral("-wal"), copy + QStringLiteral("-shm")})
        QFile::remove(file);
    if (!QFile::copy(path, copy))
        return -1;
    CDatabase alone;
    alone.OpenEx(SqliteConnectString(copy));
    COdbcStatement count(alone);
    count.ExecDirect(QStringLiteral("SELECT COUNT(*) FROM Zaznamy"));
    return count.Fetch() ? long(count.GetLong(0).value_or(-1)) : -1;
}

TEST_F(SqliteConnectionTest, LargeWritesReachTheFileWhileTheLogKeepsTheLengthOfOne)
{
    constexpr long kRows = 20000; // about 2,000 pages of the log
    const QString wal = Path() + QStringLiteral("-wal");
    const QString copy = m_folder.filePath(QStringLiteral("copy.sqlite"));
    m_db.ExecuteSQL(QStringLiteral("CREATE TABLE Zaznamy (nZaznamy INTEGER PRIMARY KEY, Text VARCHAR(400))"));
    CDatabase reader;
    reader.OpenEx(SqliteConnectString(Path()));
    qint64 firstLog = 0;
    for (long round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(m_db.BeginTrans());
        // The next write starts once the last one is copied into the file.
        if (round > 1) {
            EXPECT_EQ(RowsInFileAlone(Path(), copy), (round - 1) * kRows);
        }
        m_db.ExecuteSQL(QStringLiteral("INSERT INTO Zaznamy (Text) SELECT hex(randomblob(200)) FROM "
                                       "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                       "SELECT i FROM n)")
                            .arg(kRows));
        ASSERT_TRUE(m_db.CommitTrans());
        COdbcStatement count(reader);
        count.ExecDirect(QStringLiteral("SELECT COUNT(*) FROM Zaznamy"));
        ASSERT_TRUE(count.Fetch());
        EXPECT_EQ(count.GetLong(0).value_or(-1), round * kRows) << "another connection reads every committed row";
        const qint64 log = QFileInfo(wal).size();
        if (round == 1) {
            firstLog = log;
        } else {
            // A log that kept the earlier writes would be twice as long or more.
            EXPECT_LT(log, firstLog * 3 / 2) << "each write starts the log afresh";
        }
    }
    // Closed right after the last commit, the file holds every row without its log.
    reader.Close();
    m_db.Close();
    EXPECT_FALSE(QFile::exists(wal));
    EXPECT_EQ(RowsInFileAlone(Path(), copy), 4 * kRows);
}

struct Failure
{
    const char* sql;
    const char* sqlState;
    int nativeError;
};

TEST_F(SqliteConnectionTest, FailuresCarryTheirStateAndTheResultCode)
{
    m_db.ExecuteSQL(QStringLiteral("CREATE TABLE Sklady (nSklady INTEGER PRIMARY KEY, Naz VARCHAR(20) NOT NULL)"));
    m_db.ExecuteSQL(QStringLiteral("CREATE TABLE Zasoby (nZasoby INTEGER PRIMARY KEY, "
                                   "nSklady INTEGER REFERENCES Sklady (nSklady))"));
    m_db.ExecuteSQL(QStringLiteral("INSERT INTO Sklady VALUES (1, 'Hlavní')"));
    const Failure failures[] = {
        {"INSERT INTO Sklady VALUES (1, 'Druhý')", "23000", 1555}, // primary key
        {"INSERT INTO Sklady VALUES (2, NULL)", "23000", 1299},    // NOT NULL
        {"INSERT INTO Zasoby VALUES (1, 99)", "23000", 787},       // foreign key
        {"SELEC nesmysl", "HY000", 1},                             // syntax
        {"SELECT * FROM Nikde", "HY000", 1},                       // no such table
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.sql);
        try {
            m_db.ExecuteSQL(QString::fromUtf8(failure.sql));
            ADD_FAILURE() << "accepted";
        } catch (const CDBException& e) {
            EXPECT_EQ(e.m_strSqlState, QString::fromLatin1(failure.sqlState));
            EXPECT_EQ(e.m_nNativeError, failure.nativeError);
            EXPECT_TRUE(e.m_strError.startsWith(QLatin1String("[SQLite]"))) << e.what();
        }
    }
}

TEST_F(SqliteConnectionTest, ASecondWriterOfTheFileWaitsForTheFirstInsteadOfFailingAtOnce)
{
    m_db.ExecuteSQL(QStringLiteral("CREATE TABLE Sklady (nSklady INTEGER PRIMARY KEY, Naz VARCHAR(20))"));
    m_db.ExecuteSQL(QStringLiteral("INSERT INTO Sklady VALUES (1, 'Hlavní')"));
    CDatabase second;
    second.OpenEx(SqliteConnectString(Path()));
    // The first user's save holds the file's write lock until the other thread commits it.
    ASSERT_TRUE(m_db.BeginTrans());
    m_db.ExecuteSQL(QStringLiteral("UPDATE Sklady SET Naz = Naz || ' 1' WHERE nSklady = 1"));
    std::latch waiting(1);
    std::thread first([&] {
        waiting.wait();
        m_db.CommitTrans();
    });
    waiting.count_down();
    // The second user's save reads the row and then writes it, as a form's save does.
    const QString refused = [&] {
        try {
            second.BeginTrans();
            COdbcStatement read(second);
            read.ExecDirect(QStringLiteral("SELECT Naz FROM Sklady WHERE nSklady = 1"));
            read.Fetch();
            read.CloseCursor();
            second.ExecuteSQL(QStringLiteral("UPDATE Sklady SET Naz = Naz || ' 2' WHERE nSklady = 1"));
            second.CommitTrans();
            return QString();
        } catch (const CDBException& e) {
            if (second.InTransaction())
                second.Rollback();
            return e.m_strError;
        }
    }();
    first.join();
    EXPECT_EQ(refused, QString());
    EXPECT_EQ(Column(QStringLiteral("SELECT Naz FROM Sklady")), QStringList{QStringLiteral("Hlavní 1 2")});
}

TEST_F(SqliteConnectionTest, QueryTimeoutStopsARunawayStatement)
{
    m_db.SetQueryTimeout(1);
    COdbcStatement statement(m_db);
    try {
        statement.ExecDirect(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                                            "SELECT count(*) FROM n"));
        FAIL() << "an endless statement came back";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_strSqlState, QStringLiteral("HYT00"));
    }
    // The connection serves the next statement as usual.
    EXPECT_EQ(Column(QStringLiteral("SELECT 1")), QStringList({QStringLiteral("1")}));
}

TEST_F(SqliteConnectionTest, ScriptsRunStatementByStatementAndSavepointsNestInTransactions)
{
    m_db.ExecuteSQL(QStringLiteral("CREATE TABLE Log (n INTEGER); INSERT INTO Log VALUES (1);\n"
                                   "INSERT INTO Log VALUES (2); -- the last one\n"));
    ASSERT_TRUE(m_db.BeginTrans());
    m_db.ExecuteSQL(QStringLiteral("INSERT INTO Log VALUES (3)"));
    m_db.ExecuteSQL(QStringLiteral("SAVEPOINT Krok"));
    m_db.ExecuteSQL(QStringLiteral("INSERT INTO Log VALUES (4)"));
    m_db.ExecuteSQL(QStringLiteral("ROLLBACK TO Krok"));
    m_db.ExecuteSQL(QStringLiteral("RELEASE Krok"));
    ASSERT_TRUE(m_db.CommitTrans());
    ASSERT_TRUE(m_db.BeginTrans());
    m_db.ExecuteSQL(QStringLiteral("INSERT INTO Log VALUES (5)"));
    ASSERT_TRUE(m_db.Rollback());
    EXPECT_EQ(Column(QStringLiteral("SELECT n FROM Log ORDER BY n")),
              QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

// A row-by-row transaction keeps what its savepoints undo in memory: rows larger than the file's
// threshold for a temporary journal, a savepoint that removes the whole table and the transaction
// itself end as in any transaction, and the connection's temporary store stays as it was.
TEST_F(SqliteConnectionTest, ARowByRowTransactionUndoesWhatAnyTransactionUndoes)
{
    for (const bool rowSavepoints : {false, true}) {
        SCOPED_TRACE(rowSavepoints ? "row by row" : "plain");
        m_db.ExecuteSQL(QStringLiteral("DROP TABLE IF EXISTS Radky; CREATE TABLE Radky (n INTEGER PRIMARY KEY, t TEXT);"
                                       "CREATE INDEX IX_Radky_t ON Radky (t)"));
        m_db.ExecuteSQL(QStringLiteral("WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 3000) "
                                       "INSERT INTO Radky SELECT n, printf('%08d', n) FROM k"));
        ASSERT_TRUE(m_db.BeginTrans({.rowSavepoints = rowSavepoints}));
        EXPECT_EQ(Column(QStringLiteral("PRAGMA temp_store")), QStringList({QStringLiteral("0")}));
        COdbcStatement insert(m_db);
        insert.Prepare(QStringLiteral("INSERT INTO Radky (n, t) VALUES (?, ?)"));
        for (int row = 1; row <= 6; ++row) {
            const QString savepoint = m_db.SetSavepoint();
            insert.BindParameter(1, qint64(10000 + row));
            // 100 KB each: past the 64 KB from which a savepoint's journal would go to a file.
            insert.BindParameter(2, QString(100'000, QChar(u'a' + row)));
            insert.Execute();
            if (row % 2 == 0)
                m_db.ReleaseSavepoint(savepoint);
            else
                m_db.RollbackToSavepoint(savepoint);
        }
        const QString all = m_db.SetSavepoint();
        m_db.ExecuteSQL(QStringLiteral("DELETE FROM Radky"));
        m_db.RollbackToSavepoint(all);
        ASSERT_TRUE(m_db.CommitTrans());
        EXPECT_EQ(Column(QStringLiteral("SELECT count(*) || ' ' || sum(length(t)) FROM Radky")),
                  QStringList({QStringLiteral("3003 324000")}));
        EXPECT_EQ(Column(QStringLiteral("SELECT n FROM Radky WHERE n > 10000 ORDER BY t DESC")),
                  QStringList({QStringLiteral("10006"), QStringLiteral("10004"), QStringLiteral("10002")}));
        EXPECT_EQ(Column(QStringLiteral("PRAGMA integrity_check")), QStringList({QStringLiteral("ok")}));
        ASSERT_TRUE(m_db.BeginTrans({.rowSavepoints = rowSavepoints}));
        m_db.ExecuteSQL(QStringLiteral("DELETE FROM Radky WHERE n <= 10000"));
        ASSERT_TRUE(m_db.Rollback());
        EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM Radky")), QStringList({QStringLiteral("3003")}));
        EXPECT_EQ(Column(QStringLiteral("PRAGMA temp_store")), QStringList({QStringLiteral("0")}));
    }
}

// The connection upper-cases a text without a statement as its upper() does, the full mappings
// that lengthen a text included; a text with a lone surrogate, which the binding changes, is left
// to the statement.
TEST_F(SqliteConnectionTest, TheUpperCaseOfATextIsWhatTheFilesUpperGives)
{
    const struct
    {
        QString text;
        bool answered;
    } cases[] = {{QString(), true},
                 {QStringLiteral("abc"), true},
                 {QStringLiteral("žluťoučký kůň úpěl ďábelské ódy"), true},
                 {QStringLiteral("Straße ﬁle ǆ"), true},
                 {QStringLiteral("čÁsТь ώ 𐐨"), true},
                 {QString(QChar(0xD800)) + QStringLiteral("x"), false},
                 {QStringLiteral("x") + QChar(0xDC00), false}};
    COdbcStatement upper(m_db);
    upper.Prepare(QStringLiteral("SELECT upper(?)"));
    for (const auto& c : cases) {
        upper.BindParameter(1, c.text);
        upper.Execute();
        ASSERT_TRUE(upper.Fetch());
        const QString expected = upper.GetText(0).value_or(QString());
        upper.CloseCursor();
        EXPECT_EQ(m_db.UpperCase(c.text), c.answered ? std::optional(expected) : std::nullopt) << c.text.toStdString();
    }
}

// A statement run again describes its result as it was last prepared: a column added to the table
// is among its columns once SQLite has prepared the statement anew for the changed schema.
TEST_F(SqliteConnectionTest, AStatementRunAgainDescribesTheColumnsOfItsLastPreparation)
{
    m_db.ExecuteSQL(QStringLiteral("CREATE TABLE Popis (a INTEGER NOT NULL); INSERT INTO Popis VALUES (1)"));
    COdbcStatement select(m_db);
    select.Prepare(QStringLiteral("SELECT * FROM Popis"));
    const auto columns = [&select] {
        select.Execute();
        EXPECT_TRUE(select.Fetch());
        QStringList described;
        for (int i = 0; i < select.ColumnCount(); ++i)
            described << select.Column(i).name + (select.Column(i).nullable ? QStringLiteral("?") : QString());
        select.CloseCursor();
        return described;
    };
    EXPECT_EQ(columns(), QStringList({QStringLiteral("a")}));
    EXPECT_EQ(columns(), QStringList({QStringLiteral("a")}));
    m_db.ExecuteSQL(QStringLiteral("ALTER TABLE Popis ADD COLUMN b TEXT"));
    columns();
    EXPECT_EQ(columns(), QStringList({QStringLiteral("a"), QStringLiteral("b?")}));
}

// How the file's next connection runs the statement: the details of its plan, read by a reader that
// keeps no upkeep of its own.
QStringList Plan(const QString& path, const QString& sql)
{
    CDatabase db;
    db.OpenEx(SqliteConnectString(path), CDatabase::openReadOnly);
    COdbcStatement plan(db);
    plan.ExecDirect(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    QStringList details;
    while (plan.Fetch())
        details << plan.GetText(3).value_or(QString());
    return details;
}

// A list of the own node where the node holds every row: without statistics SQLite takes the node's
// value as selective, reads the rows by the node's index and sorts them all; the close of the
// connection that read them so gathers the statistics, and the next plan streams the sorted
// column's index. A close while another connection writes the file neither waits nor fails, and
// a later close gathers them.
TEST_F(SqliteConnectionTest, TheCloseGathersTheStatisticsOfTablesReadSoThatANodesSortStreamsItsIndex)
{
    const QString sorted =
        QStringLiteral("SELECT nOsoby FROM Osoby WHERE (nUzlu = 1 OR nUzlu IS NULL) ORDER BY Prijmeni");
    m_db.ExecuteSQL(QStringLiteral("CREATE TABLE Osoby (nOsoby INTEGER PRIMARY KEY, nUzlu INTEGER, Prijmeni TEXT); "
                                   "CREATE INDEX IX_Osoby_nUzlu ON Osoby (nUzlu); "
                                   "CREATE INDEX IX_Osoby_Prijmeni ON Osoby (Prijmeni); "
                                   "INSERT INTO Osoby (nUzlu, Prijmeni) SELECT 1, printf('P%05d', (i * 7919) % 2003) "
                                   "FROM (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                   "WHERE i < 2000) SELECT i FROM n)"));
    m_db.Close();
    const QStringList streamed({QStringLiteral("SCAN Osoby USING INDEX IX_Osoby_Prijmeni")});
    const QStringList before = Plan(Path(), sorted);
    ASSERT_NE(before, streamed);
    ASSERT_TRUE(before.join(u' ').contains(QStringLiteral("TEMP B-TREE FOR ORDER BY")))
        << before.join(u'|').toStdString();
    for (const bool otherWriter : {true, false}) {
        SCOPED_TRACE(otherWriter ? "another connection writes at the close" : "the close alone");
        CDatabase reader;
        reader.OpenEx(SqliteConnectString(Path()));
        COdbcStatement(reader).ExecDirect(sorted);
        {
            CDatabase writer;
            writer.OpenEx(SqliteConnectString(Path()));
            if (otherWriter) {
                ASSERT_TRUE(writer.BeginTrans());
                writer.ExecuteSQL(QStringLiteral("UPDATE Osoby SET Prijmeni = Prijmeni WHERE nOsoby = 1"));
            }
            reader.Close();
            if (otherWriter) {
                ASSERT_TRUE(writer.CommitTrans());
            }
        }
        EXPECT_EQ(Plan(Path(), sorted) == streamed, !otherWriter);
    }
}

// A recordset may outlive its database: its statement, freed when the connection closed, goes
// without a word to the database that is gone, also one that a close would have kept.
TEST_F(SqliteConnectionTest, ARecordsetOutlivesItsDatabase)
{
    auto database = std::make_unique<CDatabase>();
    database->OpenEx(SqliteConnectString(m_folder.filePath(QStringLiteral("other.sqlite"))));
    auto kept = std::make_unique<CRecordset>(database.get());
    ASSERT_TRUE(kept->Open(CRecordset::forwardOnly, QStringLiteral("SELECT 1")));
    EXPECT_FALSE(kept->IsEOF());
    database.reset();
    EXPECT_FALSE(kept->IsOpen());
    kept.reset();
}

} // namespace ZYR_UNITY_ID
} // namespace
