#pragma once

#include "registers/resources/view/means/ZdrojeProstrForm.h"

// A means resource of a node of the client authority: the registration fields of the general form
// and, instead of the stock quantities, the accounting quantity.
class CZdrojeProstrPzForm : public CZdrojeProstrForm
{
public:
    CZdrojeProstrPzForm();
};

// The PZ form opened on a new resource.
class CZdrojeProstrPzFormAdd : public CZdrojeProstrPzForm
{
public:
    CZdrojeProstrPzFormAdd() { SetAddForm(true); }
};
