/*
 * Writes freedesktop entry files for the program and, on request, its archive, each into the menu
 * and onto the desktop. Create finds both folders once, then builds each target path and link name
 * and hands them to WriteEntry, which takes the Name key from the file name and the Exec key from
 * the escaped target. Nothing reports a failure to the caller.
 */
#include "setup/ZyrSetShortcuts.h"

#include "framework/platform/ProgramPath.h"
#include "setup/ZyrSetStrings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// A path as one quoted argument of the Exec key, and that in the key's own escaping.
QString ExecArgument(QString path)
{
    // Two layers of escaping, in this order: first a backslash before each character special
    // inside quotes, then every backslash doubled for the key's string value. So /a$b becomes
    // /a\$b and ends as "/a\\$b". A percent sign is doubled because a single one starts a field
    // code.
    static const QRegularExpression special(QStringLiteral(R"((["`$\\]))"));
    path.replace(special, QStringLiteral(R"(\\1)"));
    path.replace(u'%', QStringLiteral("%%"));
    QString argument = u'"' + path + u'"';
    return argument.replace(u'\\', QStringLiteral(R"(\\)"));
}

void WriteEntry(const QString& path, const QString& target, const QString& addPath)
{
    const QString comment = ZyrSetString(kIdsSetTitle) + (addPath.isEmpty() ? QString() : u' ' + addPath);
    // completeBaseName cuts only the last suffix, so "QelZyr 8.30.desktop" gives "QelZyr 8.30";
    // the dot in the version stays.
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=") +
                         QFileInfo(path).completeBaseName() + QStringLiteral("\nComment=") + comment +
                         QStringLiteral("\nExec=") + ExecArgument(target) + u'\n';
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}

} // namespace

QString ZyrSetShortcuts::LinkName(const QString& addPath, bool archive)
{
    return ZyrSetString(kIdsSetAppTitle) + u' ' + ZyrSetVersion() + (addPath.isEmpty() ? QString() : u' ' + addPath) +
           (archive ? QStringLiteral(" Archiv") : QString()) + QStringLiteral(".desktop");
}

QString ZyrSetShortcuts::DesktopFolder()
{
    // The folder the settings name, else the default of the user folders' settings.
    QString folder = QStringLiteral("$HOME/Desktop");
    QFile dirs(XdgUserFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/user-dirs.dirs"));
    // Anchored at the line start, so a line commented out with # does not match. The backslash
    // before the last quote keeps the raw string from ending there.
    static const QRegularExpression line(QStringLiteral(R"(^\s*XDG_DESKTOP_DIR\s*=\s*"([^"]*)\")"));
    if (dirs.open(QIODevice::ReadOnly)) {
        while (!dirs.atEnd()) {
            const QRegularExpressionMatch match = line.match(QString::fromUtf8(dirs.readLine()));
            if (match.hasMatch()) {
                folder = match.captured(1);
                break;
            }
        }
    }
    // The file is read as text, so no shell expands $HOME; its five characters are replaced here:
    // "$HOME/Plocha" becomes the home folder and "/Plocha".
    if (folder.startsWith(QStringLiteral("$HOME")))
        folder = QDir::homePath() + folder.mid(5);
    if (!QFileInfo(folder).isDir())
        return QString();
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

void ZyrSetShortcuts::Create(const QString& targetFolder, const QString& addPath, bool archive)
{
    const QString menu =
        ZyrSetString(kIdsSetDataFolder) + QStringLiteral("applications/") + ZyrSetString(kIdsSetAppTitle) + u'/';
    // A menu folder that cannot be made, or a missing desktop, leaves out only its own entries.
    const bool hasMenu = QDir().mkpath(menu);
    const QString desktop = DesktopFolder();
    for (const bool isArchive : {false, true}) {
        if (isArchive && !archive)
            continue;
        // The parts are joined without a separator, so targetFolder must end with "/".
        const QString target =
            targetFolder + (isArchive ? QStringLiteral("ARCHIV/") : QString()) + ZyrSetString(kIdsSetAppTitle);
        const QString link = LinkName(addPath, isArchive);
        if (hasMenu)
            WriteEntry(menu + link, target, addPath);
        if (!desktop.isEmpty())
            WriteEntry(desktop + link, target, addPath);
    }
}
