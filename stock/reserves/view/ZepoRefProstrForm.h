#pragma once

#include "product/entity/bases/EntityForm.h"
#include "stock/reserves/RsZepoProstr.h"

// A means of the reference catalogue corrected by hand, with the roads to the register's
// materials and states and to the custodians' catalogues and accounting items of that name.
class CZepoRefProstrForm : public CEntityForm<CRsZepoProstr>
{
public:
    CZepoRefProstrForm();

    bool PrepareRecord(CRsZepoProstr& means) override;
    bool OnCommand(int nId, qintptr argument) override;
};

// The reference means form opened on a new means.
class CZepoRefProstrFormAdd : public CZepoRefProstrForm
{
public:
    CZepoRefProstrFormAdd() { SetAddForm(true); }
};
