#pragma once

#include "framework/platform/values/UserLocale.h"
#include "framework/platform/values/VariantTime.h"

#include <QString>

// The flags of OLE Automation's date reading and writing.
inline constexpr unsigned VAR_TIMEVALUEONLY = 0x1;
inline constexpr unsigned VAR_DATEVALUEONLY = 0x2;

// A length of time in days, as MFC's COleDateTimeSpan.
class COleDateTimeSpan
{
public:
    enum DateTimeSpanStatus
    {
        valid = 0,
        invalid = 1,
        null = 2
    };

    COleDateTimeSpan() = default;
    COleDateTimeSpan(double days) : m_span(days) {}
    COleDateTimeSpan(long days, int hours, int minutes, int seconds);

    DateTimeSpanStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeSpanStatus status) { m_status = status; }

    double GetTotalDays() const { return m_span; }
    double GetTotalHours() const { return m_span * 24; }
    double GetTotalMinutes() const { return m_span * 24 * 60; }
    double GetTotalSeconds() const { return m_span * 24 * 60 * 60; }
    // The parts of the span rounded to the second; negative spans give negative parts.
    long GetDays() const;
    int GetHours() const;
    int GetMinutes() const;
    int GetSeconds() const;

    COleDateTimeSpan operator+(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-() const;
    bool operator==(const COleDateTimeSpan& other) const { return m_span == other.m_span; }
    auto operator<=>(const COleDateTimeSpan& other) const { return m_span <=> other.m_span; }

    double m_span = 0.0;
    DateTimeSpanStatus m_status = valid;

private:
    long RoundedSeconds() const;
};

// A date and time on the OLE Automation scale with a status, as MFC's COleDateTime: the value
// type under the system's CZyrDateTime. Parsing and display texts follow the user's regional
// settings (CUserLocale).
class COleDateTime
{
public:
    enum DateTimeStatus
    {
        error = -1,
        valid = 0,
        invalid = 1,
        null = 2
    };

    COleDateTime() = default;
    COleDateTime(DATE value) : m_dt(value) {}
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    // The current local time to the second.
    static COleDateTime GetCurrentTime();

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }

    // Exact parts only: an impossible day or time makes the value invalid. Returns 0 when the
    // value became valid, 1 when invalid.
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day);
    int SetTime(int hour, int minute, int second);

    bool GetAsSystemTime(SYSTEMTIME& time) const;
    // Each part is -1 when the value is not valid.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 = Sunday
    int GetDayOfYear() const; // 1 = 1 January

    operator DATE() const { return m_dt; }

    COleDateTime operator+(const COleDateTimeSpan& span) const;
    COleDateTime operator-(const COleDateTimeSpan& span) const;
    COleDateTime& operator+=(const COleDateTimeSpan& span);
    COleDateTime& operator-=(const COleDateTimeSpan& span);
    COleDateTimeSpan operator-(const COleDateTime& other) const;

    // Chronological order (the raw double runs backwards in its fraction before 1900).
    bool operator==(const COleDateTime& other) const;
    bool operator!=(const COleDateTime& other) const { return !(*this == other); }
    bool operator<(const COleDateTime& other) const;
    bool operator>(const COleDateTime& other) const { return other < *this; }
    bool operator<=(const COleDateTime& other) const { return !(other < *this); }
    bool operator>=(const COleDateTime& other) const { return !(*this < other); }

    // The OLE reading of a date, a time or both in the locale's date order: numbers separated
    // by ".", "/", "-", "," or blanks, month names, a time as h:mm or h:mm:ss with the locale's
    // AM/PM markers. A two-digit year is 1930-2029; a lone time is on 30.12.1899, a lone date
    // at 00:00:00. Failure makes the value invalid and returns false.
    bool ParseDateTime(const QString& text, unsigned flags = 0, const CUserLocale& locale = CUserLocale());
    // The OLE display text: the date alone for a value at 00:00:00, the time alone for a value
    // on 30.12.1899, both otherwise (the flags force one). Empty for a value that is not valid.
    QString Format(unsigned flags = 0, const CUserLocale& locale = CUserLocale::Current()) const;
    // The same for the parts of a valid value.
    static QString FormatSystemTime(const SYSTEMTIME& time, unsigned flags = 0,
                                    const CUserLocale& locale = CUserLocale::Current());
    // strftime conversions (FormatTm); empty for a value that is not valid.
    QString Format(const QString& format, const CUserLocale& locale = CUserLocale()) const;

    DATE m_dt = 0.0;
    DateTimeStatus m_status = valid;
};
