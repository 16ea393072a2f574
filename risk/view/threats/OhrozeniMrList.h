#pragma once

#include "product/entity/bases/EntityList.h"
#include "risk/threats/RsOhrozeni.h"

// The threats with their level of risk (1180, under the processor's header): the context
// processor's threats, the highest yearly risk first, then by kind and name.
class COhrozeniMrList : public CEntityList<CRsOhrozeni>
{
public:
    COhrozeniMrList();

    bool AcceptRecord(CRsOhrozeni& threats) override;
    void DefineColumns() override;
};
