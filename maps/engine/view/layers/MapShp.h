#pragma once

#include "maps/engine/shapefiles/MapShpFile.h"
#include "maps/engine/view/layers/MapObject.h"
#include "maps/engine/view/styles/MapPointSprite.h"
#include "maps/engine/view/styles/MapStyle.h"
#include "maps/engine/view/styles/PointSymbol.h"

#include <QBrush>
#include <QPen>
#include <optional>
#include <vector>

class CMapShpData;
class CZyrMapView;

// The map layer of one shapefile, drawn with its style and asked what lies under a click. The
// in-memory layers derive from it and replace its file reading.
class CMapShp : public CMapObject
{
public:
    CMapShp(const QString& fileName, CMapShpData* shared);
    ~CMapShp() override;

    bool IsArea() const override { return ShpType::IsArea(GetShapeType()); }
    bool IsInMemory() const override { return m_nInMemory != 0; }
    void UpdateLabelOffset() override;
    // Loads the files; the layer stays closed when that throws.
    void Open() override;
    void Close() override;
    bool IsShapeLayer() const override { return true; }
    // The extent widened by the symbol's half size.
    MapRect GetShapeBounds() const override { return GetDrawExtent(); }
    void DrawShapes(QPainter& painter, const QRect& rect) override;
    bool IsBlinking() const override { return m_nBlinking != 0; }
    CMapHitResult HitTest(double x, double y) override;
    // Without a label attribute the text lists every dBase field of the record with its value.
    void DescribeObject(int index, QString& field, QString& text) override;

    virtual void DrawVisible();
    virtual void Load();
    virtual void ReadShape(CMapLabel& label, int i);

    void BuildLabels(const QByteArray& attribute, bool allRecords);
    void ReadShapeRecord(int i, std::vector<std::vector<MapPoint>>& parts) { m_file.ReadShapeRecord(i, parts); }
    bool GetShapeBoundsOf(int i, MapRect& box) { return m_file.GetShapeBounds(i, box); }
    QByteArray GetLabelAttribute() const { return m_file.GetLabelAttribute(); }
    int GetShapeType() const { return m_file.m_nShapeType; }
    int GetRecordCount() const { return m_file.m_nRecordCount; }
    // The attribute table of a layer read from its files.
    CDbf& GetDbf() { return m_file.GetDbf(); }
    // Map units; (0, 0) while the view has no scale.
    std::pair<double, double> GetSymbolHalfSize() const;
    MapRect GetDrawExtent() const;

    CMapStyle m_style;
    int m_nHidden = 0;
    int m_nBlinking = 0;

protected:
    bool IsHiddenPhase() const { return m_nBlinking && m_nHidden; }
    const CZyrMapView* GetView() const;
    QPoint ToPixel(const MapPoint& point) const;
    QPolygon ToPixels(const std::vector<MapPoint>& points) const;
    void DrawPoint(double x, double y);
    // The part's polygon filled by itself with the brush, odd-even; hatches over opaque white.
    void FillPolygon(const QPolygon& polygon, const QBrush& brush);
    void DrawPolyline(const QPolygon& polygon, bool closed);
    void SetPen(std::optional<QPen> pen);
    void SetBrush(std::optional<QBrush> brush);
    void CreateLinePen();
    void CreateFillBrush();

    CMapShpFile m_file;
    int m_nInMemory = 0;
    QPainter* m_pPainter = nullptr;
    std::optional<QPen> m_pen;
    std::optional<QBrush> m_brush;
    SMapSymbolPoint m_symbolPoint;

private:
    void DrawShape(int i);
    void DrawMultiPoint(const CShpRecordView& view);
    bool DrawLine(const CShpRecordView& view);
    void DrawPolygon(const CShpRecordView& view);

    CMapHitResult m_hit;
    // Copies of the symbol stand for drawing it at each point while the painter takes them.
    CMapPointSprite m_sprite;
    bool m_bSprites = false;
    std::vector<int> m_drawnRecords;
    int m_nSecondPass = 0;
    int m_nFirstPass = 0;
};

QColor ToQColor(const SMapRgb& rgb, int alpha = 255);
