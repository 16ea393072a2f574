#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/railway/vlaky/RsVlakyVozy.h"

// One car series: its code, kind and description above four pages of dimensions, load data,
// loading doors and openings, and places for passengers.
class CVlakyVozyForm : public CEntityForm<CRsVlakyVozy>
{
public:
    CVlakyVozyForm();

    // "Seznam držitelů" opens the holders of the saved series.
    bool OnCommand(int nId, qintptr argument) override;
};

// The car-series form opened on a new series.
class CVlakyVozyFormAdd : public CVlakyVozyForm
{
public:
    CVlakyVozyFormAdd() { SetAddForm(true); }
};
