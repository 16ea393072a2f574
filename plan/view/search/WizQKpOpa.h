#pragma once

#include "query/view/pages/WizQPage.h"

// The measures of the processors' crisis plans; the measure list chosen picks the template only.
class CWizQKpOpa : public CWizQPage
{
public:
    CWizQKpOpa();
    void BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode) override;
};

// The solutions of emergency events of a solver; the event kind picks the template only, and it
// always comes from the search code, never from a remembered radio state.
class CWizQMuRes : public CWizQPage
{
public:
    CWizQMuRes();
    // 0: simulated events, 1: real events.
    void PresetEventKind(long kind) { m_nEventKind = kind; }
    void AfterRestoreControlValues() override;
    void ClearPage() override;

private:
    long m_nEventKind = 0;
};
