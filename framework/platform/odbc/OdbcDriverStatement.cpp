/*
 * Runs SQL and catalog queries on one ODBC statement handle and hands their rows back singly or as
 * rowsets. Running a query first closes the former result, then executes, then describes the
 * columns, and the readers depend on that description. Single rows are read with SQLGetData after
 * Fetch; rowsets go into buffers bound by BindRowset and are read from memory after FetchRowset. A
 * streamed SELECT on PostgreSQL runs through a named server cursor, whose rows both fetch loops
 * draw in parts through FetchNextPart. Parameters are bound one by one or, for a batch, as arrays.
 */
#include "framework/platform/odbc/OdbcDriverStatement.h"

#include "framework/platform/db/RowsetScroll.h"
#include "framework/platform/odbc/OdbcDiagnostics.h"
#include "framework/platform/odbc/OdbcDriverConnection.h"
#include "framework/platform/odbc/OdbcEscapes.h"
#include "framework/platform/odbc/OdbcText.h"
#include "framework/platform/values/DecimalInteger.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <sqlext.h>
#include <utility>

// Type codes pass between the framework and the driver as plain numbers, in column descriptions as
// well as in typed NULLs, so a differing code must stop the build.
static_assert(SqlType::Char == SQL_CHAR && SqlType::Numeric == SQL_NUMERIC && SqlType::Decimal == SQL_DECIMAL &&
              SqlType::Integer == SQL_INTEGER && SqlType::SmallInt == SQL_SMALLINT && SqlType::Float == SQL_FLOAT &&
              SqlType::Real == SQL_REAL && SqlType::Double == SQL_DOUBLE && SqlType::Date == SQL_DATE &&
              SqlType::Time == SQL_TIME && SqlType::Timestamp == SQL_TIMESTAMP && SqlType::VarChar == SQL_VARCHAR &&
              SqlType::LongVarChar == SQL_LONGVARCHAR && SqlType::Binary == SQL_BINARY &&
              SqlType::VarBinary == SQL_VARBINARY && SqlType::LongVarBinary == SQL_LONGVARBINARY &&
              SqlType::BigInt == SQL_BIGINT && SqlType::TinyInt == SQL_TINYINT && SqlType::Bit == SQL_BIT &&
              SqlType::WChar == SQL_WCHAR && SqlType::WVarChar == SQL_WVARCHAR &&
              SqlType::WLongVarChar == SQL_WLONGVARCHAR && SqlType::Guid == SQL_GUID &&
              SqlType::TypeDate == SQL_TYPE_DATE && SqlType::TypeTime == SQL_TYPE_TIME &&
              SqlType::TypeTimestamp == SQL_TYPE_TIMESTAMP);
// FetchScroll and FetchRowset cast the orientation straight to the ODBC code.
static_assert(int(FetchOrientation::Next) == SQL_FETCH_NEXT && int(FetchOrientation::First) == SQL_FETCH_FIRST &&
              int(FetchOrientation::Last) == SQL_FETCH_LAST && int(FetchOrientation::Prior) == SQL_FETCH_PRIOR &&
              int(FetchOrientation::Absolute) == SQL_FETCH_ABSOLUTE &&
              int(FetchOrientation::Relative) == SQL_FETCH_RELATIVE);
static_assert(SqlNullability::NoNulls == SQL_NO_NULLS && SqlNullability::Nullable == SQL_NULLABLE &&
              SqlNullability::Unknown == SQL_NULLABLE_UNKNOWN);
static_assert(SqlIndexType::TableStat == SQL_TABLE_STAT && SqlIndexType::Clustered == SQL_INDEX_CLUSTERED &&
              SqlIndexType::Hashed == SQL_INDEX_HASHED && SqlIndexType::Other == SQL_INDEX_OTHER);
static_assert(SqlRowStatus::Success == SQL_ROW_SUCCESS && SqlRowStatus::NoRow == SQL_ROW_NOROW);
// DescribeResult stores the driver's SQLULEN column sizes in quint64 fields.
static_assert(sizeof(quint64) == sizeof(SQLULEN));

namespace {

SqlTimestamp FromStruct(const SQL_TIMESTAMP_STRUCT& ts)
{
    return SqlTimestamp{
        ts.year, ts.month, ts.day, ts.hour, ts.minute, ts.second, static_cast<unsigned int>(ts.fraction)};
}

SQL_TIMESTAMP_STRUCT ToStruct(const SqlTimestamp& value)
{
    SQL_TIMESTAMP_STRUCT ts{};
    ts.year = static_cast<SQLSMALLINT>(value.year);
    ts.month = static_cast<SQLUSMALLINT>(value.month);
    ts.day = static_cast<SQLUSMALLINT>(value.day);
    ts.hour = static_cast<SQLUSMALLINT>(value.hour);
    ts.minute = static_cast<SQLUSMALLINT>(value.minute);
    ts.second = static_cast<SQLUSMALLINT>(value.second);
    ts.fraction = value.fraction;
    return ts;
}

// Chooses the buffer type for a NULL, which has no value to tell it. Dates count as timestamps;
// types without a case of their own, such as NUMERIC, go as text.
SQLSMALLINT CTypeForSqlType(SQLSMALLINT sqlType)
{
    switch (sqlType) {
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return SQL_C_BINARY;
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATE:
    case SQL_TYPE_DATE:
        return SQL_C_TYPE_TIMESTAMP;
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_TINYINT:
    case SQL_BIGINT:
        return SQL_C_SBIGINT;
    case SQL_DOUBLE:
    case SQL_FLOAT:
    case SQL_REAL:
        return SQL_C_DOUBLE;
    default:
        return SQL_C_WCHAR;
    }
}

// Counted in UTF-16 units: a text of 4000 is still bound as SQL_WVARCHAR, one of 4001 as a long
// type.
constexpr qsizetype kLongTextThreshold = 4000;
// Rows of a streamed result the driver holds at a time (rounded up to whole rowsets).
constexpr qint64 kPartRows = 1000;

// Each server cursor of the process has a name of its own: statements on one connection may
// stream at the same time.
QString NewServerCursorName()
{
    static std::atomic<quint64> counter{0};
    // The name goes into DECLARE unquoted, where PostgreSQL folds it to lower case, and
    // CloseServerCursor later compares it exactly with pg_cursors. It must therefore stay in lower
    // case.
    return QStringLiteral("zyr_part_%1").arg(++counter);
}

} // namespace

