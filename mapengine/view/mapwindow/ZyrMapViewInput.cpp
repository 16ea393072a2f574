// The map view's mouse, wheel, key and command handling, and the hooks of its insert tools.
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "mapengine/layers/MapException.h"
#include "mapengine/view/drawtools/MapTracker.h"
#include "mapengine/view/drawtools/ZyrDrawObj.h"
#include "mapengine/view/drawtools/ZyrDrawTool.h"
#include "mapengine/view/mapwindow/MapToolImages.h"
#include "mapengine/view/mapwindow/ZyrMapDoc.h"
#include "mapengine/view/mapwindow/ZyrMapFrame.h"
#include "mapengine/view/mapwindow/ZyrMapView.h"
#include "mapengine/view/mapwindow/ZyrMapViewIds.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

namespace {

// Qt's buttons() holds the state after the event, so a press includes its own button while a
// release no longer does: OnLButtonUp gets flags without kMouseLeft. A left press with Ctrl held
// gives 0x1 | 0x8 = 0x9.
unsigned MouseFlags(const QMouseEvent* event)
{
    unsigned flags = 0;
    if (event->buttons() & Qt::LeftButton)
        flags |= CZyrMapView::kMouseLeft;
    if (event->buttons() & Qt::RightButton)
        flags |= CZyrMapView::kMouseRight;
    if (event->modifiers() & Qt::ControlModifier)
        flags |= CZyrMapView::kMouseControl;
    return flags;
}

// The drawing tool of insert modes 6, 7 and 8.
CZyrDrawTool* ToolOfMode(short mode)
{
    // The tool numbers start at 1 for the segment mode: 6 - 6 + 1 = 1, area gives 2 and ellipse 3.
    // The point insert has no tool, so callers sort out mode 5 before they ask.
    return CZyrDrawTool::FindTool(mode - CZyrMapView::kModeInsertSegment + 1);
}

struct SModeCommand
{
    int command;
    short mode;
};

// The commands whose button shows the mode as chosen.
constexpr SModeCommand kModeCommands[] = {
    {.command = kCmdMapBasic, .mode = CZyrMapView::kModeBasic},
    {.command = kCmdMapZoomRect, .mode = CZyrMapView::kModeZoomRect},
    {.command = kCmdMapZoomIn, .mode = CZyrMapView::kModeZoomIn},
    {.command = kCmdMapZoomOut, .mode = CZyrMapView::kModeZoomOut},
    {.command = kCmdMapQuery, .mode = CZyrMapView::kModeQuery},
    {.command = kCmdMapInsertPoint, .mode = CZyrMapView::kModeInsertPoint},
    {.command = kCmdMapInsertSegment, .mode = CZyrMapView::kModeInsertSegment},
    {.command = kCmdMapInsertArea, .mode = CZyrMapView::kModeInsertArea},
    {.command = kCmdMapInsertEllipse, .mode = CZyrMapView::kModeInsertEllipse},
};

// The cursors of modes 0-8.
constexpr int kModeCursors[] = {kCurMapZoomIn,        kCurMapZoomOut,    kCurMapZoomRect,
                                kCurMapPan,           kCurMapQuery,      kCurMapInsertPoint,
                                kCurMapInsertSegment, kCurMapInsertArea, kCurMapInsertEllipse};

// Returns null for a command that stands for no mode, such as full extent or a pan step.
// OnUpdateCommand relies on that null to tell the two kinds apart.
const SModeCommand* FindModeCommand(int command)
{
    for (const SModeCommand& entry : kModeCommands) {
        if (entry.command == command)
            return &entry;
    }
    return nullptr;
}

} // namespace

// ---- Messages.

bool CZyrMapView::event(QEvent* event)
{
    bool handled = false;
    // A command event ends here with the dispatcher's answer and does not reach QWidget.
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    const bool result = QWidget::event(event);
    // The window's activation reaches the view inside a frame as these two.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        OnActivateView(isActiveWindow());
    return result;
}

// The flag set here gates the mouse, wheel and key handlers: while it is 0 they change neither the
// extent nor a figure, though moves still update the coordinates pane. A repeated notice of the
// same state returns early, and a repaint is made just when something is selected.
void CZyrMapView::OnActivateView(bool active)
{
    if (int(active) == m_nActive)
        return;
    m_nActive = active ? 1 : 0;
    if (!m_selection.empty())
        repaint();
}

void CZyrMapView::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // While the tracker follows a rectangle it owns the mouse: further presses and double clicks
    // are dropped, so no pan, zoom or insert can start in the middle of it.
    if (m_pTracker && m_pTracker->IsTracking())
        return;
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(MouseFlags(event), point);
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(MouseFlags(event), point);
}

