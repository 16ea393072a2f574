#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/documents/view/EvidDoklPolList.h"

// The items of a node's handover protocols, one row each with its protocol's store, group and
// parties; of the context only the year narrows them.
class CEvidDoklPolPreList : public CEntityList<CRsEvidDoklPre, CEvidDoklPolList>
{
public:
    CEvidDoklPolPreList();

    bool AcceptRecord(CRsEvidDoklPre& protocols) override;
    void DefineColumns() override;
};
