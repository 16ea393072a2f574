/*
 * Checks that one SQLite file looks the same through the library and through the ODBC driver. The
 * first test writes each case over the library's connection, has Described turn the column's
 * description and value into one string on both connections, and takes the driver's string as the
 * expected one; at the end it compares what the two connections say of themselves. The second test
 * opens the file through a named data source in a temporary odbc.ini and checks Czech sorting and
 * upper-casing there.
 */
#include "framework/platform/db/Database.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/odbc/OdbcStatement.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// An SQLite file reached both ways: through the SQLite library (the embedded database) and
// through the SQLite ODBC driver (as a data source on such a file is).
class SqliteRoutesTest : public testing::Test
{
protected:
    // Just the path: nothing is created until a connection opens it. GoogleTest builds a new
    // fixture for each test, so each has its own folder and file.
    void SetUp() override { m_path = m_folder.filePath(QStringLiteral("routes.sqlite")); }

    QTemporaryDir m_folder;
    QString m_path;
};

// How Described reads the value: Binary shows the bytes as hex and leaves out the rowset half.
enum class Read
{
    Text,
    Binary,
};

struct Column
{
    // Put after the column's name in CREATE TABLE; an empty string makes a column without a type.
    const char* declared;
    const char* value; // an SQL literal
    Read read = Read::Text;
};

// What a caller learns of the last column and its value on a connection, row by row and in a
// rowset.
QString Described(CDatabase& database, const QString& select, Read read)
{
    COdbcStatement statement(database);
    statement.ExecDirect(select);
    // The last column is the one under test in both queries: index 0 of "SELECT c", index 1 of
    // "SELECT count(*), max(c)".
    const int last = statement.ColumnCount() - 1;
    const COdbcColumn& column = statement.Column(last);
    QString described =
        QStringLiteral("type %1 size %2 decimals %3 value ").arg(column.sqlType).arg(column.size).arg(column.decimals);
    if (!statement.Fetch())
        return described + QStringLiteral("no row");
    // The blob x'00ff10' reads as 00ff10; a NULL would read as 4e554c4c, the hex of the word.
    if (read == Read::Binary)
        return described + QString::fromLatin1(statement.GetBinary(last).value_or("NULL").toHex());
    described += statement.GetText(last).value_or(QStringLiteral("NULL"));
    // The fetch above used up the only row, so the query runs again before a rowset is bound. Ten
    // rows are room enough, and exactly one must come back.
    statement.ExecDirect(select);
    statement.BindRowset(10);
    if (statement.FetchRowset() != 1)
        return described + QStringLiteral(" rowset without its row");
    return described + QStringLiteral(" rowset ") +
           (statement.RowsetIsNull(0, last) ? QStringLiteral("NULL") : statement.RowsetText(0, last));
}

TEST_F(SqliteRoutesTest, TheLibraryDescribesAndReadsColumnsAsTheDriverDoes)
{
    // SQLite types each value, not the column, so some cases store text in a BLOB column or a blob
    // in a TEXT one. 9007199254740993 is 2^53 + 1, which a double cannot hold: a detour through a
    // real would show in the last digit.
    const Column columns[] = {
        {"INTEGER", "42"},
        {"SMALLINT", "-7"},
        {"BIGINT", "9007199254740993"},
        {"VARCHAR(20)", "'žluťoučký kůň'"},
        {"VARCHAR", "'bez délky'"},
        {"CHAR(3)", "'abc'"},
        {"TEXT", "'dlouhý text'"},
        {"NUMERIC(19,4)", "12.3456"},
        {"NUMERIC(10)", "12"},
        {"NUMERIC", "2.5"},
        {"DECIMAL(10,2)", "1.5"},
        {"DOUBLE", "0.1"},
        {"DOUBLE PRECISION", "1e20"},
        {"REAL", "3.25"},
        {"FLOAT", "-0.000125"},
        {"TIMESTAMP", "'2024-01-31 13:45:00'"},
        {"TIMESTAMP", "'2024-01-31 13:45:00.250'"},
        {"DATETIME", "'2024-02-29'"},
        {"DATE", "'2024-02-29'"},
        {"BIT", "1"},
        {"BOOLEAN", "0"},
        {"BLOB", "x'00ff10'", Read::Binary},
        {"BLOB", "x'00ff10'"},
        {"BLOB", "'text v binárním sloupci'"},
        {"TEXT", "x'4142'"},
        {"VARBINARY(10)", "x'0102'", Read::Binary},
        {"", "'bez typu'"},
        {"INTEGER", "NULL"},
    };
    CDatabase native;
    native.OpenEx(SqliteConnectString(m_path));
    CDatabase odbc;
    odbc.OpenEx(SqliteOdbcConnectString(m_path));
    int table = 0;
    for (const Column& c : columns) {
        SCOPED_TRACE(std::string(c.declared) + " " + c.value);
        // A table of its own for each case: the driver keeps what it learnt of a table's columns.
        const QString name = QStringLiteral("T%1").arg(++table);
        native.ExecuteSQL(QStringLiteral("CREATE TABLE %1 (c %2)").arg(name, QString::fromUtf8(c.declared)));
        native.ExecuteSQL(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(name, QString::fromUtf8(c.value)));
        // max(c) is an expression, for which SQLite knows no declared type, so its description has
        // to come from elsewhere than the plain column's. Both queries return one row.
        for (const QString& select : {QStringLiteral("SELECT c FROM %1").arg(name),
                                      QStringLiteral("SELECT count(*), max(c) FROM %1").arg(name)}) {
            const QString expected = Described(odbc, select, c.read);
            EXPECT_EQ(Described(native, select, c.read).toStdString(), expected.toStdString());
        }
    }

    EXPECT_EQ(native.Kind(), DbmsKind::Sqlite);
    EXPECT_EQ(native.GetDriverFileName(), odbc.GetDriverFileName());
    EXPECT_EQ(native.GetDbmsName(), odbc.GetDbmsName());
    EXPECT_EQ(native.GetDatabaseName(), odbc.GetDatabaseName());
    EXPECT_EQ(native.GetOuterJoinCapabilities(), odbc.GetOuterJoinCapabilities());
    EXPECT_EQ(native.GetInfoString(SqlInfo::DataSourceName), odbc.GetInfoString(SqlInfo::DataSourceName));
    EXPECT_EQ(native.m_chIDQuoteChar, odbc.m_chIDQuoteChar);
    EXPECT_EQ(native.CanTransact(), odbc.CanTransact());
}

