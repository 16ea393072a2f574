#include "framework/util/ZyrNumber.h"

#include "framework/platform/UserLocale.h"
#include "framework/util/ZyrBaseApp.h"
#include "framework/util/ZyrCurrency.h"

#include <gtest/gtest.h>

namespace {

const QLocale kCzech(QLocale::Czech, QLocale::Czechia);

// An application object that answers the decimal-comma question as the test asks.
class CDecimalCommaApp : public CZyrBaseApp
{
public:
    explicit CDecimalCommaApp(bool comma) : m_bComma(comma) {}
    bool UsesDecimalComma() const override { return m_bComma; }

private:
    bool m_bComma;
};

CZyrNumber Number(double value, int decimals = 2)
{
    CZyrNumber number(decimals);
    number.SetValue(value);
    return number;
}

CZyrCurrency Amount(const char* plain, const char* symbol = "")
{
    CZyrCurrency amount;
    amount.SetText(QString::fromLatin1(plain), false);
    amount.SetSymbol(QString::fromUtf8(symbol));
    return amount;
}

} // namespace

TEST(ZyrNumberTest, NewNumberIsZeroAndEmptyTextMakesItEmpty)
{
    CZyrNumber number(2);
    EXPECT_EQ(number.GetValue(), 0.0);
    EXPECT_FALSE(number.IsEmpty());
    number.SetText(QString());
    EXPECT_EQ(number.GetValue(), -9.123e19);
    EXPECT_TRUE(number.IsEmpty());
    EXPECT_EQ(number.GetText(), QString());
    EXPECT_EQ(number.Format(), QString());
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
    number.SetText(QStringLiteral("2.346"));
    EXPECT_DOUBLE_EQ(number.GetValue(), 2.35);
    EXPECT_EQ(number.GetText(), QStringLiteral("2.35"));
    number.SetText(QStringLiteral("12.5"));
    EXPECT_EQ(number.GetText(), QStringLiteral("12.50"));
    EXPECT_EQ(number.GetText(true), QStringLiteral("12.5"));
    number.SetText(QStringLiteral("abc"));
    EXPECT_EQ(number.GetValue(), 0.0);
}

TEST(ZyrNumberTest, FormatWithTheForcedDecimalComma)
{
    const CDecimalCommaApp app(true);
    EXPECT_EQ(Number(1234567.891, 3).Format(), QStringLiteral("1 234 567,891"));
    EXPECT_EQ(Number(-123, 0).Format(), QStringLiteral("-123"));
    EXPECT_EQ(Number(-1234.5, 2).Format(), QStringLiteral("-1 234,50"));
    EXPECT_EQ(Number(1234.5, 2).Format(true), QStringLiteral("1 234,5"));
    EXPECT_EQ(Number(1000, 2).Format(true), QStringLiteral("1 000"));
}

TEST(ZyrNumberTest, FormatInTheUserLocale)
{
    {
        const CUserLocaleScope czech(kCzech);
        EXPECT_EQ(Number(1234.5, 2).Format(), QStringLiteral(u"1\u00A0234,50"));
        EXPECT_EQ(Number(1234.5, 2).Format(true), QStringLiteral(u"1\u00A0234,5"));
        EXPECT_EQ(Number(1234, 2).Format(true), QStringLiteral(u"1\u00A0234"));
        EXPECT_EQ(Number(1234, 0).Format(), QStringLiteral(u"1\u00A0234"));
        EXPECT_EQ(Number(-0.5, 3).Format(), QStringLiteral("-0,500"));
    }
    {
        const CUserLocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(Number(1234.5, 2).Format(), QStringLiteral("1,234.50"));
        EXPECT_EQ(Number(1234567, 0).Format(), QStringLiteral("1,234,567"));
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
    const Case cases[] = {
        {true, english, QStringLiteral("1 234,5"), 1234.5},
        {true, english, QStringLiteral("12,3,4"), 12.3},
        {true, english, QStringLiteral("-,5"), -0.5},
        {true, english, QStringLiteral("5-"), 5},
        {true, english, QStringLiteral("1.234,5"), 1234.5},
        {true, english, QStringLiteral("-"), 0},
        {false, kCzech, QStringLiteral(u"1\u00A0234,5"), 1234.5},
        {false, kCzech, QStringLiteral(u"1\u202F234,5 Kč"), 1234.5},
        {false, kCzech, QStringLiteral("1.5"), 15}, // "." is no separator in Czech
        {false, english, QStringLiteral("1,234.5"), 1234.5},
    };
    for (const Case& c : cases) {
        const CDecimalCommaApp app(c.comma);
        const CUserLocaleScope locale(c.locale);
        CZyrNumber number(2);
        EXPECT_TRUE(number.ParseText(c.text));
        EXPECT_DOUBLE_EQ(number.GetValue(), c.expected) << c.text.toStdString();
    }
    CZyrNumber number(2);
    number.ParseText(QString());
    EXPECT_TRUE(number.IsEmpty());
}

TEST(ZyrCurrencyTest, SetTextCutsTheFraction)
{
    struct Case
    {
        const char* text;
        bool twoDecimals;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"12.3456", true, 123400}, {"12.3456", false, 123456}, {"-5", false, -50000},  {"", false, 0},
        {".5", true, 5000},        {"-0.0001", false, -1},     {"7.999", true, 79900}, {"12abc", false, 120000},
    };
    for (const Case& c : cases) {
        CZyrCurrency amount;
        amount.SetText(QString::fromLatin1(c.text), c.twoDecimals);
        EXPECT_EQ(amount.GetStatus(), COleCurrency::valid) << c.text;
        EXPECT_EQ(amount.m_cur, c.expected) << c.text;
    }
    CZyrCurrency huge;
    huge.SetText(QStringLiteral("99999999999999999999"), true);
    EXPECT_EQ(huge.GetStatus(), COleCurrency::invalid);
    EXPECT_EQ(huge.Format(), QString());
}

