#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/resources/RsProstrSoupr.h"

// The elements of one set of the catalogue with their quantities, inside the catalogue form.
class CProstrSouprList : public CEntityList<CRsProstrSoupr>
{
public:
    explicit CProstrSouprList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsProstrSoupr& elements) override;
    void DefineColumns() override;
};
