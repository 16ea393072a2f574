/*
 * Loads a layer's records, selects the visible ones and builds its labels, each as a fork-join
 * run. MakeJobs cuts the record numbers into ranges, the calling method fills in what its worker
 * needs, and RunShapeJob starts the workers and merges their results. The ranges ascend without
 * overlap and merge in that order, so the merged lists ascend too. Loading fills the shared
 * records or boxes and the label positions; selection and labelling look there first and can fall
 * back on the main file. The index block has to be in the shared data before loading, which
 * otherwise returns at once.
 */
#include "framework/platform/ByteCursor.h"
#include "mapengine/layers/MapException.h"
#include "mapengine/shapefiles/MapShpFile.h"
#include "mapengine/shapefiles/ShapeJobs.h"

#include <QScopeGuard>
#include <QSet>
#include <cmath>

using namespace Qt::StringLiterals;

// The three parallel jobs of the shapefile layer. Every worker reads through files of its own
// and writes only its job record; the shared data and the labels change in the merge, on the
// calling thread, after all workers have ended.

namespace {

// The index block is held without this header, so entry i starts at byte i × 8 of the block.
constexpr int kIndexHeaderSize = 100;

// The range [nFirst, nLast) and the error text are what RunShapeJob relies on. A running worker
// holds its job by reference, so the vector of jobs must not grow until the threads have been
// joined. pShared is null for a layer without shared data.
struct SJobBase
{
    int nFirst = 0;
    int nLast = 0;
    QString strPath;
    int nShapeType = 0;
    const CMapShpData* pShared = nullptr;
    QString strError;
};

// Point and line layers bring back whole records, area layers only boxes; label positions are
// filled for both.
struct SLoadJob : SJobBase
{
    CShpRecordBytes records;
    // The boxes and label positions go straight into the room the shared stores made for them;
    // the merge marks those the worker wrote, by their record index less first.
    CShpRecordStore<MapSegment>* pBoxes = nullptr;
    CShpRecordStore<CMapShpLabelPosition>* pLabelPositions = nullptr;
    std::vector<char> boxed;
    std::vector<char> placed;
};

struct SVisibleJob : SJobBase
{
    MapRect extent;
    double dUnitsX = 0.0;
    double dUnitsY = 0.0;
    float fPointSize = 0.0f;
    SMapStrips strips;
    // Records that the worker had to read itself, kept so that the merge can hand them to the
    // shared store.
    CShpRecordBytes records;
    SMapVisibleRecords visible;
    // The points of each strip, for a point layer.
    std::vector<std::vector<MapPoint>> stripPoints;
};

struct SLabelJob : SJobBase
{
    bool bAllRecords = false;
    int nField = 0;
    // The label of record v goes to slot first + v of the caller's labels, made before the job;
    // a record without one leaves its mark 0.
    std::deque<CMapLabel>* pSlots = nullptr;
    // The number of labels the caller's list held before this build; the new ones go behind them.
    size_t nSlot = 0;
    // One list of marks for all workers, indexed by v itself, unlike the load job's marks, which
    // count from nFirst.
    std::vector<char>* pMade = nullptr;
};

// The files a worker opens itself, closed when it ends.
class CWorkerFiles
{
public:
    ~CWorkerFiles()
    {
        if (main.pFile)
            std::fclose(main.pFile);
    }

    void OpenMain(const QString& path)
    {
        if (main.pFile)
            return;
        main.pFile = std::fopen(path.toLocal8Bit().constData(), "rb");
        if (!main.pFile)
            throw CMapException(u"Soubor '"_s + path + u"' se nepodařilo otevřít !"_s);
        main.nSize = MeasureFile(main.pFile);
    }

