/*
 * Loads a shapefile, draws its records in the layer's style and tells which record lies at a
 * point. Loading comes first, because the style defaults depend on the shape type. DrawShapes sets
 * the pen, brush and painter as members, DrawVisible picks the records in view, and DrawShape
 * passes each one to the routine for its kind. Those routines rely on the members, which
 * DrawShapes clears before it returns. Culling and hit testing use map units, drawing uses device
 * pixels, and the view's units per pixel link the two.
 */
#include "maps/engine/view/layers/MapShp.h"

#include "framework/platform/Cp1250.h"
#include "maps/engine/layers/MapException.h"
#include "maps/engine/view/layers/MapLayerEntry.h"
#include "maps/engine/view/mapwindow/ZyrMapView.h"

#include <QImage>
#include <QPainter>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The 4 × 4 cells of the textured fills, top row first, 1 black.
QImage PatternCell(const char* const rows[4])
{
    QImage cell(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            cell.setPixel(x, y, rows[y][x] == '1' ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return cell;
}

// Makes a texture brush that repeats a 4 × 4 cell; kinds 5 and 10 have their own cell and any
// other value gets the dark one. The cells are opaque black and white, so the layer's colour plays
// no part.
QBrush PatternBrush(int fillKind)
{
    static const char* const kSparse[4] = {"1000", "0000", "0010", "0000"};
    static const char* const kDense[4] = {"1001", "0110", "0110", "1001"};
    static const char* const kDark[4] = {"1010", "0100", "1010", "0001"};
    return QBrush(PatternCell(fillKind == 5 ? kSparse : fillKind == 10 ? kDense : kDark));
}

// Boxes that only share an edge count as touching: one ending at x 10 meets an extent starting at
// x 10.
bool Touches(const MapRect& box, const MapRect& extent)
{
    return box.XMin <= extent.XMax && box.XMax >= extent.XMin && box.YMin <= extent.YMax && box.YMax >= extent.YMin;
}

} // namespace

QColor ToQColor(const SMapRgb& rgb, int alpha)
{
    return QColor(rgb.red, rgb.green, rgb.blue, alpha);
}

CMapShp::CMapShp(const QString& fileName, CMapShpData* shared) : CMapObject(fileName), m_file(fileName, shared)
{
    m_style.m_pOwner = this;
}

CMapShp::~CMapShp()
{
    CMapShp::Close();
}

// Null while the layer has no entry. ToPixel and the routines that draw one record use the result
// unchecked, so they need a layer that stands in a view.
const CZyrMapView* CMapShp::GetView() const
{
    return GetEntry() ? GetEntry()->GetView() : nullptr;
}

void CMapShp::UpdateLabelOffset()
{
    if (ShpType::IsPoint(GetShapeType()) || ShpType::IsMultiPoint(GetShapeType()))
        m_nLabelOffset = -m_style.GetSymbolRadius();
}

void CMapShp::Open()
{
    Load();
    CMapObject::Open();
}

void CMapShp::Load()
{
    try {
        m_file.OpenFiles();
    } catch (const CMapException&) {
        // A file that is missing or does not open keeps the view from drawing the layer.
        if (GetEntry())
            GetEntry()->m_nVisible = 0;
        throw;
    }
    m_file.ReadTables();
    // An unsupported type is turned away before style defaults and shape data are built on it.
    // This throw, unlike the one above, leaves the entry's visibility alone.
    if (!ShpType::IsSupported(GetShapeType()))
        throw CMapException(QStringLiteral("Soubor '") + GetFileName() +
                            QStringLiteral("' obsahuje nepodporovaný typ SHP souboru !"));
    m_style.SetDefaults(GetShapeType());
    m_file.LoadShapeData();
}

void CMapShp::Close()
{
    m_file.Close();
    SetPen(std::nullopt);
    SetBrush(std::nullopt);
    CMapObject::Close();
}

void CMapShp::ReadShape(CMapLabel& label, int i)
{
    m_file.ReadShape(label, i);
}

void CMapShp::BuildLabels(const QByteArray& attribute, bool allRecords)
{
    UpdateLabelOffset();
    std::deque<CMapLabel> labels;
    m_file.BuildLabels(attribute, allRecords, labels);
    for (CMapLabel& label : labels)
        AddLabel(label);
}

// With a label attribute set, gives its name and the record's label; otherwise field stays empty
// and text lists the whole record. Fields A and B holding x and y give two line breaks, A: 'x', a
// break, B: 'y' and two more breaks.
void CMapShp::DescribeObject(int index, QString& field, QString& text)
{
    field = QString::fromLatin1(GetLabelAttribute());
    if (!field.isEmpty()) {
        text = GetLabel(index).text.isEmpty() ? QString() : Cp1250::Decode(GetLabel(index).text);
        return;
    }
    text = u"\n\n"_s;
    CDbf& dbf = GetDbf();
    for (int i = 0; i < dbf.GetFieldCount(); ++i) {
        QByteArray name;
        dbf.GetFieldInfo(i, &name);
        text += QString::fromLatin1(name) + u": '"_s + Cp1250::Decode(dbf.GetFieldText(index, i)) + u"'\n"_s;
    }
    text += u'\n';
}

// Half the symbol in whole pixels plus one spare pixel, turned into map units. Size 7 gives 7 *
// 0.5 + 0.5 = 4, so n is 5, and at 2 units per pixel the result is 10.
std::pair<double, double> CMapShp::GetSymbolHalfSize() const
{
    const CZyrMapView* view = GetView();
    if (!view || view->GetUnitsPerPixelX() == 0.0 || view->GetUnitsPerPixelY() == 0.0)
        return {0.0, 0.0};
    const int n = int(std::trunc(m_style.GetSymbolSize() * 0.5 + 0.5)) + 1;
    return {n * view->GetUnitsPerPixelX(), n * view->GetUnitsPerPixelY()};
}

MapRect CMapShp::GetDrawExtent() const
{
    MapRect extent = m_file.GetExtentRect();
    const auto [hx, hy] = GetSymbolHalfSize();
    if (hx != 0.0 && hy != 0.0)
        extent.Set(extent.XMin - hx, extent.XMax + hx, extent.YMin - hy, extent.YMax + hy);
    return extent;
}

QPoint CMapShp::ToPixel(const MapPoint& point) const
{
    return GetView()->MapToDevice(point);
}

QPolygon CMapShp::ToPixels(const std::vector<MapPoint>& points) const
{
    QPolygon polygon;
    polygon.reserve(qsizetype(points.size()));
    for (const MapPoint& point : points)
        polygon << ToPixel(point);
    return polygon;
}

// An empty pen means that nothing is outlined, which DrawPolyline checks. Each pen set here gets
// round caps and joins, so thick lines bend without spikes.
void CMapShp::SetPen(std::optional<QPen> pen)
{
    if (pen) {
        pen->setCapStyle(Qt::RoundCap);
        pen->setJoinStyle(Qt::RoundJoin);
    }
    m_pen = std::move(pen);
}

void CMapShp::SetBrush(std::optional<QBrush> brush)
{
    m_brush = std::move(brush);
}

void CMapShp::CreateLinePen()
{
    const CMapStyle& s = m_style;
    const int width = int(std::trunc(s.m_fLineWidth));
    SMapRgb colour = s.m_outline;
    if (ShpType::IsLine(GetShapeType()) && !(s.m_outline == s.m_main) && (width < 3 || s.m_nDashKind != 0))
        colour = s.m_main;
    QPen pen(ToQColor(colour), width);
    static constexpr Qt::PenStyle kDashes[] = {Qt::SolidLine, Qt::DotLine, Qt::DashLine, Qt::DashDotLine,
                                               Qt::DashDotDotLine};
    // Kinds 1 to 4 index the table; any other value draws solid.
    pen.setStyle(s.m_nDashKind >= 1 && s.m_nDashKind <= 4 ? kDashes[s.m_nDashKind] : Qt::SolidLine);
    SetPen(pen);
}

void CMapShp::CreateFillBrush()
{
    const QColor main = ToQColor(m_style.m_main);
    switch (m_style.m_nFillKind) {
    case 1:
        SetBrush(QBrush(main, Qt::VerPattern));
        break;
    case 2:
        SetBrush(QBrush(main, Qt::HorPattern));
        break;
    case 3:
        SetBrush(QBrush(main, Qt::FDiagPattern));
        break;
    case 4:
        SetBrush(QBrush(main, Qt::BDiagPattern));
        break;
    case 5:
    case 9:
    case 10:
        SetBrush(PatternBrush(m_style.m_nFillKind));
        break;
    // DrawPolygon makes its own translucent brush for this kind, so none is kept.
    case CMapStyle::kFillTranslucent:
        SetBrush(std::nullopt);
        break;
    case 8:
        SetBrush(QBrush(main, Qt::CrossPattern));
        break;
    case 11:
        SetBrush(QBrush(main, Qt::DiagCrossPattern));
        break;
    default:
        SetBrush(QBrush(main));
        break;
    }
}

void CMapShp::DrawShapes(QPainter& painter, const QRect&)
{
    const CZyrMapView* view = GetView();
    // Leaves before any file access or label reset when nothing of the layer can show.
    if (!view || !Touches(GetDrawExtent(), view->GetExtent()))
        return;
    if (!m_nInMemory) {
        m_file.ReadIndex();
        m_file.RewindMain();
    }
    if (m_nOneLabelPerName)
        ResetLabels();
    m_pPainter = &painter;
    SetPen(std::nullopt);
    SetBrush(std::nullopt);
    const CMapStyle& s = m_style;
    const int type = GetShapeType();
    const bool hidden = IsHiddenPhase();
    if (ShpType::IsPoint(type) || ShpType::IsMultiPoint(type)) {
        // In the hidden phase of blinking the outline takes the main colour and the fill the blink
        // colour. Lines and areas are drawn alike in both phases.
        SetPen(QPen(ToQColor(hidden ? s.m_main : s.m_point), int(std::trunc(s.m_fLineWidth))));
        if (s.Has(CMapStyle::kFill))
            SetBrush(QBrush(ToQColor(hidden ? s.m_blink : s.m_main)));
    } else if (ShpType::IsLine(type)) {
        if (s.OutlineApplies())
            CreateLinePen();
    } else if (ShpType::IsArea(type)) {
        if (s.Has(CMapStyle::kFill))
            CreateFillBrush();
        if (s.OutlineApplies())
            CreateLinePen();
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Integer pixel points stand on pixel centres.
    painter.translate(0.5, 0.5);
    m_sprite.Reset();
    m_bSprites = CMapPointSprite::Fits(painter);
    const int width = int(std::trunc(s.m_fLineWidth));
    if (ShpType::IsLine(type) && s.OutlineApplies() && !(s.m_outline == s.m_main) && width > 2 && s.m_nDashKind == 0) {
        // The casing first, then the inner line over exactly the same records.
        m_nFirstPass = 1;
        DrawVisible();
        m_nFirstPass = 0;
        m_pen->setWidth(width - 2);
        m_pen->setColor(ToQColor(s.m_main));
        m_nSecondPass = 1;
        DrawVisible();
        m_nSecondPass = 0;
    } else {
        DrawVisible();
    }
    painter.restore();
    SetPen(std::nullopt);
    SetBrush(std::nullopt);
    m_pPainter = nullptr;
}

void CMapShp::DrawVisible()
{
    if (!m_style.Has(CMapStyle::kDraw))
        return;
    if (m_nSecondPass) {
        for (const int i : m_drawnRecords)
            DrawShape(i);
        return;
    }
    const CZyrMapView& view = *GetView();
    const std::vector<int> visible = m_file.SelectVisible(view.GetExtent(), view.GetUnitsPerPixelX(),
                                                          view.GetUnitsPerPixelY(), m_style.m_fPointSize);
    // Only the first pass starts a new list; a plain drawing neither clears nor fills it.
    if (m_nFirstPass)
        m_drawnRecords.clear();
    for (const int i : visible)
        DrawShape(i);
}

void CMapShp::DrawShape(int i)
{
    const CShpRecordView view(m_file.ReadRecord(i));
    const int type = GetShapeType();
    // A record may carry another type than the file, such as the null shape the format allows, and
    // is then passed over.
    if (view.GetType() != type || !m_style.Has(CMapStyle::kDraw))
        return;
    bool drawn = true;
    if (ShpType::IsPoint(type)) {
        if (m_style.Has(CMapStyle::kPoints)) {
            const MapPoint p = view.GetPoint(0);
            DrawPoint(p.x, p.y);
        }
    } else if (ShpType::IsMultiPoint(type)) {
        DrawMultiPoint(view);
    } else if (ShpType::IsLine(type)) {
        drawn = DrawLine(view);
    } else if (ShpType::IsArea(type)) {
        DrawPolygon(view);
    }
    // Only DrawLine reports that it drew nothing. Such lines are neither marked for labels nor
    // remembered for the second pass, while points and areas count as drawn even when they lie out
    // of view.
    if (!drawn)
        return;
    if (m_nOneLabelPerName)
        MarkLabel(i);
    if (m_nFirstPass)
        m_drawnRecords.push_back(i);
}

void CMapShp::DrawPoint(double x, double y)
{
    const auto [hx, hy] = GetSymbolHalfSize();
    const MapRect& e = GetView()->GetExtent();
    // The test includes the symbol's half size, so a symbol centred just outside the extent is
    // still drawn when its edge reaches in.
    if (x - hx > e.XMax || x + hx < e.XMin || y - hy > e.YMax || y + hy < e.YMin)
        return;
    const QPoint pixel = ToPixel({x, y});
    const QPen* pen = m_pen ? &*m_pen : nullptr;
    const QBrush* brush = m_brush ? &*m_brush : nullptr;
    const auto code = unsigned(m_style.m_nSymbol);
    const int size = int(std::trunc(m_style.m_fPointSize));
    if (m_bSprites) {
        m_sprite.Prepare(pen, brush, m_style, m_style.m_point, code, size);
        m_sprite.Draw(*m_pPainter, pixel);
        return;
    }
    m_symbolPoint = {.x = pixel.x(), .y = pixel.y(), .colour = m_style.m_point};
    DrawPointSymbol(*m_pPainter, m_symbolPoint, pen, brush, &m_style, code, size, true);
}

void CMapShp::DrawMultiPoint(const CShpRecordView& view)
{
    if (!m_style.Has(CMapStyle::kPoints))
        return;
    const auto [hx, hy] = GetSymbolHalfSize();
    const MapRect box = view.GetBox();
    if (!Touches({box.XMin - hx, box.XMax + hx, box.YMin - hy, box.YMax + hy}, GetView()->GetExtent()))
        return;
    for (int k = 0; k < view.GetPointCount(); ++k) {
        const MapPoint p = view.GetPoint(k);
        DrawPoint(p.x, p.y);
    }
}

void CMapShp::DrawPolyline(const QPolygon& polygon, bool closed)
{
    if (!m_pen)
        return;
    m_pPainter->setPen(*m_pen);
    // FillPolygon leaves its brush on the painter, and drawPolygon would fill with it again over
    // the finished area.
    m_pPainter->setBrush(Qt::NoBrush);
    if (closed)
        m_pPainter->drawPolygon(polygon);
    else
        m_pPainter->drawPolyline(polygon);
}

void CMapShp::FillPolygon(const QPolygon& polygon, const QBrush& brush)
{
    m_pPainter->setPen(Qt::NoPen);
    // Qt by default leaves the gaps of its hatch patterns transparent, so a white polygon goes
    // underneath first. The test relies on the hatch styles standing together in Qt's enumeration;
    // solid and texture brushes skip it.
    if (brush.style() >= Qt::HorPattern && brush.style() <= Qt::DiagCrossPattern) {
        m_pPainter->setBrush(Qt::white);
        m_pPainter->drawPolygon(polygon, Qt::OddEvenFill);
    }
    m_pPainter->setBrush(brush);
    m_pPainter->drawPolygon(polygon, Qt::OddEvenFill);
}

bool CMapShp::DrawLine(const CShpRecordView& view)
{
    const CZyrMapView& v = *GetView();
    const MapRect& e = v.GetExtent();
    // A margin of 50 pixels, 100 map units at 2 units per pixel, lets a thick line show when its
    // path runs just outside the view.
    const double mx = 50 * v.GetUnitsPerPixelX();
    const double my = 50 * v.GetUnitsPerPixelY();
    if (!Touches(view.GetBox(), {e.XMin - mx, e.XMax + mx, e.YMin - my, e.YMax + my}))
        return false;
    if (m_style.OutlineApplies()) {
        std::vector<std::pair<int, int>> chains = view.GetParts();
        // A record without parts is drawn as a single chain of all its points.
        if (view.GetPartCount() == 0)
            chains = {{0, view.GetPointCount()}};
        const int passes = m_style.m_nDashKind == 5 ? 2 : m_style.m_nDashKind == 6 ? 3 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            for (const auto& [begin, end] : chains) {
                QPolygon polygon;
                for (int k = begin; k < end; ++k)
                    polygon << ToPixel(view.GetPoint(k));
                DrawPolyline(polygon, false);
            }
        }
    }
    if (m_style.Has(CMapStyle::kPoints))
        for (int k = 0; k < view.GetPointCount(); ++k)
            DrawPoint(view.GetPoint(k).x, view.GetPoint(k).y);
    return true;
}

void CMapShp::DrawPolygon(const CShpRecordView& view)
{
    if (!Touches(view.GetBox(), GetView()->GetExtent()))
        return;
    const CMapStyle& s = m_style;
    if (s.Has(CMapStyle::kFill) || s.OutlineApplies()) {
        // Each part is filled and outlined alone, so the odd-even rule works within one ring and
        // not between rings.
        for (const auto& [begin, end] : view.GetParts()) {
            QPolygon polygon;
            for (int k = begin; k < end; ++k)
                polygon << ToPixel(view.GetPoint(k));
            if (s.Has(CMapStyle::kFill) && s.m_nFillKind != CMapStyle::kFillTranslucent) {
                if (m_brush)
                    FillPolygon(polygon, *m_brush);
                DrawPolyline(polygon, true);
            } else {
                // Alpha 85 of 255 lets two thirds of the background through. Areas with an outline
                // but no fill flag also come here.
                FillPolygon(polygon, QBrush(ToQColor(s.m_main, 85)));
                // The outline is left out only when the fill is translucent and both colours
                // match. An open polyline is enough, as shapefile rings repeat their first vertex
                // at the end.
                if (!(s.m_nFillKind == CMapStyle::kFillTranslucent && s.m_outline == s.m_main))
                    DrawPolyline(polygon, false);
            }
        }
    }
    if (s.Has(CMapStyle::kPoints))
        for (int k = 0; k < view.GetPointCount(); ++k)
            DrawPoint(view.GetPoint(k).x, view.GetPoint(k).y);
}

CMapHitResult CMapShp::HitTest(double x, double y)
{
    // Cleared first, so that a miss or an early return does not yield the previous hit.
    m_hit = CMapHitResult();
    const CZyrMapView* view = GetView();
    if (!m_nQueryable || !view)
        return m_hit;
    const int type = GetShapeType();
    double hx = 0.0;
    double hy = 0.0;
    if (ShpType::IsPoint(type) || ShpType::IsMultiPoint(type)) {
        std::tie(hx, hy) = GetSymbolHalfSize();
    } else if (ShpType::IsLine(type)) {
        const int w = std::max(3, int(std::trunc(m_style.m_fLineWidth)));
        hx = w * view->GetUnitsPerPixelX() * 0.5;
        hy = w * view->GetUnitsPerPixelY() * 0.5;
    }
    const int hit = m_file.HitTestRecords(x, y, hx, hy, std::hypot(hx, hy));
    if (hit >= 0)
        m_hit = {.nIndex = hit, .nSecond = -1, .pLayer = this};
    return m_hit;
}
