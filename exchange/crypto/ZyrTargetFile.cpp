#include "exchange/crypto/ZyrTargetFile.h"

#include "exchange/crypto/ZyrCryptoError.h"
#include "framework/platform/AppProfile.h"
#include "framework/platform/FileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// QTemporaryFile puts six letters and digits in the place of the pattern's "XXXXXX"; the ending
// tells such a file from a file of the user's that only begins with the target's name.
const QString kTemporarySuffix = QStringLiteral(".XXXXXX.tmp");
const QString kProfileSection = QStringLiteral("Exchange");
const QString kFoldersEntry = QStringLiteral("TemporaryFolders");

bool IsTemporaryName(const QString& name)
{
    static const QRegularExpression temporary(QStringLiteral("^.+\\.[A-Za-z0-9]{6}\\.tmp$"));
    return temporary.match(name).hasMatch();
}

// Whether the descriptor holds its file under that path still: a cleaner of another process
// may have taken the file in the moment between its creation and its lock.
bool HoldsPath(int descriptor, const QString& path)
{
    struct stat held = {};
    struct stat named = {};
    return ::fstat(descriptor, &held) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

QStringList RecordedFolders()
{
    return GetProfileString(kProfileSection, kFoldersEntry).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void RecordFolder(const QString& folder)
{
    QStringList folders = RecordedFolders();
    if (folders.contains(folder))
        return;
    folders << folder;
    WriteProfileString(kProfileSection, kFoldersEntry, folders.join(QLatin1Char('\n')));
}

// Removes the folder's stale temporary files; whether a running operation still holds one there.
bool RemoveStale(const QString& folderPath)
{
    const QDir folder(folderPath);
    bool held = false;
    for (const QString& name : folder.entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden)) {
        if (!IsTemporaryName(name))
            continue;
        const QString path = folder.filePath(name);
        const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            QFile::remove(path);
        else
            held = true;
        ::close(descriptor);
    }
    return held;
}

} // namespace

CZyrTargetFile::CZyrTargetFile(const QString& target) : m_strTarget(target)
{
    const QString folder = QFileInfo(target).absolutePath();
    RemoveStaleTemporaries(folder);
    RecordFolder(folder);
    for (int attempt = 0; attempt < 3 && !m_pTemporary; ++attempt) {
        auto temporary = std::make_unique<QTemporaryFile>(target + kTemporarySuffix);
        if (!temporary->open())
            break;
        if (::flock(temporary->handle(), LOCK_EX | LOCK_NB) == 0 &&
            HoldsPath(temporary->handle(), temporary->fileName()))
            m_pTemporary = std::move(temporary);
        else
            temporary->setAutoRemove(false);
    }
    if (!m_pTemporary)
        ZyrThrowCryptoText(QStringLiteral("Nepodařilo se vytvořit soubor '%1' !").arg(target));
}

CZyrTargetFile::~CZyrTargetFile() = default;

void CZyrTargetFile::RemoveStaleTemporaries(const QString& folder)
{
    RemoveStale(folder);
}

void CZyrTargetFile::RemoveStaleTemporariesOfEarlierRuns()
{
    QStringList kept;
    for (const QString& folder : RecordedFolders()) {
        if (RemoveStale(folder))
            kept << folder;
    }
    WriteProfileString(kProfileSection, kFoldersEntry, kept.join(QLatin1Char('\n')));
}

void CZyrTargetFile::Commit()
{
    // The temporary file has the name Qt gave it; the target the user's, byte for byte.
    if (std::rename(QFile::encodeName(Path()).constData(), FileName::Encode(m_strTarget).constData()) != 0)
        ZyrThrowCryptoText(QStringLiteral("Nepodařilo se vytvořit soubor '%1' !").arg(m_strTarget));
    m_pTemporary->setAutoRemove(false);
}

void ZyrThrowWriteFailure(const QString& file, int error)
{
    if (error == ENOSPC || error == EDQUOT)
        ZyrThrowCryptoText(QStringLiteral("Na disku není dost místa pro soubor '%1' !").arg(file));
    ZyrThrowCryptoText(QStringLiteral("Nepodařilo se zapsat soubor '%1' (%2) !")
                           .arg(file, QString::fromLocal8Bit(std::strerror(error ? error : EIO))));
}
