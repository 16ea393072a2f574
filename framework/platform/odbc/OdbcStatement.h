#pragma once

#include "framework/platform/db/DbCursor.h"
#include "framework/platform/db/SqlCodes.h"
#include "framework/platform/db/SqlValue.h"
#include "framework/platform/odbc/OdbcColumn.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class CDatabase;
class CDbStatement;

// One statement on a connection: direct or prepared execution with bound parameters,
// catalog calls, and reading the result row by row (values by column) or in rowsets
// (all columns bound as text or timestamps, as list views and exports read them). It runs on
// the back-end of its connection; when the connection closes, the statement is detached and
// every further call throws.
class COdbcStatement
{
public:
    using Cursor = DbCursor;

    explicit COdbcStatement(CDatabase& database, Cursor cursor = Cursor::ForwardOnly);
    ~COdbcStatement();
    COdbcStatement(const COdbcStatement&) = delete;
    COdbcStatement& operator=(const COdbcStatement&) = delete;

    CDatabase& Database() const { return m_database; }
    // False once the connection has closed.
    bool IsAttached() const { return m_pStatement != nullptr; }
    void SetQueryTimeout(int seconds);

    // Statements pass through the escape translation of the connection's database kind; a test's
    // injected fault (CDbFaultInjection) fails them, or a fetch of their rows, before they reach the back-end.
    void ExecDirect(const QString& sql);
    void Prepare(const QString& sql);
    // Parameters count from 1; a value stays bound for later executions until rebound.
    void BindParameter(int number, const SqlValue& value);
    void Execute();
    // Runs the prepared statement for each set of values, columns values to a set, in one call to
    // the back-end where it takes parameter arrays. A set may hold rowsPerSet rows of a statement
    // that writes several (a multi-row INSERT); a test's injected fault counts every row as one
    // statement. Rows before a failing one may stay written until the transaction is rolled back;
    // failedRow is the failing row's index, -1 when the back-end cannot tell. The parameters bound
    // singly are cleared. Returns the rows changed, as the back-end counts them.
    qint64 ExecuteBatch(const std::vector<SqlValue>& values, int columns, int& failedRow, int rowsPerSet = 1);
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

    int ColumnCount() const;
    const COdbcColumn& Column(int index) const;
    // Index of the result column with the name, compared case-insensitively (PostgreSQL
    // folds unquoted names to lower case); -1 when there is none.
    int FindColumn(const QString& name) const;

    // Row-by-row reading. Fetch moves to the next row; false at the end.
    bool Fetch();
    bool FetchScroll(FetchOrientation orientation, qint64 offset = 0);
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
    int FetchRowset(FetchOrientation orientation = FetchOrientation::Next, qint64 offset = 0);
    int RowsFetched() const;
    bool RowsetIsNull(int row, int column) const;
    QString RowsetText(int row, int column) const;
    std::optional<qint64> RowsetLong(int row, int column) const;
    std::optional<SqlTimestamp> RowsetTimestamp(int row, int column) const;

private:
    friend class CDatabase;
    CDbStatement& Statement() const;
    void Free(); // the connection is closing: the back-end statement goes with it

    CDatabase& m_database;
    std::unique_ptr<CDbStatement> m_pStatement;
    QString m_strStatement; // the text run last, which an injected fault of a test is matched against
};
