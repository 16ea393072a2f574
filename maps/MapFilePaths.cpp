/*
 * Turns stored Windows-style names into local paths and finds a file's sibling by reading its
 * folder. With "/app/" as program folder, ".\maps\a.shp" becomes "/app/maps/a.shp".
 */
#include "maps/MapFilePaths.h"

#include "framework/platform/ProgramPath.h"

#include <QDir>
#include <QFileInfo>

QString MapLocalPath(const QString& stored, const QString& programDir)
{
    QString path = stored;
    if (path.size() > 1 && path.startsWith(QLatin1String(".\\")))
        path.replace(QLatin1String(".\\"), programDir);
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString MapLocalPath(const QString& stored)
{
    return MapLocalPath(stored, ProgramDirectory() + QLatin1Char('/'));
}

QString MapSiblingFile(const QString& path, QStringView extension)
{
    const QFileInfo file(path);
    const QDir folder = file.absoluteDir();
    const QStringList candidates = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : candidates) {
        const QFileInfo candidate(folder.filePath(name));
        // The base name must match exactly and only the extension ignores case. It runs up to the
        // last dot, so "a.b.shp" pairs with "a.b.DBF".
        if (candidate.completeBaseName() == file.completeBaseName() &&
            candidate.suffix().compare(extension, Qt::CaseInsensitive) == 0)
            return candidate.filePath();
    }
    return QString();
}
