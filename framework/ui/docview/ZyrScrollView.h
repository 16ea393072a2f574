#pragma once

#include "framework/ui/docview/ZyrCommandTarget.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>
#include <vector>

// The framework's scroll view with its own zoom: a document measured in 0.01 mm, shown at
// 100 / scale of its natural size, the scale kept from 20 to 400 % by the zoom commands' rules.
class CZyrScrollView : public QAbstractScrollArea, public CZyrCommandTarget
{
public:
    explicit CZyrScrollView(QWidget* parent = nullptr);

    // The document's size in 0.01 mm.
    virtual QSize GetDocSize() const { return QSize(200, 200); }
    virtual void UpdateScrollSizes();
    virtual void OnScrollPositionChanged() {}

    int GetScale() const { return m_nScale; }
    bool IsScreen() const { return m_bScreen; }
    // Printing shows the natural size: the zoom commands are off while it is clear.
    void SetScreen(bool bScreen) { m_bScreen = bScreen; }
    QPoint GetScrollPosition() const { return m_ptScroll; }
    void SetScrollPosition(int x, int y);
    // The document's size in pixels of the screen at the current scale.
    QSize GetViewSize() const;
    // 0.01 mm as pixels of the screen at the current scale.
    double PixelsPerUnit() const;

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    // The scroll views that zoom together with this one (the views of one document); this one alone
    // in the base.
    virtual std::vector<CZyrScrollView*> GetZoomGroup() { return {this}; }

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    int m_nZoomStep = 10;
    bool m_bScreen = true;
    int m_nScale = 100;
    QPoint m_ptScroll;
};
