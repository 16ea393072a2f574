#include "notify/view/activations/VzdKodActivation.h"

#include "framework/data/errors/ZyrLogFailure.h"
#include "framework/platform/db/DbException.h"
#include "notify/dispatch/RsVzdAkt.h"

#include <QWidget>

bool CVzdKodActivation::Activate(long nVzdKod, QWidget* view, const std::function<void()>& openList) const
{
    CTrWizVzdAkt activation(nVzdKod, view);
    if (m_runner)
        activation.SetRunner(m_runner);
    if (!activation.Execute())
        return false;
    const long key = activation.GetNewActivationKey();
    if (key <= 0)
        return false;
    CRsVzdAkt created(nullptr, false);
    created.InitializeWithoutLookups();
    created.SetClock(m_pClock);
    // The list opens also when the row did not become readable in time.
    try {
        created.OpenWaitForRows(key);
    } catch (const CDBException& e) {
        // The list shows what it can read.
        ZyrLogFailure("CVzdKodActivation::Activate", e);
    }
    openList();
    return true;
}
