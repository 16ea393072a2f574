#pragma once

#include "product/entity/bases/EntityForm.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/logistics/view/EvidZukaForm.h"

// An entry permit: the authorised persons of an OSS may enter a branch within a period for a purpose, with the
// request it may come from, the branch with its contact person, the manager and the pdf; it has no items. A branch
// node only views and deletes permits.
class CEvidZukaPvstForm : public CEntityForm<CRsEvidZukaPvst, CEvidZukaForm>
{
public:
    CEvidZukaPvstForm();

    bool PrepareRecord(CRsEvidZukaPvst& permit) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateControlStates() override;
};

class CEvidZukaPvstFormAdd : public CEvidZukaPvstForm
{
public:
    CEvidZukaPvstFormAdd() { SetAddForm(true); }
};
