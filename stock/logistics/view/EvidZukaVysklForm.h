#pragma once

#include "product/entity/bases/EntityForm.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/logistics/view/EvidZukaForm.h"

// A dispatch from store: what a branch hands out of its store to an OSS, with the OSS, the authorised persons who
// take it over, the branch with its contact person, the items of resources that the store holds, each with its
// quantity, area and store, and the two pdfs of the document and its attachments.
class CEvidZukaVysklForm : public CEntityForm<CRsEvidZukaVyskl, CEvidZukaForm>
{
public:
    CEvidZukaVysklForm();

    bool PrepareRecord(CRsEvidZukaVyskl& dispatch) override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool ValidateRecord() override;
    void UpdateControlStates() override;
};

class CEvidZukaVysklFormAdd : public CEvidZukaVysklForm
{
public:
    CEvidZukaVysklFormAdd() { SetAddForm(true); }
};
