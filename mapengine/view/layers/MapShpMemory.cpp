#include "mapengine/view/layers/MapShpMemory.h"

#include "mapengine/view/mapwindow/ZyrMapView.h"

#include <QPainter>
#include <cmath>

CMapShpMemory::CMapShpMemory() : CMapShp(QString(), nullptr)
{
    m_nInMemory = 1;
}

void CMapShpMemory::SetLoaded(int shapeType, const MapRect& extent)
{
    m_file.m_nShapeType = shapeType;
    m_file.m_extent[0] = extent.XMin;
    m_file.m_extent[1] = extent.YMin;
    m_file.m_extent[2] = extent.XMax;
    m_file.m_extent[3] = extent.YMax;
}

void CMapShpMemoryPoints::Load()
{
    SetLoaded(1, m_objects.ComputePointExtent());
}

void CMapShpMemoryPoints::DrawVisible()
{
    if (!m_style.Has(CMapStyle::kPoints))
        return;
    const std::optional<QPen> pen = m_canvas.pen;
    const std::optional<QBrush> brush = m_canvas.brush;
    for (int i = 0; i < m_objects.GetPointCount(); ++i) {
        // In the hidden phase only the blinking points change their colours.
        if (IsHiddenPhase() && !m_objects.IsBlinking(i)) {
            SetPen(QPen(ToQColor(m_style.m_point), 1));
            SetBrush(m_style.Has(CMapStyle::kFill) ? std::optional<QBrush>(QBrush(ToQColor(m_style.m_main)))
                                                   : std::nullopt);
        } else {
            SetPen(pen);
            SetBrush(brush);
        }
        DrawPoint(m_canvas, m_objects.GetPoint(i).x, m_objects.GetPoint(i).y);
        if (m_nOneLabelPerName)
            MarkLabel(i);
    }
    SetPen(pen);
    SetBrush(brush);
}

CMapHitResult CMapShpMemoryPoints::HitTest(double x, double y)
{
    if (!m_nQueryable)
        return {};
    const auto [hx, hy] = GetSymbolHalfSize();
    const int hit = m_objects.HitTestPoints(x, y, hx, hy);
    return hit < 0 ? CMapHitResult() : CMapHitResult{.nIndex = hit, .nSecond = -1, .pLayer = this};
}

void CMapShpMemoryPoints::BuildLabels()
{
    UpdateLabelOffset();
    std::deque<CMapLabel> labels;
    m_objects.BuildPointLabels(labels);
    for (const CMapLabel& label : labels)
        AddLabel(label);
}

void CMapShpMemoryLines::Load()
{
    SetLoaded(3, m_objects.ComputeObjectBoxes());
}

void CMapShpMemoryLines::DrawVisible()
{
    if (!m_style.Has(CMapStyle::kOutline) || m_style.m_fLineWidth == 0)
        return;
    for (int i = 0; i < m_objects.GetObjectCount(); ++i) {
        DrawObject(i);
        if (m_nOneLabelPerName)
            MarkLabel(i);
    }
}

void CMapShpMemoryLines::DrawObject(int i)
{
    if (m_canvas.pPainter)
        DrawPolyline(m_canvas, ToPixels(m_objects.GetObject(i)), false);
}

CMapHitResult CMapShpMemoryLines::HitTest(double x, double y)
{
    const CZyrMapView* view = GetView();
    if (!m_nQueryable || !view)
        return {};
    const int w = std::max(3, int(std::trunc(m_style.m_fLineWidth)));
    const double t = std::hypot(w * view->GetUnitsPerPixelY() * 0.5, w * view->GetUnitsPerPixelX() * 0.5);
    const int hit = m_objects.HitTestLines(x, y, t);
    return hit < 0 ? CMapHitResult() : CMapHitResult{.nIndex = hit, .nSecond = -1, .pLayer = this};
}

void CMapShpMemoryLines::GetLabelPoint(CMapLabel& label, int i)
{
    CMapMemoryObjects::LabelPoint(false, m_objects.GetObject(i), label);
}

void CMapShpMemoryLines::BuildLabels()
{
    UpdateLabelOffset();
    for (int i = 0; i < m_objects.GetObjectCount() && i < m_objects.GetTextCount(); ++i) {
        CMapLabel label;
        label.colour = {0, 0, 0};
        label.text = m_objects.GetText(i);
        if (!label.text.isEmpty())
            GetLabelPoint(label, i);
        AddLabel(label);
    }
}

void CMapShpMemoryPolygons::Load()
{
    SetLoaded(5, m_objects.ComputeObjectBoxes());
}

void CMapShpMemoryPolygons::DrawVisible()
{
    for (int i = 0; i < m_objects.GetObjectCount(); ++i) {
        DrawObject(i);
        if (m_nOneLabelPerName)
            MarkLabel(i);
    }
}

void CMapShpMemoryPolygons::DrawObject(int i)
{
    QPainter* painter = m_canvas.pPainter;
    if (!painter)
        return;
    const std::vector<MapPoint>& object = m_objects.GetObject(i);
    const QPolygon pixels = ToPixels(object);
    const CMapStyle& s = m_style;
    const QBrush translucent(ToQColor(s.m_main, 85));
    if (object.size() == 2) {
        const QRect box(std::min(pixels[0].x(), pixels[1].x()), std::min(pixels[0].y(), pixels[1].y()),
                        std::abs(pixels[1].x() - pixels[0].x()), std::abs(pixels[1].y() - pixels[0].y()));
        painter->setPen(Qt::NoPen);
        if (s.m_nFillKind == CMapStyle::kFillTranslucent || m_canvas.brush) {
            painter->setBrush(s.m_nFillKind == CMapStyle::kFillTranslucent ? translucent : *m_canvas.brush);
            painter->drawEllipse(box);
        }
        if (!(s.m_main == s.m_outline) && m_canvas.pen) {
            painter->setPen(*m_canvas.pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(box);
        }
        return;
    }
    if (s.Has(CMapStyle::kFill) && s.m_nFillKind != CMapStyle::kFillTranslucent) {
        if (m_canvas.brush)
            FillPolygon(m_canvas, pixels, *m_canvas.brush);
        DrawPolyline(m_canvas, pixels, true);
        return;
    }
    FillPolygon(m_canvas, pixels, translucent);
    // Unlike the shapefile areas, equal colours leave the outline out whatever the fill kind.
    if (!(s.m_main == s.m_outline))
        DrawPolyline(m_canvas, pixels, true);
}

CMapHitResult CMapShpMemoryPolygons::HitTest(double x, double y)
{
    const CZyrMapView* view = GetView();
    if (!m_nQueryable || !view)
        return {};
    const int w = int(std::trunc(m_style.m_fLineWidth));
    const int hit = m_objects.HitTestAreas(x, y, w * view->GetUnitsPerPixelX(), w * view->GetUnitsPerPixelY());
    return hit < 0 ? CMapHitResult() : CMapHitResult{.nIndex = hit, .nSecond = -1, .pLayer = this};
}

void CMapShpMemoryPolygons::GetLabelPoint(CMapLabel& label, int i)
{
    CMapMemoryObjects::LabelPoint(true, m_objects.GetObject(i), label);
}
