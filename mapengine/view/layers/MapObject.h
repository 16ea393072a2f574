#pragma once

#include "mapengine/coordinates/MapRect.h"
#include "mapengine/layers/MapColour.h"
#include "mapengine/layers/MapLabel.h"
#include "mapengine/view/layers/MapHitResult.h"
#include "mapengine/view/styles/MapLabelDrawer.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <deque>
#include <map>

class CMapLayerEntry;
class QPainter;
class QRect;

// The base of every map layer: its file, its labels with their style and font, and the
// operations the map view calls when it adds, draws, queries and removes the layer.
class CMapObject
{
public:
    explicit CMapObject(QString fileName);
    virtual ~CMapObject();
    CMapObject(const CMapObject&) = delete;
    CMapObject& operator=(const CMapObject&) = delete;

    // Drawn with the area layers, under lines and points.
    virtual bool IsArea() const { return true; }
    virtual bool IsInMemory() const { return false; }
    virtual void UpdateLabelOffset() {}
    virtual void DrawImage(QPainter&, const QRect&) {}
    // The labels chosen for the current extent, handed to the drawer.
    virtual void DrawLabels(CMapLabelDrawer& drawer, const QRect& clip);
    virtual void Open() { m_nOpen = 1; }
    virtual void Close() { m_nOpen = 0; }
    // The font's pixel height from the point size at the screen's vertical resolution.
    virtual void CreateLabelFont();
    // A layer of shapes: the view refreshes its extent from the bounds of its data, draws it
    // when the bounds meet the extent and asks its hit test.
    virtual bool IsShapeLayer() const { return false; }
    virtual MapRect GetShapeBounds() const { return {}; }
    virtual void DrawShapes(QPainter&, const QRect&) {}
    // Drawn again over the picture when only the overlay is refreshed.
    virtual bool IsBlinking() const { return false; }
    virtual CMapHitResult HitTest(double x, double y);
    // What the view's default query report says of object index: the label field and its text.
    // Not const: a shapefile layer reads the record's attributes through its buffered table.
    virtual void DescribeObject(int index, QString& field, QString& text);

    CMapLabelName* FindLabelName(const QByteArray& text);
    // Only while no label names are counted: every label is hidden and loses its ordinal.
    void ResetLabels();
    // A copy; an index outside the labels gives a new empty label.
    CMapLabel GetLabel(int i) const;
    void AddLabel(const CMapLabel& label);
    // Counts a label of the text for one label per name.
    void CountLabelName(const QByteArray& text);
    // Label i belongs to a shape just drawn: it is counted under its text and shown, while the
    // label of that text is still to be drawn.
    void MarkLabel(int i);

    const QString& GetFileName() const { return m_strFileName; }
    CMapLayerEntry* GetEntry() const { return m_pEntry; }
    void SetEntry(CMapLayerEntry* entry) { m_pEntry = entry; }
    bool IsOpen() const { return m_nOpen != 0; }
    int GetFontPixelHeight() const { return m_nFontPixelHeight; }
    const QFont& GetLabelFont() const { return m_labelFont; }
    // The style of the way the layer draws its labels: outlined with halo.
    SMapLabelStyle GetLabelStyle() const;
    virtual bool UsesOutlinedLabels() const { return m_nHalo != 0; }

    int m_nQueryable = 1;
    int m_nFixedLabelAngle = 0;
    int m_nOneLabelPerName = 0;
    int m_nLabelsShown = 1;
    int m_nHalo = 0;
    int m_nLabelOffset = 0;
    SMapRgb m_outlineColour{255, 255, 255};
    SMapRgb m_textColour{0, 0, 0};
    int m_nOutlineWidth = 4;
    int m_nFontSize = 10;
    QString m_strFaceName = QStringLiteral("Arial");
    int m_nWeight = 400;
    int m_nCharSet = 238;
    int m_nItalic = 0;
    int m_nStrikeOut = 0;
    int m_nUnderline = 0;

protected:
    std::deque<CMapLabel> m_labels;

private:
    int m_nOpen = 0;
    CMapLayerEntry* m_pEntry = nullptr;
    QString m_strFileName;
    std::map<QByteArray, CMapLabelName> m_labelNames;
    int m_nFontPixelHeight = 0;
    QFont m_labelFont;
};
