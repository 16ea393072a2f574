/*
 * Owns one layer, settles its kind when it is attached and answers later questions by that kind,
 * while the scale limits decide whether it is in range.
 */
#include "mapengine/view/layers/MapLayerEntry.h"

#include "mapengine/view/layers/MapImage.h"

// Defined here because the layer's type must be complete to be deleted, and the header only
// declares it.
CMapLayerEntry::~CMapLayerEntry() = default;

void CMapLayerEntry::Attach(std::unique_ptr<CMapObject> layer)
{
    m_pLayer = std::move(layer);
    if (!m_pLayer) {
        m_eKind = kNothing;
        return;
    }
    // GetImage casts without a check on the strength of this test.
    m_eKind = dynamic_cast<CMapImage*>(m_pLayer.get()) ? kRaster : m_pLayer->IsShapeLayer() ? kShapes : kNothing;
    m_pLayer->SetEntry(this);
}

void CMapLayerEntry::SetScaleRange(int from, int to)
{
    m_nScaleFrom = from;
    m_nScaleTo = to;
}

void CMapLayerEntry::UpdateInScale(int scale)
{
    // With limits 1000 and 5000, scale 1000 is out, 1001 and 5000 are in, and 5001 is out.
    m_nInScale = 1;
    if (m_nScaleFrom >= 0 && scale <= m_nScaleFrom)
        m_nInScale = 0;
    if (m_nScaleTo >= 0 && scale > m_nScaleTo)
        m_nInScale = 0;
}

CMapImage* CMapLayerEntry::GetImage() const
{
    return m_eKind == kRaster ? static_cast<CMapImage*>(m_pLayer.get()) : nullptr;
}

CMapObject* CMapLayerEntry::GetShapeLayer() const
{
    return m_eKind == kShapes ? m_pLayer.get() : nullptr;
}