// Holds one bound value until the statement runs. SQLBindParameter stores only addresses, and the
// driver reads the value and its indicator at SQLExecute, so these buffers must stay in place
// until then.
struct COdbcDriverStatement::Parameter
{
    std::vector<SQLWCHAR> text;
    QByteArray bytes;
    SQL_TIMESTAMP_STRUCT timestamp{};
    qint64 integer = 0;
    double real = 0;
    // The length in bytes for text and binary values, or SQL_NULL_DATA for a NULL.
    SQLLEN indicator = 0;
};

// The buffers of one bound column for a whole rowset. Only one of text, utf8 and timestamps is
// filled, as BindRowset chooses; row r of a text column starts at r times the width.
struct COdbcDriverStatement::RowsetColumn
{
    bool timestamp = false;
    int width = 0; // characters per text value, terminator included
    std::vector<SQLWCHAR> text;
    // Text read as UTF-8 bytes instead (PostgreSQL): utf8Width bytes per value, terminator included.
    int utf8Width = 0;
    std::unique_ptr<char[]> utf8; // not cleared: the driver writes each value before it is read
    std::vector<SQL_TIMESTAMP_STRUCT> timestamps;
    // One per row: the value's length in bytes, SQL_NULL_DATA or SQL_NO_TOTAL.
    std::vector<SQLLEN> indicators;
};

// Streaming takes effect on PostgreSQL alone; elsewhere a Streamed cursor behaves as a
// forward-only one. The cursor type is set here because ODBC wants it before the statement is
// executed.
COdbcDriverStatement::COdbcDriverStatement(COdbcDriverConnection& connection, DbCursor cursor)
    : m_connection(connection), m_bScrollable(cursor == DbCursor::Static),
      m_bStreamed(cursor == DbCursor::Streamed && connection.Kind() == DbmsKind::PostgreSql)
{
    const SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, m_connection.Handle(), &m_hstmt);
    if (!SQL_SUCCEEDED(rc)) {
        m_hstmt = nullptr;
        // There is no statement handle yet, so the diagnostics are those of the connection.
        m_connection.ThrowError(rc);
    }
    try {
        if (m_bScrollable)
            Check(SQLSetStmtAttrW(m_hstmt, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0));
    } catch (...) {
        // A throwing constructor gets no destructor call, so the handle has to be freed here.
        SQLFreeHandle(SQL_HANDLE_STMT, m_hstmt);
        throw;
    }
}

COdbcDriverStatement::~COdbcDriverStatement()
{
    // The server cursor belongs to the session, not to this handle, and would stay open if only
    // the handle were freed.
    CloseServerCursor();
    SQLFreeHandle(SQL_HANDLE_STMT, m_hstmt);
}

void COdbcDriverStatement::Check(short rc) const
{
    // SQL_SUCCESS_WITH_INFO passes. SQL_NO_DATA counts as a failure here, so callers for whom it
    // is a normal answer test for it first.
    if (!SQL_SUCCEEDED(rc))
        throw OdbcDiagnostics(rc, SQL_HANDLE_STMT, m_hstmt);
}

// Zero means no limit, and a negative number of seconds is taken as zero.
void COdbcDriverStatement::SetQueryTimeout(int seconds)
{
    // Drivers that cannot enforce a timeout accept the attribute or answer "option value
    // changed"; neither is an error worth stopping a statement for.
    SQLSetStmtAttrW(m_hstmt, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(qMax(seconds, 0))), 0);
}

std::vector<char16_t> COdbcDriverStatement::StatementText(const QString& sql)
{
    // The driver gets a writable copy of its own: the SQLite driver edits the buffer in place.
    const QString translated = TranslateOdbcEscapes(sql, m_connection.Kind());
    // Kept for DescribeResult, which looks up the spelling of PostgreSQL column names in it, and
    // for the DECLARE of a streamed query.
    m_strStatement = translated;
    std::vector<char16_t> text(translated.utf16(), translated.utf16() + translated.size());
    text.push_back(0);
    return text;
}

void COdbcDriverStatement::ExecDirect(const QString& sql)
{
    CloseCursor();
    std::vector<char16_t> text = StatementText(sql);
    // Only text that begins with SELECT is streamed. An UPDATE, or a query that begins with WITH,
    // is executed directly even on a streamed statement.
    if (m_bStreamed && m_strStatement.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) {
        // WITH HOLD: the cursor outlives the statement's own transaction in auto-commit. Fetching
        // no row describes the result; the parts follow as the rows are read.
        const QString name = NewServerCursorName();
        RunText(QStringLiteral("DECLARE %1 NO SCROLL CURSOR WITH HOLD FOR %2").arg(name, m_strStatement));
        // Set only after DECLARE succeeded, so that a failed one leaves no cursor to close. With
        // m_partRows at 0, the first fetch asks for a part instead of taking the empty one for the
        // end.
        m_strServerCursor = name;
        m_partRows = 0;
        m_partRowsRead = 0;
        RunText(QStringLiteral("FETCH FORWARD 0 FROM ") + name);
        DescribeResult();
        return;
    }
    const SQLRETURN rc = SQLExecDirectW(m_hstmt, reinterpret_cast<SQLWCHAR*>(text.data()), SQLINTEGER(text.size() - 1));
    // A searched UPDATE or DELETE that touches no row answers SQL_NO_DATA: not a failure.
    if (rc != SQL_NO_DATA)
        Check(rc);
    DescribeResult();
}

void COdbcDriverStatement::Prepare(const QString& sql)
{
    // The result is described only in Execute, and m_strStatement keeps this text until then.
    CloseCursor();
    std::vector<char16_t> text = StatementText(sql);
    Check(SQLPrepareW(m_hstmt, reinterpret_cast<SQLWCHAR*>(text.data()), SQLINTEGER(text.size() - 1)));
}

void COdbcDriverStatement::Execute()
{
    // ODBC refuses to execute again while a cursor is open. Closing it leaves the bound parameters
    // in place, so a prepared statement can run repeatedly with rebound values.
    CloseCursor();
    const SQLRETURN rc = SQLExecute(m_hstmt);
    if (rc != SQL_NO_DATA)
        Check(rc);
    DescribeResult();
}

// Sends text as it is, without escape translation and without touching m_strStatement, which has
// to keep the user's query while the cursor commands run.
void COdbcDriverStatement::RunText(const QString& sql)
{
    std::vector<char16_t> text(sql.utf16(), sql.utf16() + sql.size());
    text.push_back(0);
    const SQLRETURN rc = SQLExecDirectW(m_hstmt, reinterpret_cast<SQLWCHAR*>(text.data()), SQLINTEGER(sql.size()));
    if (rc != SQL_NO_DATA)
        Check(rc);
}

