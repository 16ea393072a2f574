#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/railway/vlaky/RsVlakyVozidla.h"

// One traction-vehicle series: its code, description, dimensions, weight, speed and places.
class CVlakyVozidlaForm : public CEntityForm<CRsVlakyVozidla>
{
public:
    CVlakyVozidlaForm();
};

// The traction-vehicle form opened on a new series.
class CVlakyVozidlaFormAdd : public CVlakyVozidlaForm
{
public:
    CVlakyVozidlaFormAdd() { SetAddForm(true); }
};
