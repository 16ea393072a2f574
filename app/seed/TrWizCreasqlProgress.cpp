/*
 * Shows the run's progress in a window that exists only between Open and Close. Outside that time
 * Step and Close do nothing and IsCancelled answers false, so callers need no check. The
 * destructor closes a window left open.
 */
#include "app/seed/TrWizCreasqlProgress.h"

#include "framework/ui/dialogs/ZyrProgress.h"

CTrWizCreasqlProgress::CTrWizCreasqlProgress() = default;

CTrWizCreasqlProgress::~CTrWizCreasqlProgress()
{
    Close();
}

void CTrWizCreasqlProgress::Open(const QString& caption, const QString& status, int steps)
{
    m_pWindow = std::make_unique<CZyrProgressStatus>(caption);
    m_pWindow->Create();
    m_pWindow->SetRange(0, steps);
    m_pWindow->SetStep(1);
    m_pWindow->SetText(status);
}

void CTrWizCreasqlProgress::Step()
{
    if (m_pWindow)
        m_pWindow->StepIt();
}

bool CTrWizCreasqlProgress::IsCancelled()
{
    return m_pWindow && m_pWindow->TakeCancel();
}

void CTrWizCreasqlProgress::Close()
{
    if (m_pWindow)
        m_pWindow->DestroyWindow();
    m_pWindow.reset();
}