    // Without shared data: the main file, and the shape type and block of the index file.
    void OpenShapefile(const QString& path, const QString& indexPath)
    {
        OpenMain(path);
        std::FILE* index = std::fopen(indexPath.toLocal8Bit().constData(), "rb");
        if (!index)
            throw CMapException(u"Soubor '"_s + indexPath + u"' se nepodařilo otevřít !"_s);
        char header[kIndexHeaderSize];
        const bool whole = std::fread(header, 1, sizeof header, index) == sizeof header;
        nShapeType = whole ? ReadLittleEndian32(header + 32) : 0;
        // The block is read from where the header read ended, so the measuring has to leave the
        // file position there.
        nIndexSize = MeasureFile(index);
        const qint64 size = qint64(nIndexSize) - kIndexHeaderSize;
        // An unknown file size of −1 gives a negative size: the buffer is then empty and the test
        // below fails before fread. A file of exactly 100 bytes passes with an empty block.
        block = QByteArray(qsizetype(std::max<qint64>(size, 0)), Qt::Uninitialized);
        const bool read = whole && size >= 0 && std::fread(block.data(), 1, size_t(size), index) == size_t(size);
        // Closed before the result is tested, so that the throw does not leave the file open; the
        // destructor looks after the main file only.
        std::fclose(index);
        if (!read)
            throw CMapException(u"Chyba na souboru '"_s + indexPath + u"': chybná délka čtení !"_s);
        bHasBlock = true;
    }

