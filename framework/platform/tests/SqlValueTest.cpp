#include "framework/platform/db/SqlValue.h"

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
        bool readsBack; // a timestamp the text reader takes
    } cases[] = {
        {{2024, 1, 31, 13, 45, 0, 0}, "2024-01-31 13:45:00", true},
        {{2024, 1, 31, 13, 45, 0, 123000000}, "2024-01-31 13:45:00.123", true},
        {{2024, 1, 31, 13, 45, 0, 999999}, "2024-01-31 13:45:00", true},
        {{5, 2, 3, 4, 5, 6, 7000000}, "0005-02-03 04:05:06.007", true},
        {{9999, 12, 31, 0, 0, 0, 0}, "9999-12-31 00:00:00", true},
        {{0, 1, 1, 0, 0, 0, 999000000}, "0000-01-01 00:00:00.999", true},
        {{1999, 9, 9, 9, 9, 9, 90000000}, "1999-09-09 09:09:09.090", true},
        // Fields beyond their widths keep every digit.
        {{10000, 12, 31, 23, 59, 59, 0}, "10000-12-31 23:59:59", false},
        {{-1, 1, 1, 0, 0, 0, 0}, "-001-01-01 00:00:00", false},
        {{2024, 100, 1, 0, 0, 0, 0}, "2024-100-01 00:00:00", false},
        {{2024, 1, 1, 0, 0, 0, 1000000000}, "2024-01-01 00:00:00.1000", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToCanonicalText(), QString::fromLatin1(c.text)) << c.text;
        if (c.readsBack) {
            SqlTimestamp back = c.value;
            back.fraction = back.fraction / 1000000 * 1000000;
            EXPECT_EQ(SqlTimestamp::FromText(c.value.ToCanonicalText()), back) << c.text;
        }
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
