#include "framework/util/ZyrFolders.h"

#include "framework/platform/RegistryKey.h"
#include "framework/util/ZyrLongBinaryFile.h"
#include "framework/util/ZyrMemoTables.h"
#include "framework/util/ZyrRegKey.h"
#include "framework/util/tests/ZyrTestPrint.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace ZYR_UNITY_ID {

// Points the temporary folder and the profile store of the process into a folder of the test.
class ZyrFolders : public testing::Test
{
protected:
    void SetUp() override
    {
        m_oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath("config"));
    }
    void TearDown() override { qputenv("TMPDIR", m_oldTmp); }

    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    QTemporaryDir m_dir;
    QByteArray m_oldTmp;
};

CLongBinary Field(const QByteArray& bytes)
{
    CLongBinary field;
    field.SetData(bytes);
    return field;
}

TEST_F(ZyrFolders, TempFolderIsPrivateAndTempFilesAreNew)
{
    const QString folder = GetTempFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(folder.endsWith('/'));
    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    const QString first = GetTempFileName();
    const QString second = GetTempFileName();
    EXPECT_TRUE(first.startsWith(folder + "Zyr"));
    EXPECT_TRUE(first.endsWith(".tmp"));
    EXPECT_NE(first, second);
    EXPECT_EQ(QFileInfo(first).size(), 0);

    // A folder of that name that others can enter is not used.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    EXPECT_TRUE(GetTempFolder().isEmpty());
    EXPECT_TRUE(GetTempFileName().isEmpty());
}

