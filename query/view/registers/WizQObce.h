#pragma once

#include "query/view/pages/WizQPage.h"

// The municipalities search page: code, name and the chain of region, district and municipality
// with extended powers, each lower choice narrowed and emptied by the one above it.
class CWizQObce : public CWizQPage
{
public:
    static constexpr int kIdeObce = 6505;
    static constexpr int kNazObce = 7270;
    static constexpr int kKraj = 7248;
    static constexpr int kOkres = 7276;
    static constexpr int kOrp = 7337;

    CWizQObce();
    bool OnInitDialog() override;
};