// Called when the driver has no more rows; returns true when another part was fetched and the
// caller should try again. With 2500 rows read singly the parts hold 1000, 1000 and 500 rows, and
// the 500 mark the end. With exactly 2000 rows a third, empty part does so.
bool COdbcDriverStatement::FetchNextPart()
{
    if (m_strServerCursor.isEmpty())
        return false;
    // m_partRows is 0 before the first part, which must not be mistaken for a short one.
    if (m_partRows > 0 && m_partRowsRead < m_partRows) {
        // A part shorter than asked for was the last. The driver's part stays, read to its end,
        // so that further fetches answer "no data"; the cursor is closed through a statement of
        // its own.
        const QString name = std::exchange(m_strServerCursor, QString());
        // The temporary statement is forward-only and has no server cursor of its own, so its
        // destructor does not lead back here.
        COdbcDriverStatement(m_connection, DbCursor::ForwardOnly).ExecDirect(QStringLiteral("CLOSE ") + name);
        return false;
    }
    const qint64 rowset = qMax(m_rowsetSize, 1);
    // Rounded up so that a rowset does not straddle two parts: with rowsets of 300 rows, 1299 /
    // 300 * 300 gives 1200. Only the last rowset of the result can then be short.
    m_partRows = (kPartRows + rowset - 1) / rowset * rowset;
    m_partRowsRead = 0;
    // Closes the finished part but keeps the bound columns and the row array size, so the next
    // part fills the same rowset buffers.
    SQLFreeStmt(m_hstmt, SQL_CLOSE);
    RunText(QStringLiteral("FETCH FORWARD %1 FROM %2").arg(m_partRows).arg(m_strServerCursor));
    return true;
}

void COdbcDriverStatement::CloseServerCursor()
{
    if (m_strServerCursor.isEmpty())
        return;
    // The name is cleared before anything can fail, so a later call does not try the same cursor
    // again. The destructor comes through here too, which is why a database error ends in this
    // method.
    const QString name = std::exchange(m_strServerCursor, QString());
    // A result left before its end. A rollback may have closed its cursor already, and a failing
    // CLOSE would abort the transaction that runs: the cursor is looked up first. In an aborted
    // transaction the lookup fails too; the cursor then goes with the session.
    try {
        COdbcDriverStatement lookup(m_connection, DbCursor::ForwardOnly);
        lookup.ExecDirect(QStringLiteral("SELECT 1 FROM pg_catalog.pg_cursors WHERE name = '%1'").arg(name));
        if (lookup.Fetch())
            lookup.ExecDirect(QStringLiteral("CLOSE ") + name);
    } catch (const CDBException&) {
    }
}

// Brings the statement back to the state before a result. The server cursor goes first, while the
// connection can still be asked about it, then the driver's result, then the bindings and the
// description made for it.
void COdbcDriverStatement::CloseCursor()
{
    CloseServerCursor();
    SQLFreeStmt(m_hstmt, SQL_CLOSE);
    UnbindRowset();
    m_columns.clear();
    m_rowsetStart = 0;
    // Unknown again: AbsoluteRowsetStart asks for the row count once per result.
    m_resultRows = -1;
}

qint64 COdbcDriverStatement::RowCount() const
{
    // ODBC gives -1 when the count is not available; ExecuteRows counts that as 0.
    SQLLEN count = -1;
    Check(SQLRowCount(m_hstmt, &count));
    return count;
}

// Binds one value to the parameter with the given number, counted from 1. The value is copied into
// the parameter's own buffers, so the caller's may go before Execute. Binding the same number
// again overwrites what the earlier call stored.
void COdbcDriverStatement::BindParameter(int number, const SqlValue& value)
{
    // A parameter's buffers are kept and refilled when it is bound again: a batch binds thousands.
    if (m_parameters.size() < size_t(number))
        m_parameters.resize(size_t(number));
    // Held by pointer so that a growing m_parameters moves the pointers and not the buffers whose
    // addresses the driver already has.
    std::unique_ptr<Parameter>& slot = m_parameters[size_t(number) - 1];
    if (!slot)
        slot = std::make_unique<Parameter>();
    Parameter& p = *slot;
    p.indicator = 0;
    SQLSMALLINT cType = SQL_C_WCHAR;
    SQLSMALLINT sqlType = SQL_WVARCHAR;
    SQLULEN columnSize = 1;
    SQLSMALLINT decimals = 0;
    SQLPOINTER buffer = nullptr;
    SQLLEN bufferLength = 0;

    // "abc" takes a buffer of four units with its terminator, while the indicator gives the bytes
    // of three. An empty text is declared with a column size of 1 and has an indicator of 0, which
    // keeps it apart from NULL.
    auto bindText = [&](const QString& text) {
        p.text.assign(text.utf16(), text.utf16() + text.size());
        p.text.push_back(0);
        sqlType = text.size() > kLongTextThreshold ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        columnSize = SQLULEN(qMax<qsizetype>(text.size(), 1));
        buffer = p.text.data();
        bufferLength = SQLLEN(p.text.size() * sizeof(SQLWCHAR));
        p.indicator = SQLLEN(text.size() * sizeof(SQLWCHAR));
    };

    // Expects p.bytes to be filled already. The indicator gives the exact length, so zero bytes
    // inside a value do not end it.
    auto bindBytes = [&](SQLSMALLINT bytesCType, SQLSMALLINT bytesSqlType) {
        cType = bytesCType;
        sqlType = bytesSqlType;
        columnSize = SQLULEN(qMax<qsizetype>(p.bytes.size(), 1));
        buffer = p.bytes.data();
        bufferLength = SQLLEN(p.bytes.size());
        p.indicator = SQLLEN(p.bytes.size());
    };

    if (const auto* null = std::get_if<SqlNull>(&value)) {
        sqlType = null->sqlType;
        cType = CTypeForSqlType(sqlType);
        // Timestamps are bound as text on SQLite, and a NULL among them follows the same type.
        if (cType == SQL_C_TYPE_TIMESTAMP && m_connection.Kind() == DbmsKind::Sqlite) {
            cType = SQL_C_WCHAR;
            sqlType = SQL_WVARCHAR;
        }
        buffer = &p.integer;
        p.indicator = SQL_NULL_DATA;
    } else if (const auto* integer = std::get_if<qint64>(&value)) {
        p.integer = *integer;
        cType = SQL_C_SBIGINT;
        sqlType = SQL_BIGINT;
        // The number of decimal digits in the largest 64-bit integer.
        columnSize = 19;
        buffer = &p.integer;
    } else if (const auto* real = std::get_if<double>(&value)) {
        p.real = *real;
        cType = SQL_C_DOUBLE;
        sqlType = SQL_DOUBLE;
        columnSize = 15;
        buffer = &p.real;
    } else if (const auto* text = std::get_if<QString>(&value)) {
        if (text->size() > kLongTextThreshold && m_connection.Kind() == DbmsKind::PostgreSql) {
            // psqlODBC converts a wide text to UTF-8 at some 35 instructions a character, eight
            // times Qt's, which counts for a bulk writer's batch of 100,000 characters; the
            // process's character locale is UTF-8, so the driver sends these bytes as they are.
            p.bytes = text->toUtf8();
            bindBytes(SQL_C_CHAR, SQL_LONGVARCHAR);
        } else {
            bindText(*text);
        }
    } else if (const auto* bytes = std::get_if<QByteArray>(&value)) {
        p.bytes = *bytes;
        bindBytes(SQL_C_BINARY, SQL_LONGVARBINARY);
    } else if (const auto* ts = std::get_if<SqlTimestamp>(&value)) {
        if (m_connection.Kind() == DbmsKind::Sqlite) {
            bindText(ts->ToCanonicalText());
        } else {
            p.timestamp = ToStruct(*ts);
            cType = SQL_C_TYPE_TIMESTAMP;
            sqlType = SQL_TYPE_TIMESTAMP;
            // The length of "yyyy-mm-dd hh:mm:ss.fff": 19 characters to the second, the point and
            // three decimals.
            columnSize = 23;
            decimals = 3;
            buffer = &p.timestamp;
            bufferLength = sizeof(p.timestamp);
        }
    }

    Check(SQLBindParameter(m_hstmt, SQLUSMALLINT(number), SQL_PARAM_INPUT, cType, sqlType, columnSize, decimals, buffer,
                           bufferLength, &p.indicator));
}

