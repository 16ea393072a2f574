#include "setup/ZyrSetCabinetHeader.h"

#include "framework/platform/ByteCursor.h"

#include <QFile>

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
    if (!file.open(QIODevice::ReadOnly) || file.size() < kHeaderSize)
        return std::nullopt;
    const uchar* mapped = file.map(0, file.size());
    if (!mapped)
        return std::nullopt;
    CByteCursor cabinet(QByteArrayView(mapped, file.size()), path);
    const std::optional<QByteArrayView> signature = cabinet.Bytes(4);
    const std::optional<quint32> filesOffset = cabinet.U32At(kFilesOffsetAt);
    const std::optional<quint16> fileCount = cabinet.U16At(kFileCountAt);
    if (!fileCount || *signature != "MSCF" || !cabinet.Seek(*filesOffset))
        return std::nullopt;
    std::vector<uint16_t> folders;
    for (quint16 i = 0; i < *fileCount; ++i) {
        std::optional<CByteCursor> entry = cabinet.Part(kFileEntrySize);
        const std::optional<quint16> folder = entry ? entry->U16At(kFolderNumberAt) : std::nullopt;
        if (!folder)
            return std::nullopt;
        folders.push_back(*folder);
        // The name, ended by a null character.
        for (std::optional<quint8> c = cabinet.U8(); c != 0; c = cabinet.U8()) {
            if (!c)
                return std::nullopt;
        }
    }
    return folders;
}
