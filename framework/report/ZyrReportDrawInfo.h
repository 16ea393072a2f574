#pragma once

#include <QPoint>
#include <QRect>

class QPainter;

// The parameters of one layout pass: what it draws into (none: it measures only), the clip and
// page rectangles and the origin in 0.01 mm with y downwards, and what a printed page asks.
// Rectangles are inclusive: (left, top, right, bottom).
class CZyrReportDrawInfo
{
public:
    struct SRect
    {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        int Height() const { return bottom - top + 1; }
        void MoveUp(int dy)
        {
            top -= dy;
            bottom -= dy;
        }
    };

    int GetPageNumber() const { return m_nPageNumber; }
    void SetPageNumber(int number) { m_nPageNumber = number; }
    int GetEmptyHeight() const { return m_nEmptyHeight; }
    void SetEmptyHeight(int height) { m_nEmptyHeight = height; }
    const SRect& GetClip() const { return m_clip; }
    SRect& Clip() { return m_clip; }
    void SetClip(const SRect& clip) { m_clip = clip; }
    const SRect& GetPageRect() const { return m_page; }
    void SetPageRect(const SRect& page) { m_page = page; }
    QPoint GetOrigin() const { return m_origin; }
    void SetOrigin(QPoint origin) { m_origin = origin; }
    QPainter* GetDevice() const { return m_pDevice; }
    void SetDevice(QPainter* device) { m_pDevice = device; }
    bool IsPrinting() const { return m_bPrinting; }
    void SetPrinting(bool on) { m_bPrinting = on; }
    void SetLastPage(bool on) { m_bLastPage = on; }
    bool IsPageMode() const { return m_bPageMode; }
    void SetPageMode(bool on) { m_bPageMode = on; }
    bool IsLastPrintedPage() const { return m_bPrinting && m_bLastPage; }

private:
    int m_nPageNumber = 0;
    int m_nEmptyHeight = 0;
    SRect m_clip;
    SRect m_page;
    QPoint m_origin;
    QPainter* m_pDevice = nullptr;
    bool m_bPrinting = false;
    bool m_bLastPage = false;
    bool m_bPageMode = false;
};
