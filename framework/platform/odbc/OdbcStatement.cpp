/*
 * Forwards statement work to the back-end object that the connection creates, adding the
 * database's notes and the test fault hooks on the way. The statement registers with its database,
 * which can release the back-end part while this object lives on. Nearly every call goes through
 * one accessor that throws once that has happened. The text of the last statement is kept so that
 * faults can be matched on execution and on each fetch. Results are read after a statement or
 * catalog call, either by row or by bound rowset.
 */
#include "framework/platform/odbc/OdbcStatement.h"

#include "framework/platform/db/Database.h"
#include "framework/platform/db/DbConnection.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/platform/db/DbStatement.h"

// The database must outlive this object, because only a reference is kept.
COdbcStatement::COdbcStatement(CDatabase& database, Cursor cursor)
    : m_database(database), m_pStatement(database.Connection().NewStatement(cursor))
{
    m_database.Attach(this);
    SetQueryTimeout(m_database.GetQueryTimeout());
}

COdbcStatement::~COdbcStatement()
{
    // A null pointer means the database has already released this statement through Free, so
    // Detach is called only while it is still attached.
    if (m_pStatement) {
        m_pStatement.reset();
        m_database.Detach(this);
    }
}

void COdbcStatement::Free()
{
    m_pStatement.reset();
}

CDbStatement& COdbcStatement::Statement() const
{
    // The single check for a closed connection: it turns a released back-end into SQLSTATE 08003
    // instead of a null dereference.
    if (!m_pStatement)
        throw CDBException(SqlReturn::Error, QStringLiteral("08003"), 0, QStringLiteral("Databáze není otevřena."));
    return *m_pStatement;
}

void COdbcStatement::SetQueryTimeout(int seconds)
{
    Statement().SetQueryTimeout(seconds);
}

void COdbcStatement::ExecDirect(const QString& sql)
{
    // Stored before running, so later fetches are matched against this text.
    m_strStatement = sql;
    m_database.NoteStatement(sql);
    CDbFaultInjection::OnStatement(sql);
    Statement().ExecDirect(sql);
}

void COdbcStatement::Prepare(const QString& sql)
{
    m_database.NoteStatement(sql);
    Statement().Prepare(sql);
    // Stored only once the back-end has accepted it; a failed prepare leaves the earlier text in
    // place.
    m_strStatement = sql;
}

void COdbcStatement::BindParameter(int number, const SqlValue& value)
{
    Statement().BindParameter(number, value);
}

void COdbcStatement::Execute()
{
    // The statement was noted when it was prepared, so repeated executions do not note it again.
    CDbFaultInjection::OnStatement(m_strStatement);
    Statement().Execute();
}

qint64 COdbcStatement::ExecuteBatch(const std::vector<SqlValue>& values, int columns, int& failedRow, int rowsPerSet)
{
    failedRow = -1;
    // With 12 values, 6 columns and 3 rows per set there are 2 sets, hence 6 rows. The division
    // comes first, so an incomplete last set adds no rows, and a column count of zero or less
    // gives none.
    const size_t rows = columns > 0 ? values.size() / size_t(columns) * size_t(rowsPerSet) : 0;
    // An injected fault fails its row: the sets before it are written, as a database would.
    for (size_t row = 0; row < rows; ++row) {
        try {
            CDbFaultInjection::OnStatement(m_strStatement);
        } catch (const CDBException&) {
            // Continuing that example, a fault at row 4 gives 4 / 3 = 1 whole set before it, so
            // the first 6 values are run and failedRow becomes 4. A fault at rows 0 to 2 runs
            // nothing.
            if (const size_t sets = row / size_t(rowsPerSet); sets > 0) {
                const std::vector<SqlValue> before(values.begin(), values.begin() + std::ptrdiff_t(sets) * columns);
                Statement().ExecuteBatch(before, columns, failedRow);
            }
            failedRow = int(row);
            throw;
        }
    }
    // If the back-end itself fails, its index is a row index only when each set holds one row.
    try {
        return Statement().ExecuteBatch(values, columns, failedRow);
    } catch (const CDBException&) {
        // The back-end names a set, which does not tell the row within it.
        if (rowsPerSet > 1)
            failedRow = -1;
        throw;
    }
}

