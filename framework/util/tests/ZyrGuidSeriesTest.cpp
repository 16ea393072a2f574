#include "framework/util/ZyrGuidSeries.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

TEST(ZyrGuidSeriesTest, CountsUpInTheLastBitsKeepingVersionAndVariant)
{
    const struct
    {
        quint64 high;
        quint64 low;
        const char* first;
        const char* second;
    } cases[] = {
        {.high = 0x0123456789ABCDEF,
         .low = 0x0011223344556677,
         .first = "01234567-89AB-4DEF-8011-223344556677",
         .second = "01234567-89AB-4DEF-8011-223344556678"},
        // The carry goes on into the fourth group.
        {.high = 0xFFFFFFFFFFFFFFFF,
         .low = 0x8000FFFFFFFFFFFF,
         .first = "FFFFFFFF-FFFF-4FFF-8000-FFFFFFFFFFFF",
         .second = "FFFFFFFF-FFFF-4FFF-8001-000000000000"},
        // At the end of the 62 bits the count wraps around below the variant bits.
        {.high = 0,
         .low = 0xFFFFFFFFFFFFFFFF,
         .first = "00000000-0000-4000-BFFF-FFFFFFFFFFFF",
         .second = "00000000-0000-4000-8000-000000000000"},
    };
    for (const auto& c : cases) {
        CZyrGuidSeries series(c.high, c.low);
        EXPECT_EQ(series.Next(), QLatin1String(c.first));
        EXPECT_EQ(series.Next(), QLatin1String(c.second));
    }
}

TEST(ZyrGuidSeriesTest, RandomSeriesAreGuidsInIndexOrderAndStartApart)
{
    const QRegularExpression format(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$"));
    CZyrGuidSeries series;
    QString previous;
    for (int i = 0; i < 1000; ++i) {
        const QString guid = series.Next();
        EXPECT_TRUE(format.match(guid).hasMatch()) << guid.toStdString();
        // Ascending as bytes, which the Czech order of hexadecimal texts follows too.
        EXPECT_LT(previous, guid);
        previous = guid;
    }
    EXPECT_NE(CZyrGuidSeries().Next().left(18), CZyrGuidSeries().Next().left(18));
}

} // namespace ZYR_UNITY_ID
} // namespace
