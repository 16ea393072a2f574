#include "setup/ZyrSetShortcuts.h"

#include "setup/testkit/ZyrSetTestHome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : u"<missing>"_s;
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

TEST(ZyrSetShortcutsTest, TheEntriesGoToTheMenuAndTheDesktopWithTheEditionWord)
{
    const struct
    {
        const char* name;
        QString addPath;
        bool archive;
        QStringList files;
        QString comment;
    } cases[] = {
        {"the program alone", QString(), false, {u"QelZyr 8.30.desktop"_s}, u"QELZYR, verze 8.30"_s},
        {"with the archive and the word",
         u"Qmt"_s,
         true,
         {u"QelZyr 8.30 Qmt Archiv.desktop"_s, u"QelZyr 8.30 Qmt.desktop"_s},
         u"QELZYR, verze 8.30 Qmt"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        CZyrSetTestHome home(root.path());
        ASSERT_TRUE(home.IsValid());
        EXPECT_EQ(ZyrSetShortcuts::DesktopFolder(), home.DesktopFolder());
        // A target whose path needs quoting in the command line.
        const QString target = root.path() + u"/Program \"QZ\" $x/"_s;
        ZyrSetShortcuts::Create(target, c.addPath, c.archive);
        EXPECT_EQ(Entries(home.MenuFolder()), c.files);
        EXPECT_EQ(Entries(home.DesktopFolder()), c.files);
        for (const QString& file : c.files) {
            SCOPED_TRACE(file.toStdString());
            const bool archive = file.endsWith(u" Archiv.desktop"_s);
            QString exec = u"\""_s + target + (archive ? u"ARCHIV/"_s : QString()) + u"QelZyr\""_s;
            exec.replace(u"\"QZ\""_s, u"\\\\\"QZ\\\\\""_s).replace(u"$x"_s, u"\\\\$x"_s);
            const QString text = u"[Desktop Entry]\nType=Application\nName="_s + file.chopped(8) + u"\nComment="_s +
                                 c.comment + u"\nExec="_s + exec + u'\n';
            EXPECT_EQ(ReadText(home.MenuFolder() + file), text);
            EXPECT_EQ(ReadText(home.DesktopFolder() + file), text);
            QProcess validate;
            validate.start(u"desktop-file-validate"_s, {home.MenuFolder() + file});
            ASSERT_TRUE(validate.waitForFinished()) << "desktop-file-validate from scripts/install-deps.sh";
            EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
        }
    }
}

TEST(ZyrSetShortcutsTest, TheDesktopIsTheOneTheSettingsNameElseTheHomesDesktop)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    CZyrSetTestHome home(root.path());
    ASSERT_TRUE(home.IsValid());
    const QString other = root.path() + u"/Plocha/"_s;
    ASSERT_TRUE(QDir().mkpath(other));
    const struct
    {
        const char* name;
        QByteArray dirs;
        bool homeDesktop;
        QString desktop;
    } cases[] = {
        {"no settings file", QByteArray(), true, home.DesktopFolder()},
        {"no settings file, no desktop", QByteArray(), false, QString()},
        {"no desktop line", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", true, home.DesktopFolder()},
        {"the desktop named below the home", "XDG_DESKTOP_DIR=\"$HOME/Plocha\"\n", true, other},
        {"the desktop named by its path", "XDG_DESKTOP_DIR=\"" + other.toUtf8() + "\"\n", true, other},
        {"a desktop named that is not there", "XDG_DESKTOP_DIR=\"$HOME/no-such-desktop\"\n", true, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(home.UserDirsFile());
        if (!c.dirs.isEmpty()) {
            QFile dirs(home.UserDirsFile());
            ASSERT_TRUE(dirs.open(QIODevice::WriteOnly) && dirs.write(c.dirs) == c.dirs.size());
        }
        QDir(home.DesktopFolder()).removeRecursively();
        QDir(other).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(other));
        if (c.homeDesktop) {
            ASSERT_TRUE(QDir().mkpath(home.DesktopFolder()));
        }
        EXPECT_EQ(ZyrSetShortcuts::DesktopFolder().toStdString(), c.desktop.toStdString());
        ZyrSetShortcuts::Create(root.path() + u"/t/"_s, QString(), false);
        EXPECT_EQ(Entries(home.MenuFolder()), QStringList{u"QelZyr 8.30.desktop"_s});
        for (const QString& desktop : {home.DesktopFolder(), other}) {
            EXPECT_EQ(Entries(desktop), desktop == c.desktop ? QStringList{u"QelZyr 8.30.desktop"_s} : QStringList())
                << desktop.toStdString();
        }
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
