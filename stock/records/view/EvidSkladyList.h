#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/sites/RsEvidSklady.h"

// The record stores of a node with their stock kind, department, symbol and building; a QMT node
// shows the region instead of the name and the building.
class CEvidSkladyList : public CEntityList<CRsEvidSklady>
{
public:
    CEvidSkladyList();

    bool AcceptRecord(CRsEvidSklady& stores) override;
    void DefineColumns() override;
};
