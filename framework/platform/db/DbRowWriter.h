#pragma once

#include "framework/platform/db/SqlValue.h"

#include <QString>
#include <QStringList>
#include <vector>

class CDatabase;

// Writes rows of one table through one prepared statement of the connection: an INSERT of the
// columns, or an UPDATE of the columns in the row whose key column holds the row's last value and
// that meets the further conditions (their parameters bound after the key, in order).
// Values are always bound, never written into the statement's text; rows go in batches within the
// transaction that is open. A failure raises the database's exception, its text naming the table
// and the row (counted from 1 over the writer's rows), and drops the rows not yet sent.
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
    // A batch sent as one literal ends once its values fill about this many bytes of it: rows of
    // pictures must not hold megabytes in flight.
    static constexpr size_t kMaxLiteralBytes = size_t(1) << 21;

    CDbRowWriter(CDatabase& database, const QString& table, const QStringList& columns, Mode mode = Mode::Insert,
                 const QString& keyColumn = QString(), int batchRows = kBatchRows,
                 const QStringList& conditions = QStringList());
    CDbRowWriter(const CDbRowWriter&) = delete;
    CDbRowWriter& operator=(const CDbRowWriter&) = delete;

    // The next value of the row being built.
    void Add(SqlValue value) { m_values.push_back(std::move(value)); }
    // Ends the row (it must have a value for each parameter) and sends the batch once it is full.
    void EndRow();
    // Sends the rows not yet sent; returns how many rows the database reports changed by them.
    qint64 Flush();

    const QString& Table() const { return m_strTable; }
    // Rows sent to the database so far.
    qint64 RowsSent() const { return m_nRowsSent; }

private:
    // PostgreSQL: psqlODBC sends the rows of a parameter array one by one, so a batch of an INSERT
    // goes as one INSERT of all its rows.
    qint64 InsertAsOneStatement(qint64 rows, int& failedRow);
    // The table's columns in the order of its row type, read once.
    void ReadRecordPlaces();

    CDatabase& m_database;
    Mode m_mode;
    QString m_strTable;
    QStringList m_columns;
    QString m_strSql;
    int m_nParameters;
    // PostgreSQL's inserts: the batch goes as one statement of one parameter.
    bool m_bOneStatement;
    int m_nBatchRows;
    std::vector<SqlValue> m_values;
    // For each field of the table's row type, the writer's column that fills it, -1 for none.
    std::vector<int> m_recordPlaces;
    qint64 m_nRowsSent = 0;
    // The longest literal of a batch so far, reserved for the next.
    size_t m_nLiteralSize = 0;
    // The bytes of texts and binary values of the batch that waits, as its literal will hold them.
    size_t m_nBatchBytes = 0;
};
