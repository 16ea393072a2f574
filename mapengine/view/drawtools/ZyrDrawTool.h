#pragma once

#include <QPoint>
#include <vector>

class CZyrDrawPolyline;
class CZyrMapView;
class QString;

// The drawing tools that the map view's insert modes hand their mouse events to, with the pixel
// already moved by the cursor offset. One set of tools serves every map view: only one figure is
// drawn at a time, as the view drawing it holds the mouse.
class CZyrDrawTool
{
public:
    explicit CZyrDrawTool(int code) : m_nCode(code) {}
    virtual ~CZyrDrawTool() = default;
    CZyrDrawTool(const CZyrDrawTool&) = delete;
    CZyrDrawTool& operator=(const CZyrDrawTool&) = delete;

    // 0 the select tool, 1 polyline, 2 polygon, 3 ellipse; null for another code.
    static CZyrDrawTool* FindTool(int code);
    // A view that goes away takes the drawn objects it made with it.
    static void ForgetView(CZyrMapView* view);

    int GetCode() const { return m_nCode; }
    // Removes the finished figure from the map once the application has taken its points.
    virtual void DeleteCurrentObject(CZyrMapView*) {}
    virtual void OnLButtonDown(CZyrMapView* view, unsigned flags, QPoint point);
    virtual void OnLButtonDblClk(CZyrMapView*, unsigned, QPoint) {}
    // The drawing tools keep the mouse while a figure grows.
    virtual void OnLButtonUp(CZyrMapView*, unsigned, QPoint) {}
    virtual void OnMouseMove(CZyrMapView* view, unsigned flags, QPoint point);

protected:
    virtual void Forget(CZyrMapView*) {}
    // The view holds the mouse while a figure grows.
    static void Capture(CZyrMapView* view);
    // The size mode, in which moves drag the handle of every selected object.
    static constexpr int kSelectSize = 3;
    static int s_nSelectMode;
    static int s_nDragHandle;

private:
    int m_nCode;
};

// Moves with the mouse held drag the handle of the selected objects.
class CZyrSelectTool : public CZyrDrawTool
{
public:
    CZyrSelectTool() : CZyrDrawTool(0) {}

    void OnMouseMove(CZyrMapView* view, unsigned flags, QPoint point) override;
};

// A segment: each click adds a vertex and a moving one that follows the mouse, a move with the
// button held adds a vertex, a double click ends it; a click on the first vertex closes it
// without handing it over.
class CZyrPolylineTool : public CZyrDrawTool
{
public:
    explicit CZyrPolylineTool(int code = 1) : CZyrDrawTool(code) {}
    ~CZyrPolylineTool() override;

    void DeleteCurrentObject(CZyrMapView* view) override;
    void OnLButtonDown(CZyrMapView* view, unsigned flags, QPoint point) override;
    void OnLButtonDblClk(CZyrMapView* view, unsigned flags, QPoint point) override;
    void OnMouseMove(CZyrMapView* view, unsigned flags, QPoint point) override;

protected:
    virtual CZyrDrawPolyline* CreateObject(QPoint point, CZyrMapView* view);
    virtual void ShowMeasure(CZyrMapView* view) const;
    void Forget(CZyrMapView* view) override;
    // A new object in the view's document, selected, while the view holds the mouse.
    void StartObject(CZyrDrawPolyline* object, CZyrMapView* view);
    // Ends the figure: the mouse is let go and the moving vertex left out.
    void EndFigure(CZyrMapView* view);

    CZyrDrawPolyline* m_pCurrent = nullptr;
};

// An irregular area: its perimeter counts the closing edge; fewer than three points give none.
class CZyrPolygonTool : public CZyrPolylineTool
{
public:
    CZyrPolygonTool() : CZyrPolylineTool(2) {}

    void OnLButtonDblClk(CZyrMapView* view, unsigned flags, QPoint point) override;

protected:
    CZyrDrawPolyline* CreateObject(QPoint point, CZyrMapView* view) override;
    void ShowMeasure(CZyrMapView* view) const override;
};

// An ellipse: the first click sets the centre and starts the radius, a further click starts the
// second semi-axis, the mouse drags either.
class CZyrEllipseTool : public CZyrPolylineTool
{
public:
    CZyrEllipseTool() : CZyrPolylineTool(3) {}

    void OnLButtonDown(CZyrMapView* view, unsigned flags, QPoint point) override;
    void OnLButtonDblClk(CZyrMapView* view, unsigned flags, QPoint point) override;
    void OnMouseMove(CZyrMapView* view, unsigned flags, QPoint point) override;
};
