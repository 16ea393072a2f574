#pragma once

#include "mapengine/coordinates/MapRect.h"

#include <QBrush>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <vector>

class CZyrMapDoc;
class CZyrMapView;
class QPainter;

// A figure drawn on the map by a drawing tool, kept by the map document and drawn on the window
// above every layer. Its rectangle is in pixels of the view that made it.
class CZyrDrawObj
{
public:
    CZyrDrawObj(const QRect& rect, CZyrMapView* view);
    virtual ~CZyrDrawObj() = default;
    CZyrDrawObj(const CZyrDrawObj&) = delete;
    CZyrDrawObj& operator=(const CZyrDrawObj&) = delete;

    virtual int GetHandleCount() const = 0;
    // Handles count from 1.
    virtual QPoint GetHandle(int n) const = 0;
    virtual void Draw(QPainter& painter) = 0;
    // The handle under the point when selected, else 1 inside the rectangle; 0 for none.
    int HitTest(QPoint point, bool selected) const;
    virtual void MoveHandleTo(int handle, QPoint point) = 0;
    // Leaves the document and deletes the object.
    void Remove();

    CZyrMapDoc* GetDocument() const { return m_pDocument; }
    void SetDocument(CZyrMapDoc* document) { m_pDocument = document; }
    CZyrMapView* GetView() const { return m_pView; }
    const QRect& GetRect() const { return m_rect; }

protected:
    QRect m_rect;
    CZyrMapDoc* m_pDocument = nullptr;
    CZyrMapView* m_pView;
    int m_nOutline = 1;
    // A one-pixel black outline, filled light grey.
    QPen m_pen{Qt::black, 1};
    int m_nFill = 1;
    QBrush m_brush{QColor(192, 192, 192)};
};

// A polyline in map units; the polygon and the ellipse draw other shapes from the same points.
class CZyrDrawPolyline : public CZyrDrawObj
{
public:
    CZyrDrawPolyline(const QRect& rect, CZyrMapView* view);

    int GetHandleCount() const override { return int(m_points.size()); }
    QPoint GetHandle(int n) const override;
    void Draw(QPainter& painter) override;
    void MoveHandleTo(int handle, QPoint point) override;

    // Appends the map point of the pixel unless it is the last point already.
    void AddPoint(QPoint pixel);
    void RemoveLastPoint();
    // The rectangle of the points' pixels; true when it changed.
    bool RecalcRect();
    const std::vector<MapPoint>& GetPoints() const { return m_points; }
    void ClearPoints() { m_points.clear(); }

protected:
    virtual void DrawShape(QPainter& painter, const std::vector<QPoint>& pixels);
    std::vector<MapPoint> m_points;
};

class CZyrDrawPolygon : public CZyrDrawPolyline
{
public:
    CZyrDrawPolygon(const QRect& rect, CZyrMapView* view);

protected:
    void DrawShape(QPainter& painter, const std::vector<QPoint>& pixels) override;
};

// An ellipse with axes along the map axes: the radius along x, the second semi-axis along y.
// Its points are the two corners of its box, radii truncated to whole map units.
class CZyrDrawEllipse : public CZyrDrawPolygon
{
public:
    using CZyrDrawPolygon::CZyrDrawPolygon;

    void MoveHandleTo(int handle, QPoint point) override;
    void SetCentre(QPoint pixel);
    void SetRadiusPoint(QPoint pixel);
    void SetSecondAxisPoint(QPoint pixel);
    bool HasCentre() const { return m_nHasCentre != 0; }
    bool HasRadiusPoint() const { return m_nHasRadius != 0; }
    bool HasSecondAxis() const { return m_nHasSecondAxis != 0; }
    const MapPoint& GetCentre() const { return m_centre; }
    const MapPoint& GetRadiusPoint() const { return m_radiusPoint; }
    const MapPoint& GetSecondAxisPoint() const { return m_secondAxisPoint; }

protected:
    void DrawShape(QPainter& painter, const std::vector<QPoint>& pixels) override;

private:
    void Rebuild();

    MapPoint m_centre;
    MapPoint m_radiusPoint;
    MapPoint m_secondAxisPoint;
    int m_nHasCentre = 0;
    int m_nHasRadius = 0;
    int m_nHasSecondAxis = 0;
};
