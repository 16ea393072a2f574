#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/organisations/RsOrgSouc.h"

// The cooperating organisations of the context organisation with their seat, or without one
// every cooperation of the node. Standing alone, its New starts a cooperation in the window of an
// organisation's cooperations: of its own organisation, else of the chosen row's, else of the
// organisation the user names there.
class COrgSpolList : public CEntityList<CRsOrgSouc>
{
public:
    COrgSpolList();

    void OnInitialUpdate() override;
    void AddNewRecord() override;
    void BeforeOpenDocument() override;
    bool AcceptRecord(CRsOrgSouc& cooperations) override;
    void DefineColumns() override;
};
