#pragma once

#include <QObject>
#include <functional>

class QTimer;
class QWidget;

// The map window frame's driver of the mobile-resource positions: while automatic redrawing is on,
// each tick of its timer hides or shows the last positions, and every fifteenth reads them again.
// It lives as a child of the frame and talks to the view only by synchronous commands.
class CQelZyrMapFrame : public QObject
{
public:
    static constexpr int kInterval = 1000;
    static constexpr int kTicksPerReload = 15;

    // view: where the commands go.
    CQelZyrMapFrame(QWidget* frame, QWidget* view);
    // The driver of the frame; null when the frame has none.
    static CQelZyrMapFrame* Of(const QWidget* frame);

    // Switches the timer; switched off it also shows the last positions (never left hidden).
    void SetAutoRedraw(bool on);
    bool IsAutoRedraw() const { return m_bAutoRedraw; }
    bool IsTimerRunning() const { return m_bTimerRunning; }
    bool IsHiddenPhase() const { return m_bHiddenPhase; }
    int GetTickCount() const { return m_nTicks; }
    // Command 3535: toggles, shows or hides the positions by the phase and stores the switch.
    void OnToggleAutoRedraw();
    // One tick of the timer.
    void OnTimer();

private:
    void Send(int nCommand);

    QWidget* m_pView;
    QTimer* m_pTimer;
    bool m_bAutoRedraw = false;
    bool m_bTimerRunning = false;
    bool m_bHiddenPhase = false;
    int m_nTicks = 0;
};
