/*
 * Turns the framework's value types into bound SQL values and hands them to the base writer's Add.
 * A value that stands for NULL is routed through the SqlValue overload as an SqlNull that names
 * its SQL type.
 */
#include "framework/data/recordset/ZyrBulkWriter.h"

#include "framework/platform/values/OleCurrency.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/ZyrDateTimeExchange.h"
#include "framework/util/ZyrNumber.h"

CZyrBulkWriter& CZyrBulkWriter::operator<<(long value)
{
    // The marker has to be caught before widening: the qint64 overload, which int values also
    // take, writes every number as it stands.
    if (value == kPseudoNullLong)
        return *this << SqlNull{SqlType::Integer};
    return *this << qint64(value);
}

CZyrBulkWriter& CZyrBulkWriter::operator<<(qint64 value)
{
    Add(value);
    return *this;
}

CZyrBulkWriter& CZyrBulkWriter::operator<<(double value)
{
    if (value == kPseudoNullDouble)
        return *this << SqlNull{SqlType::Double};
    Add(value);
    return *this;
}

CZyrBulkWriter& CZyrBulkWriter::operator<<(const QString& text)
{
    if (text.isEmpty())
        return *this << SqlNull{SqlType::VarChar};
    Add(text);
    return *this;
}

CZyrBulkWriter& CZyrBulkWriter::operator<<(const CZyrDateTime& date)
{
    // The parts are taken once: the NULL marker is known by them, as IsNullDate knows it.
    static constexpr SqlTimestamp kNullMarker{9999, 12, 31, 0, 0, 0, 0};
    SqlTimestamp timestamp;
    // A date that can't be converted and the marker both end as NULL; 31.12.9999 at 08:00 differs
    // from the marker in its hour and is written as a real timestamp.
    if (!ZyrDateTimeToTimestamp(date, timestamp) || timestamp == kNullMarker)
        return *this << SqlNull{SqlType::TypeTimestamp};
    Add(timestamp);
    return *this;
}

CZyrBulkWriter& CZyrBulkWriter::operator<<(const CZyrNumber& number)
{
    if (number.IsEmpty())
        return *this << SqlNull{SqlType::Numeric};
    Add(number.GetText());
    return *this;
}

CZyrBulkWriter& CZyrBulkWriter::operator<<(const COleCurrency& money)
{
    if (money.GetStatus() != COleCurrency::valid)
        return *this << SqlNull{SqlType::Numeric};
    Add(money.Format());
    return *this;
}

CZyrBulkWriter& CZyrBulkWriter::operator<<(SqlValue value)
{
    Add(std::move(value));
    return *this;
}
