#pragma once

#include "product/entity/EntityForm.h"
#include "registers/sites/RsNebLatky.h"

// One hazardous substance of the catalogue: its name, Kemler number, UN number and class.
class CNebLatkyForm : public CEntityForm<CRsNebLatky>
{
public:
    static constexpr int kNazNebLatky = 7268;
    static constexpr int kIdeNebez = 6501;
    static constexpr int kKodUN = 6942;
    static constexpr int kIdeTridy = 6552;
    static constexpr int kNazTridy = 7396;

    CNebLatkyForm();
};

// The substance form opened on a new substance.
class CNebLatkyFormAdd : public CNebLatkyForm
{
public:
    CNebLatkyFormAdd() { SetAddForm(true); }
};
