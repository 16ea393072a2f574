#pragma once

#include "mapengine/coordinates/MapRect.h"
#include "mapengine/layers/MapLabel.h"

#include <QByteArray>
#include <QString>
#include <deque>
#include <vector>

// The objects of an in-memory shape layer: points, or lines and areas as point lists (an area
// of exactly two points is the ellipse they span), each with its label text, key, second value
// and, for points, its blink flag. Also what the threat analysis asks: whether a place lies in
// one of the areas.
class CMapMemoryObjects
{
public:
    void AddPoint(double x, double y, const QString& text, unsigned key, unsigned value, int blink);
    // The first point of an object with continue 0, its further points with continue 1.
    void AddObject(double x, double y, const QString& text, unsigned key, int continued, unsigned value);

    // 0 (false) for an index out of range.
    unsigned GetObjectKey(int i) const;
    unsigned GetObjectData(int i) const;
    bool IsBlinking(int i) const;
    int GetPointCount() const { return int(m_points.size()); }
    int GetObjectCount() const { return int(m_objects.size()); }
    const MapPoint& GetPoint(int i) const { return m_points[size_t(i)]; }
    const std::vector<MapPoint>& GetObject(int i) const { return m_objects[size_t(i)]; }

    // The objects' corners and the extent of all points (all 0 without points).
    MapRect ComputePointExtent() const;
    MapRect ComputeObjectBoxes();

    // The last point whose box x ± hx, y ± hy holds the place; −1 for none.
    int HitTestPoints(double x, double y, double hx, double hy) const;
    // The first object with a segment within t of the place.
    int HitTestLines(double x, double y, double t) const;
    // The last area whose box widened by wx, wy holds the place and which holds it.
    int HitTestAreas(double x, double y, double wx, double wy) const;
    bool ContainsPoint(double x, double y) const;
    static bool PointInPart(const MapPoint& point, const std::vector<MapPoint>& object);
    static bool PointInEllipse(const MapPoint& point, const std::vector<MapPoint>& object);

    // One label per point, of several points of one key at one place only the first, once
    // marked " (a další ...)".
    void BuildPointLabels(std::deque<CMapLabel>& labels) const;
    int GetTextCount() const { return int(m_texts.size()); }
    const QByteArray& GetText(int i) const { return m_texts[size_t(i)]; }
    // A line's label at its longest gap, an area's at its centroid or its ellipse's centre.
    static void LabelPoint(bool area, const std::vector<MapPoint>& object, CMapLabel& label);

private:
    bool AreaHolds(int i, const MapPoint& point) const;

    std::vector<QByteArray> m_texts;
    std::vector<unsigned> m_keys;
    std::vector<unsigned> m_values;
    std::vector<unsigned char> m_blink;
    std::vector<MapPoint> m_points;
    std::vector<std::vector<MapPoint>> m_objects;
    std::vector<MapPoint> m_lower;
    std::vector<MapPoint> m_upper;
};
