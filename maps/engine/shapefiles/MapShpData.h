#pragma once

#include "maps/engine/coordinates/MapSegment.h"
#include "maps/engine/shapefiles/ShpRecord.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// Values by record index over a range of records [first, first + size), each present or not.
template <class T> class CShpRecordStore
{
public:
    explicit CShpRecordStore(int first = 0) : m_nFirst(first) {}

    bool IsEmpty() const { return m_nCount == 0; }
    size_t GetCount() const { return m_nCount; }
    const T* Find(int i) const
    {
        const qsizetype k = qsizetype(i) - m_nFirst;
        if (k < 0 || k >= qsizetype(m_items.size()) || !m_items[size_t(k)])
            return nullptr;
        return &*m_items[size_t(k)];
    }
    void Put(int i, T value)
    {
        const size_t k = size_t(i - m_nFirst);
        if (k >= m_items.size())
            m_items.resize(k + 1);
        if (!m_items[k])
            ++m_nCount;
        m_items[k] = std::move(value);
    }
    // Moves every present value of the other store into this one.
    void MergeFrom(CShpRecordStore& other)
    {
        for (size_t k = 0; k < other.m_items.size(); ++k)
            if (other.m_items[k])
                Put(other.m_nFirst + int(k), std::move(*other.m_items[k]));
        other.m_items.clear();
        other.m_nCount = 0;
    }

private:
    int m_nFirst;
    size_t m_nCount = 0;
    std::vector<std::optional<T>> m_items;
};

// What one shapefile's layers share for the whole run: its index header values and block, the
// records of point, line and multipoint files, and the boxes and label positions of every
// record (area records themselves are read again whenever they are drawn).
class CMapShpData
{
public:
    QString m_strFileName;
    std::optional<QByteArray> m_indexBlock;
    int m_nShapeType = 0;
    int m_nIndexFileSize = -1;
    int m_nRecordCount = -1;
    double m_extent[8] = {};
    CShpRecordStore<QByteArray> m_records;
    CShpRecordStore<MapSegment> m_boxes;
    CShpRecordStore<CMapShpLabelPosition> m_labelPositions;
};
