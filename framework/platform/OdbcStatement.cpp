/*
 * Wraps one ODBC statement handle: SQL text is translated to the database's dialect, run directly
 * or prepared with bound parameters, and its result described in m_columns. Rows are then read one
 * at a time with Fetch and the Get methods, or in blocks with BindRowset, FetchRowset and the
 * Rowset methods. Each new statement or catalog call first closes the previous result, which also
 * drops the rowset binding, so BindRowset has to follow the execution. The driver keeps pointers
 * into m_parameters, m_rowset and m_rowsFetched, so their lifetimes are tied to the handle's
 * bindings. ODBC failures that Check sees are raised through the database object.
 */
#include "framework/platform/OdbcStatement.h"

#include "framework/platform/Database.h"
#include "framework/platform/OdbcEscapes.h"
#include "framework/platform/OdbcText.h"

#include <QRegularExpression>
#include <sqlext.h>

namespace {

// Dates and times with the ODBC 2 codes, Unicode text as character text, doubles as doubles.
SQLSMALLINT NormalisedType(SQLSMALLINT type)
{
    switch (type) {
    case SQL_TYPE_DATE:
        return SQL_DATE;
    case SQL_TYPE_TIME:
        return SQL_TIME;
    case SQL_TYPE_TIMESTAMP:
        return SQL_TIMESTAMP;
    case SQL_WCHAR:
        return SQL_CHAR;
    case SQL_WVARCHAR:
        return SQL_VARCHAR;
    case SQL_WLONGVARCHAR:
        return SQL_LONGVARCHAR;
    case SQL_FLOAT: // psqlODBC's double precision
        return SQL_DOUBLE;
    default:
        return type;
    }
}

// Chooses the C type for binding a NULL of the given SQL type. It takes the ODBC 2 and ODBC 3 date
// codes alike, because the type in a SqlNull has not gone through NormalisedType. Types not
// listed, such as SQL_NUMERIC, go as text.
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

// Counted in UTF-16 units: a text of exactly 4000 is still bound as SQL_WVARCHAR, one of 4001 as
// SQL_WLONGVARCHAR.
constexpr qsizetype kLongTextThreshold = 4000;

} // namespace

// Storage for one bound value. SQLBindParameter records just the addresses and the driver reads
// them at SQLExecute, so each Parameter lives on the heap, where its address stays the same
// however m_parameters changes.
struct COdbcStatement::Parameter
{
    std::vector<SQLWCHAR> text;
    QByteArray bytes;
    SQL_TIMESTAMP_STRUCT timestamp{};
    qint64 integer = 0;
    double real = 0;
    SQLLEN indicator = 0;
};

// Buffers of one column for a whole rowset, bound column-wise. Either text or timestamps is
// filled, depending on the flag; indicators holds each row's byte length or SQL_NULL_DATA.
struct COdbcStatement::RowsetColumn
{
    bool timestamp = false;
    int width = 0; // characters per text value, terminator included
    std::vector<SQLWCHAR> text;
    std::vector<SQL_TIMESTAMP_STRUCT> timestamps;
    std::vector<SQLLEN> indicators;
};

COdbcStatement::COdbcStatement(CDatabase& database, Cursor cursor) : m_database(database), m_cursor(cursor)
{
    Allocate();
}

// After Free the handle is null, and the destructor then neither frees it again nor detaches from
// the database.
COdbcStatement::~COdbcStatement()
{
    if (m_hstmt != SQL_NULL_HSTMT) {
        SQLFreeHandle(SQL_HANDLE_STMT, m_hstmt);
        m_database.Detach(this);
    }
}

// Needs an open connection. The query timeout is taken from the database as it stands now; a later
// change there reaches this statement only through SetQueryTimeout.
void COdbcStatement::Allocate()
{
    if (!m_database.IsOpen())
        throw CDBException(SQL_ERROR, QStringLiteral("08003"), 0, QStringLiteral("Databáze není otevřena."));
    const SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, m_database.m_hdbc, &m_hstmt);
    if (!SQL_SUCCEEDED(rc)) {
        // A failed allocation must not leave a value that the other methods would take for a
        // usable handle.
        m_hstmt = SQL_NULL_HSTMT;
        m_database.ThrowDBException(rc);
    }
    m_database.Attach(this);
    if (m_cursor == Cursor::Static)
        Check(SQLSetStmtAttrW(m_hstmt, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0));
    SetQueryTimeout(m_database.GetQueryTimeout());
}

