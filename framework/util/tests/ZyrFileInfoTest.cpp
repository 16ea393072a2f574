#include "framework/util/ZyrFileInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// A folder tree with files of known sizes:
//   a.txt 3, b.txt 10, c.dat 3, README 4, sub/d.txt 5, sub/e.TXT 1, sub/deeper/f.txt 7
class ZyrFileInfoArrayTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkpath(QStringLiteral("sub/deeper"));
        Write(QStringLiteral("a.txt"), 3);
        Write(QStringLiteral("b.txt"), 10);
        Write(QStringLiteral("c.dat"), 3);
        Write(QStringLiteral("README"), 4);
        Write(QStringLiteral("sub/d.txt"), 5);
        Write(QStringLiteral("sub/e.TXT"), 1);
        Write(QStringLiteral("sub/deeper/f.txt"), 7);
    }

    void Write(const QString& name, int size)
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }

    QString Folder() const { return m_dir.path() + QLatin1Char('/'); }

    QStringList Names(const CZyrFileInfoArray& array) const
    {
        QStringList names;
        for (const CZyrFileInfo& info : array)
            names << info.m_strPath.mid(Folder().size());
        return names;
    }

    QTemporaryDir m_dir;
};

CZyrFileInfo Record(const QString& path, std::uint64_t size)
{
    CZyrFileInfo info;
    info.m_strPath = path;
    info.m_nSize = size;
    return info;
}

TEST_F(ZyrFileInfoArrayTest, ListsAscendingByPath)
{
    CZyrFileInfoArray array;
    EXPECT_EQ(array.ListFolder(Folder(), QStringLiteral("*.txt"), false, CZyrFileInfoArray::PathAscending, false), 2);
    EXPECT_EQ(Names(array), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
}

TEST_F(ZyrFileInfoArrayTest, DescendingBySizeKeepsEqualSizesInReverseOrderOfDiscovery)
{
    CZyrFileInfoArray array;
    EXPECT_EQ(array.ListFolder(Folder(), QStringLiteral("*.*"), false, CZyrFileInfoArray::SizeDescending, false), 4);
    EXPECT_EQ(Names(array), (QStringList{QStringLiteral("b.txt"), QStringLiteral("README"), QStringLiteral("c.dat"),
                                         QStringLiteral("a.txt")}));
}

TEST_F(ZyrFileInfoArrayTest, RecursionWithoutFolderRecords)
{
    CZyrFileInfoArray array;
    std::atomic<long> counter = 0;
    const int count = array.ListFolder(Folder(), QStringLiteral("*.txt"), true, CZyrFileInfoArray::PathAscending, false,
                                       nullptr, &counter);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(counter.load(), 5);
    EXPECT_EQ(Names(array), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("sub/d.txt"),
                                         QStringLiteral("sub/deeper/f.txt"), QStringLiteral("sub/e.TXT")}));
    for (const CZyrFileInfo& info : array) {
        EXPECT_FALSE(info.IsFolder());
        EXPECT_EQ(info.m_nTag, 0);
    }
}

TEST_F(ZyrFileInfoArrayTest, FolderRecords)
{
    CZyrFileInfoArray array;
    EXPECT_EQ(array.ListFolder(Folder(), QStringLiteral("*.dat"), true, CZyrFileInfoArray::Append, true), 3);
    EXPECT_EQ(Names(array),
              (QStringList{QStringLiteral("sub"), QStringLiteral("sub/deeper"), QStringLiteral("c.dat")}));
    EXPECT_TRUE(array.at(0).IsFolder());
    EXPECT_EQ(array.at(0).m_nSize, 0u);
    EXPECT_FALSE(array.at(2).IsFolder());
    EXPECT_EQ(array.at(2).m_nSize, 3u);
    EXPECT_TRUE(array.at(2).m_timeWritten.isValid());
    EXPECT_EQ(array.at(2).m_dwAttributes, kFileAttributeNormal);
}

TEST_F(ZyrFileInfoArrayTest, CancelStopsAfterTheCurrentEntry)
{
    QDir(m_dir.path()).mkpath(QStringLiteral("cancel/a"));
    Write(QStringLiteral("cancel/a/inner.txt"), 2);
    Write(QStringLiteral("cancel/b.txt"), 2);
    const std::atomic<int> cancel = 1;
    struct Case
    {
        QString folder;
        QStringList names;
    };
    const Case cases[] = {
        // The current entry, a folder, gets its record and its listing, whose first entry (a
        // file) ends that listing; then the flag ends this one.
        {QStringLiteral("cancel/"), {QStringLiteral("cancel/a")}},
        // The first entry is a file (a.txt): the folder pass ends at once and the file pass is
        // skipped.
        {QString(), {}},
        {QStringLiteral("sub/deeper/"), {}},
    };
    for (const Case& c : cases) {
        CZyrFileInfoArray array;
        std::atomic<long> counter = 0;
        EXPECT_EQ(array.ListFolder(Folder() + c.folder, QStringLiteral("*"), true, CZyrFileInfoArray::Append, true,
                                   &cancel, &counter),
                  c.names.size())
            << c.folder.toStdString();
        EXPECT_EQ(counter.load(), c.names.size());
        EXPECT_EQ(Names(array), c.names);
    }

    CZyrFileInfoArray array;
    const std::atomic<int> go = 0;
    EXPECT_EQ(array.ListFolder(Folder() + QStringLiteral("sub/deeper/"), QStringLiteral("*"), false,
                               CZyrFileInfoArray::Append, false, &go),
              1);
}

