/*
 * Turns an SQLite result code into the database exception, taking the SQLSTATE from the primary
 * code and the text from the connection or from SQLite's general description.
 */
#include "framework/platform/embedded/SqliteError.h"

#include <sqlite3.h>

namespace {

QString SqlStateOf(int rc)
{
    // The low byte of an extended code is its primary code: 2067, a unique violation, gives 19,
    // SQLITE_CONSTRAINT.
    switch (rc & 0xff) {
    case SQLITE_CONSTRAINT:
        return QStringLiteral("23000");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_INTERRUPT:
        return QStringLiteral("HYT00");
    case SQLITE_NOMEM:
        return QStringLiteral("HY001");
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB:
        return QStringLiteral("08001");
    case SQLITE_TOOBIG:
        return QStringLiteral("22001");
    case SQLITE_MISMATCH:
        return QStringLiteral("22018");
    case SQLITE_RANGE:
        return QStringLiteral("07009");
    default:
        return QStringLiteral("HY000");
    }
}

} // namespace

CDBException SqliteError(int rc, sqlite3* db)
{
    // A handle whose last call succeeded (or none at all) has no message for rc.
    const bool ownMessage = db != nullptr && sqlite3_extended_errcode(db) == rc;
    const char* message = ownMessage ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // The message is copied into the exception, which can therefore outlive the handle.
    return CDBException(SqlReturn::Error, SqlStateOf(rc), rc, QStringLiteral("[SQLite]") + QString::fromUtf8(message));
}
