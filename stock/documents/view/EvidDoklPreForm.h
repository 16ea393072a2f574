#pragma once

#include "stock/documents/view/EvidDoklForm.h"

// The handover protocol: who handed over, who took over and who carried the listed things, where,
// with the texts printed after the items and after the signatures.
class CEvidDoklPreForm : public CEvidDoklForm
{
public:
    CEvidDoklPreForm() : CEvidDoklForm(CRsEvidDokl::kHandover, false) {}
};

class CEvidDoklPreFormAdd : public CEvidDoklPreForm
{
public:
    CEvidDoklPreFormAdd() { SetAddForm(true); }
};
