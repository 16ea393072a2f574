#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/persons/RsOsoby.h"

// The persons of one organisation below its header, each once with his main function, or for an
// organisational unit a row per function in it; the views it opens get the organisation.
class CNazOrgOsobyList : public CEntityList<CRsOsoby>
{
public:
    CNazOrgOsobyList();

    bool AcceptRecord(CRsOsoby& persons) override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    void DefineColumns() override;
};