// One parameter of a batch bound as an array: every row's value in one buffer, each element
// width bytes long, with the rows' length indicators beside it.
struct COdbcDriverStatement::ParameterColumn
{
    SQLSMALLINT cType = SQL_C_WCHAR;
    SQLSMALLINT sqlType = SQL_WVARCHAR;
    SQLULEN columnSize = 1;
    SQLSMALLINT decimals = 0;
    size_t width = sizeof(SQLWCHAR);
    std::vector<char> buffer;
    std::vector<SQLLEN> indicators;
};

// Runs the prepared statement once for each row of values, which lie row after row with the given
// number of columns, and returns the changed rows in total. PostgreSQL gets several rows as one
// array; a single row, another product, or a column the array cannot carry goes row by row. After
// success failedRow is -1.
qint64 COdbcDriverStatement::ExecuteBatch(const std::vector<SqlValue>& values, int columns, int& failedRow)
{
    failedRow = -1;
    if (columns <= 0 || values.empty())
        return 0;
    // Drops the bindings that earlier calls left, since their number and types need not suit this
    // batch.
    Check(SQLFreeStmt(m_hstmt, SQL_RESET_PARAMS));
    if (m_connection.Kind() == DbmsKind::PostgreSql && values.size() > size_t(columns)) {
        try {
            if (const std::optional<qint64> changed = ExecuteArray(values, columns, failedRow))
                return *changed;
        } catch (const CDBException&) {
            if (failedRow >= 0)
                throw;
            // The driver does not tell the failing row. PostgreSQL undid the array alone, so the
            // rows run again one by one up to the one that fails.
            ExecuteRows(values, columns, failedRow);
            throw;
        }
    }
    return ExecuteRows(values, columns, failedRow);
}

// With three columns, column 2 of row 1 is values[5]. failedRow is set before the row is bound and
// cleared only after the last one, so an exception leaves it at the row that raised it.
qint64 COdbcDriverStatement::ExecuteRows(const std::vector<SqlValue>& values, int columns, int& failedRow)
{
    const size_t rows = values.size() / size_t(columns);
    qint64 changed = 0;
    for (size_t row = 0; row < rows; ++row) {
        failedRow = int(row);
        // The last parameter first: psqlODBC grows its bindings to the number bound, one
        // reallocation per parameter of a multi-row statement when they come in order.
        for (int column = columns - 1; column >= 0; --column)
            BindParameter(column + 1, values[row * size_t(columns) + size_t(column)]);
        Execute();
        // A driver that answers -1 for an unknown count must not lower the total.
        changed += qMax<qint64>(RowCount(), 0);
    }
    CloseCursor();
    Check(SQLFreeStmt(m_hstmt, SQL_RESET_PARAMS));
    failedRow = -1;
    return changed;
}

