#pragma once

#include "framework/ui/docview/ZyrView.h"
#include "mapengine/coordinates/MapRect.h"
#include "mapengine/view/layers/MapHitResult.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CMapLayerEntry;
class CMapObject;
class CMapTracker;
class CZyrDrawObj;
class CZyrMapDoc;
class QLabel;

// The map window: a stack of layers drawn for a visible extent at a scale, through a cached
// picture of the window's size with all labels on top and the document's drawn objects above
// everything. Map x grows eastwards and y northwards; window pixels grow down from the top left.
class CZyrMapView : public QWidget, public CZyrView
{
public:
    enum ECoordinateSystem
    {
        kDegrees = 0,
        kSjtsk = 1
    };
    // The tool modes: what a left click does.
    static constexpr short kModeZoomIn = 0;
    static constexpr short kModeZoomOut = 1;
    static constexpr short kModeZoomRect = 2;
    static constexpr short kModePan = 3;
    static constexpr short kModeQuery = 4;
    static constexpr short kModeInsertPoint = 5;
    static constexpr short kModeInsertSegment = 6;
    static constexpr short kModeInsertArea = 7;
    static constexpr short kModeInsertEllipse = 8;
    static constexpr short kModeBasic = 9;
    static constexpr short kCursorWait = 13;
    // The mouse flags that the handlers pass on, with the values of the Windows messages.
    static constexpr unsigned kMouseLeft = 0x1;
    static constexpr unsigned kMouseRight = 0x2;
    static constexpr unsigned kMouseControl = 0x8;

    explicit CZyrMapView(QWidget* parent = nullptr);
    ~CZyrMapView() override;

    QWidget* GetViewWidget() override { return this; }
    // The view joins its document, whose objects leave the selection of every view of it.
    void OnInitialUpdate() override;
    // The map commands 25800-25850: tool modes, zooms, pans and inserts.
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;
    CZyrMapDoc* GetMapDocument() const;

    // Layers. AddLayer takes the layer and returns its slot, −1 for none; a CMapException of
    // its font or its opening passes on after the redraw suspension is released.
    int AddLayer(std::unique_ptr<CMapObject> layer, int visible, int scaleFrom, int scaleTo);
    void RemoveLayer(int index);
    void RemoveNamedLayers();
    void RemoveLayersByName(const QString& name);
    void RemoveAllLayers();
    bool HasLayer(const QString& name) const;
    CMapLayerEntry* GetEntry(int index) const;
    const std::deque<int>& GetDrawingOrder() const { return m_drawingOrder; }

    // Extent and scale.
    void ZoomToExtent(const MapRect& rect, bool pushHistory);
    // Without a window size yet the scale and centre wait for the first paint and the extent
    // stays; an extent asked for later replaces what waits.
    void ZoomTo(int scale, std::optional<MapPoint> centre = std::nullopt);
    MapRect ExtentForScale(int scale, std::optional<MapPoint> centre = std::nullopt);
    int GetScale() const;
    void UpdateVisibleLayers();
    void PrepareRasterLayers();
    void ResetExtent();
    bool IsExtentEmpty() const { return m_extent.IsEmpty(); }
    void PushHistory();
    const MapRect& GetExtent() const { return m_extent; }
    const MapRect& GetFullExtent() const { return m_fullExtent; }
    const std::deque<MapRect>& GetHistory() const { return m_history; }

    // Transforms of the current extent and scale.
    MapPoint DeviceToMap(QPoint pixel) const;
    QPoint MapToDevice(const MapPoint& point) const;
    double MapDistanceKm(const MapPoint& a, const MapPoint& b) const;
    double GetPixelsPerUnitX() const { return m_dPixelsPerUnitX; }
    double GetPixelsPerUnitY() const { return m_dPixelsPerUnitY; }
    double GetUnitsPerPixelX() const { return m_dUnitsPerPixelX; }
    double GetUnitsPerPixelY() const { return m_dUnitsPerPixelY; }
    int GetClientWidth() const { return m_nClientWidth; }
    int GetClientHeight() const { return m_nClientHeight; }
    // Pixels per centimetre of the primary screen.
    static int ScreenPixelsPerCm();

    // Redraw control.
    void SetRedrawSuspended(int on);
    bool IsRedrawSuspended() const { return m_nRedrawSuspension > 0; }
    void Invalidate();
    virtual void OnDrawFinished();
    void RequestRedraw();

    // The read-outs of the frame's status panes: 1 coordinates, 2 scale, 3 measurement.
    void ShowCoordinates(QPoint pixel);
    void ShowScale();
    void ShowMeasure(const QString& label, const std::vector<MapPoint>& points);
    void ClearMeasure();
    QString GetPaneText(int pane) const;

    // Query and drawing.
    virtual bool CanQuery() const;
    CMapHitResult HitTestLayers(QPoint pixel);
    virtual void OnObjectQueried(const CMapHitResult& hit);
    virtual void DrawLayers(QPainter& painter, const QRect& rect);
    virtual void DrawOverlayLayers(QPainter& painter, const QRect& rect);
    virtual void DrawDocumentObjects(QPainter& painter);
    const QImage& GetPicture() const { return m_picture; }
    bool IsPictureValid() const { return m_nPictureValid != 0; }

