#include "framework/data/ZyrClock.h"

#include <QDateTime>
#include <QThread>
#include <optional>
#include <utility>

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
    // A run of saves stamps many rows within one second: the local time of a second, which asks the
    // time zone's rules, is worked out once for it.
    thread_local std::optional<std::pair<qint64, CZyrDateTime>> last;
    const qint64 msecs = CurrentMSecs();
    const qint64 second = msecs / 1000 - (msecs % 1000 < 0 ? 1 : 0);
    if (last && last->first == second)
        return last->second;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(msecs);
    const QDate date = now.date();
    const QTime time = now.time();
    last.emplace(second,
                 CZyrDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()));
    return last->second;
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
