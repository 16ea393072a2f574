#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/operations/RsEvidDoklOsoby.h"

// The persons authorised for a logistics document, embedded in its form in the order of their numbers: no new
// person and no deletion once the document is complete.
class CEvidDoklOsobyList : public CEntityList<CRsEvidDoklOsoby>
{
public:
    using CEntityList::CEntityList;

    bool AcceptRecord(CRsEvidDoklOsoby& persons) override;
    void DefineColumns() override;
    bool CanDelete() override;
    bool CanAddNew() override;
};
