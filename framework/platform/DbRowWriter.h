#pragma once

#include "framework/platform/OdbcStatement.h"
#include "framework/platform/SqlValue.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class CDatabase;
class CDBException;

// Writes rows of one table through one prepared statement of the connection: an INSERT of the
// columns, or an UPDATE of the columns in the row whose key column holds the row's last value.
// Values are always bound, never written into the statement's text; rows go in batches within the
// transaction that is open. A failure raises the database's exception, its text naming the table
// and the row (counted from 1 over the writer's rows), and drops the rows not yet sent. On
// PostgreSQL a full batch of an INSERT runs in the background while the next one is built: its
// failure is raised by the writer's next batch or Flush, which the caller must reach.
class CDbRowWriter
{
public:
    enum class Mode
    {
        Insert,
        Update,
    };
    static constexpr int kBatchRows = 500;
    static constexpr int kMaxStatementParameters = 4096;

    CDbRowWriter(CDatabase& database, const QString& table, const QStringList& columns, Mode mode = Mode::Insert,
                 const QString& keyColumn = QString(), int batchRows = kBatchRows);
    ~CDbRowWriter();
    CDbRowWriter(const CDbRowWriter&) = delete;
    CDbRowWriter& operator=(const CDbRowWriter&) = delete;

    // The next value of the row being built.
    void Add(SqlValue value) { m_values.push_back(std::move(value)); }
    // Ends the row (it must have a value for each parameter) and sends the batch once it is full.
    void EndRow();
    // Sends the rows not yet sent and waits for every batch; returns how many rows the database
    // reports changed by those rows.
    qint64 Flush();

    const QString& Table() const { return m_strTable; }
    // Rows sent to the database so far.
    qint64 RowsSent() const { return m_nRowsSent; }

private:
    // A batch running in the background, with its rows for naming the one that fails.
    struct CPending
    {
        std::shared_ptr<COdbcStatement::CBackgroundOutcome> outcome;
        std::vector<SqlValue> values;
        qint64 firstRow = 0;
        qint64 rows = 0;
    };

    // Waits for the batch in the background first; overlap lets this one run in the background.
    qint64 Send(bool overlap);
    CDBException Failure(const CDBException& e, qint64 firstRow, qint64 rows, int failedRow) const;
    QString JsonInsert() const;
    QString RowsAsJson();
    qint64 InsertAsOneStatement(qint64 rows, int& failedRow);
    void SendInBackground(qint64 rows, int& failedRow);
    void TakePending();
    void RetryRowByRow(const std::vector<SqlValue>& values, int& failedRow);

    CDatabase& m_database;
    Mode m_mode;
    QString m_strTable;
    QStringList m_columns;
    QString m_strSql;
    int m_nParameters;
    int m_nBatchRows;
    std::vector<SqlValue> m_values;
    // The columns' names in the rows of a PostgreSQL insert batch, as "\"name\":".
    QStringList m_jsonKeys;
    std::optional<CPending> m_pending;
    qint64 m_nRowsSent = 0;
};
