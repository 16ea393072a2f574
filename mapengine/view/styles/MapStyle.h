#pragma once

#include "mapengine/layers/MapColour.h"
#include "mapengine/view/styles/MapIconImage.h"

#include <QByteArray>
#include <memory>

class CMapObject;

// How a shape layer looks: its point symbol, colours, widths, dash and fill kinds and which
// parts it draws, with an optional icon beside each point symbol.
class CMapStyle
{
public:
    // Flag bits.
    static constexpr int kDraw = 1;
    static constexpr int kFill = 2;
    static constexpr int kOutline = 4;
    static constexpr int kPoints = 8;
    // The fill kind that fills translucently with no brush.
    static constexpr int kFillTranslucent = 7;

    // The defaults of a shape type; other types change nothing.
    void SetDefaults(int shapeType);
    void SetValue(float pointSize) { m_fPointSize = pointSize; }
    void SetIconImage(const QByteArray& picture, int bodX, int bodY);
    const MapIconImage* GetIconImage() const { return m_pIcon.get(); }
    // The larger of the point size and the icon's size.
    float GetSymbolSize() const;
    // Pixels from a point to its label.
    int GetSymbolRadius() const;
    bool Has(int flag) const { return (m_nFlags & flag) != 0; }
    bool OutlineApplies() const { return Has(kOutline) && m_fLineWidth > 0; }

    int m_nSymbol = 1;
    SMapRgb m_main{0, 0, 0};
    SMapRgb m_blink{255, 255, 255};
    SMapRgb m_outline{0, 0, 0};
    SMapRgb m_point{0, 0, 0};
    float m_fLineWidth = 1.0f;
    float m_fPointSize = 1.0f;
    int m_nDashKind = 0;
    int m_nFillKind = 0;
    int m_nFlags = 0;
    CMapObject* m_pOwner = nullptr;

private:
    std::unique_ptr<MapIconImage> m_pIcon;
};
