/*
 * Finds a stream by name in an OLE compound file held in memory and returns its bytes, or a
 * refusal with the reason. CSectors reads the header first, which fixes the sector size and builds
 * the allocation table that every later chain depends on. The directory is itself a chain; it is
 * parsed into entries, and the entry with the wanted name gives the first sector and the size of
 * its stream. Streams of 4096 bytes or more follow the main table, while smaller ones lie in
 * 64-byte pieces inside the root entry's stream and follow a table of their own.
 */
#include "framework/document/ZyrCompoundFile.h"

#include "framework/platform/ByteCursor.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

constexpr char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr qsizetype kHeaderBytes = 512;
constexpr qsizetype kEntryBytes = 128;
constexpr int kHeaderFatSectors = 109;
// Numbers above this one are markers and not sectors; Chain refuses to follow them.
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
    // Only a reference to the bytes is kept, so they must outlive this object. ReadHeader has to
    // pass before a chain is read, because the allocation table is empty until then.
    explicit CSectors(const QByteArray& file) : m_file(file) {}

    CByteCheck ReadHeader()
    {
        CByteCursor header(m_file);
        if (m_file.size() < kHeaderBytes)
            return header.Refuse(QStringLiteral("soubor je kratší než hlavička složeného souboru"));
        // The size less one leaves out the null character that ends the literal.
        const std::optional<QByteArrayView> signature = header.Bytes(sizeof kSignature - 1);
        if (!signature || *signature != QByteArrayView(kSignature, sizeof kSignature - 1))
            return SByteRefusal{.reason = QStringLiteral("soubor nemá podpis složeného souboru")};
        const std::optional<quint16> shift = header.U16At(0x1E);
        const std::optional<quint16> miniShift = header.U16At(0x20);
        const std::optional<quint32> fatSectors = header.U32At(0x2C);
        const std::optional<quint32> directory = header.U32At(0x30);
        const std::optional<quint32> miniCutoff = header.U32At(0x38);
        const std::optional<quint32> miniFatStart = header.U32At(0x3C);
        const std::optional<quint32> miniFatSectors = header.U32At(0x40);
        const std::optional<quint32> difatStart = header.U32At(0x44);
        const std::optional<quint32> difatSectors = header.U32At(0x48);
        // All these fields lie within the 512 bytes checked above, so the last one read can stand
        // for the rest. A shift of 9 means sectors of 512 bytes and 12 means 4096. The other two
        // values are fixed because MiniChain counts on 64-byte sectors and ReadStream on the bound
        // of 4096.
        if (!difatSectors || (*shift != 9 && *shift != 12) || *miniShift != 6 || *miniCutoff != 4096)
            return SByteRefusal{.reason = QStringLiteral("hlavička udává velikosti sektorů, které formát nezná"),
                                .position = 0x1E};
        m_nSectorBytes = qsizetype(1) << *shift;
        // The header takes the place of one sector, and a cut last sector still counts. With
        // 512-byte sectors, a file of 1536 bytes has (1536 - 1) / 512 = 2 sectors and one of 1636
        // bytes has 3.
        m_nSectors = (m_file.size() - 1) / m_nSectorBytes;
        m_nDirectoryStart = *directory;
        m_nMiniFatStart = *miniFatStart;
        m_nMiniFatSectors = *miniFatSectors;
        // Comes last because ReadFat needs the sector size and the sector count set above.
        return ReadFat(header, *fatSectors, *difatStart, *difatSectors);
    }

    quint32 DirectoryStart() const { return m_nDirectoryStart; }

    // The chain's bytes, cut to the size; the whole chain when the size is none. Only the last
    // sector of a sized chain may be cut, and only after the bytes of the size. The start's number stands at the
    // file's position named; the file's position of each sector read goes to the list, when there is one.
    CByteRead<QByteArray> Chain(quint32 start, qint64 named, std::optional<qint64> size,
                                std::vector<qint64>* at = nullptr) const
    {
        QByteArray bytes;
        quint32 sector = start;
        // With a size, the loop stops once the bytes are there and the link after them is not
        // looked at; a size of 0 gives no bytes whatever the start is. Without a size, only the
        // end marker stops it.
        for (qint64 steps = 0; size ? bytes.size() < *size : sector != kEndOfChain; ++steps) {
            // A sized chain that ends too early is refused here as well, since the end marker is
            // above kLastSector.
            if (sector > kLastSector || sector >= m_fat.size())
                return SByteRefusal{.reason = QStringLiteral("řetěz sektorů ukazuje mimo tabulku přidělení"),
                                    .position = named};
            // A chain that visits no sector twice cannot take more steps than the file has
            // sectors, so one more step proves a loop.
            if (steps >= m_nSectors)
                return SByteRefusal{.reason = QStringLiteral("řetěz sektorů se uzavírá do smyčky"), .position = named};
            // A size of 5000 with 512-byte sectors takes nine whole sectors (4608 bytes) and then
            // 392 bytes of the tenth, so the file may end right after those.
            const qint64 wanted = size ? std::min<qint64>(m_nSectorBytes, *size - bytes.size()) : m_nSectorBytes;
            CByteRead<QByteArrayView> part = Sector(sector, wanted);
            if (!part)
                return part.Refusal();
            if (at)
                at->push_back(SectorPosition(sector));
            bytes += *part;
            // The next sector's number was read from this table entry, so a refusal in the next
            // step points at the entry and no longer at the start's field.
            named = m_fatAt[sector];
            sector = m_fat[sector];
        }
        return bytes;
    }

    // The small streams' allocation table.
    CByteRead<std::vector<quint32>> MiniFat() const
    {
        // The empty table is a valid result; MiniChain then refuses any small stream that has
        // bytes.
        if (m_nMiniFatSectors == 0)
            return std::vector<quint32>();
        // Checked before the multiplication below, so that the size asked of Chain stays in
        // proportion to the file.
        if (qint64(m_nMiniFatSectors) > m_nSectors)
            return SByteRefusal{.reason = QStringLiteral("hlavička udává více sektorů malých proudů, než soubor má"),
                                .position = 0x40};
        CByteRead<QByteArray> bytes = Chain(m_nMiniFatStart, 0x3C, qint64(m_nMiniFatSectors) * m_nSectorBytes);
        if (!bytes)
            return bytes.Refusal();
        return Numbers(*bytes);
    }

