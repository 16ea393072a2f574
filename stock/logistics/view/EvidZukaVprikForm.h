#pragma once

#include "product/entity/bases/EntityForm.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/logistics/view/EvidZukaForm.h"

// A dispatch order: the department's order to a branch store to hand out the means of a request to an OSS, with the
// request it comes from, the OSS, the authorised persons, the branch with its contact person, the manager, the means
// and the pdf. A branch node only views and deletes orders; a complete order leads to the branch's dispatch.
class CEvidZukaVprikForm : public CEntityForm<CRsEvidZukaVprik, CEvidZukaForm>
{
public:
    CEvidZukaVprikForm();

    bool PrepareRecord(CRsEvidZukaVprik& order) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateControlStates() override;
};

class CEvidZukaVprikFormAdd : public CEvidZukaVprikForm
{
public:
    CEvidZukaVprikFormAdd() { SetAddForm(true); }
};