// Releases the handle before the rowset buffers, since the driver holds pointers into them as long
// as the handle exists. Afterwards ExecDirect and Prepare throw 08003 from StatementText, and
// CloseCursor does nothing.
void COdbcStatement::Free()
{
    if (m_hstmt != SQL_NULL_HSTMT)
        SQLFreeHandle(SQL_HANDLE_STMT, m_hstmt);
    m_hstmt = SQL_NULL_HSTMT;
    m_rowset.clear();
    m_columns.clear();
}

// SQL_SUCCESS_WITH_INFO passes as success. SQL_NO_DATA does not, so callers for which it is a
// normal answer test for it first.
void COdbcStatement::Check(SQLRETURN rc) const
{
    if (!SQL_SUCCEEDED(rc))
        m_database.ThrowDBException(rc, m_hstmt);
}

void COdbcStatement::SetQueryTimeout(int seconds)
{
    // Drivers that cannot enforce a timeout accept the attribute or answer "option value
    // changed"; neither is an error worth stopping a statement for.
    SQLSetStmtAttrW(m_hstmt, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(qMax(seconds, 0))), 0);
}

// Returns the translated text with a terminating zero; callers pass size() - 1 as the length so
// that the zero is not counted.
std::vector<SQLWCHAR> COdbcStatement::StatementText(const QString& sql) const
{
    if (m_hstmt == SQL_NULL_HSTMT)
        throw CDBException(SQL_ERROR, QStringLiteral("08003"), 0, QStringLiteral("Databáze není otevřena."));
    // The driver gets a writable copy of its own: the SQLite driver edits the buffer in place.
    const QString translated = TranslateOdbcEscapes(sql, m_database.Kind());
    std::vector<SQLWCHAR> text(translated.utf16(), translated.utf16() + translated.size());
    text.push_back(0);
    return text;
}

void COdbcStatement::ExecDirect(const QString& sql)
{
    // ODBC refuses to execute on a statement whose cursor is still open, so the earlier result is
    // closed first.
    CloseCursor();
    std::vector<SQLWCHAR> text = StatementText(sql);
    const SQLRETURN rc = SQLExecDirectW(m_hstmt, text.data(), SQLINTEGER(text.size() - 1));
    // A searched UPDATE or DELETE that touches no row answers SQL_NO_DATA: not a failure.
    if (rc != SQL_NO_DATA)
        Check(rc);
    DescribeResult();
}

// Leaves m_columns empty; the result is described by Execute. Parameters bound with BindParameter
// stay bound from one Execute to the next, because closing the cursor does not reset them.
void COdbcStatement::Prepare(const QString& sql)
{
    CloseCursor();
    std::vector<SQLWCHAR> text = StatementText(sql);
    Check(SQLPrepareW(m_hstmt, text.data(), SQLINTEGER(text.size() - 1)));
}

void COdbcStatement::Execute()
{
    CloseCursor();
    const SQLRETURN rc = SQLExecute(m_hstmt);
    if (rc != SQL_NO_DATA)
        Check(rc);
    DescribeResult();
}

// Returns the statement to the state before a result: no cursor, no bound rowset, no columns. The
// row count goes back to -1, "not asked yet", so that ScrolledRowsetStart asks again for the next
// result. Calling it with no cursor open does no harm, as SQL_CLOSE is then without effect.
void COdbcStatement::CloseCursor()
{
    if (m_hstmt == SQL_NULL_HSTMT)
        return;
    SQLFreeStmt(m_hstmt, SQL_CLOSE);
    UnbindRowset();
    m_columns.clear();
    m_rowsetStart = 0;
    m_resultRows = -1;
}

// Gives -1 when the driver cannot tell the number of rows.
qint64 COdbcStatement::RowCount() const
{
    SQLLEN count = -1;
    Check(SQLRowCount(m_hstmt, &count));
    return count;
}

