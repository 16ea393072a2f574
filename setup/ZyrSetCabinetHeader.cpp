#include "setup/ZyrSetCabinetHeader.h"

#include <QFile>
#include <QtEndian>

namespace {

// The header's fixed part: the signature, the offset of the first file entry and the file count.
constexpr qsizetype kHeaderSize = 36;
constexpr qsizetype kFilesOffsetAt = 16;
constexpr qsizetype kFileCountAt = 28;
// A file entry: size, offset in its folder, folder number, date, time, attributes, then its name.
constexpr qsizetype kFileEntrySize = 16;
constexpr qsizetype kFolderNumberAt = 8;

} // namespace

std::optional<std::vector<uint16_t>> ZyrSetCabinetHeader::ReadFolderIndexes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() < kHeaderSize || !header.startsWith("MSCF"))
        return std::nullopt;
    const quint32 filesOffset = qFromLittleEndian<quint32>(header.constData() + kFilesOffsetAt);
    const quint16 fileCount = qFromLittleEndian<quint16>(header.constData() + kFileCountAt);
    if (!file.seek(filesOffset))
        return std::nullopt;
    std::vector<uint16_t> folders;
    for (quint16 i = 0; i < fileCount; ++i) {
        const QByteArray entry = file.read(kFileEntrySize);
        if (entry.size() < kFileEntrySize)
            return std::nullopt;
        folders.push_back(qFromLittleEndian<quint16>(entry.constData() + kFolderNumberAt));
        char c = 1;
        while (c != 0)
            if (!file.getChar(&c))
                return std::nullopt;
    }
    return folders;
}
