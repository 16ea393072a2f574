#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/organisations/RsSpoje.h"

// The contact entries of the context organisation, or of all when none is in the context; in its
// own frame it adds a contact of that organisation, embedded in a form the form owns the adding.
class CSpojeList : public CEntityList<CRsSpoje>
{
public:
    CSpojeList();
    explicit CSpojeList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsSpoje& contacts) override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    void DefineColumns() override;
};
