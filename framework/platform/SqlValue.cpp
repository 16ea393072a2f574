#include "framework/platform/SqlValue.h"

#include <QRegularExpression>

QString SqlTimestamp::ToCanonicalText() const
{
    QString text = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    const unsigned int millis = fraction / 1000000;
    if (millis != 0)
        text += QString::asprintf(".%03u", millis);
    return text;
}

std::optional<SqlTimestamp> SqlTimestamp::FromText(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.(\d{1,9}))?)?)?\s*$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    SqlTimestamp ts;
    ts.year = m.captured(1).toInt();
    ts.month = m.captured(2).toInt();
    ts.day = m.captured(3).toInt();
    ts.hour = m.captured(4).toInt();
    ts.minute = m.captured(5).toInt();
    ts.second = m.captured(6).toInt();
    const QString fraction = m.captured(7);
    if (!fraction.isEmpty())
        ts.fraction = (fraction + QString(9 - fraction.size(), QLatin1Char('0'))).toUInt();
    return ts;
}

SqlTimestamp SqlTimestamp::FromStruct(const SQL_TIMESTAMP_STRUCT& ts)
{
    return SqlTimestamp{
        ts.year, ts.month, ts.day, ts.hour, ts.minute, ts.second, static_cast<unsigned int>(ts.fraction)};
}

SQL_TIMESTAMP_STRUCT SqlTimestamp::ToStruct() const
{
    SQL_TIMESTAMP_STRUCT ts{};
    ts.year = static_cast<SQLSMALLINT>(year);
    ts.month = static_cast<SQLUSMALLINT>(month);
    ts.day = static_cast<SQLUSMALLINT>(day);
    ts.hour = static_cast<SQLUSMALLINT>(hour);
    ts.minute = static_cast<SQLUSMALLINT>(minute);
    ts.second = static_cast<SQLUSMALLINT>(second);
    ts.fraction = fraction;
    return ts;
}
