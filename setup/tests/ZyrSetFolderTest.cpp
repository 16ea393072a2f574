#include "setup/ZyrSetFolder.h"

#include "setup/ZyrSetException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(ZyrSetFolderTest, NormalisedEndsWithTheSeparatorAndStandsBelowTheRoot)
{
    const struct
    {
        QString text;
        QString folder;
    } cases[] = {
        {u"/opt/qel"_s, u"/opt/qel/"_s},
        {u"/opt/qel/"_s, u"/opt/qel/"_s},
        {u"Apps"_s, u"/Apps/"_s},
        {u""_s, u"/"_s},
        {u"/"_s, u"/"_s},
        {u"a"_s, u"/a/"_s},
        {u"~/qel"_s, u"/~/qel/"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ZyrSetFolder::Normalised(c.text), c.folder);
    }
}

TEST(ZyrSetFolderTest, CreatePathMakesEveryMissingLevel)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkdir(u"a"_s));
    const QString folder = root.path() + u"/a/b/c č/"_s;
    ZyrSetFolder::CreatePath(folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // A second run over existing levels is no failure.
    EXPECT_NO_THROW(ZyrSetFolder::CreatePath(folder));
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
