/*
 * Draws the zoom rectangle as a QRubberBand over the view: TrackRubberBand starts it, Move
 * stretches it, and End hands the result to the callback.
 */
#include "mapengine/view/drawtools/MapTracker.h"

#include <QRubberBand>
#include <QWidget>
#include <algorithm>

CMapTracker::CMapTracker(QWidget* view) : m_pView(view) {}

CMapTracker::~CMapTracker() = default;

void CMapTracker::TrackRubberBand(QPoint origin, Finished finished)
{
    // Created on first use and reused; as a child of the view it is deleted by Qt together with
    // it.
    if (!m_pBand)
        m_pBand = new QRubberBand(QRubberBand::Rectangle, m_pView);
    m_origin = origin;
    m_finished = std::move(finished);
    m_bTracking = true;
    m_pBand->setGeometry(QRect(origin, origin));
    m_pBand->show();
}

QRect CMapTracker::RectTo(QPoint point) const
{
    // Left, top, right and bottom as the points give them: a width of right − left pixels.
    return {QPoint(std::min(m_origin.x(), point.x()), std::min(m_origin.y(), point.y())),
            QSize(std::abs(point.x() - m_origin.x()), std::abs(point.y() - m_origin.y()))};
}

void CMapTracker::Move(QPoint point)
{
    if (m_bTracking)
        m_pBand->setGeometry(RectTo(point));
}

void CMapTracker::End(QPoint point)
{
    if (!m_bTracking)
        return;
    const QRect rect = RectTo(point);
    // Tracking ends before the callback runs, so the callback sees IsTracking() false and may
    // start a new band.
    Cancel();
    m_finished(rect);
}

void CMapTracker::Cancel()
{
    m_bTracking = false;
    if (m_pBand)
        m_pBand->hide();
}
