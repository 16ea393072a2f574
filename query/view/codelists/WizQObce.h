#pragma once

#include "query/view/pages/WizQPage.h"

// The municipalities search page: code, name and the chain of region, district and municipality
// with extended powers, each lower choice narrowed and emptied by the one above it.
class CWizQObce : public CWizQPage
{
public:
    CWizQObce();
    bool OnInitDialog() override;
};
