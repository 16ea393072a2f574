/*
 * Checks the conversions between calendar fields, OLE date numbers and std::tm. Dates go to a
 * number and back, so both directions are tested against each other as well as against known
 * values. The tests also fix where the two sets of functions differ: SystemTimeToVariantTime rolls
 * excess days and hours over, while VariantTimeFromParts refuses parts that would not come back as
 * given.
 */
#include "framework/platform/values/VariantTime.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

// One vector lets a single EXPECT_EQ compare and print all the fields. The weekday stands third,
// before the day, which the literal in the last test relies on.
std::vector<int> FieldsOf(const SYSTEMTIME& time)
{
    return {time.wYear, time.wMonth,  time.wDayOfWeek, time.wDay,
            time.wHour, time.wMinute, time.wSecond,    time.wMilliseconds};
}

TEST(VariantTimeTest, TheOleDateScale)
{
    // The whole part counts days from 30.12.1899 and the fraction is the time of day, which runs
    // forward even below zero: -1.25 is day -1, 29.12., at 0.25 of a day, 6:00, not a quarter day
    // before it.
    const struct
    {
        SYSTEMTIME time;
        double value;
    } cases[] = {
        {MakeSystemTime(1899, 12, 30), 0.0},
        {MakeSystemTime(1899, 12, 31), 1.0},
        {MakeSystemTime(1900, 1, 1), 2.0},
        {MakeSystemTime(1899, 12, 30, 12), 0.5},
        {MakeSystemTime(1899, 12, 29, 6), -1.25},
        {MakeSystemTime(1899, 12, 28, 18), -2.75},
        {MakeSystemTime(2006, 1, 5, 14, 3, 9), 38722.0 + (14 * 3600 + 3 * 60 + 9) / 86400.0},
        {MakeSystemTime(9999, 12, 31), 2958465.0},
        {MakeSystemTime(100, 1, 1), -657434.0},
    };
    for (const auto& c : cases) {
        double value = -1;
        ASSERT_TRUE(SystemTimeToVariantTime(c.time, &value));
        EXPECT_DOUBLE_EQ(value, c.value);
        SYSTEMTIME back;
        ASSERT_TRUE(VariantTimeToSystemTime(value, &back));
        // The way back fills in the weekday, which the cases leave at 0.
        back.wDayOfWeek = 0;
        EXPECT_EQ(FieldsOf(back), FieldsOf(c.time)) << c.value;
    }
}

TEST(VariantTimeTest, PartsRollOverAndRangesFail)
{
    double value = 0;
    // February 2006 has 28 days, so day 31 is three days past its end: 3 March. Likewise hour 25
    // below becomes 1:00 of the next day.
    ASSERT_TRUE(SystemTimeToVariantTime(MakeSystemTime(2006, 2, 31), &value));
    SYSTEMTIME back;
    ASSERT_TRUE(VariantTimeToSystemTime(value, &back));
    EXPECT_EQ(back.wMonth, 3);
    EXPECT_EQ(back.wDay, 3);
    ASSERT_TRUE(SystemTimeToVariantTime(MakeSystemTime(2006, 2, 1, 25), &value));
    ASSERT_TRUE(VariantTimeToSystemTime(value, &back));
    EXPECT_EQ(back.wDay, 2);
    EXPECT_EQ(back.wHour, 1);
    ASSERT_TRUE(SystemTimeToVariantTime(MakeSystemTime(5, 1, 1), &value));
    ASSERT_TRUE(VariantTimeToSystemTime(value, &back));
    EXPECT_EQ(back.wYear, 2005);

    // Months do not roll over as days do: 13 and 0 fail. Day 32 of December 9999 fails because
    // rolling it over leaves the range, whose ends are 2958465 and -657434.
    EXPECT_FALSE(SystemTimeToVariantTime(MakeSystemTime(2006, 13, 1), &value));
    EXPECT_FALSE(SystemTimeToVariantTime(MakeSystemTime(2006, 0, 1), &value));
    EXPECT_FALSE(SystemTimeToVariantTime(MakeSystemTime(10000, 1, 1), &value));
    EXPECT_FALSE(SystemTimeToVariantTime(MakeSystemTime(9999, 12, 32), &value));
    EXPECT_FALSE(VariantTimeToSystemTime(2958466.0, &back));
    EXPECT_FALSE(VariantTimeToSystemTime(-657435.0, &back));
}

