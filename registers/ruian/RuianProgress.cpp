/*
 * Passes texts, ranges and steps on to an import's progress window and does nothing without one. A
 * cancel request is taken only at a step, where it is raised before the bar moves.
 */
#include "registers/ruian/RuianProgress.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/util/ZyrProgressCallback.h"

void CRuianProgress::StartProgressPhase(const QString& text, long count)
{
    if (!m_pWindow)
        return;
    m_pWindow->SetText(text);
    m_pWindow->SetRange(0, int(count));
    m_pWindow->SetPos(0);
}

void CRuianProgress::SetText(const QString& text)
{
    if (m_pWindow)
        m_pWindow->SetText(text);
}

void CRuianProgress::ShowStep(const QString& phaseText, long i, long n)
{
    SetText(phaseText + u'(' + QString::number(i) + u'/' + QString::number(n) + u')');
}

void CRuianProgress::StepOrCancel()
{
    if (!m_pWindow)
        return;
    if (m_pWindow->TakeCancel())
        ZyrThrowUserAbort();
    m_pWindow->StepIt();
}
