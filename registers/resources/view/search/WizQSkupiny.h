#pragma once

#include "query/view/pages/WizQPage.h"

// The crisis-management groups search page: a picked group by its exact name, else the typed
// identifier as a prefix; the contacts overview opens the groups with their persons' contacts.
class CWizQSkupiny : public CWizQPage
{
public:
    CWizQSkupiny();
    void BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode) override;
};
