/*
 * Turns mouse events on a map view into figures. The first click creates a figure, adds it to the
 * document and selects it; later clicks fix the moving end, which the select tool drags through
 * s_nSelectMode and s_nDragHandle while the view holds the mouse grab. A double click releases the
 * mouse and copies the points to the view's GetFigurePoints(). The tools are shared by all views
 * and keep the unfinished figure in m_pCurrent, so ForgetView has to run while the view still
 * exists.
 */
#include "mapengine/view/drawtools/ZyrDrawTool.h"

#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "mapengine/view/drawtools/ZyrDrawObj.h"
#include "mapengine/view/mapwindow/ZyrMapDoc.h"
#include "mapengine/view/mapwindow/ZyrMapView.h"

#include <QString>
#include <memory>

namespace {

std::vector<std::unique_ptr<CZyrDrawTool>>& Tools()
{
    // One instance of each tool, built on first use and kept until the program ends; callers get
    // plain pointers they must not delete.
    static std::vector<std::unique_ptr<CZyrDrawTool>> tools = [] {
        std::vector<std::unique_ptr<CZyrDrawTool>> list;
        list.push_back(std::make_unique<CZyrSelectTool>());
        list.push_back(std::make_unique<CZyrPolylineTool>());
        list.push_back(std::make_unique<CZyrPolygonTool>());
        list.push_back(std::make_unique<CZyrEllipseTool>());
        return list;
    }();
    return tools;
}

bool HoldsMouse(const CZyrMapView* view)
{
    return QWidget::mouseGrabber() == view;
}

} // namespace

int CZyrDrawTool::s_nSelectMode = 0;
int CZyrDrawTool::s_nDragHandle = 0;

CZyrDrawTool* CZyrDrawTool::FindTool(int code)
{
    for (const auto& tool : Tools()) {
        if (tool->GetCode() == code)
            return tool.get();
    }
    return nullptr;
}

void CZyrDrawTool::ForgetView(CZyrMapView* view)
{
    // Tools go first: Forget reads m_pCurrent, which would dangle if the document's figures had
    // already been deleted.
    for (const auto& tool : Tools())
        tool->Forget(view);
    if (CZyrMapDoc* document = view->GetMapDocument()) {
        // A copy, because Remove takes each figure out of the document's own list during the loop.
        const std::vector<CZyrDrawObj*> objects = document->GetObjects();
        for (CZyrDrawObj* object : objects) {
            if (object->GetView() == view)
                object->Remove();
        }
    }
}

void CZyrDrawTool::OnLButtonDown(CZyrMapView* view, unsigned, QPoint)
{
    Capture(view);
}

void CZyrDrawTool::Capture(CZyrMapView* view)
{
    if (!HoldsMouse(view))
        view->grabMouse();
}

void CZyrDrawTool::OnMouseMove(CZyrMapView*, unsigned, QPoint) {}

// ---- Select tool.

void CZyrSelectTool::OnMouseMove(CZyrMapView* view, unsigned flags, QPoint point)
{
    const QPoint p = view->ClientToDoc(point);
    if (HoldsMouse(view)) {
        // Handle 0 means that nothing is being dragged. The handle number is applied to every
        // selected figure.
        if (s_nSelectMode == kSelectSize && s_nDragHandle != 0) {
            for (CZyrDrawObj* object : view->GetSelection())
                object->MoveHandleTo(s_nDragHandle, p);
        }
        return;
    }
    const std::vector<CZyrDrawObj*>& selection = view->GetSelection();
    if (selection.size() == 1 && selection.front()->HitTest(p, true) != 0)
        return;
    CZyrDrawTool::OnMouseMove(view, flags, point);
}

// ---- Polyline tool.

CZyrPolylineTool::~CZyrPolylineTool()
{
    delete m_pCurrent;
}

CZyrDrawPolyline* CZyrPolylineTool::CreateObject(QPoint point, CZyrMapView* view)
{
    return new CZyrDrawPolyline(QRect(point, QSize(0, 0)), view);
}