// Binds each column as one array and runs all rows in a single call. Returns no value, before
// anything is sent, when a column mixes types; the caller then runs the rows one by one. On an
// error it throws, with failedRow set only if the driver marked exactly one row.
std::optional<qint64> COdbcDriverStatement::ExecuteArray(const std::vector<SqlValue>& values, int columns,
                                                         int& failedRow)
{
    const size_t rows = values.size() / size_t(columns);
    auto value = [&](size_t row, int column) -> const SqlValue& {
        return values[row * size_t(columns) + size_t(column)];
    };
    std::vector<ParameterColumn> parameters(static_cast<size_t>(columns));
    for (int column = 0; column < columns; ++column) {
        ParameterColumn& p = parameters[size_t(column)];
        // The type of the column's values, and the longest text or binary among them.
        const SqlValue* sample = nullptr;
        SQLSMALLINT nullType = SQL_VARCHAR;
        size_t longest = 0;
        for (size_t row = 0; row < rows; ++row) {
            const SqlValue& v = value(row, column);
            if (const auto* null = std::get_if<SqlNull>(&v)) {
                // Used only when the whole column is NULL; the last one seen gives the type.
                nullType = null->sqlType;
                continue;
            }
            // One array has one C type, so an integer and a text in the same column rule it out.
            // NULLs are skipped above and fit any type.
            if (sample && sample->index() != v.index())
                return std::nullopt;
            sample = &v;
            if (const auto* text = std::get_if<QString>(&v))
                longest = std::max(longest, size_t(text->size()));
            else if (const auto* bytes = std::get_if<QByteArray>(&v))
                longest = std::max(longest, size_t(bytes->size()));
        }
        if (!sample) {
            p.sqlType = nullType;
            p.cType = CTypeForSqlType(nullType);
        } else if (std::holds_alternative<qint64>(*sample)) {
            p.cType = SQL_C_SBIGINT;
            p.sqlType = SQL_BIGINT;
            p.columnSize = 19;
        } else if (std::holds_alternative<double>(*sample)) {
            p.cType = SQL_C_DOUBLE;
            p.sqlType = SQL_DOUBLE;
            p.columnSize = 15;
        } else if (std::holds_alternative<QString>(*sample)) {
            p.sqlType = qsizetype(longest) > kLongTextThreshold ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
            p.columnSize = SQLULEN(std::max<size_t>(longest, 1));
            // All elements are as wide as the longest text and its terminator. With "ab" and
            // "abcde" the longest is 5, so each takes 6 units, and the second text starts at byte
            // 12 when a unit has two bytes.
            p.width = (longest + 1) * sizeof(SQLWCHAR);
        } else if (std::holds_alternative<QByteArray>(*sample)) {
            p.cType = SQL_C_BINARY;
            p.sqlType = SQL_LONGVARBINARY;
            p.columnSize = SQLULEN(std::max<size_t>(longest, 1));
            p.width = std::max<size_t>(longest, 1);
        } else {
            p.cType = SQL_C_TYPE_TIMESTAMP;
            p.sqlType = SQL_TYPE_TIMESTAMP;
            p.columnSize = 23;
            p.decimals = 3;
        }
        // Fixed-size types get their width here, after the type is settled, so that an all-NULL
        // column of such a type has the right width too.
        switch (p.cType) {
        case SQL_C_SBIGINT:
        case SQL_C_DOUBLE:
            p.width = 8;
            break;
        case SQL_C_TYPE_TIMESTAMP:
            p.width = sizeof(SQL_TIMESTAMP_STRUCT);
            break;
        default:
            break;
        }
        p.buffer.assign(rows * p.width, 0);
        // Every row starts as NULL, so the loop below has nothing to do for a NULL value. The
        // zeroed buffer also terminates each text shorter than the longest.
        p.indicators.assign(rows, SQL_NULL_DATA);
        for (size_t row = 0; row < rows; ++row) {
            const SqlValue& v = value(row, column);
            // The copies stay inside the element because its width was taken from the longest
            // value of this column.
            char* element = p.buffer.data() + row * p.width;
            SQLLEN& indicator = p.indicators[row];
            if (const auto* integer = std::get_if<qint64>(&v)) {
                std::memcpy(element, integer, sizeof(*integer));
                indicator = 0;
            } else if (const auto* real = std::get_if<double>(&v)) {
                std::memcpy(element, real, sizeof(*real));
                indicator = 0;
            } else if (const auto* text = std::get_if<QString>(&v)) {
                std::memcpy(element, text->utf16(), size_t(text->size()) * sizeof(SQLWCHAR));
                indicator = SQLLEN(size_t(text->size()) * sizeof(SQLWCHAR));
            } else if (const auto* bytes = std::get_if<QByteArray>(&v)) {
                std::memcpy(element, bytes->constData(), size_t(bytes->size()));
                indicator = SQLLEN(bytes->size());
            } else if (const auto* ts = std::get_if<SqlTimestamp>(&v)) {
                const SQL_TIMESTAMP_STRUCT proxy = ToStruct(*ts);
                std::memcpy(element, &proxy, sizeof(proxy));
                indicator = 0;
            }
        }
    }

    CloseCursor();
    // Declared before the guard below, so it is destroyed after it: the driver has let go of the
    // address by the time the vector is freed. The same holds for the parameter buffers.
    std::vector<SQLUSMALLINT> statuses(rows, SQL_PARAM_UNUSED);
    // The statement goes back to single rows whatever happens, after the diagnostics are taken.
    const auto single = qScopeGuard([this] {
        SQLSetStmtAttrW(m_hstmt, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN(1)), 0);
        SQLSetStmtAttrW(m_hstmt, SQL_ATTR_PARAM_STATUS_PTR, nullptr, 0);
        SQLFreeStmt(m_hstmt, SQL_RESET_PARAMS);
    });
    // Makes a refused attribute an exception. The array must not run when the driver has not
    // accepted its size, and the guard still puts the statement back.
    auto attribute = [this](SQLINTEGER name, SQLPOINTER value) { Check(SQLSetStmtAttrW(m_hstmt, name, value, 0)); };
    attribute(SQL_ATTR_PARAM_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQLULEN(SQL_PARAM_BIND_BY_COLUMN)));
    attribute(SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN(rows)));
    attribute(SQL_ATTR_PARAM_STATUS_PTR, statuses.data());
    SQLRETURN rc = SQL_SUCCESS;
    for (int column = 0; column < columns && SQL_SUCCEEDED(rc); ++column) {
        ParameterColumn& p = parameters[size_t(column)];
        rc = SQLBindParameter(m_hstmt, SQLUSMALLINT(column + 1), SQL_PARAM_INPUT, p.cType, p.sqlType, p.columnSize,
                              p.decimals, p.buffer.data(), SQLLEN(p.width), p.indicators.data());
    }
    // A failed binding skips the execution and is reported by the same branch as a failed
    // execution.
    if (SQL_SUCCEEDED(rc))
        rc = SQLExecute(m_hstmt);
    // If row 2 is the only one marked as an error, failedRow becomes 2. With several marked, or
    // none, it stays -1 and ExecuteBatch has to find the row.
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
        const CDBException error = OdbcDiagnostics(rc, SQL_HANDLE_STMT, m_hstmt);
        // psqlODBC fails every row of the array for the failure of one.
        if (std::count(statuses.begin(), statuses.end(), SQLUSMALLINT(SQL_PARAM_ERROR)) == 1)
            failedRow =
                int(std::find(statuses.begin(), statuses.end(), SQLUSMALLINT(SQL_PARAM_ERROR)) - statuses.begin());
        throw error;
    }
    // Has to be read before the statement is closed below.
    const qint64 changed = rc == SQL_NO_DATA ? 0 : RowCount();
    SQLFreeStmt(m_hstmt, SQL_CLOSE);
    return changed;
}

// Fills m_columns from the driver after an execution or a catalog call. A statement without a
// result reports 0 columns and leaves the list empty. ODBC numbers columns from 1, while m_columns
// and the readers count from 0.
void COdbcDriverStatement::DescribeResult()
{
    m_columns.clear();
    SQLSMALLINT count = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(m_hstmt, &count)))
        return;
    m_columns.reserve(size_t(count));
    for (SQLUSMALLINT i = 1; i <= count; ++i) {
        SQLWCHAR name[256] = {};
        SQLSMALLINT nameLength = 0;
        COdbcColumn column;
        SQLSMALLINT nullable = SQL_NULLABLE_UNKNOWN;
        SQLULEN size = 0;
        Check(SQLDescribeColW(m_hstmt, i, name, SQLSMALLINT(std::size(name)), &nameLength, &column.sqlType, &size,
                              &column.decimals, &nullable));
        column.size = size;
        // The reported length is that of the whole name, so a longer one is held to the 255
        // characters that fit.
        column.name = FromSqlWChar(name, qMin<int>(nameLength, int(std::size(name)) - 1));
        // PostgreSQL reports unquoted names folded to lower case; the statement holds them as declared.
        if (m_connection.Kind() == DbmsKind::PostgreSql)
            column.name = SpellingInStatement(m_strStatement, column.name);
        // Has to come before the SQLite test below: FLOAT becomes DOUBLE here, so both reach it as
        // SQL_DOUBLE.
        column.sqlType = NormalisedColumnType(column.sqlType);
        // A column whose nullability the driver does not know counts as nullable.
        column.nullable = nullable != SQL_NO_NULLS;
        if (m_connection.Kind() == DbmsKind::Sqlite && column.sqlType == SQL_DOUBLE)
            ApplyDeclaredSqliteType(i, column);
        m_columns.push_back(column);
    }
}