    SShpMainFile main;
    QByteArray block;
    bool bHasBlock = false;
    int nShapeType = 0;
    long nIndexSize = -1;
};

// Fills only the common part of each job; what is specific to TJob is up to the caller before the
// run. With n = 0 there are no jobs, so nothing runs or merges.
template <class TJob> std::vector<TJob> MakeJobs(int n, const QString& path, int shapeType, const CMapShpData* shared)
{
    std::vector<TJob> jobs;
    for (const SShapeJobRange& range : SplitShapeJob(n, GetShapeJobProcessors())) {
        TJob job;
        job.nFirst = range.nFirst;
        job.nLast = range.nLast;
        job.strPath = path;
        job.nShapeType = shapeType;
        job.pShared = shared;
        jobs.push_back(std::move(job));
    }
    return jobs;
}

// The worker's files: with shared data its block and type, else its own.
void PrepareFiles(const SJobBase& job, CWorkerFiles& files)
{
    if (job.pShared) {
        files.OpenMain(job.strPath);
        files.nShapeType = job.pShared->m_nShapeType;
        files.bHasBlock = job.pShared->m_indexBlock.has_value();
        // QByteArray shares its bytes on copying, so a worker does not duplicate the whole block.
        // Without a block the flag stays false, and the callers have to test it before they read a
        // record.
        if (files.bHasBlock)
            files.block = *job.pShared->m_indexBlock;
        files.nIndexSize = job.pShared->m_nIndexFileSize;
    } else {
        files.OpenShapefile(job.strPath, SiblingPath(job.strPath, "shx"));
    }
}

// The bytes of the records [first, last) by the index block, to hold them in one block.
qint64 RecordBytes(const QByteArray& block, int first, int last)
{
    qint64 bytes = 0;
    CByteCursor index(block);
    // The second half of an 8-byte entry is the record's length: for record 3 it lies at byte 3 ×
    // 8 + 4 = 28. A block that ends early just gives a smaller sum.
    for (int i = first; i < last && index.Seek(qint64(i) * 8 + 4); ++i) {
        const std::optional<quint32> words = index.U32BigEndian();
        if (!words)
            break;
        // The length counts 16-bit words and leaves out the record's own 8-byte header: a point of
        // 10 words takes 10 × 2 + 8 = 28 bytes.
        bytes += qint64(qint32(*words)) * 2 + 8;
    }
    return bytes;
}

void LoadWorker(SLoadJob& job)
{
    const QString indexPath = SiblingPath(job.strPath, "shx");
    CWorkerFiles files;
    files.OpenMain(job.strPath);
    const CMapShpData& shared = *job.pShared;
    if (shared.m_nShapeType != job.nShapeType || !shared.m_indexBlock)
        return;
    const bool area = ShpType::IsArea(job.nShapeType);
    // Only layers that keep their records need the room; an area layer drops each record once its
    // box and label position are taken.
    if (!area)
        job.records.Reserve(job.nLast, RecordBytes(*shared.m_indexBlock, job.nFirst, job.nLast));
    job.boxed.assign(size_t(job.nLast - job.nFirst), 0);
    job.placed.assign(size_t(job.nLast - job.nFirst), 0);
    QByteArray record;
    for (int i = job.nFirst; i < job.nLast; ++i) {
        if (!shared.m_records.Find(i).isNull())
            continue;
        // An area layer gets no records from this job, so a repeated load cannot tell from the
        // record store that it is done; the filled boxes tell it here.
        if (area && !shared.m_boxes.IsEmpty())
            continue;
        ReadShpRecord(files.main, *shared.m_indexBlock, i, indexPath, record);
        if (area) {
            // Only an area of the file's type is ever drawn or hit: another record keeps no box.
            const CShpRecordView view(record);
            if (view.GetType() == job.nShapeType) {
                const MapRect box = view.GetBox();
                // The corners go in as XMin, YMin, XMax, YMax, while MapRect takes both X values
                // first; VisibleWorker turns the order back.
                job.pBoxes->Slot(i) = MapSegment{box.XMin, box.YMin, box.XMax, box.YMax};
                job.boxed[size_t(i - job.nFirst)] = 1;
            }
        } else {
            job.records.Put(i, record);
        }
        // The marks are set in the merge alone, after all workers have ended, so this test does
        // not change its answer while the job runs.
        if (shared.m_labelPositions.IsEmpty()) {
            CMapShpLabelPosition& position = job.pLabelPositions->Slot(i);
            // ComputeLabelPosition leaves the position alone for a record of another type, so the
            // slot is reset first. It is marked as placed in either case.
            position = {};
            ComputeLabelPosition(record, job.nShapeType, position);
            job.placed[size_t(i - job.nFirst)] = 1;
        }
    }
}

// Boxes that share just an edge or a corner count as touching, so the zero-size box of a point on
// the extent's border is still found.
bool Touches(const MapRect& box, const MapRect& extent)
{
    return box.XMin <= extent.XMax && box.XMax >= extent.XMin && box.YMin <= extent.YMax && box.YMax >= extent.YMin;
}

// Compares each record's box with the extent. Area boxes come from the shared store when there is
// one; points and lines take the box from the record, held or read. A wrong shape type or a
// missing index block gives an empty result, not an error.
void VisibleWorker(SVisibleJob& job)
{
    const QString indexPath = SiblingPath(job.strPath, "shx");
    CWorkerFiles files;
    if (job.pShared) {
        files.nShapeType = job.pShared->m_nShapeType;
        files.bHasBlock = job.pShared->m_indexBlock.has_value();
    } else {
        files.OpenShapefile(job.strPath, indexPath);
    }
    if (files.nShapeType != job.nShapeType || !files.bHasBlock)
        return;
    const int type = job.nShapeType;
    // The symbol's half size only; an icon does not widen the test.
    double hx = 0.0;
    double hy = 0.0;
    if (job.dUnitsX != 0.0 && job.dUnitsY != 0.0) {
        // Half the symbol in pixels, rounded, plus one to spare: a size of 7 gives trunc(3.5 +
        // 0.5) + 1 = 5 pixels, turned into map units per axis. When either scale is 0 the points
        // are tested without widening.
        const int n = int(std::trunc(job.fPointSize * 0.5 + 0.5)) + 1;
        hx = n * job.dUnitsX;
        hy = n * job.dUnitsY;
    }
    const MapRect& e = job.extent;
    // Lines are tested against an extent widened by 50 pixels on each side, while areas use the
    // plain one.
    const MapRect lineExtent{e.XMin - 50 * job.dUnitsX, e.XMax + 50 * job.dUnitsX, e.YMin - 50 * job.dUnitsY,
                             e.YMax + 50 * job.dUnitsY};
    const SMapStrips& strips = job.strips;
    QByteArray read;
    for (int i = job.nFirst; i < job.nLast; ++i) {
        MapRect box;
        if (ShpType::IsArea(type) && job.pShared) {
            const MapSegment* segment = job.pShared->m_boxes.Find(i);
            // An area without a box had another type when it was loaded, and is never visible.
            if (!segment)
                continue;
            box = {segment->X1, segment->X2, segment->Y1, segment->Y2};
        } else {
            QByteArrayView held = job.pShared ? job.pShared->m_records.Find(i) : QByteArrayView();
            if (held.isNull()) {
                // With shared data the main file is opened at the first record not held, so a
                // worker that finds everything in memory opens no file at all.
                if (job.pShared && !files.main.pFile) {
                    files.OpenMain(job.strPath);
                    files.block = *job.pShared->m_indexBlock;
                }
                ReadShpRecord(files.main, files.block, i, indexPath, read);
                held = read;
                // Kept even if the record turns out to be invisible or of another type, so that
                // the next selection need not read it again.
                if (job.pShared)
                    job.records.Put(i, read);
            }
            const CShpRecordView view(held);
            // This drops null shapes and records whose counts do not fit their size, before their
            // box is used.
            if (view.GetType() != type)
                continue;
            box = view.GetBox();
        }
        bool visible = false;
        if (ShpType::IsPoint(type) || ShpType::IsMultiPoint(type))
            visible = Touches({box.XMin - hx, box.XMax + hx, box.YMin - hy, box.YMax + hy}, e);
        else if (ShpType::IsLine(type))
            visible = Touches(box, lineExtent);
        else if (ShpType::IsArea(type))
            visible = Touches(box, e);
        if (!visible)
            continue;
        if (strips.bListAll)
            job.visible.all.push_back(i);
        if (strips.nCount == 0)
            continue;
        // Y grows upwards and strips count downwards, so the box's top gives the first strip. With
        // top 100, height 10 and reach 2, a box from Y 81 to 85 gives floor(13 / 10) = 1 and
        // floor(21 / 10) = 2: it lies in strip 1 and is listed in strip 2 through the reach.
        const double first = std::floor((strips.dTop - box.YMax - strips.dReach) / strips.dHeight);
        const double last = std::floor((strips.dTop - box.YMin + strips.dReach) / strips.dHeight);
        // The limits keep k within 0 and nCount − 1, so a box running over the top or bottom goes
        // only into strips that exist.
        for (int k = int(std::max(first, 0.0)); k <= int(std::min(last, strips.nCount - 1.0)); ++k) {
            // A point's box has both corners at the point, so its minimum corner is the point
            // itself.
            if (ShpType::IsPoint(type))
                job.stripPoints[size_t(k)].push_back({box.XMin, box.YMin});
            else
                job.visible.strips[size_t(k)].push_back(i);
        }
    }
}

// Here v numbers the table's records and also picks the shape with the same number. A label takes
// the stored position if there is one, else one computed from the held record, else from a record
// read here.
void LabelWorker(SLabelJob& job)
{
    const QString indexPath = SiblingPath(job.strPath, "shx");
    CWorkerFiles files;
    PrepareFiles(job, files);
    CDbf dbf;
    dbf.m_strFileName = SiblingPath(job.strPath, "dbf");
    dbf.Open();
    // The table may have more records than the index: an index file of 180 bytes has (180 − 100) /
    // 8 = 10 entries, and a label from record 10 on without a stored position keeps the one it was
    // made with.
    const qint64 entries = files.nIndexSize >= kIndexHeaderSize ? (files.nIndexSize - kIndexHeaderSize) / 8 : 0;
    QByteArray read;
    // Labels of one text share its bytes: names repeat, and a million labels are held at once.
    QSet<QByteArray> texts;
    for (int v = job.nFirst; v < job.nLast; ++v) {
        QByteArray text = dbf.GetFieldText(v, job.nField);
        if (!job.bAllRecords && text.isEmpty())
            continue;
        if (const auto seen = texts.constFind(text); seen != texts.cend())
            text = *seen;
        else
            texts.insert(text);
        // Workers write to different slots and the deque is not resized while they run, so no lock
        // is needed.
        CMapLabel& label = (*job.pSlots)[job.nSlot + size_t(v)];
        label.text = text;
        label.colour = {0, 0, 0};
        const CMapShpLabelPosition* known = job.pShared ? job.pShared->m_labelPositions.Find(v) : nullptr;
        if (known) {
            label.X = known->X;
            label.Y = known->Y;
            label.nAngle = known->nAngle;
        } else if (v < entries && files.bHasBlock) {
            QByteArrayView record = job.pShared ? job.pShared->m_records.Find(v) : QByteArrayView();
            if (record.isNull()) {
                ReadShpRecord(files.main, files.block, v, indexPath, read);
                record = read;
            }
            CMapShpLabelPosition position;
            ComputeLabelPosition(record, files.nShapeType, position);
            label.X = position.X;
            label.Y = position.Y;
            label.nAngle = position.nAngle;
        }
        (*job.pMade)[size_t(v)] = 1;
    }
}

} // namespace

