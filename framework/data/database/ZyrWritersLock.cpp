#include "framework/data/database/ZyrWritersLock.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbErrorText.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/odbc/OdbcStatement.h"

#include <QScopeGuard>

namespace {

// The first half of every key: the program's writers' locks never meet another program's advisory locks by chance.
constexpr int kWritersLockSpace = 20357;

// The second half: the table's name, folded to one 32-bit number the same way by every program (FNV-1a).
int TableNumber(const QString& table)
{
    quint32 hash = 2166136261u;
    for (const char byte : table.toLower().toUtf8()) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return int(hash);
}

// The server gave up the wait: its own timeout, or the driver's query timeout.
bool IsTimeout(const CDBException& e)
{
    return e.m_strSqlState == QStringLiteral("57014") || e.m_strSqlState == QStringLiteral("55P03") ||
           e.m_strSqlState.startsWith(QStringLiteral("HYT0"));
}

bool Ask(CZyrDatabase& database, const QString& sql, int timeout)
{
    COdbcStatement statement(database);
    statement.SetQueryTimeout(timeout);
    statement.ExecDirect(sql);
    return statement.Fetch() && statement.GetText(0).value_or(QString()).startsWith(QLatin1Char('1'));
}

} // namespace

CZyrWritersLock::CZyrWritersLock(CZyrDatabase& database, const QString& table, EWait wait) : m_database(database)
{
    if (!database.IsPostgreSql() || !database.IsOpen() || table.isEmpty())
        return;
    m_strKey = QStringLiteral("%1, %2").arg(kWritersLockSpace).arg(TableNumber(table));
    // Outside a transaction each statement commits itself: the lock is the session's until the write is done.
    m_bSession = !database.InTransaction();
    const QString scope = m_bSession ? QStringLiteral("") : QStringLiteral("xact_");
    // Without waiting first, so that a wait is told before it begins.
    if (Ask(database,
            QStringLiteral("SELECT CASE WHEN pg_try_advisory_%1lock(%2) THEN 1 ELSE 0 END").arg(scope, m_strKey),
            database.GetQueryTimeout()))
        return;
    m_bWaited = true;
    ZyrShowWaiting(
        QStringLiteral("Čeká se, až jiný uživatel dokončí ukládání do registru „%1“ …").arg(ZyrTableCaption(table)));
    const auto told = qScopeGuard([] { ZyrShowWaiting(QString()); });
    try {
        Ask(database, QStringLiteral("SELECT 1 FROM (SELECT pg_advisory_%1lock(%2)) AS held").arg(scope, m_strKey),
            wait == EWait::AsLongAsNeeded ? 0 : database.GetQueryTimeout());
    } catch (const CDBException& e) {
        m_strKey.clear();
        if (!IsTimeout(e))
            throw;
        // Told as the server tells a lock it gave up waiting for: the program's lock message, the server's text its
        // details.
        throw CDBException(e.m_nRetCode, QStringLiteral("55P03"), e.m_nNativeError, e.m_strError);
    }
}

CZyrWritersLock::~CZyrWritersLock()
{
    if (!m_bSession || m_strKey.isEmpty() || !m_database.IsOpen())
        return;
    try {
        Ask(m_database, QStringLiteral("SELECT CASE WHEN pg_advisory_unlock(%1) THEN 1 ELSE 0 END").arg(m_strKey),
            m_database.GetQueryTimeout());
    } catch (const CDBException& e) {
        // The session's lock ends with the connection at the latest; the next writer waits for it until then.
        ZyrShowMessage(EZyrMessage::Warning, ZyrDbErrorText(e));
    }
}
