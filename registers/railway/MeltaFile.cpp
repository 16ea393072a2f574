/*
 * Writes the exchange's text files in Windows-1250 and provides the date and key helpers for them.
 * Create must succeed before anything is written. Both ways of reading a date end in
 * MeltaValidDate, which alone decides what counts as a date.
 */
#include "registers/railway/MeltaFile.h"

#include "framework/platform/values/Cp1250.h"

#include <QRegularExpression>

bool CMeltaFile::Create()
{
    return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool CMeltaFile::Write(const QString& text)
{
    const QByteArray bytes = Cp1250::Encode(text);
    // Compares encoded bytes, not characters, so a partial write also counts as failure.
    return m_file.write(bytes) == bytes.size();
}

std::optional<QDate> MeltaDisplayDate(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d+)\\.\\s*(\\d+)\\.\\s*(\\d+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // A number too large for int converts to 0, which the range check then refuses.
    return MeltaValidDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

std::optional<QDate> MeltaValidDate(int day, int month, int year)
{
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    // Catches what the ranges let through, such as 30 February.
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<int> MeltaDaysBetween(const QString& from, const QString& to)
{
    const std::optional<QDate> start = MeltaDisplayDate(from);
    const std::optional<QDate> end = MeltaDisplayDate(to);
    if (!start || !end)
        return std::nullopt;
    // Negative when the end precedes the start, 0 for equal dates; 1.1.2024 to 1.3.2024 gives 60.
    return int(start->daysTo(*end));
}

QString MeltaDateText(const QDate& date)
{
    // Zero padding keeps the width at eight: 5 March 2024 becomes 05032024.
    return QStringLiteral("%1%2%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString MeltaPointKey(const QString& kodSpravy, const QString& ideDopravny, const QString& kodObvodu)
{
    return QStringLiteral("00") + kodSpravy + ideDopravny + kodObvodu;
}
