#pragma once

#include "mapengine/coordinates/MapSegment.h"
#include "mapengine/shapefiles/ShpRecord.h"
#include "mapengine/shapefiles/ShpRecordBytes.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// Values by record index, each present or not. The workers of a job fill the room made for
// them in place, each its own records, while nobody reads the store; a value counts once Mark
// makes it present, on the calling thread.
template <class T> class CShpRecordStore
{
public:
    bool IsEmpty() const { return m_nCount == 0; }
    size_t GetCount() const { return m_nCount; }
    const T* Find(int i) const
    {
        if (i < 0 || size_t(i) >= m_present.size() || !m_present[size_t(i)])
            return nullptr;
        return &m_items[size_t(i)];
    }
    // Room for the records up to count (exclusive).
    void MakeRoom(int count)
    {
        if (count > 0 && size_t(count) > m_items.size()) {
            m_items.resize(size_t(count));
            m_present.resize(size_t(count));
        }
    }
    T& Slot(int i) { return m_items[size_t(i)]; }
    void Mark(int i)
    {
        if (!m_present[size_t(i)])
            ++m_nCount;
        m_present[size_t(i)] = true;
    }

private:
    size_t m_nCount = 0;
    std::vector<T> m_items;
    std::vector<bool> m_present;
};

// What one shapefile's layers share for the whole run: its index header values and block, the
// records of point, line and multipoint files, the boxes of the area records of the file's type
// and the label positions of every record (area records themselves are read again whenever
// they are drawn).
class CMapShpData
{
public:
    QString m_strFileName;
    std::optional<QByteArray> m_indexBlock;
    int m_nShapeType = 0;
    int m_nIndexFileSize = -1;
    int m_nRecordCount = -1;
    double m_extent[8] = {};
    CShpRecordBytes m_records;
    CShpRecordStore<MapSegment> m_boxes;
    CShpRecordStore<CMapShpLabelPosition> m_labelPositions;
};
