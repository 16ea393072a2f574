/*
 * Converts raw name bytes to a QString and back and checks that no byte is lost, whether or not
 * the bytes are valid UTF-8. Valid names must also decode to the expected text. Invalid ones must
 * decode to a string whose plain UTF-8 form differs from the bytes, so the two kinds stay
 * distinguishable.
 */
#include "framework/platform/FileName.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

TEST(FileNameTest, EveryNameComesBackAsTheSameBytes)
{
    struct Case
    {
        const char* title;
        QByteArray bytes;
        // The text of a valid name; empty: the name is not valid UTF-8.
        QString text;
    };
    // Two literals are split before "b" because b is a hex digit: "\xAFb" would be read as one
    // escape.
    const Case cases[] = {
        {"plain", "Data.xml", QStringLiteral("Data.xml")},
        {"Czech in UTF-8", "P\xC5\x99\xC3\xADloha.nst", QStringLiteral("Příloha.nst")},
        {"four bytes", "a\xF0\x9F\x98\x80.xml", QString::fromUtf8("a\xF0\x9F\x98\x80.xml")},
        {"Windows-1250", "\xE8\xED\x73la.xml", QString()},
        {"a sequence cut short", "konec\xC5", QString()},
        {"an overlong slash",
         "a\xC0\xAF"
         "b",
         QString()},
        {"an encoded surrogate",
         "a\xED\xA0\x80"
         "b",
         QString()},
        {"beyond the last code point", "a\xF4\x90\x80\x80", QString()},
        {"a stray continuation", "\x80\xBF", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QString name = FileName::Decode(c.bytes);
        EXPECT_EQ(FileName::Encode(name), c.bytes);
        if (!c.text.isEmpty())
            EXPECT_EQ(name, c.text);
        else
            EXPECT_NE(name.toUtf8(), c.bytes) << "an invalid name must not pass for a valid one";
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
