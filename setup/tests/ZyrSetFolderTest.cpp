#include "setup/ZyrSetFolder.h"

#include "setup/ZyrSetException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A folder as a shell reads it, ending with "/".
QString Folder(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    return clean.endsWith(u'/') ? clean : clean + u'/';
}

TEST(ZyrSetFolderTest, NormalisedReadsTheFolderAsAShellAndEndsWithTheSeparator)
{
    const QString home = QDir::homePath();
    const QString here = QDir::currentPath();
    const passwd* user = getpwuid(geteuid());
    ASSERT_NE(user, nullptr);
    const QString name = QString::fromLocal8Bit(user->pw_name);
    const struct
    {
        QString text;
        QString folder;
    } cases[] = {
        {u"/opt/qel"_s, u"/opt/qel/"_s},
        {u"/opt/qel/"_s, u"/opt/qel/"_s},
        {u"/opt//qel/../zyr"_s, u"/opt/zyr/"_s},
        {u""_s, u"/"_s},
        {u"/"_s, u"/"_s},
        {u"Apps"_s, Folder(here + u"/Apps"_s)},
        {u"a"_s, Folder(here + u"/a"_s)},
        {u"./a/../b"_s, Folder(here + u"/b"_s)},
        {u"~"_s, Folder(home)},
        {u"~/QelTest"_s, Folder(home + u"/QelTest"_s)},
        {u'~' + name + u"/qel"_s, Folder(QString::fromLocal8Bit(user->pw_dir) + u"/qel"_s)},
        {u"~no-such-user-of-qelzyr/qel"_s, Folder(here + u"/~no-such-user-of-qelzyr/qel"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ZyrSetFolder::Normalised(c.text).toStdString(), c.folder.toStdString());
    }
}

TEST(ZyrSetFolderTest, CreatePathMakesEveryMissingLevel)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkdir(u"a"_s));
    const QString folder = root.path() + u"/a/b/c č/"_s;
    QStringList made;
    ZyrSetFolder::CreatePath(folder, &made);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(made, QStringList({root.path() + u"/a/b"_s, root.path() + u"/a/b/c č"_s}));
    // A second run over existing levels is no failure, and makes none.
    made.clear();
    EXPECT_NO_THROW(ZyrSetFolder::CreatePath(folder, &made));
    EXPECT_TRUE(made.isEmpty());
}

TEST(ZyrSetFolderTest, CreatePathNamesTheFirstLevelThatCouldNotBeMade)
{
    // No user, not even root, makes a folder in /proc.
    const QString locked = u"/proc/qelzyr-setup"_s;
    const struct
    {
        QString folder;
        QString message;
    } cases[] = {
        {locked + u"/sub/deeper/"_s, u"Nelze vytvořit cílový adresář: "_s + locked},
        {u"/proc/"_s, QString()},
        {locked, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        QString message;
        try {
            ZyrSetFolder::CreatePath(c.folder);
        } catch (const CZyrSetException& e) {
            message = e.GetMessage();
        }
        EXPECT_EQ(message, c.message);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
