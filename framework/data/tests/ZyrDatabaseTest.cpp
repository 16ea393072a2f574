/*
 * Checks the database object on its own: how it recognises the kind of database, words its errors,
 * opens from the settings, runs single statements and executes script files. The plain tests work
 * without a test database, while those of ZyrDatabaseTest run against each instantiated kind.
 * Failures reach the caller in different ways, and the tests fix which: as a false result with a
 * kept error text, as a message to the user, or as an exception.
 */
#include "framework/data/ZyrSqlText.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/values/Cp1250.h"

#include <QFile>

namespace {
namespace ZYR_UNITY_ID {

TEST(ZyrDatabase, KindFromTheDriverFile)
{
    struct Case
    {
        const char* file;
        // What the driver reports about outer joins; no value stands for a driver that gives no
        // answer.
        std::optional<quint32> outerJoins;
        bool sqlServer, oracle, postgreSql, access;
    };
    // The file name alone does not always decide. The upper-case SQLSRV32.DLL is recognised and
    // the same name in lower case is not, and sqlite3odbc.so counts as Access only when the outer
    // join value is there.
    const std::vector<Case> cases = {
        {"SQLSRV32.DLL", 0x7f, true, false, false, false},
        {"sqlsrv32.dll", 0x7f, false, false, false, false},
        {"msodbcsql13.dll", 0x7f, true, false, false, false},
        {"sqlncli11.dll", 0x7f, true, false, false, false},
        {"libtdsodbc.so", 0x7f, true, false, false, false},
        {"libmsodbcsql-18.3.so.2.1", 0x7f, true, false, false, false},
        {"msorcl32.dll", 0x7f, false, true, false, false},
        {"psqlodbcw.so", 0x7f, false, false, true, false},
        {"sqlite3odbc.so", 0x01, false, false, false, true},
        {"sqlite3odbc.so", std::nullopt, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new object for each case, so no kind recognised earlier can show through.
        CZyrDatabase database;
        // Read before the recognition, since only Oracle may change it; the other kinds must keep
        // this value.
        const QChar quote = database.m_chIDQuoteChar;
        database.RecogniseDriver(QString::fromLatin1(c.file), c.outerJoins);
        EXPECT_EQ(database.IsSqlServer(), c.sqlServer);
        EXPECT_EQ(database.IsOracle(), c.oracle);
        EXPECT_EQ(database.IsPostgreSql(), c.postgreSql);
        EXPECT_EQ(database.IsServer(), c.sqlServer || c.oracle || c.postgreSql);
        EXPECT_EQ(database.IsAccess(), c.access);
        // In ODBC a space as the quote character says that identifiers are not quoted.
        EXPECT_EQ(database.m_chIDQuoteChar, c.oracle ? QLatin1Char(' ') : quote);
    }
}

TEST(ZyrDatabase, DriverTextsAboutRightsBecomeTheProgramsMessages)
{
    // The driver's prefix in brackets must not hinder the match: the known phrase is found inside
    // the text and the whole text is replaced.
    EXPECT_EQ(CZyrDatabase::TranslateSqlError(QStringLiteral("[x] Identifikátor atributu nebo možnosti není platný.")),
              QStringLiteral("Záznam nelze uložit,\nprotože do databáze nemáte povoleno právo zápisu !"));
    EXPECT_EQ(CZyrDatabase::TranslateSqlError(QStringLiteral("Nebylo možné odstranit ze zadaných tabulek.")),
              QStringLiteral("Záznamy nebylo možné odstranit ze zadaných tabulek,\n"
                             "protože v databázi nemáte povoleno právo mazat záznamy !"));
    // A text without a known phrase comes back unchanged, so no driver error is lost.
    EXPECT_EQ(CZyrDatabase::TranslateSqlError(QStringLiteral("jiná chyba")), QStringLiteral("jiná chyba"));
}

TEST(ZyrDatabase, AFailedOpenIsShownWithTheMaskedConnectionName)
{
    QTemporaryDir folder;
    // The settings name a port where no server is expected to listen, so the open fails without
    // any test database.
    CTestDataApp app(WriteSettings(folder, {{"Sql", "Driver=PostgreSQL Unicode;Server=127.0.0.1;Port=1;Pwd=tajne"}}));
    CZyrDatabase* database = app.GetDatabase();
    EXPECT_FALSE(database->Open());
    // Exactly one message, and asserted, because the next line reads the first element.
    ASSERT_EQ(app.m_messages.m_messages.size(), 1u);
    const auto& [kind, text] = app.m_messages.m_messages[0];
    EXPECT_EQ(kind, EZyrMessage::Warning);
    EXPECT_TRUE(
        text.endsWith(QStringLiteral("\nJméno databáze: Driver=PostgreSQL Unicode;Server=127.0.0.1;Port=1;Pwd=***")))
        << text.toStdString();
    // The check covers the whole message, so the password may not appear in the part that comes
    // from the driver either.
    EXPECT_FALSE(text.contains(QStringLiteral("tajne")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Nepodařilo se připojit k databázi:\n"))) << text.toStdString();
    // The kept error is the text that was shown, and so carries the masked name as well.
    EXPECT_EQ(database->GetSqlError(), text);
}

// Gives the suite its own name. It builds on DatabaseTest directly, so each test makes the
// database and application objects it needs.
class ZyrDatabaseTest : public DatabaseTest
{
};

TEST_P(ZyrDatabaseTest, OpensFromTheSettingsAndKnowsTheKind)
{
    QTemporaryDir folder;
    // A file database is given by its path, a server by a connect string. The path ends in .MDB,
    // but the check below expects a qel.sqlite in the same folder.
    const Entries entries =
        IsSqlite() ? Entries{{"Mdb", folder.filePath(QStringLiteral("qel.MDB"))}} : Entries{{"Sql", ConnectString()}};
    CTestDataApp app(WriteSettings(folder, entries));
    // The login step gives the core its user and password.
    app.GetCore()->SetUser(ConnectStringValue(ConnectString(), QStringLiteral("Uid")));
    app.GetCore()->SetPassword(ConnectStringValue(ConnectString(), QStringLiteral("Pwd")));
    CZyrDatabase* database = app.GetDatabase();
    // The text after the assertion is built only on failure, so a successful open with an empty
    // message list never reaches front().
    ASSERT_TRUE(database->Open()) << app.m_messages.m_messages.front().second.toStdString();
    EXPECT_EQ(database->IsAccess(), IsSqlite());
    EXPECT_EQ(database->IsPostgreSql(), !IsSqlite());
    EXPECT_EQ(database->IsServer(), !IsSqlite());
    EXPECT_EQ(QFile::exists(folder.filePath(QStringLiteral("qel.sqlite"))), IsSqlite());
    database->Close();
    // Closing forgets the kind, so it has to be asked for while the database is open.
    EXPECT_FALSE(database->IsPostgreSql() || database->IsAccess());
}

TEST_P(ZyrDatabaseTest, StatementHelpersKeepTheErrorOfTheLastFailure)
{
    CZyrDatabase database;
    database.OpenEx(ConnectString());
    database.ExecuteSQL(QStringLiteral("CREATE TABLE Uzle (nUzlu INTEGER PRIMARY KEY, NazUzlu VARCHAR(50))"));
    // Table, columns and condition stay set in the object and serve every later helper call until
    // they are set again.
    database.SetSqlTable(QStringLiteral("Uzle"));
    database.SetSqlColumns(QStringLiteral("nUzlu,NazUzlu"));
    // The apostrophe would end a plain literal too early; the helper has to escape it, as in
    // 'O''Brien'.
    EXPECT_TRUE(database.SqlInsert(QStringLiteral("1,") + SqlTextLiteral(QStringLiteral("O'Brien"))));
    EXPECT_TRUE(database.SqlInsert(QStringLiteral("2,'Praha'")));
    database.SetSqlWhere(QStringLiteral("nUzlu=2"));
    EXPECT_TRUE(database.SqlUpdate(QStringLiteral("NazUzlu='Brno'")));
    database.SetSqlWhere(QStringLiteral("nUzlu=1"));
    EXPECT_TRUE(database.SqlDelete());
    // Nothing has failed up to here, so no error text may be present.
    EXPECT_TRUE(database.GetSqlError().isEmpty());

    // An empty condition must not turn into a deletion of all rows: the statement is incomplete
    // and is refused, and row 2 survives.
    database.SetSqlWhere(QString());
    EXPECT_FALSE(database.SqlDelete()); // ends in " where "
    EXPECT_FALSE(database.GetSqlError().isEmpty());
    // Key 2 is still in the table, so the primary key refuses this row.
    EXPECT_FALSE(database.SqlInsert(QStringLiteral("2,'duplicita'")));

    EXPECT_TRUE(database.ColumnExists(QStringLiteral("Uzle"), QStringLiteral("NazUzlu")));
    EXPECT_FALSE(database.ColumnExists(QStringLiteral("Uzle"), QStringLiteral("Chybi")));

    COdbcStatement rows(database);
    rows.ExecDirect(QStringLiteral("SELECT nUzlu, NazUzlu FROM Uzle"));
    ASSERT_TRUE(rows.Fetch());
    // Row 1 was deleted and row 2 renamed, so one row is left. Columns count from 0, and 1 is the
    // name.
    EXPECT_EQ(rows.GetText(1), QStringLiteral("Brno"));
    EXPECT_FALSE(rows.Fetch());
}

TEST_P(ZyrDatabaseTest, ScriptFilesRunStatementBetweenSeparators)
{
    struct Case
    {
        const char* title;
        QString script;
        bool skipDrop, silent, result;
        QStringList tables; // that exist afterwards
        QString log;        // what the log file receives, "%1" for the script path
    };
    // Only the start of the entry is fixed, because the driver's own text follows it and differs
    // between the kinds.
    const QString error = QStringLiteral("Exec: INSERT INTO Chybí VALUES (1)\r\nError: ");
    // A line with GO, a slash or a point separates statements, with either kind of line end. The
    // column DROPPED and the default 'DROP' check that a CREATE TABLE containing the word is not
    // skipped as a drop.
    const std::vector<Case> cases = {
        {"drops skipped", "CREATE TABLE a1 (x INTEGER)\nGO\nDROP TABLE a1\nGO\n", true, false, true, {"a1"}, ""},
        {"drops run", "CREATE TABLE a1 (x INTEGER)\r\nGO\r\nDROP TABLE a1\r\nGO\r\n", false, false, true, {}, ""},
        {"only drops skipped, also guarded ones and in lower case",
         "CREATE TABLE b1 (x INTEGER, DROPPED VARCHAR(10) DEFAULT 'DROP')\nGO\n"
         "if exists (select * from b1 where (x = 1))\n\tDROP TABLE b1\nGO\n  drop table b1\nGO\n",
         true,
         false,
         true,
         {"b1"},
         ""},
        {"the nearest separator cuts",
         "CREATE TABLE a1 (x INTEGER)\n/\nCREATE TABLE b1 (x INTEGER)\nGO\n",
         false,
         false,
         true,
         {"a1", "b1"},
         ""},
        {"a failure does not stop the script",
         "CREATE TABLE b1 (x INTEGER, Poznámka VARCHAR(10))\nGO\nINSERT INTO Chybí VALUES (1)\nGO\n"
         "CREATE TABLE b3 (x INTEGER)\n/\n",
         false,
         false,
         false,
         {"b1", "b3"},
         "Soubor: %1\r\n" + QString(53, QLatin1Char('*')) + "\r\n" + error},
        {"a silent failure writes nothing",
         "CREATE TABLE b1 (x INTEGER)\n.\nINSERT INTO Chybi VALUES (1)\n.\n",
         false,
         true,
         false,
         {"b1"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case gets its own database, since several of them create tables with the same
        // names.
        CTestDatabase testDb(GetParam());
        CZyrDatabase database;
        database.OpenEx(testDb.ConnectString());
        QTemporaryDir folder;
        const QString scriptPath = folder.filePath(QStringLiteral("skript.sql"));
        const QString logPath = folder.filePath(QStringLiteral("skript.log"));
        // Script and log are in the code page of the system's files.
        QFile script(scriptPath);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The accented names prove the decoding: read in another code page, the column would not
        // be created under the name that is looked for below.
        script.write(Cp1250::Encode(c.script));
        script.close();
        // Leaves an empty log in place, so a case that must log nothing can be read like the
        // others.
        QFile(logPath).open(QIODevice::WriteOnly);

        EXPECT_EQ(database.ExecuteScriptFile(scriptPath, logPath, c.skipDrop, c.silent), c.result);
        // Every table of the scripts has a column x, so asking for it tells whether the table
        // exists.
        for (const QString& table : {QStringLiteral("a1"), QStringLiteral("b1"), QStringLiteral("b3")})
            EXPECT_EQ(database.ColumnExists(table, QStringLiteral("x")), c.tables.contains(table))
                << table.toStdString();
        QFile log(logPath);
        log.open(QIODevice::ReadOnly);
        const QString written = Cp1250::Decode(log.readAll());
        if (c.log.isEmpty()) {
            EXPECT_TRUE(written.isEmpty()) << written.toStdString();
        } else {
            EXPECT_TRUE(written.startsWith(c.log.arg(scriptPath))) << written.toStdString();
            // One failing statement makes one entry, and the statements that succeed are not
            // logged.
            EXPECT_EQ(written.count(QStringLiteral("Exec: ")), 1);
            EXPECT_TRUE(written.endsWith(QStringLiteral("\r\n\r\n")));
        }
        // Meant for the case whose script mentions DROP inside a CREATE TABLE; it checks that the
        // column with that name was created.
        if (c.tables.contains(QStringLiteral("b1")) && c.skipDrop) {
            EXPECT_TRUE(database.ColumnExists(QStringLiteral("b1"), QStringLiteral("DROPPED")));
        }
        if (c.log.contains(QStringLiteral("Chybí"))) {
            EXPECT_TRUE(database.ColumnExists(QStringLiteral("b1"), QStringLiteral("Poznámka")));
        }
    }

    CZyrDatabase database;
    database.OpenEx(ConnectString());
    // A script that cannot be found raises an exception, unlike a failing statement inside a
    // script, which only makes the result false.
    try {
        database.ExecuteScriptFile(QStringLiteral("/nonexistent/skript.sql"), QString(), false, false);
        ADD_FAILURE() << "no exception";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_strError, QStringLiteral("Soubor \"/nonexistent/skript.sql\" nebyl nalezen !"));
    }
}

// Supplies the kinds of database that GetParam returns; without it the TEST_P tests of this suite
// would not run.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrDatabaseTest);

} // namespace ZYR_UNITY_ID
} // namespace
