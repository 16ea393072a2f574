#include "framework/util/ZyrDateTime.h"

#include "framework/util/DateTimeText.h"
#include "framework/util/SystemFunctions.h"

#include <ctime>
#include <exception>

namespace {

QString Padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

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
{
    SetFromParts(year, month, day, hour, minute, second);
}

CZyrDateTime::CZyrDateTime(int year, int month, int day)
{
    SetFromParts(year, month, day, 0, 0, 0);
}

CZyrDateTime CZyrDateTime::NullDate()
{
    return CZyrDateTime(9999, 12, 31, 0, 0, 0);
}

void CZyrDateTime::SetFromParts(int year, int month, int day, int hour, int minute, int second)
{
    m_dt = 0.0;
    m_status = invalid;
    const int parts[] = {year, month, day, hour, minute, second};
    for (const int part : parts) {
        if (part < 0 || part > 0xFFFF)
            return;
    }
    SYSTEMTIME time;
    time.wYear = static_cast<std::uint16_t>(year);
    time.wMonth = static_cast<std::uint16_t>(month);
    time.wDay = static_cast<std::uint16_t>(day);
    time.wHour = static_cast<std::uint16_t>(hour);
    time.wMinute = static_cast<std::uint16_t>(minute);
    time.wSecond = static_cast<std::uint16_t>(second);
    DATE value = 0.0;
    SYSTEMTIME back;
    if (!SystemTimeToVariantTime(time, &value) || !VariantTimeToSystemTime(value, &back))
        return;
    if (back.wYear != time.wYear || back.wMonth != time.wMonth || back.wDay != time.wDay || back.wHour != time.wHour ||
        back.wMinute != time.wMinute || back.wSecond != time.wSecond)
        return;
    m_dt = value;
    m_status = valid;
}

void CZyrDateTime::GetParts(short& year, short& month, short& day, short& hour, short& minute, short& second) const
{
    SYSTEMTIME time;
    if (!GetAsSystemTime(time)) {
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
    CZyrDateTime(from).GetParts(fy, fmo, fd, h, mi, s);
    CZyrDateTime(to).GetParts(ty, tmo, td, h, mi, s);
    return !PartsBefore(y, mo, d, fy, fmo, fd) && !PartsBefore(ty, tmo, td, y, mo, d);
}

int CZyrDateTime::FullYearsUntil(const COleDateTime& end) const
{
    short y1, m1, d1, y2, m2, d2, h, mi, s;
    GetParts(y1, m1, d1, h, mi, s);
    CZyrDateTime(end).GetParts(y2, m2, d2, h, mi, s);
    if (y2 <= y1)
        return 0;
    const bool anniversaryNotReached = !PartsBefore(m1, d1, 0, m2, d2, 0);
    return y2 - y1 - (anniversaryNotReached ? 1 : 0);
}

void CZyrDateTime::SetToday()
{
    std::tm now{};
    GetCurrentLocalTm(now);
    SetFromParts(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, 0, 0, 0);
}

void CZyrDateTime::SetNow()
{
    std::tm now{};
    GetCurrentLocalTm(now);
    SetFromParts(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
}

bool CZyrDateTime::ParseText(const QString& text, bool dateOnly, bool timeOnly)
{
    if (dateOnly)
        return ParseDatePart(text);
    if (timeOnly)
        return ParseTimePart(text);
    COleDateTime parsed;
    const bool ok = parsed.ParseDateTime(text);
    m_dt = parsed.m_dt;
    m_status = ok ? valid : invalid;
    return ok;
}

bool CZyrDateTime::ParseDatePart(const QString& text)
{
    COleDateTime parsed;
    if (!parsed.ParseDateTime(text))
        return false;
    const bool keepMidnight = IsNullDate();
    SetFromParts(parsed.GetYear(), parsed.GetMonth(), parsed.GetDay(), keepMidnight ? 0 : GetHour(),
                 keepMidnight ? 0 : GetMinute(), keepMidnight ? 0 : GetSecond());
    return true;
}

bool CZyrDateTime::ParseTimePart(const QString& text)
{
    COleDateTime parsed;
    if (!parsed.ParseDateTime(text))
        return false;
    const bool timeOnly = IsNullDate();
    SetFromParts(timeOnly ? 1899 : GetYear(), timeOnly ? 12 : GetMonth(), timeOnly ? 30 : GetDay(), parsed.GetHour(),
                 parsed.GetMinute(), parsed.GetSecond());
    return true;
}

bool CZyrDateTime::ParseLocaleText(const QString& text)
{
    if (text.isEmpty())
        return false;
    std::tm parts{};
    try {
        StringToDateTimeDefault(text.toStdString(), parts);
    } catch (const std::exception&) {
        return false;
    }
    SetFromParts(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return true;
}

QString CZyrDateTime::DropZeroSeconds(QString text) const
{
    if (m_nHideSeconds && text.size() > 2 && text.endsWith(QStringLiteral(":00")))
        text.chop(3);
    return text;
}

QString CZyrDateTime::Format(bool dateOnly, bool timeOnly, const QString& nullText) const
{
    if (m_status != valid)
        return QString();
    QString text = COleDateTime::Format(0);
    if (!dateOnly && !timeOnly && IsTimeZero() && !IsMaxDate())
        text += QStringLiteral(" 0:00:00");
    if (IsMaxDate() && !timeOnly)
        text = nullText;
    return DropZeroSeconds(text);
}

QString CZyrDateTime::FormatDate() const
{
    if (IsMaxDate())
        return QString();
    return COleDateTime(GetYear(), GetMonth(), GetDay(), 0, 0, 0).Format(VAR_DATEVALUEONLY);
}

QString CZyrDateTime::FormatTime() const
{
    if (m_status != valid || IsTimeZero())
        return QString();
    return DropZeroSeconds(COleDateTime(1899, 12, 30, GetHour(), GetMinute(), GetSecond()).Format(VAR_TIMEVALUEONLY));
}

QString CZyrDateTime::GetSqlDate() const
{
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
    if (m_status != valid)
        return QString();
    return FormatYear() + separator + FormatMonth() + separator + FormatDay();
}

QString CZyrDateTime::FormatDmy(const QString& separator) const
{
    if (m_status != valid)
        return QString();
    return FormatDay() + separator + FormatMonth() + separator + FormatYear();
}

QString CZyrDateTime::FormatHms(const QString& separator) const
{
    if (m_status != valid)
        return QString();
    return FormatHour() + separator + FormatMinute() + separator + FormatSecond();
}

QString CZyrDateTime::FormatYear() const
{
    return m_status == valid ? Padded(GetYear(), 4) : QString();
}

QString CZyrDateTime::FormatMonth() const
{
    return m_status == valid ? Padded(GetMonth(), 2) : QString();
}

QString CZyrDateTime::FormatDay() const
{
    return m_status == valid ? Padded(GetDay(), 2) : QString();
}

QString CZyrDateTime::FormatHour() const
{
    return m_status == valid ? Padded(GetHour(), 2) : QString();
}

QString CZyrDateTime::FormatMinute() const
{
    return m_status == valid ? Padded(GetMinute(), 2) : QString();
}

QString CZyrDateTime::FormatSecond() const
{
    return m_status == valid ? Padded(GetSecond(), 2) : QString();
}
