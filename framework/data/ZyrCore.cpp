/*
 * Creates the data layer's objects on first request through virtual factories and turns the
 * settings file into connection strings. OpenDatabase takes the database first and the global
 * parameters second, giving each this core as owner. The connection strings draw on the readers of
 * the "Database" section, and the login is appended outside the cached ODBC string. Results that
 * are kept after their first computation do not follow a later change of the settings file.
 */
#include "framework/data/ZyrCore.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/platform/IniFile.h"
#include "framework/platform/ProgramPath.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/odbc/OdbcIni.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("Database");
const QString kDatabaseFileExtension = QStringLiteral(".sqlite");

} // namespace

CZyrCore::CZyrCore(const QString& settingsPath) : m_strSettingsPath(settingsPath) {}

CZyrCore::~CZyrCore()
{
    // The parameters are cleared while the recordset and the database still exist; the database is
    // closed last, when neither of the other two is left to use it.
    if (m_pParamGlobal)
        m_pParamGlobal->Clear();
    m_pParamGlobal.reset();
    m_pSysRecordset.reset();
    if (m_pDatabase)
        m_pDatabase->Close();
}

CRsZyrSys* CZyrCore::GetSysRecordset()
{
    // GetDatabase creates the database object when there is none yet, so this call may build both;
    // it does not open the connection.
    if (!m_pSysRecordset)
        m_pSysRecordset = CreateSysRecordset(GetDatabase());
    return m_pSysRecordset.get();
}

std::unique_ptr<CRsZyrSys> CZyrCore::NewSysRecordset(CZyrDatabase* database)
{
    return CreateSysRecordset(database);
}

std::unique_ptr<CRsZyrSys> CZyrCore::CreateSysRecordset(CZyrDatabase* database)
{
    return std::make_unique<CRsZyrSys>(database);
}

CZyrParamGlobal* CZyrCore::GetParamGlobal()
{
    if (!m_pParamGlobal)
        m_pParamGlobal = CreateParamGlobal();
    return m_pParamGlobal.get();
}

std::unique_ptr<CZyrParamGlobal> CZyrCore::CreateParamGlobal()
{
    return std::make_unique<CZyrParamGlobal>();
}

bool CZyrCore::OpenDatabase()
{
    CZyrDatabase* database = GetDatabase();
    // Set again here because an object made by NewDatabase and put in place by ExchangeDatabase
    // has not been given its owner by either of them.
    database->SetOwnerCore(this);
    // CheckAfterOpen runs only on a database that has opened, and the parameters are not touched
    // when either step fails.
    if (!database->Open() || !database->CheckAfterOpen())
        return false;
    CZyrParamGlobal* parameters = GetParamGlobal();
    parameters->SetOwnerCore(this);
    return parameters->Initialize();
}

CZyrDatabase* CZyrCore::GetDatabase()
{
    if (!m_pDatabase) {
        m_pDatabase = CreateDatabase();
        m_pDatabase->SetOwnerCore(this);
    }
    return m_pDatabase.get();
}

std::unique_ptr<CZyrDatabase> CZyrCore::CreateDatabase()
{
    return std::make_unique<CZyrDatabase>();
}

QString CZyrCore::GetKeyColumnOf(const QString& table) const
{
    // Reads the member, not GetDatabase, so that a mere question about a table creates no database
    // object.
    const CZyrRecordsetInfo* info = m_pDatabase ? m_pDatabase->FindTableInfo(table) : nullptr;
    return info ? info->keyColumn : QString();
}

QString CZyrCore::GetGuidColumnOf(const QString& table) const
{
    const CZyrRecordsetInfo* info = m_pDatabase ? m_pDatabase->FindTableInfo(table) : nullptr;
    return info ? info->guidColumn : QString();
}

QString CZyrCore::GetFkTargetTable(const QString& table, const QString& column) const
{
    return m_pDatabase ? m_pDatabase->GetFkTargetTable(table, column) : QString();
}

std::unique_ptr<CZyrDatabase> CZyrCore::NewDatabase()
{
    return CreateDatabase();
}

std::unique_ptr<CZyrDatabase> CZyrCore::ExchangeDatabase(std::unique_ptr<CZyrDatabase> database)
{
    // After the swap the parameter holds the previous object, null if none was created. Handing in
    // null makes the next GetDatabase create a fresh one.
    std::swap(m_pDatabase, database);
    return database;
}

void CZyrCore::ShowMessage(EZyrMessage kind, const QString& text) const
{
    ZyrShowMessage(kind, text);
}

