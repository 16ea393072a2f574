/*
 * Opens the shp, shx and dbf of a shapefile, takes type, extent and record places from the index,
 * and reads and hit-tests records by number. OpenFiles comes first, then ReadTables, then record
 * reads, which need the index block. With a CMapShpData attached, header values and block are
 * copied from it once it holds them, and records of non-area types are looked up there before the
 * disk. ReadRecord leaves its result in m_current, which the hit test goes on using.
 * CShpRecordReader reads the same records through mapped bytes or a handle of its own.
 */
#include "mapengine/shapefiles/MapShpFile.h"

#include "framework/platform/ByteCursor.h"
#include "framework/util/SystemFunctions.h"
#include "mapengine/coordinates/MapSegment.h"
#include "mapengine/layers/MapException.h"

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr int kIndexHeaderSize = 100;
constexpr int kEntrySize = 8;

QString ReadFailure(const QString& name)
{
    return u"Chyba na souboru '"_s + name + u"': chybná délka čtení !"_s;
}

std::FILE* OpenBinary(const QString& path)
{
    return std::fopen(path.toLocal8Bit().constData(), "rb");
}

} // namespace

// Swaps the last three characters, so roads.shp with "shx" gives roads.shx. OpenFiles turns away
// names of three characters or fewer before it calls this.
QString SiblingPath(const QString& mainPath, const char* extension)
{
    return mainPath.left(mainPath.size() - 3) + QString::fromLatin1(extension);
}

