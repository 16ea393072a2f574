#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/resources/RsProstrObr.h"

// The further pictures of a catalogue item in their order, inside the catalogue form.
class CProstrObrListCtrl : public CEntityList<CRsProstrObr>
{
public:
    explicit CProstrObrListCtrl(CZyrRecordset* pSet);

    bool AcceptRecord(CRsProstrObr& pictures) override;
    void DefineColumns() override;
};
