#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/resources/RsAnZdroje.h"

// 1715: the current and the requested stock of every node's means, summed per means, resource identifier and unit;
// a row opens the turnover of that means and identifier.
class CEvidZukaInventList : public CEntityList<CRsAnZdrojeProstr>
{
public:
    CEvidZukaInventList();

    bool AcceptRecord(CRsAnZdrojeProstr& resources) override;
    void DefineColumns() override;
    void OpenDetail() override;
    bool CanDelete() override { return false; }
    bool CanAddNew() override { return false; }
};
