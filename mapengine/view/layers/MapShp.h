#pragma once

#include "mapengine/shapefiles/MapShpFile.h"
#include "mapengine/view/layers/MapObject.h"
#include "mapengine/view/styles/MapPointSprite.h"
#include "mapengine/view/styles/MapStyle.h"
#include "mapengine/view/styles/PointSymbol.h"

#include <QBrush>
#include <QPen>
#include <optional>
#include <vector>

class CMapShpData;
class CZyrMapView;

// What one thread paints a layer's shapes with: its painter, the layer's pen and brush, and its
// own copy of the point symbol. A painter counts the references of every pen and brush it is
// handed, and a count that the threads share costs more than the drawing: the pens and brushes
// of a canvas share nothing with another's.
struct SMapShapeCanvas
{
    SMapShapeCanvas();
    // Copies of the pen and brush that share nothing with them.
    void TakeCopies(const std::optional<QPen>& from, const std::optional<QBrush>& with);

    QPainter* pPainter = nullptr;
    std::optional<QPen> pen;
    std::optional<QBrush> brush;
    CMapPointSprite sprite;
    // Whether the symbol's copies land on whole pixels of the painter.
    bool bSprites = false;
    QPen noPen;
    QBrush noBrush;
    QBrush white;
};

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
    // The canvas's own state aside, these only read the layer: the band threads share them.
    void DrawPoint(SMapShapeCanvas& canvas, double x, double y) const;
    // The part's polygon filled by itself with the brush, odd-even; hatches over opaque white.
    void FillPolygon(SMapShapeCanvas& canvas, const QPolygon& polygon, const QBrush& brush) const;
    void DrawPolyline(SMapShapeCanvas& canvas, const QPolygon& polygon, bool closed) const;
    void SetPen(std::optional<QPen> pen);
    void SetBrush(std::optional<QBrush> brush);
    void CreateLinePen();
    void CreateFillBrush();

    CMapShpFile m_file;
    int m_nInMemory = 0;
    // The canvas of the layer's own thread.
    SMapShapeCanvas m_canvas;

private:
    // A cased line draws the casing and then the inner line over exactly the same records.
    bool IsCased() const;
    void DrawShape(int i);
    // Whether the record counts as drawn: of the layer's type and, for a line, near the view.
    bool PaintShape(SMapShapeCanvas& canvas, QByteArrayView record) const;
    void DrawMultiPoint(SMapShapeCanvas& canvas, const CShpRecordView& view) const;
    bool DrawLine(SMapShapeCanvas& canvas, const CShpRecordView& view) const;
    void DrawPolygon(SMapShapeCanvas& canvas, const CShpRecordView& view) const;
    // Paints the visible records a band of the picture at a time, one thread a band, when the
    // painter allows it; false when it does not, and nothing was painted.
    bool DrawVisibleInBands(QPainter& painter);
    // How far beyond its box a record's drawing may reach, in pixels.
    int GetDrawingReach();

    CMapHitResult m_hit;
    std::vector<int> m_drawnRecords;
    int m_nSecondPass = 0;
    int m_nFirstPass = 0;
};

QColor ToQColor(const SMapRgb& rgb, int alpha = 255);
