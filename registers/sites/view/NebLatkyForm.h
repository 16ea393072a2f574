#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/sites/RsNebLatky.h"

// One hazardous substance of the catalogue: its name, Kemler number, UN number and class.
class CNebLatkyForm : public CEntityForm<CRsNebLatky>
{
public:
    CNebLatkyForm();
};

// The substance form opened on a new substance.
class CNebLatkyFormAdd : public CNebLatkyForm
{
public:
    CNebLatkyFormAdd() { SetAddForm(true); }
};
