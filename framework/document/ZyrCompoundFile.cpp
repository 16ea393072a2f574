#include "framework/document/ZyrCompoundFile.h"

#include "framework/platform/ByteCursor.h"

#include <algorithm>
#include <vector>

namespace {

constexpr char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr qsizetype kHeaderBytes = 512;
constexpr qsizetype kEntryBytes = 128;
constexpr int kHeaderFatSectors = 109;
constexpr quint32 kLastSector = 0xFFFFFFFA;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint8 kUnusedEntry = 0;
constexpr quint8 kStorageEntry = 1;
constexpr quint8 kStreamEntry = 2;
constexpr quint8 kRootEntry = 5;
constexpr int kMaxNameBytes = 64;

// The container's sectors and allocation tables; every read goes through a cursor over the file's
// bytes, so a cut or lying file is refused and never read past.
class CSectors
{
public:
    explicit CSectors(const QByteArray& file) : m_file(file) {}

    bool ReadHeader()
    {
        if (m_file.size() < kHeaderBytes)
            return false;
        CByteCursor header(m_file);
        const std::optional<QByteArrayView> signature = header.Bytes(sizeof kSignature - 1);
        if (!signature || *signature != QByteArrayView(kSignature, sizeof kSignature - 1))
            return false;
        const std::optional<quint16> shift = header.U16At(0x1E);
        const std::optional<quint16> miniShift = header.U16At(0x20);
        const std::optional<quint32> fatSectors = header.U32At(0x2C);
        const std::optional<quint32> directory = header.U32At(0x30);
        const std::optional<quint32> miniCutoff = header.U32At(0x38);
        const std::optional<quint32> miniFatStart = header.U32At(0x3C);
        const std::optional<quint32> miniFatSectors = header.U32At(0x40);
        const std::optional<quint32> difatStart = header.U32At(0x44);
        const std::optional<quint32> difatSectors = header.U32At(0x48);
        if (!difatSectors || (*shift != 9 && *shift != 12) || *miniShift != 6 || *miniCutoff != 4096)
            return false;
        m_nSectorBytes = qsizetype(1) << *shift;
        m_nSectors = (m_file.size() - 1) / m_nSectorBytes;
        m_nDirectoryStart = *directory;
        m_nMiniFatStart = *miniFatStart;
        m_nMiniFatSectors = *miniFatSectors;
        return ReadFat(header, *fatSectors, *difatStart, *difatSectors);
    }

    quint32 DirectoryStart() const { return m_nDirectoryStart; }

    // The chain's bytes, cut to the size; the whole chain when the size is none. Only the last
    // sector of a sized chain may be cut, and only after the bytes of the size.
    std::optional<QByteArray> Chain(quint32 start, std::optional<qint64> size) const
    {
        QByteArray bytes;
        quint32 sector = start;
        for (qint64 steps = 0; size ? bytes.size() < *size : sector != kEndOfChain; ++steps) {
            if (sector > kLastSector || sector >= m_fat.size() || steps >= m_nSectors)
                return std::nullopt;
            const qint64 wanted = size ? std::min<qint64>(m_nSectorBytes, *size - bytes.size()) : m_nSectorBytes;
            std::optional<QByteArrayView> part = Sector(sector, wanted);
            if (!part)
                return std::nullopt;
            bytes += *part;
            sector = m_fat[sector];
        }
        return bytes;
    }

    // The small streams' allocation table.
    std::optional<std::vector<quint32>> MiniFat() const
    {
        if (m_nMiniFatSectors == 0)
            return std::vector<quint32>();
        if (qint64(m_nMiniFatSectors) > m_nSectors)
            return std::nullopt;
        const std::optional<QByteArray> bytes = Chain(m_nMiniFatStart, qint64(m_nMiniFatSectors) * m_nSectorBytes);
        if (!bytes)
            return std::nullopt;
        return Numbers(*bytes);
    }

private:
    // The first bytes of the sector; none when the file does not hold them.
    std::optional<QByteArrayView> Sector(quint32 sector, qint64 bytes) const
    {
        CByteCursor file(m_file);
        if (!file.Seek((qint64(sector) + 1) * m_nSectorBytes))
            return std::nullopt;
        return file.Bytes(bytes);
    }
    static std::vector<quint32> Numbers(QByteArrayView bytes)
    {
        std::vector<quint32> numbers;
        CByteCursor cursor(bytes);
        while (const std::optional<quint32> number = cursor.U32())
            numbers.push_back(*number);
        return numbers;
    }
    bool ReadFat(CByteCursor& header, quint32 fatSectors, quint32 difatStart, quint32 difatSectors)
    {
        if (fatSectors > m_nSectors || difatSectors > m_nSectors)
            return false;
        std::vector<quint32> sectors;
        header.Seek(0x4C);
        for (int i = 0; i < kHeaderFatSectors && sectors.size() < fatSectors; ++i)
            sectors.push_back(*header.U32());
        quint32 difat = difatStart;
        for (quint32 read = 0; read < difatSectors && sectors.size() < fatSectors; ++read) {
            // A sector of the list of allocation sectors: their numbers, then the next one of the list.
            const std::optional<QByteArrayView> bytes =
                difat < m_nSectors ? Sector(difat, m_nSectorBytes) : std::nullopt;
            if (!bytes)
                return false;
            std::vector<quint32> numbers = Numbers(*bytes);
            difat = numbers.back();
            numbers.pop_back();
            for (const quint32 sector : numbers) {
                if (sectors.size() < fatSectors)
                    sectors.push_back(sector);
            }
        }
        if (sectors.size() < fatSectors)
            return false;
        for (const quint32 sector : sectors) {
            const std::optional<QByteArrayView> bytes =
                sector < m_nSectors ? Sector(sector, m_nSectorBytes) : std::nullopt;
            if (!bytes)
                return false;
            const std::vector<quint32> numbers = Numbers(*bytes);
            m_fat.insert(m_fat.end(), numbers.begin(), numbers.end());
        }
        return true;
    }