// A data source on an SQLite file goes through the driver, which takes the Czech text functions
// from the loadable library beside the program.
TEST_F(SqliteRoutesTest, ADataSourceOnAnSqliteFileWorksThroughTheDriver)
{
    const QString ini = m_folder.filePath(QStringLiteral("odbc.ini"));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("[QelZyr Test Soubor]\nDriver=SQLite3\nDatabase=%1\nLoadExt=%2\nFKSupport=1\n")
                   .arg(m_path, SqliteExtensionPath())
                   .toUtf8());
    // Closed before the connection opens, so that the text is on disk when the file is read.
    file.close();
    // A null array means the variable was not set, an empty one that it was set to nothing; the
    // restoring below keeps the two apart.
    const QByteArray previous = qgetenv("ODBCINI");
    setenv("ODBCINI", ini.toLocal8Bit().constData(), 1);

    CDatabase database;
    database.OpenEx(QStringLiteral("DSN=QelZyr Test Soubor"));
    // The variable belongs to the whole process, so it is put back as soon as the connection is
    // open.
    if (previous.isNull())
        unsetenv("ODBCINI");
    else
        setenv("ODBCINI", previous.constData(), 1);
    EXPECT_EQ(database.Kind(), DbmsKind::Sqlite);

    database.ExecuteSQL(QStringLiteral("CREATE TABLE Obce (nObce INTEGER PRIMARY KEY, Naz VARCHAR(40) COLLATE CZECH)"));
    COdbcStatement insert(database);
    insert.Prepare(QStringLiteral("INSERT INTO Obce (nObce, Naz) VALUES (?, ?)"));
    const QStringList names = {QStringLiteral("Chrudim"), QStringLiteral("Čáslav"), QStringLiteral("Cheb"),
                               QStringLiteral("ŽĎÁR"), QStringLiteral("žatec")};
    for (int i = 0; i < names.size(); ++i) {
        // Parameters count from 1, unlike the columns of GetText, which count from 0. The
        // statement is prepared once and run for each name.
        insert.BindParameter(1, qint64(i + 1));
        insert.BindParameter(2, names[i]);
        insert.Execute();
    }

    const auto read = [&database](const QString& sql) {
        COdbcStatement select(database);
        select.ExecDirect(sql);
        QStringList values;
        while (select.Fetch())
            values << select.GetText(0).value_or(QStringLiteral("NULL"));
        return values;
    };
    // Czech order puts Č after C but before CH, and compares letters before case: žatec precedes
    // ŽĎÁR because A comes before Ď. Plain byte order would give Cheb, Chrudim, Čáslav, ŽĎÁR,
    // žatec.
    EXPECT_EQ(read(QStringLiteral("SELECT Naz FROM Obce ORDER BY Naz")),
              QStringList({QStringLiteral("Čáslav"), QStringLiteral("Cheb"), QStringLiteral("Chrudim"),
                           QStringLiteral("žatec"), QStringLiteral("ŽĎÁR")}));
    // SQLite's own upper() changes ASCII letters only and would leave the ž of žatec small, so the
    // second row shows that the Czech function is at work. Sorting by nObce puts ŽĎÁR (4) before
    // žatec (5).
    EXPECT_EQ(read(QStringLiteral("SELECT Naz FROM Obce WHERE {fn UCASE(Naz)} LIKE 'Ž%' ORDER BY nObce")),
              QStringList({QStringLiteral("ŽĎÁR"), QStringLiteral("žatec")}));
}

} // namespace ZYR_UNITY_ID
} // namespace
