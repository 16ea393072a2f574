/*
 * Gives tests an application object with its own settings file, an open database and a small set
 * of filled tables. ZyrDataTest::SetUp splits the connect string, writes the settings, builds the
 * app and opens its database; ZyrFixtureTest::SetUp then adds tables and rows through
 * CreateFixture. User and password travel separately: ConnectionSettings takes them out of the
 * text for the file, and ConnectingApp hands them to the core.
 */
#include "framework/data/testkit/ZyrDataTestSupport.h"

#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/testkit/ZyrFixtureRecordsets.h"

#include <QFile>
#include <QRegularExpression>

CTestDataApp::CTestDataApp(const QString& settingsPath, const QString& logPath)
    : m_strSettingsPath(settingsPath), m_strLogPath(logPath)
{
    SetMessageService(&m_messages);
}

std::unique_ptr<CZyrCore> CTestDataApp::CreateCore()
{
    return std::make_unique<CTestCore>(m_strSettingsPath);
}

bool CTestDataApp::IsAccessDenied(long rightCode, long) const
{
    // While the optional is empty nothing is denied; once set, exactly that one code is refused,
    // whatever the second argument says.
    return m_nDeniedRight && *m_nDeniedRight == rightCode;
}

QString CTestDataApp::GetWindowsAccount() const
{
    return m_strWindowsAccount ? *m_strWindowsAccount : CZyrDataApp::GetWindowsAccount();
}

