#include "framework/platform/SqlValue.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// The canonical text is what SQLite compares timestamps by, so every field keeps its width and
// milliseconds appear only when there are some.
TEST(SqlValueTest, TimestampCanonicalText)
{
    const struct
    {
        SqlTimestamp value;
        const char* text;
    } cases[] = {
        {{2024, 1, 31, 13, 45, 0, 0}, "2024-01-31 13:45:00"},
        {{2024, 1, 31, 13, 45, 0, 123000000}, "2024-01-31 13:45:00.123"},
        {{2024, 1, 31, 13, 45, 0, 999999}, "2024-01-31 13:45:00"},
        {{5, 2, 3, 4, 5, 6, 7000000}, "0005-02-03 04:05:06.007"},
        {{10000, 12, 31, 23, 59, 59, 0}, "10000-12-31 23:59:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToCanonicalText(), QString::fromLatin1(c.text)) << c.text;
        if (c.value.year < 10000) {
            SqlTimestamp back = c.value;
            back.fraction = back.fraction / 1000000 * 1000000;
            EXPECT_EQ(SqlTimestamp::FromText(c.value.ToCanonicalText()), back) << c.text;
        }
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
