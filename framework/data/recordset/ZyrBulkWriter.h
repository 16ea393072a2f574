#pragma once

#include "framework/platform/db/DbRowWriter.h"

class CZyrDateTime;
class CZyrNumber;
class COleCurrency;

// The framework's road for writing many rows of one table, which commands, imports and the
// recordset's own saving share: rows of the framework's value types, bound and never pasted into
// SQL text, sent in batches through one prepared statement inside the open transaction. The
// framework's NULL conventions hold: the pseudo-null long, the empty text, the NULL date (and a date
// that is not valid), an empty number and a money value that is not valid are written as NULL.
class CZyrBulkWriter : public CDbRowWriter
{
public:
    using CDbRowWriter::CDbRowWriter;

    CZyrBulkWriter& operator<<(long value);
    CZyrBulkWriter& operator<<(int value) { return *this << qint64(value); }
    CZyrBulkWriter& operator<<(qint64 value);
    CZyrBulkWriter& operator<<(double value);
    CZyrBulkWriter& operator<<(const QString& text);
    CZyrBulkWriter& operator<<(const CZyrDateTime& date);
    // A decimal at its number of decimals.
    CZyrBulkWriter& operator<<(const CZyrNumber& number);
    // Money with its four decimals, exact.
    CZyrBulkWriter& operator<<(const COleCurrency& money);
    // A value bound as it stands: a NULL of the column's SQL type, or an empty text that is to
    // stay an empty text.
    CZyrBulkWriter& operator<<(SqlValue value);
};
