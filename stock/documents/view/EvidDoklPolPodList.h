#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/documents/view/EvidDoklPolBodyList.h"
#include "stock/documents/view/EvidDoklPolList.h"

// The moved positions of a node's transfers: one row per outgoing item, with the incoming item it
// is linked to and that item's accounting item, store, group and means as the target side. A
// store, group or accounting item of the context keeps the transfers whose either side has it.
class CEvidDoklPolPodList : public CEntityList<CRsEvidDoklPod, CEvidDoklPolList>
{
public:
    CEvidDoklPolPodList();

    bool AcceptRecord(CRsEvidDoklPod& transfers) override;
    void DefineColumns() override;
};

// The positions of a transfer's form: each outgoing item with the incoming item it is linked to.
class CEvidDoklPolPodBodyList : public CEvidDoklPolBodyList
{
public:
    CEvidDoklPolPodBodyList() = default;
    explicit CEvidDoklPolPodBodyList(CZyrRecordset* pItems) : CEvidDoklPolBodyList(pItems) {}

    bool AcceptRecord(CRsEvidDoklPol& items) override;
    void DefineColumns() override;
};
