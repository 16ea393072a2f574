#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/railway/vlaky/RsVlakySpec.h"

class CVlakySpecVozyList;

// The cars of one train specification: the train and the specification read only above, then
// the list of its cars and the fields of the selected one, saved with the specification.
class CVlakySpecVozyForm : public CEntityForm<CRsVlakySpec>
{
public:
    CVlakySpecVozyForm();

    bool PrepareRecord(CRsVlakySpec& specification) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool NeedsCodeListCheck(int nCtrlId) override;

    CVlakySpecVozyList* GetCarList() const { return m_pCarList; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CVlakySpecVozyList* m_pCarList = nullptr;
};

// The cars form opened on a new row.
class CVlakySpecVozyFormAdd : public CVlakySpecVozyForm
{
public:
    CVlakySpecVozyFormAdd() { SetAddForm(true); }
};