void CZyrMapView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_pTracker && m_pTracker->IsTracking()) {
        // Only the left button's release ends the tracking. A right release is swallowed, as its
        // press was.
        if (event->button() == Qt::LeftButton)
            m_pTracker->End(point);
        return;
    }
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(MouseFlags(event), point);
    else if (event->button() == Qt::RightButton)
        OnRButtonUp(MouseFlags(event), point);
}

void CZyrMapView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_pTracker && m_pTracker->IsTracking())
        return;
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(MouseFlags(event), point);
    else if (event->button() == Qt::RightButton)
        OnRButtonDblClk(MouseFlags(event), point);
}

void CZyrMapView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_pTracker && m_pTracker->IsTracking()) {
        m_pTracker->Move(point);
        return;
    }
    OnMouseMove(MouseFlags(event), point);
}

// Each wheel event zooms one step, whatever the size of its delta, and a purely horizontal turn
// has delta 0 and does nothing. The event is accepted even by an inactive view, so it does not go
// on to the parent widget.
void CZyrMapView::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (!m_nActive)
        return;
    // ZoomIn and ZoomOut work about the mouse point, so placing it in the middle makes the wheel
    // zoom about the centre: (400, 280) in a window of 800 by 560.
    m_mousePoint = QPoint(m_nClientWidth / 2, m_nClientHeight / 2);
    m_panTarget = QPoint();
    const int delta = event->angleDelta().y();
    if (delta > 0)
        ZoomIn();
    else if (delta < 0)
        ZoomOut();
}

void CZyrMapView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Escape cancels the tracking; other keys are dropped so that the extent cannot move under the
    // rectangle being drawn.
    if (m_pTracker && m_pTracker->IsTracking()) {
        if (key == Qt::Key_Escape)
            m_pTracker->Cancel();
        return;
    }
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const bool page = key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    // Plus and minus count only from the keypad; those of the main keyboard go to the base class
    // with the other unused keys.
    const bool zoom = keypad && (key == Qt::Key_Plus || key == Qt::Key_Minus);
    if (!m_nActive || !(arrow || page || zoom)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Ctrl turns an arrow's step into a page, so PanByPage must accept the arrow keys as well as
    // Page Up and Page Down.
    if (zoom)
        KeyZoom(key);
    else if (page || control)
        PanByPage(key);
    else
        PanByStep(key);
}

void CZyrMapView::OnLButtonDown(unsigned flags, QPoint point)
{
    if (!m_nActive)
        return;
    // The operations called below take no point: they read these two members, which must therefore
    // be set first. Clearing the target keeps the end of an earlier pan out of this click.
    m_mousePoint = point;
    m_panTarget = QPoint();
    if (IsInsertMode()) {
        ToolLButtonDown(flags, point);
        return;
    }
    switch (m_nToolMode) {
    case kModeQuery:
        if (CanQuery()) {
            // The wait cursor lives in the try block, so it is already destroyed when the catch
            // block shows the error. The block also covers OnObjectQueried, so a CMapException
            // from an override is reported in the same way.
            try {
                const CZyrWaitCursor wait;
                const CMapHitResult hit = HitTestLayers(point);
                if (!hit.IsEmpty())
                    OnObjectQueried(hit);
            } catch (const CMapException& error) {
                ShowLayerError(error.GetText());
            }
        }
        break;
    case kModeBasic:
        if (flags & kMouseControl)
            ZoomByRect();
        else
            PanBegin();
        break;
    case kModeZoomIn:
        ZoomIn();
        break;
    case kModeZoomOut:
        ZoomOut();
        break;
    case kModeZoomRect:
        ZoomByRect();
        break;
    default:
        break;
    }
}

// The mouse point is left at the place of the press, and PanEnd works with the target that the
// last move stored, not with the point of the release.
void CZyrMapView::OnLButtonUp(unsigned flags, QPoint point)
{
    if (!m_nActive)
        return;
    if (IsInsertMode())
        ToolLButtonUp(flags, point);
    else if (m_nToolMode == kModePan)
        PanEnd();
}

// Qt sends a press and a release before the double click, so the first click has already passed
// through OnLButtonDown and OnLButtonUp.
void CZyrMapView::OnLButtonDblClk(unsigned flags, QPoint point)
{
    if (!m_nActive)
        return;
    m_mousePoint = point;
    m_panTarget = QPoint();
    if (IsInsertMode())
        ToolLButtonDblClk(flags, point);
    else
        ZoomIn();
}

void CZyrMapView::OnRButtonDown(unsigned flags, QPoint point)
{
    if (!m_nActive)
        return;
    m_mousePoint = point;
    if (IsInsertMode())
        ToolRButtonDown(flags, point);
}

