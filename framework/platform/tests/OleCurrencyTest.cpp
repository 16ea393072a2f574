/*
 * Checks COleCurrency as a 64-bit count of ten-thousandths, held in m_cur, together with a status.
 * The first test covers the text form and the second the operators, including results that leave
 * the 64-bit range. An operation that cannot give a result is expected to yield the status
 * invalid, and that status carries through later arithmetic.
 */
#include "framework/platform/values/OleCurrency.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

TEST(OleCurrencyTest, PlainTextWithAPointInEveryLocale)
{
    // The value 12345 is 1.2345, and 123450000 is 12345 with its zero decimals dropped. For -5000
    // the whole part is 0, so the sign has to come from the full value to give -0.5.
    const struct
    {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {123450000, "12345"},
        {12345, "1.2345"},
        {-5000, "-0.5"},
        {3000, "0.3"},
        {-1, "-0.0001"},
        {INT64_MIN, "-922337203685477.5808"},
        {INT64_MAX, "922337203685477.5807"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(COleCurrency::FromTenThousandths(c.value).Format(), QString::fromLatin1(c.text)) << c.text;
    COleCurrency invalid;
    invalid.SetStatus(COleCurrency::invalid);
    EXPECT_EQ(invalid.Format(), QString());
}

TEST(OleCurrencyTest, ArithmeticIsExactAndOverflowInvalidates)
{
    // 12 units and 3400 ten-thousandths: 12 * 10000 + 3400 = 123400.
    EXPECT_EQ(COleCurrency(12, 3400).m_cur, 123400);
    const COleCurrency a = COleCurrency::FromTenThousandths(1000);
    const COleCurrency b = COleCurrency::FromTenThousandths(2000);
    EXPECT_EQ((a + b).m_cur, 3000);
    EXPECT_EQ((a - b).m_cur, -1000);
    EXPECT_EQ((a * 3).m_cur, 3000);
    // 2000 / 3 is 666.67 ten-thousandths, and the rest is cut off, not rounded.
    EXPECT_EQ((b / 3).m_cur, 666);
    EXPECT_EQ((-a).m_cur, -1000);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a == COleCurrency::FromTenThousandths(1000));

    const COleCurrency max = COleCurrency::FromTenThousandths(INT64_MAX);
    EXPECT_EQ((max + a).GetStatus(), COleCurrency::invalid);
    EXPECT_EQ((max * 2).GetStatus(), COleCurrency::invalid);
    // The negative of INT64_MIN is one more than INT64_MAX, so it has no 64-bit form.
    EXPECT_EQ((-COleCurrency::FromTenThousandths(INT64_MIN)).GetStatus(), COleCurrency::invalid);
    EXPECT_EQ((a / 0).GetStatus(), COleCurrency::invalid);
    EXPECT_EQ(((max + a) + a).GetStatus(), COleCurrency::invalid);
    // This many whole units fits in 64 bits, but multiplied by 10000 it is about ten times too
    // large.
    EXPECT_EQ(COleCurrency(INT64_MAX / 1000, 0).GetStatus(), COleCurrency::invalid);
    COleCurrency sum = a;
    sum += b;
    sum *= 2;
    EXPECT_EQ(sum.m_cur, 6000);
}

} // namespace ZYR_UNITY_ID
} // namespace
