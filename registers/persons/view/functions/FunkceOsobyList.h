#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/organisations/RsFunkce.h"

// The functions of a node, each with the persons who hold it (a row per holder); also the picker
// of the function fields that name a person.
class CFunkceOsobyList : public CEntityList<CRsFunkce>
{
public:
    void DefineColumns() override;
    bool AcceptRecord(CRsFunkce& functions) override;
    // The picked function comes positioned on the holder of the picked row.
    void PreparePick(CZyrRecordset* pPicked) override;
};
