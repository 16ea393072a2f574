#pragma once

#include "product/entity/bases/EntityForm.h"
#include "stock/reserves/RsZepoEvidSklady.h"

// A reference record store corrected by hand: its identifier, kind of reserve, department, name
// and custodian node. Every save marks it as changed by hand.
class CZepoRefEvidSkladyForm : public CEntityForm<CRsZepoEvidSklady>
{
public:
    CZepoRefEvidSkladyForm();

    bool PrepareRecord(CRsZepoEvidSklady& store) override;
    bool OnCommand(int nId, qintptr argument) override;
};

// The reference record-store form opened on a new store.
class CZepoRefEvidSkladyFormAdd : public CZepoRefEvidSkladyForm
{
public:
    CZepoRefEvidSkladyFormAdd() { SetAddForm(true); }
};