void CMapShpFile::LoadShapeData()
{
    // Records that a selection has already put into the shared store count as loaded too, and then
    // nothing is read here.
    if (!m_pShared || !m_pShared->m_indexBlock || !m_pShared->m_records.IsEmpty() || m_nRecordCount == 0)
        return;
    CMapShpData& shared = *m_pShared;
    // The merge moves each worker's records in whole; the other stores are filled in place.
    shared.m_records.Reserve(m_nRecordCount, 0);
    if (ShpType::IsArea(m_nShapeType) && shared.m_boxes.IsEmpty())
        shared.m_boxes.MakeRoom(m_nRecordCount);
    // The room has to exist before the workers start, since they write their slots at the same
    // time.
    if (shared.m_labelPositions.IsEmpty())
        shared.m_labelPositions.MakeRoom(m_nRecordCount);
    std::vector<SLoadJob> jobs = MakeJobs<SLoadJob>(m_nRecordCount, m_strFileName, m_nShapeType, m_pShared);
    for (SLoadJob& job : jobs) {
        job.records = CShpRecordBytes(job.nFirst);
        job.pBoxes = &shared.m_boxes;
        job.pLabelPositions = &shared.m_labelPositions;
    }
    RunShapeJob(jobs, LoadWorker, u"Nepodařilo se spustit thread pro vytvoření přečtení SHP dat do paměti!"_s,
                [&shared](SLoadJob& job) {
                    shared.m_records.MergeFrom(job.records);
                    for (int i = job.nFirst; i < job.nLast; ++i) {
                        if (job.boxed[size_t(i - job.nFirst)])
                            shared.m_boxes.Mark(i);
                        if (job.placed[size_t(i - job.nFirst)])
                            shared.m_labelPositions.Mark(i);
                    }
                });
}

