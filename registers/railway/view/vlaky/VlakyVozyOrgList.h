#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/vlaky/RsVlakyVozyOrg.h"

// The car holders of the node with their series and type, or of the series or type that the
// context named when the list was built.
class CVlakyVozyOrgList : public CEntityList<CRsVlakyVozyOrg>
{
public:
    CVlakyVozyOrgList();

    bool AcceptRecord(CRsVlakyVozyOrg& holders) override;
    void DefineColumns() override;
};