    const QByteArray& m_file;
    qsizetype m_nSectorBytes = 512;
    qint64 m_nSectors = 0;
    quint32 m_nDirectoryStart = kEndOfChain;
    quint32 m_nMiniFatStart = kEndOfChain;
    quint32 m_nMiniFatSectors = 0;
    std::vector<quint32> m_fat;
};

// A chain of 64-byte sectors inside the mini stream.
std::optional<QByteArray> MiniChain(const QByteArray& mini, const std::vector<quint32>& table, quint32 start,
                                    qint64 size)
{
    constexpr qsizetype kMiniBytes = 64;
    QByteArray bytes;
    quint32 sector = start;
    for (size_t steps = 0; bytes.size() < size; ++steps) {
        if (sector >= table.size() || steps >= table.size())
            return std::nullopt;
        CByteCursor cursor(mini);
        const std::optional<QByteArrayView> part = cursor.Seek(qint64(sector) * kMiniBytes)
                                                       ? cursor.Bytes(std::min<qint64>(kMiniBytes, size - bytes.size()))
                                                       : std::nullopt;
        if (!part)
            return std::nullopt;
        bytes += *part;
        sector = table[sector];
    }
    return bytes;
}

// A directory entry: its name, kind, first sector and size.
struct SEntry
{
    QString name;
    quint8 kind = kUnusedEntry;
    quint32 start = kEndOfChain;
    qint64 size = 0;
};

// The entry at the index when it is of a known kind with a name of its field's size, ended by a
// null character; the first is the root.
std::optional<SEntry> ReadEntry(QByteArrayView bytes, qsizetype index)
{
    CByteCursor entry(bytes);
    const std::optional<quint16> nameBytes = entry.U16At(0x40);
    const std::optional<quint8> kind = entry.U8();
    const std::optional<quint32> start = entry.U32At(0x74);
    const std::optional<quint32> size = entry.U32();
    if (!size)
        return std::nullopt;
    if (index == 0 ? *kind != kRootEntry : *kind != kUnusedEntry && *kind != kStorageEntry && *kind != kStreamEntry)
        return std::nullopt;
    if (*nameBytes > kMaxNameBytes || *nameBytes % 2 != 0 || (*kind == kUnusedEntry) != (*nameBytes == 0))
        return std::nullopt;
    SEntry read{.name = QString(), .kind = *kind, .start = *start, .size = *size};
    entry.Seek(0);
    for (int i = 0; i + 1 < *nameBytes / 2; ++i)
        read.name += QChar(*entry.U16());
    if (*kind != kUnusedEntry && entry.U16() != 0)
        return std::nullopt;
    return read;
}

} // namespace

std::optional<QByteArray> CZyrCompoundFile::Stream(const QByteArray& file, const QString& name)
{
    CSectors sectors(file);
    if (!sectors.ReadHeader())
        return std::nullopt;
    const std::optional<QByteArray> directory = sectors.Chain(sectors.DirectoryStart(), std::nullopt);
    if (!directory || directory->size() < kEntryBytes)
        return std::nullopt;
    // A directory with one entry out of shape is damaged as a whole.
    std::vector<SEntry> entries;
    CByteCursor cursor(*directory);
    while (const std::optional<QByteArrayView> bytes = cursor.Bytes(kEntryBytes)) {
        std::optional<SEntry> entry = ReadEntry(*bytes, qsizetype(entries.size()));
        if (!entry)
            return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    for (size_t i = 1; i < entries.size(); ++i) {
        const SEntry& entry = entries[i];
        if (entry.kind != kStreamEntry || entry.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (entry.size > file.size())
            return std::nullopt;
        if (entry.size >= 4096)
            return sectors.Chain(entry.start, entry.size);
        // A small stream lives in the root entry's mini stream.
        const SEntry& root = entries.front();
        const std::optional<QByteArray> mini =
            root.size > file.size() ? std::nullopt : sectors.Chain(root.start, root.size);
        const std::optional<std::vector<quint32>> table = sectors.MiniFat();
        if (!mini || !table)
            return std::nullopt;
        return MiniChain(*mini, *table, entry.start, entry.size);
    }
    return std::nullopt;
}