TEST(ZyrCurrencyTest, FormatWithTheForcedDecimalComma)
{
    const CDecimalCommaApp app(true);
    CZyrCurrency amount = Amount("1234.5", "Kč");
    EXPECT_EQ(amount.Format(), QStringLiteral(u"1 234,50 Kč"));
    amount.SetHideSymbol(1);
    EXPECT_EQ(amount.Format(), QStringLiteral("1 234,50"));
    EXPECT_EQ(Amount("-1234.5", "Kč").Format(), QStringLiteral(u"-1 234,50 Kč"));
    EXPECT_EQ(Amount("12.3456", "Kč").Format(), QStringLiteral(u"12,34 Kč"));
    EXPECT_EQ(Amount("12").Format(), QStringLiteral("12,00"));
}

TEST(ZyrCurrencyTest, FormatInTheUserLocale)
{
    {
        const CUserLocaleScope czech(kCzech);
        EXPECT_EQ(Amount("1234.5").Format(), QStringLiteral(u"1\u00A0234,50\u00A0Kč"));
        EXPECT_EQ(Amount("12.3456").Format(), QStringLiteral(u"12,35\u00A0Kč")); // rounded by the locale layout
        EXPECT_EQ(Amount("1234.5", "EUR").Format(), QStringLiteral(u"1\u00A0234,50\u00A0EUR"));
        CZyrCurrency hidden = Amount("-1234.5");
        hidden.SetHideSymbol(1);
        EXPECT_EQ(hidden.Format(), QStringLiteral(u"-1\u00A0234,50"));
    }
    {
        const CUserLocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(Amount("1234.5").Format(), QStringLiteral("$1,234.50"));
        EXPECT_EQ(Amount("1234.5", "EUR").Format(), QStringLiteral("EUR1,234.50"));
    }
}

TEST(ZyrCurrencyTest, ParseText)
{
    const CUserLocaleScope czech(kCzech);
    struct Case
    {
        bool comma;
        QString text;
        std::int64_t expected;
    };
    const Case cases[] = {
        {false, QStringLiteral(u"1\u00A0234,50\u00A0Kč"), 12345000},
        {false, QStringLiteral("12.3456"), 123400},
        {false, QStringLiteral("12,3,4"), 123000},
        {true, QStringLiteral("1 234,5 Kč"), 12345000},
        {true, QStringLiteral("-7.25"), -72500},
    };
    for (const Case& c : cases) {
        const CDecimalCommaApp app(c.comma);
        CZyrCurrency amount;
        EXPECT_TRUE(amount.ParseText(c.text));
        EXPECT_EQ(amount.m_cur, c.expected) << c.text.toStdString();
    }
}

TEST(ZyrCurrencyTest, CopyFromTakesTheDisplaySwitchesOnly)
{
    const CZyrCurrency source = Amount("1", "Kč");
    CZyrCurrency target = Amount("5");
    target.CopyFrom(source);
    EXPECT_EQ(target.m_cur, 50000);
    EXPECT_EQ(target.GetSymbol(), QStringLiteral(u"Kč"));

    target = source + target;
    EXPECT_EQ(target.m_cur, 60000);
    EXPECT_EQ(target.GetSymbol(), QStringLiteral(u"Kč"));

    target.SetSymbol(QStringLiteral("  EUR "));
    EXPECT_EQ(target.GetSymbol(), QStringLiteral("EUR"));
}

TEST(ZyrCurrencyTest, OverflowMakesTheSumInvalid)
{
    CZyrCurrency big;
    big.m_cur = INT64_MAX;
    CZyrCurrency sum;
    sum = big + big;
    EXPECT_EQ(sum.GetStatus(), COleCurrency::invalid);
    EXPECT_EQ(sum.Format(), QString());
}
