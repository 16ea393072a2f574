#include "framework/platform/db/Database.h"

#include "framework/platform/db/DbConnection.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/platform/db/DbStatement.h"
#include "framework/platform/embedded/SqliteConnection.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/odbc/OdbcDriverConnection.h"
#include "framework/platform/odbc/OdbcStatement.h"

#include <algorithm>

CDatabase::CDatabase() = default;

CDatabase::~CDatabase()
{
    Close();
}

bool CDatabase::OpenEx(const QString& connect, unsigned options)
{
    Close();
    m_bReadOnly = (options & openReadOnly) != 0;
    const QString file = SqliteConnectFile(connect);
    if (file.isEmpty())
        m_pConnection = std::make_unique<COdbcDriverConnection>(connect, m_bReadOnly, m_nLoginTimeout);
    else
        m_pConnection = std::make_unique<CSqliteConnection>(connect, file, m_bReadOnly);
    const QString completed = m_pConnection->CompletedConnect();
    m_strConnect = QStringLiteral("ODBC;") + MaskConnectStringPasswords(completed.isEmpty() ? connect : completed);
    m_bCanTransact = m_pConnection->CanTransact();
    m_kind = m_pConnection->Kind();
    const QString quote = GetInfoString(SqlInfo::IdentifierQuoteChar);
    m_chIDQuoteChar = quote.isEmpty() ? QLatin1Char(' ') : quote.at(0);
    return true;
}

void CDatabase::Close()
{
    if (!m_pConnection)
        return;
    m_prepared.clear();
    for (COdbcStatement* statement : std::set<COdbcStatement*>(m_statements))
        statement->Free();
    m_statements.clear();
    m_pConnection.reset();
    m_bInTransaction = false;
    m_nSavepoints = 0;
    m_kind = DbmsKind::Other;
}

CDbConnection& CDatabase::Connection() const
{
    if (!m_pConnection)
        throw CDBException(SqlReturn::Error, QStringLiteral("08003"), 0, QStringLiteral("Databáze není otevřena."));
    return *m_pConnection;
}

void CDatabase::ExecuteSQL(const QString& sql)
{
    COdbcStatement statement(*this);
    statement.ExecDirect(sql);
}

COdbcStatement& CDatabase::PreparedStatement(const QString& sql)
{
    constexpr size_t kKept = 32;
    ++m_nPreparedUses;
    for (PreparedEntry& entry : m_prepared) {
        if (entry.sql == sql) {
            entry.lastUse = m_nPreparedUses;
            return *entry.statement;
        }
    }
    auto statement = std::make_unique<COdbcStatement>(*this);
    statement->Prepare(sql);
    if (m_prepared.size() >= kKept) {
        const auto oldest =
            std::min_element(m_prepared.begin(), m_prepared.end(),
                             [](const PreparedEntry& a, const PreparedEntry& b) { return a.lastUse < b.lastUse; });
        m_prepared.erase(oldest);
    }
    m_prepared.push_back({.sql = sql, .statement = std::move(statement), .lastUse = m_nPreparedUses});
    return *m_prepared.back().statement;
}

bool CDatabase::BeginTrans(bool reading, bool snapshot)
{
    if (!IsOpen() || !m_bCanTransact || m_bInTransaction)
        return false;
    m_pConnection->BeginTransaction(reading, snapshot);
    m_bInTransaction = true;
    m_nSavepoints = 0;
    return true;
}

bool CDatabase::CommitTrans()
{
    if (!m_bInTransaction)
        return false;
    CDbFaultInjection::OnCommit();
    m_pConnection->CommitTransaction(); // a failure leaves the transaction open: the caller rolls back
    m_bInTransaction = false;
    return true;
}

bool CDatabase::Rollback()
{
    if (!m_bInTransaction)
        return false;
    m_bInTransaction = false;
    m_pConnection->RollbackTransaction();
    return true;
}

void CDatabase::RunControl(const QString& sql)
{
    Connection().NewStatement(DbCursor::ForwardOnly)->ExecDirect(sql);
}

QString CDatabase::SetSavepoint()
{
    if (!m_bInTransaction)
        throw CDBException(SqlReturn::Error, QStringLiteral("25000"), 0, QStringLiteral("Transakce není otevřena."));
    const QString name = QStringLiteral("zyr_sp%1").arg(m_nSavepoints + 1);
    RunControl((m_kind == DbmsKind::SqlServer ? QStringLiteral("SAVE TRANSACTION ") : QStringLiteral("SAVEPOINT ")) +
               name);
    ++m_nSavepoints;
    return name;
}

void CDatabase::ReleaseSavepoint(const QString& name)
{
    // SQL Server and Oracle keep a savepoint until the transaction ends and have no release.
    if (m_kind != DbmsKind::SqlServer && m_kind != DbmsKind::Oracle)
        RunControl(QStringLiteral("RELEASE SAVEPOINT ") + name);
    --m_nSavepoints;
}

void CDatabase::RollbackToSavepoint(const QString& name)
{
    RunControl((m_kind == DbmsKind::SqlServer ? QStringLiteral("ROLLBACK TRANSACTION ")
                                              : QStringLiteral("ROLLBACK TO SAVEPOINT ")) +
               name);
    ReleaseSavepoint(name);
}

QString CDatabase::GetInfoString(unsigned short infoType) const
{
    return IsOpen() ? m_pConnection->InfoString(infoType) : QString();
}

quint32 CDatabase::GetInfoUInt(unsigned short infoType, bool* answered) const
{
    const std::optional<quint32> value = IsOpen() ? m_pConnection->InfoUInt(infoType) : std::nullopt;
    if (answered)
        *answered = value.has_value();
    return value.value_or(0);
}

QString CDatabase::GetDriverFileName() const
{
    return GetInfoString(SqlInfo::DriverName);
}

QString CDatabase::GetDbmsName() const
{
    return GetInfoString(SqlInfo::DbmsName);
}

QString CDatabase::GetDbmsVersion() const
{
    return GetInfoString(SqlInfo::DbmsVersion);
}

QString CDatabase::GetDatabaseName() const
{
    return GetInfoString(SqlInfo::DatabaseName);
}

quint32 CDatabase::GetOuterJoinCapabilities(bool* answered) const
{
    return GetInfoUInt(SqlInfo::OuterJoinCapabilities, answered);
}
