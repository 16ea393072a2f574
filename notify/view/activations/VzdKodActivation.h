#pragma once

#include "notify/view/activations/TrWizVzdAkt.h"

#include <functional>

class CZyrClock;
class QWidget;

// The activation command of the code forms and lists: runs the local activation of a code and, once it made an
// activation, waits until the new row is readable and opens the activations list, readable or not.
class CVzdKodActivation
{
public:
    // openList opens the activations list through the calling view. False when no activation was made.
    bool Activate(long nVzdKod, QWidget* view, const std::function<void()>& openList) const;

    // How the wizard runs and whose clock the wait follows; the modal sheet and the system's clock by default.
    void SetRunner(CTrWizVzdAkt::Runner runner) { m_runner = std::move(runner); }
    void SetWaitClock(const CZyrClock* clock) { m_pClock = clock; }

private:
    CTrWizVzdAkt::Runner m_runner;
    const CZyrClock* m_pClock = nullptr;
};
