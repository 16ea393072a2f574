#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/infra/RsInfraKoleje.h"

// The tracks, in their own window or in a traffic point's or section's form; the full column set
// adds the traffic point and the section with its line and siding.
class CInfraKolejeList : public CEntityList<CRsInfraKoleje>
{
public:
    CInfraKolejeList() = default;
    explicit CInfraKolejeList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsInfraKoleje& tracks) override;
    void DefineColumns() override;
};