void CZyrPolylineTool::StartObject(CZyrDrawPolyline* object, CZyrMapView* view)
{
    Capture(view);
    m_pCurrent = object;
    if (CZyrMapDoc* document = view->GetMapDocument())
        document->AddObject(object);
    view->Select(object, false);
}

// Only a figure outside the document is deleted here; for the others the pointer is dropped and
// ForgetView removes them afterwards.
void CZyrPolylineTool::Forget(CZyrMapView* view)
{
    if (!m_pCurrent || m_pCurrent->GetView() != view)
        return;
    // An object in the document goes with the document's objects of the view.
    if (!m_pCurrent->GetDocument())
        m_pCurrent->Remove();
    m_pCurrent = nullptr;
}

void CZyrPolylineTool::DeleteCurrentObject(CZyrMapView*)
{
    if (!m_pCurrent)
        return;
    m_pCurrent->Remove();
    m_pCurrent = nullptr;
}

void CZyrPolylineTool::OnLButtonDown(CZyrMapView* view, unsigned flags, QPoint point)
{
    CZyrDrawTool::OnLButtonDown(view, flags, point);
    const QPoint p = view->ClientToDoc(point);
    if (m_pCurrent) {
        // p is compared with the first vertex in pixels, so closing needs a click on exactly that
        // pixel.
        if (p == m_pCurrent->GetHandle(1)) {
            // Closed on its first vertex: the figure ends here and is not handed over.
            view->releaseMouse();
            // Drops the moving vertex, which was never fixed by a click. Fewer than two remaining
            // points make no line, so such a figure is removed.
            m_pCurrent->RemoveLastPoint();
            if (m_pCurrent->GetPoints().size() >= 2)
                view->InvalidateDrawObj(m_pCurrent);
            else
                m_pCurrent->Remove();
            m_pCurrent = nullptr;
            return;
        }
    } else {
        StartObject(CreateObject(p, view), view);
        m_pCurrent->AddPoint(p);
    }
    // The moving vertex, which follows the mouse.
    m_pCurrent->AddPoint(p + QPoint(1, 0));
    s_nSelectMode = kSelectSize;
    s_nDragHandle = m_pCurrent->GetHandleCount();
}

void CZyrPolylineTool::OnMouseMove(CZyrMapView* view, unsigned flags, QPoint point)
{
    if (m_pCurrent && (flags & CZyrMapView::kMouseLeft)) {
        // Dragging with the button held draws freehand.
        m_pCurrent->AddPoint(view->ClientToDoc(point));
        s_nDragHandle = m_pCurrent->GetHandleCount();
    } else {
        // Code 0 is the select tool, which moves the vertex s_nDragHandle to the mouse.
        FindTool(0)->OnMouseMove(view, flags, point);
    }
    if (m_pCurrent)
        ShowMeasure(view);
}

void CZyrPolylineTool::ShowMeasure(CZyrMapView* view) const
{
    view->ShowMeasure(QStringLiteral("Délka"), m_pCurrent->GetPoints());
}

void CZyrPolylineTool::EndFigure(CZyrMapView* view)
{
    view->releaseMouse();
    const std::vector<MapPoint>& points = m_pCurrent->GetPoints();
    if (points.size() < 3)
        return;
    const QPoint last = m_pCurrent->GetHandle(int(points.size()));
    const QPoint before = m_pCurrent->GetHandle(int(points.size()) - 1);
    // The first press of a double click has already added a new moving vertex beside the fixed
    // one, as (81, 60) after (80, 60). It is dropped here, also if the mouse has since pulled it
    // onto its neighbour.
    if (last == before || last == before + QPoint(1, 0)) {
        m_pCurrent->RemoveLastPoint();
        view->InvalidateDrawObj(m_pCurrent);
    }
}