// Binds one input parameter, numbered from 1 as in ODBC. The value is copied into a Parameter of
// its own, so the caller's may go away before Execute. The branches below choose the C type, the
// SQL type and the buffer; binding the same number again replaces the earlier value.
void COdbcStatement::BindParameter(int number, const SqlValue& value)
{
    auto parameter = std::make_unique<Parameter>();
    Parameter& p = *parameter;
    SQLSMALLINT cType = SQL_C_WCHAR;
    SQLSMALLINT sqlType = SQL_WVARCHAR;
    SQLULEN columnSize = 1;
    SQLSMALLINT decimals = 0;
    SQLPOINTER buffer = nullptr;
    SQLLEN bufferLength = 0;

    auto bindText = [&](const QString& text) {
        p.text.assign(text.utf16(), text.utf16() + text.size());
        p.text.push_back(0);
        sqlType = text.size() > kLongTextThreshold ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        // An empty text still declares a column size of 1, as a size of 0 can be refused as
        // invalid precision.
        columnSize = SQLULEN(qMax<qsizetype>(text.size(), 1));
        buffer = p.text.data();
        bufferLength = SQLLEN(p.text.size() * sizeof(SQLWCHAR));
        // The indicator is the length in bytes without the terminator. With two-byte units, "abc"
        // fills a buffer of 8 bytes and has the indicator 6.
        p.indicator = SQLLEN(text.size() * sizeof(SQLWCHAR));
    };

    if (const auto* null = std::get_if<SqlNull>(&value)) {
        sqlType = null->sqlType;
        cType = CTypeForSqlType(sqlType);
        // On SQLite timestamps are bound as text further down, so a NULL for a date column is
        // declared as text too.
        if (cType == SQL_C_TYPE_TIMESTAMP && m_database.Kind() == DbmsKind::Sqlite) {
            cType = SQL_C_WCHAR;
            sqlType = SQL_WVARCHAR;
        }
        // For a NULL the driver looks only at the indicator; the buffer merely gives it a valid
        // address.
        buffer = &p.integer;
        p.indicator = SQL_NULL_DATA;
    } else if (const auto* integer = std::get_if<qint64>(&value)) {
        p.integer = *integer;
        cType = SQL_C_SBIGINT;
        sqlType = SQL_BIGINT;
        columnSize = 19;
        // The indicator stays 0 here and for doubles and timestamps: for C types of fixed length
        // ODBC takes the size from the type, and the indicator matters only when it says NULL.
        buffer = &p.integer;
    } else if (const auto* real = std::get_if<double>(&value)) {
        p.real = *real;
        cType = SQL_C_DOUBLE;
        sqlType = SQL_DOUBLE;
        columnSize = 15;
        buffer = &p.real;
    } else if (const auto* text = std::get_if<QString>(&value)) {
        bindText(*text);
    } else if (const auto* bytes = std::get_if<QByteArray>(&value)) {
        p.bytes = *bytes;
        cType = SQL_C_BINARY;
        sqlType = SQL_LONGVARBINARY;
        columnSize = SQLULEN(qMax<qsizetype>(p.bytes.size(), 1));
        buffer = p.bytes.data();
        bufferLength = SQLLEN(p.bytes.size());
        p.indicator = SQLLEN(p.bytes.size());
    } else if (const auto* ts = std::get_if<SqlTimestamp>(&value)) {
        if (m_database.Kind() == DbmsKind::Sqlite) {
            bindText(ts->ToCanonicalText());
        } else {
            p.timestamp = ts->ToStruct();
            cType = SQL_C_TYPE_TIMESTAMP;
            sqlType = SQL_TYPE_TIMESTAMP;
            // 23 characters is the length of "yyyy-mm-dd hh:mm:ss.fff", whose three fractional
            // digits are the decimals.
            columnSize = 23;
            decimals = 3;
            buffer = &p.timestamp;
            bufferLength = sizeof(p.timestamp);
        }
    }

    Check(SQLBindParameter(m_hstmt, SQLUSMALLINT(number), SQL_PARAM_INPUT, cType, sqlType, columnSize, decimals, buffer,
                           bufferLength, &p.indicator));
    // Stored only after the bind succeeded: the buffer bound before under this number is freed
    // once the driver points to the new one.
    m_parameters[number] = std::move(parameter);
}

