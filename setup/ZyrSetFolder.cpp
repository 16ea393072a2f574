#include "setup/ZyrSetFolder.h"

#include "setup/ZyrSetException.h"

#include <QDir>
#include <QFileInfo>

QString ZyrSetFolder::Normalised(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    if (folder.size() >= 2 && !folder.startsWith(u'/'))
        folder.prepend(u'/');
    return folder;
}

void ZyrSetFolder::CreatePath(const QString& folder)
{
    // Each "/" after the first character closes a level; a level that exists already is no failure.
    for (qsizetype i = 1; i < folder.size(); ++i) {
        if (folder[i] != u'/')
            continue;
        const QString level = folder.left(i);
        if (!QDir().mkdir(level) && !QFileInfo(level).isDir())
            throw CZyrSetException(QStringLiteral("Nelze vytvořit cílový adresář: ") + level);
    }
}
