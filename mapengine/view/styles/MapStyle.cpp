/*
 * Sets a shape layer's default look and works out how much room its symbols take. The icon, once
 * set, counts in both size methods beside the point size, and the larger one wins.
 */
#include "mapengine/view/styles/MapStyle.h"

#include "mapengine/shapefiles/ShpRecord.h"
#include "mapengine/view/layers/MapObject.h"

#include <cmath>

// The symbol code, blink colour, icon and owner keep their values.
void CMapStyle::SetDefaults(int shapeType)
{
    if (!ShpType::IsSupported(shapeType))
        return;
    m_main = {0, 0, 0};
    m_nFlags = 0;
    if (ShpType::IsPoint(shapeType) || ShpType::IsMultiPoint(shapeType)) {
        m_nFlags = kDraw | kPoints;
    } else if (ShpType::IsLine(shapeType)) {
        m_nFlags = kDraw | kOutline;
    } else if (ShpType::IsArea(shapeType)) {
        m_main = {241, 236, 205};
        m_nFlags = kDraw | kFill | kOutline;
    }
    m_nFillKind = 0;
    m_nDashKind = 0;
    m_outline = {0, 0, 0};
    m_point = {0, 0, 0};
    m_fLineWidth = 1.0f;
    m_fPointSize = 2.0f;
}

void CMapStyle::SetIconImage(const QByteArray& picture, int bodX, int bodY)
{
    m_pIcon = std::make_unique<MapIconImage>(picture, bodX, bodY);
}

float CMapStyle::GetSymbolSize() const
{
    return std::max(m_fPointSize, m_pIcon ? float(m_pIcon->GetSize()) : 0.0f);
}

// Point size 9 without an icon gives 5 + 1 = 6 with no owner; with an owner's font size of 12 it
// gives 4 + 5 + 6 + 2 = 17.
int CMapStyle::GetSymbolRadius() const
{
    const int r = std::max(int(std::trunc(m_fPointSize)), m_pIcon ? m_pIcon->GetSize() : 0);
    if (!m_pOwner)
        return (r + 1) / 2 + 1;
    const int f = m_pOwner->m_nFontSize;
    return f / 3 + (r + 1) / 2 + (f + 1) / 2 + 2;
}
