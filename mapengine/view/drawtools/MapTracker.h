#pragma once

#include <QPoint>
#include <QRect>
#include <functional>

class QRubberBand;
class QWidget;

// The rubber band of the zoom-by-rectangle tool: it follows the mouse from the point where the
// tracking began until the button is released, which hands the rectangle (inverted ones allowed,
// normalised) to the view; Escape cancels it.
class CMapTracker
{
public:
    using Finished = std::function<void(const QRect&)>;

    explicit CMapTracker(QWidget* view);
    ~CMapTracker();
    CMapTracker(const CMapTracker&) = delete;
    CMapTracker& operator=(const CMapTracker&) = delete;

    void TrackRubberBand(QPoint origin, Finished finished);
    bool IsTracking() const { return m_bTracking; }
    void Move(QPoint point);
    // The rectangle from the origin to the point; its width and height are the pixel distances.
    void End(QPoint point);
    void Cancel();

private:
    QRect RectTo(QPoint point) const;

    QWidget* m_pView;
    QRubberBand* m_pBand = nullptr;
    QPoint m_origin;
    bool m_bTracking = false;
    Finished m_finished;
};
