#include "framework/data/errors/ZyrDbErrorText.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/errors/ZyrFailureText.h"

#include <QRegularExpression>

namespace {

// SQLite's extended result codes (its native error codes here).
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqlitePrimaryKey = 1555;
constexpr int kSqliteForeignKey = 787;
constexpr int kSqliteUnique = 2067;

bool IsSqlite(const CDBException& e)
{
    return e.m_strError.contains(QStringLiteral("[SQLite]"));
}

EZyrDbFailure SqliteFailure(const CDBException& e)
{
    if (e.m_strSqlState == QStringLiteral("23000")) {
        if (e.m_nNativeError == kSqliteForeignKey)
            // SQLite names neither table nor direction; a delete finds the table that refers.
            return EZyrDbFailure::Reference;
        if (e.m_nNativeError == kSqliteUnique || e.m_nNativeError == kSqlitePrimaryKey)
            return EZyrDbFailure::Duplicate;
    }
    const int primary = e.m_nNativeError & 0xff;
    if (primary == kSqliteBusy || primary == kSqliteLocked)
        return EZyrDbFailure::Busy;
    return EZyrDbFailure::Other;
}

// PostgreSQL's text of a foreign-key failure: "update or delete on table "a" violates foreign key
// constraint "k" on table "b"" for a referenced row, "insert or update on table ..." otherwise.
bool IsDeleteOfReferencedRow(const CDBException& e)
{
    return e.m_strError.contains(QStringLiteral("update or delete on table"), Qt::CaseInsensitive);
}

QString ReferringTableNamed(const QString& text)
{
    static const QRegularExpression onTable(QStringLiteral("foreign key constraint \"[^\"]*\" on table \"([^\"]+)\""),
                                            QRegularExpression::CaseInsensitiveOption);
    return onTable.match(text).captured(1);
}

int MessageOf(EZyrDbFailure failure, bool tableKnown)
{
    switch (failure) {
    case EZyrDbFailure::Reference:
    case EZyrDbFailure::ReferencedRow:
        return tableKnown ? kStrReferencedRow : kStrReferenceBroken;
    case EZyrDbFailure::MissingReference:
        return kStrMissingReference;
    case EZyrDbFailure::Duplicate:
        return kStrDuplicateKey;
    case EZyrDbFailure::Busy:
        return kStrDatabaseBusy;
    case EZyrDbFailure::ConnectionLost:
        return kStrConnectionLost;
    case EZyrDbFailure::NoDataSource:
        return kStrDataSourceNotFound;
    case EZyrDbFailure::Other:
        break;
    }
    return 0;
}

} // namespace

EZyrDbFailure ZyrDbFailureOf(const CDBException& e)
{
    if (IsSqlite(e))
        return SqliteFailure(e);
    const QString& state = e.m_strSqlState;
    if (state == QStringLiteral("23503"))
        return IsDeleteOfReferencedRow(e) ? EZyrDbFailure::ReferencedRow : EZyrDbFailure::MissingReference;
    if (state == QStringLiteral("23505"))
        return EZyrDbFailure::Duplicate;
    // Lock not available, deadlock, serialization failure.
    if (state == QStringLiteral("55P03") || state == QStringLiteral("40P01") || state == QStringLiteral("40001"))
        return EZyrDbFailure::Busy;
    // The link failed or the server went down under the connection.
    if (state == QStringLiteral("08S01") || state == QStringLiteral("08003") || state == QStringLiteral("08006") ||
        state == QStringLiteral("08007") || state.startsWith(QStringLiteral("57P0")))
        return EZyrDbFailure::ConnectionLost;
    if (state == QStringLiteral("IM002"))
        return EZyrDbFailure::NoDataSource;
    return EZyrDbFailure::Other;
}

QString ZyrDbErrorText(const CDBException& e, const QString& referringTable, const QString& referringColumn)
{
    const EZyrDbFailure failure = ZyrDbFailureOf(e);
    const QString table = referringTable.isEmpty() ? ReferringTableNamed(e.m_strError) : referringTable;
    const int message = MessageOf(failure, !table.isEmpty());
    // The program's sentences lead; the trail and the libraries' texts follow as the detail, which the log keeps
    // once, where the message is shown.
    if (message == 0)
        return ZyrFailureToShow(e.m_strError);
    const QString text = ZyrFormatString(message, table.isEmpty() ? table : ZyrTableCaption(table, referringColumn));
    // The refusal of a delete repeats its sentence above the server's text, which names tables the user never sees.
    return ZyrWithDetails(text,
                          message == kStrReferencedRow ? text + QStringLiteral("\n\n") + e.m_strError : e.m_strError);
}
