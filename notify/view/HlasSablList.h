#pragma once

#include "app/entity/EntityList.h"
#include "measures/RsHlas.h"

// The overview of the report templates, by name. A template or report put into memory here or in
// the event form is pasted as a new template of the own node; the key stays held for more pastes.
class CHlasSablList : public CEntityList<CRsHlasSabl>
{
public:
    CHlasSablList();

    bool AcceptRecordset(CZyrRecordset* pSet) override;
    void DefineColumns() override;
    void StoreRecord() override;
    bool CanAddFromStored() override;
    void AddFromStored() override;
};