// The SQLite driver reports a NUMERIC(p,s) column as DOUBLE of size p and loses the scale, which
// tells money and decimals apart; the declared type of the base column restores both.
void COdbcDriverStatement::ApplyDeclaredSqliteType(int column, COdbcColumn& description) const
{
    auto attribute = [this, column](SQLUSMALLINT field) {
        SQLWCHAR text[256] = {};
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(
                SQLColAttributeW(m_hstmt, SQLUSMALLINT(column), field, text, sizeof(text), &length, nullptr)))
            return QString();
        return FromSqlWChar(text, qMin<qsizetype>(length / qsizetype(sizeof(SQLWCHAR)), std::size(text) - 1));
    };
    // A computed column has no base table and stays DOUBLE.
    const QString table = attribute(SQL_DESC_BASE_TABLE_NAME);
    if (table.isEmpty())
        return;
    static const QRegularExpression numeric(QStringLiteral(R"(^\s*NUMERIC\s*\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m =
        numeric.match(m_connection.SqliteDeclaredType(table, attribute(SQL_DESC_BASE_COLUMN_NAME)));
    if (!m.hasMatch())
        return;
    description.sqlType = SQL_NUMERIC;
    description.size = m.captured(1).toULong();
    // NUMERIC(12,2) gives size 12 and 2 decimals. For NUMERIC(8) the second group is empty and
    // converts to 0. A type declared under another name does not match and leaves the description
    // alone.
    description.decimals = SQLSMALLINT(m.captured(2).toInt());
}

namespace {

// PostgreSQL keeps unquoted names in lower case; catalog arguments follow that folding.
QString CatalogName(const QString& name, DbmsKind kind)
{
    return kind == DbmsKind::PostgreSql ? name.toLower() : name;
}

// Catalog arguments: an empty name is passed as NULL, which means "all".
SQLWCHAR* Name(const QString& text)
{
    // The pointer leads into the text itself, so callers keep the QString in a variable until the
    // catalog call has returned.
    return text.isEmpty() ? nullptr : const_cast<SQLWCHAR*>(reinterpret_cast<const SQLWCHAR*>(text.utf16()));
}

SQLSMALLINT Length(const QString& text)
{
    // SQL_NTS lets the driver find the end itself, as utf16() is zero-terminated.
    return text.isEmpty() ? 0 : SQL_NTS;
}

} // namespace

void COdbcDriverStatement::Tables(const QString& table, const QString& tableType)
{
    CloseCursor();
    // Without this, DescribeResult would look for the catalog's column names in the query that ran
    // before. The other catalog calls clear it for the same reason.
    m_strStatement.clear();
    const QString name = CatalogName(table, m_connection.Kind());
    Check(SQLTablesW(m_hstmt, nullptr, 0, nullptr, 0, Name(name), Length(name), Name(tableType), Length(tableType)));
    DescribeResult();
}

void COdbcDriverStatement::Columns(const QString& table, const QString& column)
{
    CloseCursor();
    m_strStatement.clear();
    const QString name = CatalogName(table, m_connection.Kind());
    const QString columnName = CatalogName(column, m_connection.Kind());
    Check(SQLColumnsW(m_hstmt, nullptr, 0, nullptr, 0, Name(name), Length(name), Name(columnName), Length(columnName)));
    DescribeResult();
}

void COdbcDriverStatement::PrimaryKeys(const QString& table)
{
    CloseCursor();
    m_strStatement.clear();
    const QString name = CatalogName(table, m_connection.Kind());
    Check(SQLPrimaryKeysW(m_hstmt, nullptr, 0, nullptr, 0, Name(name), Length(name)));
    DescribeResult();
}

void COdbcDriverStatement::ForeignKeys(const QString& primaryKeyTable, const QString& foreignKeyTable)
{
    CloseCursor();
    m_strStatement.clear();
    const QString pk = CatalogName(primaryKeyTable, m_connection.Kind());
    const QString fk = CatalogName(foreignKeyTable, m_connection.Kind());
    // Only the primary key table gives the keys that refer to it; only the foreign key table gives
    // the keys it holds. With both, the result is narrowed to the keys between them.
    Check(SQLForeignKeysW(m_hstmt, nullptr, 0, nullptr, 0, Name(pk), Length(pk), nullptr, 0, nullptr, 0, Name(fk),
                          Length(fk)));
    DescribeResult();
}

void COdbcDriverStatement::Statistics(const QString& table, bool uniqueOnly)
{
    CloseCursor();
    m_strStatement.clear();
    const QString name = CatalogName(table, m_connection.Kind());
    // SQL_QUICK asks for cardinality and pages only where the server has them at hand.
    Check(SQLStatisticsW(m_hstmt, nullptr, 0, nullptr, 0, Name(name), Length(name),
                         uniqueOnly ? SQL_INDEX_UNIQUE : SQL_INDEX_ALL, SQL_QUICK));
    DescribeResult();
}

// Moves to the next row. At the end of a part the loop fetches another and tries again; without a
// server cursor FetchNextPart answers false at once, so SQL_NO_DATA simply ends the result.
bool COdbcDriverStatement::Fetch()
{
    for (;;) {
        const SQLRETURN rc = SQLFetch(m_hstmt);
        if (rc != SQL_NO_DATA) {
            Check(rc);
            // FetchNextPart compares this count with the rows asked for to tell whether the part
            // was full.
            ++m_partRowsRead;
            return true;
        }
        if (!FetchNextPart())
            return false;
    }
}

bool COdbcDriverStatement::FetchScroll(FetchOrientation orientation, qint64 offset)
{
    const SQLRETURN rc = SQLFetchScroll(m_hstmt, SQLSMALLINT(orientation), SQLLEN(offset));
    if (rc == SQL_NO_DATA)
        return false;
    Check(rc);
    return true;
}

// Reads a value of any length in pieces; nothing is returned for NULL, an empty text for an empty
// value. Columns described as dates or times are read as timestamps and written in the canonical
// form.
std::optional<QString> COdbcDriverStatement::GetText(int column)
{
    if (m_columns.at(size_t(column)).IsTimestamp()) {
        const auto ts = GetTimestamp(column);
        return ts ? std::optional<QString>(ts->ToCanonicalText()) : std::nullopt;
    }
    QString text;
    SQLWCHAR chunk[4096];
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc =
            SQLGetData(m_hstmt, SQLUSMALLINT(column + 1), SQL_C_WCHAR, chunk, sizeof(chunk), &indicator);
        if (rc == SQL_NO_DATA)
            break;
        Check(rc);
        if (indicator == SQL_NULL_DATA)
            return std::nullopt;
        const qsizetype capacity = qsizetype(std::size(chunk)) - 1;
        // The indicator gives the bytes left before this call, not those delivered. For 5000
        // characters the first call reports all of them and brings 4095, one unit being the
        // terminator; the second brings the remaining 905.
        const qsizetype available =
            indicator == SQL_NO_TOTAL ? capacity : qMin<qsizetype>(indicator / qsizetype(sizeof(SQLWCHAR)), capacity);
        text += FromSqlWChar(chunk, available);
        // A cut piece comes with SQL_SUCCESS_WITH_INFO, so plain success marks the last one.
        if (rc == SQL_SUCCESS)
            break;
    }
    return text;
}

