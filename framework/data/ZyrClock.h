#pragma once

#include <QtGlobal>

// The clock of the polling waits: the time and a sleep, so that a wait blocks without spinning
// and tests can run it on a clock of their own.
class CZyrClock
{
public:
    virtual ~CZyrClock() = default;
    virtual qint64 CurrentMSecs() const;
    virtual void Sleep(qint64 milliseconds) const;

    // Sleeps until the clock's second has changed.
    void WaitForNextSecond() const;

    // The system clock.
    static const CZyrClock& System();
};