void CZyrPolylineTool::OnLButtonDblClk(CZyrMapView* view, unsigned, QPoint)
{
    if (!m_pCurrent)
        return;
    EndFigure(view);
    // The object stays on the map until the application has taken the points.
    view->GetFigurePoints() = m_pCurrent->GetPoints();
}

// ---- Polygon tool.

CZyrDrawPolyline* CZyrPolygonTool::CreateObject(QPoint point, CZyrMapView* view)
{
    return new CZyrDrawPolygon(QRect(point, QSize(0, 0)), view);
}

void CZyrPolygonTool::ShowMeasure(CZyrMapView* view) const
{
    // Works on a copy closed with the first vertex, so the closing side counts in the perimeter
    // while the figure's own points stay open.
    std::vector<MapPoint> ring = m_pCurrent->GetPoints();
    if (!ring.empty())
        ring.push_back(ring.front());
    view->ShowMeasure(QStringLiteral("Obvod"), ring);
}

void CZyrPolygonTool::OnLButtonDblClk(CZyrMapView* view, unsigned, QPoint)
{
    if (!m_pCurrent)
        return;
    EndFigure(view);
    // Counted after EndFigure: two clicked corners and a trimmed moving vertex leave 2. The points
    // are then cleared, and the view receives an empty list.
    if (m_pCurrent->GetPoints().size() < 3) {
        m_pCurrent->ClearPoints();
        ZyrWarn(QStringLiteral("Musí být zadány alespoň tři body !"));
    }
    view->GetFigurePoints() = m_pCurrent->GetPoints();
}

// ---- Ellipse tool.

void CZyrEllipseTool::OnLButtonDown(CZyrMapView* view, unsigned flags, QPoint point)
{
    CZyrDrawTool::OnLButtonDown(view, flags, point);
    const QPoint p = view->ClientToDoc(point);
    if (!m_pCurrent) {
        auto* ellipse = new CZyrDrawEllipse(QRect(p, QSize(0, 0)), view);
        StartObject(ellipse, view);
        ellipse->SetCentre(p);
    }
    auto* ellipse = static_cast<CZyrDrawEllipse*>(m_pCurrent);
    const QPoint q = p + QPoint(1, 0);
    // The first click sets the centre and a radius end one pixel away; the second click finds that
    // radius and starts the second axis. Further clicks only reset the second axis.
    if (ellipse->HasRadiusPoint())
        ellipse->SetSecondAxisPoint(q);
    else
        ellipse->SetRadiusPoint(q);
    s_nSelectMode = kSelectSize;
    // Two box corners give handle 2. The ellipse ignores the number, but the select tool needs it
    // to be non-zero.
    s_nDragHandle = m_pCurrent->GetHandleCount();
}

void CZyrEllipseTool::OnMouseMove(CZyrMapView* view, unsigned flags, QPoint point)
{
    // The select tool moves the axis end first, so the length shown below is the current one.
    FindTool(0)->OnMouseMove(view, flags, point);
    const auto* ellipse = static_cast<const CZyrDrawEllipse*>(m_pCurrent);
    if (!ellipse || !ellipse->HasCentre())
        return;
    const bool second = ellipse->HasSecondAxis();
    const MapPoint& end = second ? ellipse->GetSecondAxisPoint() : ellipse->GetRadiusPoint();
    // Both ends as the pixels show them.
    const auto onPixel = [view](const MapPoint& p) { return view->DeviceToMap(view->MapToDevice(p)); };
    view->ShowMeasure(second ? QStringLiteral("Druhá poloosa") : QStringLiteral("Poloměr"),
                      {onPixel(ellipse->GetCentre()), onPixel(end)});
}

void CZyrEllipseTool::OnLButtonDblClk(CZyrMapView* view, unsigned, QPoint)
{
    if (!m_pCurrent)
        return;
    view->releaseMouse();
    // The view receives the two opposite corners of the ellipse's box, not its centre and radii.
    view->GetFigurePoints() = m_pCurrent->GetPoints();
}
