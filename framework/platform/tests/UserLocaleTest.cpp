/*
 * Pins down how a user's locale lays out dates, times, numbers, currency and month names. Most
 * tests walk a table of cases, build a CUserLocale from the case's QLocale and compare its answers
 * with literal text. The first test covers the current locale instead, which a scope object
 * replaces for its lifetime, and the last one passes a locale to FormatTm.
 */
#include "framework/platform/values/UserLocale.h"

#include "framework/platform/values/VariantTime.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

const QLocale kCzech(QLocale::Czech, QLocale::Czechia);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

TEST(UserLocaleTest, CzechUnlessSetAndRestoredByTheScope)
{
    EXPECT_EQ(CUserLocale::Get(), kCzech);
    {
        // The scope needs a name: an unnamed temporary would end with its own statement and
        // restore Czech before the checks.
        const CUserLocaleScope english(kEnglish);
        EXPECT_EQ(CUserLocale::Get(), kEnglish);
        // Built without an argument, the object takes the locale now in force, not a fixed
        // default.
        EXPECT_EQ(CUserLocale().GetName(), QStringLiteral("en_US"));
    }
    EXPECT_EQ(CUserLocale::Get(), kCzech);
}

TEST(UserLocaleTest, RegionalLayouts)
{
    const struct
    {
        QLocale locale;
        CUserLocale::DateOrder order;
        const char* shortDate;
        QString time;
        // The same date order as a strftime format. It is not a plain translation of the pattern:
        // d.M.yyyy has no leading zeros, while %d.%m.%Y pads to two digits.
        const char* dateFormat;
    } cases[] = {
        {kCzech, CUserLocale::DateOrder::Dmy, "d.M.yyyy", QStringLiteral("H:mm:ss"), "%d.%m.%Y"},
        {kEnglish, CUserLocale::DateOrder::Mdy, "M/d/yyyy", QStringLiteral("h:mm:ss AP"), "%m/%d/%Y"},
        {QLocale(QLocale::German, QLocale::Germany), CUserLocale::DateOrder::Dmy, "dd.MM.yyyy",
         QStringLiteral("HH:mm:ss"), "%d.%m.%Y"},
        {QLocale(QLocale::Japanese, QLocale::Japan), CUserLocale::DateOrder::Ymd, "yyyy/MM/dd",
         QStringLiteral(u"H時mm分ss秒"), "%Y/%m/%d"},
        {QLocale::c(), CUserLocale::DateOrder::Mdy, "M/d/yyyy", QStringLiteral("HH:mm:ss"), "%m/%d/%y"},
    };
    for (const auto& c : cases) {
        const CUserLocale user(c.locale);
        EXPECT_EQ(user.GetDateOrder(), c.order) << c.shortDate;
        EXPECT_EQ(user.GetShortDatePattern(), QString::fromLatin1(c.shortDate));
        EXPECT_EQ(user.GetTimePattern(), c.time);
        EXPECT_EQ(user.GetDateFormat(), QString::fromLatin1(c.dateFormat));
        // The same for every case, even where the time pattern has AM/PM or Japanese signs.
        EXPECT_EQ(user.GetTimeFormat(), QStringLiteral("%H:%M:%S"));
    }
}

TEST(UserLocaleTest, NumberAndCurrencyLayouts)
{
    const struct
    {
        QLocale locale;
        bool currency;
        // A plain number with a decimal point and no grouping, whatever the locale. Its decimals
        // are kept: -1234567.5 becomes -1 234 567,5 in Czech, with no-break spaces between the
        // groups.
        const char* plain;
        QString expected;
    } cases[] = {
        {kCzech, false, "-1234567.5", QStringLiteral(u"-1\u00A0234\u00A0567,5")},
        {kCzech, false, "12", QStringLiteral("12")},
        {kCzech, true, "1234.50", QStringLiteral(u"1\u00A0234,50\u00A0Kč")},
        {kCzech, true, "-0.50", QStringLiteral(u"-0,50\u00A0Kč")},
        {kEnglish, false, "1234567.5", QStringLiteral("1,234,567.5")},
        {kEnglish, true, "1234.50", QStringLiteral("$1,234.50")},
        {kEnglish, true, "-1234.50", QStringLiteral("($1,234.50)")},
        {QLocale::c(), false, "1234567.5", QStringLiteral("1234567.5")},
    };
    for (const auto& c : cases) {
        const CUserLocale user(c.locale);
        const QString plain = QString::fromLatin1(c.plain);
        EXPECT_EQ(c.currency ? user.FormatCurrency(plain) : user.FormatNumber(plain), c.expected)
            << c.plain << " in " << user.GetName().toStdString();
    }
    EXPECT_EQ(CUserLocale(kCzech).GetCurrencySymbol(), QStringLiteral(u"Kč"));
}

TEST(UserLocaleTest, MonthNames)
{
    const CUserLocale czech(kCzech);
    // Czech months are found by nominative, genitive and abbreviation, in either case. "červenec"
    // (7) begins with "červen" (6), so stopping at a matching beginning would give the wrong
    // month. No match and an empty word both give 0.
    const struct
    {
        QString word;
        int month;
    } cases[] = {
        {QStringLiteral("ledna"), 1},   {QStringLiteral("LEDEN"), 1},
        {QStringLiteral(u"čvc"), 7},    {QStringLiteral(u"červenec"), 7},
        {QStringLiteral(u"června"), 6}, {QStringLiteral("prosinec"), 12},
        {QStringLiteral("xyz"), 0},     {QString(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(czech.FindMonthName(c.word), c.month) << c.word.toStdString();
    EXPECT_EQ(CUserLocale(QLocale::c()).FindMonthName(QStringLiteral("dec")), 12);
    EXPECT_EQ(CUserLocale(QLocale(QLocale::German, QLocale::Germany)).FindMonthName(QStringLiteral("Jan")), 1);
}

TEST(UserLocaleTest, FormatTm)
{
    const std::tm value = SystemTimeToTm(MakeSystemTime(2005, 12, 3, 14, 5, 9));
    const CUserLocale czech(kCzech);
    EXPECT_EQ(FormatTm(value, QStringLiteral("%x %X"), czech), QStringLiteral("03.12.2005 14:05:09"));
    // Hour 14 is 02 on the 12-hour clock, and the unknown %q stays in the text as written.
    EXPECT_EQ(FormatTm(value, QStringLiteral("%y|%I|%b|%q"), czech), QStringLiteral("05|02|pro|%q"));
    // %x follows the locale's date format, which for the C locale has a two-digit year.
    EXPECT_EQ(FormatTm(value, QStringLiteral("%x %p"), CUserLocale(QLocale::c())), QStringLiteral("12/03/05 PM"));
}

} // namespace ZYR_UNITY_ID
} // namespace
