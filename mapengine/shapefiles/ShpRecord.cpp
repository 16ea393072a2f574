/*
 * Decodes one record, its 8-byte header included, and derives the box, the parts or the label
 * position from it. The view's constructor checks the sizes once and gives a known geometry its
 * type only if its counts fit the bytes; the accessors read without checks and count on that.
 * ComputeLabelPosition and AppendRecordParts therefore compare the type with the layer's before
 * they touch any point.
 */
#include "mapengine/shapefiles/ShpRecord.h"

#include <cmath>
#include <cstring>

namespace {

constexpr qsizetype kTypeOffset = 8;
constexpr qsizetype kBoxOffset = 12;
constexpr qsizetype kCountOffset = 44;

} // namespace

// Goes through unsigned char because a plain char may be signed, and a byte such as 0xFF would
// then spread its sign over the higher bits. The bytes 00 00 01 02 give 258.
int ReadBigEndian32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return int(std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3]);
}

int ReadLittleEndian32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return int(std::uint32_t(b[3]) << 24 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[1]) << 8 | b[0]);
}

// A record too short for its geometry returns with the members at their initial values. The
// smallest point takes 8 + 4 + 16 = 28 bytes.
CShpRecordView::CShpRecordView(QByteArrayView bytes) : m_bytes(bytes)
{
    const qsizetype size = bytes.size();
    if (size < kTypeOffset + 4)
        return;
    const int type = ReadInt(kTypeOffset);
    if (type == 0) {
        m_nType = 0;
    } else if (ShpType::IsPoint(type)) {
        if (size >= 28) {
            m_nType = type;
            m_nPoints = 1;
            m_nFirstPoint = 12;
        }
    } else if (ShpType::IsMultiPoint(type)) {
        if (size >= 48) {
            // Counted in 64 bits, so that 16 × points cannot overflow and slip past the size test.
            const qint64 points = ReadInt(kCountOffset);
            if (points >= 0 && 48 + 16 * points <= size) {
                m_nType = type;
                m_nPoints = int(points);
                m_nFirstPoint = 48;
            }
        }
    } else if (ShpType::IsLine(type) || ShpType::IsArea(type)) {
        if (size >= 52) {
            const qint64 parts = ReadInt(kCountOffset);
            const qint64 points = ReadInt(48);
            // The part starts lie between the counts and the points: 2 parts and 5 points need 52
            // + 8 + 80 = 140 bytes, and the first point is at 60.
            if (parts >= 0 && points >= 0 && 52 + 4 * parts + 16 * points <= size) {
                m_nType = type;
                m_nParts = int(parts);
                m_nPoints = int(points);
                m_nFirstPoint = 52 + 4 * parts;
            }
        }
    } else {
        // An unknown code is kept: it only never equals a layer's type.
        m_nType = type;
    }
}

// Copied by memcpy because offsets such as 12 are not aligned for a double. The bytes are taken in
// the machine's own order, unlike in ReadInt.
double CShpRecordView::ReadDouble(qsizetype offset) const
{
    double value = 0.0;
    std::memcpy(&value, m_bytes.constData() + offset, sizeof value);
    return value;
}

int CShpRecordView::ReadInt(qsizetype offset) const
{
    return ReadLittleEndian32(m_bytes.constData() + offset);
}

MapRect CShpRecordView::GetBox() const
{
    if (ShpType::IsPoint(m_nType)) {
        const MapPoint p = GetPoint(0);
        return {.XMin = p.x, .XMax = p.x, .YMin = p.y, .YMax = p.y};
    }
    // Null shapes and records without checked geometry give an empty box instead of a read past
    // the end.
    if (m_nType <= 0 || m_nFirstPoint == 0)
        return {};
    // The record stores XMin, YMin, XMax, YMax, hence the crossed offsets.
    return {.XMin = ReadDouble(kBoxOffset),
            .XMax = ReadDouble(kBoxOffset + 16),
            .YMin = ReadDouble(kBoxOffset + 8),
            .YMax = ReadDouble(kBoxOffset + 24)};
}

// k is not checked here: it must be at least 0 and below the point count.
MapPoint CShpRecordView::GetPoint(int k) const
{
    const qsizetype offset = m_nFirstPoint + 16 * qsizetype(k);
    return {ReadDouble(offset), ReadDouble(offset + 8)};
}

// Pairs [begin, end) of point numbers, each part ending where the next begins: starts 0 and 4 with
// 9 points give [0, 4) and [4, 9). The walk ends at the first part out of range and keeps those
// before it. A pair may have its end before its begin, which the callers' loops take as no points.
std::vector<std::pair<int, int>> CShpRecordView::GetParts(bool* stopped) const
{
    std::vector<std::pair<int, int>> parts;
    if (stopped)
        *stopped = false;
    for (int k = 0; k < m_nParts; ++k) {
        const int start = ReadInt(52 + 4 * qsizetype(k));
        const int end = k + 1 < m_nParts ? ReadInt(52 + 4 * qsizetype(k + 1)) : m_nPoints;
        if (start < 0 || start >= m_nPoints || end < 0 || end > m_nPoints) {
            if (stopped)
                *stopped = true;
            break;
        }
        parts.emplace_back(start, end);
    }
    return parts;
}