void COdbcStatement::CloseCursor()
{
    // Closing a cursor after the connection has gone does nothing, so cleanup code need not check
    // first.
    if (m_pStatement)
        m_pStatement->CloseCursor();
}

qint64 COdbcStatement::RowCount() const
{
    return Statement().RowCount();
}

void COdbcStatement::Tables(const QString& table, const QString& tableType)
{
    Statement().Tables(table, tableType);
}

void COdbcStatement::Columns(const QString& table, const QString& column)
{
    Statement().Columns(table, column);
}

void COdbcStatement::PrimaryKeys(const QString& table)
{
    Statement().PrimaryKeys(table);
}

void COdbcStatement::ForeignKeys(const QString& primaryKeyTable, const QString& foreignKeyTable)
{
    Statement().ForeignKeys(primaryKeyTable, foreignKeyTable);
}

void COdbcStatement::Statistics(const QString& table, bool uniqueOnly)
{
    Statement().Statistics(table, uniqueOnly);
}

int COdbcStatement::ColumnCount() const
{
    // Gives 0 instead of throwing when detached, so FindColumn then finds nothing and returns -1.
    return m_pStatement ? int(m_pStatement->ResultColumns().size()) : 0;
}

const COdbcColumn& COdbcStatement::Column(int index) const
{
    return Statement().ResultColumns().at(size_t(index));
}

int COdbcStatement::FindColumn(const QString& name) const
{
    for (int i = 0; i < ColumnCount(); ++i) {
        if (Column(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool COdbcStatement::Fetch()
{
    // The hook runs before the back-end moves, so an injected fault leaves the cursor where it
    // was.
    CDbFaultInjection::OnFetch(m_strStatement);
    return Statement().Fetch();
}

bool COdbcStatement::FetchScroll(FetchOrientation orientation, qint64 offset)
{
    CDbFaultInjection::OnFetch(m_strStatement);
    return Statement().FetchScroll(orientation, offset);
}

std::optional<QString> COdbcStatement::GetText(int column)
{
    return Statement().GetText(column);
}

std::optional<qint64> COdbcStatement::GetLong(int column)
{
    return Statement().GetLong(column);
}

std::optional<double> COdbcStatement::GetDouble(int column)
{
    return Statement().GetDouble(column);
}

std::optional<SqlTimestamp> COdbcStatement::GetTimestamp(int column)
{
    return Statement().GetTimestamp(column);
}

std::optional<QByteArray> COdbcStatement::GetBinary(int column)
{
    return Statement().GetBinary(column);
}

void COdbcStatement::BindRowset(int rowsetSize, int maxTextLength)
{
    std::vector<COdbcRowsetBinding> bindings;
    // Needs the result columns, so a statement or catalog call must have produced a result first.
    // On a detached statement the list stays empty and the other overload throws.
    for (int i = 0; i < ColumnCount(); ++i)
        bindings.push_back(COdbcRowsetBinding{Column(i).IsTimestamp(), maxTextLength});
    BindRowset(rowsetSize, bindings);
}

void COdbcStatement::BindRowset(int rowsetSize, const std::vector<COdbcRowsetBinding>& columns)
{
    Statement().BindRowset(rowsetSize, columns);
}

int COdbcStatement::FetchRowset(FetchOrientation orientation, qint64 offset)
{
    CDbFaultInjection::OnFetch(m_strStatement);
    return Statement().FetchRowset(orientation, offset);
}

int COdbcStatement::RowsFetched() const
{
    return Statement().RowsFetched();
}

bool COdbcStatement::RowsetIsNull(int row, int column) const
{
    // Row and column go to the back-end unchecked; RowsFetched tells how many rows the rowset
    // holds.
    return Statement().RowsetIsNull(row, column);
}

QString COdbcStatement::RowsetText(int row, int column) const
{
    return Statement().RowsetText(row, column);
}

std::optional<qint64> COdbcStatement::RowsetLong(int row, int column) const
{
    return Statement().RowsetLong(row, column);
}

std::optional<SqlTimestamp> COdbcStatement::RowsetTimestamp(int row, int column) const
{
    return Statement().RowsetTimestamp(row, column);
}
