#pragma once

#include "mapengine/coordinates/MapRect.h"
#include "mapengine/layers/MapLabel.h"
#include "mapengine/shapefiles/Dbf.h"
#include "mapengine/shapefiles/MapShpData.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <deque>
#include <vector>

// Horizontal strips of the map of one height, map units, the first below the top: strip k spans
// from top − (k + 1) × height to top − k × height. A record belongs to each strip that its box
// meets once widened by the reach up and down.
struct SMapStrips
{
    double dTop = 0.0;
    double dHeight = 0.0;
    double dReach = 0.0;
    int nCount = 0;
    // Whether the visible records are listed all together too.
    bool bListAll = true;
};

// The visible records of a layer, ascending, and those of each strip asked for. A point layer's
// strips hold the points instead, so that the threads that paint a strip read its points side by
// side, where the records lie across the whole store and nearly every one would miss the
// processor's caches. They stay in the parts the workers found them in, unmerged: strip k's points
// are those of pointParts[0][k], then of pointParts[1][k], and so on, in the order of the records.
struct SMapVisibleRecords
{
    std::vector<int> all;
    std::vector<std::vector<int>> strips;
    std::vector<std::vector<std::vector<MapPoint>>> pointParts;
};

// The reading side of a shapefile layer: its three files, the index header and block, the
// records, the parallel jobs that load them, choose the visible ones and build the labels, and
// the hit test. With shared data the header, index and records come from it after the first
// layer of the file has loaded them.
class CMapShpFile
{
public:
    CMapShpFile(QString fileName, CMapShpData* shared);
    ~CMapShpFile();
    CMapShpFile(const CMapShpFile&) = delete;
    CMapShpFile& operator=(const CMapShpFile&) = delete;

    // Checks the names and opens the main and the index file.
    void OpenFiles();
    // Opens the dBase table and reads the index header and block; closes the files on failure.
    void ReadTables();
    void ReadHeader();
    void ReadIndex();
    // Reads all records into the shared data once per run.
    void LoadShapeData();
    void Close();
    // Rewinds the main file of a layer without shared data before it draws or labels.
    void RewindMain();

    // Record i, 0 ≤ i < record count: the shared one, else read from the main file; the view
    // lasts until the next record is read.
    QByteArrayView ReadRecord(int i);
    bool GetShapeBounds(int i, MapRect& box);
    void ReadShapeRecord(int i, std::vector<std::vector<MapPoint>>& parts);
    void ReadShape(CMapLabel& label, int i);
    // The records that touch the extent, ascending; points widened by their symbol half size.
    SMapVisibleRecords SelectVisible(const MapRect& extent, double unitsPerPixelX, double unitsPerPixelY,
                                     float pointSize, const SMapStrips& strips = {});
    // Labels of the attribute's texts in dBase record order; with allRecords also empty ones.
    void BuildLabels(const QByteArray& attribute, bool allRecords, std::deque<CMapLabel>& labels);
    // The first record under the point: points by the half sizes, lines by the tolerance, areas
    // by crossings; −1 for none.
    int HitTestRecords(double x, double y, double hx, double hy, double t);

    const QString& GetFileName() const { return m_strFileName; }
    const QString& GetIndexPath() const { return m_strIndexPath; }
    int GetShapeType() const { return m_nShapeType; }
    int GetRecordCount() const { return m_nRecordCount; }
    const QByteArray& GetLabelAttribute() const { return m_labelAttribute; }
    CMapShpData* GetShared() const { return m_pShared; }
    const QByteArray& GetIndexBlock() const { return m_indexBlock; }
    CDbf& GetDbf() { return m_dbf; }
    MapRect GetExtentRect() const { return {m_extent[0], m_extent[2], m_extent[1], m_extent[3]}; }

    double m_extent[8] = {};
    int m_nShapeType = 0;
    int m_nRecordCount = 0;
    std::vector<int> m_recordOffsets;

private:
    [[noreturn]] void FailIndex(const char* text) const;

    QString m_strFileName;
    CDbf m_dbf;
    QString m_strIndexPath;
    QByteArray m_labelAttribute;
    std::FILE* m_pIndexFile = nullptr;
    std::FILE* m_pMainFile = nullptr;
    long m_nMainSize = 0;
    long m_nMainPosition = -1;
    QByteArray m_indexBlock;
    bool m_bHasIndexBlock = false;
    QByteArray m_currentRecord;
    // The last record read: the shared data's or the one read into m_currentRecord.
    QByteArrayView m_current;
    int m_nIndexFileSize = 0;
    CMapShpData* m_pShared;
};

// The main file of one reader, with its size and position so that records read in order need
// no seek.
struct SShpMainFile
{
    std::FILE* pFile = nullptr;
    long nSize = 0;
    long nPosition = -1;
};

// Record i by the index block into the buffer; throws "chybná délka čtení" (naming the file) when
// the entry or the record reaches past the block or the file, before anything is allocated.
void ReadShpRecord(SShpMainFile& main, const QByteArray& block, int i, const QString& name, QByteArray& record);
// The size of the open file in bytes; −1 when unknown.
long MeasureFile(std::FILE* file);
// The main name less its last three characters, followed by the extension.
QString SiblingPath(const QString& mainPath, const char* extension);
// Whether a crossing ray from the point cuts the area record's edges an odd number of times,
// the parts taken from the last to the first.
bool AreaRecordContains(QByteArrayView record, double x, double y);

// Records for a thread of its own while the layer's thread waits for it: the shared ones where
// they lie, the others in the main file's bytes when it is mapped into memory, else read through
// a main file of its own.
class CShpRecordReader
{
public:
    explicit CShpRecordReader(const CMapShpFile& file, QByteArrayView mapped = {}) : m_file(file), m_mapped(mapped) {}
    ~CShpRecordReader();
    CShpRecordReader(const CShpRecordReader&) = delete;
    CShpRecordReader& operator=(const CShpRecordReader&) = delete;

    // Record i as CMapShpFile::ReadRecord reads it; the view lasts until the next record is read.
    QByteArrayView Read(int i);

private:
    const CMapShpFile& m_file;
    QByteArrayView m_mapped;
    SShpMainFile m_main;
    QByteArray m_record;
};
