#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/resources/RsAnZdrojeStru.h"

// The pictures of one means resource in their order, inside its pictures page.
class CZdrojeObrListCtrl : public CEntityList<CRsAnZdrojeStruObr>
{
public:
    explicit CZdrojeObrListCtrl(CZyrRecordset* pSet);

    bool AcceptRecord(CRsAnZdrojeStruObr& pictures) override;
    void DefineColumns() override;
};