private:
    // Sector 0 follows the header's place: with 512-byte sectors it begins at 512 and sector 2 at
    // 1536. The number is widened before the addition, so the largest values do not wrap round.
    qint64 SectorPosition(quint32 sector) const { return (qint64(sector) + 1) * m_nSectorBytes; }
    // The first bytes of the sector; the refusal when the file does not hold them.
    CByteRead<QByteArrayView> Sector(quint32 sector, qint64 bytes) const
    {
        CByteCursor file(m_file);
        std::optional<QByteArrayView> read = file.Seek(SectorPosition(sector)) ? file.Bytes(bytes) : std::nullopt;
        if (!read)
            return file.Refuse(QStringLiteral("sektor %1 leží za koncem souboru").arg(sector));
        return *read;
    }
    static std::vector<quint32> Numbers(QByteArrayView bytes)
    {
        std::vector<quint32> numbers;
        CByteCursor cursor(bytes);
        while (const std::optional<quint32> number = cursor.U32())
            numbers.push_back(*number);
        return numbers;
    }
    // Gathers the numbers of the allocation sectors, from the header and then from the linked
    // list, and joins the sectors' contents in that order. The order matters: the index of an
    // entry in the joined table is the number of the sector it describes.
    CByteCheck ReadFat(CByteCursor& header, quint32 fatSectors, quint32 difatStart, quint32 difatSectors)
    {
        // Both counts come from the file and bound the loops below, so they are held to the real
        // number of sectors first.
        if (fatSectors > m_nSectors || difatSectors > m_nSectors)
            return SByteRefusal{.reason =
                                    QStringLiteral("hlavička udává více sektorů tabulky přidělení, než soubor má"),
                                .position = 0x2C};
        // Each allocation sector with the file's position of its number.
        std::vector<std::pair<quint32, qint64>> sectors;
        (void)header.Seek(0x4C);
        // The header's 109 numbers of 4 bytes start at 0x4C and end exactly at byte 512, which
        // ReadHeader has found to be present; that is why the number is taken without a test.
        for (int i = 0; i < kHeaderFatSectors && sectors.size() < fatSectors; ++i) {
            const qint64 at = header.FilePosition();
            sectors.emplace_back(*header.U32(), at);
        }
        quint32 difat = difatStart;
        qint64 difatNamed = 0x44;
        // The count of list sectors limits the loop, so a list that points back to itself still
        // ends.
        for (quint32 read = 0; read < difatSectors && sectors.size() < fatSectors; ++read) {
            // A sector of the list of allocation sectors: their numbers, then the next one of the list.
            if (difat >= m_nSectors)
                return SByteRefusal{.reason =
                                        QStringLiteral("seznam sektorů tabulky přidělení ukazuje za konec souboru"),
                                    .position = difatNamed};
            // List and allocation sectors are asked for whole, unlike the last sector of a sized
            // chain; a cut one is refused.
            CByteRead<QByteArrayView> bytes = Sector(difat, m_nSectorBytes);
            if (!bytes)
                return bytes.Refusal();
            std::vector<quint32> numbers = Numbers(*bytes);
            const qint64 base = SectorPosition(difat);
            // The last number of a list sector leads to the next one. A 512-byte sector holds 128
            // numbers: 127 allocation sectors, then the link at byte 508. The link is removed so
            // that it is not taken for an allocation sector.
            difat = numbers.back();
            difatNamed = base + qint64(numbers.size() - 1) * 4;
            numbers.pop_back();
            for (size_t i = 0; i < numbers.size(); ++i) {
                // Numbers past the count given by the header are left out.
                if (sectors.size() < fatSectors)
                    sectors.emplace_back(numbers[i], base + qint64(i) * 4);
            }
        }
        if (sectors.size() < fatSectors)
            return SByteRefusal{.reason =
                                    QStringLiteral("seznam sektorů tabulky přidělení je kratší, než hlavička udává"),
                                .position = 0x2C};
        for (const auto& [sector, named] : sectors) {
            if (sector >= m_nSectors)
                return SByteRefusal{.reason = QStringLiteral("sektor tabulky přidělení leží za koncem souboru"),
                                    .position = named};
            CByteRead<QByteArrayView> bytes = Sector(sector, m_nSectorBytes);
            if (!bytes)
                return bytes.Refusal();
            const std::vector<quint32> numbers = Numbers(*bytes);
            // m_fatAt grows in step with m_fat, one position for each entry; Chain uses the same
            // index in both.
            for (size_t i = 0; i < numbers.size(); ++i)
                m_fatAt.push_back(SectorPosition(sector) + qint64(i) * 4);
            m_fat.insert(m_fat.end(), numbers.begin(), numbers.end());
        }
        return kBytesPassed;
    }

    const QByteArray& m_file;
    qsizetype m_nSectorBytes = 512;
    qint64 m_nSectors = 0;
    quint32 m_nDirectoryStart = kEndOfChain;
    quint32 m_nMiniFatStart = kEndOfChain;
    quint32 m_nMiniFatSectors = 0;
    std::vector<quint32> m_fat;
    // The file's position of each entry of the allocation table.
    std::vector<qint64> m_fatAt;
};

