/*
 * Keeps a journal of the files and folders a run places, so that the run can be undone or made
 * final. Copy goes through MakeRoom, which records the path and moves a file found there below the
 * temporary folder; Rollback or Commit then empties the journal. SetTempFolder must come before
 * the first replacement, since the aside folder is derived from it.
 */
#include "setup/ZyrSetPlacement.h"

#include "setup/ZyrSetFolder.h"
#include "setup/ZyrSetInstallFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void CZyrSetPlacement::CreateFolderPath(const QString& folder)
{
    ZyrSetFolder::CreatePath(folder, &m_folders);
}

void CZyrSetPlacement::MakeRoom(const QString& path)
{
    const QFileInfo there(path);
    // exists() is false for a link whose target is gone, so the link itself is tested too.
    if (!there.exists() && !there.isSymLink()) {
        m_files.push_back({path, QString()});
        return;
    }
    // A file in use keeps running from its moved image.
    size_t n = m_files.size();
    // Starts at the journal's size and skips names already taken: with two entries and a "2" left
    // there, the file becomes "3".
    while (QFileInfo::exists(AsideFolder() + QString::number(n)))
        ++n;
    const QString aside = AsideFolder() + QString::number(n);
    if (!QDir().mkpath(AsideFolder()) || !QFile::rename(path, aside))
        throw ZyrSetInstallFile::CopyFailure(path);
    m_files.push_back({path, aside});
}

void CZyrSetPlacement::Copy(const QString& source, const QString& target)
{
    MakeRoom(target);
    ZyrSetInstallFile::Copy(source, target);
}

void CZyrSetPlacement::Rollback()
{
    // A path written twice has two entries; going backwards brings its first original back last.
    for (auto file = m_files.rbegin(); file != m_files.rend(); ++file) {
        QFile::remove(file->path);
        if (!file->aside.isEmpty())
            QFile::rename(file->aside, file->path);
    }
    m_files.clear();
    RemoveTempFolder();
    // Parents were recorded before their subfolders and rmdir takes only empty folders, so the
    // deepest goes first.
    for (auto folder = m_folders.crbegin(); folder != m_folders.crend(); ++folder)
        QDir().rmdir(*folder);
    m_folders.clear();
}

void CZyrSetPlacement::Commit()
{
    for (const SFile& file : m_files)
        if (!file.aside.isEmpty())
            QFile::remove(file.aside);
    m_files.clear();
    m_folders.clear();
    RemoveTempFolder();
}

void CZyrSetPlacement::RemoveTempFolder()
{
    if (m_strTempFolder.isEmpty())
        return;
    QDir().rmdir(AsideFolder());
    QDir().rmdir(m_strTempFolder);
}
