#include "framework/platform/values/Cp1250.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

TEST(Cp1250Test, CzechTextRoundTripsThroughTheCodePage)
{
    const QString text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy – „ŘŠČŽÝÁÍÉÚŮĎŤŇĚ“ €");
    int lost = -1;
    const QByteArray bytes = Cp1250::Encode(text, &lost);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(Cp1250::Decode(bytes), text);
    EXPECT_TRUE(Cp1250::CanEncode(text));
}

TEST(Cp1250Test, KnownBytes)
{
    struct Case
    {
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {QStringLiteral("š"), QByteArray("\x9A")},      {QStringLiteral("ž"), QByteArray("\x9E")},
        {QStringLiteral("ť"), QByteArray("\x9D")},      {QStringLiteral("Č"), QByteArray("\xC8")},
        {QStringLiteral("ů"), QByteArray("\xF9")},      {QStringLiteral("€"), QByteArray("\x80")},
        {QStringLiteral("\u00A0"), QByteArray("\xA0")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1250::Encode(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(Cp1250::Decode(c.bytes), c.text) << c.text.toStdString();
    }
}

TEST(Cp1250Test, EveryByteDecodesAsAloneWhereverItFallsInAnAsciiRun)
{
    // Every byte of the high half after ASCII runs of every length up to two words, so that it
    // falls at each place of an eight-byte word; decoded alone, it takes the byte-by-byte path.
    QByteArray bytes;
    QString expected;
    for (int b = 0x80; b < 0x100; ++b) {
        const QByteArray run((b - 0x80) % 17, 'x');
        bytes += run;
        bytes += static_cast<char>(b);
        expected += QString::fromLatin1(run) + Cp1250::Decode(QByteArray(1, static_cast<char>(b)));
    }
    EXPECT_EQ(Cp1250::Decode(bytes), expected);
    EXPECT_EQ(Cp1250::Decode(bytes).size(), bytes.size());
}

TEST(Cp1250Test, EveryCharacterEncodesAsAloneWhereverItFallsInAnAsciiRun)
{
    // Every character of the high half, characters the code page lacks, a surrogate pair, a lone
    // surrogate and NUL after ASCII runs of every length up to two blocks, so that each falls at
    // every place of a sixteen-character block; encoded alone, it takes the character-by-character
    // path.
    QStringList characters;
    for (int b = 0x80; b < 0x100; ++b)
        characters << Cp1250::Decode(QByteArray(1, static_cast<char>(b)));
    characters << QStringLiteral("Ж") << QStringLiteral("😀") << QString(QChar(0xD800)) << QString(QChar(0));
    QString text;
    QByteArray expected;
    int expectedLost = 0;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const QString run((i % 33), u'x');
        int lost = 0;
        text += run + characters[i];
        expected += run.toLatin1() + Cp1250::Encode(characters[i], &lost);
        expectedLost += lost;
    }
    text += QStringLiteral("abc");
    expected += "abc";
    int lost = -1;
    EXPECT_EQ(Cp1250::Encode(text, &lost), expected);
    EXPECT_EQ(lost, expectedLost);
    EXPECT_EQ(expectedLost, 5 + 3); // the five unassigned bytes' replacement characters and three lacking
}

TEST(Cp1250Test, ACharacterAcrossTheEndOfABlockEncodesAsAlone)
{
    // A surrogate pair, a lone surrogate and a Czech letter at each place around the end of the
    // first and of the second block of sixteen characters.
    for (const QString& character : {QStringLiteral("😀"), QString(QChar(0xDC00)), QStringLiteral("ř")}) {
        for (int at = 0; at < 34; ++at) {
            const QString before(at, u'a');
            const QString after(20, u'b');
            int lost = -1;
            int alone = -1;
            const QByteArray expected = before.toLatin1() + Cp1250::Encode(character, &alone) + after.toLatin1();
            EXPECT_EQ(Cp1250::Encode(before + character + after, &lost), expected) << at;
            EXPECT_EQ(lost, alone) << at;
        }
    }
}

TEST(Cp1250Test, ReportsConversionLoss)
{
    int lost = 0;
    // Cyrillic, CJK and an emoji (one surrogate pair) have no place in the code page.
    const QByteArray bytes = Cp1250::Encode(QStringLiteral("aЖb中c😀"), &lost);
    EXPECT_EQ(bytes, QByteArray("a?b?c?"));
    EXPECT_EQ(lost, 3);
    EXPECT_FALSE(Cp1250::CanEncode(QStringLiteral("Ж")));
    // The unassigned byte 0x81 decodes to the replacement character rather than vanishing.
    EXPECT_EQ(Cp1250::Decode(QByteArray("\x81")), QString(QChar::ReplacementCharacter));
}

} // namespace ZYR_UNITY_ID
} // namespace
