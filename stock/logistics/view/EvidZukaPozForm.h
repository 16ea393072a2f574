#pragma once

#include "product/entity/bases/EntityForm.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/logistics/view/EvidZukaForm.h"

// A request of a state organisational unit (OSS): the OSS and its unit, the authorised persons, the receiving branch
// with its contact person, the manager, the requested means and the pdf. An item's resource must be the OSS's own. A
// complete request is locked and leads to the orders and the entry permit.
class CEvidZukaPozForm : public CEntityForm<CRsEvidZukaPoz, CEvidZukaForm>
{
public:
    CEvidZukaPozForm();

    bool PrepareRecord(CRsEvidZukaPoz& request) override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool ValidateRecord() override;
    void UpdateControlStates() override;
};

class CEvidZukaPozFormAdd : public CEvidZukaPozForm
{
public:
    CEvidZukaPozFormAdd() { SetAddForm(true); }
};
