#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/organisations/RsFunkce.h"

// The functions of a node with their unit and organisation, in their order within the unit; also
// the picker of the function fields.
class CFunkceList : public CEntityList<CRsFunkce>
{
public:
    static constexpr int kCapPorFunkce = 4672;

    void DefineColumns() override;
    bool AcceptRecord(CRsFunkce& functions) override;

    // The functions with their unit and the unit's organisation joined, so that the lists show
    // their names.
    static void JoinUnit(CRsFunkce& functions);
};
