/*
 * Checks COleDateTime, which keeps a moment as a double of days counted from 30.12.1899 plus a
 * status. The tests cover its parts and arithmetic, parsing under a CUserLocale, and formatting
 * under one. A display text is compared both with literal strings and with what QLocale lays out
 * for the same pattern. The last test joins the two directions, parsing each formatted text back
 * to the very same double. Failed input is expected to leave the status invalid.
 */
#include "framework/platform/values/OleDateTime.h"

#include <QDate>
#include <QTime>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

const QLocale kCzech(QLocale::Czech, QLocale::Czechia);

TEST(OleDateTimeTest, PartsStatusAndArithmetic)
{
    const COleDateTime value(2006, 3, 1, 10, 20, 30);
    EXPECT_EQ(value.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(value.GetYear(), 2006);
    EXPECT_EQ(value.GetSecond(), 30);
    // Days of the week count from Sunday as 1.
    EXPECT_EQ(value.GetDayOfWeek(), 4); // Wednesday
    // 31 days of January, 28 of February and 1 of March.
    EXPECT_EQ(value.GetDayOfYear(), 60);

    // February has no day 31; the date is not rolled over into March, and each part asked for
    // reads as -1.
    const COleDateTime invalid(2006, 2, 31, 0, 0, 0);
    EXPECT_EQ(invalid.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(invalid.GetYear(), -1);
    EXPECT_EQ(invalid.GetMinute(), -1);
    COleDateTime time;
    EXPECT_EQ(time.SetTime(8, 30, 0), 0);
    // 8:30 is 8.5 hours of a 24-hour day, with a day part of 0.
    EXPECT_EQ(time.m_dt, 8.5 / 24);
    // The setters return 0 on success and 1 on refusal; the year 99 is refused, not taken as 1999.
    EXPECT_EQ(time.SetDate(99, 1, 1), 1);

    const COleDateTimeSpan day = COleDateTime(2006, 3, 1, 0, 0, 0) - COleDateTime(2006, 2, 28, 0, 0, 0);
    EXPECT_EQ(day.GetDays(), 1);
    // One day and 2:03:04 added to 10:20:30 on the 1st gives 12:23:34 on the 2nd.
    const COleDateTime later = value + COleDateTimeSpan(1, 2, 3, 4);
    EXPECT_EQ(later.GetDay(), 2);
    EXPECT_EQ(later.GetHour(), 12);
    EXPECT_EQ(later.GetMinute(), 23);
    EXPECT_EQ(later.GetSecond(), 34);
    // GetHours gives the hours left beside the whole days: the span is 26 hours, and the answer is
    // 2.
    EXPECT_EQ((later - value).GetHours(), 2);

    // Chronological order holds across 30.12.1899, where the raw double runs backwards.
    const COleDateTime a(1899, 12, 28, 0, 0, 0);
    // As a raw double this is -1.25 and 18:00 of the same day is -1.75, because the fraction
    // counts forward in time even when the day is negative.
    const COleDateTime b(1899, 12, 29, 6, 0, 0);
    const COleDateTime c(1899, 12, 29, 18, 0, 0);
    const COleDateTime d(1899, 12, 30, 1, 0, 0);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b < c);
    EXPECT_TRUE(c < d);
    // Subtracting the raw doubles would give minus half a day.
    EXPECT_DOUBLE_EQ((c - b).GetTotalHours(), 12.0);
    EXPECT_EQ((b + COleDateTimeSpan(0, 12, 0, 0)).GetHour(), 18);
    // 2958465 is 31.12.9999, the last day of the range, so one day more is invalid.
    EXPECT_EQ((COleDateTime(2958465.0) + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::invalid);
}

TEST(OleDateTimeTest, ParsesCzechInput)
{
    const CUserLocale czech(kCzech);
    // A date typed without a year, such as "24.12.", takes the current one.
    const int year = COleDateTime::GetCurrentTime().GetYear();
    // The day comes before the month, also with slashes, and the time may stand before the date. A
    // time alone falls on 30.12.1899, day 0. Two-digit years are split between centuries: 06 is
    // 2006 and 45 is 1945. Anything left over makes the whole text fail, as the "xyz" and the
    // trailing colon do, and so does a lone number.
    const struct
    {
        const char* text;
        int year, month, day, hour, minute, second; // year 0: fails
    } cases[] = {
        {"1.2.2006", 2006, 2, 1, 0, 0, 0},
        {"1.2.2006 10:15", 2006, 2, 1, 10, 15, 0},
        {"1.2.2006 10:15:30", 2006, 2, 1, 10, 15, 30},
        {"01.02.2006", 2006, 2, 1, 0, 0, 0},
        {"1. 2. 2006", 2006, 2, 1, 0, 0, 0},
        {"10:15 1.2.2006", 2006, 2, 1, 10, 15, 0},
        {"10:15", 1899, 12, 30, 10, 15, 0},
        {"0:00:00", 1899, 12, 30, 0, 0, 0},
        {"1.2.06", 2006, 2, 1, 0, 0, 0},
        {"1.2.45", 1945, 2, 1, 0, 0, 0},
        {"2006-02-01", 2006, 2, 1, 0, 0, 0},
        {"1/2/2006", 2006, 2, 1, 0, 0, 0},
        {"1. února 2006", 2006, 2, 1, 0, 0, 0},
        {"1 led 2006", 2006, 1, 1, 0, 0, 0},
        {"24.12.", year, 12, 24, 0, 0, 0},
        {"31.12.9999 23:59:59", 9999, 12, 31, 23, 59, 59},
        {"31.2.2006", 0, 0, 0, 0, 0, 0},
        {"1.2.10000", 0, 0, 0, 0, 0, 0},
        {"25:00", 0, 0, 0, 0, 0, 0},
        {"10:15:", 0, 0, 0, 0, 0, 0},
        {"1.2.2006 10:15 xyz", 0, 0, 0, 0, 0, 0},
        {"2006", 0, 0, 0, 0, 0, 0},
        {"", 0, 0, 0, 0, 0, 0},
        {"abc", 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Starts from a valid value, so that the invalid status seen after a failure must come
        // from the parse itself.
        COleDateTime value(2000, 1, 1, 0, 0, 0);
        const bool ok = value.ParseDateTime(QString::fromUtf8(c.text), 0, czech);
        EXPECT_EQ(ok, c.year != 0) << c.text;
        if (!ok) {
            EXPECT_EQ(value.GetStatus(), COleDateTime::invalid) << c.text;
            // After a failure there are no parts to compare.
            continue;
        }
        EXPECT_EQ(value.GetYear(), c.year) << c.text;
        EXPECT_EQ(value.GetMonth(), c.month) << c.text;
        EXPECT_EQ(value.GetDay(), c.day) << c.text;
        EXPECT_EQ(value.GetHour(), c.hour) << c.text;
        EXPECT_EQ(value.GetMinute(), c.minute) << c.text;
        EXPECT_EQ(value.GetSecond(), c.second) << c.text;
    }

    COleDateTime dateOnly;
    ASSERT_TRUE(dateOnly.ParseDateTime(QStringLiteral("1.2.2006 10:15"), VAR_DATEVALUEONLY, czech));
    EXPECT_EQ(dateOnly.GetHour(), 0);
    // Keeping only the time moves it to day 0, which is why the year reads as 1899.
    ASSERT_TRUE(dateOnly.ParseDateTime(QStringLiteral("1.2.2006 10:15"), VAR_TIMEVALUEONLY, czech));
    EXPECT_EQ(dateOnly.GetYear(), 1899);
    EXPECT_EQ(dateOnly.GetMinute(), 15);
}

// In the United States the month comes first, so 2/1/2006 is 1 February, whereas the Czech test
// reads 1/2/2006 as that day.
TEST(OleDateTimeTest, ParsesInOtherLocales)
{
    const CUserLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    COleDateTime value;
    ASSERT_TRUE(value.ParseDateTime(QStringLiteral("2/1/2006 1:05 PM"), 0, english));
    EXPECT_EQ(value.GetMonth(), 2);
    EXPECT_EQ(value.GetDay(), 1);
    EXPECT_EQ(value.GetHour(), 13);
    // 12 AM is the hour 0, not 12.
    ASSERT_TRUE(value.ParseDateTime(QStringLiteral("12:30 AM"), 0, english));
    EXPECT_EQ(value.GetHour(), 0);
    ASSERT_TRUE(value.ParseDateTime(QStringLiteral("February 1, 2006"), 0, english));
    EXPECT_EQ(value.GetDay(), 1);
    // An hour of 13 contradicts the PM mark, so the text is refused instead of being read as
    // 13:00.
    EXPECT_FALSE(value.ParseDateTime(QStringLiteral("13:00 PM"), 0, english));

    const CUserLocale german(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(value.ParseDateTime(QStringLiteral("1.2.2006"), 0, german));
    EXPECT_EQ(value.GetMonth(), 2);
}

TEST(OleDateTimeTest, DisplayTexts)
{
    const CUserLocale czech(kCzech);
    // With flags 0 a midnight time is left out, and so is the date when it is day 0. The value 0.0
    // has neither part to show and appears as the time 0:00:00. An invalid value gives empty text.
    const struct
    {
        COleDateTime value;
        unsigned flags;
        const char* expected;
    } cases[] = {
        {COleDateTime(2006, 2, 1, 0, 0, 0), 0, "1.2.2006"},
        {COleDateTime(2006, 2, 1, 10, 5, 3), 0, "1.2.2006 10:05:03"},
        {COleDateTime(1899, 12, 30, 8, 30, 0), 0, "8:30:00"},
        {COleDateTime(0.0), 0, "0:00:00"},
        {COleDateTime(2006, 2, 1, 10, 5, 3), VAR_DATEVALUEONLY, "1.2.2006"},
        {COleDateTime(2006, 2, 1, 10, 5, 3), VAR_TIMEVALUEONLY, "10:05:03"},
        {COleDateTime(2006, 2, 31, 0, 0, 0), 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.Format(c.flags, czech), QString::fromUtf8(c.expected)) << c.expected;

    const COleDateTime value(2006, 2, 1, 10, 5, 3);
    EXPECT_EQ(value.Format(QStringLiteral("%d.%m.%Y %H:%M:%S"), czech), QStringLiteral("01.02.2006 10:05:03"));
    // %j is the day of the year in three digits, 31 + 1 = 032, and %B gives the Czech month in the
    // form used within a date.
    EXPECT_EQ(value.Format(QStringLiteral("%B %j %%"), czech), QStringLiteral("února 032 %"));
    const CUserLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(value.Format(0, english), QStringLiteral("2/1/2006 10:05:03 AM"));
}

// The display text lays out numeric patterns by hand; it must give what QLocale gives for the
// same pattern, in locales with leading zeros, two-digit fields, 12-hour times and digits of
// their own.
TEST(OleDateTimeTest, DisplayTextsAsQLocaleLaysThemOut)
{
    const QLocale locales[] = {kCzech,
                               QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::Japanese, QLocale::Japan),
                               QLocale(QLocale::Arabic, QLocale::Egypt),
                               QLocale::c()};
    // The values cover a one-digit day and month, an afternoon hour for 12-hour clocks, and a year
    // of three digits.
    const COleDateTime values[] = {COleDateTime(2006, 2, 1, 0, 0, 0), COleDateTime(1999, 12, 31, 23, 59, 58),
                                   COleDateTime(1899, 12, 30, 13, 1, 2), COleDateTime(105, 7, 4, 9, 0, 7)};
    for (const QLocale& locale : locales) {
        const CUserLocale user(locale);
        for (const COleDateTime& value : values) {
            SYSTEMTIME time;
            // The fields of time are read right below and are not set before this call, so a
            // failure has to stop the test.
            ASSERT_TRUE(value.GetAsSystemTime(time));
            const QDate date(time.wYear, time.wMonth, time.wDay);
            const QTime clock(time.wHour, time.wMinute, time.wSecond);
            // The pattern comes from the CUserLocale on both sides, so only the way it is laid out
            // is compared.
            EXPECT_EQ(value.Format(VAR_DATEVALUEONLY, user), locale.toString(date, user.GetShortDatePattern()))
                << locale.name().toStdString();
            EXPECT_EQ(value.Format(VAR_TIMEVALUEONLY, user), locale.toString(clock, user.GetTimePattern()))
                << locale.name().toStdString();
        }
    }
}

TEST(OleDateTimeTest, DisplayTextsReadBack)
{
    const QLocale locales[] = {kCzech, QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::German, QLocale::Germany), QLocale::c()};
    // The first value shows as a date alone and the third as a time alone, so parsing has to
    // restore the missing midnight or day 0. Noon checks that 12 PM does not turn into 0 or 24.
    const COleDateTime values[] = {COleDateTime(2006, 2, 1, 0, 0, 0), COleDateTime(1999, 12, 31, 23, 59, 58),
                                   COleDateTime(1899, 12, 30, 13, 1, 2), COleDateTime(2036, 7, 4, 12, 0, 0)};
    for (const QLocale& locale : locales) {
        const CUserLocale user(locale);
        for (const COleDateTime& value : values) {
            const QString text = value.Format(0, user);
            COleDateTime back;
            EXPECT_TRUE(back.ParseDateTime(text, 0, user)) << text.toStdString();
            // Compares the doubles exactly, so even a rounding error in the last bit fails.
            EXPECT_EQ(back.m_dt, value.m_dt) << text.toStdString() << " in " << locale.name().toStdString();
        }
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
