#pragma once

#include "measures/view/AnPrjOwnerForm.h"

// The read-only header above the plan lists of a measure or an event solution: its processor (or
// solver, in solver mode), its name and its identifier. The project is the context measure.
class COpaKpReadForm : public CAnPrjOwnerForm
{
public:
    COpaKpReadForm();

    bool PrepareRecord(CRsAnPrj& project) override;
};
