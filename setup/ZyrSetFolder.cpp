#include "setup/ZyrSetFolder.h"

#include "setup/ZyrSetException.h"

#include <QDir>
#include <QFileInfo>
#include <pwd.h>

namespace {

// The folder with its leading "~" or "~user" replaced by that home folder; unchanged when it names no user.
QString WithHome(const QString& folder)
{
    if (!folder.startsWith(u'~'))
        return folder;
    const qsizetype end = folder.indexOf(u'/');
    const QString user = folder.mid(1, end < 0 ? -1 : end - 1);
    const QString rest = end < 0 ? QString() : folder.mid(end);
    if (user.isEmpty())
        return QDir::homePath() + rest;
    const passwd* entry = getpwnam(QFile::encodeName(user).constData());
    return entry ? QFile::decodeName(entry->pw_dir) + rest : folder;
}

} // namespace

QString ZyrSetFolder::Normalised(QString folder)
{
    folder = WithHome(folder);
    if (!folder.isEmpty() && !QDir::isAbsolutePath(folder))
        folder = QDir::currentPath() + u'/' + folder;
    folder = QDir::cleanPath(folder);
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

void ZyrSetFolder::CreatePath(const QString& folder, QStringList* made)
{
    // Each "/" after the first character closes a level; a level that exists already is no failure.
    for (qsizetype i = 1; i < folder.size(); ++i) {
        if (folder[i] != u'/')
            continue;
        const QString level = folder.left(i);
        if (QDir().mkdir(level)) {
            if (made)
                made->append(level);
        } else if (!QFileInfo(level).isDir())
            throw CZyrSetException(QStringLiteral("Nelze vytvořit cílový adresář: ") + level);
    }
}
