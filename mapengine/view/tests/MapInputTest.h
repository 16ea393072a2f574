/*
 * Provides a fixture that sends synthetic mouse, wheel and key events to a live map view and
 * records what comes of them. The helpers build Qt events and deliver them with sendEvent(), so
 * the view has handled an event by the time a helper returns. Results gather in the lists of
 * CHookedMapView and in the draws of CRecordingShapes. SetUp() ends with SetExtent(), which
 * empties the draws, so a test sees only the drawing it caused itself.
 */
#pragma once

#include "framework/ui/testkit/ZyrUiTestSupport.h"
#include "mapengine/view/layers/MapLayerEntry.h"
#include "mapengine/view/mapwindow/ZyrMapDoc.h"
#include "mapengine/view/mapwindow/ZyrMapView.h"
#include "mapengine/view/tests/TestLayers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A layer that records the view's extent and the target rectangle of every drawing call.
class CRecordingShapes : public CTestShapes
{
public:
    using CTestShapes::CTestShapes;

    void DrawShapes(QPainter& painter, const QRect& rect) override
    {
        CTestShapes::DrawShapes(painter, rect);
        // The extent is read from the view during the call, so each record shows what the view
        // held at that drawing, even if it changes later.
        m_draws.push_back({GetEntry()->GetView()->GetExtent(), rect});
    }

    struct SDraw
    {
        MapRect extent;
        QRect rect;
    };
    std::vector<SDraw> m_draws;
};

// The view with the hooks the application overrides, recording what reaches them.
class CHookedMapView : public CZyrMapView
{
public:
    void OnObjectQueried(const CMapHitResult& hit) override { m_queries.push_back(hit); }
    void OnFigureFinished() override
    {
        // The points and the tool mode are copied before the base handler runs, so they show the
        // state at the finish whatever the base then changes.
        m_figures.push_back(GetFigurePoints());
        m_modesAtFinish.push_back(m_nToolMode);
        CZyrMapView::OnFigureFinished();
    }

    std::vector<CMapHitResult> m_queries;
    std::vector<std::vector<MapPoint>> m_figures;
    std::vector<short> m_modesAtFinish;
};

// An active 200 × 200 map window over map 0 … 200 both ways, one map unit a pixel, with one
// recording layer far larger than the window; the events go to the view as the window system
// delivers them.
class MapInputTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_view.SetDocument(&m_document);
        m_view.OnInitialUpdate();
        m_view.resize(200, 200);
        m_view.show();
        m_view.activateWindow();
        QApplication::processEvents();
        // Stops the set-up early when the window system did not activate the window, rather than
        // letting each input check fail for that reason.
        ASSERT_TRUE(m_view.IsActive());
        auto layer = std::make_unique<CRecordingShapes>(MapRect{-1000, 1000, -1000, 1000}, true);
        // The plain pointer is taken before the move, because the unique_ptr is empty afterwards
        // and the view holds the layer.
        m_pLayer = layer.get();
        m_view.AddLayer(std::move(layer), 1, -1, -1);
        SetExtent({0, 200, 0, 200});
    }
    // The extent, painted, with nothing recorded yet.
    void SetExtent(const MapRect& extent)
    {
        m_view.ZoomToExtent(extent, false);
        m_view.OnDrawFinished();
        // repaint() paints at once, unlike update(), so its draws are already recorded when the
        // next line clears them.
        m_view.repaint();
        m_pLayer->m_draws.clear();
    }
    void Mouse(QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, QPointF(point), m_view.mapToGlobal(QPointF(point)), button, buttons, modifiers);
        QApplication::sendEvent(&m_view, &event);
    }
    void Press(QPoint point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
    {
        // Qt counts the button being pressed among the held buttons, hence the button is passed
        // twice; on release it is no longer among them.
        Mouse(QEvent::MouseButtonPress, point, button, button, modifiers);
    }
    void Release(QPoint point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
    {
        Mouse(QEvent::MouseButtonRelease, point, button, Qt::NoButton, modifiers);
    }
    void Move(QPoint point, Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers modifiers = {})
    {
        // A move has no causing button; a drag is expressed by passing the held buttons.
        Mouse(QEvent::MouseMove, point, Qt::NoButton, buttons, modifiers);
    }
    void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
    {
        Press(point, button, modifiers);
        Release(point, button, modifiers);
    }
    // As a window system delivers a double click: press, release, double click, release.
    void DoubleClick(QPoint point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
    {
        Click(point, button, modifiers);
        Mouse(QEvent::MouseButtonDblClick, point, button, button, modifiers);
        Release(point, button, modifiers);
    }
    void Wheel(int delta)
    {
        // The wheel turns at the fixed point (30, 40), so that is the place to expect a zoom to
        // hold on to. The delta is in eighths of a degree: 120 is one notch of a common wheel.
        QWheelEvent event(QPointF(30, 40), m_view.mapToGlobal(QPointF(30, 40)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&m_view, &event);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Only the press is sent; no key release follows.
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&m_view, &event);
    }

    CZyrMapDoc m_document;
    // Declared after the document, so the view is destroyed first and never outlives the document
    // it was given.
    CHookedMapView m_view;
    CRecordingShapes* m_pLayer = nullptr;
};

// GoogleTest finds this overload through the argument's type and uses it to show the values in
// failed comparisons.
inline void PrintTo(const MapRect& r, std::ostream* os)
{
    *os << "{" << r.XMin << ", " << r.XMax << ", " << r.YMin << ", " << r.YMax << "}";
}

inline void PrintTo(const MapPoint& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}
