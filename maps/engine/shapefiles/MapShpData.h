#pragma once

#include "maps/engine/coordinates/MapSegment.h"
#include "maps/engine/shapefiles/ShpRecord.h"
#include "maps/engine/shapefiles/ShpRecordBytes.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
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
        if (k < 0 || k >= qsizetype(m_present.size()) || !m_present[size_t(k)])
            return nullptr;
        return &m_items[size_t(k)];
    }
    // Room for the records up to last (exclusive), so that putting them moves nothing.
    void Reserve(int last)
    {
        m_items.reserve(size_t(std::max(0, last - m_nFirst)));
        m_present.reserve(size_t(std::max(0, last - m_nFirst)));
    }
    void Put(int i, T value)
    {
        const size_t k = size_t(i - m_nFirst);
        Grow(k + 1);
        if (!m_present[k])
            ++m_nCount;
        m_present[k] = true;
        m_items[k] = std::move(value);
    }
    // Moves every present value of the other store, whose first record is not below this one's,
    // into this one; the other is left empty.
    void MergeFrom(CShpRecordStore& other)
    {
        const size_t start = size_t(other.m_nFirst - m_nFirst);
        Grow(start + other.m_present.size());
        for (size_t k = 0; k < other.m_present.size(); ++k) {
            if (!other.m_present[k])
                continue;
            if (!m_present[start + k])
                ++m_nCount;
            m_present[start + k] = true;
            m_items[start + k] = std::move(other.m_items[k]);
        }
        other = CShpRecordStore(other.m_nFirst);
    }

private:
    void Grow(size_t size)
    {
        if (size > m_items.size()) {
            m_items.resize(size);
            m_present.resize(size);
        }
    }

    int m_nFirst;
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
