#include "setup/testkit/ZyrSetCabinetWriter.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr qsizetype kBlockSize = 4096;

void Put16(QByteArray& bytes, quint16 value)
{
    bytes.append(char(value & 0xff)).append(char(value >> 8));
}

void Put32(QByteArray& bytes, quint32 value)
{
    Put16(bytes, quint16(value & 0xffff));
    Put16(bytes, quint16(value >> 16));
}

void Set32(QByteArray& bytes, qsizetype at, quint32 value)
{
    qToLittleEndian<quint32>(value, bytes.data() + at);
}

quint16 DosDate(const QDate& date)
{
    return quint16(((date.year() - 1980) << 9) | (date.month() << 5) | date.day());
}

quint16 DosTime(const QTime& time)
{
    return quint16((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2));
}

} // namespace

namespace {

// One entry as a cabinet lists it.
struct SListed
{
    size_t entry;
    qsizetype offset;
    quint16 folder;
};

// The part of a folder's data that one cabinet holds, with the entries it lists.
struct SFolderPart
{
    const QByteArray* data;
    qsizetype from;
    qsizetype to;
    std::vector<SListed> files;
};

struct SCabinet
{
    std::vector<SFolderPart> folders;
};

} // namespace

QStringList CZyrSetCabinetWriter::Write(const QString& folder, const QString& stem, qsizetype perCabinet) const
{
    // A folder runs on into the next cabinet only with the file that spans the cut; the next file
    // starts a folder of its own, as the cabinets of a set list the continued files in both.
    std::vector<QByteArray> streams;
    streams.reserve(m_entries.size() + 1);
    std::vector<SCabinet> cabinets(1);
    qsizetype room = perCabinet;
    const auto newFolder = [&] {
        streams.emplace_back();
        cabinets.back().folders.push_back({&streams.back(), 0, 0, {}});
    };
    newFolder();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const QByteArray& data = m_entries[i].data;
        qsizetype done = 0;
        bool continued = false;
        const qsizetype offset = cabinets.back().folders.back().data->size();
        for (;;) {
            SFolderPart* part = &cabinets.back().folders.back();
            QByteArray& stream = streams.back();
            qsizetype take = std::min(room, data.size() - done);
            const bool fits = take == data.size() - done;
            // A cut on a block's end would leave no block to split between the two cabinets.
            if (!fits && take > 0 && (stream.size() + take) % kBlockSize == 0)
                take -= 1;
            if (!fits && take == 0 && !continued) {
                cabinets.emplace_back();
                room = perCabinet;
                newFolder();
                continue;
            }
            stream += data.mid(done, take);
            part->to = stream.size();
            done += take;
            room -= take;
            const quint16 number = fits ? (continued ? 0xfffd : 0) : (continued ? 0xffff : 0xfffe);
            part->files.push_back({i, offset, number});
            if (fits)
                break;
            continued = true;
            cabinets.emplace_back();
            room = perCabinet;
            cabinets.back().folders.push_back({&stream, stream.size(), stream.size(), {}});
        }
        if (continued)
            newFolder();
    }
    QStringList names;
    for (size_t k = 0; k < cabinets.size(); ++k)
        names << stem + QString::number(k + 1) + QStringLiteral(".cab");
    for (size_t k = 0; k < cabinets.size(); ++k) {
        std::vector<SFolderPart> folders;
        for (const SFolderPart& part : cabinets[k].folders)
            if (!part.files.empty())
                folders.push_back(part);
        QByteArray folderTable;
        QByteArray files;
        QByteArray blocks;
        std::vector<qsizetype> blockStarts;
        quint16 fileCount = 0;
        for (const SFolderPart& part : folders) {
            // The part's blocks, cut at the cabinet's bounds: a block cut at the end says no size of
            // its own, and its rest at the start of the next cabinet says the whole block's size.
            blockStarts.push_back(blocks.size());
            quint16 blockCount = 0;
            for (qsizetype from = part.from; from < part.to;) {
                const qsizetype blockStart = from / kBlockSize * kBlockSize;
                const qsizetype blockEnd = std::min(part.data->size(), blockStart + kBlockSize);
                const qsizetype to = std::min(part.to, blockEnd);
                Put32(blocks, 0);
                Put16(blocks, quint16(to - from));
                Put16(blocks, quint16(to < blockEnd ? 0 : blockEnd - blockStart));
                blocks += part.data->mid(from, to - from);
                blockCount += 1;
                from = to;
            }
            Put32(folderTable, 0); // first data block, set below
            Put16(folderTable, blockCount);
            Put16(folderTable, 0);
            for (const SListed& listed : part.files) {
                const SEntry& entry = m_entries[listed.entry];
                Put32(files, quint32(entry.data.size()));
                Put32(files, quint32(listed.offset));
                Put16(files, listed.folder >= 0xfffd ? listed.folder : quint16(&part - folders.data()));
                Put16(files, DosDate(entry.time.date()));
                Put16(files, DosTime(entry.time.time()));
                Put16(files, entry.attributes);
                files += entry.name + '\0';
                fileCount += 1;
            }
        }
        QByteArray links;
        quint16 flags = 0;
        if (k > 0) {
            flags |= 0x1;
            links += names[k - 1].toLatin1() + '\0' + "DISK" + QByteArray::number(qsizetype(k)) + '\0';
        }
        if (k + 1 < cabinets.size()) {
            flags |= 0x2;
            links += names[k + 1].toLatin1() + '\0' + "DISK" + QByteArray::number(qsizetype(k + 2)) + '\0';
        }
        QByteArray cabinet("MSCF");
        Put32(cabinet, 0);
        Put32(cabinet, 0); // size, set below
        Put32(cabinet, 0);
        Put32(cabinet, 0); // first file entry, set below
        Put32(cabinet, 0);
        cabinet.append(char(3)).append(char(1));
        Put16(cabinet, quint16(folders.size()));
        Put16(cabinet, fileCount);
        Put16(cabinet, flags);
        Put16(cabinet, 0x2370);
        Put16(cabinet, quint16(k));
        cabinet += links;
        const qsizetype folderAt = cabinet.size();
        cabinet += folderTable;
        Set32(cabinet, 16, quint32(cabinet.size()));
        cabinet += files;
        for (size_t f = 0; f < folders.size(); ++f)
            Set32(cabinet, folderAt + qsizetype(f) * 8, quint32(cabinet.size() + blockStarts[f]));
        cabinet += blocks;
        Set32(cabinet, 8, quint32(cabinet.size()));
        QFile file(folder + names[k]);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(cabinet) != cabinet.size())
            return {};
    }
    return names;
}
