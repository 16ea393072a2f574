/*
 * Describes files as records with Windows-style attributes, copies them, answers questions about
 * paths and lists folders into ordered arrays. SetFromFindData fills a record from a directory
 * entry, both for a single path in LoadFromPath and for each entry ListFolder takes. ListFolder
 * hands its records to Add, which finds their place in the order. Paths are split at either kind
 * of slash, and name patterns are matched the same way in both lookups.
 */
#include "framework/util/ZyrFileInfo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>

namespace {

qsizetype NameStart(const QString& path)
{
    // A missing separator gives -1, so a bare name starts at 0. In "C:\a/b.txt" the later
    // separator is at 4 and the name starts at 5; a path ending in a separator has an empty name.
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
}

QString NamePart(const QString& path)
{
    return path.mid(NameStart(path));
}

// Every entry of a folder, hidden ones included, in name order (case-insensitive).
QFileInfoList ListEntries(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
}

// A file-name pattern as the system's callers write it: case-insensitive, "*.*" for every name
// (with or without a dot), and "[" as a plain character.
QRegularExpression FileNamePattern(const QString& pattern)
{
    QString wildcard = pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern;
    // A bracket would open a character set in a wildcard; "[[]" is a set holding just the bracket,
    // so "a[1].txt" matches the file of that name.
    wildcard.replace(QLatin1Char('['), QStringLiteral("[[]"));
    return QRegularExpression::fromWildcard(wildcard, Qt::CaseInsensitive);
}

bool IsCancelled(const std::atomic<int>* cancel)
{
    return cancel != nullptr && cancel->load() != 0;
}

CZyrFileInfo::DriveType DriveTypeOfFileSystem(long type)
{
    // The type is a signed long; where that has 32 bits, values such as 0xFF534D42 would be
    // negative and match no case without the cast.
    switch (static_cast<unsigned long>(type)) {
    case 0x6969:     // NFS
    case 0x517B:     // SMB
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
    case 0x5346414F: // AFS
    case 0x73757245: // Coda
    case 0x564C:     // NCP
    case 0x65735546: // FUSE (sshfs and other network mounts)
        return CZyrFileInfo::DriveType::Remote;
    case 0x9660:     // ISO 9660
    case 0x15013346: // UDF
        return CZyrFileInfo::DriveType::CdRom;
    case 0x01021994: // tmpfs
    case 0x858458F6: // ramfs
        return CZyrFileInfo::DriveType::RamDisk;
    default:
        return CZyrFileInfo::DriveType::Fixed;
    }
}

} // namespace

void CZyrFileInfo::SetFromFindData(const QFileInfo& entry, const QString& folder, int tag)
{
    m_nTag = tag;
    // The folder is put in front as it is, so it must be empty or end with a separator.
    m_strPath = folder + entry.fileName();
    std::uint32_t attributes = 0;
    if (entry.isDir())
        attributes |= kFileAttributeDirectory;
    // Tells whether the owner has the write permission, not whether this process could write the
    // file.
    if (!entry.permission(QFile::WriteOwner))
        attributes |= kFileAttributeReadOnly;
    if (entry.fileName().startsWith(QLatin1Char('.')))
        attributes |= kFileAttributeHidden;
    // Normal stands alone: it is set when none of the other attributes applies.
    if (attributes == 0)
        attributes = kFileAttributeNormal;
    m_dwAttributes = attributes;
    m_nSize = entry.isDir() ? 0 : static_cast<std::uint64_t>(entry.size());
    // Not every file system records a birth time; the last change stands in for it.
    const QDateTime born = entry.birthTime();
    m_timeCreated = (born.isValid() ? born : entry.lastModified()).toLocalTime();
    m_timeAccessed = entry.lastRead().toLocalTime();
    m_timeWritten = entry.lastModified().toLocalTime();
}

void CZyrFileInfo::LoadFromPath(const QString& path, int tag)
{
    const QString folder = path.left(NameStart(path));
    const QString name = NamePart(path);
    // A path without a name part, like a missing file or a pattern without a match below, leaves
    // the record unchanged.
    if (name.isEmpty())
        return;
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
        const QRegularExpression matcher = FileNamePattern(name);
        // A pattern without a folder searches the current one, but the stored path keeps the empty
        // prefix and stays relative. The first match in name order wins.
        for (const QFileInfo& entry : ListEntries(folder.isEmpty() ? QStringLiteral(".") : folder)) {
            if (matcher.match(entry.fileName()).hasMatch()) {
                SetFromFindData(entry, folder, tag);
                return;
            }
        }
        return;
    }
    const QFileInfo entry(path);
    // exists() follows a link, so a link whose target is gone is found by the second test.
    if (entry.exists() || entry.isSymLink())
        SetFromFindData(entry, folder, tag);
}

