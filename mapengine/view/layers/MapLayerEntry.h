#pragma once

#include "mapengine/coordinates/MapRect.h"

#include <QString>
#include <memory>

class CMapImage;
class CMapObject;
class CZyrMapView;

// The map view's record of one layer: the layer it owns, its extent, whether the user shows it
// and the scale range in which it is drawn.
class CMapLayerEntry
{
public:
    enum EKind
    {
        kRaster = 0,
        kShapes = 1,
        kNothing = 2
    };

    explicit CMapLayerEntry(CZyrMapView* view) : m_pView(view) {}
    ~CMapLayerEntry();
    CMapLayerEntry(const CMapLayerEntry&) = delete;
    CMapLayerEntry& operator=(const CMapLayerEntry&) = delete;

    void Attach(std::unique_ptr<CMapObject> layer);
    void SetScaleRange(int from, int to);
    // Shown for from < scale ≤ to; −1 is no limit.
    void UpdateInScale(int scale);
    bool IsShown() const { return m_nVisible && m_nInScale; }
    CMapImage* GetImage() const;
    // The layer when it is a layer of shapes.
    CMapObject* GetShapeLayer() const;
    CMapObject* GetLayer() const { return m_pLayer.get(); }
    EKind GetKind() const { return m_eKind; }
    CZyrMapView* GetView() const { return m_pView; }
    QString GetName() const { return m_strName; }

    MapRect m_extent;
    int m_nVisible = 0;
    int m_nInScale = 1;
    int m_nScaleFrom = -1;
    int m_nScaleTo = -1;
    QString m_strName;
    QString m_strSecondName;
    double m_dSpareValue = 0.0;

private:
    EKind m_eKind = kNothing;
    std::unique_ptr<CMapObject> m_pLayer;
    CZyrMapView* m_pView;
};
