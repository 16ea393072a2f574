#pragma once

#include "product/entity/bases/EntityForm.h"
#include "stock/plans/RsEvidPlanProstr.h"

// A planned means as the register's exchange sheet delivered it, shown read only: the sheet writes
// these rows, the form only shows one.
class CEvidPlanProstrForm : public CEntityForm<CRsEvidPlanProstr>
{
public:
    CEvidPlanProstrForm();

    bool PrepareRecord(CRsEvidPlanProstr& means) override;

protected:
    // The type's text is no bound column: it is shown with each row.
    void OnRecordShown() override;
};

// The same form opened on a new row.
class CEvidPlanProstrFormAdd : public CEvidPlanProstrForm
{
public:
    CEvidPlanProstrFormAdd() { SetAddForm(true); }
};