void CZyrMapView::OnRButtonUp(unsigned flags, QPoint point)
{
    if (m_nActive && IsInsertMode())
        ToolLButtonUp(flags, point);
}

// Outside the insert modes this mirrors the left double click by zooming out about the mouse
// point, and with Ctrl it shows the full extent.
void CZyrMapView::OnRButtonDblClk(unsigned flags, QPoint point)
{
    if (!m_nActive)
        return;
    m_mousePoint = point;
    if (IsInsertMode())
        ToolLButtonDblClk(flags, point);
    else if (flags & kMouseControl)
        FullExtent();
    else
        ZoomOut();
}

void CZyrMapView::OnMouseMove(unsigned flags, QPoint point)
{
    ShowCoordinates(point);
    if (!m_nActive)
        return;
    if (IsInsertMode()) {
        ToolMouseMove(flags, point);
    } else if (m_nToolMode == kModePan) {
        if (flags & kMouseLeft) {
            m_panTarget = point;
            PanMove();
        } else if (!(flags & kMouseControl)) {
            // The button was released outside the window.
            OnLButtonUp(flags, point);
        }
    }
}

// ---- Commands.

bool CZyrMapView::OnCommand(int nId, qintptr)
{
    // Every id in the map range counts as handled, even one with no case below, such as 25818. Ids
    // outside it are left for others.
    if (nId < kCmdMapFirst || nId > kCmdMapLast)
        return false;
    if (IsMapPanCommand(nId)) {
        static constexpr int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        // The key table follows the order of the ids, left, right, up, down, once for steps and
        // once for pages. Command 25812 has offset 6, so it becomes PanByPage with keys[2], the up
        // arrow.
        const int offset = nId - kCmdMapStepLeft;
        if (offset < 4)
            PanByStep(keys[offset]);
        else
            PanByPage(keys[offset - 4]);
        return true;
    }
    switch (nId) {
    case kCmdMapBasic:
    case kCmdMapZoomRect:
    case kCmdMapZoomIn:
    case kCmdMapZoomOut:
    case kCmdMapQuery:
        // The result is used without a null test, so every case label here and in the insert group
        // needs its entry in kModeCommands.
        m_nToolMode = FindModeCommand(nId)->mode;
        SetToolCursor();
        break;
    case kCmdMapInsertPoint:
    case kCmdMapInsertSegment:
    case kCmdMapInsertArea:
    case kCmdMapInsertEllipse:
        StartInsert(FindModeCommand(nId)->mode);
        break;
    case kCmdMapFullExtent:
        FullExtent();
        break;
    case kCmdMapAddFile:
        AddMapFile();
        break;
    default:
        break;
    }
    return true;
}

bool CZyrMapView::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    const int nId = cmdUI.m_nID;
    if (nId < kCmdMapFirst || nId > kCmdMapLast)
        return false;
    // Adding a file stays enabled with no layers, since the other commands wait for a layer in the
    // drawing order.
    if (nId == kCmdMapAddFile) {
        cmdUI.Enable();
        return true;
    }
    const SModeCommand* mode = FindModeCommand(nId);
    bool enabled = !m_drawingOrder.empty();
    // While a figure is inserted only its own command and the zoom and pan commands stay.
    if (enabled && IsInsertMode() && mode)
        enabled = mode->mode == m_nToolMode;
    // In mode 6, for example, the segment command is enabled and checked, the query command is
    // disabled, and full extent, which has no mode, stays enabled.
    cmdUI.Enable(enabled);
    if (mode)
        cmdUI.SetCheck(mode->mode == m_nToolMode ? 1 : 0);
    return true;
}

void CZyrMapView::StartInsert(short mode)
{
    // EndTool returns to the mode saved here, so it must be saved before the new one is set: a
    // point insert begun in query mode 4 ends in mode 4 again.
    m_nPreviousMode = m_nToolMode;
    m_nToolMode = mode;
    // The points of the last figure stay readable after its tool ends, and are dropped only when
    // the next insert starts.
    m_figurePoints.clear();
    SetToolCursor();
}

// ---- Insert tools.

QPoint CZyrMapView::ApplyCursorOffset(QPoint point) const
{
    // Truncation goes towards zero on both axes. With the default offset of (-6, 11), pixel (100,
    // 100) becomes (94, 111).
    return point + QPoint(int(std::trunc(m_cursorOffset.x())), int(std::trunc(m_cursorOffset.y())));
}

// Uses the stored mouse point and keeps fractions of a pixel, unlike ApplyCursorOffset. Pixel rows
// grow down and map y grows up, hence the subtraction from YMax. With XMin 1000, YMax 5000, 2
// units per pixel, mouse (100, 100) and offset (-6, 11), the result is (1188, 4778).
MapPoint CZyrMapView::GetCursorMapPoint(QPointF offset) const
{
    return {m_extent.XMin + (m_mousePoint.x() + offset.x()) * m_dUnitsPerPixelX,
            m_extent.YMax - (m_mousePoint.y() + offset.y()) * m_dUnitsPerPixelY};
}