// Fills m_columns from the current result. A statement without a result set reports 0 columns and
// leaves the list empty.
void COdbcStatement::DescribeResult()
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
        Check(SQLDescribeColW(m_hstmt, i, name, SQLSMALLINT(std::size(name)), &nameLength, &column.sqlType,
                              &column.size, &column.decimals, &nullable));
        // The driver reports the name's full length even when it cut the name to fit, so the
        // length is capped at the 255 units the buffer can hold.
        column.name = FromSqlWChar(name, qMin<int>(nameLength, int(std::size(name)) - 1));
        column.sqlType = NormalisedType(column.sqlType);
        column.nullable = nullable != SQL_NO_NULLS;
        // Has to come after NormalisedType, which also turns SQL_FLOAT into the SQL_DOUBLE tested
        // here.
        if (m_database.Kind() == DbmsKind::Sqlite && column.sqlType == SQL_DOUBLE)
            ApplyDeclaredSqliteType(i, column);
        m_columns.push_back(column);
    }
}

// The SQLite driver reports a NUMERIC(p,s) column as DOUBLE of size p and loses the scale, which
// tells money and decimals apart; the declared type of the base column restores both.
void COdbcStatement::ApplyDeclaredSqliteType(int column, COdbcColumn& description) const
{
    auto attribute = [this, column](SQLUSMALLINT field) {
        SQLWCHAR text[256] = {};
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(
                SQLColAttributeW(m_hstmt, SQLUSMALLINT(column), field, text, sizeof(text), &length, nullptr)))
            return QString();
        // SQLColAttributeW gives the length in bytes, unlike SQLDescribeColW, which gives
        // characters; hence the division.
        return FromSqlWChar(text, qMin<qsizetype>(length / qsizetype(sizeof(SQLWCHAR)), std::size(text) - 1));
    };
    const QString table = attribute(SQL_DESC_BASE_TABLE_NAME);
    // An expression such as a sum has no base table and stays a double.
    if (table.isEmpty())
        return;
    static const QRegularExpression numeric(QStringLiteral(R"(^\s*NUMERIC\s*\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m =
        numeric.match(m_database.SqliteDeclaredType(table, attribute(SQL_DESC_BASE_COLUMN_NAME)));
    if (!m.hasMatch())
        return;
    description.sqlType = SQL_NUMERIC;
    description.size = m.captured(1).toULong();
    // NUMERIC(12,2) gives size 12 and 2 decimals. In NUMERIC(10) the second group is empty, which
    // toInt() turns into 0 decimals.
    description.decimals = SQLSMALLINT(m.captured(2).toInt());
}

// Gives the index from 0 that the Get methods take, or -1. When two columns share a name, the
// first one is found.
int COdbcStatement::FindColumn(const QString& name) const
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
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
    return text.isEmpty() ? nullptr : const_cast<SQLWCHAR*>(ToSqlWChar(text));
}

SQLSMALLINT Length(const QString& text)
{
    return text.isEmpty() ? 0 : SQL_NTS;
}

} // namespace

void COdbcStatement::Tables(const QString& table, const QString& tableType)
{
    CloseCursor();
    const QString name = CatalogName(table, m_database.Kind());
    Check(SQLTablesW(m_hstmt, nullptr, 0, nullptr, 0, Name(name), Length(name), Name(tableType), Length(tableType)));
    DescribeResult();
}

void COdbcStatement::Columns(const QString& table, const QString& column)
{
    CloseCursor();
    const QString name = CatalogName(table, m_database.Kind());
    const QString columnName = CatalogName(column, m_database.Kind());
    Check(SQLColumnsW(m_hstmt, nullptr, 0, nullptr, 0, Name(name), Length(name), Name(columnName), Length(columnName)));
    DescribeResult();
}

void COdbcStatement::PrimaryKeys(const QString& table)
{
    CloseCursor();
    const QString name = CatalogName(table, m_database.Kind());
    Check(SQLPrimaryKeysW(m_hstmt, nullptr, 0, nullptr, 0, Name(name), Length(name)));
    DescribeResult();
}

// Either name may be empty. With only the first, ODBC lists the foreign keys that refer to that
// table; with only the second, the foreign keys of that table itself.
void COdbcStatement::ForeignKeys(const QString& primaryKeyTable, const QString& foreignKeyTable)
{
    CloseCursor();
    const QString pk = CatalogName(primaryKeyTable, m_database.Kind());
    const QString fk = CatalogName(foreignKeyTable, m_database.Kind());
    Check(SQLForeignKeysW(m_hstmt, nullptr, 0, nullptr, 0, Name(pk), Length(pk), nullptr, 0, nullptr, 0, Name(fk),
                          Length(fk)));
    DescribeResult();
}