TEST(VariantTimeTest, RoundsToTheNearestSecond)
{
    SYSTEMTIME back;
    ASSERT_TRUE(VariantTimeToSystemTime(0.5 + 0.4 / 86400, &back));
    EXPECT_EQ(back.wSecond, 0);
    ASSERT_TRUE(VariantTimeToSystemTime(0.5 + 0.6 / 86400, &back));
    EXPECT_EQ(back.wSecond, 1);
    // 23:59:59.8 rounds up to midnight, and the carry must reach the day: 30.12. becomes 31.12.
    ASSERT_TRUE(VariantTimeToSystemTime(1.0 - 0.2 / 86400, &back));
    EXPECT_EQ(back.wDay, 31);
    EXPECT_EQ(back.wHour, 0);
    // The rounding goes forward in time, to 30.12.; rounding the number itself would give -2,
    // which is 28.12.
    ASSERT_TRUE(VariantTimeToSystemTime(-1.0 - 0.9999999, &back)); // 29.12.1899 23:59:59.99 rounds up
    EXPECT_EQ(back.wDay, 30);
    EXPECT_EQ(back.wHour, 0);
    ASSERT_TRUE(VariantTimeToSystemTime(36526.0, &back)); // 1.1.2000 was a Saturday
    EXPECT_EQ(back.wDayOfWeek, 6);
}

TEST(VariantTimeTest, PartsMustComeBackUnchanged)
{
    const struct
    {
        int year, month, day, hour, minute, second;
        bool valid;
        // Compared only for valid parts; the others hold 0 as a filler.
        double value;
    } cases[] = {
        {2006, 1, 5, 14, 3, 9, true, 38722.0 + (14 * 3600 + 3 * 60 + 9) / 86400.0},
        {1899, 12, 30, 8, 30, 0, true, 8.5 / 24},
        {9999, 12, 31, 0, 0, 0, true, 2958465.0},
        {2004, 2, 29, 0, 0, 0, true, 38046.0},
        {2006, 2, 31, 0, 0, 0, false, 0},
        {2005, 2, 29, 0, 0, 0, false, 0},
        {2006, 2, 1, 24, 0, 0, false, 0},
        {2006, 2, 1, 0, 60, 0, false, 0},
        {2006, 2, 1, 0, 0, 60, false, 0},
        {2006, 1, 0, 0, 0, 0, false, 0},
        {2006, 13, 1, 0, 0, 0, false, 0},
        {5, 1, 1, 0, 0, 0, false, 0},     // read as 2005
        {67542, 1, 1, 0, 0, 0, false, 0}, // 2006 in the 16-bit field
        {2006, -1, 1, 0, 0, 0, false, 0},
    };
    for (const auto& c : cases) {
        // The start value shows whether a refusal left the output alone: it must still be -1
        // afterwards.
        double value = -1;
        EXPECT_EQ(VariantTimeFromParts(c.year, c.month, c.day, c.hour, c.minute, c.second, value), c.valid)
            << c.day << '.' << c.month << '.' << c.year << ' ' << c.hour << ':' << c.minute << ':' << c.second;
        EXPECT_DOUBLE_EQ(value, c.valid ? c.value : -1) << c.day << '.' << c.month << '.' << c.year;
    }
}

TEST(VariantTimeTest, SystemTimeAndTm)
{
    SYSTEMTIME time = MakeSystemTime(2005, 12, 31, 10, 5, 3);
    time.wDayOfWeek = 6;
    time.wMilliseconds = 500;
    std::tm parts = SystemTimeToTm(time);
    const std::vector<int> fields{parts.tm_year, parts.tm_mon,  parts.tm_mday, parts.tm_hour, parts.tm_min,
                                  parts.tm_sec,  parts.tm_wday, parts.tm_yday, parts.tm_isdst};
    // tm counts years from 1900 and months from 0, so 2005 and 12 become 105 and 11. The weekday
    // is not carried over, though it was set to 6, and the milliseconds have no field.
    EXPECT_EQ(fields, (std::vector<int>{105, 11, 31, 10, 5, 3, 0, 0, 0}));

    parts.tm_wday = 6;
    parts.tm_yday = 364;
    // The weekday set in the tm is ignored in this direction too and comes back as 0.
    EXPECT_EQ(FieldsOf(TmToSystemTime(parts)), (std::vector<int>{2005, 12, 0, 31, 10, 5, 3, 0}));
}

} // namespace ZYR_UNITY_ID
} // namespace