QString CZyrCore::ReadIniString(const QString& section, const QString& key, const QString& defaultValue) const
{
    // The default value is not used without a path or a file; it stands in only for a key missing
    // from an existing file.
    if (m_strSettingsPath.isEmpty())
        return QString();
    const CIniFile settings(m_strSettingsPath);
    return settings.Exists() ? settings.ReadString(section, key, defaultValue) : QString();
}

QString CZyrCore::GetDsn()
{
    // The optional tells "not read yet" from "read and empty", so an empty entry is not looked up
    // again either.
    if (!m_strDsn)
        m_strDsn = ReadIniString(kSection, QStringLiteral("Dsn"));
    return *m_strDsn;
}

QString CZyrCore::GetSql() const
{
    return ReadIniString(kSection, QStringLiteral("Sql"));
}

QString CZyrCore::GetSchema() const
{
    return ReadIniString(kSection, QStringLiteral("Schema"));
}

bool CZyrCore::HasSettingsFile() const
{
    return !m_strSettingsPath.isEmpty() && CIniFile(m_strSettingsPath).Exists();
}

QString CZyrCore::GetMdb() const
{
    if (!HasSettingsFile())
        return GetEmbeddedDatabase();
    QString mdb = ReadIniString(kSection, QStringLiteral("Mdb"));
    // At most one extension is cut: "a.sqlite.mdb" becomes "a.sqlite" and the break keeps the
    // second pass from shortening it to "a". Callers append ".sqlite" themselves.
    for (const QString& extension : {QStringLiteral(".mdb"), kDatabaseFileExtension}) {
        if (mdb.size() >= extension.size() && mdb.endsWith(extension, Qt::CaseInsensitive)) {
            mdb.chop(extension.size());
            break;
        }
    }
    if (mdb == QLatin1String("."))
        mdb = ProgramPathWithoutExtension();
    return mdb;
}

QString CZyrCore::GetMdbRefusal() const
{
    // GetConnectString prefers "Sql", so the "Mdb" entry does not matter then.
    if (!GetSql().isEmpty())
        return QString();
    const QString mdb = GetMdb();
    // With Mdb=/data, an existing folder /data and no file /data.sqlite, the text below is
    // returned. If /data.sqlite exists, it is the database meant and nothing new would be created,
    // so there is no refusal.
    if (mdb.isEmpty() || !QFileInfo(mdb).isDir() || QFileInfo::exists(mdb + kDatabaseFileExtension))
        return QString();
    // The cleaned path has no trailing slash, so "/data/" gives an example of the form
    // "/data/program" with a single separator.
    const QString folder = QDir::cleanPath(mdb);
    const QString example = folder + QLatin1Char('/') + QFileInfo(ProgramPathWithoutExtension()).fileName();
    // One arg call with all the texts replaces the markers in a single pass, so a path that itself
    // contains "%1" is not expanded again.
    return QStringLiteral("Položka \"Mdb\" oddílu [Database] souboru nastavení \"%1\" jmenuje složku \"%2\", ne "
                          "soubor databáze: program by založil novou prázdnou databázi \"%3\".\n\n"
                          "Napište do \"Mdb\" cestu k souboru databáze bez přípony %4, například Mdb=%5 pro "
                          "databázi \"%5%4\".")
        .arg(m_strSettingsPath, folder, mdb + kDatabaseFileExtension, kDatabaseFileExtension, example);
}

QString CZyrCore::GetConnectionName()
{
    if (!m_strConnectionName.isEmpty())
        return m_strConnectionName;
    QString name = GetDsn();
    if (name.isEmpty())
        name = GetSql();
    if (name.isEmpty() && !GetMdb().isEmpty())
        name = GetMdb() + kDatabaseFileExtension;
    // The product name is returned without being kept, so the next call looks at the settings
    // again.
    if (name.isEmpty())
        return GetProductName();
    // "Sql" may be a whole connect string with a password, and this name is shown to the user.
    m_strConnectionName = MaskConnectStringPasswords(name);
    return m_strConnectionName;
}

