#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// What a run places, so that a run that fails takes it back: the folders it made, the files it wrote, and the files
// those replaced, which it keeps aside below its temporary folder until it ends.
class CZyrSetPlacement
{
public:
    // The run's temporary folder; it goes when the run ends, unless it holds files of another.
    void SetTempFolder(const QString& folder) { m_strTempFolder = folder; }

    // Creates every missing level of the folder and remembers those it made; throws as ZyrSetFolder::CreatePath.
    void CreateFolderPath(const QString& folder);
    // Makes room for a file the run is about to write: a file there is moved aside. Throws the copy failure of the
    // path when it cannot be.
    void MakeRoom(const QString& path);
    // Replaces the target by a copy of the source (ZyrSetInstallFile::Copy), the file there kept aside first.
    void Copy(const QString& source, const QString& target);

    // Takes back every file and folder of the run, the last first, with each replaced file where it was.
    void Rollback();
    // Keeps what the run placed and deletes the files it replaced.
    void Commit();

private:
    struct SFile
    {
        QString path;
        // Where the file it replaced is kept; empty when there was none.
        QString aside;
    };
    QString AsideFolder() const { return m_strTempFolder + QStringLiteral("_zyrOld/"); }
    void RemoveTempFolder();

    QString m_strTempFolder;
    std::vector<SFile> m_files;
    QStringList m_folders;
};
