#include "maps/view/mapwindow/QelLayerStyle.h"

#include "framework/platform/values/PseudoNull.h"
#include "mapengine/layers/StylBodu.h"
#include "mapengine/view/layers/MapShpMemory.h"
#include "maps/RsMapAtrib.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

std::unique_ptr<CMapShpMemory> LayerOf(CQelLayerStyle::EKind kind)
{
    std::unique_ptr<CMapShpMemory> layer;
    if (kind == CQelLayerStyle::kQueryLines)
        layer = std::make_unique<CMapShpMemoryLines>();
    else if (kind == CQelLayerStyle::kQueryAreas)
        layer = std::make_unique<CMapShpMemoryPolygons>();
    else
        layer = std::make_unique<CMapShpMemoryPoints>();
    layer->AddObject(0, 0, QStringLiteral("A"), 1, 0, 0);
    layer->AddObject(1, 0, QStringLiteral("A"), 1, 1, 0);
    layer->AddObject(1, 1, QStringLiteral("A"), 1, 1, 0);
    layer->AddPoint(0, 0, QStringLiteral("A"), 1, 0, 0);
    layer->Open();
    return layer;
}

// Each kind of layer takes its own columns of one style: the plain ones for queries and history,
// the position ones for the last positions, with their flags, patterns and label settings.
TEST(QelLayerStyleTest, EachLayerKindTakesItsColumnsOfTheStyle)
{
    CRsMapAtrib style;
    style.m_nKodBarvy = 1;
    style.m_nKodBarvyPozice = 2;
    style.m_nKodBarvyHranice = 3;
    style.m_nKodBarvyHranicePozice = 4 << 8;
    style.m_nRozmerBodu = 5;
    style.m_nRozmerPozice = 6;
    style.m_nRozmerCary = 2;
    style.m_nRozmerCaryPozice = 4;
    style.m_nStylBodu = 1;
    style.m_nStylPozice = 2;
    style.m_nStylUseku = 2;
    style.m_nStylPlochy = 3;
    style.m_strJeNadpis = QStringLiteral("A");

    using K = CQelLayerStyle;
    const SMapRgb black{0, 0, 0};
    const SMapRgb white{255, 255, 255};
    const int defaultSymbol = CMapStyle().m_nSymbol;
    const struct
    {
        K::EKind kind;
        int flags;
        SMapRgb main;
        SMapRgb blink;
        SMapRgb outline;
        SMapRgb point;
        float pointSize;
        float lineWidth;
        int symbol;
        int dash;
        int fill;
        int oneLabelPerName;
        int halo;
    } cases[] = {
        {K::kQueryPoints, 11, {1, 0, 0}, white, black, {3, 0, 0}, 5, 2, int(CStylBodu::GetSymbolId(1)), 0, 0, 0, 1},
        {K::kQueryLines, 5, {1, 0, 0}, white, {3, 0, 0}, {3, 0, 0}, 5, 2, defaultSymbol, 1, 0, 1, 1},
        {K::kQueryAreas, 7, {1, 0, 0}, white, {3, 0, 0}, {3, 0, 0}, 5, 2, defaultSymbol, 1, 1, 0, 1},
        {K::kHistory, 11, {1, 0, 0}, white, black, {3, 0, 0}, 5, 2, int(CStylBodu::GetSymbolId(1)), 0, 0, 0, 0},
        {K::kLastPositions,
         11,
         {2, 0, 0},
         {0, 4, 0},
         black,
         {0, 4, 0},
         6,
         4,
         int(CStylBodu::GetSymbolId(2)),
         0,
         0,
         1,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto layer = LayerOf(c.kind);
        CQelLayerStyle::Apply(*layer, style, c.kind);
        const CMapStyle& s = layer->m_style;
        EXPECT_EQ(s.m_nFlags, c.flags);
        EXPECT_EQ(s.m_main, c.main);
        EXPECT_EQ(s.m_blink, c.blink);
        EXPECT_EQ(s.m_outline, c.outline);
        EXPECT_EQ(s.m_point, c.point);
        EXPECT_EQ(s.m_fPointSize, c.pointSize);
        EXPECT_EQ(s.m_fLineWidth, c.lineWidth);
        EXPECT_EQ(s.m_nSymbol, c.symbol);
        EXPECT_EQ(s.m_nDashKind, c.dash);
        EXPECT_EQ(s.m_nFillKind, c.fill);
        EXPECT_EQ(layer->m_nOneLabelPerName, c.oneLabelPerName);
        EXPECT_EQ(layer->m_nHalo, c.halo);
        EXPECT_EQ(s.GetIconImage(), nullptr) << "a style without an icon picture draws the symbol only";
    }
}

// A NULL column leaves the layer's own setting; the stored line and area codes map to the engine's.
TEST(QelLayerStyleTest, NullColumnsKeepTheDefaultsAndCodesMapToPatterns)
{
    CRsMapAtrib style;
    for (long* column :
         {&style.m_nKodBarvy, &style.m_nKodBarvyHranice, &style.m_nRozmerBodu, &style.m_nRozmerCary, &style.m_nStylBodu,
          &style.m_nStylUseku, &style.m_nStylPlochy, &style.m_nKodBarvyPozice, &style.m_nKodBarvyHranicePozice})
        *column = kPseudoNullLong;
    auto layer = LayerOf(CQelLayerStyle::kQueryAreas);
    const CMapStyle before = CMapStyle();
    layer->m_style.m_main = {9, 9, 9};
    CQelLayerStyle::Apply(*layer, style, CQelLayerStyle::kQueryAreas);
    EXPECT_EQ(layer->m_style.m_main, (SMapRgb{9, 9, 9}));
    EXPECT_EQ(layer->m_style.m_outline, before.m_outline);
    EXPECT_EQ(layer->m_style.m_fPointSize, before.m_fPointSize);
    EXPECT_EQ(layer->m_style.m_fLineWidth, before.m_fLineWidth);
    EXPECT_EQ(layer->m_style.m_nSymbol, before.m_nSymbol);

    const int lines[] = {0, 2, 1, 3, 4};
    for (long code = 0; code < 5; ++code)
        EXPECT_EQ(CQelLayerStyle::LinePattern(code, -1), lines[code]) << code;
    EXPECT_EQ(CQelLayerStyle::LinePattern(5, 6), 6);
    const int fills[] = {0, 7, 2, 1, 3, 4, 8, 11, 5, 9, 10};
    for (long code = 0; code < 11; ++code)
        EXPECT_EQ(CQelLayerStyle::FillPattern(code, -1), fills[code]) << code;
    EXPECT_EQ(CQelLayerStyle::FillPattern(11, 6), 6);
}

} // namespace ZYR_UNITY_ID
} // namespace
