/*
 * Keeps a layer's labels and draws them in the layer's style. With one label per name, the choice
 * takes two steps: MarkLabel numbers the labels of the shapes as they are drawn and counts them
 * under their text, then DrawLabels keeps the one in the middle of that count. The counts in
 * m_labelNames link the two steps, so marking must be finished before the labels are drawn.
 */
#include "mapengine/view/layers/MapObject.h"

#include "framework/platform/values/Cp1250.h"
#include "mapengine/view/layers/MapLayerEntry.h"
#include "mapengine/view/mapwindow/ZyrMapView.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <numbers>

namespace {

QColor ToColor(const SMapRgb& rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// a × b / c rounded half away from zero, as the Windows helper does.
int MulDiv(int a, int b, int c)
{
    // The product is formed in double, so it cannot overflow int.
    return int(std::lround(double(a) * b / c));
}

} // namespace

CMapObject::CMapObject(QString fileName) : m_strFileName(std::move(fileName)) {}

CMapObject::~CMapObject() = default;

CMapHitResult CMapObject::HitTest(double, double)
{
    return {};
}

void CMapObject::DescribeObject(int, QString& field, QString& text)
{
    // Both outputs are emptied so that the caller does not report text left from an earlier
    // object.
    field.clear();
    text.clear();
}

CMapLabelName* CMapObject::FindLabelName(const QByteArray& text)
{
    // The pointer stays valid while other names are added, since a std::map does not move its
    // elements.
    const auto found = m_labelNames.find(text);
    return found == m_labelNames.end() ? nullptr : &found->second;
}

void CMapObject::CountLabelName(const QByteArray& text)
{
    CMapLabelName& name = m_labelNames[text];
    name.text = text;
    ++name.nCount;
}

void CMapObject::MarkLabel(int i)
{
    // Labels without text are never counted, so the map of names gets no empty key from here.
    if (i < 0 || i >= int(m_labels.size()) || m_labels[size_t(i)].text.isEmpty())
        return;
    CMapLabel& label = m_labels[size_t(i)];
    // A name already present keeps its count; only a new text gets a fresh entry.
    CMapLabelName& name = m_labelNames.try_emplace(label.text, CMapLabelName{.text = label.text}).first->second;
    // DrawLabels sets nDrawn to 0 once the text is drawn, and from then on its count and ordinals
    // stay as they are.
    if (!name.nDrawn)
        return;
    // Raised before it is stored, so ordinals start at 1 when the count starts at 0.
    label.nOrdinal = ++name.nCount;
    label.nShown = 1;
}

void CMapObject::ResetLabels()
{
    // Ordinals only have meaning against the counts, so they are kept while counts exist.
    if (!m_labelNames.empty())
        return;
    for (CMapLabel& label : m_labels) {
        label.nShown = 0;
        label.nOrdinal = 0;
    }
}

CMapLabel CMapObject::GetLabel(int i) const
{
    if (i < 0 || i >= int(m_labels.size()))
        return CMapLabel();
    return m_labels[size_t(i)];
}

void CMapObject::AddLabel(const CMapLabel& label)
{
    m_labels.push_back(label);
}

void CMapObject::CreateLabelFont()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 10 points at 96 dots per inch give 13.3, so 13 pixels; 96 also stands in when there is no
    // screen.
    m_nFontPixelHeight = MulDiv(m_nFontSize, screen ? int(screen->logicalDotsPerInchY()) : 96, 72);
    m_labelFont = QFont(m_strFaceName);
    // QFont accepts only pixel sizes above 0 and weights from 1 to 1000, hence this limit and the
    // next.
    m_labelFont.setPixelSize(std::max(1, m_nFontPixelHeight));
    m_labelFont.setWeight(QFont::Weight(std::clamp(m_nWeight, 1, 1000)));
    m_labelFont.setItalic(m_nItalic != 0);
    m_labelFont.setUnderline(m_nUnderline != 0);
    m_labelFont.setStrikeOut(m_nStrikeOut != 0);
    // Comes last, so that a layer with its own offset sets it again with the new font in place.
    UpdateLabelOffset();
}

SMapLabelStyle CMapObject::GetLabelStyle() const
{
    SMapLabelStyle style{.font = m_labelFont,
                         .text = ToColor(m_textColour),
                         .outline = ToColor(m_outlineColour),
                         .nOutlineWidth = m_nOutlineWidth,
                         .bHalo = m_nHalo != 0,
                         .bOutlined = UsesOutlinedLabels()};
    // The outlined text knows only bold or regular, and only weight 700 is bold.
    if (style.bOutlined)
        style.font.setWeight(m_nWeight == 700 ? QFont::Bold : QFont::Normal);
    return style;
}

void CMapObject::DrawLabels(CMapLabelDrawer& drawer, const QRect& clip)
{
    if (!m_nLabelsShown || m_labels.empty() || !m_pEntry)
        return;
    const CZyrMapView& view = *m_pEntry->GetView();
    const MapRect& extent = view.GetExtent();
    const SMapLabelStyle style = GetLabelStyle();
    for (CMapLabel& label : m_labels) {
        // Labels not marked as shown, and those at exactly 0, 0, are passed over.
        if (label.text.isEmpty() || !label.nShown || (label.X == 0.0 && label.Y == 0.0))
            continue;
        const int angle = m_nFixedLabelAngle != 0 ? m_nFixedLabelAngle : label.nAngle;
        if (m_nOneLabelPerName) {
            CMapLabelName* name = FindLabelName(label.text);
            if (!name)
                continue;
            // The middle label wins: of 5 marked it is ordinal 3, of 4 also 3, of 1 the first. The
            // others are unmarked, so a later drawing skips them at once.
            if (label.nOrdinal != name->nCount / 2 + 1) {
                label.nShown = 0;
                label.nOrdinal = 0;
                continue;
            }
            name->nDrawn = 0;
        }
        int x = int(std::trunc((label.X - extent.XMin) * view.GetPixelsPerUnitX() + 0.5));
        int y = int(std::trunc((extent.YMax - label.Y) * view.GetPixelsPerUnitY() + 0.5));
        // A halo widens the text on every side, so half the outline is added to the distance:
        // offset −6 with an outline of 4 becomes −8.
        const int offset = m_nLabelOffset - (m_nHalo ? m_nOutlineWidth / 2 : 0);
        if (style.bOutlined) {
            y += offset;
        } else if (offset != 0) {
            if (angle == 0) {
                y += offset;
            } else if (angle == 90) {
                x += offset;
            } else if (angle == -90) {
                x -= offset;
            } else if ((angle >= 1 && angle <= 89) || (angle >= -89 && angle <= -1)) {
                // The offset follows the slant of the text. Angle 30 with offset −10 moves y by −9
                // and x by −5. Angles beyond ±90 get no offset.
                const double a = angle * std::numbers::pi / 180;
                y += int(std::trunc(std::cos(a) * offset + 0.5)) - 1;
                x += int(std::trunc(std::sin(a) * offset + 0.5)) - 1;
            }
        }
        drawer.DrawLabel(style, label, Cp1250::Decode(label.text), QPoint(x, y), angle, clip);
    }
}
