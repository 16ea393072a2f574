#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <atomic>
#include <cstdint>

// Windows file attributes, which the system's callers test in a record's attributes.
inline constexpr std::uint32_t kFileAttributeReadOnly = 0x01;
inline constexpr std::uint32_t kFileAttributeHidden = 0x02;
inline constexpr std::uint32_t kFileAttributeDirectory = 0x10;
inline constexpr std::uint32_t kFileAttributeNormal = 0x80;

// One file or folder found on disk: its full path, attributes, size and local times, as the
// transfer, update and map parts find, sort and copy files.
class CZyrFileInfo
{
public:
    enum class DriveType
    {
        Unknown,
        NoRootDir,
        Removable,
        Fixed,
        Remote,
        CdRom,
        RamDisk
    };

    CZyrFileInfo() = default;

    // Fills the record from a directory entry: path = folder + the entry's name (the folder ends
    // with "/"); a folder's size is 0.
    void SetFromFindData(const QFileInfo& entry, const QString& folder, int tag);
    // Fills the record from the first entry that matches the path (the name may hold wildcards);
    // a path that matches nothing leaves the record unchanged.
    void LoadFromPath(const QString& path, int tag);
    // Copies the file in 4096-byte blocks; the copy gets the source's times and permissions.
    bool CopyTo(const QString& destination) const;

    // The "C:" drive of a Windows-style path; empty for UNC and POSIX paths.
    QString GetDrive() const;
    // A network path named from its root: "\\server\share" or "//server/share".
    bool IsUncPath() const;
    // The file name without its folder and extension.
    QString GetTitlePart() const;
    // The kind of file system that holds the path (network file systems are Remote).
    DriveType GetDriveType() const;
    bool IsNetworkPath() const;
    bool IsFolder() const { return m_dwAttributes != kUnsetAttributes && (m_dwAttributes & kFileAttributeDirectory); }

    static constexpr std::uint32_t kUnsetAttributes = 0xFFFFFFFF;

    int m_nTag = 0;
    QString m_strPath;
    std::uint32_t m_dwAttributes = kUnsetAttributes;
    std::uint64_t m_nSize = 0;
    QDateTime m_timeCreated;
    QDateTime m_timeAccessed;
    QDateTime m_timeWritten;
};

// The extension of the path's file name with its dot (".txt"), or empty.
QString PathGetExtension(const QString& path);

// An array of file records that inserts in order and lists folders.
class CZyrFileInfoArray : public QList<CZyrFileInfo>
{
public:
    enum Order
    {
        Append = 0,
        SizeAscending = 2,
        SizeDescending = 3,
        PathAscending = 4,
        PathDescending = 5
    };

    virtual ~CZyrFileInfoArray() = default;

    // Inserts a copy before the first element whose size (2: equal or larger, 3: equal or
    // smaller) or path (4: equal or greater, 5: equal or smaller, case-sensitive) stops the
    // order; any other order appends. Returns the new element's index.
    virtual qsizetype Add(const CZyrFileInfo& info, int order);

    // Adds the records of a folder (its text ends with "/"): first its sub-folders (records
    // only with includeFolders; their contents with recurse), then its files that match the
    // pattern ("*.nst", case-insensitive). Entries are visited in name order. A non-zero
    // cancel flag, set by another thread, stops the listing after the current entry (a file or
    // a folder with its listing); the counter grows by one for every record added. Returns the number of records
    // added, those of the sub-folders included. Symbolic links to folders are not followed.
    int ListFolder(const QString& folder, const QString& pattern, bool recurse, int order, bool includeFolders,
                   const std::atomic<int>* cancel = nullptr, std::atomic<long>* counter = nullptr);
};
