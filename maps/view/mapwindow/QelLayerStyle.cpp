/*
 * Turns a stored map style into the drawing settings of a shape layer. Apply first looks up the
 * rule for the layer kind, which tells which columns count and which settings are left alone. It
 * then copies colours, sizes, symbols and patterns, skipping unset columns, and handles labels and
 * their font last. The small setters hold the skip rule, and the pattern functions translate
 * stored codes through tables.
 */
#include "maps/view/mapwindow/QelLayerStyle.h"

#include "framework/platform/values/PseudoNull.h"
#include "mapengine/layers/StylBodu.h"
#include "mapengine/shapefiles/ShpRecord.h"
#include "mapengine/view/layers/MapShpMemory.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapObr.h"

#include <iterator>

namespace {

// What one kind of layer takes from the style.
struct SKindRule
{
    // The defaults describe a layer that takes little: RuleOf names just the settings that differ
    // for a kind, so a field added here needs a default that suits the kinds that do not mention
    // it.
    bool positionColumns = false; // the *Pozice columns in place of the plain ones
    bool lineColour = false;
    bool alternateFill = false;
    int flags = -1; // -1: the layer keeps its flags
    bool symbol = false;
    bool icon = false;
    bool linePattern = false;
    bool fillPattern = false;
    bool labels = true;
    // Copied to the layer as it stands, -1 included, for kinds other than a base file. A base file
    // takes the setting from the style instead.
    int oneLabelPerName = -1; // -1: not set
    bool halo = false;
};

// Shared by the point-like kinds and by base files whose shapes are points.
constexpr int kPointFlags = CMapStyle::kDraw | CMapStyle::kFill | CMapStyle::kPoints;

SKindRule RuleOf(CQelLayerStyle::EKind kind)
{
    switch (kind) {
    case CQelLayerStyle::kBaseFile:
        return {.lineColour = true, .symbol = true, .icon = true, .linePattern = true, .fillPattern = true};
    case CQelLayerStyle::kQueryPoints:
        return {.flags = kPointFlags, .symbol = true, .icon = true, .oneLabelPerName = 0, .halo = true};
    case CQelLayerStyle::kQueryLines:
        return {.lineColour = true,
                .flags = CMapStyle::kDraw | CMapStyle::kOutline,
                .linePattern = true,
                .oneLabelPerName = 1,
                .halo = true};
    case CQelLayerStyle::kQueryAreas:
        return {.lineColour = true,
                .flags = CMapStyle::kDraw | CMapStyle::kFill | CMapStyle::kOutline,
                .linePattern = true,
                .fillPattern = true,
                .oneLabelPerName = 0,
                .halo = true};
    case CQelLayerStyle::kHistory:
        return {.flags = kPointFlags, .symbol = true, .labels = false};
    case CQelLayerStyle::kLastPositions:
        // Leaves the switch for the return below, so a value outside the enumeration would get the
        // rule of the last positions as well.
        break;
    }
    return {.positionColumns = true,
            .alternateFill = true,
            .flags = kPointFlags,
            .symbol = true,
            .oneLabelPerName = 1,
            .halo = true};
}

bool IsSet(long value)
{
    return value != kPseudoNullLong;
}

void SetColour(SMapRgb& target, long value)
{
    // The lowest byte is red, then green, then blue. For example 33023 is 0x0080FF: red 255, green
    // 128, blue 0. An unset value leaves the target colour as it was.
    if (IsSet(value))
        target = {.red = static_cast<unsigned char>(value & 0xFF),
                  .green = static_cast<unsigned char>((value >> 8) & 0xFF),
                  .blue = static_cast<unsigned char>((value >> 16) & 0xFF)};
}

void SetInt(int& target, long value)
{
    // Zero is a real value here and is copied; only the pseudo-null is skipped.
    if (IsSet(value))
        target = int(value);
}

bool IsPointShapeType(int shapeType)
{
    return ShpType::IsPoint(shapeType) || ShpType::IsMultiPoint(shapeType);
}

void ApplyFont(CMapObject& layer, const CRsMapAtrib& style)
{
    SetColour(layer.m_textColour, style.m_nFontKodBarvy);
    // For text the empty string plays the part of the unset value, so the layer keeps its face
    // name.
    if (!style.m_strFontFaceName.isEmpty())
        layer.m_strFaceName = style.m_strFontFaceName;
    SetInt(layer.m_nFontSize, style.m_nFontSize);
    SetInt(layer.m_nWeight, style.m_nFontWeight);
    SetInt(layer.m_nCharSet, style.m_nFontCharSet);
    SetInt(layer.m_nItalic, style.m_nFontItalic);
    SetInt(layer.m_nStrikeOut, style.m_nFontStrikeOut);
    SetInt(layer.m_nUnderline, style.m_nFontUnderline);
    // Has to come last, because the font is built from the fields set above.
    layer.CreateLabelFont();
}

} // namespace

