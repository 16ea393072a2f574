/*
 * Pins the exact texts that the number functions give for rounding, decimal output, integers, text
 * arithmetic and digit grouping. Most tests walk a table of inputs with the text expected for
 * each, and stream the input into the failure message so that the failing row can be told. The
 * plan-digit test instead generates its values and compares them with snprintf. Only the
 * arithmetic table sets a user locale, because its currency rows are laid out by it.
 */
#include "framework/util/NumberText.h"

#include "framework/platform/values/UserLocale.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

// Gives the currency rows a decimal comma and a no-break space (U+00A0) between groups of three
// digits.
const QLocale kCzech(QLocale::Czech, QLocale::Czechia);

// Rounding goes half away from zero on the decimal digits of the text and never passes through a
// double: 1.005 has no exact double and the nearest one lies below it, so binary rounding would
// give 1.00 where "1.01" is expected. The twenty-digit rows would lose digits in a double in the
// same way.
TEST(NumberTextTest, RoundNumberTextWorksOnTheDigits)
{
    struct Case
    {
        const char* text;
        int decimals;
        const char* expected;
    };
    // A carry may add a digit in front ("9.995" gives "10.00"), missing decimals are filled with
    // zeros ("5" gives "5.00"), and a negative count of decimals works as zero ("1.25" at -1 gives
    // "1").
    const Case cases[] = {
        {"2.345", 2, "2.35"},
        {"-2.345", 2, "-2.35"},
        {"9.995", 2, "10.00"},
        {"0.005", 2, "0.01"},
        {"10.005", 2, "10.01"},
        {"1.005", 2, "1.01"},
        {"5", 2, "5.00"},
        {"1.2", 0, "1"},
        {"1.5", 0, "2"},
        {"-0.5", 0, "-1"},
        {"-2.344", 2, "-2.34"},
        {"12.3", 3, "12.300"},
        {"999.9999", 3, "1000.000"},
        {"0.0049", 2, "0.00"},
        {"7", 0, "7"},
        {"1.25", -1, "1"},
        {"12345678901234567890.5", 0, "12345678901234567891"},
        {"99999999999999999999.995", 2, "100000000000000000000.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundNumberText(QString::fromLatin1(c.text), c.decimals), QString::fromLatin1(c.expected))
            << c.text << " to " << c.decimals;
}

// PostgreSQL gives a numeric(12,4) value as "1.5000", SQLite its REAL as "1.5" or "1.0e-05":
// both read as one text.
TEST(NumberTextTest, DecimalValueTextIsTheSameForEveryTextOfAValue)
{
    struct Case
    {
        const char* text;
        int decimals;
        bool stripZeros;
        const char* expected;
    };
    // Exponents are written out before rounding, so "1.5e-03" at four decimals is "0.0015" and
    // "1.0e-05" is zero. A negative value that rounds to zero loses its sign, a leading plus is
    // dropped, and an empty text stays empty instead of becoming a zero.
    const Case cases[] = {
        {"1.5000", 4, true, "1.5"},
        {"1.5", 4, true, "1.5"},
        {"1.5", 4, false, "1.5000"},
        {"2", 4, true, "2"},
        {"100.00", 2, true, "100"},
        {"-0.25", 2, false, "-0.25"},
        {"12.34565", 4, true, "12.3457"},
        {"1234567.12345", 4, false, "1234567.1235"},
        {"1.0e-05", 4, true, "0"},
        {"1.5e-03", 4, true, "0.0015"},
        {"2.5E+3", 0, false, "2500"},
        {"+3.5", 1, false, "3.5"},
        {"-0.00001", 4, false, "0.0000"},
        {"-1.0e-05", 4, true, "0"},
        {"", 4, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecimalValueText(QString::fromLatin1(c.text), c.decimals, c.stripZeros),
                  QString::fromLatin1(c.expected))
            << c.text << " to " << c.decimals;
}

// The value is rounded twice, first to the printed decimals and then to those asked for, and
// callers see the effect: 0.1249999999 at two decimals is "0.13", while a single rounding would
// give "0.12". At three decimals both ways agree on "0.125".
TEST(NumberTextTest, FormatDoubleWritesSixOrTwelveDecimalsBeforeRounding)
{
    struct Case
    {
        double value;
        int decimals;
        bool up;
        bool down;
        const char* expected;
    };
    // Rounding up turns 2.341 into "2.35", rounding down turns 2.349 into "2.34", and down wins
    // when both flags are set. Negative decimals round left of the point here: 1234 at -2,
    // upwards, is "1300".
    const Case cases[] = {
        {0.1249999999, 2, false, false, "0.13"}, // "%f" gives 0.125000 first
        {0.1249999999, 3, false, false, "0.125"},
        {2.5, 0, false, false, "3"},
        {10.005, 2, false, false, "10.01"},
        {-1.5, 0, false, false, "-2"},
        {1234567.891, 3, false, false, "1234567.891"},
        {2.341, 2, true, false, "2.35"},
        {2.349, 2, false, true, "2.34"},
        {2.349, 2, true, true, "2.34"},
        {1234.0, -2, true, false, "1300"},
        {0.0, 4, false, false, "0.0000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDouble(c.value, c.decimals, c.up, c.down), QString::fromLatin1(c.expected)) << c.value;
}

TEST(NumberTextTest, DoubleToPlainTextKeepsTheSignificantDigits)
{
    struct Case
    {
        double value;
        int digits;
        const char* expected;
    };
    // The count is of significant digits, not decimals: 12345 at three digits is "12300", and the
    // zeros after the point in 0.00123 do not count. A short value is filled up, so 1.5 at five
    // digits is "1.5000". Zero has no significant digit and gets the count as decimals, "0.000"
    // for three.
    const Case cases[] = {
        {1.5, 5, "1.5000"}, {0.5, 1, "0.5"},        {0.00123, 3, "0.00123"}, {12345.0, 3, "12300"},
        {-2.5, 2, "-2.5"},  {123.456, 5, "123.46"}, {0.0, 3, "0.000"},       {7.0, 0, "0.0"},
    };
    for (const Case& c : cases) {
        QString target;
        const QString text = DoubleToPlainText(c.value, c.digits, target);
        EXPECT_EQ(text, QString::fromLatin1(c.expected)) << c.value;
        // The text comes back twice, as the result and in the caller's string, and both must
        // agree.
        EXPECT_EQ(target, text);
    }
}

// Fifteen significant digits, as the plan tables keep their values, are the digits that the C
// library's correctly rounded conversion gives, for values of few digits and of many, small and
// large, and the sign and the point stand where they belong.
TEST(NumberTextTest, DoubleToPlainTextGivesTheCorrectlyRoundedDigits)
{
    // The fixed values cover the edges: a power of ten, numbers just below one, a fifteen-digit
    // integer and fractions without an exact double. Zero must stay out of this list, since the
    // loop below strips leading zeros and would leave nothing to compare.
    std::vector<double> values = {1000.0, 999.5, -0.25, 1e-7, 9.999999999999999e14, 123456789012345.0, 0.1, 1.0 / 3.0};
    for (int i = 1; i <= 20000; ++i) {
        values.push_back(i * 0.1);
        values.push_back(-i * 12.3456);
        values.push_back(i / 7.0);
        values.push_back(1000.0 - i * 0.01);
        values.push_back(i * 1e-6);
    }
    for (const double value : values) {
        QString target;
        const QString text = DoubleToPlainText(value, 15, target);
        char expected[64];
        // "%.14e" writes one digit before the point and fourteen after it, which makes the fifteen
        // significant digits asked for above.
        std::snprintf(expected, sizeof expected, "%.14e", value);
        QString digits;
        // Stops at the 'e' so that the digits of the exponent are not taken for digits of the
        // value; the sign and the point are skipped.
        for (const char* c = expected; *c && *c != 'e'; ++c) {
            if (*c >= '0' && *c <= '9')
                digits += QLatin1Char(*c);
        }
        // Brings the plain text to the same form: 0.00123 becomes "123" followed by its filling
        // zeros, which can then be compared with the digits of the exponent form.
        QString shown = text;
        shown.remove(u'-').remove(u'.');
        while (shown.startsWith(u'0'))
            shown.remove(0, 1);
        // ASSERT ends the test at the first bad value; with about a hundred thousand values,
        // EXPECT could flood the log.
        ASSERT_TRUE(shown.startsWith(digits)) << value << ": " << qPrintable(text) << " against " << expected;
        ASSERT_EQ(text.startsWith(u'-'), value < 0) << value;
        // The digit comparison has dropped the point, so a misplaced one shows only here. Fifteen
        // digits are off by at most 5e-15 of the value, which the tolerance of 1e-14 lets through.
        ASSERT_NEAR(text.toDouble(), value, std::fabs(value) * 1e-14) << value;
    }
}

TEST(NumberTextTest, IntegerTexts)
{
    EXPECT_EQ(IntToString(-5), QStringLiteral("-5"));
    EXPECT_EQ(IntToString(0), QStringLiteral("0"));
    QString target;
    EXPECT_EQ(FormatIntInto(target, 1246577952), QStringLiteral("1246577952"));
    EXPECT_EQ(target, QStringLiteral("1246577952"));
    // 2^53 + 1 is the first whole number that a double cannot hold, so a detour through one would
    // end in 2. INT64_MIN, below, has no positive counterpart and cannot simply be negated before
    // its digits are written.
    EXPECT_EQ(Int64ToString(9007199254740993LL), QStringLiteral("9007199254740993"));
    EXPECT_EQ(Int64ToString(INT64_MIN), QStringLiteral("-9223372036854775808"));
}

TEST(NumberTextTest, CountDecimalsAndStripTrailingZeros)
{
    // Trailing zeros do not count as decimals: "12.500" has one, "0.000" none.
    EXPECT_EQ(CountDecimals(QStringLiteral("12.500")), 1);
    EXPECT_EQ(CountDecimals(QStringLiteral("12")), 0);
    EXPECT_EQ(CountDecimals(QStringLiteral("0.000")), 0);
    EXPECT_EQ(CountDecimals(QStringLiteral("-1.23")), 2);

    const struct
    {
        const char* text;
        // Zeros go only from behind a point, so "120" keeps its own, and a point left with nothing
        // behind it goes too.
        const char* expected;
    } cases[] = {{"12.500", "12.5"}, {"12.000", "12"}, {"120", "120"}, {"0.0", "0"}, {"-3.10", "-3.1"}};
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.text);
        StripTrailingZeros(text);
        EXPECT_EQ(text, QString::fromLatin1(c.expected)) << c.text;
    }
}

TEST(NumberTextTest, TextArithmetic)
{
    // Needed by the rows with the currency flag, whose results follow the user's locale; the other
    // rows are written with a point whatever the locale.
    const CUserLocaleScope czech(kCzech);
    struct Case
    {
        // The four operations share one signature, so a function pointer lets one table drive
        // them.
        QString (*operation)(const QString&, const QString&, int, bool);
        const char* a;
        const char* b;
        int decimals;
        bool currency;
        QString expected;
    };
    // An empty operand or a division by zero gives an empty text, not a zero. Decimals of -1 keep
    // just the digits needed, "0.3" instead of "0.30". Addition cuts its operands to the decimals
    // asked for, but multiplication must not: 1.5 * 86400 at no decimals is 129600, where a 1.5
    // cut to 1 would give 86400.
    const Case cases[] = {
        {AddNumberText, "0.1", "0.2", 2, false, QStringLiteral("0.30")},
        {AddNumberText, "0.1", "0.2", -1, false, QStringLiteral("0.3")},
        {AddNumberText, "1.239", "0", 2, false, QStringLiteral("1.23")}, // cut on reading, not rounded
        {AddNumberText, "1.5", "2.25", 4, false, QStringLiteral("3.7500")},
        {AddNumberText, "1.23456", "1", 5, false, QStringLiteral("2.23456")},
        {AddNumberText, "", "1", 2, false, QString()},
        {AddNumberText, "1", "", 2, false, QString()},
        {AddNumberText, "1000", "234.5", 2, true, QStringLiteral(u"1\u00A0234,50")},
        {SubtractNumberText, "5", "7.5", 2, false, QStringLiteral("-2.50")},
        {SubtractNumberText, "0.3", "0.1", 1, false, QStringLiteral("0.2")},
        {MultiplyNumberText, "1.5", "86400", 0, false, QStringLiteral("129600")},
        {MultiplyNumberText, "0.1", "3", 2, false, QStringLiteral("0.30")},
        {MultiplyNumberText, "", "3", 2, false, QString()},
        {DivideNumberText, "1", "3", 9, false, QStringLiteral("0.333333333")},
        {DivideNumberText, "10", "4", 2, true, QStringLiteral("2,50")},
        {DivideNumberText, "1", "0", 2, false, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.operation(QString::fromLatin1(c.a), QString::fromLatin1(c.b), c.decimals, c.currency), c.expected)
            << c.a << " and " << c.b;
}

// A currency is a 64-bit count of ten-thousandths and ends near 922 337 203 685 477. Either
// operand fits, their sum of 1.8e15 does not, and the answer is an empty text instead of a wrapped
// number.
TEST(NumberTextTest, SumsBeyondTheCurrencyRangeAreEmpty)
{
    EXPECT_EQ(AddNumberText(QStringLiteral("900000000000000"), QStringLiteral("900000000000000"), 2), QString());
}

TEST(NumberTextTest, GroupDigitsWithBlanks)
{
    // Groups are counted from the right and the sign is no digit, so "-123" gets no blank after
    // its minus.
    EXPECT_EQ(GroupDigitsWithBlanks(QStringLiteral("1234567")), QStringLiteral("1 234 567"));
    EXPECT_EQ(GroupDigitsWithBlanks(QStringLiteral("-123")), QStringLiteral("-123"));
    EXPECT_EQ(GroupDigitsWithBlanks(QStringLiteral("-1234")), QStringLiteral("-1 234"));
    EXPECT_EQ(GroupDigitsWithBlanks(QStringLiteral("0")), QStringLiteral("0"));
}

} // namespace ZYR_UNITY_ID
} // namespace
