/*
 * Writes the bytes of a database field to disk through POSIX descriptors. One path takes a file
 * name from the caller, reduces it to its base name and replaces an old file of that name in the
 * temporary folder. The other takes only an extension and turns a unique temporary file into the
 * target, which is then filled as an existing file.
 */
#include "framework/util/ZyrLongBinaryFile.h"

#include "framework/util/ZyrFolders.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr mode_t kFileMode = 0600;
constexpr qsizetype kTempExtensionLength = 4; // ".tmp"

bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked, so the next round goes on at done. An empty
        // field skips the loop and succeeds.
        const ssize_t written = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The base name of a stored or imported file name: no folders, nothing that leaves the folder.
QString BaseName(const QString& fileName)
{
    QString name = fileName;
    // Both separators count on every platform: "C:\docs\a.pdf" gives "a.pdf", and "docs/" gives an
    // empty name, which the caller refuses.
    const qsizetype separator = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    name = name.mid(separator + 1);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

} // namespace

bool SaveLongBinaryToFile(const CLongBinary& field, const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, field.GetData());
    // close stands first so that the descriptor is released even after a failed write.
    return ::close(fd) == 0 && written;
}

QString SaveLongBinaryToTempFile(const CLongBinary& field, const QString& fileName)
{
    const QString folder = GetTempFolder();
    const QString name = BaseName(fileName);
    if (folder.isEmpty() || name.isEmpty())
        return QString();
    const QString path = folder + name;
    const QByteArray native = QFile::encodeName(path);
    // A missing old file is the normal case; any other error would make the exclusive creation
    // below fail.
    if (::unlink(native.constData()) != 0 && errno != ENOENT)
        return QString();
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (fd < 0)
        return QString();
    const bool written = WriteAll(fd, field.GetData());
    if (::close(fd) != 0 || !written) {
        ::unlink(native.constData());
        return QString();
    }
    return path;
}

QString SaveLongBinaryToTempFileExt(const CLongBinary& field, const QString& extension)
{
    const QString temp = GetTempFileName();
    if (temp.isEmpty())
        return QString();
    // "ZyrAb12Cd.tmp" becomes "ZyrAb12Cd.rtf". The length cut off must match the default suffix of
    // GetTempFileName.
    const QString path = temp.left(temp.size() - kTempExtensionLength) + u'.' + extension;
    // QFile::rename never replaces an existing file.
    if (!QFile::rename(temp, path)) {
        QFile::remove(temp);
        return QString();
    }
    if (!SaveLongBinaryToFile(field, path))
        return QString();
    return path;
}

QString SaveLongBinaryToTempRtf(const CLongBinary& field)
{
    return SaveLongBinaryToTempFileExt(field, QStringLiteral("rtf"));
}

QString SaveLongBinaryToTempJpg(const CLongBinary& field)
{
    return SaveLongBinaryToTempFileExt(field, QStringLiteral("jpg"));
}
