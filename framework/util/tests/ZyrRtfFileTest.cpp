/*
 * Checks the RTF file written from a message list, down to its bytes. Most tests pass a list
 * through WriteProtocol and look at the file it leaves, either against a golden file or line by
 * line. The others check the exceptions of a file that cannot be opened and the escaping of single
 * texts.
 */
#include "framework/util/ZyrRtfFile.h"

#include "framework/util/tests/ZyrTestPrint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
namespace ZYR_UNITY_ID {

// The folder comes from the path this source was compiled under, so the golden file has to stay
// beside it.
const QString kDataFolder = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/data/");

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Closes the file before reading it back, so that the bytes compared are those of the finished
// document.
QByteArray WriteProtocol(const QString& path, const CZyrMessages& messages)
{
    CZyrRtfFile rtf(path);
    rtf.Open();
    rtf.Write(messages);
    rtf.Close();
    return ReadAll(path);
}

TEST(ZyrRtfFile, ProtocolMatchesTheGoldenFile)
{
    CZyrMessages messages;
    messages.Add(QString::fromUtf8("Protokol kontroly"));
    messages.AddNumberedBold(QString::fromUtf8("Chybí záznam {A} v C:\\data"));
    CZyrMessage summary(QStringLiteral("Souhrn"));
    summary.m_bBold = true;
    summary.m_nFontSize = 32;
    messages.AddMessage(summary);
    messages.AddEmptyLine();
    // The euro sign and the dash have a place in windows-1250 and the omega has none, so this one
    // message needs both forms of escape.
    messages.Add(QString::fromUtf8("Cena 5 € – Ω"));

    QTemporaryDir dir;
    EXPECT_EQ(WriteProtocol(dir.filePath("protocol.rtf"), messages), ReadAll(kDataFolder + "protocol.rtf"));
}

TEST(ZyrRtfFile, EmptyListAndFirstParagraph)
{
    QTemporaryDir dir;
    const QByteArray empty = WriteProtocol(dir.filePath("empty.rtf"), CZyrMessages());
    const QList<QByteArray> lines = empty.split('\n');
    // Lines end in "\r\n"; splitting at "\n" leaves the "\r" on each line but the last.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith("\\gutter0\r"));
    EXPECT_TRUE(lines[1].startsWith("\\sectd"));
    EXPECT_EQ(lines[2], "\\par}");

    CZyrMessages continued;
    continued.Append("a");
    continued.Append("b");
    const QList<QByteArray> paragraphs = WriteProtocol(dir.filePath("append.rtf"), continued).split('\n');
    // Two messages add two lines to the three of an empty list, and both start with "\pard"
    // although they were appended.
    ASSERT_EQ(paragraphs.size(), 5);
    EXPECT_TRUE(paragraphs[2].startsWith("\\pard"));
    EXPECT_TRUE(paragraphs[3].startsWith("\\pard"));
}

TEST(ZyrRtfFile, LongMessageIsCutToTheParagraphLimit)
{
    struct Case
    {
        QString text;
        qsizetype length;
    };
    // An escape takes four characters. Where the limit of 4095 would leave three characters of
    // one, they are dropped as well, which gives 4092.
    const Case cases[] = {
        {QString(5000, u'x'), 4095}, {QString(5000, QChar(0x017E)), 4092}, // each "\'9e" is kept whole
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        CZyrMessages messages;
        messages.Add(c.text);
        const QByteArray rtf = WriteProtocol(dir.filePath("long.rtf"), messages);
        const QList<QByteArray> lines = rtf.split('\n');
        ASSERT_EQ(lines.size(), 4);
        // The line break before a paragraph counts towards its length, the last character of the
        // line does not.
        const QByteArray paragraph = "\n" + lines[2].chopped(1);
        EXPECT_EQ(paragraph.size(), c.length);
        EXPECT_TRUE(paragraph.endsWith("..."));
        EXPECT_FALSE(paragraph.chopped(3).endsWith("\\'9"));
    }
}

TEST(ZyrRtfFile, FailuresNameTheOperation)
{
    CZyrRtfFile rtf(QStringLiteral("/nonexistent-folder/protocol.rtf"));
    try {
        rtf.Open();
        // FAIL returns from the test, so the second half runs after the expected exception.
        FAIL() << "Open of a file in a missing folder succeeded";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "[CZyrRtfFile::Open()]:\nNepodařilo se otevřít rtf soubor: "
                  "'/nonexistent-folder/protocol.rtf' !\nZkontrolujte zda již není otevřen.");
    }
    CZyrMessages messages;
    messages.Add("x");
    try {
        // The same object is used after its failed Open. The message names both the outer and the
        // inner Write.
        rtf.Write(messages);
        FAIL() << "Write without an open file succeeded";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "[CZyrRtfFile::Write(CZyrMessages& messages)]:\n"
                  "[CZyrRtfFile::Write(CZyrMessage& message)]:\nNepodařilo se zapsat text !");
    }
}

TEST(ZyrRtfFile, TextEscapesRtfSyntaxAndNonAscii)
{
    EXPECT_EQ(RtfText(QString::fromUtf8("a\\b{c}d")), "a\\\\b\\{c\\}d");
    EXPECT_EQ(RtfText(QString::fromUtf8("čŽ€")), "\\'e8\\'8e\\'80");
    // Characters outside windows-1250 are written as signed 16-bit units, one for each surrogate:
    // 0xD83D is 55357, and 55357 - 65536 = -10179.
    EXPECT_EQ(RtfText(QString::fromUtf8("Ω😀")), "\\u937 ?\\u-10179 ?\\u-8704 ?");
}

} // namespace ZYR_UNITY_ID
} // namespace
