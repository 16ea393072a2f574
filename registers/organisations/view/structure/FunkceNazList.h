#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/organisations/RsFunkce.h"

// The functions of one unit in their order: the list that the unit form embeds beside the
// controls of the function row.
class CFunkceNazList : public CEntityList<CRsFunkce>
{
public:
    CFunkceNazList() = default;
    explicit CFunkceNazList(CZyrRecordset* pSet);

    void DefineColumns() override;
    bool AcceptRecord(CRsFunkce& functions) override;
};