QString CZyrCore::GetConnectString()
{
    // The string is built once, which also keeps the log line below to one per core.
    if (!m_strConnectString.isEmpty())
        return m_strConnectString;
    const QString sql = GetSql();
    const QString mdb = GetMdb();
    if (!sql.isEmpty()) {
        // For example "Server=a;Database=b" becomes "Driver=SQL Server;Server=a;Database=b", while
        // a text that holds "Driver=" is taken as it is.
        m_strConnectString = sql.contains(QLatin1String("Driver=")) ? sql : QStringLiteral("Driver=SQL Server;") + sql;
    } else if (!mdb.isEmpty()) {
        m_strConnectString = SqliteConnectString(mdb + kDatabaseFileExtension);
        // Which file the program works on, so that two programs on one file show in their logs.
        if (const CZyrDataApp* app = CZyrDataApp::Current())
            app->WriteLog((HasSettingsFile() ? QStringLiteral("Podle souboru nastavení \"%1\" program pracuje s "
                                                              "vestavěnou databází \"%2\".")
                                             : QStringLiteral("Soubor nastavení \"%1\" neexistuje, program pracuje s "
                                                              "vestavěnou databází \"%2\"."))
                              .arg(m_strSettingsPath, mdb + kDatabaseFileExtension));
    } else {
        const QString dsn = GetDsn();
        m_strConnectString = QStringLiteral("DSN=") + ConnectAttributeValue(dsn.isEmpty() ? GetProductName() : dsn);
    }
    return m_strConnectString;
}

QString CZyrCore::GetUidPwdPart() const
{
    // Either value alone is enough for both attributes to be written, the missing one as an empty
    // value.
    if (m_strUser.isEmpty() && m_strPassword.isEmpty())
        return QString();
    return QStringLiteral(";UID=") + ConnectAttributeValue(m_strUser) + QStringLiteral(";PWD=") +
           ConnectAttributeValue(m_strPassword);
}

QString CZyrCore::GetFullConnectString()
{
    // The login is added on each call and not kept, so a SetUser or SetPassword after the first
    // call still takes effect.
    return GetConnectString() + GetUidPwdPart();
}

QString CZyrCore::GetOleDbConnectString(bool native)
{
    // One string is kept together with the flag it was built for; asking with the other flag
    // builds it anew and replaces it.
    if (!m_strOleDbString.isEmpty() && m_bOleDbNative == native)
        return m_strOleDbString;
    m_bOleDbNative = native;
    // An "OleDBCs" entry is used whole, whatever the flag and the kind of database.
    const QString given = ReadIniString(kSection, QStringLiteral("OleDBCs"));
    if (!given.isEmpty()) {
        m_strOleDbString = given;
        return m_strOleDbString;
    }

    const CZyrDatabase* database = GetDatabase();
    const QString dsn = GetDsn();
    QString provider;
    QString source;
    QString credentials = QStringLiteral("User ID=") + m_strUser + QStringLiteral(";Password=") + m_strPassword;
    // The native provider does not go through the data source, so the catalog and the server are
    // looked up in the ODBC settings under the DSN. The other provider gets the DSN itself.
    if (database->IsSqlServer()) {
        provider = QStringLiteral("Provider=") + (native ? QStringLiteral("SQLOLEDB") : QStringLiteral("MSDASQL"));
        source = native ? QStringLiteral("Initial Catalog=") + OdbcIniValue(dsn, QStringLiteral("Database")) +
                              QStringLiteral(";Data Source=") + OdbcIniValue(dsn, QStringLiteral("Server"))
                        : QStringLiteral("Data Source=") + dsn;
        // Without a login the native provider uses the Windows identity, and the other one is
        // given no user or password at all.
        if (m_strUser.isEmpty() && m_strPassword.isEmpty())
            credentials = native ? QStringLiteral("Integrated Security=SSPI;Persist Security Info=False")
                                 : QStringLiteral("Persist Security Info=False");
    } else if (database->IsOracle()) {
        provider = QStringLiteral("Provider=OraOLEDB.Oracle");
        source = QStringLiteral("Data Source=") + OdbcIniValue(dsn, QStringLiteral("SERVER"));
    } else if (database->IsAccess()) {
        provider = QStringLiteral("Provider=") +
                   (native ? QStringLiteral("Microsoft.Jet.OLEDB.4.0") : QStringLiteral("MSDASQL"));
        const QString mdb = GetMdb();
        // The native provider needs the database file: the "Mdb" entry with its extension, or
        // without that entry the DBQ value of the data source.
        source = !native         ? QStringLiteral("dsn=") + dsn
                 : mdb.isEmpty() ? QStringLiteral("Data Source=") + OdbcIniValue(dsn, QStringLiteral("DBQ"))
                                 : QStringLiteral("Data Source=") + mdb + kDatabaseFileExtension;
        // The login set on the core is not used for this kind of database; both credentials go out
        // empty.
        credentials = QStringLiteral("User ID=;Password=");
    }
    m_strOleDbString = provider + QLatin1Char(';') + credentials + QLatin1Char(';') + source;
    return m_strOleDbString;
}
