/*
 * Reads ten known bytes through a cursor and through a part cut from it, first with reads that fit
 * and then with ones that do not. After each refusal it checks the returned value and the position
 * that the refusal text reports.
 */
#include "framework/platform/ByteCursor.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// A read that the bytes do not hold whole is refused, moves nothing and names the file and the
// byte where it was asked for, counted in the whole file for a part of it.
TEST(ByteCursorTest, AReadPastTheEndIsRefusedWithTheFileAndPosition)
{
    const QByteArray bytes = QByteArray::fromHex("0102030405060708090a");
    CByteCursor file(bytes, QStringLiteral("sesit.xls"));
    // Plain reads take the low byte first, so 01 02 gives 0x0201. The three reads use 2 + 4 + 4 =
    // 10 bytes, which is why the next one is refused at byte 10.
    EXPECT_EQ(file.U16(), 0x0201);
    EXPECT_EQ(file.U32(), 0x06050403u);
    EXPECT_EQ(file.U32BigEndian(), 0x0708090Au);
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(file.U8(), std::nullopt);
    EXPECT_EQ(file.Refusal(), QStringLiteral("'sesit.xls', bajt 10"));

    CByteCursor whole(bytes, QStringLiteral("sesit.xls"));
    ASSERT_TRUE(whole.Seek(4));
    std::optional<CByteCursor> part = whole.Part(4);
    ASSERT_TRUE(part);
    EXPECT_EQ(whole.Position(), 8);
    // Offset 2 of the part is byte 4 + 2 = 6 of the file, and the part ends after the two bytes
    // there.
    EXPECT_EQ(part->U16At(2), 0x0807);
    EXPECT_FALSE(part->IsRefused());
    EXPECT_EQ(part->U32At(2), std::nullopt) << "two bytes of four are left";
    EXPECT_EQ(part->Position(), 2) << "a refused read moves nothing";
    EXPECT_EQ(part->Refusal(), QStringLiteral("'sesit.xls', bajt 6"));

    const struct
    {
        const char* name;
        std::function<bool(CByteCursor&)> read;
    } refused[] = {
        {"bytes past the end", [](CByteCursor& c) { return c.Bytes(11).has_value(); }},
        {"a negative count", [](CByteCursor& c) { return c.Bytes(-1).has_value(); }},
        {"a seek past the end", [](CByteCursor& c) { return c.Seek(11); }},
        {"a skip back before the start", [](CByteCursor& c) { return c.Skip(-1); }},
        {"a part longer than the rest", [](CByteCursor& c) { return c.Part(11).has_value(); }},
        {"eight bytes of the last two", [](CByteCursor& c) { return c.Seek(8) && c.U64().has_value(); }},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // Without a file name the refusal text starts at the byte position.
        CByteCursor cursor(bytes);
        EXPECT_FALSE(c.read(cursor));
        EXPECT_TRUE(cursor.IsRefused());
        EXPECT_TRUE(cursor.Refusal().startsWith(u"bajt "));
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
