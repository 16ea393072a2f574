#pragma once

#include "product/entity/bases/EntityForm.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/logistics/view/EvidZukaForm.h"

// A receipt order: the department's order to a branch store to take in the means of a request, with the request it
// comes from, the OSS, the authorised persons, the branch with its contact person, the manager, the means and the
// pdf. A branch node only views and deletes orders; a complete order leads to the branch's receipt into store.
class CEvidZukaNprikForm : public CEntityForm<CRsEvidZukaNprik, CEvidZukaForm>
{
public:
    CEvidZukaNprikForm();

    bool PrepareRecord(CRsEvidZukaNprik& order) override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool ValidateRecord() override;
    void UpdateControlStates() override;
};

class CEvidZukaNprikFormAdd : public CEvidZukaNprikForm
{
public:
    CEvidZukaNprikFormAdd() { SetAddForm(true); }
};
