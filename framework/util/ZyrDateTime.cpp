/*
 * Builds, compares, parses and prints date-time values on top of COleDateTime. Questions about the
 * calendar date go through GetParts, which yields six real parts or six times -1, so an invalid
 * value shows itself in its parts. The parsers read into a temporary object first and change this
 * value afterwards, the part parsers by rebuilding it with SetDateTime from new and kept parts.
 * The text methods either take the OLE text and adjust it, or join zero-padded parts in a fixed
 * layout that does not depend on the locale.
 */
#include "framework/util/ZyrDateTime.h"

#include "framework/util/DateTimeText.h"
#include "framework/util/SystemFunctions.h"

#include <ctime>
#include <exception>

namespace {

// A part of the value zero-padded to the width; empty for the -1 of a value that is not valid.
QString Padded(int value, int width)
{
    // The width is a minimum: 5 with width 2 gives "05", while a longer number is not cut.
    return value < 0 ? QString() : QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Three parts joined by the separator; empty when the parts are (a value that is not valid).
QString Joined(const QString& first, const QString& second, const QString& third, const QString& separator)
{
    // Testing the first part is enough, because the parts of one value are either all real or all
    // -1.
    return first.isEmpty() ? QString() : first + separator + second + separator + third;
}

// The day of 9999-12-31 as the variant time counts it.
constexpr double kLastDay = 2958465.0;

// Strictly before, so equal dates give false; callers negate it to get a comparison that includes
// the bound.
bool PartsBefore(int y1, int m1, int d1, int y2, int m2, int d2)
{
    if (y1 != y2)
        return y1 < y2;
    if (m1 != m2)
        return m1 < m2;
    return d1 < d2;
}

} // namespace

CZyrDateTime::CZyrDateTime(int year, int month, int day, int hour, int minute, int second)
    : COleDateTime(year, month, day, hour, minute, second)
{
}

CZyrDateTime::CZyrDateTime(int year, int month, int day) : COleDateTime(year, month, day, 0, 0, 0) {}

CZyrDateTime CZyrDateTime::NullDate()
{
    // Every date field that is emptied takes it: worked out once.
    static const CZyrDateTime null(9999, 12, 31, 0, 0, 0);
    return null;
}

void CZyrDateTime::GetParts(short& year, short& month, short& day, short& hour, short& minute, short& second) const
{
    SYSTEMTIME time;
    if (!GetAsSystemTime(time)) {
        // No real part is -1, so a caller can recognise an invalid value by the year alone.
        year = month = day = hour = minute = second = -1;
        return;
    }
    year = static_cast<short>(time.wYear);
    month = static_cast<short>(time.wMonth);
    day = static_cast<short>(time.wDay);
    hour = static_cast<short>(time.wHour);
    minute = static_cast<short>(time.wMinute);
    second = static_cast<short>(time.wSecond);
}

bool CZyrDateTime::IsNullDate() const
{
    // The null date itself, and a time a day or more before it however its seconds round, are
    // told apart without working out their parts.
    if (GetStatus() == valid && DATE(*this) == kLastDay)
        return true;
    if (GetStatus() == valid && DATE(*this) < kLastDay - 1.0)
        return false;
    // Values from 2958464.0 upwards other than the marker itself, and invalid ones, are decided by
    // their parts; the -1 of an invalid value fails the first comparison.
    short y, mo, d, h, mi, s;
    GetParts(y, mo, d, h, mi, s);
    return y == 9999 && mo == 12 && d == 31 && h == 0 && mi == 0 && s == 0;
}

bool CZyrDateTime::IsMaxDate() const
{
    short y, mo, d, h, mi, s;
    GetParts(y, mo, d, h, mi, s);
    return y == 9999 && mo == 12 && d == 31;
}

bool CZyrDateTime::IsTimeZero() const
{
    short y, mo, d, h, mi, s;
    GetParts(y, mo, d, h, mi, s);
    return y != -1 && h == 0 && mi == 0 && s == 0;
}

bool CZyrDateTime::IsDateBetween(const COleDateTime& from, const COleDateTime& to) const
{
    short y, mo, d, h, mi, s;
    GetParts(y, mo, d, h, mi, s);
    short fy, fmo, fd, ty, tmo, td;
    // The time variables are reused as a place for parts that are not compared. An invalid bound
    // has the parts -1, which sort before real dates: as the lower bound it admits any date, as
    // the upper one it excludes every valid date.
    CZyrDateTime(from).GetParts(fy, fmo, fd, h, mi, s);
    CZyrDateTime(to).GetParts(ty, tmo, td, h, mi, s);
    return !PartsBefore(y, mo, d, fy, fmo, fd) && !PartsBefore(ty, tmo, td, y, mo, d);
}

int CZyrDateTime::FullYearsUntil(const COleDateTime& end) const
{
    short y1, m1, d1, y2, m2, d2, h, mi, s;
    GetParts(y1, m1, d1, h, mi, s);
    CZyrDateTime(end).GetParts(y2, m2, d2, h, mi, s);
    // Also covers an invalid end date, whose year is -1.
    if (y2 <= y1)
        return 0;
    // True on the anniversary itself as well, since the end day is not counted. From 15.3.2000 to
    // 15.3.2020 the result is 20 - 1 = 19, to 16.3.2020 it is 20. The zeros fill the unused third
    // place of the comparison.
    const bool anniversaryNotReached = !PartsBefore(m1, d1, 0, m2, d2, 0);
    return y2 - y1 - (anniversaryNotReached ? 1 : 0);
}

void CZyrDateTime::SetToday()
{
    std::tm now{};
    GetCurrentLocalTm(now);
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    SetDateTime(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, 0, 0, 0);
}

void CZyrDateTime::SetNow()
{
    std::tm now{};
    GetCurrentLocalTm(now);
    // Date and time come from one reading of the clock, so they cannot fall on different sides of
    // midnight.
    SetDateTime(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
}

bool CZyrDateTime::ParseText(const QString& text, bool dateOnly, bool timeOnly)
{
    if (dateOnly)
        return ParseDatePart(text);
    if (timeOnly)
        return ParseTimePart(text);
    COleDateTime parsed;
    const bool ok = parsed.ParseDateTime(text);
    // Assigning the parsed object as a whole would go through the converting constructor and reset
    // the hide-seconds switch to 0, so just the date and the status are taken over.
    m_dt = parsed.m_dt;
    m_status = ok ? valid : invalid;
    return ok;
}

bool CZyrDateTime::ParseDatePart(const QString& text)
{
    COleDateTime parsed;
    if (!parsed.ParseDateTime(text))
        return false;
    // The NULL marker is an empty field, so its time is not something the user entered; the new
    // date starts at midnight.
    const bool keepMidnight = IsNullDate();
    SetDateTime(parsed.GetYear(), parsed.GetMonth(), parsed.GetDay(), keepMidnight ? 0 : GetHour(),
                keepMidnight ? 0 : GetMinute(), keepMidnight ? 0 : GetSecond());
    return true;
}

bool CZyrDateTime::ParseTimePart(const QString& text)
{
    COleDateTime parsed;
    if (!parsed.ParseDateTime(text))
        return false;
    // 30.12.1899 is day zero of the OLE date, so the stored number is then just the fraction of
    // the day: 06:00 is 0.25.
    const bool timeOnly = IsNullDate();
    SetDateTime(timeOnly ? 1899 : GetYear(), timeOnly ? 12 : GetMonth(), timeOnly ? 30 : GetDay(), parsed.GetHour(),
                parsed.GetMinute(), parsed.GetSecond());
    return true;
}

bool CZyrDateTime::ParseLocaleText(const QString& text)
{
    if (text.isEmpty())
        return false;
    std::tm parts{};
    try {
        // The reader reports unreadable text by an exception, which becomes false here before the
        // value has been touched.
        StringToDateTimeDefault(text.toStdString(), parts);
    } catch (const std::exception&) {
        return false;
    }
    SetDateTime(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return true;
}

QString CZyrDateTime::DropZeroSeconds(QString text) const
{
    // With the switch on, "8:30:00" becomes "8:30" and "8:30:05" stays as it is.
    if (m_nHideSeconds && text.size() > 2 && text.endsWith(QStringLiteral(":00")))
        text.chop(3);
    return text;
}

QString CZyrDateTime::Format(bool dateOnly, bool timeOnly, const QString& nullText) const
{
    if (m_status != valid)
        return QString();
    // The flags do not reach the OLE text; they decide about the midnight suffix and the NULL text
    // below.
    QString text = COleDateTime::Format(0);
    // Has to come before the seconds are dropped, so that a hidden-seconds value at midnight ends
    // in " 0:00".
    if (!dateOnly && !timeOnly && IsTimeZero() && !IsMaxDate())
        text += QStringLiteral(" 0:00:00");
    if (IsMaxDate() && !timeOnly)
        text = nullText;
    return DropZeroSeconds(text);
}

QString CZyrDateTime::FormatDate() const
{
    SYSTEMTIME time;
    return GetAsSystemTime(time) ? FormatDateOf(time) : QString();
}

QString CZyrDateTime::FormatDateOf(const SYSTEMTIME& time)
{
    if (time.wYear == 9999 && time.wMonth == 12 && time.wDay == 31)
        return QString();
    return FormatSystemTime(time, VAR_DATEVALUEONLY);
}

QString CZyrDateTime::FormatTime() const
{
    // Midnight counts as no time here and gives an empty text; FormatTimeField shows it as "00:00"
    // and ignores the hide-seconds switch.
    if (m_status != valid || IsTimeZero())
        return QString();
    return DropZeroSeconds(COleDateTime(1899, 12, 30, GetHour(), GetMinute(), GetSecond()).Format(VAR_TIMEVALUEONLY));
}

QString CZyrDateTime::FormatTimeField() const
{
    if (m_status != valid)
        return QString();
    const QTime time(GetHour(), GetMinute(), GetSecond());
    return time.toString(time.second() == 0 ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss"));
}

QString CZyrDateTime::GetSqlDate() const
{
    // The NULL marker is a valid value and passes this test, so it is written as {d '9999-12-31'};
    // a caller that wants NULL has to ask IsNullDate first.
    if (m_status != valid)
        return QString();
    return QStringLiteral("{d '") + QString::number(GetYear()) + QLatin1Char('-') + FormatMonth() + QLatin1Char('-') +
           FormatDay() + QStringLiteral("'}");
}

QString CZyrDateTime::GetSqlTimestamp() const
{
    if (m_status != valid)
        return QString();
    return QStringLiteral("{ts '") + QString::number(GetYear()) + QLatin1Char('-') + FormatMonth() + QLatin1Char('-') +
           FormatDay() + QLatin1Char(' ') + FormatHms(QStringLiteral(":")) + QStringLiteral("'}");
}

QString CZyrDateTime::FormatYmd(const QString& separator) const
{
    // For 5.3.2024 the separator "-" gives "2024-03-05".
    return Joined(FormatYear(), FormatMonth(), FormatDay(), separator);
}

QString CZyrDateTime::FormatDmy(const QString& separator) const
{
    return Joined(FormatDay(), FormatMonth(), FormatYear(), separator);
}

QString CZyrDateTime::FormatHms(const QString& separator) const
{
    return Joined(FormatHour(), FormatMinute(), FormatSecond(), separator);
}

QString CZyrDateTime::FormatYear() const
{
    return Padded(GetYear(), 4);
}

QString CZyrDateTime::FormatMonth() const
{
    return Padded(GetMonth(), 2);
}

QString CZyrDateTime::FormatDay() const
{
    return Padded(GetDay(), 2);
}

QString CZyrDateTime::FormatHour() const
{
    return Padded(GetHour(), 2);
}

QString CZyrDateTime::FormatMinute() const
{
    return Padded(GetMinute(), 2);
}

QString CZyrDateTime::FormatSecond() const
{
    return Padded(GetSecond(), 2);
}
