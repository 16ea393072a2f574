#pragma once

#include "framework/platform/db/SqlCodes.h"
#include "framework/platform/db/SqlValue.h"
#include "framework/platform/odbc/OdbcColumn.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// One statement of a database back-end, what COdbcStatement stands on: the ODBC driver manager's
// and the embedded SQLite library's each implement it with the behaviour COdbcStatement documents.
class CDbStatement
{
public:
    virtual ~CDbStatement() = default;

    virtual void SetQueryTimeout(int seconds) = 0;
    virtual void ExecDirect(const QString& sql) = 0;
    virtual void Prepare(const QString& sql) = 0;
    virtual void BindParameter(int number, const SqlValue& value) = 0;
    virtual void Execute() = 0;
    // Runs the prepared statement once for each row of values (columns values to a row, in
    // order); the parameters bound singly are cleared. On a failure failedRow is the index of the
    // row that failed (-1 when the back-end cannot tell) and the exception is raised. Returns the
    // rows changed, as the back-end counts them.
    virtual qint64 ExecuteBatch(const std::vector<SqlValue>& values, int columns, int& failedRow) = 0;
    virtual void CloseCursor() = 0;
    virtual qint64 RowCount() const = 0;

    virtual void Tables(const QString& table, const QString& tableType) = 0;
    virtual void Columns(const QString& table, const QString& column) = 0;
    virtual void PrimaryKeys(const QString& table) = 0;
    virtual void ForeignKeys(const QString& primaryKeyTable, const QString& foreignKeyTable) = 0;
    virtual void Statistics(const QString& table, bool uniqueOnly) = 0;

    virtual const std::vector<COdbcColumn>& ResultColumns() const = 0;

    virtual bool Fetch() = 0;
    virtual bool FetchScroll(FetchOrientation orientation, qint64 offset) = 0;
    virtual std::optional<QString> GetText(int column) = 0;
    virtual std::optional<qint64> GetLong(int column) = 0;
    virtual std::optional<double> GetDouble(int column) = 0;
    virtual std::optional<SqlTimestamp> GetTimestamp(int column) = 0;
    virtual std::optional<QByteArray> GetBinary(int column) = 0;

    virtual void BindRowset(int rowsetSize, const std::vector<COdbcRowsetBinding>& columns) = 0;
    virtual int FetchRowset(FetchOrientation orientation, qint64 offset) = 0;
    virtual int RowsFetched() const = 0;
    virtual bool RowsetIsNull(int row, int column) const = 0;
    virtual QString RowsetText(int row, int column) const = 0;
    // The value as an integer where its text is plain decimal digits (DecimalInteger), without
    // making the text; none for NULL and any other text.
    virtual std::optional<qint64> RowsetLong(int row, int column) const = 0;
    virtual std::optional<SqlTimestamp> RowsetTimestamp(int row, int column) const = 0;
};
