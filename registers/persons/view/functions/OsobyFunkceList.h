#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/persons/RsOsobyFunkce.h"

// The functions of one person, each with its unit and the unit's organisation: the list that the
// person form embeds beside the controls of the function row.
class COsobyFunkceList : public CEntityList<CRsOsobyFunkce>
{
public:
    static constexpr int kCapDatZacFunkce = 4090;
    static constexpr int kCapDatKonFunkce = 4074;

    COsobyFunkceList() = default;
    explicit COsobyFunkceList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsOsobyFunkce& functions) override;
    void DefineColumns() override;
};
