#pragma once

#include "app/entity/EntityList.h"
#include "measures/RsHlas.h"

// The overview of the report templates, by name.
class CHlasSablList : public CEntityList<CRsHlasSabl>
{
public:
    CHlasSablList();

    bool AcceptRecordset(CZyrRecordset* pSet) override;
    void DefineColumns() override;
};
