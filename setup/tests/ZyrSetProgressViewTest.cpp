#include "setup/ZyrSetProgressView.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(ZyrSetProgressViewTest, PercentStartsAgainBeyondTheUpperBound)
{
    const struct
    {
        int position, lower, upper;
        QString text;
    } cases[] = {
        {0, 0, 100, u"0%"_s},    {37, 0, 100, u"37%"_s}, {99, 0, 100, u"99%"_s}, {100, 0, 100, u"100%"_s},
        {110, 0, 100, u"10%"_s}, {200, 0, 100, u"0%"_s}, {2, 0, 3, u"66%"_s},    {3, 0, 3, u"100%"_s},
        {15, 10, 20, u"50%"_s},  {22, 0, 20, u"10%"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(CZyrSetProgressView::PercentText(c.position, c.lower, c.upper), c.text);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
