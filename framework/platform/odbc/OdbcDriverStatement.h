#pragma once

#include "framework/platform/db/DbCursor.h"
#include "framework/platform/db/DbStatement.h"

#include <memory>
#include <vector>

class COdbcDriverConnection;

// A statement handle of the ODBC driver manager. Statements pass through the escape translation
// of the connection's database kind and the driver always gets a writable copy of their text; on
// SQLite timestamps are bound as canonical text, NUMERIC(p,s) columns described from their
// declared type, and scrollable rowsets moved by absolute positions (see AbsoluteRowsetStart). On
// PostgreSQL a streamed SELECT reads its rows in parts through a cursor of the server, as psqlODBC
// would otherwise hold the whole result in memory.
class COdbcDriverStatement : public CDbStatement
{
public:
    COdbcDriverStatement(COdbcDriverConnection& connection, DbCursor cursor);
    ~COdbcDriverStatement() override;

    void SetQueryTimeout(int seconds) override;
    void ExecDirect(const QString& sql) override;
    void Prepare(const QString& sql) override;
    void BindParameter(int number, const SqlValue& value) override;
    void Execute() override;
    // On PostgreSQL the rows go as one parameter array (psqlODBC sends them together); on other
    // drivers, and for a batch whose column mixes value types, one execution per row.
    qint64 ExecuteBatch(const std::vector<SqlValue>& values, int columns, int& failedRow) override;
    void CloseCursor() override;
    qint64 RowCount() const override;

    void Tables(const QString& table, const QString& tableType) override;
    void Columns(const QString& table, const QString& column) override;
    void PrimaryKeys(const QString& table) override;
    void ForeignKeys(const QString& primaryKeyTable, const QString& foreignKeyTable) override;
    void Statistics(const QString& table, bool uniqueOnly) override;

    const std::vector<COdbcColumn>& ResultColumns() const override { return m_columns; }

    bool Fetch() override;
    bool FetchScroll(FetchOrientation orientation, qint64 offset) override;
    std::optional<QString> GetText(int column) override;
    std::optional<qint64> GetLong(int column) override;
    std::optional<double> GetDouble(int column) override;
    std::optional<SqlTimestamp> GetTimestamp(int column) override;
    std::optional<QByteArray> GetBinary(int column) override;

    void BindRowset(int rowsetSize, const std::vector<COdbcRowsetBinding>& columns) override;
    int FetchRowset(FetchOrientation orientation, qint64 offset) override;
    int RowsFetched() const override { return int(m_rowsFetched); }
    bool RowsetIsNull(int row, int column) const override;
    QString RowsetText(int row, int column) const override;
    std::optional<qint64> RowsetLong(int row, int column) const override;
    std::optional<SqlTimestamp> RowsetTimestamp(int row, int column) const override;

private:
    struct Parameter;
    struct ParameterColumn;
    struct RowsetColumn;

    void Check(short rc) const;
    qint64 ExecuteRows(const std::vector<SqlValue>& values, int columns, int& failedRow);
    // Nothing when a column's values are of different types, which one array cannot bind.
    std::optional<qint64> ExecuteArray(const std::vector<SqlValue>& values, int columns, int& failedRow);
    void DescribeResult();
    void ApplyDeclaredSqliteType(int column, COdbcColumn& description) const;
    void UnbindRowset();
    void RunText(const QString& sql);
    // The next part of a streamed result in the driver's hands; false at its end, where the
    // server's cursor is closed.
    bool FetchNextPart();
    void CloseServerCursor();
    std::vector<char16_t> StatementText(const QString& sql);
    qint64 AbsoluteRowsetStart(FetchOrientation orientation, qint64 offset);

    COdbcDriverConnection& m_connection;
    bool m_bScrollable;
    bool m_bStreamed; // read in parts (PostgreSQL only)
    void* m_hstmt = nullptr;
    std::vector<COdbcColumn> m_columns;
    // The text of the last statement, which spells the result's names as they were declared.
    QString m_strStatement;
    std::vector<std::unique_ptr<Parameter>> m_parameters; // parameter n at n - 1
    std::vector<RowsetColumn> m_rowset;
    quint64 m_rowsFetched = 0;
    int m_rowsetSize = 0;
    // Scrolling by hand (see AbsoluteRowsetStart): the first row of the current rowset,
    // 0 before the start, and the result's row count (-1 until known).
    qint64 m_rowsetStart = 0;
    qint64 m_resultRows = -1;
    // A streamed result: the server's cursor (empty when none), the rows the driver's part was
    // asked for (0 before the first part) and the rows read of it.
    QString m_strServerCursor;
    qint64 m_partRows = 0;
    qint64 m_partRowsRead = 0;
};
