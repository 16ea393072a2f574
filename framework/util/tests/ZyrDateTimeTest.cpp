/*
 * Checks the date class from construction and calendar rules to display texts, parsing, SQL
 * literals and the exchange with database timestamps. Three states run through the tests and must
 * not be mixed up: a valid date, an invalid one whose parts read as -1, and the null date, which
 * is a valid 31 December 9999 at midnight. Values are mostly compared through PartsOf, which turns
 * a date into six plain numbers. Tests that show or read texts set the user locale first, because
 * the layout follows it.
 */
#include "framework/util/ZyrDateTime.h"

#include "framework/platform/values/UserLocale.h"
#include "framework/util/ZyrDateTimeExchange.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// Day, month, year with points and a 24-hour clock, as the display and parse tables expect.
const QLocale kCzech(QLocale::Czech, QLocale::Czechia);

struct Parts
{
    // Short, because GetParts fills its arguments by reference and needs this exact type.
    short year, month, day, hour, minute, second;
    bool operator==(const Parts&) const = default;
};

Parts PartsOf(const CZyrDateTime& value)
{
    Parts parts{};
    value.GetParts(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second);
    return parts;
}

// Lets gtest print both sides of a failed comparison, and lets the tests stream a date into their
// messages.
std::ostream& operator<<(std::ostream& out, const Parts& p)
{
    return out << p.day << '.' << p.month << '.' << p.year << ' ' << p.hour << ':' << p.minute << ':' << p.second;
}

