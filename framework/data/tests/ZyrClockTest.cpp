#include "framework/data/ZyrClock.h"

#include "framework/data/testkit/ZyrDataTestSupport.h"

#include <QDateTime>

namespace {
namespace ZYR_UNITY_ID {

class CSetClock : public CZyrClock
{
public:
    qint64 CurrentMSecs() const override { return m_nNow; }
    qint64 m_nNow = 0;
};

CZyrDateTime LocalSecond(qint64 msecs)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecs);
    return CZyrDateTime(local.date().year(), local.date().month(), local.date().day(), local.time().hour(),
                        local.time().minute(), local.time().second());
}

// Each reading is the local time of its own second, however the clock moves between readings:
// within a second, to the next, back, across the epoch, and on another clock.
TEST(ZyrClock, NowIsTheLocalTimeOfEachReadingsSecond)
{
    const qint64 start = 1'700'000'000'250;
    CSetClock clock;
    CSetClock other;
    for (const qint64 msecs : {start, start + 749, start + 750, start + 1'750, start - 251, start - 250, qint64(0),
                               qint64(-1), qint64(-999), qint64(-1'000), qint64(-1'001), qint64(999), start}) {
        SCOPED_TRACE(msecs);
        clock.m_nNow = msecs;
        EXPECT_EQ(clock.Now(), LocalSecond(msecs));
        other.m_nNow = msecs + 1'000;
        EXPECT_EQ(other.Now(), LocalSecond(msecs + 1'000));
        EXPECT_EQ(clock.Now(), LocalSecond(msecs));
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