// A chain of 64-byte sectors inside the mini stream; a refusal stands at the stream's directory entry.
CByteRead<QByteArray> MiniChain(const QByteArray& mini, const std::vector<quint32>& table, quint32 start, qint64 size,
                                qint64 entry)
{
    constexpr qsizetype kMiniBytes = 64;
    QByteArray bytes;
    quint32 sector = start;
    // A size of 0 gives empty bytes without a look at the table.
    for (size_t steps = 0; bytes.size() < size; ++steps) {
        // The end marker is far larger than the table's size, so a chain that ends before the size
        // is reached is refused here too.
        if (sector >= table.size())
            return SByteRefusal{.reason = QStringLiteral("řetěz malého proudu ukazuje mimo jeho tabulku přidělení"),
                                .position = entry};
        if (steps >= table.size())
            return SByteRefusal{.reason = QStringLiteral("řetěz malého proudu se uzavírá do smyčky"),
                                .position = entry};
        CByteCursor cursor(mini);
        // Sector 3 begins at byte 192 of the mini stream. A stream of 100 bytes takes 64 bytes
        // from its first sector and 36 from the second.
        const std::optional<QByteArrayView> part = cursor.Seek(qint64(sector) * kMiniBytes)
                                                       ? cursor.Bytes(std::min<qint64>(kMiniBytes, size - bytes.size()))
                                                       : std::nullopt;
        if (!part)
            return SByteRefusal{.reason = QStringLiteral("malý proud leží za koncem kořenového proudu"),
                                .position = entry};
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
// null character; the first is the root. The entry lies at the position of the file.
CByteRead<SEntry> ReadEntry(QByteArrayView bytes, qsizetype index, qint64 at)
{
    // The cursor is given the entry's place in the file, so that its refusals and FilePosition
    // speak of the file and not of these 128 bytes.
    CByteCursor entry(bytes, QString(), at);
    const std::optional<quint16> nameBytes = entry.U16At(0x40);
    const std::optional<quint8> kind = entry.U8();
    const std::optional<quint32> start = entry.U32At(0x74);
    const std::optional<quint32> size = entry.U32();
    if (!size)
        return entry.Refuse(QStringLiteral("položka adresáře je neúplná"));
    // The first entry must be the root, and a second root further on is refused like an unknown
    // kind.
    if (index == 0 ? *kind != kRootEntry : *kind != kUnusedEntry && *kind != kStorageEntry && *kind != kStreamEntry)
        return SByteRefusal{.reason = QStringLiteral("položka adresáře %1 je neznámého druhu").arg(index),
                            .position = at + 0x42};
    // The length counts bytes of two-byte characters with the closing null, so it is even and at
    // most 64. It is 0 for an unused entry and for no other.
    if (*nameBytes > kMaxNameBytes || *nameBytes % 2 != 0 || (*kind == kUnusedEntry) != (*nameBytes == 0))
        return SByteRefusal{.reason =
                                QStringLiteral("délka názvu položky adresáře %1 neodpovídá jejímu poli").arg(index),
                            .position = at + 0x40};
    SEntry read{.name = QString(), .kind = *kind, .start = *start, .size = *size};
    (void)entry.Seek(0);
    // Stops before the closing null: a name of four characters has a length of 10 bytes, so four
    // are read here and the fifth is checked below.
    for (int i = 0; i + 1 < *nameBytes / 2; ++i)
        read.name += QChar(*entry.U16());
    if (*kind != kUnusedEntry && entry.U16() != 0)
        return SByteRefusal{.reason = QStringLiteral("název položky adresáře %1 nekončí nulovým znakem").arg(index),
                            .position = entry.FilePosition() - 2};
    return read;
}

// The bytes of the stream's entry; the entries lie at their positions of the file.
CByteRead<QByteArray> ReadStream(const CSectors& sectors, const SEntry& root, qint64 rootAt, const SEntry& entry,
                                 qint64 at, qint64 fileSize)
{
    // The size comes from the file, so it is held to the file's length before any chain is
    // gathered for it.
    if (entry.size > fileSize)
        return SByteRefusal{.reason = QStringLiteral("proud '%1' je podle adresáře delší než soubor").arg(entry.name),
                            .position = at + 0x78};
    if (entry.size >= 4096)
        return sectors.Chain(entry.start, at + 0x74, entry.size);
    // A small stream lives in the root entry's mini stream.
    if (root.size > fileSize)
        return SByteRefusal{.reason = QStringLiteral("kořenový proud je podle adresáře delší než soubor"),
                            .position = rootAt + 0x78};
    // The root entry's start and size describe the mini stream, which is itself an ordinary chain
    // of the main table.
    const CByteRead<QByteArray> mini = sectors.Chain(root.start, rootAt + 0x74, root.size);
    if (!mini)
        return mini.Refusal();
    const CByteRead<std::vector<quint32>> table = sectors.MiniFat();
    if (!table)
        return table.Refusal();
    return MiniChain(*mini, *table, entry.start, entry.size, at + 0x74);
}

} // namespace

CByteRead<QByteArray> CZyrCompoundFile::Stream(const QByteArray& file, std::initializer_list<QString> names)
{
    CSectors sectors(file);
    if (const CByteCheck header = sectors.ReadHeader(); !header)
        return header.Refusal();
    std::vector<qint64> directoryAt;
    // No size is given for the directory, so its chain is read to the end marker in whole sectors.
    const CByteRead<QByteArray> directory = sectors.Chain(sectors.DirectoryStart(), 0x30, std::nullopt, &directoryAt);
    if (!directory)
        return directory.Refusal();
    if (directory->size() < kEntryBytes)
        return SByteRefusal{.reason = QStringLiteral("adresář nemá ani jednu položku"), .position = 0x30};
    // A directory with one entry out of shape is damaged as a whole.
    std::vector<SEntry> entries;
    std::vector<qint64> entriesAt;
    CByteCursor cursor(*directory);
    // Every sector of the unsized chain came whole, so the division gives the sector size exactly.
    // The size check above ensures that there is at least one position to divide by.
    const qint64 sectorBytes = directory->size() / qint64(directoryAt.size());
    while (const std::optional<QByteArrayView> bytes = cursor.Bytes(kEntryBytes)) {
        const qint64 offset = cursor.Position() - kEntryBytes;
        // Directory sectors need not be neighbours in the file. With 512-byte sectors, entry 9 has
        // offset 1152: it lies 128 bytes into the third sector of the chain.
        const qint64 at = directoryAt[size_t(offset / sectorBytes)] + offset % sectorBytes;
        // Unused entries are kept in the list too; the entry's index tells ReadEntry which one
        // must be the root.
        CByteRead<SEntry> entry = ReadEntry(*bytes, qsizetype(entries.size()), at);
        if (!entry)
            return entry.Refusal();
        entries.push_back(std::move(*entry));
        entriesAt.push_back(at);
    }
    // The first refusal of a named stream stands when no other name's stream reads.
    std::optional<SByteRefusal> refused;
    // The order of the names decides, not that of the directory: a later name is tried only when
    // the earlier ones are absent or do not read.
    for (const QString& name : names) {
        // The search starts after the root and takes the entries as a flat list, so a stream
        // inside a storage is found as well.
        for (size_t i = 1; i < entries.size(); ++i) {
            const SEntry& entry = entries[i];
            if (entry.kind != kStreamEntry || entry.name.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            CByteRead<QByteArray> stream =
                ReadStream(sectors, entries.front(), entriesAt.front(), entry, entriesAt[i], file.size());
            if (stream)
                return stream;
            if (!refused)
                refused = stream.Refusal();
            // Only the first entry with the name is tried; after its refusal the search goes on
            // with the next name.
            break;
        }
    }
    if (refused)
        return *refused;
    QStringList quoted;
    for (const QString& name : names)
        quoted << QLatin1Char('\'') + name + QLatin1Char('\'');
    return SByteRefusal{.reason =
                            QStringLiteral("soubor neobsahuje proud %1").arg(quoted.join(QStringLiteral(" ani ")))};
}
