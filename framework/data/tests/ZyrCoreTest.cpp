/*
 * Compares, character by character, the ODBC and OLE DB connect strings and the shown connection
 * name that a core makes from its settings. A test writes a settings file into a temporary folder,
 * or names a path where there is none, builds a core over it and reads the results back.
 * Credentials are put into the core by SetUser and SetPassword, and the driver's kind into its
 * database by RecogniseDriver, so no test has to connect first. Some values are kept after their
 * first reading and others are read anew, so the order of calls and of rewrites of the file is
 * part of what is tested.
 */
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/platform/odbc/OdbcConnectString.h"

#include <QFile>
#include <cstdlib>

namespace {
namespace ZYR_UNITY_ID {

class CQelTestCore : public CZyrCore
{
public:
    using CZyrCore::CZyrCore;
    // The cases that set neither Sql, Mdb nor Dsn expect this same text as the data source,
    // "DSN=QelZyr".
    QString GetProductName() const override { return QStringLiteral("QelZyr"); }
};

TEST(ZyrCore, ConnectStringAndConnectionNameFromTheSettings)
{
    // The entry "Mdb=." stands for a file beside the program, so its expected path has to be
    // worked out at run time.
    const QString program = ProgramPathWithoutExtension();
    struct Case
    {
        const char* title;
        Entries entries;
        QString connect;
        QString name;
    };
    // Sql goes before Mdb in the connect string, while a Dsn given beside them supplies only the
    // shown name. An Mdb ending .MDB or .SQLite is replaced by .sqlite, and a name without one
    // gets it added; "abcd" and "abc" try names no longer than such an ending. The look for a
    // driver minds case: "Driver=FreeTDS" is left as it is, "driver=FreeTDS" still gets the
    // default driver in front.
    const std::vector<Case> cases = {
        {"Mdb . is the program's own file",
         {{"Mdb", "."}},
         SqliteConnectString(program + ".sqlite"),
         program + ".sqlite"},
        {"Mdb with .MDB", {{"Mdb", "/data/db.MDB"}}, SqliteConnectString("/data/db.sqlite"), "/data/db.sqlite"},
        {"Mdb with .SQLite",
         {{"Mdb", "/data/qel.SQLite"}},
         SqliteConnectString("/data/qel.sqlite"),
         "/data/qel.sqlite"},
        {"Mdb of four characters", {{"Mdb", "abcd"}}, SqliteConnectString("abcd.sqlite"), "abcd.sqlite"},
        {"Mdb of three characters", {{"Mdb", "abc"}}, SqliteConnectString("abc.sqlite"), "abc.sqlite"},
        {"Sql attributes",
         {{"Sql", "Server=S1;Database=D1"}},
         "Driver=SQL Server;Server=S1;Database=D1",
         "Server=S1;Database=D1"},
        {"Sql with a driver",
         {{"Sql", "Driver=FreeTDS;Server=S1"}},
         "Driver=FreeTDS;Server=S1",
         "Driver=FreeTDS;Server=S1"},
        {"Sql with driver= in lower case",
         {{"Sql", "driver=FreeTDS"}},
         "Driver=SQL Server;driver=FreeTDS",
         "driver=FreeTDS"},
        {"Sql before Mdb, Dsn named",
         {{"Dsn", "Qel"}, {"Sql", "Server=S1"}, {"Mdb", "x"}},
         "Driver=SQL Server;Server=S1",
         "Qel"},
        {"a password is not shown",
         {{"Sql", "Server=S1;PWD=tajne;Uid=sa"}},
         "Driver=SQL Server;Server=S1;PWD=tajne;Uid=sa",
         "Server=S1;PWD=***;Uid=sa"},
        {"Dsn alone", {{"Dsn", "QelDsn"}}, "DSN=QelDsn", "QelDsn"},
        {"nothing set", {}, "DSN=QelZyr", "QelZyr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A folder for each case, so that no entry of the case before is read.
        QTemporaryDir folder;
        CQelTestCore core(WriteSettings(folder, c.entries));
        EXPECT_EQ(core.GetConnectString(), c.connect);
        EXPECT_EQ(core.GetConnectionName(), c.name);
        // Without a database login the string's own credentials hold.
        EXPECT_EQ(core.GetFullConnectString(), c.connect);
        core.SetUser(QStringLiteral("zyr"));
        // Once a user is set, the login goes to the end of the string even with an empty password:
        // "DSN=QelDsn" becomes "DSN=QelDsn;UID=zyr;PWD=".
        EXPECT_EQ(core.GetFullConnectString(), c.connect + ";UID=zyr;PWD=");
    }

    // A settings file that is not there counts as one with nothing set: the default data source is
    // used and the schema is empty.
    CQelTestCore missing(QStringLiteral("/nonexistent/QelZyr.INI"));
    EXPECT_EQ(missing.GetFullConnectString(), QStringLiteral("DSN=QelZyr"));
    EXPECT_TRUE(missing.GetSchema().isEmpty());
}

TEST(ZyrCore, CredentialsCannotAddAttributes)
{
    CQelTestCore core(QStringLiteral("/nonexistent/QelZyr.INI"));
    core.SetUser(QStringLiteral("novak"));
    core.SetPassword(QStringLiteral("x;Database=jina"));
    // The braces make the semicolon part of the password's value; without them "Database=jina"
    // would be read as an attribute of its own.
    EXPECT_EQ(core.GetUidPwdPart(), QStringLiteral(";UID=novak;PWD={x;Database=jina}"));
    // An empty QString equals a null one, so this holds whether the attribute is absent or empty.
    EXPECT_EQ(ConnectStringValue(core.GetFullConnectString(), QStringLiteral("Database")), QString());
}

TEST(ZyrCore, SettingsAreReadAsTheyChange)
{
    QTemporaryDir folder;
    CQelTestCore core(WriteSettings(folder, {{"Dsn", "Prvni"}, {"Schema", "qel"}}));
    // This first reading fixes the Dsn for the core's life, so it has to come before the file is
    // rewritten. The schema is read at each call and follows the file.
    EXPECT_EQ(core.GetDsn(), QStringLiteral("Prvni"));
    EXPECT_EQ(core.GetSchema(), QStringLiteral("qel"));
    WriteSettings(folder, {{"Dsn", "Druhe"}, {"Schema", "jine"}});
    EXPECT_EQ(core.GetDsn(), QStringLiteral("Prvni")); // read once
    EXPECT_EQ(core.GetSchema(), QStringLiteral("jine"));
    // No entry is named "Chybi", so the default handed in comes back.
    EXPECT_EQ(core.ReadIniString(QStringLiteral("Database"), QStringLiteral("Chybi"), QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST(ZyrCore, OleDbStringByKind)
{
    // The data source's definition comes from odbc.ini.
    QTemporaryDir folder;
    const QString odbcIni = folder.filePath(QStringLiteral("odbc.ini"));
    QFile ini(odbcIni);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[QelDsn]\nServer=S1\nDatabase=D1\nDBQ=/data/qel.sqlite\n");
    // Closing writes the buffered text out before anything reads the definition.
    ini.close();
    // A null value means the variable was not set at all, which the end of the test tells from one
    // set to an empty text.
    const QByteArray previous = qgetenv("ODBCINI");
    // The ODBC driver manager finds the data sources in the file this variable names. It has to be
    // set before the first string is built, as Server, Database and DBQ are looked up there.
    qputenv("ODBCINI", odbcIni.toLocal8Bit());

    struct Case
    {
        const char* title;
        const char* driver;
        // Handed to RecogniseDriver together with the driver's name.
        quint32 outerJoins;
        Entries entries;
        QString user, password;
        bool native;
        QString expected;
    };
    // The driver's kind and the native flag choose the provider. A native SQL Server string takes
    // S1 and D1 from the data source's definition, one through ODBC names only the data source,
    // and with no user the native one uses integrated security. The embedded file's login stays
    // empty even when "u" and "p" are set. A kind with no provider of its own leaves the string
    // starting with a semicolon, and OleDBCs is passed on unchanged.
    const std::vector<Case> cases = {
        {"SQL Server, native, integrated",
         "SQLSRV32.DLL",
         0x7f,
         {{"Dsn", "QelDsn"}},
         "",
         "",
         true,
         "Provider=SQLOLEDB;Integrated Security=SSPI;Persist Security Info=False;Initial Catalog=D1;Data Source=S1"},
        {"SQL Server through ODBC",
         "SQLSRV32.DLL",
         0x7f,
         {{"Dsn", "QelDsn"}},
         "",
         "",
         false,
         "Provider=MSDASQL;Persist Security Info=False;Data Source=QelDsn"},
        {"SQL Server with a user",
         "SQLSRV32.DLL",
         0x7f,
         {{"Dsn", "QelDsn"}},
         "sa",
         "pw",
         false,
         "Provider=MSDASQL;User ID=sa;Password=pw;Data Source=QelDsn"},
        // Value names compare without case, as in the registry: "SERVER" is "Server".
        {"Oracle",
         "msorcl32.dll",
         0x7f,
         {{"Dsn", "QelDsn"}},
         "u",
         "p",
         true,
         "Provider=OraOLEDB.Oracle;User ID=u;Password=p;Data Source=S1"},
        {"embedded file",
         "sqlite3odbc.so",
         0x01,
         {{"Mdb", "/data/db"}},
         "u",
         "p",
         true,
         "Provider=Microsoft.Jet.OLEDB.4.0;User ID=;Password=;Data Source=/data/db.sqlite"},
        {"embedded data source",
         "sqlite3odbc.so",
         0x01,
         {{"Dsn", "QelDsn"}},
         "",
         "",
         true,
         "Provider=Microsoft.Jet.OLEDB.4.0;User ID=;Password=;Data Source=/data/qel.sqlite"},
        {"embedded through ODBC",
         "sqlite3odbc.so",
         0x01,
         {{"Dsn", "QelDsn"}},
         "",
         "",
         false,
         "Provider=MSDASQL;User ID=;Password=;dsn=QelDsn"},
        {"another kind", "psqlodbcw.so", 0x7f, {{"Dsn", "QelDsn"}}, "u", "p", true, ";User ID=u;Password=p;"},
        {"given whole",
         "SQLSRV32.DLL",
         0x7f,
         {{"OleDBCs", "Provider=X;Data Source=Y"}},
         "",
         "",
         true,
         "Provider=X;Data Source=Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        QTemporaryDir settings;
        CQelTestCore core(WriteSettings(settings, c.entries));
        core.SetUser(c.user);
        core.SetPassword(c.password);
        // The kind has to be known before the string is asked for, since it decides the provider.
        core.GetDatabase()->RecogniseDriver(QString::fromLatin1(c.driver), c.outerJoins);
        EXPECT_EQ(core.GetOleDbConnectString(c.native), c.expected);
    }
    // Puts the environment back for the tests that run later in this process.
    if (previous.isNull())
        qunsetenv("ODBCINI");
    else
        qputenv("ODBCINI", previous);
}

TEST(ZyrCore, OleDbStringIsBuiltAgainOnlyForTheOtherFlag)
{
    QTemporaryDir folder;
    CQelTestCore core(WriteSettings(folder, {{"OleDBCs", "A"}}));
    EXPECT_EQ(core.GetOleDbConnectString(true), QStringLiteral("A"));
    WriteSettings(folder, {{"OleDBCs", "B"}});
    // The same flag gives the kept string, so the rewritten file is not noticed.
    EXPECT_EQ(core.GetOleDbConnectString(true), QStringLiteral("A"));
    // The other flag does not match the kept string, so it is built anew and the settings are read
    // again: "B".
    EXPECT_EQ(core.GetOleDbConnectString(false), QStringLiteral("B"));
}

TEST(ZyrCore, ExchangedDatabaseIsHandedBackUntouched)
{
    CQelTestCore core(QStringLiteral("/nonexistent/QelZyr.INI"));
    CZyrDatabase* first = core.GetDatabase();
    // The database points back to the core that made it.
    EXPECT_EQ(first->GetOwnerCore(), &core);
    auto second = std::make_unique<CZyrDatabase>();
    // Taken before the move, which leaves the unique_ptr null.
    CZyrDatabase* secondPointer = second.get();
    std::unique_ptr<CZyrDatabase> previous = core.ExchangeDatabase(std::move(second));
    EXPECT_EQ(previous.get(), first);
    EXPECT_EQ(core.GetDatabase(), secondPointer);
    // The core owns the first database again; the second comes back as a temporary and is
    // destroyed at the end of this statement.
    EXPECT_EQ(core.ExchangeDatabase(std::move(previous)).get(), secondPointer);
}

} // namespace ZYR_UNITY_ID
} // namespace
