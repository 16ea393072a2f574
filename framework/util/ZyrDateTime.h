#pragma once

#include "framework/platform/values/OleDateTime.h"

#include <QString>

// The system's date-time value: an OLE date with the conventions the whole program shares. The
// valid date 31.12.9999 00:00:00 stands for a NULL date column (NullDate), a value on 30.12.1899
// carries a time only, and a per-value switch hides the seconds of display texts.
//
// Every operation that builds the value from parts converts them to the OLE date and back, and
// the value is valid only when all six parts come back unchanged: 31.2.2006 or 25:00 make it
// invalid instead of rolling over.
class CZyrDateTime : public COleDateTime
{
public:
    CZyrDateTime() = default;
    CZyrDateTime(const COleDateTime& value) : COleDateTime(value) {}
    CZyrDateTime(int year, int month, int day, int hour, int minute, int second);
    CZyrDateTime(int year, int month, int day);
    CZyrDateTime(const CZyrDateTime&) = default;
    CZyrDateTime& operator=(const CZyrDateTime&) = default;
    virtual ~CZyrDateTime() = default;

    // 31.12.9999 00:00:00, the value of a NULL date column.
    static CZyrDateTime NullDate();

    // Year, month, day, hour, minute, second; each -1 when the value is not valid.
    void GetParts(short& year, short& month, short& day, short& hour, short& minute, short& second) const;
    // Exactly 31.12.9999 00:00:00.
    bool IsNullDate() const;
    // Valid and on 31.12.9999, at any time of day.
    bool IsMaxDate() const;
    // Valid and at 00:00:00.
    bool IsTimeZero() const;
    // from <= this <= to by year, month and day only.
    bool IsDateBetween(const COleDateTime& from, const COleDateTime& to) const;
    // The number of anniversaries of this date strictly before the end date.
    int FullYearsUntil(const COleDateTime& end) const;
    // Today's local date at 00:00:00; the current local date and time to the second.
    void SetToday();
    void SetNow();
    void SetHideSeconds(int hide) { m_nHideSeconds = hide; }
    int GetHideSeconds() const { return m_nHideSeconds; }

    // What a user typed, read in the user's regional settings (COleDateTime::ParseDateTime). The
    // whole value without flags (failure makes it invalid); with dateOnly (which wins) or
    // timeOnly only that part, keeping the other (failure leaves the value unchanged).
    bool ParseText(const QString& text, bool dateOnly = false, bool timeOnly = false);
    // Sets the date and keeps the time (00:00:00 on the NULL date).
    bool ParseDatePart(const QString& text);
    // Sets the time and keeps the date (30.12.1899 on the NULL date).
    bool ParseTimePart(const QString& text);
    // A file text as StringToDateTimeDefault reads it; false for an empty or unreadable text.
    bool ParseLocaleText(const QString& text);

    // The display text: the OLE text, with " 0:00:00" appended to a full date at midnight, the
    // NULL text for 31.12.9999 (unless timeOnly) and a final ":00" dropped when seconds are
    // hidden. Empty for a value that is not valid.
    QString Format(bool dateOnly = false, bool timeOnly = false, const QString& nullText = QString()) const;
    QString FormatDate() const;
    // FormatDate of a valid value from its parts.
    static QString FormatDateOf(const SYSTEMTIME& time);
    QString FormatTime() const;
    // What a time field asks for and shows: "08:30", with ":05" after it only when the seconds are not zero. Empty for
    // a value that is not valid.
    QString FormatTimeField() const;
    // {d 'YYYY-MM-DD'} and {ts 'YYYY-MM-DD HH:MM:SS'}, the year with as many digits as it has;
    // empty for a value that is not valid.
    QString GetSqlDate() const;
    QString GetSqlTimestamp() const;
    // Fixed numeric layouts for file names and stamps; empty for a value that is not valid.
    QString FormatYmd(const QString& separator) const;
    QString FormatDmy(const QString& separator) const;
    QString FormatHms(const QString& separator) const;
    QString FormatYear() const;
    QString FormatMonth() const;
    QString FormatDay() const;
    QString FormatHour() const;
    QString FormatMinute() const;
    QString FormatSecond() const;

private:
    QString DropZeroSeconds(QString text) const;

    int m_nHideSeconds = 0;
};