    // Tool modes and their operations on the mouse point and pan target that the handlers set.
    virtual void AddMapFile() {}
    virtual QPoint ApplyCursorOffset(QPoint point) const;
    virtual MapPoint GetCursorMapPoint(QPointF offset) const;
    // An insert tool finished a figure; its points are in the figure points.
    virtual void OnFigureFinished();
    virtual void EndTool();
    virtual void ToolLButtonDown(unsigned flags, QPoint point);
    virtual void ToolLButtonDblClk(unsigned flags, QPoint point);
    virtual void ToolLButtonUp(unsigned flags, QPoint point);
    virtual void ToolRButtonDown(unsigned flags, QPoint point);
    virtual void ToolMouseMove(unsigned flags, QPoint point);
    virtual void ZoomByRect();
    virtual void ZoomIn();
    virtual void ZoomOut();
    virtual void FullExtent();
    virtual void PanBegin();
    virtual void PanMove();
    virtual void PanEnd();
    // The keys are Qt's: the arrows, Page Up and Page Down, and the keypad's + and −.
    virtual void PanByStep(int key);
    virtual void PanByPage(int key);
    virtual void KeyZoom(int key);
    bool IsInsertMode() const { return m_nToolMode >= kModeInsertPoint && m_nToolMode <= kModeInsertEllipse; }
    bool IsActive() const { return m_nActive != 0; }
    const std::vector<MapPoint>& GetFigurePoints() const { return m_figurePoints; }
    std::vector<MapPoint>& GetFigurePoints() { return m_figurePoints; }
    const std::vector<int>& GetScaleList() const { return m_scaleList; }

    // The drawn objects selected in this view, and what the drawing tools ask of the view.
    std::vector<CZyrDrawObj*>& GetSelection() { return m_selection; }
    QPoint ClientToDoc(QPoint pixel) const { return pixel; }
    // Without add the selection is emptied first.
    void Select(CZyrDrawObj* object, bool add);
    void InvalidateDrawObj(const CZyrDrawObj* object);

    int m_nCoordinateSystem = kSjtsk;
    int m_nInitialScale = -1;
    MapPoint m_initialCentre{-1, -1};
    int m_nResetOnEmpty = 1;
    short m_nToolMode = kModeBasic;
    QColor m_background = Qt::white;

    // The map area a new window opens with.
    QSize sizeHint() const override { return {kDesignWidth, kDesignHeight}; }
    static constexpr int kDesignWidth = 800;
    static constexpr int kDesignHeight = 560;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The drawn objects made in this view go with it.
    void OnDestroy() override;

private:
    void OnActivateView(bool active);
    void OnLButtonDown(unsigned flags, QPoint point);
    void OnLButtonUp(unsigned flags, QPoint point);
    void OnLButtonDblClk(unsigned flags, QPoint point);
    void OnRButtonDown(unsigned flags, QPoint point);
    void OnRButtonUp(unsigned flags, QPoint point);
    void OnRButtonDblClk(unsigned flags, QPoint point);
    void OnMouseMove(unsigned flags, QPoint point);
    void StartInsert(short mode);
    // Zoom in or out about the mouse point, by the zoom factor.
    void ZoomAboutMousePoint(bool in);
    void ZoomToTrackedRect(const QRect& rect);
    void PanFromTo(QPoint start, QPoint target);
    // The cursor of the tool mode, or the wait cursor for cursor kind 13.
    void SetToolCursor();
    void SetPaneText(int pane, const QString& text);
    QLabel* FindPane(int pane) const;

    // The lowest position drawn (a raster covering the view hides what lies below) and the
    // positions skipped because another such raster covers them.
    int CoveringRaster(std::vector<char>& skip) const;
    bool IsOpaqueRaster(const CMapLayerEntry* entry) const;
    void UpdateFullExtent(CMapLayerEntry& entry);
    void HideCoveredRasters();
    void SetScaleFactors(double ppx, double ppy);
    // Under one redraw suspension.
    void RemoveLayersWhere(const std::function<bool(const CMapLayerEntry&)>& removed);
    void ShowLayerError(const QString& text);
    void OnDraw(QPainter& window);

    std::vector<CZyrDrawObj*> m_selection;
    int m_nActive = 0;
    std::vector<MapPoint> m_figurePoints;
    int m_nOverlayOnly = 0;
    int m_nPaintPending = 1;
    int m_nRedrawSuspension = 0;
    std::vector<std::unique_ptr<CMapLayerEntry>> m_layers;
    std::deque<int> m_drawingOrder;
    std::deque<CMapObject*> m_labelQueue;
    std::vector<int> m_scaleList;
    MapRect m_extent;
    MapRect m_fullExtent;
    MapRect m_zoomExtent;
    std::deque<MapRect> m_history;
    short m_nCursorKind = 0;
    short m_nPreviousMode = kModeBasic;
    short m_nSavedCursorKind = 0;
    short m_nSavedMode = kModeBasic;
    double m_dMarginRatio = 0.005;
    int m_nHistoryLimit = 20;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    int m_nLastWidth = 0;
    int m_nLastHeight = 0;
    int m_nSizeChanged = 0;
    int m_nPendingScale = 0;
    std::optional<MapPoint> m_pendingCentre;
    double m_dPixelsPerUnitX = 0.0;
    double m_dPixelsPerUnitY = 0.0;
    double m_dUnitsPerPixelX = 0.0;
    double m_dUnitsPerPixelY = 0.0;
    int m_nRasterCount = 0;
    QImage m_picture;
    QImage m_composition;
    int m_nPictureValid = 0;
    // The pan in progress: the picture is shown shifted by current − start.
    QPoint m_panStart;
    QPoint m_panCurrent;
    QPoint m_mousePoint;
    QPoint m_panTarget;
    double m_dZoomFactor = 0.5;
    // The band that came into view after a straight pan: the next paint draws only it.
    QRect m_redrawStrip;
    CMapHitResult m_queryHit;
    QPointF m_cursorOffset{-6, 11};
    std::unique_ptr<CMapTracker> m_pTracker;
    QString m_paneTexts[3];
};