TEST(ZyrFileInfoTest, OrderedInserts)
{
    CZyrFileInfoArray bySize;
    EXPECT_EQ(bySize.Add(Record(QStringLiteral("/a"), 5), CZyrFileInfoArray::SizeAscending), 0);
    EXPECT_EQ(bySize.Add(Record(QStringLiteral("/b"), 9), CZyrFileInfoArray::SizeAscending), 1);
    EXPECT_EQ(bySize.Add(Record(QStringLiteral("/c"), 5), CZyrFileInfoArray::SizeAscending), 0);
    EXPECT_EQ(bySize.Add(Record(QStringLiteral("/d"), 1), CZyrFileInfoArray::SizeAscending), 0);
    EXPECT_EQ(bySize.at(1).m_strPath, QStringLiteral("/c"));

    CZyrFileInfoArray byPath;
    byPath.Add(Record(QStringLiteral("/m"), 0), CZyrFileInfoArray::PathDescending);
    byPath.Add(Record(QStringLiteral("/z"), 0), CZyrFileInfoArray::PathDescending);
    EXPECT_EQ(byPath.Add(Record(QStringLiteral("/a"), 0), CZyrFileInfoArray::PathDescending), 2);
    EXPECT_EQ(byPath.Add(Record(QStringLiteral("/M"), 0), CZyrFileInfoArray::PathAscending), 0); // case-sensitive
    EXPECT_EQ(byPath.Add(Record(QStringLiteral("/q"), 0), 1), 4);
}

TEST(ZyrFileInfoTest, PathParts)
{
    CZyrFileInfo info;
    EXPECT_EQ(info.m_dwAttributes, CZyrFileInfo::kUnsetAttributes);
    EXPECT_EQ(info.m_nSize, 0u);
    info.m_strPath = QStringLiteral("/data/export/report.final.pdf");
    EXPECT_EQ(info.GetTitlePart(), QStringLiteral("report.final"));
    EXPECT_EQ(PathGetExtension(info.m_strPath), QStringLiteral(".pdf"));
    EXPECT_EQ(info.GetDrive(), QString());
    EXPECT_FALSE(info.IsUncPath());

    info.m_strPath = QStringLiteral("C:\\Zyr\\Update.xml");
    EXPECT_EQ(info.GetDrive(), QStringLiteral("C:"));
    EXPECT_EQ(info.GetTitlePart(), QStringLiteral("Update"));
    EXPECT_EQ(PathGetExtension(QStringLiteral("C:\\Zyr\\README")), QString());

    info.m_strPath = QStringLiteral("\\\\server\\share\\a.nst");
    EXPECT_TRUE(info.IsUncPath());
    EXPECT_EQ(info.GetDrive(), QString());
    EXPECT_TRUE(info.IsNetworkPath());
    EXPECT_EQ(info.GetDriveType(), CZyrFileInfo::DriveType::Remote);
    info.m_strPath = QStringLiteral("//server/share/a.nst");
    EXPECT_TRUE(info.IsUncPath());
    info.m_strPath = QStringLiteral("/");
    EXPECT_FALSE(info.IsUncPath());
}

TEST(ZyrFileInfoTest, LoadFromPathAndCopy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zdroj.nst"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(10000, 'q'));
        file.flush();
        file.setFileTime(QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9)), QFileDevice::FileModificationTime);
    }

    CZyrFileInfo info;
    info.LoadFromPath(dir.filePath(QStringLiteral("missing.nst")), 7);
    EXPECT_TRUE(info.m_strPath.isEmpty());
    info.LoadFromPath(path, 7);
    EXPECT_EQ(info.m_strPath, path);
    EXPECT_EQ(info.m_nTag, 7);
    EXPECT_EQ(info.m_nSize, 10000u);
    EXPECT_EQ(info.m_timeWritten, QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9)));
    EXPECT_FALSE(info.IsNetworkPath());

    CZyrFileInfo wildcard;
    wildcard.LoadFromPath(dir.filePath(QStringLiteral("*.NST")), 1);
    EXPECT_EQ(wildcard.m_strPath, path);

    const QString copy = dir.filePath(QStringLiteral("kopie.nst"));
    EXPECT_TRUE(info.CopyTo(copy));
    QFile copied(copy);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray(10000, 'q'));
    EXPECT_EQ(QFileInfo(copy).lastModified(), QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9)));

    EXPECT_FALSE(info.CopyTo(dir.filePath(QStringLiteral("no/such/folder.nst"))));
    CZyrFileInfo missing;
    missing.m_strPath = dir.filePath(QStringLiteral("missing.nst"));
    EXPECT_FALSE(missing.CopyTo(copy));
}

} // namespace ZYR_UNITY_ID
} // namespace