void COdbcStatement::Statistics(const QString& table, bool uniqueOnly)
{
    CloseCursor();
    const QString name = CatalogName(table, m_database.Kind());
    // SQL_QUICK lets the driver leave out row and page counts that it does not have at hand.
    Check(SQLStatisticsW(m_hstmt, nullptr, 0, nullptr, 0, Name(name), Length(name),
                         uniqueOnly ? SQL_INDEX_UNIQUE : SQL_INDEX_ALL, SQL_QUICK));
    DescribeResult();
}

// Moves to the next row, whose values the Get methods then read; false means the end of the
// result, and errors throw.
bool COdbcStatement::Fetch()
{
    const SQLRETURN rc = SQLFetch(m_hstmt);
    if (rc == SQL_NO_DATA)
        return false;
    Check(rc);
    return true;
}

bool COdbcStatement::FetchScroll(SQLSMALLINT orientation, SQLLEN offset)
{
    const SQLRETURN rc = SQLFetchScroll(m_hstmt, orientation, offset);
    if (rc == SQL_NO_DATA)
        return false;
    Check(rc);
    return true;
}

// NULL gives nullopt, an empty text an empty string. The column counts from 0 while ODBC counts
// from 1, hence the + 1 here and in the other Get methods. A value that was read to its end
// answers SQL_NO_DATA the next time, so a column is read once per row.
std::optional<QString> COdbcStatement::GetText(int column)
{
    if (Column(column).IsTimestamp()) {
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
        // One unit of each chunk goes to the terminator. The indicator tells what was left before
        // the call, so it is capped: of 5000 characters the first call reports 10000 bytes and
        // yields 4095 units, the second reports 1810 and yields the last 905.
        const qsizetype capacity = qsizetype(std::size(chunk)) - 1;
        const qsizetype available =
            indicator == SQL_NO_TOTAL ? capacity : qMin<qsizetype>(indicator / qsizetype(sizeof(SQLWCHAR)), capacity);
        text += FromSqlWChar(chunk, available);
        if (rc == SQL_SUCCESS)
            break;
    }
    return text;
}

// The driver converts the column to a 64-bit integer; a value that it cannot convert raises the
// database's exception.
std::optional<qint64> COdbcStatement::GetLong(int column)
{
    qint64 value = 0;
    SQLLEN indicator = 0;
    Check(SQLGetData(m_hstmt, SQLUSMALLINT(column + 1), SQL_C_SBIGINT, &value, sizeof(value), &indicator));
    return indicator == SQL_NULL_DATA ? std::nullopt : std::optional<qint64>(value);
}

std::optional<double> COdbcStatement::GetDouble(int column)
{
    double value = 0;
    SQLLEN indicator = 0;
    Check(SQLGetData(m_hstmt, SQLUSMALLINT(column + 1), SQL_C_DOUBLE, &value, sizeof(value), &indicator));
    return indicator == SQL_NULL_DATA ? std::nullopt : std::optional<double>(value);
}

std::optional<SqlTimestamp> COdbcStatement::GetTimestamp(int column)
{
    SQL_TIMESTAMP_STRUCT value{};
    SQLLEN indicator = 0;
    Check(SQLGetData(m_hstmt, SQLUSMALLINT(column + 1), SQL_C_TYPE_TIMESTAMP, &value, sizeof(value), &indicator));
    return indicator == SQL_NULL_DATA ? std::nullopt : std::optional<SqlTimestamp>(SqlTimestamp::FromStruct(value));
}

