#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/railway/vlaky/RsVlakyVozyTypy.h"

// One car type: its code, description, version, technical certificate and manufacturer.
class CVlakyVozyTypyForm : public CEntityForm<CRsVlakyVozyTypy>
{
public:
    CVlakyVozyTypyForm();

    // "Seznam držitelů" opens the holders of the saved type.
    bool OnCommand(int nId, qintptr argument) override;
};

// The car-type form opened on a new type.
class CVlakyVozyTypyFormAdd : public CVlakyVozyTypyForm
{
public:
    CVlakyVozyTypyFormAdd() { SetAddForm(true); }
};