CQelLayerStyle::EKind CQelLayerStyle::ForQueryKind(long mapObjKind)
{
    // Any value other than 0 and 1 counts as areas.
    return mapObjKind == 0 ? kQueryPoints : mapObjKind == 1 ? kQueryLines : kQueryAreas;
}

int CQelLayerStyle::LinePattern(long stylUseku, int current)
{
    // The stored code is the index. Codes 1 and 2 swap places: 1 gives 2 and 2 gives 1. Code 5 is
    // past the table and returns current.
    static constexpr int patterns[] = {0, 2, 1, 3, 4};
    return stylUseku >= 0 && stylUseku < long(std::size(patterns)) ? patterns[stylUseku] : current;
}

int CQelLayerStyle::FillPattern(long stylPlochy, int current)
{
    // Same scheme with eleven entries: code 1 gives 7, code 7 gives 11, and 11 or a negative code
    // returns current.
    static constexpr int patterns[] = {0, 7, 2, 1, 3, 4, 8, 11, 5, 9, 10};
    return stylPlochy >= 0 && stylPlochy < long(std::size(patterns)) ? patterns[stylPlochy] : current;
}

void CQelLayerStyle::Apply(CMapShp& layer, const CRsMapAtrib& style, EKind kind, const QString& labelField)
{
    const SKindRule rule = RuleOf(kind);
    CMapStyle& target = layer.m_style;
    const bool position = rule.positionColumns;
    // For the last positions the position columns replace the plain ones throughout; an unset
    // position column does not fall back to its plain partner.
    SetColour(target.m_point, position ? style.m_nKodBarvyHranicePozice : style.m_nKodBarvyHranice);
    const long pointSize = position ? style.m_nRozmerPozice : style.m_nRozmerBodu;
    if (IsSet(pointSize))
        target.SetValue(float(pointSize));
    if (rule.lineColour) {
        // A base file draws points in the main colour, lines and area borders in the border colour.
        const int shapeType = layer.GetShapeType();
        const bool border = kind != kBaseFile || ShpType::IsLine(shapeType) || ShpType::IsArea(shapeType);
        SetColour(target.m_outline, border ? style.m_nKodBarvyHranice : style.m_nKodBarvy);
    }
    const long lineWidth = position ? style.m_nRozmerCaryPozice : style.m_nRozmerCary;
    if (IsSet(lineWidth))
        target.m_fLineWidth = float(lineWidth);
    SetColour(target.m_main, position ? style.m_nKodBarvyPozice : style.m_nKodBarvy);
    // The blink colour comes from the same column as the point colour set above, while the main
    // colour has its own.
    if (rule.alternateFill)
        SetColour(target.m_blink, style.m_nKodBarvyHranicePozice);
    // A base file has no flags in its rule because they depend on the shapes in the file: points
    // get the point flags, lines and areas keep what the layer has.
    if (rule.flags >= 0)
        target.m_nFlags = rule.flags;
    else if (kind == kBaseFile && IsPointShapeType(layer.GetShapeType()))
        target.m_nFlags = kPointFlags;
    const long pointStyle = position ? style.m_nStylPozice : style.m_nStylBodu;
    if (rule.symbol && IsSet(pointStyle))
        target.m_nSymbol = int(CStylBodu::GetSymbolId(pointStyle));
    // Needs both the joined picture record and some data in it; an empty picture leaves the symbol
    // chosen above in effect.
    if (rule.icon && style.m_pMapObr && style.m_pMapObr->m_DataMapObr.GetLength() > 0) {
        const CRsMapObr& icon = *style.m_pMapObr;
        target.SetIconImage(icon.m_DataMapObr.GetData(), int(icon.m_nBodX), int(icon.m_nBodY));
    }
    if (rule.linePattern && IsSet(style.m_nStylUseku))
        target.m_nDashKind = LinePattern(style.m_nStylUseku, target.m_nDashKind);
    if (rule.fillPattern && IsSet(style.m_nStylPlochy))
        target.m_nFillKind = FillPattern(style.m_nStylPlochy, target.m_nFillKind);

    // Any value but A, an empty one included, means no labels. The return also skips halo and
    // font, which serve the labels alone.
    if (!rule.labels || style.m_strJeNadpis != QLatin1String("A"))
        return;
    if (kind == kBaseFile) {
        // Without an attribute name there is nothing to label a shapefile by, so its font settings
        // stay as they are too.
        if (labelField.isEmpty())
            return;
        // The same answer is used twice, when the labels are built and again as the layer's own
        // setting, so that the two agree.
        const bool unique = style.m_strJeNadpisUniq == QLatin1String("A");
        layer.BuildLabels(labelField.toLatin1(), unique);
        layer.m_nOneLabelPerName = unique ? 1 : 0;
    } else {
        // Only in-memory layers build their labels here; another layer type still gets the halo,
        // the label rule and the font.
        if (auto* memory = dynamic_cast<CMapShpMemory*>(&layer))
            memory->BuildLabels();
        layer.m_nHalo = rule.halo ? 1 : 0;
        layer.m_nOneLabelPerName = rule.oneLabelPerName;
    }
    ApplyFont(layer, style);
}