bool CZyrFileInfo::CopyTo(const QString& destination) const
{
    QFile source(m_strPath);
    QFile target(destination);
    // The order matters: opening the target empties it, so this happens only after the source
    // could be opened.
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool ok = true;
    char block[4096];
    for (;;) {
        const qint64 read = source.read(block, sizeof block);
        // A negative count is a read error and a short write a failed one; both end the copying
        // and leave the part written so far in the target.
        if (read < 0 || (read > 0 && target.write(block, read) != read)) {
            ok = false;
            break;
        }
        if (read == 0)
            break;
    }
    source.close();
    // Writes out what is still buffered, so that an error such as a full disk is noticed in the
    // result.
    if (!target.flush())
        ok = false;
    target.close();

    struct stat status;
    const QByteArray sourcePath = QFile::encodeName(m_strPath);
    const QByteArray targetPath = QFile::encodeName(destination);
    // Mode and times are copied after the target is closed, because a later write would change its
    // modification time again. They are copied after a failed copy too, and their own failure does
    // not affect the result.
    if (::stat(sourcePath.constData(), &status) == 0) {
        ::chmod(targetPath.constData(), status.st_mode & 07777);
        const struct timespec times[2] = {status.st_atim, status.st_mtim};
        ::utimensat(AT_FDCWD, targetPath.constData(), times, 0);
    }
    return ok;
}

QString CZyrFileInfo::GetDrive() const
{
    // The limit to ASCII is needed because isLetter also accepts letters of other alphabets.
    if (m_strPath.size() >= 2 && m_strPath.at(1) == QLatin1Char(':') && m_strPath.at(0).unicode() < 0x80 &&
        m_strPath.at(0).isLetter())
        return m_strPath.left(2);
    return QString();
}

bool CZyrFileInfo::IsUncPath() const
{
    return m_strPath.size() > 1 &&
           (m_strPath.startsWith(QStringLiteral("\\\\")) || m_strPath.startsWith(QStringLiteral("//")));
}

QString CZyrFileInfo::GetTitlePart() const
{
    const QString name = NamePart(m_strPath);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Cuts at the last dot: "archive.tar.gz" gives "archive.tar", and PathGetExtension gives the
    // rest with its dot, ".gz".
    return dot < 0 ? name : name.left(dot);
}

CZyrFileInfo::DriveType CZyrFileInfo::GetDriveType() const
{
    if (IsUncPath())
        return DriveType::Remote;
    // The nearest existing folder of the path tells its file system.
    QString probe = m_strPath.isEmpty() ? QStringLiteral(".") : m_strPath;
    struct statfs info;
    // A path that does not exist yet is judged by its nearest reachable parent: for
    // "/data/new/x.txt" with just "/data" present the third try succeeds. The climb ends where a
    // path is its own parent, at "/" or ".".
    while (::statfs(QFile::encodeName(probe).constData(), &info) != 0) {
        const QString parent = QFileInfo(probe).path();
        if (parent == probe)
            return DriveType::NoRootDir;
        probe = parent;
    }
    return DriveTypeOfFileSystem(info.f_type);
}

bool CZyrFileInfo::IsNetworkPath() const
{
    return IsUncPath() || GetDriveType() == DriveType::Remote;
}

QString PathGetExtension(const QString& path)
{
    const QString name = NamePart(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

qsizetype CZyrFileInfoArray::Add(const CZyrFileInfo& info, int order)
{
    // The new record goes in front of the first element that is equal or belongs after it, so the
    // array must already be in the same order. Adding size 20 to 10, 20, 20 in ascending order
    // gives index 1. With an order not listed below it is appended.
    qsizetype at = size();
    for (qsizetype i = 0; i < size(); ++i) {
        const CZyrFileInfo& element = this->at(i);
        bool before = false;
        switch (order) {
        case SizeAscending:
            before = element.m_nSize >= info.m_nSize;
            break;
        case SizeDescending:
            before = element.m_nSize <= info.m_nSize;
            break;
        case PathAscending:
            before = element.m_strPath.compare(info.m_strPath, Qt::CaseSensitive) >= 0;
            break;
        case PathDescending:
            before = element.m_strPath.compare(info.m_strPath, Qt::CaseSensitive) <= 0;
            break;
        default:
            break;
        }
        if (before) {
            at = i;
            break;
        }
    }
    insert(at, info);
    return at;
}

int CZyrFileInfoArray::ListFolder(const QString& folder, const QString& pattern, bool recurse, int order,
                                  bool includeFolders, const std::atomic<int>* cancel, std::atomic<long>* counter)
{
    int count = 0;
    const QFileInfoList entries = ListEntries(folder);
    const auto addRecord = [&](const QFileInfo& entry) {
        CZyrFileInfo info;
        // The names are joined directly to the folder, so the caller must pass it with its final
        // separator; the recursive call adds one.
        info.SetFromFindData(entry, folder, 0);
        Add(info, order);
        ++count;
        if (counter != nullptr)
            counter->fetch_add(1);
    };

    // The flag is looked at after every entry, a file as well as a folder, in both passes.
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            if (includeFolders)
                addRecord(entry);
            // Links to folders are not entered, since a link to a parent folder would make the
            // recursion run in circles. The pattern does not limit which folders are listed or
            // entered.
            if (recurse && !entry.isSymLink())
                count += ListFolder(folder + entry.fileName() + QLatin1Char('/'), pattern, recurse, order,
                                    includeFolders, cancel, counter);
        }
        // Cancelling keeps the records added so far, and the returned count includes them.
        if (IsCancelled(cancel))
            return count;
    }

    if (IsCancelled(cancel))
        return count;
    const QRegularExpression matcher = FileNamePattern(pattern);
    for (const QFileInfo& entry : entries) {
        if (!matcher.match(entry.fileName()).hasMatch())
            continue;
        // A folder whose name matches was already dealt with in the first pass.
        if (!entry.isDir())
            addRecord(entry);
        if (IsCancelled(cancel))
            break;
    }
    return count;
}
