#pragma once

#include "framework/util/ZyrDateTime.h"

#include <QtGlobal>

// The clock of the polling waits and of the time stamps that saves write: the time and a sleep,
// so that a wait blocks without spinning and tests can run on a clock of their own.
class CZyrClock
{
public:
    virtual ~CZyrClock() = default;
    virtual qint64 CurrentMSecs() const;
    virtual void Sleep(qint64 milliseconds) const;

    // The local date and time to the second.
    CZyrDateTime Now() const;
    // Sleeps until the clock's second has changed.
    void WaitForNextSecond() const;

    // The system clock.
    static const CZyrClock& System();
};