SMapVisibleRecords CMapShpFile::SelectVisible(const MapRect& extent, double unitsPerPixelX, double unitsPerPixelY,
                                              float pointSize, const SMapStrips& strips)
{
    SMapVisibleRecords visible;
    // Sized even if nothing is visible, so a caller can index each strip below nCount; for a point
    // layer these lists stay empty.
    visible.strips.resize(size_t(strips.nCount));
    std::vector<SVisibleJob> jobs = MakeJobs<SVisibleJob>(m_nRecordCount, m_strFileName, m_nShapeType, m_pShared);
    for (SVisibleJob& job : jobs) {
        job.extent = extent;
        job.dUnitsX = unitsPerPixelX;
        job.dUnitsY = unitsPerPixelY;
        job.fPointSize = pointSize;
        job.strips = strips;
        job.visible.strips.resize(size_t(strips.nCount));
        if (ShpType::IsPoint(m_nShapeType))
            job.stripPoints.resize(size_t(strips.nCount));
        job.records = CShpRecordBytes(job.nFirst);
    }
    CMapShpData* shared = m_pShared;
    RunShapeJob(jobs, VisibleWorker, u"Nepodařilo se spustit thread pro vytvoření viditelných shapes!"_s,
                [&visible, shared](SVisibleJob& job) {
                    visible.all.insert(visible.all.end(), job.visible.all.begin(), job.visible.all.end());
                    for (size_t k = 0; k < visible.strips.size(); ++k)
                        visible.strips[k].insert(visible.strips[k].end(), job.visible.strips[k].begin(),
                                                 job.visible.strips[k].end());
                    // A worker that found no points still adds its part, with an empty list for
                    // each strip. Without strips no part is added.
                    if (!job.stripPoints.empty())
                        visible.pointParts.push_back(std::move(job.stripPoints));
                    // The workers look records up in this store without a lock, so it may grow
                    // only here, after they have ended.
                    if (shared)
                        shared->m_records.MergeFrom(job.records);
                });
    return visible;
}

