#pragma once

#include "product/entity/bases/EntityForm.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/logistics/view/EvidZukaForm.h"

// A receipt into store: a branch store took in the means of a receipt order, into which store and on how much floor
// area, with the OSS, the authorised persons, the branch, a pdf document and a pdf of attachments. An item's resource
// must be the OSS's own. A complete receipt is locked and ends the receipt branch of the chain.
class CEvidZukaNasklForm : public CEntityForm<CRsEvidZukaNaskl, CEvidZukaForm>
{
public:
    CEvidZukaNasklForm();

    bool PrepareRecord(CRsEvidZukaNaskl& receipt) override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool ValidateRecord() override;
    void UpdateControlStates() override;
};

class CEvidZukaNasklFormAdd : public CEvidZukaNasklForm
{
public:
    CEvidZukaNasklFormAdd() { SetAddForm(true); }
};