// Two running programs (on two databases, say) hand out documents of one name, a receipt's: each writes into a folder
// of its own, and neither replaces the other's.
TEST_F(ZyrFolders, TwoRunningProgramsKeepTheirTemporaryDocumentsApart)
{
    const char* name = "Prijemka 001.pdf";
    const QString mine = SaveLongBinaryToTempFile(Field("first"), name);
    ASSERT_FALSE(mine.isEmpty());
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        ::close(channel[0]);
        const QByteArray path = QFile::encodeName(SaveLongBinaryToTempFile(Field("second"), name));
        const bool written = ::write(channel[1], path.constData(), size_t(path.size())) == path.size();
        ::_exit(written && !path.isEmpty() ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray theirs;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        theirs.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const QString second = QFile::decodeName(theirs);

    EXPECT_EQ(S(QFileInfo(mine).fileName()), name);
    EXPECT_EQ(S(QFileInfo(second).fileName()), name);
    EXPECT_EQ(S(QFileInfo(mine).absolutePath() + '/'), S(GetTempFolder()));
    EXPECT_EQ(QFileInfo(mine).dir().dirName(), QString::number(::getpid()));
    EXPECT_EQ(QFileInfo(second).dir().dirName(), QString::number(other));
    EXPECT_EQ(ReadAll(mine), "first");
    EXPECT_EQ(ReadAll(second), "second");
}

TEST_F(ZyrFolders, TempFileTakesOnlyTheBaseNameAndReplacesAnOldFile)
{
    const QString folder = GetTempFolder();
    const struct
    {
        const char* name;
        const char* expected;
    } cases[] = {
        {"report.doc", "report.doc"},
        {"../../etc/passwd", "passwd"},
        {"C:\\Users\\x\\photo.jpg", "photo.jpg"},
        {"..", nullptr},
        {"dir/", nullptr},
    };
    for (const auto& c : cases) {
        const QString path = SaveLongBinaryToTempFile(Field("content"), c.name);
        if (!c.expected) {
            EXPECT_TRUE(path.isEmpty()) << c.name;
            continue;
        }
        EXPECT_EQ(S(path), S(folder + c.expected));
        EXPECT_EQ(ReadAll(path), "content");
    }
    // An old file of the name is replaced, also one another program left read-only.
    const QString old = folder + "report.doc";
    QFile::setPermissions(old, QFileDevice::ReadOwner);
    EXPECT_EQ(S(SaveLongBinaryToTempFile(Field("new"), "report.doc")), S(old));
    EXPECT_EQ(ReadAll(old), "new");
    // A name that cannot be replaced (a folder is in the way) gives no path at all.
    QDir().mkpath(folder + "busy.doc/inner");
    EXPECT_TRUE(SaveLongBinaryToTempFile(Field("x"), "busy.doc").isEmpty());
}

TEST_F(ZyrFolders, TempFilesWithExtensions)
{
    const QString rtf = SaveLongBinaryToTempRtf(Field("{\\rtf1}"));
    const QString jpg = SaveLongBinaryToTempJpg(Field("\xff\xd8"));
    const QString csv = SaveLongBinaryToTempFileExt(Field("a;b"), "csv");
    EXPECT_TRUE(rtf.endsWith(".rtf") && QFileInfo(rtf).fileName().startsWith("Zyr"));
    EXPECT_TRUE(jpg.endsWith(".jpg"));
    EXPECT_TRUE(csv.endsWith(".csv"));
    EXPECT_EQ(ReadAll(rtf), "{\\rtf1}");
    EXPECT_EQ(ReadAll(csv), "a;b");
    EXPECT_FALSE(QFile::exists(rtf.chopped(4) + ".tmp"));
    EXPECT_FALSE(SaveLongBinaryToFile(Field("x"), m_dir.filePath("missing.bin")));
    EXPECT_FALSE(QFile::exists(m_dir.filePath("missing.bin")));
}

TEST_F(ZyrFolders, CopyToTempFolderCopiesAnUnchangedFileOnce)
{
    const QString source = m_dir.filePath("plan.docx");
    {
        QFile file(source);
        file.open(QIODevice::WriteOnly);
        file.write("document");
    }
    const QString copy = CopyToTempFolder(source);
    EXPECT_EQ(S(copy), S(GetTempFolder() + "plan.docx"));
    EXPECT_EQ(ReadAll(copy), "document");
    // A second link shows whether the copy was replaced.
    const QByteArray link = QFile::encodeName(m_dir.filePath("link"));
    ASSERT_EQ(::link(QFile::encodeName(copy).constData(), link.constData()), 0);
    EXPECT_EQ(S(CopyToTempFolder(source)), S(copy));
    struct stat status;
    ::stat(link.constData(), &status);
    EXPECT_EQ(status.st_nlink, 2u);

    EXPECT_EQ(S(CopyToTempFolder(m_dir.filePath("none.txt"))), S(m_dir.filePath("none.txt")));
    EXPECT_TRUE(CopyToTempFolder(QString()).isEmpty());
}

TEST_F(ZyrFolders, PathHelpers)
{
    EXPECT_EQ(S(ChangeExtension("/data/export.xml", ".nst")), "/data/export.nst");
    EXPECT_EQ(S(ChangeExtension("/data.d/export", ".nst")), "/data.d/export.nst");
    EXPECT_EQ(ChangeExtensionStd("a/b.c.txt", ".log"), "a/b.c.log");
    EXPECT_EQ(S(FileNameFromPath("/data/export.xml")), "export.xml");

    const QString deep = m_dir.filePath("a/b/c");
    EXPECT_FALSE(FolderExists(deep));
    EXPECT_TRUE(CreateFolderPath(deep));
    EXPECT_TRUE(FolderExists(deep));
    EXPECT_TRUE(FolderExists(deep + "/"));
    EXPECT_FALSE(FileExistsInFolder(deep, "f.txt"));
    QFile(deep + "/f.txt").open(QIODevice::WriteOnly);
    EXPECT_TRUE(FileExistsInFolder(deep + "/", "f.txt"));
    EXPECT_TRUE(GetDocumentsFolder().endsWith('/'));
    EXPECT_TRUE(GetDesktopFolder().endsWith('/'));
}

TEST_F(ZyrFolders, RegisteredOwnerComesFromTheProfileStore)
{
    // Nobody has said: the machine owns the installation, not the account that started it, and no organisation is
    // made up.
    ASSERT_FALSE(QSysInfo::machineHostName().isEmpty());
    EXPECT_EQ(GetRegisteredOwner(), QSysInfo::machineHostName());
    EXPECT_EQ(S(GetRegisteredOrganization()), "");
    OpenProfileStore()->setValue("RegisteredOwner", QString::fromUtf8("Krajský úřad"));
    OpenProfileStore()->setValue("RegisteredOrganization", "KU");
    EXPECT_EQ(S(GetRegisteredOwner()), S(QString::fromUtf8("Krajský úřad")));
    EXPECT_EQ(S(GetRegisteredOrganization()), "KU");
}

TEST_F(ZyrFolders, DeleteTreeRemovesNestedKeys)
{
    {
        const auto store = OpenProfileStore();
        store->setValue("Frames/Main/List1/cnt", 3);
        store->setValue("Frames/Main/List1/Deep/x", 1);
        store->setValue("Frames/Other/y", 2);
        store->setValue("Database/Login", "Ano");
    }
    CZyrRegKey missing;
    EXPECT_EQ(missing.Open(HKEY::AppKey(), "NoSuchKey", KEY_ALL_ACCESS), ERROR_FILE_NOT_FOUND);

    CZyrRegKey key;
    ASSERT_EQ(key.Open(HKEY::AppKey(), "Frames", KEY_ALL_ACCESS), ERROR_SUCCESS);
    EXPECT_EQ(key.DeleteTree("NoSuchKey"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key.DeleteTree("Main"), ERROR_SUCCESS);
    EXPECT_EQ(key.Close(), ERROR_SUCCESS);
    const auto store = OpenProfileStore();
    EXPECT_FALSE(store->contains("Frames/Main/List1/cnt"));
    EXPECT_FALSE(store->contains("Frames/Main/List1/Deep/x"));
    EXPECT_EQ(store->value("Frames/Other/y").toInt(), 2);
    EXPECT_EQ(S(store->value("Database/Login").toString()), "Ano");
    EXPECT_EQ(key.DeleteTree("Other"), ERROR_INVALID_HANDLE);
}

TEST(ZyrMemoTables, EveryKeyOncePerTable)
{
    CZyrMemoTables memo;
    EXPECT_FALSE(memo.HasTable("Osoby"));
    EXPECT_FALSE(memo.Contains("Osoby", 1));
    EXPECT_TRUE(memo.HasTable("Osoby"));
    EXPECT_TRUE(memo.Add("Osoby", 5));
    EXPECT_TRUE(memo.Add("Osoby", 5));
    EXPECT_TRUE(memo.Add("Osoby", 2));
    EXPECT_TRUE(memo.Add("Org", 5));
    EXPECT_TRUE(memo.Contains("Osoby", 2));
    EXPECT_FALSE(memo.Contains("Org", 2));
    EXPECT_EQ(memo.GetRecords("Osoby").GetKeys(), QList<long>({5, 2}));
}

} // namespace ZYR_UNITY_ID
} // namespace