// Appends to the caller's labels. The count comes from the table, not from the index, and the
// labels already there are not touched.
void CMapShpFile::BuildLabels(const QByteArray& attribute, bool allRecords, std::deque<CMapLabel>& labels)
{
    ReadIndex();
    RewindMain();
    m_labelAttribute = attribute;
    // A closed table and an unknown attribute both end as −1, and the throw comes before the
    // caller's labels are resized.
    const int field = m_dbf.IsOpen() ? m_dbf.GetFieldIndex(attribute) : -1;
    if (field == -1)
        throw CMapException(u"Chyba na souboru '"_s + m_strFileName + u"': atribut +'"_s +
                            QString::fromLatin1(attribute) + u"' neexistuje !"_s);
    // The workers fill slots of the labels themselves, so that no label is held twice; the merge
    // closes the gaps of records without one, and the slots past the last merged go.
    const int count = std::max(m_dbf.GetRecordCount(), 0);
    const size_t first = labels.size();
    labels.resize(first + size_t(count));
    // One char per record, not bool: vector<bool> packs its marks into shared words, and workers
    // marking neighbouring records would race.
    std::vector<char> made(size_t(count), 0);
    size_t end = first;
    // Runs on a throw as well: the labels merged before the failing range stay, and the unused
    // slots behind them are removed.
    const auto cut = qScopeGuard([&labels, &end] { labels.resize(end); });
    std::vector<SLabelJob> jobs = MakeJobs<SLabelJob>(count, m_strFileName, m_nShapeType, m_pShared);
    for (SLabelJob& job : jobs) {
        job.bAllRecords = allRecords;
        job.nField = field;
        job.pSlots = &labels;
        job.nSlot = first;
        job.pMade = &made;
    }
    RunShapeJob(jobs, LabelWorker, u"Nepodařilo se spustit thread pro vytvoření mapových labelů!"_s,
                [&](SLabelJob& job) {
                    for (int v = job.nFirst; v < job.nLast; ++v) {
                        if (!made[size_t(v)])
                            continue;
                        // With marks 1, 0, 1 and first = 0, record 0 stays in place, record 2
                        // moves to slot 1 and end becomes 2. As end never passes the slot being
                        // read, no unmerged label is overwritten; the test avoids moving a label
                        // onto itself.
                        if (end != first + size_t(v))
                            labels[end] = std::move(labels[first + size_t(v)]);
                        ++end;
                    }
                });
}
