/*
 * Blinks the last positions on a map by sending hide and show commands to the view from a timer.
 * SetAutoRedraw is the one place that starts and stops the timer; stopping resets phase and tick
 * count and shows the positions. The toggle command and the periodic reload both go through it.
 */
#include "maps/view/mapwindow/QelZyrMapFrame.h"

#include "framework/platform/AppProfile.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "maps/view/mapwindow/QelZyrMapCommandIds.h"
#include "maps/view/mapwindow/QelZyrMapDoc.h"

#include <QTimer>
#include <QWidget>

CQelZyrMapFrame::CQelZyrMapFrame(QWidget* frame, QWidget* view)
    : QObject(frame), m_pView(view), m_pTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("CQelZyrMapFrame"));
    m_pTimer->setInterval(kInterval);
    connect(m_pTimer, &QTimer::timeout, this, &CQelZyrMapFrame::OnTimer);
}

CQelZyrMapFrame* CQelZyrMapFrame::Of(const QWidget* frame)
{
    if (!frame)
        return nullptr;
    // Looks at direct children only, which is enough because the constructor makes the frame the
    // parent.
    for (QObject* child : frame->children()) {
        if (auto* driver = dynamic_cast<CQelZyrMapFrame*>(child))
            return driver;
    }
    return nullptr;
}

void CQelZyrMapFrame::Send(int nCommand)
{
    if (m_pView)
        ZyrSendCommand(m_pView, nCommand);
}

void CQelZyrMapFrame::SetAutoRedraw(bool on)
{
    m_bAutoRedraw = on;
    if (on) {
        m_pTimer->start();
        m_bTimerRunning = true;
    } else if (m_bTimerRunning) {
        m_pTimer->stop();
        m_bTimerRunning = false;
        m_bHiddenPhase = false;
        m_nTicks = 0;
        Send(kCmdMapShowPositions);
    }
}

void CQelZyrMapFrame::OnToggleAutoRedraw()
{
    SetAutoRedraw(!m_bAutoRedraw);
    Send(m_bHiddenPhase ? kCmdMapHidePositions : kCmdMapShowPositions);
    // Written at once; the next map document reads the same entry when it is constructed.
    WriteProfileInt(CQelZyrMapDoc::kSection, CQelZyrMapDoc::kAutoRedrawEntry, m_bAutoRedraw ? 1 : 0);
}

void CQelZyrMapFrame::OnTimer()
{
    if (!m_bAutoRedraw)
        return;
    m_bHiddenPhase = !m_bHiddenPhase;
    Send(m_bHiddenPhase ? kCmdMapHidePositions : kCmdMapShowPositions);
    // With a tick each 1000 ms this comes after 15 seconds. The fifteenth tick is a hiding one, so
    // the positions are shown again before the reload, and the timer stands still until the reload
    // has returned.
    if (++m_nTicks == kTicksPerReload) {
        m_nTicks = 0;
        SetAutoRedraw(false);
        Send(kCmdMapShowPositions);
        Send(kCmdMapReloadPositions);
        SetAutoRedraw(true);
    }
}
