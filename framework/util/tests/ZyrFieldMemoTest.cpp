#include "framework/util/ZyrFieldMemo.h"

#include "framework/platform/values/Cp1250.h"
#include "framework/util/tests/ZyrTestPrint.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {
namespace ZYR_UNITY_ID {

CLongBinary Field(const QByteArray& bytes)
{
    CLongBinary field;
    field.SetData(bytes);
    return field;
}

TEST(ZyrFieldMemo, MemoTextRoundTripsInWindows1250)
{
    const QString text = QString::fromUtf8("Poznámka: žluťoučký kůň\r\ndruhý řádek");
    CLongBinary field;
    _ZyrFieldStdStringToMemoLongBinary(text, field);
    EXPECT_EQ(field.GetData(), Cp1250::Encode(text));
    QString back = "stale";
    _ZyrFieldMemoLongBinaryToStdString(field, back);
    EXPECT_EQ(S(back), S(text));

    _ZyrFieldStdStringToMemoLongBinary(QString(), field);
    EXPECT_EQ(field.GetLength(), 0);
    EXPECT_FALSE(field.HasBlock());
    _ZyrFieldMemoLongBinaryToStdString(field, back);
    EXPECT_TRUE(back.isEmpty());
}

TEST(ZyrFieldMemo, ZeroByteInMemoIsNoText)
{
    QByteArray bytes(10, 'a');
    bytes[3] = '\0';
    QString text;
    try {
        _ZyrFieldMemoLongBinaryToStdString(Field(bytes), text);
        FAIL() << "a zero byte was taken as text";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "[_ZyrFieldMemoLongBinaryToStdString]:\n"
                                             "Konvertovaná hodnota není řetězec ! sizeStr: 3, nLen: 10");
    }
}

TEST(ZyrFieldMemo, CodingStringsRoundTripWithTheTransferLayout)
{
    struct Case
    {
        QByteArray bytes;
        QString coding;
    };
    const Case cases[] = {
        {QByteArray(), QString()},
        {"abc", "\r\nYWJj"},
        {"abcd", "\r\nYWJjZA==\r\n"},
        {QByteArray(48, '\xff'), "\r\n" + QString(64, u'/') + "\r\n"},
        {QByteArray("\0\x01\x02\xfe", 4), "\r\nAAEC/g==\r\n"},
    };
    for (const Case& c : cases) {
        QString coding = "stale";
        _ZyrFieldMemoLongBinaryToStdCodingString(Field(c.bytes), coding);
        EXPECT_EQ(S(coding), S(c.coding));
        CLongBinary field = Field("old content");
        _ZyrFieldStdCodingStringToMemoLongBinary(coding, field);
        EXPECT_EQ(field.GetData(), c.bytes);
        EXPECT_EQ(field.HasBlock(), !c.bytes.isEmpty());
    }
    QByteArray picture;
    for (int i = 0; i < 5000; ++i)
        picture.append(static_cast<char>(i % 251));
    QString coding;
    _ZyrFieldMemoLongBinaryToStdCodingString(Field(picture), coding);
    CLongBinary field;
    _ZyrFieldStdCodingStringToMemoLongBinary(coding, field);
    EXPECT_EQ(field.GetData(), picture);
}

TEST(ZyrFieldMemo, RichTextGivesItsPlainText)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"plain text, no rtf", QString()},
        {"{\\rtf}", QString()},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0 Dobr\\'fd den\\par\r\n druh\\'e1 \\b tu\\b0 k\\par\r\n}",
         QString::fromUtf8("Dobrý den druhá tuk")},
        {"{\\rtf1\\ansi\\deff0 \\'e8\\'ed\\'f8\r\ndal\\'9a\\'ed\\par\r\n}", QString::fromUtf8("číř\r\ndalší")},
    };
    for (const auto& [rtf, plain] : cases)
        EXPECT_EQ(S(MemoRtfToPlainText(Field(rtf))), S(plain)) << rtf.constData();
}

TEST(ZyrFieldMemo, TextDocumentEscapesAndReadsBack)
{
    const QString document = TextToRtfDocument(QString::fromUtf8("Zpráva {1} \\ Ω"));
    EXPECT_TRUE(
        document.startsWith("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fnil\\fcharset238"));
    EXPECT_TRUE(document.endsWith("\\ulnone Zpr\\'e1va \\{1\\} \\\\ \\u937 ?\\par}"));
    EXPECT_EQ(S(MemoRtfToPlainText(Field(TextToRtfDocument(QString::fromUtf8("Dobrý den")).toLatin1()))),
              S(QString::fromUtf8("Dobrý den")));
}

} // namespace ZYR_UNITY_ID
} // namespace