// Leaves the position as it was when the type differs or a point record has no points; only lines
// set an angle.
void ComputeLabelPosition(QByteArrayView record, int layerType, CMapShpLabelPosition& position)
{
    const CShpRecordView view(record);
    if (view.GetType() != layerType)
        return;
    if (ShpType::IsPoint(layerType) || ShpType::IsMultiPoint(layerType)) {
        if (view.GetPointCount() > 0) {
            const MapPoint p = view.GetPoint(0);
            position.X = p.x;
            position.Y = p.y;
        }
    } else if (ShpType::IsLine(layerType)) {
        std::vector<MapPoint> points;
        points.reserve(size_t(view.GetPointCount()));
        for (int k = 0; k < view.GetPointCount(); ++k)
            points.push_back(view.GetPoint(k));
        LongestGapPosition(points, position);
    } else if (ShpType::IsArea(layerType)) {
        std::vector<MapPoint> ring;
        for (const auto& [begin, end] : view.GetParts())
            for (int k = begin; k < end; ++k)
                ring.push_back(view.GetPoint(k));
        CentroidPosition(ring, position);
    }
}

// Middle and slope of the longest step between neighbouring points, the first one among equals.
// For (0, 0), (3, 4), (3, 16) the lengths are 5 and 12, so the place is (3, 10) and the angle 90.
// A single point gives its own place and angle 0.
void LongestGapPosition(const std::vector<MapPoint>& points, CMapShpLabelPosition& position)
{
    if (points.empty())
        return;
    MapPoint a = points[0];
    MapPoint b = a;
    double best = -1.0;
    for (size_t k = 1; k < points.size(); ++k) {
        const double length = std::hypot(points[k].x - points[k - 1].x, points[k].y - points[k - 1].y);
        if (length > best) {
            best = length;
            a = points[k - 1];
            b = points[k];
        }
    }
    position.X = a.x + (b.x - a.x) * 0.5;
    position.Y = a.y + (b.y - a.y) * 0.5;
    // A gap of length 0 has no direction.
    const double angle = std::atan((b.y - a.y) / (b.x - a.x)) * 57.29577951308232;
    position.nAngle = std::isnan(angle) ? 0 : int(std::lround(angle));
}

// Area centroid by cross products. The square (0, 0), (2, 0), (2, 2), (0, 2) sums to area 4 and sx
// = sy = 24, so the place is 24 / (6 × 4) = 1 on both axes. The ring's direction does not matter,
// as the area and the sums change sign together.
void CentroidPosition(const std::vector<MapPoint>& ring, CMapShpLabelPosition& position)
{
    double area = 0.0;
    double sx = 0.0;
    double sy = 0.0;
    for (size_t k = 0; k < ring.size(); ++k) {
        const MapPoint& p = ring[k];
        // The modulo joins the last point to the first; if the ring already repeats its first
        // point, that edge adds 0.
        const MapPoint& q = ring[(k + 1) % ring.size()];
        const double c = p.x * q.y - q.x * p.y;
        area += c;
        sx += (p.x + q.x) * c;
        sy += (p.y + q.y) * c;
    }
    area *= 0.5;
    // A ring without area keeps no place: (0, 0) is never drawn.
    position.X = area != 0.0 ? sx / (6 * area) : 0.0;
    position.Y = area != 0.0 ? sy / (6 * area) : 0.0;
}

void AppendRecordParts(QByteArrayView record, int layerType, std::vector<std::vector<MapPoint>>& parts)
{
    const CShpRecordView view(record);
    if (view.GetType() != layerType)
        return;
    if (ShpType::IsPoint(layerType)) {
        parts.push_back({view.GetPoint(0)});
    } else if (ShpType::IsMultiPoint(layerType)) {
        for (int k = 0; k < view.GetPointCount(); ++k)
            parts.push_back({view.GetPoint(k)});
    } else if (ShpType::IsLine(layerType) || ShpType::IsArea(layerType)) {
        // Without a parts table a line becomes one part of all its points, while an area adds
        // nothing.
        if (view.GetPartCount() == 0) {
            if (ShpType::IsLine(layerType)) {
                parts.emplace_back();
                for (int k = 0; k < view.GetPointCount(); ++k)
                    parts.back().push_back(view.GetPoint(k));
            }
            return;
        }
        bool stopped = false;
        for (const auto& [begin, end] : view.GetParts(&stopped)) {
            parts.emplace_back();
            for (int k = begin; k < end; ++k)
                parts.back().push_back(view.GetPoint(k));
        }
        // The part at which the walk stops is appended before its range is tested.
        if (stopped)
            parts.emplace_back();
    }
}
