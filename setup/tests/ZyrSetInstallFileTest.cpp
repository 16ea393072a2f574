#include "setup/ZyrSetInstallFile.h"

#include "setup/ZyrSetException.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush() &&
           file.setFileTime(QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)), QFileDevice::FileModificationTime);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(ZyrSetInstallFileTest, TheCopyTakesTheSourcesTimeAndRightsOrSaysWhereItFailed)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString source = root.filePath(u"new"_s);
    ASSERT_TRUE(Write(source, "new contents"));
    ASSERT_TRUE(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const struct
    {
        const char* name;
        QString target;
        std::optional<QByteArray> existing;
        QString error;
    } cases[] = {
        {"a new file", root.filePath(u"absent"_s), std::nullopt, QString()},
        {"a read-only file replaced", root.filePath(u"readonly"_s), "old", QString()},
        {"a folder that cannot hold it", u"/proc/zyr-no-such-place"_s, std::nullopt,
         u"Nelze kopírovat do souboru: /proc/zyr-no-such-place !\n\n Instalace je ukončena !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.existing) {
            ASSERT_TRUE(Write(c.target, *c.existing));
            ASSERT_TRUE(QFile::setPermissions(c.target, QFileDevice::ReadOwner));
        }
        QString error;
        try {
            ZyrSetInstallFile::Copy(source, c.target);
        } catch (const CZyrSetException& e) {
            error = e.GetMessage();
        }
        EXPECT_EQ(error, c.error);
        if (c.error.isEmpty()) {
            EXPECT_EQ(Read(c.target), "new contents");
            EXPECT_EQ(QFileInfo(c.target).lastModified(), QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)));
            EXPECT_EQ(QFile::permissions(c.target) &
                          ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                      QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