void CZyrMapView::OnFigureFinished()
{
    ClearMeasure();
}

// The selection holds plain pointers, so clearing it deletes no object. The cursor is set last
// because it is chosen from the restored mode.
void CZyrMapView::EndTool()
{
    m_nToolMode = m_nPreviousMode;
    m_selection.clear();
    SetToolCursor();
}

void CZyrMapView::ToolLButtonDown(unsigned flags, QPoint point)
{
    if (m_nToolMode == kModeInsertPoint) {
        // One click completes a point. It is stored before OnFigureFinished, which finds it in the
        // figure points.
        m_figurePoints.push_back(GetCursorMapPoint(m_cursorOffset));
        OnFigureFinished();
        EndTool();
    } else if (CZyrDrawTool* tool = ToolOfMode(m_nToolMode)) {
        tool->OnLButtonDown(this, flags, ApplyCursorOffset(point));
    }
}

void CZyrMapView::ToolLButtonDblClk(unsigned flags, QPoint point)
{
    CZyrDrawTool* tool = m_nToolMode == kModeInsertPoint ? nullptr : ToolOfMode(m_nToolMode);
    if (!tool)
        return;
    // The tool closes its figure first, then the hook sees it, and only then does the mode change,
    // so both still run in the insert mode.
    tool->OnLButtonDblClk(this, flags, ApplyCursorOffset(point));
    OnFigureFinished();
    EndTool();
}

void CZyrMapView::ToolLButtonUp(unsigned flags, QPoint point)
{
    if (CZyrDrawTool* tool = m_nToolMode == kModeInsertPoint ? nullptr : ToolOfMode(m_nToolMode))
        tool->OnLButtonUp(this, flags, ApplyCursorOffset(point));
}

void CZyrMapView::ToolRButtonDown(unsigned flags, QPoint point)
{
    // The right button finishes a figure, or cancels the point insert.
    if (CZyrDrawTool* tool = m_nToolMode == kModeInsertPoint ? nullptr : ToolOfMode(m_nToolMode)) {
        tool->OnLButtonDblClk(this, flags, ApplyCursorOffset(point));
        OnFigureFinished();
    }
    // A point insert comes straight here, so the mode ends with no point stored and no call of
    // OnFigureFinished.
    EndTool();
}

void CZyrMapView::ToolMouseMove(unsigned flags, QPoint point)
{
    if (flags & kMouseRight)
        return;
    if (CZyrDrawTool* tool = m_nToolMode == kModeInsertPoint ? nullptr : ToolOfMode(m_nToolMode))
        tool->OnMouseMove(this, flags, ApplyCursorOffset(point));
}

// A null object without add just empties the selection. The whole view is then updated, as the
// areas of the objects dropped are not collected.
void CZyrMapView::Select(CZyrDrawObj* object, bool add)
{
    if (!add) {
        m_selection.clear();
        update();
    }
    if (object) {
        m_selection.push_back(object);
        InvalidateDrawObj(object);
    }
}

void CZyrMapView::InvalidateDrawObj(const CZyrDrawObj* object)
{
    // Normalizing handles a rectangle whose corners are swapped, and one pixel more on each side
    // is repainted: 30 by 40 at (10, 20) becomes 32 by 42 at (9, 19).
    update(object->GetRect().normalized().adjusted(-1, -1, 1, 1));
}

void CZyrMapView::OnDestroy()
{
    CZyrDrawTool::ForgetView(this);
}

// ---- Cursor and panes.

void CZyrMapView::SetToolCursor()
{
    // The wait cursor outranks the mode. The basic mode, 9, must be handled before the table,
    // whose last index is 8.
    if (m_nCursorKind == kCursorWait)
        setCursor(Qt::WaitCursor);
    else if (m_nToolMode == kModeBasic)
        setCursor(Qt::ArrowCursor);
    else if (m_nToolMode >= kModeZoomIn && m_nToolMode < kModeBasic)
        setCursor(MapCursor(kModeCursors[m_nToolMode]));
}

QLabel* CZyrMapView::FindPane(int pane) const
{
    return CZyrMapFrame::GetPane(GetParentFrame(), pane);
}

void CZyrMapView::SetPaneText(int pane, const QString& text)
{
    // Panes count from 1 and the array from 0, so pane must be 1 to 3. The text is kept even when
    // no label is found.
    m_paneTexts[pane - 1] = text;
    if (QLabel* label = FindPane(pane))
        label->setText(text);
}
