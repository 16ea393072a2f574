#pragma once

#include "mapengine/coordinates/MapRect.h"

#include <QByteArrayView>
#include <utility>
#include <vector>

// The kinds of the shape-type codes; Z and M variants read like their plain kind, X and Y only.
namespace ShpType {
constexpr bool IsPoint(int type)
{
    return type == 1 || type == 11 || type == 21;
}
constexpr bool IsLine(int type)
{
    return type == 3 || type == 13 || type == 23;
}
constexpr bool IsArea(int type)
{
    return type == 5 || type == 15 || type == 25;
}
constexpr bool IsMultiPoint(int type)
{
    return type == 8 || type == 18 || type == 28;
}
constexpr bool IsSupported(int type)
{
    return type == 0 || IsPoint(type) || IsLine(type) || IsArea(type) || IsMultiPoint(type);
}
} // namespace ShpType

// A label's place as computed from a shape record.
struct CMapShpLabelPosition
{
    double X = 0.0;
    double Y = 0.0;
    int nAngle = 0;
    int nSpare = 0;
};

// One record of the main file, its 8-byte record header included. A record whose counts of
// parts or points do not fit its bytes answers the type −1, so that it is never used.
class CShpRecordView
{
public:
    explicit CShpRecordView(QByteArrayView bytes);

    int GetType() const { return m_nType; }
    MapRect GetBox() const;
    int GetPointCount() const { return m_nPoints; }
    int GetPartCount() const { return m_nParts; }
    MapPoint GetPoint(int k) const;
    // The point ranges [begin, end) of the parts up to the first that breaks the part rule; the
    // flag tells whether one broke it.
    std::vector<std::pair<int, int>> GetParts(bool* stopped = nullptr) const;

private:
    double ReadDouble(qsizetype offset) const;
    int ReadInt(qsizetype offset) const;

    QByteArrayView m_bytes;
    int m_nType = -1;
    int m_nParts = 0;
    int m_nPoints = 0;
    qsizetype m_nFirstPoint = 0;
};

// Writes the record's label position when its type is the layer's: a point itself, a
// multipoint's first point, a line's longest gap with its angle, an area's centroid.
void ComputeLabelPosition(QByteArrayView record, int layerType, CMapShpLabelPosition& position);
// The middle of the longest gap between consecutive points (the first of equal ones) and its
// angle in whole degrees.
void LongestGapPosition(const std::vector<MapPoint>& points, CMapShpLabelPosition& position);
// The centroid of the points taken as one ring.
void CentroidPosition(const std::vector<MapPoint>& ring, CMapShpLabelPosition& position);
// The record's parts as point lists, as the shapefile import reads them.
void AppendRecordParts(QByteArrayView record, int layerType, std::vector<std::vector<MapPoint>>& parts);

// Big-endian and little-endian 32-bit integers of the files.
int ReadBigEndian32(const char* p);
int ReadLittleEndian32(const char* p);