// Moves user and password out of the connect string and keeps the rest as the Sql entry.
// Driver=X;Uid=u;Pwd=p;Database=T gives u, p and Driver=X;Database=T.
CTestConnection ConnectionSettings(const QString& connect)
{
    CTestConnection connection;
    QString sql = connect;
    for (const auto& [key, value] :
         {std::pair{QStringLiteral("Uid"), &connection.user}, std::pair{QStringLiteral("Pwd"), &connection.password}}) {
        // The start or semicolon in front keeps a longer name that ends in Uid from matching; the
        // value, in capture 2, runs up to the next semicolon.
        const QRegularExpression attribute(QStringLiteral("(^|;)") + key + QStringLiteral("=([^;]*)"),
                                           QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = attribute.match(sql);
        if (match.hasMatch()) {
            *value = match.captured(2);
            sql.remove(match.capturedStart(0), match.capturedLength(0));
        }
    }
    connection.entries = {{QStringLiteral("Sql"), sql}};
    return connection;
}

QString WriteSettings(const QTemporaryDir& folder, const Entries& entries)
{
    const QString path = folder.filePath(QStringLiteral("QelZyr.INI"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write("[Database]\r\n");
    for (const auto& [key, value] : entries)
        file.write((key + QLatin1Char('=') + value + QStringLiteral("\r\n")).toUtf8());
    return path;
}

// Joins the CREATE TABLE statements of the declared tables, so the key differs as soon as a
// statement, the table order or the dialect does.
QByteArray DeclaredTablesKey(CZyrDatabase& declared, EZyrSqlDialect dialect)
{
    QByteArray key;
    for (const CZyrTableSchema& table : declared.GetTableSchemas())
        key += '\n' + CreateTableStatement(table, dialect).toUtf8();
    return key;
}

std::unique_ptr<CTestDataApp> ConnectingApp(const QString& settingsPath, const QString& logPath,
                                            const CTestConnection& connection)
{
    auto app = std::make_unique<CTestDataApp>(settingsPath, logPath);
    app->TestCore().SetUser(connection.user);
    app->TestCore().SetPassword(connection.password);
    return app;
}

void ZyrDataTest::SetUp()
{
    DatabaseTest::SetUp();
    // The base SetUp returns normally even after a skip or a fatal failure, so the connect string
    // must not be used before this test.
    if (IsSkipped() || HasFatalFailure())
        return;
    // A core that connects by itself, as the command objects' own database objects do.
    m_connection = ConnectionSettings(ConnectString());
    m_strSettingsPath = WriteSettings(m_settingsFolder, m_connection.entries);
    m_pApp = ConnectingApp(m_strSettingsPath, m_settingsFolder.filePath(QStringLiteral("QelZyr.log")), m_connection);
    m_pDatabase = m_pApp->GetDatabase();
    m_pDatabase->OpenEx(ConnectString());
}

void ZyrDataTest::TearDown()
{
    // Undoes SetUp in reverse: the app goes before the base class cleans up.
    m_pApp.reset();
    DatabaseTest::TearDown();
}

std::unique_ptr<CTestDataApp> ZyrDataTest::ProductApp(std::function<std::unique_ptr<CZyrDatabase>()> createDatabase)
{
    auto app = ConnectingApp(m_strSettingsPath, m_settingsFolder.filePath(QStringLiteral("QelZyr.log")), m_connection);
    // An empty function falls back to a CTestQelDb; a given one is moved into the core, which
    // calls it to make its database.
    app->TestCore().m_createDatabase =
        createDatabase ? std::move(createDatabase) : [] { return std::make_unique<CTestQelDb>(); };
    return app;
}

std::unique_ptr<CZyrDatabase> ZyrDataTest::OtherConnection()
{
    // A database object of its own on the same connect string, independent of the app's; the
    // caller owns it.
    auto other = std::make_unique<CZyrDatabase>();
    other->OpenEx(ConnectString());
    return other;
}

void ZyrFixtureTest::SetUp()
{
    ZyrDataTest::SetUp();
    // Asked again because the early return in ZyrDataTest::SetUp ends only that call, and without
    // an open database the fixture cannot be created.
    if (IsSkipped() || HasFatalFailure())
        return;
    CreateFixture();
}

void ZyrDataTest::CreateTable(const CZyrRecordset& recordset)
{
    ZyrDb().ExecuteSQL(CreateTableStatement(recordset, Dialect()));
}

void ZyrDataTest::CreateFixture()
{
    // Supplies only the table declarations and is never opened. Its two lookup tables are created
    // first, then its own table, then the detail and child tables.
    CRsFixOsoby osoby(&ZyrDb());
    for (const CZyrRecordset* recordset :
         std::initializer_list<const CZyrRecordset*>{osoby.GetLookups()[0].get(), osoby.GetLookups()[1].get(), &osoby,
                                                     osoby.GetDetails()[0].get(), osoby.GetChildren()[0].get()})
        CreateTable(*recordset);
    // The statements name no columns, so the values depend on the column order that the recordsets
    // declare; a column added or moved there needs the same change here. The rows cover edge cases
    // on purpose: a doubled quote, NULLs, a zero and the date 9999-12-31.
    for (const char* sql : {
             "INSERT INTO Org VALUES (1, 'G-ORG-1', 'ORG1', 'Krajský úřad')",
             "INSERT INTO Org VALUES (2, 'G-ORG-2', 'ORG2', 'Hasiči a syn')",
             "INSERT INTO OrgStrukt VALUES (1, 'G-OS-1', 'Odbor krizového řízení', NULL, 1, 'X')",
             "INSERT INTO OrgStrukt VALUES (2, 'G-OS-2', 'Oddělení plánování', 1, 1, 'X.00001')",
             "INSERT INTO Osoby VALUES (1, 'G-1', 'OS001', 'Jan', 'Novák', {ts '1980-05-17 08:30:00'}, 1234.5, 12.50, "
             "1.25, 'A', 1, 2)",
             "INSERT INTO Osoby VALUES (2, 'G-2', 'OS002', 'Eva', 'O''Brien', NULL, NULL, NULL, NULL, 'N', 2, NULL)",
             "INSERT INTO Osoby VALUES (3, 'G-3', 'OS003', 'Petr', 'Svoboda', {ts '9999-12-31 00:00:00'}, 0, 0.1, "
             "NULL, "
             "NULL, NULL, NULL)",
             "INSERT INTO OsobyDopl VALUES (1, 1, 'poznámka k Novákovi')",
             "INSERT INTO Spoje VALUES (1, 'G-S1', 1, 'TEL', '+420 111 111 111')",
             "INSERT INTO Spoje VALUES (2, 'G-S2', 1, 'MAIL', 'jan.novak@example.cz')",
             "INSERT INTO Spoje VALUES (3, 'G-S3', 2, 'TEL', '+420 222 222 222')",
         })
        ZyrDb().ExecuteSQL(QString::fromUtf8(sql));
}

QStringList ZyrDataTest::Rows(const QString& sql)
{
    return QueryRows(ZyrDb(), sql);
}