std::optional<qint64> COdbcDriverStatement::GetLong(int column)
{
    qint64 value = 0;
    SQLLEN indicator = 0;
    // The driver converts the value, and one it cannot convert raises an exception. A second read
    // of the same column in a row may answer SQL_NO_DATA, which Check raises as well.
    Check(SQLGetData(m_hstmt, SQLUSMALLINT(column + 1), SQL_C_SBIGINT, &value, sizeof(value), &indicator));
    return indicator == SQL_NULL_DATA ? std::nullopt : std::optional<qint64>(value);
}

std::optional<double> COdbcDriverStatement::GetDouble(int column)
{
    double value = 0;
    SQLLEN indicator = 0;
    Check(SQLGetData(m_hstmt, SQLUSMALLINT(column + 1), SQL_C_DOUBLE, &value, sizeof(value), &indicator));
    return indicator == SQL_NULL_DATA ? std::nullopt : std::optional<double>(value);
}

std::optional<SqlTimestamp> COdbcDriverStatement::GetTimestamp(int column)
{
    SQL_TIMESTAMP_STRUCT value{};
    SQLLEN indicator = 0;
    // Works for any column the driver can convert to a timestamp, not only for those described as
    // one.
    Check(SQLGetData(m_hstmt, SQLUSMALLINT(column + 1), SQL_C_TYPE_TIMESTAMP, &value, sizeof(value), &indicator));
    return indicator == SQL_NULL_DATA ? std::nullopt : std::optional<SqlTimestamp>(FromStruct(value));
}

// A value of 100,000 bytes arrives as 65,536 and then 34,464. Binary pieces have no terminator, so
// a full chunk is data to its last byte. NULL gives no value, an empty binary an empty array.
std::optional<QByteArray> COdbcDriverStatement::GetBinary(int column)
{
    constexpr SQLLEN kChunk = 65536;
    QByteArray bytes;
    for (;;) {
        const qsizetype start = bytes.size();
        // Room is made for a whole chunk before each call, and the array is cut back to what
        // arrived.
        bytes.resize(start + kChunk);
        SQLLEN indicator = 0;
        const SQLRETURN rc =
            SQLGetData(m_hstmt, SQLUSMALLINT(column + 1), SQL_C_BINARY, bytes.data() + start, kChunk, &indicator);
        if (rc == SQL_NO_DATA) {
            bytes.resize(start);
            break;
        }
        Check(rc);
        if (indicator == SQL_NULL_DATA)
            return std::nullopt;
        // A full chunk comes with "data truncated"; the last one with its own length.
        const SQLLEN received =
            (rc == SQL_SUCCESS_WITH_INFO || indicator == SQL_NO_TOTAL) ? kChunk : qMin(indicator, kChunk);
        bytes.resize(start + received);
        if (rc == SQL_SUCCESS)
            break;
    }
    return bytes;
}

// The driver forgets the buffers before they are freed; the other way round it would hold
// addresses of released memory. The array size returns to 1 so that a plain Fetch moves by one row
// again.
void COdbcDriverStatement::UnbindRowset()
{
    if (m_rowset.empty())
        return;
    SQLFreeStmt(m_hstmt, SQL_UNBIND);
    SQLSetStmtAttrW(m_hstmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN(1)), 0);
    SQLSetStmtAttrW(m_hstmt, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
    m_rowset.clear();
    m_rowsetSize = 0;
    m_rowsFetched = 0;
}

// Prepares the buffers for FetchRowset and must follow the execution, because it binds the columns
// that DescribeResult found. Bindings go by position, and a column without one is read as text of
// up to 256 characters.
void COdbcDriverStatement::BindRowset(int rowsetSize, const std::vector<COdbcRowsetBinding>& bindings)
{
    UnbindRowset();
    m_rowsetSize = qMax(rowsetSize, 1);
    m_rowset.resize(m_columns.size());
    Check(SQLSetStmtAttrW(m_hstmt, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0));
    Check(SQLSetStmtAttrW(m_hstmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN(m_rowsetSize)), 0));
    // The driver keeps this address and writes the number of rows to it at each fetch, so the
    // statement object must not move while bound.
    Check(SQLSetStmtAttrW(m_hstmt, SQL_ATTR_ROWS_FETCHED_PTR, &m_rowsFetched, 0));
    const bool utf8 = m_connection.ReadsNarrowTextAsUtf8();
    for (size_t i = 0; i < m_columns.size(); ++i) {
        RowsetColumn& column = m_rowset[i];
        column.indicators.assign(size_t(m_rowsetSize), 0);
        const COdbcRowsetBinding binding = i < bindings.size() ? bindings[i] : COdbcRowsetBinding{};
        column.timestamp = binding.timestamp;
        if (column.timestamp) {
            column.timestamps.assign(size_t(m_rowsetSize), SQL_TIMESTAMP_STRUCT{});
            Check(SQLBindCol(m_hstmt, SQLUSMALLINT(i + 1), SQL_C_TYPE_TIMESTAMP, column.timestamps.data(),
                             sizeof(SQL_TIMESTAMP_STRUCT), column.indicators.data()));
        } else if (utf8) {
            // psqlODBC converts every wide value to UTF-16 through an allocation of its own;
            // narrow, it copies the server's UTF-8 bytes. Four bytes a character hold the first
            // maxTextLength characters whole, however they are encoded.
            column.width = binding.maxTextLength + 1;
            // For 256 characters the width is 257 and each value gets 1028 bytes.
            column.utf8Width = 4 * column.width;
            column.utf8 = std::make_unique_for_overwrite<char[]>(size_t(column.utf8Width) * size_t(m_rowsetSize));
            Check(SQLBindCol(m_hstmt, SQLUSMALLINT(i + 1), SQL_C_CHAR, column.utf8.get(), SQLLEN(column.utf8Width),
                             column.indicators.data()));
        } else {
            // One unit more than the text, since the driver ends each value with a terminator.
            column.width = binding.maxTextLength + 1;
            column.text.assign(size_t(column.width) * size_t(m_rowsetSize), 0);
            Check(SQLBindCol(m_hstmt, SQLUSMALLINT(i + 1), SQL_C_WCHAR, column.text.data(),
                             SQLLEN(column.width * sizeof(SQLWCHAR)), column.indicators.data()));
        }
    }
}