long MeasureFile(std::FILE* file)
{
    // The position is put back after measuring, so a caller in the middle of reading can go on.
    const long position = std::ftell(file);
    if (std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long size = std::ftell(file);
    std::fseek(file, position, SEEK_SET);
    return size;
}

namespace {

// Where record i lies in a main file of the size, offset and length; an entry reaching past the
// block or the file fails before anything is read.
std::pair<qint64, qint64> RecordPlace(const QByteArray& block, int i, qint64 size, const QString& name)
{
    CByteCursor index(block);
    // Entry i is 8 bytes at i * 8, offset first and then length, both big-endian. If the seek
    // fails, the length below may still be read from elsewhere, but the empty offset fails the
    // call.
    const std::optional<quint32> offsetWords =
        i >= 0 && index.Seek(qint64(i) * kEntrySize) ? index.U32BigEndian() : std::nullopt;
    const std::optional<quint32> lengthWords = index.U32BigEndian();
    if (!offsetWords || !lengthWords)
        throw CMapException(ReadFailure(name));
    // In 16-bit words, signed.
    const qint64 offset = qint64(qint32(*offsetWords)) * 2;
    // The index counts only a record's content, and the main file puts an 8-byte header before it.
    // An entry of 50 and 10 words gives offset 100 and length 28, a whole point record.
    const qint64 length = qint64(qint32(*lengthWords)) * 2 + 8;
    // A length under 8 can only come from a negative word count. The sums are in 64 bits, so
    // doubling and adding cannot overflow.
    if (offset < 0 || length < 8 || offset + length > size)
        throw CMapException(ReadFailure(name));
    return {offset, length};
}

} // namespace

void ReadShpRecord(SShpMainFile& main, const QByteArray& block, int i, const QString& name, QByteArray& record)
{
    const auto [offset, length] = RecordPlace(block, i, main.nSize, name);
    // Records read in file order need no seek. After a failure nPosition is -1, which no offset
    // from RecordPlace equals, so the next call with the same struct seeks again.
    if (offset != main.nPosition && std::fseek(main.pFile, long(offset), SEEK_SET) != 0) {
        main.nPosition = -1;
        throw CMapException(ReadFailure(name));
    }
    record.resize(qsizetype(length));
    if (std::fread(record.data(), 1, size_t(length), main.pFile) != size_t(length)) {
        main.nPosition = -1;
        record.clear();
        throw CMapException(ReadFailure(name));
    }
    main.nPosition = long(offset + length);
}

bool AreaRecordContains(QByteArrayView record, double x, double y)
{
    const CShpRecordView view(record);
    int crossings = 0;
    for (int k = view.GetPartCount() - 1; k >= 0; --k) {
        // The table of part starts begins at byte 52: 8 bytes of record header, 4 of type, 32 of
        // box and 4 each for the part and point counts. A part ends where the next one starts, the
        // last at the point count.
        const int start = ReadLittleEndian32(record.constData() + 52 + 4 * qsizetype(k));
        const int end = k + 1 < view.GetPartCount() ? ReadLittleEndian32(record.constData() + 52 + 4 * qsizetype(k + 1))
                                                    : view.GetPointCount();
        if (start < 0 || start >= view.GetPointCount() || end < 0 || end > view.GetPointCount())
            break;
        for (int p = start + 1; p < end; ++p)
            crossings += RayCrossesEdge(x, y, view.GetPoint(p - 1), view.GetPoint(p)) ? 1 : 0;
        const MapPoint first = view.GetPoint(start);
        const MapPoint last = view.GetPoint(end - 1);
        if (ClosingEdgeCounts(first, last))
            crossings += RayCrossesEdge(x, y, last, first) ? 1 : 0;
        if (crossings % 2 == 1)
            return true;
    }
    return false;
}

// The shared data may be null. It is not freed here, so it has to outlive this object.
CMapShpFile::CMapShpFile(QString fileName, CMapShpData* shared) : m_strFileName(std::move(fileName)), m_pShared(shared)
{
}

CMapShpFile::~CMapShpFile()
{
    Close();
}

void CMapShpFile::FailIndex(const char* text) const
{
    // The quote opened here is closed by the text, so each text passed in has to begin with one.
    throw CMapException(u"Chyba na souboru '"_s + m_strIndexPath + QString::fromUtf8(text));
}

void CMapShpFile::OpenFiles()
{
    if (m_strFileName.isEmpty())
        throw CMapException(u"Nebylo nastaveno jméno souboru !"_s);
    if (!FileExists(m_strFileName))
        throw CMapException(u"Soubor '"_s + m_strFileName + u"' nebyl nalezen !"_s);
    if (m_strFileName.size() <= 3)
        throw CMapException(u"Soubor '"_s + m_strFileName + u"' nemá správné jméno SHP souboru !"_s);
    m_strIndexPath = SiblingPath(m_strFileName, "shx");
    if (!FileExists(m_strIndexPath))
        throw CMapException(u"Soubor '"_s + m_strIndexPath + u"' nebyl nalezen !"_s);
    const QString dbfPath = SiblingPath(m_strFileName, "dbf");
    if (!FileExists(dbfPath))
        throw CMapException(u"Soubor '"_s + dbfPath + u"' nebyl nalezen !"_s);
    // Closing waits until all three names have been found, so a missing sibling leaves the files
    // already open as they were.
    Close();
    m_pMainFile = OpenBinary(m_strFileName);
    if (!m_pMainFile)
        throw CMapException(u"Soubor '"_s + m_strFileName + u"' se nepodařilo otevřít !"_s);
    m_nMainSize = MeasureFile(m_pMainFile);
    m_nMainPosition = -1;
    m_pIndexFile = OpenBinary(m_strIndexPath);
    if (!m_pIndexFile) {
        Close();
        throw CMapException(u"Soubor '"_s + m_strIndexPath + u"' se nepodařilo otevřít !"_s);
    }
    // The table only gets its path here; ReadTables opens it.
    m_dbf.m_strFileName = dbfPath;
}

void CMapShpFile::ReadTables()
{
    // The order matters: ReadIndex needs the index file size and the record count that ReadHeader
    // sets. A failure in either or in the table closes everything before it is passed on, so no
    // half-read file stays open.
    try {
        m_dbf.Open();
        ReadHeader();
        ReadIndex();
    } catch (const CMapException&) {
        Close();
        throw;
    }
}

void CMapShpFile::ReadHeader()
{
    // The block is the sign that the shared values can be used, because ReadIndex stores it only
    // after a complete read. Header values left by a failed attempt are therefore not taken.
    // m_recordOffsets is not filled on this path.
    if (m_pShared && m_pShared->m_indexBlock) {
        m_nIndexFileSize = m_pShared->m_nIndexFileSize;
        m_nShapeType = m_pShared->m_nShapeType;
        std::memcpy(m_extent, m_pShared->m_extent, sizeof m_extent);
        m_nRecordCount = m_pShared->m_nRecordCount;
        return;
    }
    std::rewind(m_pIndexFile);
    m_recordOffsets.clear();
    QByteArray header(kIndexHeaderSize, Qt::Uninitialized);
    if (std::fread(header.data(), 1, size_t(header.size()), m_pIndexFile) != size_t(header.size()))
        FailIndex("': chybná délka čtení !");
    // The fields add up to exactly the 100 bytes read, so the unchecked dereferences below cannot
    // run out. Code and file length are big-endian, version, type and extent little-endian.
    CByteCursor fields(header, m_strIndexPath);
    if (fields.U32BigEndian() != 9994u)
        FailIndex("': nesprávný kód souboru !");
    for (int k = 0; k < 5; ++k)
        if (fields.U32() != 0u)
            FailIndex("': není UNUSED !");
    const int fileLength = int(*fields.U32BigEndian());
    if (fields.U32() != 1000u)
        FailIndex("': není VERSION !");
    m_nShapeType = int(*fields.U32());
    for (double& bound : m_extent) {
        const quint64 bits = *fields.U64();
        std::memcpy(&bound, &bits, sizeof bound);
    }
    // The entries the header claims; those past the file's end are cut by the index read.
    for (int position = 50; position < fileLength; position += 4) {
        QByteArray entry(kEntrySize, Qt::Uninitialized);
        if (std::fread(entry.data(), 1, size_t(entry.size()), m_pIndexFile) != size_t(entry.size()))
            break;
        m_recordOffsets.push_back(int(*CByteCursor(entry).U32BigEndian()) * 2);
    }
    m_nRecordCount = int(m_recordOffsets.size());
    std::rewind(m_pIndexFile);
    std::FILE* second = OpenBinary(m_strIndexPath);
    // If the file cannot be opened again, the -1 makes ReadIndex fail on a negative size.
    m_nIndexFileSize = second ? int(MeasureFile(second)) : -1;
    if (second)
        std::fclose(second);
    if (m_pShared) {
        m_pShared->m_nIndexFileSize = m_nIndexFileSize;
        m_pShared->m_nShapeType = m_nShapeType;
        std::memcpy(m_pShared->m_extent, m_extent, sizeof m_extent);
        m_pShared->m_nRecordCount = m_nRecordCount;
    }
}

void CMapShpFile::ReadIndex()
{
    if (m_pShared && m_pShared->m_indexBlock) {
        m_indexBlock = *m_pShared->m_indexBlock;
        m_bHasIndexBlock = true;
        return;
    }
    if (!m_pIndexFile)
        return;
    // An index that holds just its header gives size 0, an empty block and no records, which is
    // not an error.
    const qint64 size = qint64(m_nIndexFileSize) - kIndexHeaderSize;
    if (size < 0)
        FailIndex("': chybná délka čtení !");
    QByteArray block(qsizetype(size), Qt::Uninitialized);
    std::fseek(m_pIndexFile, kIndexHeaderSize, SEEK_SET);
    if (std::fread(block.data(), 1, size_t(size), m_pIndexFile) != size_t(size))
        FailIndex("': chybná délka čtení !");
    m_indexBlock = block;
    m_bHasIndexBlock = true;
    // Only whole entries count: 28 bytes after the header make 3 records, and the last 4 bytes are
    // ignored.
    m_nRecordCount = std::min<int>(m_nRecordCount, int(size / kEntrySize));
    if (m_pShared) {
        m_pShared->m_indexBlock = block;
        m_pShared->m_nRecordCount = m_nRecordCount;
    }
}

void CMapShpFile::Close()
{
    m_indexBlock.clear();
    m_bHasIndexBlock = false;
    m_currentRecord.clear();
    // The view may point into m_currentRecord, so it is dropped together with it. The shared data
    // stays as it is for other users of the file.
    m_current = {};
    m_nShapeType = 0;
    m_nRecordCount = 0;
    m_recordOffsets.clear();
    if (m_pMainFile)
        std::fclose(m_pMainFile);
    if (m_pIndexFile)
        std::fclose(m_pIndexFile);
    m_pMainFile = nullptr;
    m_pIndexFile = nullptr;
    m_dbf.Close();
    std::memset(m_extent, 0, sizeof m_extent);
}

void CMapShpFile::RewindMain()
{
    if (m_pMainFile && !m_pShared) {
        std::rewind(m_pMainFile);
        // Kept in step with the stream, because ReadShpRecord skips its seek when this equals the
        // wanted offset.
        m_nMainPosition = 0;
    }
}

// The view returned points into the shared store or into m_currentRecord; in the second case the
// next read from disk overwrites it, so callers must finish with it first.
QByteArrayView CMapShpFile::ReadRecord(int i)
{
    if (m_pShared && !ShpType::IsArea(m_nShapeType)) {
        // The shared record itself: the maps change only between jobs, never while it is used.
        if (const QByteArrayView record = m_pShared->m_records.Find(i); !record.isNull()) {
            m_current = record;
            return record;
        }
    }
    // Emptied first, so a failed read leaves no view of the previous record.
    m_current = {};
    if (!m_pMainFile)
        throw CMapException(ReadFailure(m_strFileName));
    SShpMainFile main{.pFile = m_pMainFile, .nSize = m_nMainSize, .nPosition = m_nMainPosition};
    ReadShpRecord(main, m_indexBlock, i, m_strFileName, m_currentRecord);
    m_nMainPosition = main.nPosition;
    m_current = m_currentRecord;
    return m_current;
}

bool CMapShpFile::GetShapeBounds(int i, MapRect& box)
{
    if (m_nShapeType == 0)
        return false;
    const CShpRecordView view(ReadRecord(i));
    // A record can differ from the file's type, for example a null shape of type 0 in an area
    // file; it has no box to give.
    if (view.GetType() != m_nShapeType)
        return false;
    box = view.GetBox();
    return true;
}

void CMapShpFile::ReadShapeRecord(int i, std::vector<std::vector<MapPoint>>& parts)
{
    AppendRecordParts(ReadRecord(i), m_nShapeType, parts);
}

void CMapShpFile::ReadShape(CMapLabel& label, int i)
{
    // Starts from the label's own values, so whatever ComputeLabelPosition does not set goes back
    // unchanged.
    CMapShpLabelPosition position{.X = label.X, .Y = label.Y, .nAngle = label.nAngle};
    ComputeLabelPosition(ReadRecord(i), m_nShapeType, position);
    label.X = position.X;
    label.Y = position.Y;
    label.nAngle = position.nAngle;
}

// Walks the records in file order and returns the first hit, so the lowest index wins where shapes
// overlap, or -1 when nothing is hit. hx and hy widen the test for points and multipoints, t is
// the tolerance for lines, and areas take none.
int CMapShpFile::HitTestRecords(double x, double y, double hx, double hy, double t)
{
    const MapPoint point{x, y};
    const bool points = ShpType::IsPoint(m_nShapeType);
    const MapRect around{x - hx, x + hx, y - hy, y + hy};
    for (int i = 0; i < m_nRecordCount; ++i) {
        // Points straight from their bytes: a click walks every record.
        if (points) {
            const QByteArrayView record = ReadRecord(i);
            // 28 bytes are the 8 of the header, 4 of type at byte 8, and the two coordinates at 12
            // and 20. Shorter records and null shapes are passed over.
            if (record.size() < 28 || ReadLittleEndian32(record.constData() + 8) != m_nShapeType)
                continue;
            double px = 0.0;
            double py = 0.0;
            std::memcpy(&px, record.constData() + 12, sizeof px);
            std::memcpy(&py, record.constData() + 20, sizeof py);
            if (around.Contains(px, py))
                return i;
            continue;
        }
        // An area whose shared box misses the point is not read: the click cannot lie in it.
        if (ShpType::IsArea(m_nShapeType) && m_pShared) {
            const MapSegment* shared = m_pShared->m_boxes.Find(i);
            // Without a stored box nothing can be ruled out, and the record is read as usual.
            if (shared && !MapRect{shared->X1, shared->X2, shared->Y1, shared->Y2}.Contains(x, y))
                continue;
        }
        MapRect box;
        if (!GetShapeBounds(i, box))
            continue;
        if (ShpType::IsPoint(m_nShapeType) || ShpType::IsMultiPoint(m_nShapeType)) {
            const MapRect widened{box.XMin - hx, box.XMax + hx, box.YMin - hy, box.YMax + hy};
            if (widened.Contains(x, y))
                return i;
        } else if (ShpType::IsLine(m_nShapeType)) {
            // GetShapeBounds has just read this record into m_current, so it need not be read a
            // second time.
            const CShpRecordView view(m_current);
            std::vector<std::pair<int, int>> chains = view.GetParts();
            // A record without a part table is taken as one chain through all its points.
            if (view.GetPartCount() == 0)
                chains = {{0, view.GetPointCount()}};
            for (const auto& [begin, end] : chains) {
                for (int k = begin + 1; k < end; ++k) {
                    const MapPoint a = view.GetPoint(k - 1);
                    const MapPoint b = view.GetPoint(k);
                    // The ends of an edge come in either order, so they are sorted to make a valid
                    // rectangle.
                    const MapRect rect{std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
                    if (rect.HitsSegment(point, t, a, b))
                        return i;
                }
            }
        } else if (ShpType::IsArea(m_nShapeType)) {
            if (AreaRecordContains(m_current, x, y))
                return i;
        } else if (box.Contains(x, y)) {
            return i;
        }
    }
    return -1;
}

CShpRecordReader::~CShpRecordReader()
{
    // The handle is opened only when a record has to come from disk, so it may still be null.
    if (m_main.pFile)
        std::fclose(m_main.pFile);
}

QByteArrayView CShpRecordReader::Read(int i)
{
    // Three sources are tried in turn: the shared record, the mapped bytes, then the file. m_file
    // must stay open meanwhile, since its Close empties the index block used here.
    const CMapShpData* shared = m_file.GetShared();
    if (shared && !ShpType::IsArea(m_file.GetShapeType()))
        if (const QByteArrayView record = shared->m_records.Find(i); !record.isNull())
            return record;
    if (!m_mapped.isNull()) {
        // The place is checked against the mapped size, so the slice stays inside the mapping, and
        // nothing is copied.
        const auto [offset, length] = RecordPlace(m_file.GetIndexBlock(), i, m_mapped.size(), m_file.GetFileName());
        return m_mapped.sliced(offset, length);
    }
    // Opened on the first need and kept for later reads. Being separate from m_file's handle, it
    // moves no position that m_file relies on.
    if (!m_main.pFile) {
        m_main.pFile = OpenBinary(m_file.GetFileName());
        if (!m_main.pFile)
            throw CMapException(u"Soubor '"_s + m_file.GetFileName() + u"' se nepodařilo otevřít !"_s);
        m_main.nSize = MeasureFile(m_main.pFile);
    }
    ReadShpRecord(m_main, m_file.GetIndexBlock(), i, m_file.GetFileName(), m_record);
    return m_record;
}
