#pragma once

#include "framework/data/errors/ZyrMessageService.h"
#include "framework/platform/ProgramPath.h"

#include <QString>
#include <memory>
#include <optional>

class CRsZyrSys;
class CZyrDatabase;
class CZyrParamGlobal;

// The one object per application that owns the data layer's singletons (the database object,
// the system-table recordset and the global parameters, each created on first request) and holds the
// connection settings: section "Database" of the settings file beside the program turned into
// the ODBC connect string, the OLE DB connection string of the structure tools, and the short
// connection name that captions and messages show. The product derives from it and overrides
// the factories.
class CZyrCore
{
public:
    explicit CZyrCore(const QString& settingsPath = ProgramPathWithExtension(QStringLiteral("INI")));
    virtual ~CZyrCore();
    CZyrCore(const CZyrCore&) = delete;
    CZyrCore& operator=(const CZyrCore&) = delete;

    virtual QString GetUserName() const { return QString(); }
    virtual QString GetProductName() const { return QString(); }

    // Created on first request (CreateSysRecordset, on this core's database).
    CRsZyrSys* GetSysRecordset();
    // Created on first request (CreateParamGlobal).
    CZyrParamGlobal* GetParamGlobal();
    // Created on first request (CreateDatabase), with this core as its owner.
    CZyrDatabase* GetDatabase();
    // Opens the database with its checks, then initialises the global parameters; false when
    // a step fails (the failing step has reported why).
    bool OpenDatabase();
    // A new database object of the application's class, for a command that connects by itself.
    std::unique_ptr<CZyrDatabase> NewDatabase();
    // A system-table recordset of the application's class on another connection.
    std::unique_ptr<CRsZyrSys> NewSysRecordset(CZyrDatabase* database);
    // Puts the given database object in place of the current one and hands the previous one
    // back, opening, closing and deleting neither.
    std::unique_ptr<CZyrDatabase> ExchangeDatabase(std::unique_ptr<CZyrDatabase> database);

    void ShowMessage(EZyrMessage kind, const QString& text) const;
    // A value of the settings file; the default when the key is missing, empty text when the
    // file does not exist.
    QString ReadIniString(const QString& section, const QString& key, const QString& defaultValue = QString()) const;

    // The entries of section "Database": "Dsn" read once, the others on every request.
    QString GetDsn();
    QString GetSql() const;
    // "Mdb" without a trailing ".mdb" or ".sqlite" (any case); "." is the program's path without
    // its extension. Without a settings file, the embedded database the program starts on.
    QString GetMdb() const;
    QString GetSchema() const;
    // Why the "Mdb" entry cannot be opened: it names an existing folder, beside which the program would create a new
    // empty database. Empty when it can be opened, or when "Sql" is used instead.
    QString GetMdbRefusal() const;

    // "Dsn", else "Sql", else the "Mdb" file, else the product name; passwords masked.
    QString GetConnectionName();
    // "Sql" (a whole connect string when it holds "Driver=", else attributes of the "SQL Server"
    // driver), else the "Mdb" file, else the data source "Dsn" or the product name.
    QString GetConnectString();
    // The database login after the connect string; empty without one, so that the string's own
    // credentials (or the driver's default) hold.
    QString GetUidPwdPart() const;
    QString GetFullConnectString();
    QString GetOleDbConnectString(bool native);

    // The key and GUID columns registered for a table, and the table that a column of a table
    // refers to; empty when nothing is registered (or there is no database object yet).
    QString GetKeyColumnOf(const QString& table) const;
    QString GetGuidColumnOf(const QString& table) const;
    QString GetFkTargetTable(const QString& table, const QString& column) const;

    void SetUser(const QString& user) { m_strUser = user; }
    void SetPassword(const QString& password) { m_strPassword = password; }
    QString GetUser() const { return m_strUser; }

protected:
    // The embedded database (its path without the extension) that a start without a settings file works on; none in
    // the framework, which then has nothing to open.
    virtual QString GetEmbeddedDatabase() const { return QString(); }
    virtual std::unique_ptr<CZyrDatabase> CreateDatabase();
    virtual std::unique_ptr<CRsZyrSys> CreateSysRecordset(CZyrDatabase* database);
    virtual std::unique_ptr<CZyrParamGlobal> CreateParamGlobal();

private:
    bool HasSettingsFile() const;

    QString m_strSettingsPath;
    // Released in the reverse order: the parameters, the system recordset, the database.
    std::unique_ptr<CZyrDatabase> m_pDatabase;
    std::unique_ptr<CRsZyrSys> m_pSysRecordset;
    std::unique_ptr<CZyrParamGlobal> m_pParamGlobal;
    QString m_strConnectionName;
    QString m_strConnectString;
    std::optional<QString> m_strDsn;
    QString m_strUser;
    QString m_strPassword;
    QString m_strOleDbString;
    bool m_bOleDbNative = false;
};