// Reads in chunks straight into the growing array. Binary data has no terminator, so each chunk is
// used whole: 100000 bytes arrive as 65536 and then 34464.
std::optional<QByteArray> COdbcStatement::GetBinary(int column)
{
    constexpr SQLLEN kChunk = 65536;
    QByteArray bytes;
    for (;;) {
        const qsizetype start = bytes.size();
        bytes.resize(start + kChunk);
        SQLLEN indicator = 0;
        const SQLRETURN rc =
            SQLGetData(m_hstmt, SQLUSMALLINT(column + 1), SQL_C_BINARY, bytes.data() + start, kChunk, &indicator);
        if (rc == SQL_NO_DATA) {
            // Nothing was added by this call, so the space reserved for it is taken off again.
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

// The driver must let go of the buffers before m_rowset is cleared, or a later fetch would write
// into freed memory. The row array size goes back to 1 so that Fetch again moves by single rows.
void COdbcStatement::UnbindRowset()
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

// Binds timestamp columns as timestamps and the others as text, all with the same maximum length.
void COdbcStatement::BindRowset(int rowsetSize, int maxTextLength)
{
    std::vector<COdbcRowsetBinding> bindings;
    for (const COdbcColumn& column : m_columns)
        bindings.push_back(COdbcRowsetBinding{column.IsTimestamp(), maxTextLength});
    BindRowset(rowsetSize, bindings);
}

// Needs the columns of an executed statement. A column without an entry in bindings gets the
// default binding. The rowset must not be resized or its vectors changed while bound, as the
// driver writes to their addresses on each fetch.
void COdbcStatement::BindRowset(int rowsetSize, const std::vector<COdbcRowsetBinding>& bindings)
{
    UnbindRowset();
    m_rowsetSize = qMax(rowsetSize, 1);
    // Sized before the loop, so that no column moves after its buffers have been bound.
    m_rowset.resize(m_columns.size());
    Check(SQLSetStmtAttrW(m_hstmt, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0));
    Check(SQLSetStmtAttrW(m_hstmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN(m_rowsetSize)), 0));
    Check(SQLSetStmtAttrW(m_hstmt, SQL_ATTR_ROWS_FETCHED_PTR, &m_rowsFetched, 0));
    for (size_t i = 0; i < m_columns.size(); ++i) {
        RowsetColumn& column = m_rowset[i];
        column.indicators.assign(size_t(m_rowsetSize), 0);
        const COdbcRowsetBinding binding = i < bindings.size() ? bindings[i] : COdbcRowsetBinding{};
        column.timestamp = binding.timestamp;
        if (column.timestamp) {
            column.timestamps.assign(size_t(m_rowsetSize), SQL_TIMESTAMP_STRUCT{});
            Check(SQLBindCol(m_hstmt, SQLUSMALLINT(i + 1), SQL_C_TYPE_TIMESTAMP, column.timestamps.data(),
                             sizeof(SQL_TIMESTAMP_STRUCT), column.indicators.data()));
        } else {
            // One more unit for the terminator: with a maximum of 50 and 20 rows the width is 51,
            // the buffer has 1020 units and row 3 starts at unit 153.
            column.width = binding.maxTextLength + 1;
            column.text.assign(size_t(column.width) * size_t(m_rowsetSize), 0);
            Check(SQLBindCol(m_hstmt, SQLUSMALLINT(i + 1), SQL_C_WCHAR, column.text.data(),
                             SQLLEN(column.width * sizeof(SQLWCHAR)), column.indicators.data()));
        }
    }
}

// The SQLite driver moves a prior rowset back by one row instead of by the rowset size, and
// fails relative moves; its absolute moves are right. On SQLite a scrollable statement
// therefore turns every move into an absolute one from the rowset start it keeps, with the
// ODBC rules for the edges. Returns the start to fetch, or 0 when the move leaves the result.
SQLLEN COdbcStatement::ScrolledRowsetStart(SQLSMALLINT orientation, SQLLEN offset)
{
    // Asked once per result and kept until CloseCursor, since each move needs the count to find
    // the end.
    if (m_resultRows < 0) {
        m_resultRows = 0;
        SQLGetDiagField(SQL_HANDLE_STMT, m_hstmt, 0, SQL_DIAG_CURSOR_ROW_COUNT, &m_resultRows, 0, nullptr);
    }
    const SQLLEN size = m_rowsetSize;
    // m_rowsetStart runs from 0, before the first row, to m_resultRows + 1, behind the last. With
    // 95 rows in sets of 20, LAST starts at 76 and PRIOR from there at 56; NEXT from 81 would be
    // 101, so the position becomes 96 and nothing is fetched, and PRIOR from 96 starts at 76
    // again.
    const SQLLEN afterEnd = m_resultRows + 1;
    SQLLEN start = 0;
    switch (orientation) {
    case SQL_FETCH_NEXT:
        start = m_rowsetStart <= 0 ? 1 : (m_rowsetStart >= afterEnd ? afterEnd : m_rowsetStart + size);
        break;
    case SQL_FETCH_PRIOR:
        if (m_rowsetStart >= afterEnd)
            start = qMax<SQLLEN>(1, m_resultRows - size + 1);
        else
            start = m_rowsetStart <= 1 ? 0 : qMax<SQLLEN>(1, m_rowsetStart - size);
        break;
    case SQL_FETCH_FIRST:
        start = 1;
        break;
    case SQL_FETCH_LAST:
        start = qMax<SQLLEN>(1, m_resultRows - size + 1);
        break;
    case SQL_FETCH_ABSOLUTE:
        // Negative offsets count from the end: with 95 rows, -1 is row 95 and -95 is row 1.
        start = offset >= 0 ? offset : m_resultRows + offset + 1;
        break;
    case SQL_FETCH_RELATIVE:
        start = m_rowsetStart + offset;
        break;
    default:
        start = m_rowsetStart;
        break;
    }
    // The position is kept even when the move leaves the result, so that the next move in the
    // other direction comes back in.
    if (start < 1 || m_resultRows == 0) {
        m_rowsetStart = 0;
        return 0;
    }
    if (start >= afterEnd) {
        m_rowsetStart = afterEnd;
        return 0;
    }
    m_rowsetStart = start;
    return start;
}

// Returns how many rows were read, which can be fewer than the rowset size at the end, and 0
// outside the result. Only rows below that number may be read with the Rowset methods; the buffers
// behind them are not from this fetch.
int COdbcStatement::FetchRowset(SQLSMALLINT orientation, SQLLEN offset)
{
    if (m_cursor == Cursor::Static && m_database.Kind() == DbmsKind::Sqlite) {
        offset = ScrolledRowsetStart(orientation, offset);
        if (offset == 0) {
            m_rowsFetched = 0;
            return 0;
        }
        orientation = SQL_FETCH_ABSOLUTE;
    }
    const SQLRETURN rc = SQLFetchScroll(m_hstmt, orientation, offset);
    if (rc == SQL_NO_DATA) {
        m_rowsFetched = 0;
        return 0;
    }
    Check(rc);
    return int(m_rowsFetched);
}

bool COdbcStatement::RowsetIsNull(int row, int column) const
{
    return m_rowset.at(size_t(column)).indicators.at(size_t(row)) == SQL_NULL_DATA;
}

// NULL gives a null QString; RowsetIsNull tells it from an empty text without relying on that.
// Both indexes count from 0, and at() throws for one outside the bound rowset.
QString COdbcStatement::RowsetText(int row, int column) const
{
    const RowsetColumn& c = m_rowset.at(size_t(column));
    const SQLLEN indicator = c.indicators.at(size_t(row));
    if (indicator == SQL_NULL_DATA)
        return QString();
    if (c.timestamp)
        return SqlTimestamp::FromStruct(c.timestamps[size_t(row)]).ToCanonicalText();
    const SQLWCHAR* text = c.text.data() + size_t(row) * size_t(c.width);
    qsizetype length;
    if (indicator == SQL_NO_TOTAL) {
        // The driver gave no length, so the text is measured up to its terminator, at most to the
        // end of this row's part of the buffer.
        length = 0;
        while (length < c.width - 1 && text[length] != 0)
            ++length;
    } else {
        // The indicator holds the length of the whole value even when the driver cut it. With a
        // maximum of 50, a value of 80 characters reads as its first 50.
        length = qMin<qsizetype>(indicator / qsizetype(sizeof(SQLWCHAR)), c.width - 1);
    }
    return FromSqlWChar(text, length);
}

// A column bound as text gives nullopt here just as NULL does, so the binding decides whether this
// method can be used.
std::optional<SqlTimestamp> COdbcStatement::RowsetTimestamp(int row, int column) const
{
    const RowsetColumn& c = m_rowset.at(size_t(column));
    if (!c.timestamp || c.indicators.at(size_t(row)) == SQL_NULL_DATA)
        return std::nullopt;
    return SqlTimestamp::FromStruct(c.timestamps[size_t(row)]);
}
