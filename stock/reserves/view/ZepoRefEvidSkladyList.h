#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/reserves/RsZepoEvidSklady.h"

// The reference record stores of the register copy, newest identifiers first, with the name of the
// custodian's node.
class CZepoRefEvidSkladyList : public CEntityList<CRsZepoEvidSklady>
{
public:
    CZepoRefEvidSkladyList();

    bool AcceptRecord(CRsZepoEvidSklady& stores) override;
    void DefineColumns() override;
};
