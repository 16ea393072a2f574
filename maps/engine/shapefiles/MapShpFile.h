#pragma once

#include "maps/engine/coordinates/MapRect.h"
#include "maps/engine/layers/MapLabel.h"
#include "maps/engine/shapefiles/Dbf.h"
#include "maps/engine/shapefiles/MapShpData.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <deque>
#include <vector>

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

    // Record i, 0 ≤ i < record count: the shared one, else read from the main file.
    const QByteArray& ReadRecord(int i);
    bool GetShapeBounds(int i, MapRect& box);
    void ReadShapeRecord(int i, std::vector<std::vector<MapPoint>>& parts);
    void ReadShape(CMapLabel& label, int i);
    // The records that touch the extent, ascending; points widened by their symbol half size.
    std::vector<int> SelectVisible(const MapRect& extent, double unitsPerPixelX, double unitsPerPixelY,
                                   float pointSize);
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
    const QByteArray* m_pCurrentRecord = &m_currentRecord;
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

// Record i by the index block; throws "chybná délka čtení" (naming the file) when the entry or
// the record reaches past the block or the file, before anything is allocated.
QByteArray ReadShpRecord(SShpMainFile& main, const QByteArray& block, int i, const QString& name);
// The size of the open file in bytes; −1 when unknown.
long MeasureFile(std::FILE* file);
// The main name less its last three characters, followed by the extension.
QString SiblingPath(const QString& mainPath, const char* extension);
// Whether a crossing ray from the point cuts the area record's edges an odd number of times,
// the parts taken from the last to the first.
bool AreaRecordContains(const QByteArray& record, double x, double y);
