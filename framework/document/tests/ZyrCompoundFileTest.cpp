#include "framework/document/ZyrCompoundFile.h"

#include "framework/document/testkit/PackageFiles.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

const QString kCorpus =
    QString::fromUtf8(__FILE__).section(u'/', 0, -2) + QStringLiteral("/../../../fuzz/excel/xls-corpus/");

// The container is read from bytes on the heap, as a fuzz target hands them over, so that a read past
// their end is a memory error of the instrumented build and not the zero padding of a mapped file.
TEST(ZyrCompoundFileTest, AContainerCutInsideItsSectorsIsRefusedWithoutAReadPastItsBytes)
{
    const QByteArray saved = ReadAll(kCorpus + QStringLiteral("libreoffice-rows.xls"));
    ASSERT_FALSE(saved.isEmpty());
    const std::optional<QByteArray> whole = CZyrCompoundFile::Stream(saved, QStringLiteral("workbook"));
    ASSERT_TRUE(whole);
    EXPECT_GT(whole->size(), 28000);
    EXPECT_TRUE(whole->startsWith(QByteArray::fromHex("0908")));

    const struct
    {
        const char* name;
        QByteArray bytes;
    } refused[] = {
        // The list of allocation sectors goes on in the last sector, which the file holds only a part of.
        {"the last sector of the allocation list cut", ReadAll(kCorpus + QStringLiteral("cut-last-difat-sector.xls"))},
        {"the stream's last sector cut", saved.left(saved.size() - 1000)},
        {"the header cut", saved.left(300)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.bytes.size(), 0);
        const QByteArray heap(c.bytes.constData(), c.bytes.size());
        EXPECT_EQ(CZyrCompoundFile::Stream(heap, QStringLiteral("Workbook")), std::nullopt);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
