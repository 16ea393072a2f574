/*
 * Checks a decimal number that can also be empty: its arithmetic, its rounding and its way to text
 * and back. Formatting and parsing depend on two surrounding settings, the decimal comma mode and
 * the user's locale, so those tests set both anew for every case before they touch the number. The
 * other tests work without them.
 */
#include "framework/util/ZyrNumber.h"

#include "framework/platform/values/UserLocale.h"
#include "framework/util/tests/DecimalCommaApp.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

const QLocale kCzech(QLocale::Czech, QLocale::Czechia);

CZyrNumber Number(double value, int decimals = 2)
{
    CZyrNumber number(decimals);
    number.SetValue(value);
    return number;
}

TEST(ZyrNumberTest, NewNumberIsZeroAndEmptyTextMakesItEmpty)
{
    CZyrNumber number(2);
    EXPECT_EQ(number.GetValue(), 0.0);
    EXPECT_FALSE(number.IsEmpty());
    number.SetText(QString());
    // Emptiness shows in GetValue as a large negative number, so a caller that calculates with the
    // value has to ask IsEmpty first.
    EXPECT_EQ(number.GetValue(), -9.123e19);
    EXPECT_TRUE(number.IsEmpty());
    EXPECT_EQ(number.GetText(), QString());
    EXPECT_EQ(number.Format(), QString());
    // A negative count of decimals is taken as none.
    EXPECT_EQ(CZyrNumber(-3).GetDecimals(), 0);
}

TEST(ZyrNumberTest, EmptyArithmetic)
{
    const double e = kEmptyNumber;
    struct Case
    {
        double left;
        char operation;
        double right;
        double expected;
    };
    // An empty operand counts as zero as long as the other one holds a number: empty minus 5 is -5
    // and empty times 5 is 0. When both are empty, the sum and the product stay empty instead of
    // becoming 0.
    const Case cases[] = {
        {e, '+', 5, 5}, {5, '-', e, 5},  {e, '*', 5, 0}, {e, '*', e, e}, {e, '+', e, e},
        {0, '+', e, 0}, {e, '-', 5, -5}, {2, '*', 3, 6}, {5, '*', e, 0}, {1.5, '+', 2.25, 3.75},
    };
    for (const Case& c : cases) {
        CZyrNumber left = Number(c.left);
        const CZyrNumber right = Number(c.right);
        if (c.operation == '+')
            left.Add(right);
        else if (c.operation == '-')
            left.Subtract(right);
        else
            left.Multiply(right);
        EXPECT_EQ(left.GetValue(), c.expected) << c.left << c.operation << c.right;
        EXPECT_EQ(left.GetDecimals(), 2);
    }
}

TEST(ZyrNumberTest, PlainTexts)
{
    CZyrNumber number(2);
    // The value itself is rounded to the two decimals, not just its text: 2.346 is kept as 2.35.
    number.SetText(QStringLiteral("2.346"));
    EXPECT_DOUBLE_EQ(number.GetValue(), 2.35);
    EXPECT_EQ(number.GetText(), QStringLiteral("2.35"));
    number.SetText(QStringLiteral("12.5"));
    EXPECT_EQ(number.GetText(), QStringLiteral("12.50"));
    EXPECT_EQ(number.GetText(true), QStringLiteral("12.5"));
    // Text without a number gives zero, which is not the same as the empty number that an empty
    // text gives.
    number.SetText(QStringLiteral("abc"));
    EXPECT_EQ(number.GetValue(), 0.0);
}

TEST(ZyrNumberTest, Format)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // In comma mode the locale has no say: groups are parted by a plain space and 0.125 becomes
    // "0,13" even under the English locale. Without it the locale decides, so Czech groups take a
    // no-break space and the C locale has no groups.
    const struct
    {
        bool comma;
        QLocale locale;
        double value;
        int decimals;
        bool strip;
        QString expected;
    } cases[] = {
        {true, kCzech, 1234567.891, 3, false, QStringLiteral("1 234 567,891")},
        {true, kCzech, -123, 0, false, QStringLiteral("-123")},
        {true, kCzech, -1234.5, 2, false, QStringLiteral("-1 234,50")},
        {true, kCzech, 1234.5, 2, true, QStringLiteral("1 234,5")},
        {true, kCzech, 1000, 2, true, QStringLiteral("1 000")},
        {true, english, 0.125, 2, false, QStringLiteral("0,13")},
        {false, kCzech, 1234.5, 2, false, QStringLiteral(u"1\u00A0234,50")},
        {false, kCzech, 1234.5, 2, true, QStringLiteral(u"1\u00A0234,5")},
        {false, kCzech, 1234, 2, true, QStringLiteral(u"1\u00A0234")},
        {false, kCzech, 1234, 0, false, QStringLiteral(u"1\u00A0234")},
        {false, kCzech, -0.5, 3, false, QStringLiteral("-0,500")},
        {false, english, 1234.5, 2, false, QStringLiteral("1,234.50")},
        {false, english, 1234567, 0, false, QStringLiteral("1,234,567")},
        {false, QLocale::c(), -1234.5, 1, false, QStringLiteral("-1234.5")},
    };
    for (const auto& c : cases) {
        // Both settings must stand before Format is called and last until the end of the loop
        // body.
        const CDecimalCommaApp app(c.comma);
        const CUserLocaleScope locale(c.locale);
        EXPECT_EQ(Number(c.value, c.decimals).Format(c.strip), c.expected)
            << c.value << " with " << c.decimals << (c.comma ? " comma" : " locale");
    }
}

TEST(ZyrNumberTest, ParseText)
{
    struct Case
    {
        bool comma;
        QLocale locale;
        QString text;
        double expected;
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // A dot is read by its surroundings. Before a comma it parts groups, so "1.234,5" is 1234.5;
    // alone it is the decimal point, so "10.125" is rounded to 10.13; under the German locale
    // "1.234" is 1234. Reading ends at a second comma, which makes "12,3,4" 12.3.
    const Case cases[] = {
        {true, english, QStringLiteral("1 234,5"), 1234.5},
        {true, english, QStringLiteral("12,3,4"), 12.3},
        {true, english, QStringLiteral("-,5"), -0.5},
        {true, english, QStringLiteral("5-"), 5},
        {true, english, QStringLiteral("1.234,5"), 1234.5},
        {true, english, QStringLiteral("-"), 0},
        {true, english, QStringLiteral("abc"), 0},
        {true, english, QStringLiteral(" "), 0},
        {true, english, QString(), kEmptyNumber},
        {false, kCzech, QStringLiteral(u"1\u00A0234,5"), 1234.5},
        {false, kCzech, QStringLiteral(u"1\u202F234,5 Kč"), 1234.5},
        {true, english, QStringLiteral("10.125"), 10.13},
        {true, english, QStringLiteral("-0.5"), -0.5},
        {false, kCzech, QStringLiteral("1.5"), 1.5},
        {false, kCzech, QStringLiteral("1.234,5"), 1234.5},
        {false, QLocale(QLocale::German, QLocale::Germany), QStringLiteral("1.234"), 1234},
        {false, kCzech, QStringLiteral(u"Kč"), 0},
        {false, english, QStringLiteral("1,234.5"), 1234.5},
    };
    for (const Case& c : cases) {
        const CDecimalCommaApp app(c.comma);
        const CUserLocaleScope locale(c.locale);
        CZyrNumber number(2);
        // Parsing reports success for text without digits too; the value is then 0.
        EXPECT_TRUE(number.ParseText(c.text));
        EXPECT_DOUBLE_EQ(number.GetValue(), c.expected) << c.text.toStdString();
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