// The SQLite driver moves a prior rowset back by one row instead of by the rowset size, and
// fails relative moves; its absolute moves are right. On SQLite a scrollable statement
// therefore turns every move into an absolute one from the rowset start it keeps. Returns the
// start to fetch, or 0 when the move leaves the result.
qint64 COdbcDriverStatement::AbsoluteRowsetStart(FetchOrientation orientation, qint64 offset)
{
    // -1 means the count was not asked for yet; CloseCursor resets it for the next result.
    if (m_resultRows < 0) {
        SQLLEN rows = 0;
        SQLGetDiagField(SQL_HANDLE_STMT, m_hstmt, 0, SQL_DIAG_CURSOR_ROW_COUNT, &rows, 0, nullptr);
        m_resultRows = rows;
    }
    m_rowsetStart = ScrolledRowsetStart(orientation, offset, m_rowsetStart, m_rowsetSize, m_resultRows);
    // With 10 rows, a move to start 11 returns 0, yet 11 stays in m_rowsetStart, so a later move
    // back starts from behind the end.
    return m_rowsetStart > m_resultRows ? 0 : m_rowsetStart;
}

// Fills the bound buffers and returns how many rows they hold, 0 when the move leaves the result.
// The last rowset may be short: 250 rows in rowsets of 100 give 100, 100 and 50.
int COdbcDriverStatement::FetchRowset(FetchOrientation orientation, qint64 offset)
{
    if (m_bScrollable && m_connection.Kind() == DbmsKind::Sqlite) {
        offset = AbsoluteRowsetStart(orientation, offset);
        if (offset == 0) {
            m_rowsFetched = 0;
            return 0;
        }
        // The offset is now a row number counted from 1, and it has to go with an absolute move.
        orientation = FetchOrientation::Absolute;
    }
    for (;;) {
        const SQLRETURN rc = SQLFetchScroll(m_hstmt, SQLSMALLINT(orientation), SQLLEN(offset));
        if (rc != SQL_NO_DATA) {
            Check(rc);
            // Counts rows, not rowsets, because FetchNextPart compares it with the rows of the
            // part.
            m_partRowsRead += qint64(m_rowsFetched);
            return int(m_rowsFetched);
        }
        m_rowsFetched = 0;
        if (!FetchNextPart())
            return 0;
    }
}

bool COdbcDriverStatement::RowsetIsNull(int row, int column) const
{
    // The row must be below the number FetchRowset returned. The bounds check covers only the size
    // of the rowset, and rows behind a short one may hold older values.
    return m_rowset.at(size_t(column)).indicators.at(size_t(row)) == SQL_NULL_DATA;
}

QString COdbcDriverStatement::RowsetText(int row, int column) const
{
    const RowsetColumn& c = m_rowset.at(size_t(column));
    const SQLLEN indicator = c.indicators.at(size_t(row));
    if (indicator == SQL_NULL_DATA)
        return QString();
    if (c.timestamp)
        return FromStruct(c.timestamps[size_t(row)]).ToCanonicalText();
    // A width above 0 marks a column bound as UTF-8.
    if (c.utf8Width > 0) {
        const char* bytes = c.utf8.get() + size_t(row) * size_t(c.utf8Width);
        // The indicator can exceed the buffer when the value was cut, so it is held to the bytes
        // before the terminator. Without a total the terminator is looked for.
        const qsizetype size = indicator == SQL_NO_TOTAL ? qsizetype(strnlen(bytes, size_t(c.utf8Width - 1)))
                                                         : qMin<qsizetype>(indicator, c.utf8Width - 1);
        // The byte buffer can hold more characters than asked for: 1000 ASCII characters fit into
        // the 1027 usable bytes of a 256-character column and are cut to 256 below.
        QString text = QString::fromUtf8(bytes, size);
        // As many characters as a wide buffer of the column holds.
        if (text.size() > c.width - 1)
            text.truncate(c.width - 1);
        return text;
    }
    const SQLWCHAR* text = c.text.data() + size_t(row) * size_t(c.width);
    qsizetype length;
    // The driver gave no length, so the text runs to its terminator or to the end of the element.
    if (indicator == SQL_NO_TOTAL) {
        length = 0;
        while (length < c.width - 1 && text[length] != 0)
            ++length;
    } else {
        length = qMin<qsizetype>(indicator / qsizetype(sizeof(SQLWCHAR)), c.width - 1);
    }
    return FromSqlWChar(text, length);
}

// Rowset columns are bound as text or as timestamps, so a number is parsed from its text. NULL and
// timestamp columns give no value.
std::optional<qint64> COdbcDriverStatement::RowsetLong(int row, int column) const
{
    const RowsetColumn& c = m_rowset.at(size_t(column));
    if (c.timestamp || c.indicators.at(size_t(row)) == SQL_NULL_DATA)
        return std::nullopt;
    const QString text = RowsetText(row, column);
    return DecimalInteger(text.utf16(), text.utf16() + text.size());
}

std::optional<SqlTimestamp> COdbcDriverStatement::RowsetTimestamp(int row, int column) const
{
    const RowsetColumn& c = m_rowset.at(size_t(column));
    // Only a column bound as a timestamp has this buffer; for a text column the vector is empty
    // and must not be indexed.
    if (!c.timestamp || c.indicators.at(size_t(row)) == SQL_NULL_DATA)
        return std::nullopt;
    return FromStruct(c.timestamps[size_t(row)]);
}