TEST(ZyrDateTimeTest, ConstructionAndTheCalendarCheck)
{
    const CZyrDateTime zero;
    // Day zero is 30 December 1899; a value on that day is shown as a time alone.
    EXPECT_EQ(zero.m_dt, 0.0);
    EXPECT_EQ(zero.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(zero.GetHideSeconds(), 0);

    struct Case
    {
        int year, month, day, hour, minute, second;
        bool valid;
    };
    // Years run from 100 to 9999. The year 67542 would turn into 2006 if it were narrowed to 16
    // bits (67542 - 65536), so the range has to be checked before the narrowing.
    const Case cases[] = {
        {2006, 2, 28, 0, 0, 0, true},    {2006, 2, 31, 0, 0, 0, false}, {2006, 2, 1, 25, 0, 0, false},
        {2004, 2, 29, 23, 59, 59, true}, {2005, 2, 29, 0, 0, 0, false}, {2006, 13, 1, 0, 0, 0, false},
        {2006, 1, 0, 0, 0, 0, false},    {5, 1, 1, 0, 0, 0, false},     {9999, 12, 31, 23, 59, 59, true},
        {100, 1, 1, 0, 0, 0, true},      {2006, 1, 1, 0, 60, 0, false}, {67542, 1, 1, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        const CZyrDateTime value(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(value.GetStatus() == COleDateTime::valid, c.valid) << c.day << '.' << c.month << '.' << c.year;
        if (c.valid) {
            const Parts expected{short(c.year), short(c.month),  short(c.day),
                                 short(c.hour), short(c.minute), short(c.second)};
            EXPECT_EQ(PartsOf(value), expected);
        }
    }

    const CZyrDateTime impossible(2006, 2, 31, 0, 0, 0);
    EXPECT_EQ(PartsOf(impossible), (Parts{-1, -1, -1, -1, -1, -1}));
    // An impossible date is invalid, which is not the same as null.
    EXPECT_FALSE(impossible.IsNullDate());
    EXPECT_EQ(PartsOf(CZyrDateTime(2006, 5, 4)), (Parts{2006, 5, 4, 0, 0, 0}));
}

TEST(ZyrDateTimeTest, NullAndMaxDate)
{
    const CZyrDateTime null = CZyrDateTime::NullDate();
    EXPECT_EQ(null.GetStatus(), COleDateTime::valid);
    EXPECT_TRUE(null.IsNullDate());
    EXPECT_TRUE(null.IsMaxDate());
    // Days from 30 December 1899 to 31 December 9999.
    EXPECT_EQ(null.m_dt, 2958465.0);

    const CZyrDateTime noon(9999, 12, 31, 12, 0, 0);
    // IsMaxDate looks at the day alone, while IsNullDate wants midnight as well.
    EXPECT_TRUE(noon.IsMaxDate());
    EXPECT_FALSE(noon.IsNullDate());
    // A time that its second rounds onto the null date is the null date.
    CZyrDateTime rounded;
    // A fifth of a second before midnight, as a fraction of a day. Two seconds before, as in the
    // check below, is too far to be rounded up.
    rounded.m_dt = 2958465.0 - 0.2 / 86400;
    EXPECT_TRUE(rounded.IsNullDate());
    EXPECT_FALSE(CZyrDateTime(9999, 12, 30, 23, 59, 58).IsNullDate());
    EXPECT_FALSE(CZyrDateTime(2006, 1, 1).IsNullDate());
    EXPECT_FALSE(CZyrDateTime(2006, 1, 1).IsMaxDate());

    EXPECT_TRUE(CZyrDateTime(2006, 1, 1).IsTimeZero());
    EXPECT_FALSE(CZyrDateTime(2006, 1, 1, 0, 0, 1).IsTimeZero());
    // An invalid value has no time, so it does not count as midnight.
    EXPECT_FALSE(CZyrDateTime(2006, 2, 31).IsTimeZero());
}

TEST(ZyrDateTimeTest, DateComparisons)
{
    // The hours are chosen to mislead: from starts at 23:00 and to ends at 1:00, yet midnight of
    // the first day and the last second of the last day count as inside. Only the days are
    // compared, both ends included.
    const CZyrDateTime from(2006, 1, 10, 23, 0, 0);
    const CZyrDateTime to(2006, 1, 20, 1, 0, 0);
    EXPECT_TRUE(CZyrDateTime(2006, 1, 10).IsDateBetween(from, to));
    EXPECT_TRUE(CZyrDateTime(2006, 1, 20, 23, 59, 59).IsDateBetween(from, to));
    EXPECT_FALSE(CZyrDateTime(2006, 1, 9, 23, 59, 59).IsDateBetween(from, to));
    EXPECT_FALSE(CZyrDateTime(2006, 1, 21).IsDateBetween(from, to));

    const CZyrDateTime birth(2000, 5, 10);
    // A year is full only on the day after the anniversary: 9 on 10 May 2010 and 10 on 11 May. An
    // end before the start gives 0, not a negative number.
    EXPECT_EQ(birth.FullYearsUntil(CZyrDateTime(2010, 5, 10)), 9);
    EXPECT_EQ(birth.FullYearsUntil(CZyrDateTime(2010, 5, 11)), 10);
    EXPECT_EQ(birth.FullYearsUntil(CZyrDateTime(2010, 4, 30)), 9);
    EXPECT_EQ(birth.FullYearsUntil(CZyrDateTime(2000, 12, 31)), 0);
    EXPECT_EQ(birth.FullYearsUntil(CZyrDateTime(1990, 1, 1)), 0);
}

TEST(ZyrDateTimeTest, TodayAndNow)
{
    // Starts with a time of 10:00, so the midnight found afterwards comes from SetToday.
    CZyrDateTime value(2006, 1, 1, 10, 0, 0);
    value.SetToday();
    EXPECT_TRUE(value.IsTimeZero());
    const QDate today = QDate::currentDate();
    // One day of difference is allowed, since midnight may pass between the two readings of the
    // clock.
    EXPECT_LE(std::abs(QDate(value.GetYear(), value.GetMonth(), value.GetDay()).daysTo(today)), 1);
    value.SetNow();
    EXPECT_EQ(value.GetStatus(), COleDateTime::valid);
    EXPECT_LE(std::abs(QDate(value.GetYear(), value.GetMonth(), value.GetDay()).daysTo(today)), 1);
}

TEST(ZyrDateTimeTest, AssignmentCarriesTheHideSecondsSwitch)
{
    CZyrDateTime source(2006, 2, 1, 10, 15, 0);
    source.SetHideSeconds(1);
    CZyrDateTime copy;
    copy = source;
    EXPECT_EQ(copy.GetHideSeconds(), 1);
    // The cast picks construction from the base class, which knows nothing of the switch, so it
    // starts at 0.
    const CZyrDateTime fromOle(static_cast<const COleDateTime&>(source));
    EXPECT_EQ(fromOle.GetHideSeconds(), 0);
    // Assignment also brings over a switch that is off; the 1 from before does not stay.
    copy = CZyrDateTime(2007, 1, 1);
    EXPECT_EQ(copy.GetHideSeconds(), 0);
}

TEST(ZyrDateTimeTest, DisplayTexts)
{
    const CUserLocaleScope czech(kCzech);
    struct Case
    {
        CZyrDateTime value;
        bool dateOnly;
        bool timeOnly;
        QString nullText;
        int hideSeconds;
        QString expected;
    };
    const QString none;
    // The null text replaces the null date, and in date-only display it replaces 31 December 9999
    // at another hour too. With the time-only flag the null date is shown as a date instead.
    // Hiding seconds drops them only when they are zero, so 10:15:07 is shown in full. An invalid
    // value gives an empty text, never the null text.
    const Case cases[] = {
        {CZyrDateTime(2006, 2, 1), false, false, none, 0, QStringLiteral("1.2.2006 0:00:00")},
        {CZyrDateTime(2006, 2, 1), true, false, none, 0, QStringLiteral("1.2.2006")},
        {CZyrDateTime(2006, 2, 1, 10, 15, 30), false, false, none, 0, QStringLiteral("1.2.2006 10:15:30")},
        {CZyrDateTime::NullDate(), false, false, none, 0, QString()},
        {CZyrDateTime::NullDate(), false, false, QStringLiteral("---"), 0, QStringLiteral("---")},
        {CZyrDateTime(9999, 12, 31, 8, 0, 0), true, false, QStringLiteral("---"), 0, QStringLiteral("---")},
        {CZyrDateTime::NullDate(), false, true, QStringLiteral("---"), 0, QStringLiteral("31.12.9999")},
        {CZyrDateTime(2006, 2, 1, 10, 15, 0), false, false, none, 1, QStringLiteral("1.2.2006 10:15")},
        {CZyrDateTime(2006, 2, 1, 10, 15, 7), false, false, none, 1, QStringLiteral("1.2.2006 10:15:07")},
        {CZyrDateTime(1899, 12, 30, 8, 30, 0), false, false, none, 0, QStringLiteral("8:30:00")},
        {CZyrDateTime(2006, 2, 31), false, false, QStringLiteral("---"), 0, QString()},
    };
    for (const Case& c : cases) {
        CZyrDateTime value = c.value;
        value.SetHideSeconds(c.hideSeconds);
        EXPECT_EQ(value.Format(c.dateOnly, c.timeOnly, c.nullText), c.expected) << PartsOf(value);
    }

    const CZyrDateTime value(2006, 2, 1, 10, 15, 0);
    EXPECT_EQ(value.FormatDate(), QStringLiteral("1.2.2006"));
    EXPECT_EQ(value.FormatTime(), QStringLiteral("10:15:00"));
    CZyrDateTime hidden = value;
    hidden.SetHideSeconds(1);
    EXPECT_EQ(hidden.FormatTime(), QStringLiteral("10:15"));
    EXPECT_EQ(CZyrDateTime::NullDate().FormatDate(), QString());
    // Midnight counts as having no time, so the text is empty, although the full format above
    // writes 0:00:00.
    EXPECT_EQ(CZyrDateTime(2006, 2, 1).FormatTime(), QString());
    // Asked for the date alone, day zero is written out, while the full format leaves it off.
    EXPECT_EQ(CZyrDateTime(1899, 12, 30, 7, 5, 0).FormatDate(), QStringLiteral("30.12.1899"));
}

TEST(ZyrDateTimeTest, DisplayTextsFollowTheUserLocale)
{
    const CUserLocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    // Month first and a 12-hour clock, so 13:05 is written as 1:05 PM and must read back as 13.
    EXPECT_EQ(CZyrDateTime(2006, 2, 1, 13, 5, 0).Format(), QStringLiteral("2/1/2006 1:05:00 PM"));
    CZyrDateTime parsed;
    EXPECT_TRUE(parsed.ParseText(QStringLiteral("2/1/2006 1:05 PM")));
    EXPECT_EQ(PartsOf(parsed), (Parts{2006, 2, 1, 13, 5, 0}));
}

TEST(ZyrDateTimeTest, ParseUserAndFileTexts)
{
    const CUserLocaleScope czech(kCzech);
    using Parse = bool (*)(CZyrDateTime&, const QString&);
    // Lambdas without captures turn into plain function pointers, so one table can drive both
    // parsers.
    const Parse user = [](CZyrDateTime& value, const QString& text) { return value.ParseText(text); };
    const Parse file = [](CZyrDateTime& value, const QString& text) { return value.ParseLocaleText(text); };
    // The parsers fail differently: ParseText leaves the value invalid, ParseLocaleText leaves it
    // as it was before the call.
    const Parts invalid{-1, -1, -1, -1, -1, -1};
    const Parts unchanged{2000, 1, 1, 0, 0, 0};
    struct Case
    {
        Parse parse;
        QString text;
        bool ok;
        Parts expected;
    };
    // The file layout is stricter: a time needs its seconds, and the year 1899 is refused. A
    // two-digit year is put into the 1900s, so "1.1.05" is 1905. For "29.2.2005" the file parser
    // returns true but the value is invalid, so its callers need to look at the status and not
    // just at the result.
    const Case cases[] = {
        {user, QStringLiteral("1.2.2006 10:15:30"), true, {2006, 2, 1, 10, 15, 30}},
        {user, QStringLiteral("1. 2. 2006"), true, {2006, 2, 1, 0, 0, 0}},
        {user, QStringLiteral("01.02.2006 8:05"), true, {2006, 2, 1, 8, 5, 0}},
        {user, QStringLiteral("10:15"), true, {1899, 12, 30, 10, 15, 0}},
        {user, QStringLiteral(u"1. února 2036"), true, {2036, 2, 1, 0, 0, 0}},
        {user, QStringLiteral("31.2.2006"), false, invalid},
        {user, QStringLiteral("abc"), false, invalid},
        {user, QString(), false, invalid},
        {file, QStringLiteral("31.12.2005 10:00:00"), true, {2005, 12, 31, 10, 0, 0}},
        {file, QStringLiteral("31. 12. 2005"), true, {2005, 12, 31, 0, 0, 0}},
        {file, QStringLiteral("1.1.2036"), true, {2036, 1, 1, 0, 0, 0}},
        {file, QStringLiteral("1.1.05"), true, {1905, 1, 1, 0, 0, 0}},
        {file, QStringLiteral("29.2.2005"), true, invalid},
        {file, QStringLiteral("31.12.2005 10:00"), false, unchanged},
        {file, QStringLiteral("1.1.1899"), false, unchanged},
        {file, QString(), false, unchanged},
    };
    for (const Case& c : cases) {
        // A known start value, against which "unchanged" can be told from "invalid".
        CZyrDateTime value(2000, 1, 1);
        EXPECT_EQ(c.parse(value, c.text), c.ok) << c.text.toStdString();
        EXPECT_EQ(PartsOf(value), c.expected) << c.text.toStdString();
    }
}

TEST(ZyrDateTimeTest, ParseOnePart)
{
    const CUserLocaleScope czech(kCzech);
    CZyrDateTime value(2006, 2, 1, 7, 0, 0);
    // The date changes and 7:00 stays; the time call below does the reverse. A text that cannot be
    // read changes nothing.
    EXPECT_TRUE(value.ParseDatePart(QStringLiteral("5.3.2007")));
    EXPECT_EQ(PartsOf(value), (Parts{2007, 3, 5, 7, 0, 0}));
    EXPECT_TRUE(value.ParseTimePart(QStringLiteral("8:30")));
    EXPECT_EQ(PartsOf(value), (Parts{2007, 3, 5, 8, 30, 0}));
    EXPECT_FALSE(value.ParseTimePart(QStringLiteral("8:77")));
    EXPECT_EQ(PartsOf(value), (Parts{2007, 3, 5, 8, 30, 0}));

    CZyrDateTime null = CZyrDateTime::NullDate();
    // A time typed into a null date moves to day zero and becomes a time alone, instead of staying
    // on 31 December 9999.
    EXPECT_TRUE(null.ParseTimePart(QStringLiteral("8:30")));
    EXPECT_EQ(PartsOf(null), (Parts{1899, 12, 30, 8, 30, 0}));
    null = CZyrDateTime::NullDate();
    // The time in the text is ignored, and the midnight of the null date is kept.
    EXPECT_TRUE(null.ParseDatePart(QStringLiteral("1.2.2006 10:00")));
    EXPECT_EQ(PartsOf(null), (Parts{2006, 2, 1, 0, 0, 0}));

    // The date-only flag wins over the time-only flag.
    CZyrDateTime both(2006, 2, 1, 7, 0, 0);
    // The date comes from the text, 9:00 is ignored and the old 7:00 remains.
    EXPECT_TRUE(both.ParseText(QStringLiteral("3.4.2005 9:00"), true, true));
    EXPECT_EQ(PartsOf(both), (Parts{2005, 4, 3, 7, 0, 0}));
}

TEST(ZyrDateTimeTest, SqlLiteralsAndFixedLayouts)
{
    // The ODBC escape form, which the driver turns into the database's own literal.
    EXPECT_EQ(CZyrDateTime(2007, 3, 9).GetSqlDate(), QStringLiteral("{d '2007-03-09'}"));
    const CZyrDateTime value(2006, 1, 5, 14, 3, 9);
    EXPECT_EQ(value.GetSqlTimestamp(), QStringLiteral("{ts '2006-01-05 14:03:09'}"));
    // The null date is written as its real date, not as NULL, so a query built from it compares
    // with 31 December 9999.
    EXPECT_EQ(CZyrDateTime::NullDate().GetSqlTimestamp(), QStringLiteral("{ts '9999-12-31 00:00:00'}"));
    // The year is not filled up to four digits in the literal, while FormatYear below gives
    // "0200".
    EXPECT_EQ(CZyrDateTime(200, 1, 2).GetSqlDate(), QStringLiteral("{d '200-01-02'}"));
    // An invalid date gives an empty text, so a statement built from it would lack its literal.
    EXPECT_EQ(CZyrDateTime(2006, 2, 31).GetSqlDate(), QString());

    EXPECT_EQ(value.FormatYmd(QStringLiteral("-")), QStringLiteral("2006-01-05"));
    EXPECT_EQ(value.FormatDmy(QStringLiteral(".")), QStringLiteral("05.01.2006"));
    EXPECT_EQ(value.FormatHms(QStringLiteral(":")), QStringLiteral("14:03:09"));
    EXPECT_EQ(CZyrDateTime(200, 1, 2).FormatYear(), QStringLiteral("0200"));
    EXPECT_EQ(value.FormatMonth(), QStringLiteral("01"));
    EXPECT_EQ(value.FormatDay(), QStringLiteral("05"));
    EXPECT_EQ(value.FormatHour(), QStringLiteral("14"));
    EXPECT_EQ(value.FormatMinute(), QStringLiteral("03"));
    EXPECT_EQ(value.FormatSecond(), QStringLiteral("09"));
}

TEST(ZyrDateTimeExchangeTest, NullColumnsReadAsTheNullMarker)
{
    SqlTimestamp timestamp{};
    // The flag decides, not the zeroed timestamp, whose month and day 0 would make an invalid
    // date.
    const CZyrDateTime null = ZyrDateTimeFromTimestamp(timestamp, true);
    EXPECT_TRUE(null.IsNullDate());
    EXPECT_EQ(null.GetStatus(), COleDateTime::valid);
    // A null date is left out when a row is inserted, yet ZyrDateTimeToTimestamp below still
    // converts it, to 31 December 9999 at midnight.
    EXPECT_FALSE(ZyrDateTimeIsWrittenOnInsert(null));

    timestamp = {2006, 2, 31, 0, 0, 0, 0};
    EXPECT_EQ(ZyrDateTimeFromTimestamp(timestamp, false).GetStatus(), COleDateTime::invalid);
    // The fraction has no place among the parts of the date and is dropped; the seconds stay at 7.
    timestamp = {2024, 1, 31, 13, 45, 7, 500};
    const CZyrDateTime read = ZyrDateTimeFromTimestamp(timestamp, false);
    EXPECT_EQ(PartsOf(read), (Parts{2024, 1, 31, 13, 45, 7}));
    EXPECT_EQ(read.GetHideSeconds(), 0);
    EXPECT_TRUE(ZyrDateTimeIsWrittenOnInsert(read));

    SqlTimestamp written{};
    ASSERT_TRUE(ZyrDateTimeToTimestamp(CZyrDateTime::NullDate(), written));
    EXPECT_EQ(written.year, 9999);
    EXPECT_EQ(written.month, 12);
    EXPECT_EQ(written.day, 31);
    EXPECT_EQ(written.hour, 0);
    EXPECT_EQ(written.fraction, 0u);
    // An invalid date is refused by the result, so the timestamp may be used only after a true
    // answer.
    EXPECT_FALSE(ZyrDateTimeToTimestamp(CZyrDateTime(2006, 2, 31), written));
}

} // namespace ZYR_UNITY_ID
} // namespace
