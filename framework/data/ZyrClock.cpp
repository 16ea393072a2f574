#include "framework/data/ZyrClock.h"

#include <QDateTime>
#include <QThread>

qint64 CZyrClock::CurrentMSecs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

void CZyrClock::Sleep(qint64 milliseconds) const
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

CZyrDateTime CZyrClock::Now() const
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(CurrentMSecs());
    const QDate date = now.date();
    const QTime time = now.time();
    return CZyrDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
}

void CZyrClock::WaitForNextSecond() const
{
    const qint64 start = CurrentMSecs();
    for (qint64 now = start; now / 1000 == start / 1000; now = CurrentMSecs())
        Sleep(1000 - now % 1000);
}

const CZyrClock& CZyrClock::System()
{
    static const CZyrClock clock;
    return clock;
}
