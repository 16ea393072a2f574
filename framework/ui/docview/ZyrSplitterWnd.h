#pragma once

#include <QSplitter>

// Three panes stacked vertically, the middle one taking what the outer two leave: the outer panes
// keep their heights when the window is resized, and the bar next to an outer pane can be dragged
// only while that pane is allowed. Dragging a pane to or from height 0 tells the frame, as its
// show command would (20400 for the first row, 20401 for the last).
class CZyrSplitterWnd : public QSplitter
{
public:
    explicit CZyrSplitterWnd(QWidget* parent = nullptr);

    // Sets the pane's height in pixels; the middle row takes the difference.
    void SetRowHeight(int nRow, int nHeight);
    int GetRowHeight(int nRow) const;
    void SetHeadAllowed(bool on);
    void SetFootAllowed(bool on);
    bool IsHeadAllowed() const { return m_bHeadAllowed; }
    bool IsFootAllowed() const { return m_bFootAllowed; }
    int GetLastRowHeight() const { return m_nLastRowHeight; }
    void SetLastRowHeight(int nHeight) { m_nLastRowHeight = nHeight; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    void StartTracking();
    void StopTracking();
    void ApplyHandles();

    bool m_bLastRowShown = false;
    bool m_bFirstRowShown = false;
    bool m_bFootAllowed = true;
    bool m_bHeadAllowed = true;
    int m_nLastRowHeight = 0;
    int m_nFirstRowHeight = 0;
};
