#include "setup/ZyrSetInstallFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool ZyrSetInstallFile::IsInUse(const QString& path)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty())
        return false;
    // The programs of other users' processes cannot be read, and cannot be in the user's folder's way.
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& process : processes) {
        bool number = false;
        process.toInt(&number);
        if (number && QFile::symLinkTarget(QStringLiteral("/proc/") + process + QStringLiteral("/exe")) == file)
            return true;
    }
    return false;
}

void ZyrSetInstallFile::Copy(const QString& source, const QString& target)
{
    QFile in(source);
    QSaveFile out(target);
    // A read-only target is replaced like any other: the rename needs only the folder's write right.
    out.setDirectWriteFallback(false);
    bool done = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly);
    while (done && !in.atEnd()) {
        const QByteArray block = in.read(1 << 16);
        done = !block.isEmpty() && out.write(block) == block.size();
    }
    done = done && in.error() == QFileDevice::NoError && out.commit();
    if (done) {
        QFile copied(target);
        done = copied.open(QIODevice::ReadOnly) &&
               copied.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
        copied.close();
        // The user's rights as the file system grants them are no part of the file's own.
        done = done && QFile::setPermissions(
                           target, QFile::permissions(source) &
                                       ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser));
    }
    if (!done)
        throw CopyFailure(target);
}

CZyrSetException ZyrSetInstallFile::CopyFailure(const QString& target)
{
    return CZyrSetException(QStringLiteral("Nelze kopírovat do souboru: ") + target + QStringLiteral(" !\n\n") +
                            QStringLiteral(" Instalace je ukončena !"));
}
