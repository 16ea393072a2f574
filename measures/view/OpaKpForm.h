#pragma once

#include "measures/view/OpaKpFormBase.h"

// One measure of a processor's crisis plan, or in solver mode one measure solving an emergency
// event: its name and identifier, its group and sheet flags or its start, its description, who is
// responsible for it and how it is managed; its catalogue sheet and measure card open beside it.
class COpaKpForm : public COpaKpFormBase
{
public:
    COpaKpForm();

    void UpdateControlStates() override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
