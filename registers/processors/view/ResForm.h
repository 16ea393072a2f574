#pragma once

#include "registers/processors/RsRes.h"
#include "registers/processors/view/OwnerDataForm.h"

// The form of one solver. It always works in the solver's right scope, for the solver the
// context held when it was opened.
class CResForm : public COwnerDataForm<CRsRes>
{
public:
    CResForm();
};
