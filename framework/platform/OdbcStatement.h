#pragma once

#include "framework/platform/SqlValue.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <sql.h>
#include <sqlext.h>
#include <vector>

class CDatabase;

// How one result column is read in rowsets: as a timestamp structure, or as text of at most
// maxTextLength characters.
struct COdbcRowsetBinding
{
    bool timestamp = false;
    int maxTextLength = 256;
};

// One result column as the driver describes it. The SQL type is reported with the codes the
// framework compares with: dates, times and timestamps as the ODBC 2 codes 9, 10 and 11, and
// Unicode text types as their character counterparts (1, 12, -1), and FLOAT as DOUBLE (8). On
// SQLite a column declared NUMERIC(p,s) is reported as NUMERIC with its precision and scale (the
// driver says DOUBLE and drops the scale).
struct COdbcColumn
{
    QString name;
    SQLSMALLINT sqlType = 0;
    SQLULEN size = 0;
    SQLSMALLINT decimals = 0;
    bool nullable = true;

    bool IsTimestamp() const { return sqlType == 9 || sqlType == 10 || sqlType == 11; }
    bool IsBinary() const { return sqlType == SQL_BINARY || sqlType == SQL_VARBINARY || sqlType == SQL_LONGVARBINARY; }
};

// One statement on a connection: direct or prepared execution with bound parameters,
// catalog calls, and reading the result row by row (values by column) or in rowsets
// (all columns bound as text or timestamps, as list views and exports read them).
class COdbcStatement
{
public:
    enum class Cursor
    {
        ForwardOnly,
        Static, // scrollable: FetchScroll and prior rowsets
    };

    explicit COdbcStatement(CDatabase& database, Cursor cursor = Cursor::ForwardOnly);
    ~COdbcStatement();
    COdbcStatement(const COdbcStatement&) = delete;
    COdbcStatement& operator=(const COdbcStatement&) = delete;

    CDatabase& Database() const { return m_database; }
    void SetQueryTimeout(int seconds);

    // Statements pass through the escape translation of the connection's database kind.
    void ExecDirect(const QString& sql);
    void Prepare(const QString& sql);
    // Parameters count from 1; a value stays bound for later executions until rebound.
    void BindParameter(int number, const SqlValue& value);
    void Execute();
    // Closes the cursor so that the statement can run again; parameters stay bound.
    void CloseCursor();
    // Rows changed by the last INSERT, UPDATE or DELETE.
    qint64 RowCount() const;

    // Catalog calls; an empty name means "all". Each leaves a result to read.
    void Tables(const QString& table = QString(), const QString& tableType = QString());
    void Columns(const QString& table, const QString& column = QString());
    void PrimaryKeys(const QString& table);
    void ForeignKeys(const QString& primaryKeyTable, const QString& foreignKeyTable);
    void Statistics(const QString& table, bool uniqueOnly);

    int ColumnCount() const { return int(m_columns.size()); }
    const COdbcColumn& Column(int index) const { return m_columns.at(size_t(index)); }
    // Index of the result column with the name, compared case-insensitively (PostgreSQL
    // folds unquoted names to lower case); -1 when there is none.
    int FindColumn(const QString& name) const;

    // Row-by-row reading. Fetch moves to the next row; false at the end.
    bool Fetch();
    bool FetchScroll(SQLSMALLINT orientation, SQLLEN offset = 0);
    // Values of the current row (each column read once, in any order); nullopt for NULL.
    // Timestamps read as text give the canonical form "YYYY-MM-DD HH:MM:SS".
    std::optional<QString> GetText(int column);
    std::optional<qint64> GetLong(int column);
    std::optional<double> GetDouble(int column);
    std::optional<SqlTimestamp> GetTimestamp(int column);
    // Long binary read in chunks, of any length.
    std::optional<QByteArray> GetBinary(int column);

    // Rowset reading: binds every column (timestamps as timestamps, everything else as text
    // of at most maxTextLength characters) and fetches rowsetSize rows per call.
    void BindRowset(int rowsetSize, int maxTextLength = 256);
    // The same with each column's binding given (one entry per result column).
    void BindRowset(int rowsetSize, const std::vector<COdbcRowsetBinding>& columns);
    // Returns the number of rows fetched into the rowset; 0 past the end.
    int FetchRowset(SQLSMALLINT orientation = SQL_FETCH_NEXT, SQLLEN offset = 0);
    int RowsFetched() const { return int(m_rowsFetched); }
    bool RowsetIsNull(int row, int column) const;
    QString RowsetText(int row, int column) const;
    std::optional<SqlTimestamp> RowsetTimestamp(int row, int column) const;

    SQLHSTMT Handle() const { return m_hstmt; }

private:
    friend class CDatabase;
    struct Parameter;
    struct RowsetColumn;

    void Allocate();
    void Free(); // the connection is closing: the handle goes with it
    void Check(SQLRETURN rc) const;
    void DescribeResult();
    void ApplyDeclaredSqliteType(int column, COdbcColumn& description) const;
    void UnbindRowset();
    std::vector<SQLWCHAR> StatementText(const QString& sql) const;
    SQLLEN ScrolledRowsetStart(SQLSMALLINT orientation, SQLLEN offset);

    CDatabase& m_database;
    Cursor m_cursor;
    SQLHSTMT m_hstmt = SQL_NULL_HSTMT;
    std::vector<COdbcColumn> m_columns;
    std::map<int, std::unique_ptr<Parameter>> m_parameters;
    std::vector<RowsetColumn> m_rowset;
    SQLULEN m_rowsFetched = 0;
    int m_rowsetSize = 0;
    // Scrolling by hand (see ScrolledRowsetStart): the first row of the current rowset,
    // 0 before the start, and the result's row count (-1 until known).
    SQLLEN m_rowsetStart = 0;
    SQLLEN m_resultRows = -1;
};
