/*
 * Checks how currency amounts are read, laid out, copied and added. An amount is held in m_cur as
 * a whole number of ten-thousandths, which the expected values use directly. Layout and parsing
 * depend on two outside settings, the application's decimal-comma answer and the user locale, so
 * the tests set them with scoped objects.
 */
#include "framework/util/ZyrCurrency.h"

#include "framework/platform/values/UserLocale.h"
#include "framework/util/tests/DecimalCommaApp.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

const QLocale kCzech(QLocale::Czech, QLocale::Czechia);

// Reads the amount with four decimals, not two, so that Format has digits left to cut or round.
// The symbol goes through UTF-8 because of the "Kč" in the tables.
CZyrCurrency Amount(const char* plain, const char* symbol = "")
{
    CZyrCurrency amount;
    amount.SetText(QString::fromLatin1(plain), false);
    amount.SetSymbol(QString::fromUtf8(symbol));
    return amount;
}

TEST(ZyrCurrencyTest, SetTextCutsTheFraction)
{
    struct Case
    {
        const char* text;
        bool twoDecimals;
        std::int64_t expected;
    };
    // Digits beyond two or four decimals are cut: "7.999" becomes 7.99, stored as 79900. Reading
    // stops at the first foreign character, and an empty text is a valid zero.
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
    // Too big for 64 bits of ten-thousandths; the amount turns invalid, and an invalid amount is
    // shown as an empty text.
    CZyrCurrency huge;
    huge.SetText(QStringLiteral("99999999999999999999"), true);
    EXPECT_EQ(huge.GetStatus(), COleCurrency::invalid);
    EXPECT_EQ(huge.Format(), QString());
}

TEST(ZyrCurrencyTest, Format)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const struct
    {
        bool comma;
        QLocale locale;
        const char* plain;
        const char* symbol;
        int hideSymbol;
        // The comma layout cuts to two decimals and shows no symbol when none is set. The locale
        // layout rounds, so 12.3456 is 12,35, and falls back on the locale's own symbol. Hiding
        // the symbol keeps the rest of the layout, with the parentheses of a negative US amount.
        QString expected;
    } cases[] = {
        {true, kCzech, "1234.5", "Kč", 0, QStringLiteral(u"1 234,50 Kč")},
        {true, kCzech, "1234.5", "Kč", 1, QStringLiteral("1 234,50")},
        {true, kCzech, "-1234.5", "Kč", 0, QStringLiteral(u"-1 234,50 Kč")},
        {true, kCzech, "12.3456", "Kč", 0, QStringLiteral(u"12,34 Kč")}, // cut, not rounded
        {true, kCzech, "12", "", 0, QStringLiteral("12,00")},
        {false, kCzech, "1234.5", "", 0, QStringLiteral(u"1\u00A0234,50\u00A0Kč")},
        {false, kCzech, "12.3456", "", 0, QStringLiteral(u"12,35\u00A0Kč")}, // rounded by the locale layout
        {false, kCzech, "1234.5", "EUR", 0, QStringLiteral(u"1\u00A0234,50\u00A0EUR")},
        {false, kCzech, "-1234.5", "", 1, QStringLiteral(u"-1\u00A0234,50")},
        {false, english, "1234.5", "", 0, QStringLiteral("$1,234.50")},
        {false, english, "1234.5", "EUR", 0, QStringLiteral("EUR1,234.50")},
        {false, english, "-1234.5", "", 1, QStringLiteral("(1,234.50)")},
    };
    for (const auto& c : cases) {
        const CDecimalCommaApp app(c.comma);
        const CUserLocaleScope locale(c.locale);
        CZyrCurrency amount = Amount(c.plain, c.symbol);
        amount.SetHideSymbol(c.hideSymbol);
        EXPECT_EQ(amount.Format(), c.expected) << c.plain << (c.comma ? " comma" : " locale");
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
    // Blanks and the symbol are passed over, and digits beyond two decimals are cut. A second
    // comma ends the number, so "12,3,4" is 12.30. The decimal-comma setting still accepts a
    // point.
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
    // The amount of the target, 5 or 50000 ten-thousandths, must survive; only the symbol comes
    // over.
    target.CopyFrom(source);
    EXPECT_EQ(target.m_cur, 50000);
    EXPECT_EQ(target.GetSymbol(), QStringLiteral(u"Kč"));

    // 10000 + 50000 ten-thousandths, and the sum keeps the symbol that both operands carry by now.
    target = source + target;
    EXPECT_EQ(target.m_cur, 60000);
    EXPECT_EQ(target.GetSymbol(), QStringLiteral(u"Kč"));

    target.SetSymbol(QStringLiteral("  EUR "));
    EXPECT_EQ(target.GetSymbol(), QStringLiteral("EUR"));
}

TEST(ZyrCurrencyTest, OverflowMakesTheSumInvalid)
{
    CZyrCurrency big;
    // The largest stored amount, so doubling it cannot fit; the sum must report this instead of
    // wrapping to a negative amount.
    big.m_cur = INT64_MAX;
    CZyrCurrency sum;
    sum = big + big;
    EXPECT_EQ(sum.GetStatus(), COleCurrency::invalid);
    EXPECT_EQ(sum.Format(), QString());
}

} // namespace ZYR_UNITY_ID
} // namespace
