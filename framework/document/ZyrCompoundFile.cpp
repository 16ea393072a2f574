#include "framework/document/ZyrCompoundFile.h"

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

quint32 Le32(const QByteArray& bytes, qsizetype at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

quint16 Le16(const QByteArray& bytes, qsizetype at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return quint16(b[0] | b[1] << 8);
}

// The container's sectors and allocation tables; every read stays inside the file's bytes.
class CSectors
{
public:
    explicit CSectors(const QByteArray& file) : m_file(file) {}

    bool ReadHeader()
    {
        if (m_file.size() < kHeaderBytes || !m_file.startsWith(QByteArray(kSignature, sizeof kSignature - 1)))
            return false;
        const quint16 shift = Le16(m_file, 0x1E);
        if ((shift != 9 && shift != 12) || Le16(m_file, 0x20) != 6 || Le32(m_file, 0x38) != 4096)
            return false;
        m_nSectorBytes = qsizetype(1) << shift;
        m_nSectors = (m_file.size() - 1) / m_nSectorBytes;
        m_nMiniFatStart = Le32(m_file, 0x3C);
        m_nMiniFatSectors = Le32(m_file, 0x40);
        return ReadFat(Le32(m_file, 0x2C), Le32(m_file, 0x44), Le32(m_file, 0x48));
    }

    // The chain's bytes, cut to the size; the whole chain when the size is none.
    std::optional<QByteArray> Chain(quint32 start, std::optional<qint64> size) const
    {
        QByteArray bytes;
        quint32 sector = start;
        for (qint64 steps = 0; size ? bytes.size() < *size : sector != kEndOfChain; ++steps) {
            if (sector > kLastSector || sector >= m_fat.size() || steps >= m_nSectors)
                return std::nullopt;
            const qsizetype at = (qsizetype(sector) + 1) * m_nSectorBytes;
            bytes += m_file.mid(at, m_nSectorBytes);
            sector = m_fat[sector];
        }
        if (size)
            bytes.truncate(*size);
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
        std::vector<quint32> table;
        for (qsizetype at = 0; at + 4 <= bytes->size(); at += 4)
            table.push_back(Le32(*bytes, at));
        return table;
    }

private:
    bool ReadFat(quint32 fatSectors, quint32 difatStart, quint32 difatSectors)
    {
        if (fatSectors > m_nSectors || difatSectors > m_nSectors)
            return false;
        std::vector<quint32> sectors;
        for (int i = 0; i < kHeaderFatSectors && sectors.size() < fatSectors; ++i)
            sectors.push_back(Le32(m_file, 0x4C + i * 4));
        const qsizetype perDifat = m_nSectorBytes / 4 - 1;
        quint32 difat = difatStart;
        for (quint32 read = 0; read < difatSectors && sectors.size() < fatSectors; ++read) {
            if (difat >= m_nSectors)
                return false;
            const qsizetype at = (qsizetype(difat) + 1) * m_nSectorBytes;
            for (qsizetype i = 0; i < perDifat && sectors.size() < fatSectors; ++i)
                sectors.push_back(Le32(m_file, at + i * 4));
            difat = Le32(m_file, at + perDifat * 4);
        }
        if (sectors.size() < fatSectors)
            return false;
        for (const quint32 sector : sectors) {
            if (sector >= m_nSectors)
                return false;
            const qsizetype at = (qsizetype(sector) + 1) * m_nSectorBytes;
            for (qsizetype i = 0; i < m_nSectorBytes && at + i + 4 <= m_file.size(); i += 4)
                m_fat.push_back(Le32(m_file, at + i));
        }
        return true;
    }

    const QByteArray& m_file;
    qsizetype m_nSectorBytes = 512;
    qint64 m_nSectors = 0;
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
        if (sector >= table.size() || steps >= table.size() || (qsizetype(sector) + 1) * kMiniBytes > mini.size())
            return std::nullopt;
        bytes += mini.mid(qsizetype(sector) * kMiniBytes, kMiniBytes);
        sector = table[sector];
    }
    bytes.truncate(size);
    return bytes;
}

// Whether the entry at the index is of a known kind with a name of its field's size, ended by a
// null character; the first is the root.
bool IsWellFormed(const QByteArray& entry, qsizetype index)
{
    const quint8 kind = quint8(entry[0x42]);
    const int nameBytes = Le16(entry, 0x40);
    if (index == 0 ? kind != kRootEntry : kind != kUnusedEntry && kind != kStorageEntry && kind != kStreamEntry)
        return false;
    if (nameBytes > kMaxNameBytes || nameBytes % 2 != 0)
        return false;
    return kind == kUnusedEntry ? nameBytes == 0 : nameBytes >= 2 && Le16(entry, nameBytes - 2) == 0;
}

QString EntryName(const QByteArray& entry)
{
    const int units = qBound(0, Le16(entry, 0x40) / 2 - 1, 31);
    QString name;
    for (int i = 0; i < units; ++i)
        name += QChar(Le16(entry, i * 2));
    return name;
}

} // namespace

std::optional<QByteArray> CZyrCompoundFile::Stream(const QByteArray& file, const QString& name)
{
    CSectors sectors(file);
    if (!sectors.ReadHeader())
        return std::nullopt;
    const std::optional<QByteArray> directory = sectors.Chain(Le32(file, 0x30), std::nullopt);
    if (!directory || directory->size() < kEntryBytes)
        return std::nullopt;
    // A directory with one entry out of shape is damaged as a whole.
    for (qsizetype at = 0; at + kEntryBytes <= directory->size(); at += kEntryBytes) {
        if (!IsWellFormed(directory->mid(at, kEntryBytes), at / kEntryBytes))
            return std::nullopt;
    }
    for (qsizetype at = kEntryBytes; at + kEntryBytes <= directory->size(); at += kEntryBytes) {
        const QByteArray entry = directory->mid(at, kEntryBytes);
        if (quint8(entry[0x42]) != kStreamEntry || EntryName(entry).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const qint64 size = Le32(entry, 0x78);
        if (size > file.size())
            return std::nullopt;
        if (size >= 4096)
            return sectors.Chain(Le32(entry, 0x74), size);
        // A small stream lives in the root entry's mini stream.
        const QByteArray root = directory->left(kEntryBytes);
        const qint64 miniSize = Le32(root, 0x78);
        const std::optional<QByteArray> mini =
            miniSize > file.size() ? std::nullopt : sectors.Chain(Le32(root, 0x74), miniSize);
        const std::optional<std::vector<quint32>> table = sectors.MiniFat();
        if (!mini || !table)
            return std::nullopt;
        return MiniChain(*mini, *table, Le32(entry, 0x74), size);
    }
    return std::nullopt;
}
