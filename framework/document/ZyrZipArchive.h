#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

struct zip;

// Zip packages of office files, read wholly in memory with size caps so that a hostile file
// cannot make the program swallow more than a document can need.
class CZyrZipReader
{
public:
    // Caps of a package and of one unpacked part.
    static constexpr qint64 kMaxPackageBytes = 256LL << 20;
    static constexpr qint64 kMaxPartBytes = 64LL << 20;

    CZyrZipReader();
    ~CZyrZipReader();
    CZyrZipReader(const CZyrZipReader&) = delete;
    CZyrZipReader& operator=(const CZyrZipReader&) = delete;

    // False when the bytes are no zip package or exceed the cap.
    bool Open(const QByteArray& package);
    bool Has(const QString& name) const;
    // The unpacked part; false when it is missing, damaged or above the cap.
    bool Read(const QString& name, QByteArray& content) const;
    // The unpacked size the package states for the part; -1 when it states none or lacks the part.
    qint64 StatedSize(const QString& name) const;

private:
    QByteArray m_package;
    zip* m_pArchive = nullptr;
};

// Writes the parts as a new package in place of the file; the file is replaced only when the
// whole package was written.
bool ZyrWriteZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& parts);
