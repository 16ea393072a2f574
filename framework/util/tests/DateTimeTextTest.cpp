/*
 * These tests pin how date and time text is read into std::tm and written back, mostly through
 * tables of cases that one loop runs. A read or write that refuses its input throws
 * std::runtime_error, and the tests check either that it throws or its exact text. Tests whose
 * expectations follow the user's locale hold a CUserLocaleScope for their whole body, so every
 * call in them runs under Czech settings. Reading is covered first, then the failure texts, then
 * writing, and last a round trip of the current time.
 */
#include "framework/util/DateTimeText.h"

#include "framework/platform/values/UserLocale.h"
#include "framework/util/SystemFunctions.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {
namespace ZYR_UNITY_ID {

const QLocale kCzech(QLocale::Czech, QLocale::Czechia);

// Takes the reader as a function pointer so that date, time and combined readers, which share one
// signature, can sit in the same table. A read that succeeds gives an empty text, so a single
// column can state both success and failure. Only std::runtime_error is caught; another exception
// type escapes and fails the test.
std::string ErrorOf(void (*read)(const std::string&, std::tm&, std::string), const std::string& text,
                    const std::string& locale)
{
    std::tm value{};
    try {
        read(text, value, locale);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return std::string();
}

// Turns calendar numbers into the offsets std::tm uses: Tm(2005, 12, 31) stores tm_year 105 and
// tm_mon 11. Nothing is range-checked or normalised, and tm_wday, tm_yday and tm_isdst stay 0
// rather than being worked out from the date.
std::tm Tm(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    std::tm value{};
    value.tm_year = year - 1900;
    value.tm_mon = month - 1;
    value.tm_mday = day;
    value.tm_hour = hour;
    value.tm_min = minute;
    value.tm_sec = second;
    return value;
}

TEST(DateTimeTextTest, ReadsDatesInTheLocaleOrder)
{
    const CUserLocaleScope czech(kCzech);
    struct Case
    {
        const char* text;
        const char* locale;
        int year, month, day; // year 0: the text fails
    };
    // The year rows fix the rule at its edges: a short year counts from 1900, so 05 gives 1905 and
    // 135 gives 2035, while 136 and 1899 are both refused and 1900 is taken as written. 29.2.2005
    // is expected to read as it stands, although 2005 is not a leap year.
    const Case cases[] = {
        {"31.12.2005", "", 2005, 12, 31},
        {"31. 12. 2005", "", 2005, 12, 31},
        {"31 12 2005", "", 2005, 12, 31},
        {"31/12/2005", "", 2005, 12, 31},
        {"  31,12:2005", "", 2005, 12, 31},
        {"1.1.05", "", 1905, 1, 1},
        {"1.1.99", "", 1999, 1, 1},
        {"1.1.135", "", 2035, 1, 1},
        {"1.1.136", "", 0, 0, 0},
        {"1.1.1899", "", 0, 0, 0},
        {"1.1.1900", "", 1900, 1, 1},
        {"1.1.2036", "", 2036, 1, 1}, // four-digit years up to 9999 are kept
        {"1.1.9999", "", 9999, 1, 1},
        {"1.1.10000", "", 0, 0, 0},
        {"001.01.02005", "", 2005, 1, 1},
        {"29.2.2005", "", 2005, 2, 29},
        {"32.1.2005", "", 0, 0, 0},
        {"1.13.2005", "", 0, 0, 0},
        {"0.1.2005", "", 0, 0, 0},
        {"31.12", "", 0, 0, 0},
        {"31.12.2005 and more", "", 2005, 12, 31},
        {"31-12-2005", "", 0, 0, 0},
        {"31..12.2005", "", 0, 0, 0},
        {"1. ledna 2005", "", 2005, 1, 1},
        {"1 Leden 2005", "", 2005, 1, 1},
        {"leden 5 2005", "", 2005, 1, 5},
        {"5 2005 leden", "", 0, 0, 0},
        {"1.1.2005", "cs_CZ", 2005, 1, 1},
        {"12/31/2005", "C", 2005, 12, 31},
        {"31/12/2005", "C", 0, 0, 0},
        {"Dec 31 2005", "C", 2005, 12, 31},
        {"12/31/05", "en_US", 1905, 12, 31},
        {"12/31/2005", "C.UTF-8", 2005, 12, 31},
        {"12/31/2005", "POSIX", 2005, 12, 31},
        {"31.12.2005", "cs_CZ.UTF-8", 2005, 12, 31},
    };
    for (const Case& c : cases) {
        // Every field that is checked starts with a value no row expects, so a reader that leaves
        // one untouched is caught. The hour of 9 must come back as 0, which shows that reading a
        // date also clears the hour.
        std::tm value = Tm(1999, 9, 9, 9, 9, 9);
        bool ok = true;
        try {
            _ZyrStringToDate(c.text, value, c.locale);
        } catch (const std::runtime_error&) {
            ok = false;
        }
        EXPECT_EQ(ok, c.year != 0) << c.text;
        // A row with year 0 has no date to compare; if its text were read after all, the check
        // above has already reported it.
        if (ok && c.year != 0) {
            EXPECT_EQ(value.tm_year, c.year - 1900) << c.text;
            EXPECT_EQ(value.tm_mon, c.month - 1) << c.text;
            EXPECT_EQ(value.tm_mday, c.day) << c.text;
            EXPECT_EQ(value.tm_hour, 0) << c.text;
        }
    }
}

// Seconds are required, each part is held to its upper limit, and text after the seconds is
// ignored once a blank ends them.
TEST(DateTimeTextTest, ReadsTimesWithSeconds)
{
    const struct
    {
        const char* text;
        bool ok;
        int hour, minute, second;
    } cases[] = {
        {"10:00:00", true, 10, 0, 0}, {"7:5:3", true, 7, 5, 3},     {"23:59:59 rest", true, 23, 59, 59},
        {"10:00", false, 0, 0, 0},    {"24:00:00", false, 0, 0, 0}, {"10:60:00", false, 0, 0, 0},
        {"10:00:60", false, 0, 0, 0}, {"", false, 0, 0, 0},         {"10.00.00", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        std::tm value{};
        bool ok = true;
        try {
            _ZyrStringToTime(c.text, value, "");
        } catch (const std::runtime_error&) {
            ok = false;
        }
        EXPECT_EQ(ok, c.ok) << c.text;
        if (ok) {
            EXPECT_EQ(value.tm_hour, c.hour);
            EXPECT_EQ(value.tm_min, c.minute);
            EXPECT_EQ(value.tm_sec, c.second);
            // The structure starts zeroed, so this shows that reading a time puts no year into it.
            EXPECT_EQ(value.tm_year, 0);
        }
    }
}

TEST(DateTimeTextTest, ReadsDateAndTime)
{
    const CUserLocaleScope czech(kCzech);
    // Blanks may also separate the parts of the date, so the time is what follows the last one: "1
    // 1 2005 7:5:3" splits into "1 1 2005" and "7:5:3".
    const struct
    {
        const char* text;
        std::tm expected;
    } cases[] = {
        {"31.12.2005 10:20:30", Tm(2005, 12, 31, 10, 20, 30)},
        {"31. 12. 2005", Tm(2005, 12, 31)}, // the last blank stands after a dot: no time part
        {"31.12.2005", Tm(2005, 12, 31)},
        {"1 1 2005 7:5:3", Tm(2005, 1, 1, 7, 5, 3)},
    };
    for (const auto& c : cases) {
        // The 5:5:5 left here must turn into 0:0:0 for the rows without a time part.
        std::tm value = Tm(2000, 1, 1, 5, 5, 5);
        // The expected values carry weekday 0, so the comparison holds only if the read resets
        // this 3 or IsTmEqual leaves the weekday out.
        value.tm_wday = 3;
        StringToDateTimeDefault(c.text, value);
        EXPECT_TRUE(IsTmEqual(value, c.expected)) << c.text;
    }
}

TEST(DateTimeTextTest, FailuresCarryTheTagsOfEveryLevel)
{
    const CUserLocaleScope czech(kCzech);
    using Read = void (*)(const std::string&, std::tm&, std::string);
    // Tags run from the outermost reader inwards, yet the locale name line appears once, even when
    // the failure passes through two levels. For POSIX the message itself names the locale 'C',
    // while the closing line keeps the name the caller gave.
    const struct
    {
        Read read;
        const char* text;
        const char* locale;
        std::string error;
    } cases[] = {
        {_ZyrStringToDate, "1.1.1899", "",
         "[_ZyrStringToDate]:\nKonvertovaný řetězec není datum ! ('1.1.1899'; locale = 'cs_CZ')"},
        {_ZyrStringToDate, "x", "cs_CZ",
         "[_ZyrStringToDate]:\nKonvertovaný řetězec není datum ! ('x'; locale = 'cs_CZ')\nLocale name: cs_CZ"},
        {_ZyrStringToDate, "x", "cs_CZ.UTF-8",
         "[_ZyrStringToDate]:\nKonvertovaný řetězec není datum ! ('x'; locale = 'cs_CZ.UTF-8')\nLocale name: "
         "cs_CZ.UTF-8"},
        {_ZyrStringToDate, "x", "POSIX",
         "[_ZyrStringToDate]:\nKonvertovaný řetězec není datum ! ('x'; locale = 'C')\nLocale name: POSIX"},
        {_ZyrStringToTime, "10:00", "C",
         "[_ZyrStringToTime]:\nKonvertovaný řetězec není čas ! ('10:00'; locale = 'C')\nLocale name: C"},
        {_ZyrStringToDateTime, "31.12.2005 10:00", "",
         "[_ZyrStringToDateTime]:\n[_ZyrStringToTime]:\nKonvertovaný řetězec není čas ! ('10:00'; locale = "
         "'cs_CZ')"},
        {_ZyrStringToDateTime, "1.1.2005 10:00:00", "cs_CZ", ""},
        {_ZyrStringToDateTime, "1.1.1899 10:00:00", "cs_CZ",
         "[_ZyrStringToDateTime]:\n[_ZyrStringToDate]:\nKonvertovaný řetězec není datum ! ('1.1.1899'; locale "
         "= 'cs_CZ')\nLocale name: cs_CZ"},
        {_ZyrStringToDate, "1.1.2005", "xx_NOWHERE", "[_ZyrStringToDate]:\nbad locale name\nLocale name: xx_NOWHERE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.read, c.text, c.locale), c.error) << c.text << " in " << c.locale;
}

TEST(DateTimeTextTest, WritesTheLocaleTexts)
{
    const CUserLocaleScope czech(kCzech);
    const std::tm value = Tm(2005, 12, 31, 9, 5, 3);
    // The old content must be replaced, not appended to; the same string is then reused by each
    // writer below.
    std::string text = "old";
    _ZyrDateToString(value, text, "");
    EXPECT_EQ(text, "31.12.2005");
    _ZyrTimeToString(value, text, "");
    EXPECT_EQ(text, "09:05:03");
    DateTimeToStringDefault(value, text);
    EXPECT_EQ(text, "31.12.2005 09:05:03");
    _ZyrDateTimeToString(value, text, "C");
    EXPECT_EQ(text, "12/31/05 09:05:03");

    // The round trip uses the text with a four-digit year. The short form would not survive it:
    // the reading table expects 12/31/05 in en_US to give 1905.
    std::tm back{};
    StringToDateTimeDefault("31.12.2005 09:05:03", back);
    EXPECT_EQ(back.tm_year, value.tm_year);
    EXPECT_EQ(back.tm_sec, value.tm_sec);
}

TEST(DateTimeTextTest, WritingChecksTheStructureInOrder)
{
    struct Case
    {
        // A pointer to member lets one loop spoil a different field in each row.
        int std::tm::*field;
        int value;
        const char* message;
    };
    // Each row breaks a single field of an otherwise accepted date, mostly by one step past its
    // limit. A tm_isdst of -1, which the C library takes as "not known", is refused here too.
    const Case cases[] = {
        {&std::tm::tm_sec, 60, "Hodnota ve struktuře tm nemá tm_sec v rozmezí 0 - 59 !"},
        {&std::tm::tm_min, -1, "Hodnota ve struktuře tm nemá tm_min v rozmezí 0 - 59 !"},
        {&std::tm::tm_hour, 24, "Hodnota ve struktuře tm nemá tm_hour v rozmezí 0 - 23 !"},
        {&std::tm::tm_mday, 32, "Hodnota ve struktuře tm nemá tm_mday v rozmezí 0 - 31 !"},
        {&std::tm::tm_mon, 12, "Hodnota ve struktuře tm nemá tm_mon v rozmezí 0 - 11 !"},
        {&std::tm::tm_wday, 7, "Hodnota ve struktuře tm nemá tm_wday v rozmezí 0 - 6 !"},
        {&std::tm::tm_yday, 366, "Hodnota ve struktuře tm nemá tm_yday v rozmezí 0 - 365 !"},
        {&std::tm::tm_isdst, -1, "Hodnota ve struktuře tm nemá tm_isdst v rozmezí 0 - 1 !"},
    };
    for (const Case& c : cases) {
        std::tm value = Tm(2005, 12, 31);
        value.*c.field = c.value;
        std::string text;
        try {
            _ZyrDateToString(value, text, "cs_CZ");
            // Reached only when the writer did not throw.
            ADD_FAILURE() << c.message;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string("[_ZyrDateToString]:\n") + c.message + "\nLocale name: cs_CZ");
        }
    }
    // The first failing field wins.
    std::tm both = Tm(2005, 1, 1);
    // Seconds and month are both out of range, and the expected message names tm_sec, so the
    // seconds are checked first even though the failure arises in the date writer.
    both.tm_sec = 99;
    both.tm_mon = 12;
    std::string text;
    try {
        _ZyrDateTimeToString(both, text, "");
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(
            std::string(error.what()),
            "[_ZyrDateTimeToString]:\n[_ZyrDateToString]:\nHodnota ve struktuře tm nemá tm_sec v rozmezí 0 - 59 !");
    }
}

TEST(DateTimeTextTest, NowReadsBack)
{
    const CUserLocaleScope czech(kCzech);
    std::string text;
    NowToStringDefault(text);
    std::tm value{};
    EXPECT_NO_THROW(StringToDateTimeDefault(text, value)) << text;
    // 124 stands for 2024, so the machine's clock must be at least there. A year written with two
    // digits would also fail, since 24 would be read as 1924.
    EXPECT_GE(value.tm_year, 124);
    NowToString(0, text, "C");
    // The current time cannot be predicted, so only the length is compared: 8 characters of date,
    // a blank and 8 of time make 17.
    EXPECT_EQ(text.size(), std::string("12/31/05 09:05:03").size()) << text;
}

} // namespace ZYR_UNITY_ID
} // namespace
