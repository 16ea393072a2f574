#pragma once

#include "query/view/pages/WizQPage.h"

// The persons search page: a picked unit opens the persons of the units, otherwise the overview
// chosen decides the list.
class CWizQDzOsoby : public CWizQPage
{
public:
    CWizQDzOsoby();
    void CompleteFinish(CQelParamCreate& param, int& templateId) override;
};
